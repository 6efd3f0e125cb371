#include "Grid.h"

#include "GridDelegate.h"
#include "GridTextWidths.h"
#include "GridView.h"
#include "platform/Stampante.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace piattaforma {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kDefaultColTwips = 960;
constexpr int kTextPaddingPx = 6;   // room around a text when a column is sized to it

int twipsToPx(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }

int roundPercent(double percent) { return int(std::lround(std::clamp(percent, 0.0, 100.0))); }

} // namespace

Grid::Grid(QWidget *parent)
    : QFrame(parent), m_model(new GridModel(this)), m_fixed([this](GridFixedPanes::Pane p) { return makeFixedPane(p); })
{
    setFocusPolicy(Qt::StrongFocus);

    const auto reshaped = [this] {
        fixCurrent(false);
        invalidateLayout();
    };
    connect(m_model, &GridModel::modelReset, this, reshaped);
    connect(m_model, &GridModel::rowsInserted, this, reshaped);
    connect(m_model, &GridModel::rowsRemoved, this, reshaped);
    connect(m_model, &GridModel::columnsInserted, this, reshaped);
    connect(m_model, &GridModel::columnsRemoved, this, reshaped);
    connect(m_model, &GridModel::structureChanged, this, &Grid::invalidateLayout);
    connect(m_model, &GridModel::dataChanged, this, [this] {
        if (m_model->mergeCells() != GridMerge::Never)
            invalidateLayout();   // merged ranges follow the texts
    });
    connect(m_model, &GridModel::cellEdited, this, &Grid::afterEdit);

    QFont f = QApplication::font();
    f.setPointSizeF(8);
    applyFont(f);
}

// The panes are views with headers, scroll bars and delegates: most of what a grid costs to build.
// A window builds many grids it may never show (pages not chosen, work grids), so the pane of the
// scrolling cells comes with the grid's first showing, or the first call that needs it, and the
// fixed panes (GridFixedPanes) when the cells first leave their origin, before the current cell is
// made visible, or for whoever reaches for the views (completePanes).
void Grid::createPanes()
{
    if (m_main)
        return;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_main = makePane(this, true);
    layout->addWidget(m_main);
    m_main->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    connect(m_main, &GridView::geometriesUpdated, this, &Grid::placePanes);
    // The fixed panes follow the scrolling cells, which alone scroll (a wheel turned over a fixed
    // pane is handed to them).
    for (QScrollBar *bar : {m_main->verticalScrollBar(), m_main->horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, &Grid::syncScroll);
        connect(bar, &QScrollBar::rangeChanged, this, &Grid::syncScroll);
        connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
            if (value != 0)
                completePanes();
        });
    }
    setScrollBars(m_scrollBars);
    invalidateLayout();
}

GridView *Grid::makePane(QWidget *parent, bool main)
{
    auto *v = new GridView(parent, main);
    // Before the model: the rows of a big grid are made at this height, not resized one by one.
    v->verticalHeader()->setDefaultSectionSize(rowDefaultPx());
    v->setModel(m_model);
    auto *delegate = new GridDelegate(*m_model, m_current, this);   // one each: a view takes only its own editors
    v->setItemDelegate(delegate);
    connect(delegate, &GridDelegate::validateEdit, this, &Grid::validateEdit);
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this] { setFocus(); });
    v->viewport()->installEventFilter(this);
    v->setBeforePaint([this] { ensureLayout(); });
    if (!main) {
        v->setFrameShape(QFrame::NoFrame);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return v;
}

// A fixed pane over the scrolling cells. Its own layout may move its scroll bar: the bar is put back
// where the cells' bar says.
GridView *Grid::makeFixedPane(GridFixedPanes::Pane which)
{
    GridView *pane = makePane(m_main, false);
    if (which != GridFixedPanes::Pane::Corner) {
        QScrollBar *bar = which == GridFixedPanes::Pane::Top ? pane->horizontalScrollBar() : pane->verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, &Grid::syncScroll);
        connect(bar, &QScrollBar::rangeChanged, this, &Grid::syncScroll);
    }
    return pane;
}

std::array<GridView *, 4> Grid::panes() const { return {m_main, m_fixed.top(), m_fixed.left(), m_fixed.corner()}; }

