/*
 * Keeps a grid's cells in one row-major vector of m_rows × m_cols cells, beside per-row and
 * per-column info vectors, and serves them to Qt views through the table model's roles. Each look
 * a cell shows is resolved from the cell's own flags first, then from the fixed-cell defaults, the
 * alternate rows and the grid defaults. Writes from code go through touch, which grows one dirty
 * rectangle and queues a zero-delay flushChanges that emits a single dataChanged. Inside a batch,
 * shape changes skip their begin/end signals and touch records nothing; the outermost endBatch
 * resets the model instead. Merging and sorting read the same cells to work out merged rectangles
 * and to move whole rows in place.
 */
#include "GridModel.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTimer>
#include <algorithm>
#include <numeric>

namespace piattaforma {

namespace {

// Returns fallback when no QGuiApplication exists (qGuiApp is null), for instance when a model is
// built before the application object; otherwise it converts the active palette colour for the
// role.
GridColor systemColor(QPalette::ColorRole role, GridColor fallback)
{
    if (!qGuiApp)
        return fallback;
    return GridModel::fromQColor(QGuiApplication::palette().color(QPalette::Active, role));
}

// An empty string counts as blank because the loop never runs; sort uses this to send blank and
// whitespace-only cells last.
bool isBlank(const QString &t)
{
    for (QChar ch : t)
        if (!ch.isSpace())
            return false;
    return true;
}

} // namespace

// The default back colour of fixed cells comes from the palette's Button colour when an
// application exists, otherwise from the given fallback.
GridModel::GridModel(QObject *parent)
    : QAbstractTableModel(parent), m_backFixed(systemColor(QPalette::Button, 0xF0F0F0))
{
}

// ---- QAbstractTableModel ----

int GridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }
// A valid parent would be a cell, and cells of a flat table have no children, so they report 0.
int GridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_cols; }

// Indexes outside the matrix yield an invalid QVariant for every role. ColorValueRole returns the
// raw GridColor number, not a QColor, so system-colour values reach the caller unresolved.
QVariant GridModel::data(const QModelIndex &index, int role) const
{
    const int r = index.row(), c = index.column();
    if (!validCell(r, c))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return cell(r, c).text;
    case Qt::BackgroundRole: return toQColor(backColor(r, c));
    case Qt::ForegroundRole: return toQColor(foreColor(r, c));
    case Qt::FontRole: return cellFont(r, c);
    case Qt::TextAlignmentRole: return QVariant::fromValue(cellAlignment(r, c));
    case BarPercentRole: return barPercent(r, c);
    case BarColorRole: return toQColor(barColor(r, c));
    case ColorValueRole: return backColor(r, c);
    default: return {};
    }
}

