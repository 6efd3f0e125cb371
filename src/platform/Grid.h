#pragma once

#include "GridDelegate.h"
#include "GridFixedPanes.h"
#include "GridModel.h"

#include <QFrame>
#include <QString>
#include <array>

class QPrinter;
class QTableView;

namespace piattaforma {

class GridView;

enum class GridScrollBars { None, Horizontal, Vertical, Both };

// The grid of every window: a cell matrix spoken in the grid control's own vocabulary, so that what a
// window does to its grids reads line by line.
//
// - Row r / column c of model() is cell (r, c), the fixed rows and columns included (row 0 is the
//   header row). Fixed cells are drawn as buttons and stay in view when the cells scroll; frozen
//   columns (after the fixed ones) stay in view when the grid scrolls sideways.
// - Colours are GridColor values (red + 256 * green + 65536 * blue), read back exactly as written.
//   A cell never painted reads as the grid's back colour (white by default; the alternate colour on
//   every other data row when one is set), a fixed cell never painted as backColorFixed(), by
//   default the system's button-face colour (buttonFace()).
// - Widths and heights are in twips, 15 to a pixel.
// - Writing cells is cheap: the screen catches up once control returns to the event loop. For a big
//   fill, setRedraw(false) ... setRedraw(true) (or a Grid::Batch) turns the whole fill into one
//   model reset.
class Grid : public QFrame
{
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    GridModel *model() const { return m_model; }
    // The pane of the scrolling cells, with the fixed cells pinned in panes of their own beside it.
    QTableView *view() const;
    void setVisible(bool visible) override;

    // ---- Shape ----
    int rows() const { return m_model->rows(); }
    void setRows(int n);
    int cols() const { return m_model->cols(); }
    void setCols(int n);
    // Rows and columns together, the matrix made once: a fill that changes both starts here.
    void setShape(int rows, int cols);
    int fixedRows() const { return m_model->fixedRows(); }
    void setFixedRows(int n);
    int fixedCols() const { return m_model->fixedCols(); }
    void setFixedCols(int n);
    int frozenCols() const { return m_model->frozenCols(); }
    void setFrozenCols(int n);
    // "|"-separated header texts: sets the column count, writes row 0 and makes each column as wide
    // as its text (trailing blanks widen it).
    void setFormatString(const QString &format);

    // ---- Cells ----
    QString textMatrix(int r, int c) const { return m_model->text(r, c); }
    void setTextMatrix(int r, int c, const QString &text) { m_model->setText(r, c, text); }
    void setRangeText(int r1, int c1, int r2, int c2, const QString &text) { m_model->setRangeText(r1, c1, r2, c2, text); }
    double valueMatrix(int r, int c) const { return m_model->value(r, c); }   // leading number, 0 when none
    // Texts of a range, cells separated by tabs and rows by line feeds.
    QString clipText(int r1, int c1, int r2, int c2) const;

    GridColor cellBackColor(int r, int c) const { return m_model->backColor(r, c); }
    void setCellBackColor(int r, int c, GridColor color) { m_model->setBackColor(r, c, r, c, color); }
    void setRangeBackColor(int r1, int c1, int r2, int c2, GridColor color) { m_model->setBackColor(r1, c1, r2, c2, color); }
    GridColor cellForeColor(int r, int c) const { return m_model->foreColor(r, c); }
    void setCellForeColor(int r, int c, GridColor color) { m_model->setForeColor(r, c, r, c, color); }
    void setRangeForeColor(int r1, int c1, int r2, int c2, GridColor color) { m_model->setForeColor(r1, c1, r2, c2, color); }
    bool cellBold(int r, int c) const { return m_model->bold(r, c); }
    void setCellBold(int r, int c, bool bold) { m_model->setBold(r, c, r, c, bold); }
    void setRangeBold(int r1, int c1, int r2, int c2, bool bold) { m_model->setBold(r1, c1, r2, c2, bold); }
    // A bar drawn behind the text from the cell's left edge over percent (0..100, taken to the
    // nearest whole number) of its width. A percent of 0 removes the bar.
    void setCellBar(int r, int c, double percent, GridColor color);
    void setCellBarPercent(int r, int c, double percent);
    void setRangeBarPercent(int r1, int c1, int r2, int c2, double percent);
    void setCellBarColor(int r, int c, GridColor color) { m_model->setBarColor(r, c, r, c, color); }
    int cellBarPercent(int r, int c) const { return m_model->barPercent(r, c); }
    GridColor cellBarColor(int r, int c) const { return m_model->barColor(r, c); }