// The height of the cells in view below the fixed rows.
int Grid::cellsHeight() const { return m_main->viewport()->height() - (m_fixed.top() ? 0 : m_topPx); }

void Grid::setVisible(bool visible)
{
    if (visible)
        createPanes();
    QFrame::setVisible(visible);
}

Grid::~Grid()
{
    // The views, their scroll bars, the delegates and the model outlive this part of the object:
    // QWidget's own destructor hides and deletes them afterwards, and they signal on the way
    // (a visible grid that is its own window does so at once). Nothing of theirs may call back here.
    for (QObject *parte : findChildren<QObject *>())
        QObject::disconnect(parte, nullptr, this, nullptr);
    for (GridView *v : panes())
        if (v) {
            v->setBeforePaint({});
            v->viewport()->removeEventFilter(this);
        }
}

QTableView *Grid::view() const
{
    const_cast<Grid *>(this)->completePanes();
    return m_main;
}

// The fixed cells pinned for good: every fixed pane the grid needs, now and at each later layout
// (fixed rows or columns given afterwards are pinned at once), laid out at once.
void Grid::completePanes()
{
    createPanes();
    m_fixed.pin();
    if (!completeFixedPanes())
        return;
    {
        // The scrolling cells are laid out and repainted whole here; the repaints their headers
        // would schedule for each row and column hidden now would only paint them once more.
        const QSignalBlocker columns(m_main->horizontalHeader()), rowsBlocked(m_main->verticalHeader());
        m_layoutDirty = true;
        ensureLayout();
    }
    for (GridView *v : panes())
        if (v)
            v->layoutNow();
}

// Once pinned, the fixed panes that the fixed rows and columns need; true when one was made.
bool Grid::completeFixedPanes()
{
    return m_fixed.complete(rows() > 0 ? fixedRows() : 0, cols() > 0 ? fixedCols() + frozenCols() : 0);
}

// ---- Shape ----

// The current cell follows every change of shape at once, also inside a batch.
void Grid::setRows(int n)
{
    m_model->setRows(n);
    fixCurrent(false);
}

void Grid::setCols(int n)
{
    m_model->setCols(n);
    fixCurrent(false);
}

void Grid::setShape(int rows, int cols)
{
    m_model->setShape(rows, cols);
    fixCurrent(false);
}

void Grid::setFixedRows(int n)
{
    m_model->setFixedRows(n);
    fixCurrent(true);
}

void Grid::setFixedCols(int n)
{
    m_model->setFixedCols(n);
    fixCurrent(true);
}

void Grid::setFrozenCols(int n) { m_model->setFrozenCols(n); }

void Grid::setFormatString(const QString &format)
{
    const QStringList heads = format.split(u'|');
    setCols(int(heads.size()));
    if (rows() < 1)
        setRows(1);
    for (int c = 0; c < heads.size(); ++c) {
        m_model->setText(0, c, heads[c]);
        m_model->setColWidthTwips(c, (textWidthPx(heads[c], m_model->bold(0, c)) + kTextPaddingPx) * kTwipsPerPixel);
    }
    invalidateLayout();
}

// ---- Cells ----

QString Grid::clipText(int r1, int c1, int r2, int c2) const
{
    QString out;
    for (int r = std::max(r1, 0); r <= std::min(r2, rows() - 1); ++r) {
        if (!out.isEmpty() || r > std::max(r1, 0))
            out += u'\n';
        for (int c = std::max(c1, 0); c <= std::min(c2, cols() - 1); ++c) {
            if (c > std::max(c1, 0))
                out += u'\t';
            out += m_model->text(r, c);
        }
    }
    return out;
}

void Grid::setCellBar(int r, int c, double percent, GridColor color)
{
    m_model->setBarPercent(r, c, r, c, roundPercent(percent));
    m_model->setBarColor(r, c, r, c, color);
}

void Grid::setCellBarPercent(int r, int c, double percent) { m_model->setBarPercent(r, c, r, c, roundPercent(percent)); }

void Grid::setRangeBarPercent(int r1, int c1, int r2, int c2, double percent)
{
    m_model->setBarPercent(r1, c1, r2, c2, roundPercent(percent));
}

GridColor Grid::buttonFace()
{
    return GridModel::fromQColor(QApplication::palette().color(QPalette::Active, QPalette::Button));
}

