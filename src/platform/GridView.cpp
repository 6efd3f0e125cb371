#include "GridView.h"

#include <QScrollBar>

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

void GridView::lay(const Sections &cols, const Sections &rows, int rowDefaultPx, bool stretchLast)
{
    QHeaderView *hh = horizontalHeader();
    QHeaderView *vh = verticalHeader();
    if (vh->defaultSectionSize() != rowDefaultPx)
        vh->setDefaultSectionSize(rowDefaultPx);
    // A stretched last section never gets narrower than it was when the stretch came on, and stays
    // at that width when the columns overflow the pane. So the stretch goes off while every column,
    // the last one included, takes its own width, and comes back on over it. Each toggle resizes the
    // last section, and a resized section repaints the whole pane once more on the pane's next timer:
    // when no column changes (a refill of the same shape) the stretch is left as it is.
    // A header with updates off resizes a section without working out where it lies on screen,
    // which, section after section, costs as much as all the sections before it.
    const bool hhUpdates = hh->updatesEnabled(), vhUpdates = vh->updatesEnabled();
    hh->setUpdatesEnabled(false);
    vh->setUpdatesEnabled(false);
    int last = -1;
    for (int c = 0; c < cols.count; ++c)
        if (!cols.hidden(c))
            last = c;
    bool same = stretchLast && hh->stretchLastSection() && last == m_stretchedColumn
                && (last < 0 || cols.px(last) == m_stretchedWidth);
    for (int c = 0; same && c < cols.count; ++c) {
        const bool hide = cols.hidden(c);
        same = isColumnHidden(c) == hide && (hide || c == last || hh->sectionSize(c) == cols.px(c));
    }
    if (!same) {
        hh->setStretchLastSection(false);
        for (int c = 0; c < cols.count; ++c) {
            const bool hide = cols.hidden(c);
            if (isColumnHidden(c) != hide)
                setColumnHidden(c, hide);
            if (hide || hh->sectionSize(c) != cols.px(c))
                hh->resizeSection(c, cols.px(c));
        }
        m_stretchedColumn = last;
        m_stretchedWidth = last >= 0 ? cols.px(last) : -1;
    }
    for (int r = 0; r < rows.count; ++r) {
        const bool hide = rows.hidden(r);
        if (isRowHidden(r) != hide)
            setRowHidden(r, hide);
        if (hide || vh->sectionSize(r) != rows.px(r))
            vh->resizeSection(r, rows.px(r));
    }
    hh->setStretchLastSection(stretchLast);
    hh->setUpdatesEnabled(hhUpdates);
    vh->setUpdatesEnabled(vhUpdates);
    clearSpans();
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
    const QPoint shown(horizontalOffset(), verticalOffset());
    QTableView::updateGeometries();
    followBars(shown);
    emit geometriesUpdated();
}

void GridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    followBars(QPoint(horizontalOffset(), verticalOffset()));   // where the view moved its pixels to
}

// The grid moves by whole rows and columns: at every value of its bars the first row and column in
// view stand whole at the top and left of the pane, and at a bar's end the last one ends inside it,
// the room left over an empty strip after it. The view's own rule puts the last row (column) flush
// with the far edge at the bar's end, cutting the first one in view, and moves its columns only when
// the bar moves, not when columns are hidden or resized under a bar that stays (the fixed ones
// leaving for panes of their own). So after every layout and every move the rows and columns go
// where the bars say, and the pane is painted anew when its pixels were left elsewhere (`shown`).
void GridView::followBars(QPoint shown)
{
    for (auto [h, bar] : {std::pair{horizontalHeader(), horizontalScrollBar()}, {verticalHeader(), verticalScrollBar()}})
        h->setOffsetToSectionPosition(bar->value());
    if (QPoint(horizontalOffset(), verticalOffset()) != shown)
        viewport()->update();
}

} // namespace piattaforma