// Only EditRole writes. The change is announced at once rather than through touch, unless a batch
// is open, while cellEdited fires even inside a batch.
bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int r = index.row(), c = index.column();
    if (role != Qt::EditRole || !validCell(r, c))
        return false;
    cell(r, c).text = value.toString();
    if (!inBatch())
        emit dataChanged(index, index);
    emit cellEdited(r, c);
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!validCell(index.row(), index.column()))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    // Fixed cells are never editable, even when m_editable is set.
    if (m_editable && !isFixed(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

// ---- Shape ----

void GridModel::setRows(int n)
{
    n = std::max(0, n);
    if (n == m_rows)
        return;
    const bool signal = !inBatch();
    // Growing the row count keeps the row length, so resize only appends cells at the tail: 3×4 to
    // 5×4 adds cells 12..19 as two blank rows.
    if (n > m_rows) {
        if (signal) beginInsertRows({}, m_rows, n - 1);
        m_cells.resize(size_t(n) * size_t(m_cols));
        m_rowInfo.resize(size_t(n));
        m_rows = n;
        if (signal) endInsertRows();
    } else {
        // Shrinking drops the trailing rows the same way, by truncating the tail.
        if (signal) beginRemoveRows({}, n, m_rows - 1);
        m_cells.resize(size_t(n) * size_t(m_cols));
        m_rowInfo.resize(size_t(n));
        m_rows = n;
        if (signal) endRemoveRows();
    }
}

void GridModel::setCols(int n)
{
    n = std::max(0, n);
    if (n == m_cols)
        return;
    const bool signal = !inBatch();
    const int old = m_cols;
    if (signal) {
        if (n > old) beginInsertColumns({}, old, n - 1);
        else beginRemoveColumns({}, n, old - 1);
    }
    // Changing the column count changes the stride of every row, so the cells must be moved by
    // reshape rather than resized.
    reshape(m_rows, n);
    if (signal) {
        if (n > old) endInsertColumns();
        else endRemoveColumns();
    }
}

void GridModel::setShape(int rows, int cols)
{
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    // When only one count changes, this delegates to setRows or setCols for finer insert/remove
    // signals; only when both change is the model reset around one reshape.
    if (cols == m_cols) {
        setRows(rows);
        return;
    }
    if (rows == m_rows) {
        setCols(cols);
        return;
    }
    const bool signal = !inBatch();
    if (signal) beginResetModel();
    reshape(rows, cols);
    if (signal) endResetModel();
}

// The matrix rebuilt at its new size in one allocation; the cells inside both shapes move across.
void GridModel::reshape(int rows, int cols)
{
    // Each kept row moves from offset r*oldCols to r*newCols. For 2×3 to 3×2: keepRows 2, keepCols
    // 2; old row 1 (cells 3..4) lands at 2..3, the third old column is dropped, and the new row is
    // blank.
    std::vector<GridCell> cells(size_t(rows) * size_t(cols));
    const int keepRows = std::min(m_rows, rows), keepCols = std::min(m_cols, cols);
    for (int r = 0; r < keepRows; ++r)
        std::move(m_cells.begin() + std::ptrdiff_t(size_t(r) * size_t(m_cols)),
                  m_cells.begin() + std::ptrdiff_t(size_t(r) * size_t(m_cols) + size_t(keepCols)),
                  cells.begin() + std::ptrdiff_t(size_t(r) * size_t(cols)));
    m_cells = std::move(cells);
    m_rowInfo.resize(size_t(rows));
    m_colInfo.resize(size_t(cols));
    m_rows = rows;
    m_cols = cols;
}

void GridModel::setCount(int &field, int n, bool recolour)
{
    n = std::max(0, n);
    if (n == field)
        return;
    field = n;
    // Which cells are fixed changes backColor and foreColor, and the fixed-row count also shifts
    // the parity of alternate rows, so every cell is touched. The frozen count does not affect
    // colours.
    if (recolour)   // fixed cells have their own default colours
        touch(0, 0, m_rows - 1, m_cols - 1);
    emit structureChanged();
}

void GridModel::setFixedRows(int n) { setCount(m_fixedRows, n, true); }
void GridModel::setFixedCols(int n) { setCount(m_fixedCols, n, true); }
void GridModel::setFrozenCols(int n) { setCount(m_frozenCols, n, false); }

void GridModel::insertRowAt(int r)
{
    // An out-of-range position is clamped, so it prepends or appends instead of failing.
    r = std::clamp(r, 0, m_rows);
    const bool signal = !inBatch();
    if (signal) beginInsertRows({}, r, r);
    m_cells.insert(m_cells.begin() + std::ptrdiff_t(size_t(r) * size_t(m_cols)), size_t(m_cols), GridCell());
    m_rowInfo.insert(m_rowInfo.begin() + r, RowInfo());
    ++m_rows;
    if (signal) endInsertRows();
}

void GridModel::removeRowAt(int r)
{
    // Out-of-range rows are ignored.
    if (r < 0 || r >= m_rows)
        return;
    const bool signal = !inBatch();
    if (signal) beginRemoveRows({}, r, r);
    const auto first = m_cells.begin() + std::ptrdiff_t(size_t(r) * size_t(m_cols));
    m_cells.erase(first, first + m_cols);
    m_rowInfo.erase(m_rowInfo.begin() + r);
    --m_rows;
    if (signal) endRemoveRows();
}

// ---- Cells ----

bool GridModel::clampRange(int &r1, int &c1, int &r2, int &c2) const
{
    // Corners may come in any order. They are swapped first, then clipped: (5,2)-(1,9) on a 4×6
    // grid gives rows 1..3 and columns 2..5.
    if (r1 > r2) std::swap(r1, r2);
    if (c1 > c2) std::swap(c1, c2);
    r1 = std::max(r1, 0);
    c1 = std::max(c1, 0);
    r2 = std::min(r2, m_rows - 1);
    c2 = std::min(c2, m_cols - 1);
    // False when the range lies wholly outside the grid or the grid is empty.
    return r1 <= r2 && c1 <= c2;
}

template <typename F>
void GridModel::forRange(int r1, int c1, int r2, int c2, F f)
{
    // Applies f to every cell of the clipped range, then marks exactly that rectangle dirty; an
    // empty intersection does nothing.
    if (!clampRange(r1, c1, r2, c2))
        return;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            f(cell(r, c));
    touch(r1, c1, r2, c2);
}

QString GridModel::text(int r, int c) const { return validCell(r, c) ? cell(r, c).text : QString(); }

void GridModel::setText(int r, int c, const QString &t)
{
    // Writes outside the matrix are dropped silently.
    if (!validCell(r, c))
        return;
    cell(r, c).text = t;
    touch(r, c, r, c);
}

void GridModel::setRangeText(int r1, int c1, int r2, int c2, const QString &t)
{
    forRange(r1, c1, r2, c2, [&](GridCell &x) { x.text = t; });
}

// The order is: the cell's own colour, the fixed default, the alternate colour on every other data
// row, then the default. Parity counts from the first scrolling row: with 1 fixed row, row 2 (2 -
// 1 = 1) takes m_backAlt and rows 1 and 3 do not. An m_backAlt of 0 turns alternation off.
GridColor GridModel::backColor(int r, int c) const
{
    if (!validCell(r, c))
        return m_back;
    const GridCell &x = cell(r, c);
    if (x.flags & GridCell::HasBack)
        return x.back;
    if (isFixed(r, c))
        return m_backFixed;
    if (m_backAlt != 0 && (r - m_fixedRows) % 2 == 1)
        return m_backAlt;
    return m_back;
}

void GridModel::setBackColor(int r1, int c1, int r2, int c2, GridColor color)
{
    forRange(r1, c1, r2, c2, [&](GridCell &x) { x.back = color; x.flags |= GridCell::HasBack; });
}

// Same order as backColor, without alternate rows.
GridColor GridModel::foreColor(int r, int c) const
{
    if (!validCell(r, c))
        return m_fore;
    const GridCell &x = cell(r, c);
    if (x.flags & GridCell::HasFore)
        return x.fore;
    return isFixed(r, c) ? m_foreFixed : m_fore;
}

void GridModel::setForeColor(int r1, int c1, int r2, int c2, GridColor color)
{
    forRange(r1, c1, r2, c2, [&](GridCell &x) { x.fore = color; x.flags |= GridCell::HasFore; });
}

bool GridModel::bold(int r, int c) const
{
    if (!validCell(r, c))
        return m_font.bold();
    const GridCell &x = cell(r, c);
    // BoldSet records that the cell chose its own weight. Without it the font's boldness applies,
    // so setFont changes every cell that never chose.
    return (x.flags & GridCell::BoldSet) ? (x.flags & GridCell::Bold) != 0 : m_font.bold();
}

void GridModel::setBold(int r1, int c1, int r2, int c2, bool bold)
{
    forRange(r1, c1, r2, c2, [&](GridCell &x) {
        // Clears the old Bold bit, sets BoldSet and sets Bold only when bold is true, leaving the
        // other flags untouched.
        x.flags = quint8((x.flags & ~GridCell::Bold) | GridCell::BoldSet | (bold ? GridCell::Bold : 0));
    });
}

int GridModel::barPercent(int r, int c) const { return validCell(r, c) ? cell(r, c).barPercent : 0; }

GridColor GridModel::barColor(int r, int c) const
{
    if (!validCell(r, c))
        return m_barDefault;
    const GridCell &x = cell(r, c);
    return (x.flags & GridCell::HasBarColor) ? x.barColor : m_barDefault;
}

void GridModel::setBarPercent(int r1, int c1, int r2, int c2, int percent)
{
    // The percentage is clamped before it is narrowed to a byte: 150 is stored as 100 and -5 as 0.
    const auto p = quint8(std::clamp(percent, 0, 100));
    forRange(r1, c1, r2, c2, [&](GridCell &x) { x.barPercent = p; });
}

void GridModel::setBarColor(int r1, int c1, int r2, int c2, GridColor color)
{
    forRange(r1, c1, r2, c2, [&](GridCell &x) { x.barColor = color; x.flags |= GridCell::HasBarColor; });
}

void GridModel::clear(GridClearWhere where, GridClearWhat what)
{
    // Text keeps the formatting. Formatting clears every flag (own colours, bold, alignment, bar
    // colour) and the bar percentage; the colour values themselves stay stored but are ignored
    // without their flags. Everything clears both.
    const bool text = what != GridClearWhat::Formatting;
    const bool looks = what != GridClearWhat::Text;
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_cols; ++c) {
            if (where == GridClearWhere::Scrollable && isFixed(r, c))
                continue;
            GridCell &x = cell(r, c);
            if (text)
                x.text.clear();
            if (looks) {
                x.flags = 0;
                x.barPercent = 0;
            }
        }
    // The whole grid is touched even when only scrollable cells changed.
    touch(0, 0, m_rows - 1, m_cols - 1);
}

// ---- Looks ----

void GridModel::setDefaultBackColor(GridColor c) { m_back = c; touch(0, 0, m_rows - 1, m_cols - 1); }
// Every grid-wide default touches the whole grid, because any cell without its own value may now
// look different.
void GridModel::setDefaultForeColor(GridColor c) { m_fore = c; touch(0, 0, m_rows - 1, m_cols - 1); }
void GridModel::setDefaultBackColorFixed(GridColor c) { m_backFixed = c; touch(0, 0, m_rows - 1, m_cols - 1); }
void GridModel::setDefaultForeColorFixed(GridColor c) { m_foreFixed = c; touch(0, 0, m_rows - 1, m_cols - 1); }
void GridModel::setBackColorAlternate(GridColor c) { m_backAlt = c; touch(0, 0, m_rows - 1, m_cols - 1); }
void GridModel::setDefaultBarColor(GridColor c) { m_barDefault = c; touch(0, 0, m_rows - 1, m_cols - 1); }

void GridModel::setFont(const QFont &f)
{
    m_font = f;
    touch(0, 0, m_rows - 1, m_cols - 1);
}

QFont GridModel::cellFont(int r, int c) const
{
    // The grid font, with only the boldness varying per cell.
    QFont f = m_font;
    f.setBold(bold(r, c));
    return f;
}

GridAlignment GridModel::colAlignment(int c) const
{
    return c >= 0 && c < m_cols ? m_colInfo[c].align : GridAlignment::General;
}

void GridModel::setColAlignment(int c, GridAlignment a)
{
    if (c < 0 || c >= m_cols)
        return;
    m_colInfo[c].align = a;
    // Only the column is touched, since only its cells can change.
    touch(0, c, m_rows - 1, c);
}

void GridModel::setCellAlignment(int r1, int c1, int r2, int c2, GridAlignment a)
{
    forRange(r1, c1, r2, c2, [&](GridCell &x) {
        // Packs the enum into bits 6–7 (AlignBits) and sets AlignSet: Right (3) becomes 0xC0.
        // Storing General still sets AlignSet, so the cell overrides its column back to General.
        x.flags = quint8((x.flags & ~GridCell::AlignBits) | GridCell::AlignSet | (int(a) << 6));
    });
}

Qt::Alignment GridModel::cellAlignment(int r, int c) const
{
    GridAlignment a = colAlignment(c);
    if (validCell(r, c) && (cell(r, c).flags & GridCell::AlignSet))
        a = GridAlignment((cell(r, c).flags & GridCell::AlignBits) >> 6);
    switch (a) {
    case GridAlignment::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case GridAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case GridAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case GridAlignment::General: break;
    }
    // General right-aligns only when the whole text is a number: " 42 " goes right, while "42 kg"
    // and an empty cell go left.
    bool whole = false;
    const QString t = text(r, c);
    leadingNumber(t, &whole);
    return (whole ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void GridModel::setColHidden(int c, bool hidden)
{
    // structureChanged is emitted only on a real change; the row, merge and mode setters below
    // follow the same rule.
    if (c < 0 || c >= m_cols || m_colInfo[c].hidden == hidden)
        return;
    m_colInfo[c].hidden = hidden;
    emit structureChanged();
}

void GridModel::setRowHidden(int r, bool hidden)
{
    if (r < 0 || r >= m_rows || m_rowInfo[r].hidden == hidden)
        return;
    m_rowInfo[r].hidden = hidden;
    emit structureChanged();
}

void GridModel::setColComboList(int c, const QString &list)
{
    // Stored without any signal or touch.
    if (c >= 0 && c < m_cols)
        m_colInfo[c].comboList = list;
}

// ---- Merging ----

void GridModel::setMergeCells(GridMerge m)
{
    if (m == m_merge)
        return;
    m_merge = m;
    emit structureChanged();
}

void GridModel::setMergeRow(int r, bool merge)
{
    if (r < 0 || r >= m_rows || m_rowInfo[r].merge == merge)
        return;
    m_rowInfo[r].merge = merge;
    emit structureChanged();
}

void GridModel::setMergeCol(int c, bool merge)
{
    if (c < 0 || c >= m_cols || m_colInfo[c].merge == merge)
        return;
    m_colInfo[c].merge = merge;
    emit structureChanged();
}

bool GridModel::mergeable(int r, int c) const
{
    // Empty cells never merge. With Free any cell may merge; with FixedOnly only fixed cells may.
    if (m_merge == GridMerge::Never || !validCell(r, c) || cell(r, c).text.isEmpty())
        return false;
    return m_merge == GridMerge::Free || isFixed(r, c);
}

// How many cells from (r, c) onwards in direction (dr, dc) hold the same text as (r, c). A run never
// crosses the edge between fixed and scrolling cells, nor the edge of the frozen columns, because
// each of those areas is drawn on its own.
int GridModel::mergeKeyRun(int r, int c, int dr, int dc) const
{
    // With no frozen columns both edges coincide. With 1 fixed and 2 frozen columns the edges are
    // 1 and 3, so columns 1 and 2 share an area but 2 and 3 do not.
    const int colEdges[] = {m_fixedCols, m_fixedCols + m_frozenCols};
    auto sameArea = [&](int r0, int c0, int r1, int c1) {
        if ((r0 < m_fixedRows) != (r1 < m_fixedRows))
            return false;
        for (int e : colEdges)
            if ((c0 < e) != (c1 < e))
                return false;
        return true;
    };
    const QString &t = cell(r, c).text;
    int n = 0;
    int rr = r + dr, cc = c + dc;
    // The run stops at the first cell that is outside the grid, unmergeable, in another area or
    // worded differently. The start cell's own mergeability is left to the caller.
    while (validCell(rr, cc) && mergeable(rr, cc) && sameArea(r, c, rr, cc) && cell(rr, cc).text == t) {
        ++n;
        rr += dr;
        cc += dc;
    }
    return n;
}

QRect GridModel::mergedRange(int r, int c) const
{
    QRect single(c, r, 1, 1);
    if (!mergeable(r, c))
        return single;
    // Row merging comes first. For row texts "a a a b" at c = 1, left is 1 and right is 1, giving
    // QRect(0, r, 3, 1).
    if (m_rowInfo[r].merge) {
        const int left = mergeKeyRun(r, c, 0, -1), right = mergeKeyRun(r, c, 0, 1);
        if (left + right > 0)
            return QRect(c - left, r, left + right + 1, 1);
    }
    if (m_colInfo[c].merge) {
        // A cell already merged sideways in its row does not also merge downwards.
        auto rowMerged = [&](int rr) {
            return m_rowInfo[rr].merge && mergeKeyRun(rr, c, 0, -1) + mergeKeyRun(rr, c, 0, 1) > 0;
        };
        if (rowMerged(r))
            return single;
        int top = r, bottom = r;
        const int up = mergeKeyRun(r, c, -1, 0), down = mergeKeyRun(r, c, 1, 0);
        // The vertical span grows one row at a time and stops before the first row whose cell is
        // itself merged sideways, so horizontal ranges cut vertical ones.
        for (int i = 1; i <= up && !rowMerged(r - i); ++i) top = r - i;
        for (int i = 1; i <= down && !rowMerged(r + i); ++i) bottom = r + i;
        return QRect(c, top, 1, bottom - top + 1);
    }
    return single;
}

std::vector<QRect> GridModel::mergedRanges() const
{
    std::vector<QRect> out;
    // Rows are scanned first, then columns. The row scan keeps only ranges wider than one cell and
    // the column scan only ranges taller than one, and each scan resumes after the range just
    // found.
    if (m_merge == GridMerge::Never)
        return out;
    for (int r = 0; r < m_rows; ++r) {
        if (!m_rowInfo[r].merge)
            continue;
        for (int c = 0; c < m_cols;) {
            const QRect q = mergedRange(r, c);
            if (q.width() > 1)
                out.push_back(q);
            c = q.left() + q.width();
        }
    }
    for (int c = 0; c < m_cols; ++c) {
        if (!m_colInfo[c].merge)
            continue;
        for (int r = 0; r < m_rows;) {
            const QRect q = mergedRange(r, c);
            if (q.height() > 1)
                out.push_back(q);
            r = q.top() + q.height();
        }
    }
    return out;
}

// ---- Sort ----

void GridModel::sort(int col, GridSort order, int r1, int r2)
{
    // Fixed rows never move, because r1 is raised to the first scrolling row; fewer than two rows
    // leaves the grid unchanged.
    r1 = std::max(r1, m_fixedRows);
    r2 = std::min(r2, m_rows - 1);
    if (col < 0 || col >= m_cols || r2 - r1 < 1)
        return;
    const int n = r2 - r1 + 1;

    // Keys are computed once per row so comparisons never reparse text. Text is kept only for
    // orders that compare it, and numeric orders treat texts without a leading number as 0.
    struct Key { bool empty; bool number; double value; QString text; };
    std::vector<Key> keys(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const QString &t = cell(r1 + i, col).text;
        Key &k = keys[size_t(i)];
        k.empty = isBlank(t);
        bool whole = false;
        k.value = leadingNumber(t, &whole);
        k.number = whole;
        if (order != GridSort::NumericAscending && order != GridSort::NumericDescending)
            k.text = t;
    }
    const bool descending = order == GridSort::GenericDescending || order == GridSort::NumericDescending
                         || order == GridSort::TextDescending;
    // compare < 0 when a comes first in ascending order
    auto compare = [order](const Key &a, const Key &b) -> int {
        switch (order) {
        case GridSort::NumericAscending:
        case GridSort::NumericDescending:
            return a.value < b.value ? -1 : (b.value < a.value ? 1 : 0);
        case GridSort::GenericAscending:
        case GridSort::GenericDescending:
            // Generic orders count a cell as a number only when its whole text is one: "12" is a
            // number, "12a" a word. Ascending, "10", "9", "b", "A" become 9, 10, A, b.
            if (a.number && b.number)
                return a.value < b.value ? -1 : (b.value < a.value ? 1 : 0);
            if (a.number != b.number)
                return a.number ? -1 : 1;   // numbers before words
            return a.text.compare(b.text, Qt::CaseInsensitive);
        case GridSort::TextAscending:
        case GridSort::TextDescending:
            return a.text.compare(b.text, Qt::CaseInsensitive);
        }
        return 0;
    };
    std::vector<int> perm(static_cast<size_t>(n));
    std::iota(perm.begin(), perm.end(), 0);
    // Sorting indices with stable_sort keeps equal keys in their original order. Descending flips
    // the comparison, not the result, so equal rows keep their order in both directions.
    std::stable_sort(perm.begin(), perm.end(), [&](int i, int j) {
        const Key &a = keys[size_t(i)], &b = keys[size_t(j)];
        if (a.empty != b.empty)
            return b.empty;   // empty cells last, whatever the direction
        if (a.empty)
            return false;
        const int k = compare(a, b);
        return descending ? k > 0 : k < 0;
    });

    const bool signal = !inBatch();
    // Rows move arbitrarily, so the model is reset around the permutation.
    if (signal) beginResetModel();
    permuteRows(r1, perm);
    if (signal) endResetModel();
}

// Row r1 + i takes what row r1 + from[i] held. Each cycle of the permutation is followed from its
// first row, kept aside, so every row is written once.
void GridModel::permuteRows(int r1, const std::vector<int> &from)
{
    const size_t n = from.size(), cols = size_t(m_cols);
    auto row = [&](size_t i) { return m_cells.begin() + std::ptrdiff_t((size_t(r1) + i) * cols); };
    std::vector<GridCell> aside(cols);
    std::vector<bool> placed(n, false);
    for (size_t start = 0; start < n; ++start) {
        // With from = {2,0,1}: row 0 is set aside, row 0 takes row 2, row 2 takes row 1, and row 1
        // takes the kept row 0, closing the cycle. Row info moves with the cells, so heights and
        // hidden flags follow.
        if (placed[start] || size_t(from[start]) == start) {
            placed[start] = true;
            continue;
        }
        std::move(row(start), row(start) + std::ptrdiff_t(cols), aside.begin());
        const RowInfo infoAside = m_rowInfo[size_t(r1) + start];
        size_t i = start;
        for (;;) {
            placed[i] = true;
            const size_t j = size_t(from[i]);
            if (j == start) {
                std::move(aside.begin(), aside.end(), row(i));
                m_rowInfo[size_t(r1) + i] = infoAside;
                break;
            }
            std::move(row(j), row(j) + std::ptrdiff_t(cols), row(i));
            m_rowInfo[size_t(r1) + i] = m_rowInfo[size_t(r1) + j];
            i = j;
        }
    }
}

// ---- Change announcements ----

void GridModel::touch(int r1, int c1, int r2, int c2)
{
    // Nothing is recorded inside a batch, because endBatch resets the whole model. Inverted
    // ranges, such as r2 = -1 on an empty grid, are ignored. The dirty area is a bounding box:
    // writes at (0,0) and (9,9) announce the whole 10×10 block.
    if (inBatch() || r2 < r1 || c2 < c1)
        return;
    m_dirty = m_dirty.united(QRect(QPoint(c1, r1), QPoint(c2, r2)));
    // At most one flush is queued at a time.
    if (!m_flushQueued) {
        m_flushQueued = true;
        QTimer::singleShot(0, this, &GridModel::flushChanges);
    }
}

void GridModel::flushChanges()
{
    m_flushQueued = false;
    // Clipped to the current size, since rows or columns may have been removed after the touch.
    QRect d = m_dirty & QRect(0, 0, m_cols, m_rows);
    m_dirty = QRect();
    if (!d.isEmpty() && !inBatch())
        emit dataChanged(index(d.top(), d.left()), index(d.bottom(), d.right()));
}

void GridModel::beginBatch()
{
    ++m_batch;
}

void GridModel::endBatch()
{
    // An unmatched endBatch (m_batch already 0) is ignored. The dirty area is discarded because
    // the reset covers every cell.
    if (m_batch == 0 || --m_batch > 0)
        return;
    m_dirty = QRect();
    beginResetModel();
    endResetModel();
}

// ---- Helpers ----

double GridModel::leadingNumber(QStringView t, bool *whole)
{
    const qsizetype n = t.size();
    // Most cells hold a plain whole number (counts, delays, indices): read it without the general
    // conversion, which costs more than everything else a grid-wide pass does.
    if (n > 0 && n <= 9) {
        int v = 0;
        qsizetype k = 0;
        while (k < n && t[k] >= u'0' && t[k] <= u'9')
            v = v * 10 + (t[k++].unicode() - u'0');
        if (k == n) {
            if (whole)
                *whole = true;
            return v;
        }
    }
    if (whole)
        *whole = false;
    qsizetype i = 0;
    while (i < n && t[i].isSpace())
        ++i;
    const qsizetype start = i;
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    // Only ASCII digits count, even where isDigit accepts digits of other scripts.
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ++i; ++digits; }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ++i; ++digits; }
    }
    // No digit means 0 with whole false, as for "-", "." or "abc".
    if (digits == 0)
        return 0.0;
    // The slice runs from the sign to the last digit: " -3.5x" gives "-3.5", so -3.5, with whole
    // false because "x" remains.
    const double v = t.mid(start, i - start).toDouble();
    // whole is true only when nothing but spaces follows the number.
    if (whole) {
        while (i < n && t[i].isSpace())
            ++i;
        *whole = i == n;
    }
    return v;
}

