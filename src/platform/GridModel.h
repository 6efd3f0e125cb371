#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

namespace piattaforma {

// A colour as the windows keep it: red + 256 * green + 65536 * blue. Values with the top bit set
// name a system colour (0x80000000 + index), as the windows' colour constants do.
using GridColor = quint32;

enum class GridAlignment { General, Left, Center, Right };   // General: numbers right, text left
enum class GridSort {
    GenericAscending, GenericDescending,   // numbers as numbers, other texts without letter case
    NumericAscending, NumericDescending,   // by the leading number of the text
    TextAscending, TextDescending          // without letter case
};
enum class GridMerge { Never, Free, FixedOnly };
enum class GridClearWhere { Everywhere, Scrollable };          // Scrollable: all but the fixed cells
enum class GridClearWhat { Everything, Text, Formatting };     // Formatting: colours, bold, bars

// One cell of the matrix. Kept small: a grid of the delay sequences holds half a million of them.
struct GridCell {
    enum Flag : quint8 { HasBack = 1, HasFore = 2, HasBarColor = 4, BoldSet = 8, Bold = 16,
                         AlignSet = 32, AlignBits = 64 | 128 };   // the cell's own GridAlignment << 6
    QString text;
    GridColor back = 0;
    GridColor fore = 0;
    GridColor barColor = 0;
    quint8 flags = 0;
    quint8 barPercent = 0;
};

// The cell matrix behind a Grid. Model row r / column c is grid cell (r, c), fixed cells included:
// DisplayRole is the text, BackgroundRole / ForegroundRole the colours (QColor), FontRole the font
// with the cell's boldness, TextAlignmentRole the column's alignment.
//
// Writes from code do not signal each cell: the changed area is collected and announced once when
// control returns to the event loop, and inside a batch (beginBatch / endBatch) nothing is announced
// until the batch ends with a single model reset.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role { BarPercentRole = Qt::UserRole + 1, BarColorRole, ColorValueRole };

    explicit GridModel(QObject *parent = nullptr);

    // QAbstractTableModel
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Shape
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    void setRows(int n);
    void setCols(int n);
    // Both counts at once: the cells that stay keep their place and contents, the matrix is made
    // once (changing the columns while many rows stand moves every cell).
    void setShape(int rows, int cols);
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    int frozenCols() const { return m_frozenCols; }
    void setFixedRows(int n);
    void setFixedCols(int n);
    void setFrozenCols(int n);
    bool isFixed(int r, int c) const { return r < m_fixedRows || c < m_fixedCols; }
    bool validCell(int r, int c) const { return r >= 0 && r < m_rows && c >= 0 && c < m_cols; }
    void insertRowAt(int r);            // a blank row; r == rows() appends
    void removeRowAt(int r);

    // Cells
    QString text(int r, int c) const;
    void setText(int r, int c, const QString &t);
    void setRangeText(int r1, int c1, int r2, int c2, const QString &t);
    double value(int r, int c) const { return validCell(r, c) ? leadingNumber(cell(r, c).text) : 0.0; }
    GridColor backColor(int r, int c) const;
    void setBackColor(int r1, int c1, int r2, int c2, GridColor color);
    GridColor foreColor(int r, int c) const;
    void setForeColor(int r1, int c1, int r2, int c2, GridColor color);
    bool bold(int r, int c) const;
    void setBold(int r1, int c1, int r2, int c2, bool bold);
    int barPercent(int r, int c) const;
    GridColor barColor(int r, int c) const;
    void setBarPercent(int r1, int c1, int r2, int c2, int percent);
    void setBarColor(int r1, int c1, int r2, int c2, GridColor color);
    void clear(GridClearWhere where, GridClearWhat what);

    // Grid-wide looks
    GridColor defaultBackColor() const { return m_back; }
    GridColor defaultForeColor() const { return m_fore; }
    GridColor defaultBackColorFixed() const { return m_backFixed; }
    GridColor defaultForeColorFixed() const { return m_foreFixed; }
    GridColor backColorAlternate() const { return m_backAlt; }
    GridColor defaultBarColor() const { return m_barDefault; }
    // Lines between the scrolling cells (fixed cells keep their button edges).
    bool gridLines() const { return m_gridLines; }
    void setGridLines(bool on) { m_gridLines = on; emit layoutChanged(); }
    void setDefaultBackColor(GridColor c);
    void setDefaultForeColor(GridColor c);
    void setDefaultBackColorFixed(GridColor c);
    void setDefaultForeColorFixed(GridColor c);
    void setBackColorAlternate(GridColor c);   // 0: every data row in the default back colour
    void setDefaultBarColor(GridColor c);
    QFont font() const { return m_font; }
    void setFont(const QFont &f);
    QFont cellFont(int r, int c) const;