// ---- Font ----

void Grid::setFontName(const QString &family)
{
    QFont f = m_model->font();
    f.setFamily(family);
    applyFont(f);
}

void Grid::setFontSize(double points)
{
    QFont f = m_model->font();
    f.setPointSizeF(points);
    applyFont(f);
}

void Grid::setFontBold(bool bold)
{
    QFont f = m_model->font();
    f.setBold(bold);
    applyFont(f);
}

void Grid::applyFont(const QFont &f)
{
    m_model->setFont(f);
    m_defaultRowPx = QFontMetrics(f).height() + 3;   // 16 pixels (240 twips) at 8 points
    setFont(f);   // editors
    invalidateLayout();
}

int Grid::textWidthPx(const QString &text, bool bold) const
{
    QFont f = m_model->font();
    f.setBold(bold);
    return GridTextWidths::measure(GridTextWidths::of(f), f, text);
}

// ---- Columns and rows ----

int Grid::defaultRowPx() const { return m_defaultRowPx; }

int Grid::rowDefaultPx() const { return twipsToPx(std::max(defaultRowPx() * kTwipsPerPixel, m_rowHeightMin)); }

int Grid::colWidth(int c) const
{
    if (c < 0 || c >= cols())
        return 0;
    int twips = m_model->colWidthTwips(c);
    if (twips < 0)
        twips = kDefaultColTwips;
    if (m_colWidthMax > 0)
        twips = std::min(twips, m_colWidthMax);
    return std::max(twips, m_colWidthMin);
}

int Grid::colPx(int c) const { return twipsToPx(colWidth(c)); }

void Grid::setColWidth(int c, int twips)
{
    if (c < 0 || c >= cols())
        return;
    m_model->setColWidthTwips(c, std::max(0, twips));
    invalidateLayout();
}

void Grid::setColWidthMin(int twips)
{
    m_colWidthMin = std::max(0, twips);
    invalidateLayout();
}

void Grid::setColWidthMax(int twips)
{
    m_colWidthMax = std::max(0, twips);
    invalidateLayout();
}

int Grid::rowHeight(int r) const
{
    if (r < 0 || r >= rows())
        return 0;
    int twips = m_model->rowHeightTwips(r);
    if (twips < 0)
        twips = defaultRowPx() * kTwipsPerPixel;
    return std::max(twips, m_rowHeightMin);
}

int Grid::rowPx(int r) const { return twipsToPx(rowHeight(r)); }

void Grid::setRowHeight(int r, int twips)
{
    if (r < 0 || r >= rows())
        return;
    m_model->setRowHeightTwips(r, std::max(0, twips));
    invalidateLayout();
}

void Grid::setRowHeightMin(int twips)
{
    m_rowHeightMin = std::max(0, twips);
    invalidateLayout();
}

void Grid::autoSize(int c1, int c2)
{
    if (c2 < 0)
        c2 = c1;
    c1 = std::max(c1, 0);
    c2 = std::min(c2, cols() - 1);
    QFont bold = m_model->font();
    bold.setBold(true);
    QFont plain = m_model->font();
    plain.setBold(false);
    QHash<QString, int> &boldWidths = GridTextWidths::of(bold);
    QHash<QString, int> &plainWidths = GridTextWidths::of(plain);
    for (int c = c1; c <= c2; ++c) {
        int widest = 0;
        for (int r = 0; r < rows(); ++r) {
            const QString t = m_model->text(r, c);
            if (t.isEmpty())
                continue;
            const bool b = m_model->bold(r, c);
            widest = std::max(widest, GridTextWidths::measure(b ? boldWidths : plainWidths, b ? bold : plain, t));
        }
        m_model->setColWidthTwips(c, (widest + kTextPaddingPx) * kTwipsPerPixel);
    }
    invalidateLayout();
}

int Grid::textWidth(const QString &text, bool bold) const
{
    return (textWidthPx(text, bold) + kTextPaddingPx) * kTwipsPerPixel;
}

void Grid::setExtendLastCol(bool extend)
{
    m_extendLastCol = extend;
    invalidateLayout();
}