QColor GridModel::toQColor(GridColor c)
{
    // With the top bit set, the low byte picks a palette role; unlisted indexes keep Base, and
    // without an application the result is white.
    if (c & 0x80000000u) {
        // The system colours the windows may name; anything else falls back to the window colour.
        QPalette::ColorRole role = QPalette::Base;
        switch (c & 0xFF) {
        case 5: role = QPalette::Base; break;          // window background
        case 8: role = QPalette::Text; break;          // window text
        case 13: role = QPalette::Highlight; break;
        case 14: role = QPalette::HighlightedText; break;
        case 15: role = QPalette::Button; break;       // button face
        case 16: role = QPalette::Mid; break;          // button shadow
        case 18: role = QPalette::ButtonText; break;
        case 20: role = QPalette::Light; break;        // button highlight
        default: break;
        }
        return qGuiApp ? QGuiApplication::palette().color(QPalette::Active, role) : QColor(Qt::white);
    }
    // Byte 0 is red, byte 1 green and byte 2 blue: 0xFF0000 is (0, 0, 255).
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

GridColor GridModel::fromQColor(const QColor &c)
{
    // The inverse packing: alpha is dropped, and the result never has the top bit set, so it never
    // names a system colour.
    const QColor rgb = c.toRgb();
    return GridColor(rgb.red()) | (GridColor(rgb.green()) << 8) | (GridColor(rgb.blue()) << 16);
}

} // namespace piattaforma