    // ---- Grid-wide looks ----
    GridColor backColor() const { return m_model->defaultBackColor(); }
    void setBackColor(GridColor c) { m_model->setDefaultBackColor(c); }
    GridColor foreColor() const { return m_model->defaultForeColor(); }
    void setForeColor(GridColor c) { m_model->setDefaultForeColor(c); }
    GridColor backColorFixed() const { return m_model->defaultBackColorFixed(); }
    void setBackColorFixed(GridColor c) { m_model->setDefaultBackColorFixed(c); }
    GridColor foreColorFixed() const { return m_model->defaultForeColorFixed(); }
    void setForeColorFixed(GridColor c) { m_model->setDefaultForeColorFixed(c); }
    GridColor backColorAlternate() const { return m_model->backColorAlternate(); }
    void setBackColorAlternate(GridColor c) { m_model->setBackColorAlternate(c); }   // 0: none
    static GridColor buttonFace();   // the system's button-face colour
    bool gridLines() const { return m_model->gridLines(); }
    void setGridLines(bool on) { m_model->setGridLines(on); }

    QString fontName() const { return m_model->font().family(); }
    void setFontName(const QString &family);
    double fontSize() const { return m_model->font().pointSizeF(); }
    void setFontSize(double points);
    bool fontBold() const { return m_model->font().bold(); }
    void setFontBold(bool bold);   // every cell whose boldness was never set follows it

    // ---- Columns and rows ----
    int colWidth(int c) const;                 // twips, within the minimum and maximum
    void setColWidth(int c, int twips);
    void setColWidthMin(int twips);            // for every column; 0: none
    void setColWidthMax(int twips);            // for every column; 0: none
    int rowHeight(int r) const;                // twips
    void setRowHeight(int r, int twips);
    void setRowHeightMin(int twips);           // for every row; 0: none
    GridAlignment colAlignment(int c) const { return m_model->colAlignment(c); }
    void setColAlignment(int c, GridAlignment a) { m_model->setColAlignment(c, a); }
    void setCellAlignment(int r, int c, GridAlignment a) { m_model->setCellAlignment(r, c, r, c, a); }
    bool colHidden(int c) const { return m_model->colHidden(c); }
    void setColHidden(int c, bool hidden) { m_model->setColHidden(c, hidden); }
    bool rowHidden(int r) const { return m_model->rowHidden(r); }
    void setRowHidden(int r, bool hidden) { m_model->setRowHidden(r, hidden); }
    // Widens or narrows columns c1..c2 (c2 < 0: c1 alone) to their widest text, all rows.
    void autoSize(int c1, int c2 = -1);
    // The width autoSize gives a column whose widest text is `text`: a window that knows its
    // widest texts sizes a big grid without measuring every cell.
    int textWidth(const QString &text, bool bold = false) const;
    void setExtendLastCol(bool extend);        // the last column reaches the right edge
    bool extendLastCol() const { return m_extendLastCol; }
    void setScrollBars(GridScrollBars bars);
    GridScrollBars scrollBars() const { return m_scrollBars; }

    // ---- Current cell and scrolling ----
    int row() const { return m_current.row; }   // -1 when the grid has no row past the fixed ones
    void setRow(int r);
    int col() const { return m_current.col; }
    void setCol(int c);
    int mouseRow() const { return m_mouseRow; }   // the cell under the last mouse press
    int mouseCol() const { return m_mouseCol; }
    int topRow() const;                        // the first data row in view
    void setTopRow(int r);                     // as far as the grid can scroll
    // The current cell drawn in the selection colours also while the grid has not the focus, for
    // lists whose current row is the user's choice.
    void setHighlightAlways(bool on);
    bool highlightAlways() const { return m_current.highlightAlways; }

    // ---- Rows as items ----
    void addItem(const QString &tabSeparated, int at = -1);   // a new row, at the end when at < 0
    void removeItem(int r);
    void clear(GridClearWhere where = GridClearWhere::Everywhere, GridClearWhat what = GridClearWhat::Everything);

    // ---- Sorting (stable; empty cells last in every order; fixed rows never move) ----
    void sort(int col, GridSort order);                      // every data row
    void sort(int col, GridSort order, int r1, int r2);      // rows r1..r2
    void setSortOnHeaderClick(bool on) { m_sortOnHeaderClick = on; }   // ascending, then toggling
    bool sortOnHeaderClick() const { return m_sortOnHeaderClick; }