void Grid::setScrollBars(GridScrollBars bars)
{
    m_scrollBars = bars;
    if (!m_main)
        return;   // set on the panes when they are made
    const bool h = bars == GridScrollBars::Horizontal || bars == GridScrollBars::Both;
    const bool v = bars == GridScrollBars::Vertical || bars == GridScrollBars::Both;
    m_main->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_main->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// ---- Current cell and scrolling ----

void Grid::setRow(int r)
{
    if (r >= 0 && r < rows())
        setCurrent(r, col());
}

void Grid::setCol(int c)
{
    if (c >= 0 && c < cols())
        setCurrent(row(), c);
}

void Grid::setHighlightAlways(bool on)
{
    m_current.highlightAlways = on;
    repaintPanes();
}

void Grid::setCurrent(int r, int c)
{
    if (r == row() && c == col())
        return;
    m_current.row = r;
    m_current.col = c;
    repaintPanes();
}

int Grid::firstDataCol() const
{
    for (int c = fixedCols(); c < cols(); ++c)
        if (!m_model->colHidden(c))
            return c;
    return cols() > fixedCols() ? fixedCols() : -1;
}

void Grid::fixCurrent(bool fixedChanged)
{
    auto fix = [fixedChanged](int &cur, int count, int fixed) {
        if (count <= fixed)
            cur = -1;
        else if (cur < 0 || (fixedChanged && cur < fixed))
            cur = fixed;
        else if (cur >= count)
            cur = count - 1;
    };
    fix(m_current.row, rows(), fixedRows());
    fix(m_current.col, cols(), fixedCols());
}

int Grid::topRow() const
{
    const_cast<Grid *>(this)->createPanes();
    ensureLayout();
    const int top = isVisible() ? m_main->rowAt(0) : m_topRow;   // off screen: as it will show
    return std::clamp(top, fixedRows(), std::max(fixedRows(), rows() - 1));
}

void Grid::setTopRow(int r)
{
    createPanes();
    ensureLayout();
    if (rows() <= fixedRows())
        return;
    // No further than the row from which the last one is in view.
    r = std::min(std::clamp(r, fixedRows(), rows() - 1), firstRowFitting(rows() - 1));
    m_topRow = r;
    // Per-item scrolling counts the rows in view above the wanted one.
    int value = 0;
    for (int i = fixedRows(); i < r; ++i)
        if (!m_model->rowHidden(i))
            ++value;
    QScrollBar *bar = m_main->verticalScrollBar();
    bar->setValue(std::min(value, bar->maximum()));
}

// The first row from which the rows down to `last` stand whole in the cells in view (as high as they
// will be once the grid shows, while it is off screen).
int Grid::firstRowFitting(int last) const
{
    const int height = isVisible() ? cellsHeight() : this->height() - 2 * m_main->frameWidth() - m_topPx;
    int first = last, filled = 0;
    for (int i = last; i >= fixedRows(); --i) {
        if (m_model->rowHidden(i))
            continue;
        filled += rowPx(i);
        if (filled > height)
            break;
        first = i;
    }
    return first;
}

void Grid::ensureVisible(int r, int c)
{
    completePanes();
    ensureLayout();
    const int lead = fixedCols() + frozenCols();
    const int scrollCol = c >= lead ? c : m_main->columnAt(0);
    const int scrollRow = r >= fixedRows() ? r : m_main->rowAt(0);
    if (scrollCol >= 0 && scrollRow >= 0) {
        m_main->scrollTo(m_model->index(scrollRow, scrollCol));
    } else if (r >= fixedRows()) {
        // Every column stands fixed or frozen, so the cells' pane has no cell to bring into view:
        // the rows move alone, as little as shows row r whole.
        const int top = topRow();
        setTopRow(r < top ? r : std::max(top, firstRowFitting(r)));
    }
}

void Grid::repaintPanes()
{
    for (GridView *v : panes())
        if (v)
            v->viewport()->update();
}

// ---- Rows as items ----

void Grid::addItem(const QString &tabSeparated, int at)
{
    const int r = (at < 0 || at > rows()) ? rows() : at;
    m_model->insertRowAt(r);
    fixCurrent(false);
    const QStringList parts = tabSeparated.split(u'\t');
    for (int c = 0; c < parts.size() && c < cols(); ++c)
        m_model->setText(r, c, parts[c]);
}

void Grid::removeItem(int r)
{
    m_model->removeRowAt(r);
    fixCurrent(false);
}

void Grid::clear(GridClearWhere where, GridClearWhat what) { m_model->clear(where, what); }

// ---- Sorting ----

void Grid::sort(int col, GridSort order) { sort(col, order, fixedRows(), rows() - 1); }

void Grid::sort(int col, GridSort order, int r1, int r2) { m_model->sort(col, order, r1, r2); }

// ---- Editing ----

bool Grid::editCell(int r, int c)
{
    if (!editable() || !m_model->validCell(r, c) || m_model->isFixed(r, c))
        return false;
    bool cancel = false;
    emit beforeEdit(r, c, cancel);
    if (cancel)
        return false;
    setCurrent(r, c);
    ensureVisible(r, c);
    if (GridView *pane = paneFor(r, c))
        pane->edit(m_model->index(r, c));
    return true;
}

// ---- Redraw ----

void Grid::setRedraw(bool on)
{
    if (on == m_redraw)
        return;
    m_redraw = on;
    if (on)
        m_model->endBatch();
    else
        m_model->beginBatch();
}

// ---- Panes ----

GridView *Grid::paneFor(int r, int c) const
{
    return m_fixed.paneFor(r, c, fixedRows(), fixedCols() + frozenCols(), m_main);
}

void Grid::invalidateLayout()
{
    m_layoutDirty = true;
    if (m_main && !m_layoutQueued) {   // without panes there is nothing to lay out yet
        m_layoutQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_layoutQueued = false;
            ensureLayout();
        });
    }
}