    // Columns and rows
    GridAlignment colAlignment(int c) const;
    void setColAlignment(int c, GridAlignment a);
    // A cell's own alignment, in place of its column's.
    void setCellAlignment(int r1, int c1, int r2, int c2, GridAlignment a);
    Qt::Alignment cellAlignment(int r, int c) const;
    bool colHidden(int c) const { return c >= 0 && c < m_cols && m_colInfo[c].hidden; }
    void setColHidden(int c, bool hidden);
    bool rowHidden(int r) const { return r >= 0 && r < m_rows && m_rowInfo[r].hidden; }
    void setRowHidden(int r, bool hidden);
    int colWidthTwips(int c) const { return c >= 0 && c < m_cols ? m_colInfo[c].width : -1; }
    void setColWidthTwips(int c, int twips) { if (c >= 0 && c < m_cols) m_colInfo[c].width = twips; }
    int rowHeightTwips(int r) const { return r >= 0 && r < m_rows ? m_rowInfo[r].height : -1; }
    void setRowHeightTwips(int r, int twips) { if (r >= 0 && r < m_rows) m_rowInfo[r].height = twips; }
    QString colComboList(int c) const { return c >= 0 && c < m_cols ? m_colInfo[c].comboList : QString(); }
    void setColComboList(int c, const QString &list);
    bool editable() const { return m_editable; }
    void setEditable(bool e) { m_editable = e; }

    // Merging of identical neighbours
    GridMerge mergeCells() const { return m_merge; }
    void setMergeCells(GridMerge m);
    bool mergeRow(int r) const { return r >= 0 && r < m_rows && m_rowInfo[r].merge; }
    bool mergeCol(int c) const { return c >= 0 && c < m_cols && m_colInfo[c].merge; }
    void setMergeRow(int r, bool merge);
    void setMergeCol(int c, bool merge);
    QRect mergedRange(int r, int c) const;          // the cell alone when it merges with nothing
    std::vector<QRect> mergedRanges() const;        // every range of two cells or more

    // Stable sort of rows r1..r2 on a column; rows move whole (texts, colours, bold, bars, height,
    // hidden), each written once. Empty cells go after all others in every order.
    void sort(int col, GridSort order, int r1, int r2);

    // Batches: nested; the outermost end resets the model once.
    void beginBatch();
    void endBatch();
    bool inBatch() const { return m_batch > 0; }
    // Announces at once the area written since the last announcement.
    void flushChanges();

    // The leading number of a text, 0 when none: " 7" is 7, "3.5x" is 3.5, ".5" is 0.5.
    static double leadingNumber(QStringView t, bool *whole = nullptr);
    static QColor toQColor(GridColor c);
    static GridColor fromQColor(const QColor &c);

signals:
    void cellEdited(int row, int col);   // a user's edit stored through setData
    void structureChanged();             // fixed/frozen counts, hidden rows or columns, merging

private:
    struct ColInfo { int width = -1; GridAlignment align = GridAlignment::General; bool hidden = false;
                     bool merge = false; QString comboList; };
    struct RowInfo { int height = -1; bool hidden = false; bool merge = false; };

    GridCell &cell(int r, int c) { return m_cells[size_t(r) * size_t(m_cols) + size_t(c)]; }
    const GridCell &cell(int r, int c) const { return m_cells[size_t(r) * size_t(m_cols) + size_t(c)]; }
    void setCount(int &field, int n, bool recolour);
    void reshape(int rows, int cols);
    void permuteRows(int r1, const std::vector<int> &from);
    bool clampRange(int &r1, int &c1, int &r2, int &c2) const;
    template <typename F> void forRange(int r1, int c1, int r2, int c2, F f);
    void touch(int r1, int c1, int r2, int c2);
    bool mergeable(int r, int c) const;
    int mergeKeyRun(int r, int c, int dr, int dc) const;

    std::vector<GridCell> m_cells;
    std::vector<ColInfo> m_colInfo;
    std::vector<RowInfo> m_rowInfo;
    int m_rows = 0, m_cols = 0;
    int m_fixedRows = 0, m_fixedCols = 0, m_frozenCols = 0;
    GridColor m_back = 0xFFFFFF, m_fore = 0, m_backFixed, m_foreFixed = 0, m_backAlt = 0;
    bool m_gridLines = true;
    GridColor m_barDefault = 0xFF0000;   // blue
    QFont m_font;
    bool m_editable = false;
    GridMerge m_merge = GridMerge::Never;
    int m_batch = 0;
    bool m_flushQueued = false;
    QRect m_dirty;   // x = column, y = row
};

} // namespace piattaforma