    // ---- Merged cells: neighbours with the same text in rows / columns that allow it ----
    void setMergeCells(GridMerge m) { m_model->setMergeCells(m); }
    void setMergeRow(int r, bool merge) { m_model->setMergeRow(r, merge); }
    void setMergeCol(int c, bool merge) { m_model->setMergeCol(c, merge); }
    QRect mergedRange(int r, int c) const { return m_model->mergedRange(r, c); }   // x column, y row

    // ---- Editing ----
    void setEditable(bool on) { m_model->setEditable(on); }
    bool editable() const { return m_model->editable(); }
    // The drop-down list of a column's cells: "a|b|c" to choose only, "|a|b|c" to type as well.
    void setColComboList(int c, const QString &list) { m_model->setColComboList(c, list); }
    QString colComboList(int c) const { return m_model->colComboList(c); }
    bool editCell(int r, int c);   // asks beforeEdit, then opens the editor

    // ---- Printing ----
    // Prints every visible row and column (header rows again on each page) under docName, which is
    // also the document's name. orientation: 1 portrait, 2 landscape; margins in twips. With the
    // dialog the printer comes from Stampante::crea (so Stampante::stampaSuPdf reaches it); without,
    // the system's default printer. Returns false when the dialog is cancelled or printing fails.
    bool printGrid(const QString &docName, bool showDialog = true, int orientation = 1,
                   int marginLeftRight = 450, int marginTopBottom = 450);
    bool printTo(QPrinter &printer, const QString &docName);

    // ---- Redraw ----
    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);
    class Batch
    {
    public:
        explicit Batch(Grid &g) : m_model(*g.model()) { m_model.beginBatch(); }
        ~Batch() { m_model.endBatch(); }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
    private:
        GridModel &m_model;
    };

signals:
    // Mouse released on a cell, fixed cells included. A press on a data cell makes it current; on
    // the fixed column's cell of a data row it makes that row current (in the current column, or
    // the first one in view past the fixed ones when the current column is fixed); on a fixed row
    // it leaves the current cell where it is.
    void clicked();
    void doubleClicked();            // after clicked()
    void headerClicked(int col);     // a click on a fixed row's cell, after clicked()
    void beforeEdit(int row, int col, bool &cancel);
    // The text an edit is about to write; cancel keeps the cell's text as it was.
    void validateEdit(int row, int col, const QString &text, bool &cancel);
    void afterEdit(int row, int col);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void createPanes();
    GridView *makePane(QWidget *parent, bool main);
    GridView *makeFixedPane(GridFixedPanes::Pane which);
    void completePanes();
    bool completeFixedPanes();
    std::array<GridView *, 4> panes() const;   // the cells' first; null: not made
    int cellsHeight() const;
    GridView *paneFor(int r, int c) const;
    int defaultRowPx() const;
    int rowDefaultPx() const;   // the height of a row with none of its own, the least one included
    int colPx(int c) const;
    int rowPx(int r) const;
    int textWidthPx(const QString &text, bool bold) const;
    void applyFont(const QFont &f);
    void invalidateLayout();
    void ensureLayout() const;
    void syncLayout();
    void placePanes();
    void syncScroll();
    void fixCurrent(bool fixedChanged);
    void setCurrent(int r, int c);
    int firstDataCol() const;   // the first column in view past the fixed ones
    int firstRowFitting(int last) const;
    void ensureVisible(int r, int c);
    void repaintPanes();
    void moveCurrent(int dr, int dc, bool page, bool toEnd);

    GridModel *m_model;
    GridView *m_main = nullptr;   // the scrolling cells: null until createPanes()
    GridFixedPanes m_fixed;
    GridCurrent m_current;        // what the delegates draw and edit by
    int m_mouseRow = -1, m_mouseCol = -1;
    int m_defaultRowPx = 16;
    int m_topPx = 0;          // height of the fixed rows, in their pane or among the cells
    int m_topRow = 0;         // the top row asked for while off screen
    int m_colWidthMin = 0, m_colWidthMax = 0, m_rowHeightMin = 0;
    bool m_extendLastCol = false;
    GridScrollBars m_scrollBars = GridScrollBars::Both;
    bool m_sortOnHeaderClick = false;
    int m_headerSortCol = -1;
    bool m_headerSortAscending = true;
    bool m_redraw = true;
    bool m_layoutDirty = true;
    bool m_layoutQueued = false;
    bool m_pressed = false;
    bool m_swallowRelease = false;
    bool m_editOnRelease = false;
};

} // namespace piattaforma