void Grid::ensureLayout() const
{
    if (m_layoutDirty && m_main && !m_model->inBatch())
        const_cast<Grid *>(this)->syncLayout();
}

// Brings the panes in line with the matrix: which rows and columns each shows, their sizes, the
// merged ranges, and the room of the fixed panes.
void Grid::syncLayout()
{
    m_layoutDirty = false;
    completeFixedPanes();

    const int nRows = rows(), nCols = cols();
    // The fixed rows and columns with a pane of their own; the others show among the cells.
    const int F = m_fixed.rowsHeld(std::min(fixedRows(), nRows));
    const int L = m_fixed.colsHeld(std::min(fixedCols() + frozenCols(), nCols));
    const int rowDefault = rowDefaultPx();

    const auto colPxOf = [this](int c) { return colPx(c); };
    const auto rowPxOf = [this](int r) { return rowPx(r); };
    for (GridView *v : panes()) {
        if (!v)
            continue;
        // A fixed pane shows its fixed rows or columns, and the cells' pane the others.
        const bool topPane = m_fixed.holdsRows(v), leftPane = m_fixed.holdsCols(v);
        const auto colHidden = [&](int c) { return m_model->colHidden(c) || (!leftPane && c < L); };
        const auto rowHidden = [&](int r) { return m_model->rowHidden(r) || (!topPane && r < F); };
        const GridView::Sections columns{leftPane ? L : nCols, colHidden, colPxOf};
        const GridView::Sections rowsShown{topPane ? F : nRows, rowHidden, rowPxOf};
        v->lay(columns, rowsShown, rowDefault, m_extendLastCol && !leftPane);
    }
    for (const QRect &q : m_model->mergedRanges())
        if (GridView *pane = paneFor(q.top(), q.left()))
            pane->setSpan(q.top(), q.left(), q.height(), q.width());

    int leftPx = 0, topPx = 0;
    for (int c = 0; c < L; ++c)
        if (!m_model->colHidden(c))
            leftPx += colPx(c);
    for (int r = 0; r < std::min(fixedRows(), nRows); ++r)
        if (!m_model->rowHidden(r))
            topPx += rowPx(r);
    m_topPx = topPx;   // the fixed rows, in their pane or among the cells
    if (!m_fixed.top())
        topPx = 0;
    m_fixed.show(topPx, leftPx);
    m_main->setHeaderExtents(leftPx, topPx);
    placePanes();
    repaintPanes();
}

void Grid::placePanes() { m_fixed.place(*m_main, fixedRows(), fixedCols() + frozenCols()); }

void Grid::syncScroll() { m_fixed.follow(*m_main); }

// ---- Mouse and keyboard ----

