#pragma once

#include <array>
#include <functional>

class QObject;

namespace piattaforma {

class GridView;

// The panes that keep a grid's fixed cells in view while its cells scroll: the fixed rows over the
// scrolling columns (top), the fixed and frozen columns beside the scrolling rows (left) and the
// corner where they meet, laid over the pane of the scrolling cells and following its scroll bars.
//
// A pane costs as much to make as the pane of the cells, and the cells of most grids never scroll,
// so a grid starts without them (InCells): the pane of the scrolling cells shows the fixed rows and
// columns where they stand, which is where the panes would show them while the cells are at their
// origin, and its scroll bars are set as the panes would leave them. That holds only at the origin:
// the grid pins its fixed cells (Pinned) as its cells first leave it, before it makes a cell visible,
// or when something reaches for its views, and for good. From then on every pane the fixed counts
// need is over the cells at every layout.
class GridFixedPanes
{
public:
    enum class State { InCells, Pinned };
    enum class Pane { Top, Left, Corner };
    // Makes the pane `which` over the pane of the cells, connected to its grid.
    using Maker = std::function<GridView *(Pane which)>;

    explicit GridFixedPanes(Maker make) : m_make(std::move(make)) {}

    State state() const { return m_state; }
    void pin() { m_state = State::Pinned; }
    // Once pinned, makes the panes missing for `rows` fixed rows and `cols` fixed and frozen columns
    // (either may be 0); true when it made one.
    bool complete(int rows, int cols);

    GridView *top() const { return m_top; }
    GridView *left() const { return m_left; }
    GridView *corner() const { return m_corner; }
    std::array<GridView *, 3> all() const { return {m_top, m_left, m_corner}; }   // null: not made
    // The rows (from row 0) and columns (from column 0) that the panes hold, of `rows` fixed rows and
    // `cols` fixed and frozen columns; the pane of the cells shows the others.
    int rowsHeld(int rows) const { return m_top ? rows : 0; }
    int colsHeld(int cols) const { return m_left ? cols : 0; }
    bool holdsRows(const GridView *pane) const { return pane && (pane == m_top || pane == m_corner); }
    bool holdsCols(const GridView *pane) const { return pane && (pane == m_left || pane == m_corner); }

    // The pane that shows cell (r, c) of a grid with `rows` fixed rows and `cols` fixed and frozen
    // columns: a fixed pane, or `cells`.
    GridView *paneFor(int r, int c, int rows, int cols, GridView *cells) const;
    // The pane, `cells` included, whose viewport is `o`; null for none.
    GridView *paneOfViewport(const QObject *o, GridView *cells) const;

    // Each pane shown where it has room (the fixed rows' height, the fixed columns' width).
    void show(int rowsPx, int colsPx);
    // Each pane over its part of `cells`: the fixed rows over its columns, the fixed columns beside its
    // rows. In cells, their scroll bars set as the panes would leave them.
    void place(GridView &cells, int rows, int cols);
    // Each pane scrolled with `cells`: the top one sideways, the left one up and down.
    void follow(const GridView &cells);

private:
    Maker m_make;
    State m_state = State::InCells;
    GridView *m_top = nullptr;
    GridView *m_left = nullptr;
    GridView *m_corner = nullptr;
};

} // namespace piattaforma
