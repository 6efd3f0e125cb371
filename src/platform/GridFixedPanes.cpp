#include "GridFixedPanes.h"

#include "GridView.h"

#include <QScrollBar>

namespace piattaforma {

namespace {

// The scroll bars of the cells, while the pane of the cells shows the fixed ones too (set by the
// view for every row and column it shows), set as the fixed panes would leave them: in whole rows
// and columns, over the scrolling ones and the room beside the fixed ones, as the view counts them.
void barsAsPinned(GridView &cells, int rows, int cols)
{
    const QHeaderView *hh = cells.horizontalHeader(), *vh = cells.verticalHeader();
    QSize room = cells.viewport()->size();
    const QSize largest = cells.largestViewport();
    if (largest.width() >= hh->length() && largest.height() >= vh->length())
        room = largest;
    const auto set = [](QScrollBar *bar, const QHeaderView *h, int fixed, int room) {
        fixed = std::min(fixed, h->count());
        int fixedPx = 0, shown = 0;   // the fixed ones' room; the scrolling ones in view
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i))
                continue;
            if (i < fixed)
                fixedPx += h->sectionSize(i);
            else
                ++shown;
        }
        int inView = 0;
        for (int i = h->count() - 1, px = 0; i >= fixed; --i) {
            if (h->isSectionHidden(i))
                continue;
            px += h->sectionSize(i);
            if (px > room - fixedPx)
                break;
            ++inView;
        }
        inView = std::max(inView, 1);
        bar->setRange(0, shown - inView);
        bar->setPageStep(inView);
    };
    if (rows > 0)
        set(cells.verticalScrollBar(), vh, rows, room.height());
    if (cols > 0)
        set(cells.horizontalScrollBar(), hh, cols, room.width());
}

} // namespace

bool GridFixedPanes::complete(int rows, int cols)
{
    if (m_state != State::Pinned)
        return false;
    bool made = false;
    // Made in the order they are stacked over the cells.
    const auto make = [&](GridView *&pane, bool needed, Pane which) {
        if (needed && !pane) {
            pane = m_make(which);
            made = true;
        }
    };
    make(m_top, rows > 0, Pane::Top);
    make(m_left, cols > 0, Pane::Left);
    make(m_corner, rows > 0 && cols > 0, Pane::Corner);
    return made;
}

GridView *GridFixedPanes::paneFor(int r, int c, int rows, int cols, GridView *cells) const
{
    const bool top = m_top && r < rows, left = m_left && c < cols;
    return top ? (left ? m_corner : m_top) : (left ? m_left : cells);
}

GridView *GridFixedPanes::paneOfViewport(const QObject *o, GridView *cells) const
{
    for (GridView *v : {cells, m_top, m_left, m_corner})
        if (v && v->viewport() == o)
            return v;
    return nullptr;
}

void GridFixedPanes::show(int rowsPx, int colsPx)
{
    if (m_top)
        m_top->setVisible(rowsPx > 0);
    if (m_left)
        m_left->setVisible(colsPx > 0);
    if (m_corner)
        m_corner->setVisible(rowsPx > 0 && colsPx > 0);
}

void GridFixedPanes::place(GridView &cells, int rows, int cols)
{
    if (m_state == State::InCells)
        barsAsPinned(cells, rows, cols);
    const QRect hh = cells.horizontalHeader()->geometry();
    const QRect vh = cells.verticalHeader()->geometry();
    const QRect vp = cells.viewport()->geometry();
    if (m_top)
        m_top->setGeometry(vp.left(), hh.top(), vp.width(), hh.height());
    if (m_left)
        m_left->setGeometry(vh.left(), vp.top(), vh.width(), vp.height());
    if (m_corner)
        m_corner->setGeometry(vh.left(), hh.top(), vh.width(), hh.height());
    for (GridView *v : all())
        if (v)
            v->raise();
    follow(cells);
}

void GridFixedPanes::follow(const GridView &cells)
{
    const auto follow = [](QScrollBar *own, const QScrollBar *theirs) {
        if (own->maximum() < theirs->value())
            own->setMaximum(theirs->maximum());
        own->setValue(theirs->value());
    };
    if (m_left)
        follow(m_left->verticalScrollBar(), cells.verticalScrollBar());
    if (m_top)
        follow(m_top->horizontalScrollBar(), cells.horizontalScrollBar());
}

} // namespace piattaforma