bool Grid::eventFilter(QObject *watched, QEvent *event)
{
    GridView *pane = m_fixed.paneOfViewport(watched, m_main);
    if (!pane)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        setFocus(Qt::MouseFocusReason);
        const QModelIndex idx = pane->indexAt(me->position().toPoint());
        m_mouseRow = idx.isValid() ? idx.row() : -1;
        m_mouseCol = idx.isValid() ? idx.column() : -1;
        m_pressed = me->button() == Qt::LeftButton && idx.isValid();
        m_editOnRelease = false;
        m_swallowRelease = false;
        if (m_pressed && !m_model->isFixed(idx.row(), idx.column())) {
            // A click on the current cell of a column with a list opens the list.
            m_editOnRelease = idx.row() == row() && idx.column() == col() && editable()
                           && !colComboList(idx.column()).isEmpty();
            setCurrent(idx.row(), idx.column());
        } else if (m_pressed && idx.row() >= fixedRows()) {
            // The fixed cell of a data row stands for its row: the row becomes current before
            // the click is reported, in the current column unless that one is fixed too.
            setCurrent(idx.row(), col() >= fixedCols() ? col() : firstDataCol());
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (m_swallowRelease) {
            m_swallowRelease = false;
            return true;
        }
        if (!m_pressed)
            return true;
        m_pressed = false;
        const int r = m_mouseRow, c = m_mouseCol;
        emit clicked();
        if (r >= 0 && r < fixedRows() && c >= 0 && c < cols()) {
            if (m_sortOnHeaderClick) {
                m_headerSortAscending = c == m_headerSortCol ? !m_headerSortAscending : true;
                m_headerSortCol = c;
                sort(c, m_headerSortAscending ? GridSort::GenericAscending : GridSort::GenericDescending);
            }
            emit headerClicked(c);
        } else if (m_editOnRelease) {
            editCell(r, c);
        }
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        m_swallowRelease = true;
        m_pressed = false;
        if (me->button() != Qt::LeftButton)
            return true;
        emit doubleClicked();
        const QModelIndex idx = pane->indexAt(me->position().toPoint());
        if (idx.isValid() && idx.row() == row() && idx.column() == col())
            editCell(row(), col());
        return true;
    }
    case QEvent::Wheel:
        if (pane != m_main) {
            QCoreApplication::sendEvent(m_main->viewport(), event);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void Grid::moveCurrent(int dr, int dc, bool page, bool toEnd)
{
    if (row() < 0 || col() < 0)
        return;
    createPanes();
    auto step = [&](int cur, int delta, int first, int count, auto hidden) {
        if (toEnd) {
            int i = delta > 0 ? count - 1 : first;
            while (i >= first && i < count && hidden(i))
                i -= delta > 0 ? 1 : -1;
            return (i >= first && i < count) ? i : cur;
        }
        int moves = page ? std::max(1, cellsHeight() / std::max(1, rowPx(cur)) - 1) : 1;
        int i = cur, last = cur;
        while (moves > 0) {
            i += delta;
            if (i < first || i >= count)
                break;
            if (!hidden(i)) {
                last = i;
                --moves;
            }
        }
        return last;
    };
    int r = row(), c = col();
    if (dr != 0)
        r = step(row(), dr, fixedRows(), rows(), [this](int i) { return m_model->rowHidden(i); });
    if (dc != 0)
        c = step(col(), dc, fixedCols(), cols(), [this](int i) { return m_model->colHidden(i); });
    setCurrent(r, c);
    ensureVisible(r, c);
}

void Grid::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up: moveCurrent(-1, 0, false, false); return;
    case Qt::Key_Down: moveCurrent(1, 0, false, false); return;
    case Qt::Key_Left: moveCurrent(0, -1, false, false); return;
    case Qt::Key_Right: moveCurrent(0, 1, false, false); return;
    case Qt::Key_PageUp: moveCurrent(-1, 0, true, false); return;
    case Qt::Key_PageDown: moveCurrent(1, 0, true, false); return;
    case Qt::Key_Home: ctrl ? moveCurrent(-1, 0, false, true) : moveCurrent(0, -1, false, true); return;
    case Qt::Key_End: ctrl ? moveCurrent(1, 0, false, true) : moveCurrent(0, 1, false, true); return;
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        editCell(row(), col());
        return;
    default:
        break;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint()) {
        // The key that opened the editor is its first character; a list to type into stays closed
        // while the user types.
        m_current.editByTyping = true;
        const bool editing = editCell(row(), col());
        m_current.editByTyping = false;
        if (editing) {
            QWidget *editor = paneFor(row(), col())->indexWidget(m_model->index(row(), col()));
            auto *line = qobject_cast<QLineEdit *>(editor);
            if (auto *combo = qobject_cast<QComboBox *>(editor))
                line = combo->lineEdit();
            if (line)
                line->setText(typed);
            return;
        }
    }
    QFrame::keyPressEvent(event);
}

