#include "GridView.h"

namespace piattaforma {

namespace {
// Sections of any size, the columns' and rows' own, never the user's.
void sectionsAsSet(QHeaderView *h)
{
    h->setMinimumSectionSize(0);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setHighlightSections(false);
}
} // namespace

GridHeader::GridHeader(Qt::Orientation o, QWidget *parent) : QHeaderView(o, parent)
{
    sectionsAsSet(this);
}

void GridHeader::setExtent(int px)
{
    px = std::max(0, px);
    if (orientation() == Qt::Horizontal)
        setFixedHeight(px);
    else
        setFixedWidth(px);
}

QSize GridHeader::sizeHint() const
{
    // The fixed size set by setExtent is the whole answer; the base would measure the texts of up
    // to 200 sections after every model reset, for a length nobody reads.
    return orientation() == Qt::Horizontal ? QSize(length(), height()) : QSize(width(), length());
}

GridView::GridView(QWidget *parent, bool headers) : QTableView(parent)
{
    if (headers) {
        setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
        setVerticalHeader(new GridHeader(Qt::Vertical, this));
    } else {
        for (QHeaderView *h : {horizontalHeader(), verticalHeader()}) {
            sectionsAsSet(h);
            h->hide();
        }
    }
    setShowGrid(false);                 // the delegate draws the lines, merged cells included
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
}

void GridView::setHeaderExtents(int left, int top)
{
    static_cast<GridHeader *>(verticalHeader())->setExtent(left);
    static_cast<GridHeader *>(horizontalHeader())->setExtent(top);
    updateGeometries();
}

void GridView::paintEvent(QPaintEvent *e)
{
    if (m_beforePaint)
        m_beforePaint();
    QTableView::paintEvent(e);
}

void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    emit geometriesUpdated();
}

} // namespace piattaforma