void Grid::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    m_current.focus = true;
    repaintPanes();
}

void Grid::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    m_current.focus = false;
    repaintPanes();
}

// ---- Printing ----

bool Grid::printGrid(const QString &docName, bool showDialog, int orientation, int marginLeftRight,
                     int marginTopBottom)
{
    // With the dialog, the program's printer service asks the user (or, in tests, prints to PDF).
    std::unique_ptr<Stampa> printer = showDialog ? Stampante::crea(this, docName) : std::make_unique<Stampa>();
    if (!printer)
        return false;
    printer->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // A twip is a twentieth of a point.
    const double lr = marginLeftRight / 20.0, tb = marginTopBottom / 20.0;
    printer->setPageMargins(QMarginsF(lr, tb, lr, tb), QPageLayout::Point);
    // A file printed into is put in place once every page is painted, or the user told why not.
    const bool painted = printTo(*printer, docName);
    return printer->concludi(this, painted);
}

bool Grid::printTo(QPrinter &printer, const QString &docName)
{
    printer.setDocName(docName);
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());

    std::vector<int> colsShown, rowsHead, rowsBody;
    int width = 0;
    for (int c = 0; c < cols(); ++c)
        if (!colHidden(c)) {
            colsShown.push_back(c);
            width += colPx(c);
        }
    for (int r = 0; r < rows(); ++r)
        if (!rowHidden(r))
            (r < fixedRows() ? rowsHead : rowsBody).push_back(r);

    // Our pixel is a 96th of an inch; a grid wider than the page is shrunk to fit it.
    double scale = printer.resolution() / 96.0;
    if (width > 0 && width * scale > page.width())
        scale = page.width() / double(width);
    p.scale(scale, scale);
    const int pageHeight = int(page.height() / scale);

    // Fonts go in pixels of that same 96th of an inch, so that they shrink with the grid.
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    QFont titleFont = m_model->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(int(std::lround((titleFont.pointSizeF() + 2) * kPixelsPerPoint)));
    const int titleHeight = docName.isEmpty() ? 0 : QFontMetrics(titleFont).height() + 8;

    auto printRow = [&](int r, int y) {
        int x = 0;
        for (size_t i = 0; i < colsShown.size(); ++i) {
            const int c = colsShown[i];
            const QRect merged = m_model->mergedRange(r, c);
            int w = colPx(c);
            if (merged.width() > 1) {
                if (c != merged.left() && i > 0 && merged.contains(colsShown[i - 1], r)) {
                    x += colPx(c);
                    continue;   // drawn with the first cell of its range
                }
                for (size_t j = i + 1; j < colsShown.size() && merged.contains(colsShown[j], r); ++j)
                    w += colPx(colsShown[j]);
            }
            GridDelegate::paintCell(p, QRect(x, y, w, rowPx(r)), *m_model, r, c, false, kPixelsPerPoint);
            x += colPx(c);
        }
        return rowPx(r);
    };
    auto startPage = [&] {
        int y = 0;
        if (titleHeight > 0) {
            p.setFont(titleFont);
            p.setPen(Qt::black);
            p.drawText(QRect(0, 0, int(page.width() / scale), titleHeight), Qt::AlignLeft | Qt::AlignTop, docName);
            y = titleHeight;
        }
        for (int r : rowsHead)
            y += printRow(r, y);
        return y;
    };

    int y = startPage();
    bool rowOnPage = false;
    for (int r : rowsBody) {
        if (rowOnPage && y + rowPx(r) > pageHeight) {
            if (!printer.newPage())
                return false;
            y = startPage();
            rowOnPage = false;
        }
        y += printRow(r, y);
        rowOnPage = true;
    }
    return p.end();
}

} // namespace piattaforma
