#include "celle_intere.h"
#include "platform/Grid.h"
#include "platform/GridDelegate.h"
#include "platform/Stampante.h"

#include <QComboBox>
#include <QPainter>
#include <QImage>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <numeric>
#include <gtest/gtest.h>

using namespace piattaforma;

namespace {

// A grid of one header row and one label column, data rows 1..n, every cell "r,c".
void riempi(Grid &g, int rows, int cols)
{
    g.setRows(rows);
    g.setCols(cols);
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
}

// The same, on screen, laid out.
void mostra(Grid &g, int rows, int cols)
{
    g.resize(500, 300);
    riempi(g, rows, cols);
    g.show();
    g.topRow();
}

QStringList colonna(const Grid &g, int c)
{
    QStringList out;
    for (int r = 0; r < g.rows(); ++r)
        out << g.textMatrix(r, c);
    return out;
}

} // namespace

TEST(Grid, ColoursReadBackExactly)
{
    Grid g;
    riempi(g, 3, 3);
    const GridColor palette[] = {0, 255, 65280, 8438015, 12648447, 16777215, 8454143, 16711680, 49152, 0x8000000F};
    for (GridColor c : palette) {
        g.setCellBackColor(1, 1, c);
        g.setCellForeColor(1, 2, c);
        g.setCellBarColor(2, 2, c);
        EXPECT_EQ(g.cellBackColor(1, 1), c);
        EXPECT_EQ(g.cellForeColor(1, 2), c);
        EXPECT_EQ(g.cellBarColor(2, 2), c);
    }
    // Never painted: white for data cells, the button face for fixed cells, the alternate colour
    // on every other data row once one is set.
    EXPECT_EQ(g.cellBackColor(2, 1), 16777215u);
    EXPECT_EQ(g.cellBackColor(0, 1), g.backColorFixed());
    EXPECT_EQ(g.cellBackColor(2, 0), Grid::buttonFace());
    g.setBackColorAlternate(12648447);
    EXPECT_EQ(g.cellBackColor(1, 2), 16777215u);
    EXPECT_EQ(g.cellBackColor(2, 2), 12648447u);

    g.setRangeBackColor(1, 1, 2, 2, 65280);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_EQ(g.cellBackColor(r, c), 65280u);
    EXPECT_EQ(g.cellBackColor(0, 0), g.backColorFixed());
}

TEST(Grid, ValueMatrixTakesTheLeadingNumber)
{
    struct { const char *text; double value; } casi[] = {
        {"12", 12}, {" 7", 7}, {"3.5x", 3.5}, {"", 0}, {"abc", 0}, {".5", 0.5}, {"-3", -3},
        {"05-27", 5}, {"100.0", 100}, {"x12", 0}, {"007", 7}, {"123456789", 123456789},
        {"1234567890", 1234567890}, {"12 ", 12}, {"4700", 4700},
    };
    Grid g;
    g.setRows(1);
    g.setCols(1);
    for (auto c : casi) {
        g.setTextMatrix(0, 0, QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(g.valueMatrix(0, 0), c.value) << c.text;
    }
    EXPECT_DOUBLE_EQ(g.valueMatrix(5, 5), 0);   // outside the matrix
}

TEST(Grid, ModelRolesMatchTheCells)
{
    Grid g;
    riempi(g, 4, 3);
    g.setCellBackColor(2, 1, 8438015);
    g.setCellForeColor(2, 1, 255);
    g.setCellBold(2, 1, true);
    QAbstractItemModel *m = g.model();
    ASSERT_EQ(m->rowCount(), 4);
    ASSERT_EQ(m->columnCount(), 3);
    const QModelIndex i = m->index(2, 1);
    EXPECT_EQ(m->data(i).toString(), QStringLiteral("2,1"));
    EXPECT_EQ(m->data(m->index(0, 2)).toString(), QStringLiteral("0,2"));   // the header is row 0
    EXPECT_EQ(m->data(i, Qt::BackgroundRole).value<QColor>(), QColor(255, 192, 128));
    EXPECT_EQ(m->data(i, Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 192, 128));
    EXPECT_EQ(m->data(i, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(m->data(i, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(m->data(m->index(1, 1), Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m->data(m->index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));

    g.setFontBold(true);   // a bold grid: cells never set follow it, cells set keep their own
    g.setCellBold(3, 1, false);
    EXPECT_TRUE(g.cellBold(1, 1));
    EXPECT_FALSE(g.cellBold(3, 1));
}

TEST(Grid, NumericDescendingSortIsStableWithEmptyCellsLast)
{
    Grid g;
    g.setRows(7);
    g.setCols(3);
    g.setFixedRows(1);
    g.setFormatString(QStringLiteral("N°|Chi|Val"));
    g.setRows(7);
    const char *vals[] = {"5", "", "7", "5", "0", "12"};
    for (int i = 0; i < 6; ++i) {
        g.setTextMatrix(i + 1, 0, QString::number(i + 1));
        g.setTextMatrix(i + 1, 1, QStringLiteral("riga%1").arg(i + 1));
        g.setTextMatrix(i + 1, 2, QString::fromUtf8(vals[i]));
    }
    g.setCellBackColor(4, 1, 65280);   // the second "5"
    g.setCellBold(4, 2, true);
    g.setCellBar(2, 2, 40, 255);       // the empty cell

    g.sort(2, GridSort::NumericDescending);

    EXPECT_EQ(colonna(g, 2), (QStringList{"Val", "12", "7", "5", "5", "0", ""}));
    EXPECT_EQ(colonna(g, 1), (QStringList{"Chi", "riga6", "riga3", "riga1", "riga4", "riga5", "riga2"}));
    EXPECT_EQ(g.cellBackColor(4, 1), 65280u);   // colours, bold and bars went with their rows
    EXPECT_TRUE(g.cellBold(4, 2));
    EXPECT_EQ(g.cellBackColor(3, 1), 16777215u);
    EXPECT_EQ(g.cellBarPercent(6, 2), 40);
    EXPECT_EQ(g.cellBarColor(6, 2), 255u);
    EXPECT_EQ(g.cellBarPercent(2, 2), 0);

    g.sort(2, GridSort::NumericAscending);
    EXPECT_EQ(colonna(g, 2), (QStringList{"Val", "0", "5", "5", "7", "12", ""}));
    EXPECT_EQ(colonna(g, 1).mid(2, 2), (QStringList{"riga1", "riga4"}));
}

TEST(Grid, SortOrdersAndRanges)
{
    struct { GridSort order; QStringList atteso; } casi[] = {
        {GridSort::TextAscending, {"H", "10", "9", "alfa", "Beta", ""}},
        {GridSort::TextDescending, {"H", "Beta", "alfa", "9", "10", ""}},
        {GridSort::GenericAscending, {"H", "9", "10", "alfa", "Beta", ""}},
        {GridSort::GenericDescending, {"H", "Beta", "alfa", "10", "9", ""}},
    };
    for (const auto &c : casi) {
        Grid g;
        g.setRows(6);
        g.setCols(1);
        g.setFixedRows(1);
        const QStringList testi{"H", "Beta", "", "10", "alfa", "9"};
        for (int r = 0; r < 6; ++r)
            g.setTextMatrix(r, 0, testi[r]);
        g.sort(0, c.order);
        EXPECT_EQ(colonna(g, 0), c.atteso) << int(c.order);
    }

    Grid g;   // only the rows asked for move
    g.setRows(5);
    g.setCols(1);
    g.setFixedRows(1);
    const QStringList testi{"H", "1", "3", "2", "9"};
    for (int r = 0; r < 5; ++r)
        g.setTextMatrix(r, 0, testi[r]);
    g.sort(0, GridSort::NumericDescending, 1, 3);
    EXPECT_EQ(colonna(g, 0), (QStringList{"H", "3", "2", "1", "9"}));
}

// Rows move whole, each written once by following the cycles of the order: a long list with many
// equal keys, checked against a stable ordering of the row numbers.
TEST(Grid, ASortOfManyRowsMovesEachWholeRowToItsStablePlace)
{
    Grid g;
    const int n = 60;
    riempi(g, n + 1, 3);
    auto chiave = [](int i) { return (i * 7) % 11; };
    for (int i = 1; i <= n; ++i) {
        g.setTextMatrix(i, 0, QString::number(i));
        g.setTextMatrix(i, 1, QString::number(chiave(i)));
        g.setCellBackColor(i, 2, GridColor(i));
        if (i % 5 == 0) g.setRowHeight(i, 300);
        if (i % 7 == 0) g.setRowHidden(i, true);
    }
    std::vector<int> atteso(n);
    std::iota(atteso.begin(), atteso.end(), 1);
    std::stable_sort(atteso.begin(), atteso.end(), [&](int a, int b) { return chiave(a) > chiave(b); });

    g.sort(1, GridSort::NumericDescending);

    for (int r = 1; r <= n; ++r) {
        const int i = atteso[size_t(r - 1)];
        EXPECT_EQ(g.textMatrix(r, 0), QString::number(i)) << r;
        EXPECT_EQ(g.textMatrix(r, 2), QStringLiteral("%1,2").arg(i)) << r;
        EXPECT_EQ(g.cellBackColor(r, 2), GridColor(i)) << r;
        EXPECT_EQ(g.rowHeight(r) == 300, i % 5 == 0) << r;
        EXPECT_EQ(g.rowHidden(r), i % 7 == 0) << r;
    }
    EXPECT_EQ(g.textMatrix(0, 1), "0,1");   // the header row stays
}

// Both counts at once: what lies inside the old and the new shape keeps its text, colour and
// column width; the rest comes new.
TEST(Grid, SetShapeKeepsTheCellsInsideBothShapes)
{
    struct { int righe, colonne; } casi[] = {{3, 2}, {8, 9}, {2, 9}, {8, 2}, {5, 4}, {0, 3}, {4, 0}};
    for (const auto &c : casi) {
        Grid g;
        riempi(g, 5, 4);
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 4; ++k) g.setCellBackColor(r, k, GridColor(100 * r + k));
        g.setColWidth(1, 777);
        g.setShape(c.righe, c.colonne);
        ASSERT_EQ(g.rows(), c.righe);
        ASSERT_EQ(g.cols(), c.colonne);
        for (int r = 0; r < c.righe; ++r)
            for (int k = 0; k < c.colonne; ++k) {
                const bool resta = r < 5 && k < 4;
                EXPECT_EQ(g.textMatrix(r, k), resta ? QStringLiteral("%1,%2").arg(r).arg(k) : QString())
                    << c.righe << 'x' << c.colonne << ' ' << r << ',' << k;
                if (resta) EXPECT_EQ(g.cellBackColor(r, k), GridColor(100 * r + k));
            }
        if (c.colonne > 1) EXPECT_EQ(g.colWidth(1), 777);
        if (c.colonne > 5) EXPECT_EQ(g.colWidth(5), g.colWidth(6));   // new columns as wide as new
    }
}

// On screen a cell's text is drawn from a laid-out copy kept for the next paint: it lands on the very
// pixels drawText() gives, in every alignment, bold or not, fitting its cell or cut by it.
TEST(Grid, CellTextsLandWhereDrawTextPutsThem)
{
    const char *testi[] = {"7", "4005", "Beta", "66-17-47-32-54", "N\u00b0 C"};
    const GridAlignment allineamenti[] = {GridAlignment::General, GridAlignment::Left,
                                          GridAlignment::Center, GridAlignment::Right};
    GridModel m;
    m.setRows(2);
    m.setCols(5);
    for (int c = 0; c < 5; ++c) {
        m.setText(0, c, QString::fromUtf8(testi[c]));
        m.setText(1, c, QString::fromUtf8(testi[c]));
    }
    m.setBold(1, 0, 1, 4, true);
    for (GridAlignment a : allineamenti)
        for (int altezza : {16, 17, 24})
            for (int larghezza : {12, 90})
                for (int r = 0; r < 2; ++r)
                    for (int c = 0; c < 5; ++c) {
                        m.setColAlignment(c, a);
                        const QRect cella(2, 2, larghezza, altezza);
                        QImage disegnata(larghezza + 4, altezza + 4, QImage::Format_ARGB32_Premultiplied);
                        disegnata.fill(Qt::white);
                        QImage attesa = disegnata;
                        {
                            QPainter p(&disegnata);
                            GridDelegate::paintCell(p, cella, m, r, c, false);
                        }
                        {
                            QPainter p(&attesa);
                            p.setClipRect(cella);
                            p.fillRect(cella, Qt::white);
                            p.setFont(m.cellFont(r, c));
                            p.setPen(Qt::black);
                            p.drawText(cella.adjusted(2, 0, -3, -1), int(m.cellAlignment(r, c)) | Qt::TextSingleLine,
                                       m.text(r, c));
                            p.setPen(QColor(192, 192, 192));
                            p.drawLine(cella.topRight(), cella.bottomRight());
                            p.drawLine(cella.bottomLeft(), cella.bottomRight());
                        }
                        EXPECT_TRUE(disegnata == attesa) << int(a) << ' ' << altezza << ' ' << larghezza << ' ' << r
                                                         << ' ' << testi[c];
                    }
}

TEST(Grid, FormatStringSetsHeadersAndWidths)
{
    Grid g;
    g.setFixedRows(1);
    g.setFormatString(QStringLiteral("N° |1|2|3|4|5|Media|NE    |IC"));
    ASSERT_EQ(g.cols(), 9);
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(colonna(g, 7), QStringList{"NE    "});
    EXPECT_EQ(g.textMatrix(0, 0), QStringLiteral("N° "));
    EXPECT_GT(g.colWidth(7), g.colWidth(8));   // trailing blanks widen
    EXPECT_GT(g.colWidth(6), g.colWidth(1));
    EXPECT_EQ(g.colWidth(1) % 15, 0);          // whole pixels
    EXPECT_EQ(g.colWidth(1), g.colWidth(2));

    g.setColWidthMin(400);
    EXPECT_EQ(g.colWidth(1), 400);
    g.setColWidth(3, 1320);
    EXPECT_EQ(g.colWidth(3), 1320);
    g.setColWidthMax(600);
    EXPECT_EQ(g.colWidth(3), 600);
}

TEST(Grid, AddItemAndRemoveItem)
{
    Grid g;
    riempi(g, 3, 3);
    g.addItem(QStringLiteral("a\tb\tc"));
    g.addItem(QStringLiteral("x\ty"), 1);
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(colonna(g, 0), (QStringList{"0,0", "x", "1,0", "2,0", "a"}));
    EXPECT_EQ(g.textMatrix(1, 2), QString());
    EXPECT_EQ(g.textMatrix(4, 2), QStringLiteral("c"));

    g.setCellBackColor(2, 1, 255);
    g.removeItem(1);
    EXPECT_EQ(colonna(g, 0), (QStringList{"0,0", "1,0", "2,0", "a"}));
    EXPECT_EQ(g.cellBackColor(1, 1), 255u);
    g.removeItem(99);   // nothing there: nothing happens
    EXPECT_EQ(g.rows(), 4);
}

TEST(Grid, ClearEverythingOrOnlyTheScrollingCells)
{
    Grid g;
    riempi(g, 3, 3);
    g.setCellBackColor(0, 1, 255);
    g.setCellBackColor(1, 1, 255);
    g.setCellBar(2, 2, 50, 65280);

    g.clear(GridClearWhere::Scrollable, GridClearWhat::Formatting);
    EXPECT_EQ(g.textMatrix(1, 1), QStringLiteral("1,1"));
    EXPECT_EQ(g.cellBackColor(1, 1), 16777215u);
    EXPECT_EQ(g.cellBarPercent(2, 2), 0);
    EXPECT_EQ(g.cellBackColor(0, 1), 255u);

    g.clear(GridClearWhere::Scrollable);
    EXPECT_EQ(g.textMatrix(1, 1), QString());
    EXPECT_EQ(g.textMatrix(0, 1), QStringLiteral("0,1"));
    EXPECT_EQ(g.textMatrix(1, 0), QStringLiteral("1,0"));   // the label column is fixed

    g.clear();
    EXPECT_EQ(g.textMatrix(0, 1), QString());
    EXPECT_EQ(g.cellBackColor(0, 1), g.backColorFixed());
}

TEST(Grid, MergesIdenticalNeighboursWhereAllowed)
{
    Grid g;
    g.setRows(4);
    g.setCols(8);
    g.setFixedRows(2);
    g.setFixedCols(1);
    const QStringList intestazione{"Prog", "BA", "BA", "BA", "CA", "CA", "", ""};
    for (int c = 0; c < 8; ++c) {
        g.setTextMatrix(0, c, intestazione[c]);
        g.setTextMatrix(1, c, QStringLiteral("1"));
        g.setTextMatrix(2, c, QStringLiteral("1"));
    }
    g.setMergeRow(0, true);
    g.setMergeRow(2, true);
    EXPECT_EQ(g.mergedRange(0, 2), QRect(2, 0, 1, 1));   // merging is off until asked

    g.setMergeCells(GridMerge::FixedOnly);
    EXPECT_EQ(g.mergedRange(0, 2), QRect(1, 0, 3, 1));
    EXPECT_EQ(g.mergedRange(0, 4), QRect(4, 0, 2, 1));
    EXPECT_EQ(g.mergedRange(0, 6), QRect(6, 0, 1, 1));   // empty cells stay apart
    EXPECT_EQ(g.mergedRange(1, 3), QRect(3, 1, 1, 1));   // row 1 does not merge
    EXPECT_EQ(g.mergedRange(2, 3), QRect(3, 2, 1, 1));   // data cells do not merge
    // A run stops at the edge of the fixed column.
    g.setTextMatrix(0, 0, QStringLiteral("BA"));
    EXPECT_EQ(g.mergedRange(0, 1), QRect(1, 0, 3, 1));

    g.setMergeCells(GridMerge::Free);
    EXPECT_EQ(g.mergedRange(2, 3), QRect(1, 2, 7, 1));
    g.setMergeCol(7, true);
    g.setTextMatrix(3, 7, QStringLiteral("1"));
    EXPECT_EQ(g.mergedRange(3, 7), QRect(7, 3, 1, 1));   // row 2's cell is merged sideways already
    g.setMergeRow(2, false);
    EXPECT_EQ(g.mergedRange(3, 7), QRect(7, 2, 1, 2));
    EXPECT_EQ(g.model()->mergedRanges().size(), 3u);
}

TEST(Grid, HiddenRowsAndColumnsLeaveTheScrollingPane)
{
    Grid g;
    g.resize(400, 300);
    riempi(g, 20, 6);
    g.setFrozenCols(1);
    g.setColHidden(4, true);
    g.setRowHidden(3, true);
    EXPECT_TRUE(g.colHidden(4));
    EXPECT_TRUE(g.rowHidden(3));
    EXPECT_FALSE(g.rowHidden(2));
    EXPECT_EQ(g.topRow(), 1);   // lays the panes out
    const QTableView *v = g.view();
    EXPECT_TRUE(v->isColumnHidden(4));
    EXPECT_TRUE(v->isRowHidden(3));
    EXPECT_TRUE(v->isRowHidden(0));      // the header row has its own pane
    EXPECT_TRUE(v->isColumnHidden(0));   // so has the fixed column
    EXPECT_TRUE(v->isColumnHidden(1));   // and the frozen one
    EXPECT_FALSE(v->isColumnHidden(2));
    g.setColHidden(4, false);
    g.topRow();
    EXPECT_FALSE(v->isColumnHidden(4));
}

TEST(Grid, CurrentCellAndTopRow)
{
    Grid g;   // not shown: it scrolls all the same
    g.resize(300, 120);
    g.setRows(1);
    g.setCols(3);
    g.setFixedRows(1);
    EXPECT_EQ(g.row(), -1);   // only the header: no current data row
    g.setRows(200);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 0);
    g.setRow(150);
    g.setCol(2);
    EXPECT_EQ(g.row(), 150);
    g.setRow(500);            // no such row: nothing changes
    EXPECT_EQ(g.row(), 150);
    g.setRows(100);
    EXPECT_EQ(g.row(), 99);

    for (bool onScreen : {false, true}) {   // a window may scroll its grid before showing it
        g.setVisible(onScreen);
        g.setTopRow(40);
        EXPECT_EQ(g.topRow(), 40) << onScreen;
        g.setTopRow(1);
        EXPECT_EQ(g.topRow(), 1) << onScreen;
        g.setTopRow(99);   // as far down as it goes: the last row is in view
        EXPECT_GT(g.topRow(), 80) << onScreen;
        EXPECT_LT(g.topRow(), 99) << onScreen;
    }
}

TEST(Grid, RedrawOffMakesAFillOneReset)
{
    Grid g;
    riempi(g, 2, 15);
    QCoreApplication::processEvents();
    QSignalSpy resets(g.model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(g.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(g.model(), &QAbstractItemModel::rowsInserted);
    g.setRedraw(false);
    g.setRows(1001);
    for (int r = 1; r < 1001; ++r)
        for (int c = 0; c < 15; ++c)
            g.setTextMatrix(r, c, QString::number(r * c));
    g.sort(3, GridSort::NumericDescending);
    g.setRedraw(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(g.model()->rowCount(), 1001);
    EXPECT_EQ(g.textMatrix(1, 3), QStringLiteral("3000"));

    // Outside a batch, many writes are announced once.
    g.setTextMatrix(5, 5, QStringLiteral("x"));
    g.setTextMatrix(9, 2, QStringLiteral("y"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 1);
}

TEST(Grid, PrintsToAPdfFile)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("griglia.pdf"));
    Grid g;
    riempi(g, 120, 6);
    g.setCellBar(3, 3, 50, 65280);
    g.setMergeCells(GridMerge::FixedOnly);
    g.setMergeRow(0, true);
    Stampante::stampaSuPdf(pdf);
    EXPECT_TRUE(g.printGrid(QStringLiteral("Estrazione: 100   Ruote gioco    BA"), true, 1, 450, 450));
    Stampante::stampaSuPdf({});
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(4) == "%PDF");
    EXPECT_GT(f.size(), 1000);
}

namespace {

struct Eventi {
    QStringList visti;
    explicit Eventi(Grid &g)
    {
        QObject::connect(&g, &Grid::clicked, [this, &g] { visti << QStringLiteral("click %1,%2").arg(g.row()).arg(g.col()); });
        QObject::connect(&g, &Grid::doubleClicked, [this] { visti << QStringLiteral("dblclick"); });
        QObject::connect(&g, &Grid::headerClicked, [this](int c) { visti << QStringLiteral("header %1").arg(c); });
    }
};

QPoint centro(Grid &g, int r, int c)
{
    const QTableView *v = g.view();
    return QPoint(v->columnViewportPosition(c) + v->columnWidth(c) / 2, v->rowViewportPosition(r) + v->rowHeight(r) / 2);
}

} // namespace

TEST(Grid, ClickComesBeforeDoubleClickAndHeadersDoNotMoveTheCurrentCell)
{
    Grid g;
    mostra(g, 10, 4);
    Eventi e(g);

    // A double click: the first click of the pair, then the second press as a double click.
    QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, centro(g, 3, 2));
    QTest::mouseDClick(g.view()->viewport(), Qt::LeftButton, {}, centro(g, 3, 2));
    EXPECT_EQ(e.visti, (QStringList{"click 3,2", "dblclick"}));

    // The header row lies in its own pane, over the scrolling cells.
    e.visti.clear();
    QTableView *testata = g.view()->findChildren<QTableView *>().value(0);
    ASSERT_NE(testata, nullptr);
    g.setSortOnHeaderClick(true);
    for (int r = 1; r < 10; ++r)
        g.setTextMatrix(r, 1, QString::number(10 - r));
    const QPoint testa1(g.view()->columnViewportPosition(1) + 5, 5);
    QTest::mouseClick(testata->viewport(), Qt::LeftButton, {}, testa1);
    EXPECT_EQ(e.visti, (QStringList{"click 3,2", "header 1"}));
    EXPECT_EQ(g.mouseRow(), 0);
    EXPECT_EQ(g.mouseCol(), 1);
    EXPECT_EQ(colonna(g, 1).mid(1, 3), (QStringList{"1", "2", "3"}));   // first click: ascending
    QTest::mouseClick(testata->viewport(), Qt::LeftButton, {}, testa1);
    EXPECT_EQ(colonna(g, 1).mid(1, 3), (QStringList{"9", "8", "7"}));   // then the other way
}

// Until its cells first scroll, a grid shows its fixed rows and columns in the pane of the scrolling
// cells, where the fixed panes would stand: the same pixels, scroll bars and clicks. The fixed panes
// come when the cells scroll, and then keep the header row and column in view.
TEST(Grid, TheFixedCellsGetPanesOfTheirOwnWhenTheCellsFirstScroll)
{
    // Header rows as high as the others, and one higher.
    for (int testata : {0, 420}) {
        Grid g, h;   // h with every pane from the start, as whoever reaches for the views finds it
        for (Grid *x : {&g, &h}) {
            mostra(*x, 40, 12);
            if (testata > 0) x->setRowHeight(0, testata);
            x->topRow();
        }
        h.view();
        h.topRow();
        QCoreApplication::processEvents();
        ASSERT_EQ(g.findChildren<QTableView *>().size(), 1);
        ASSERT_EQ(h.findChildren<QTableView *>().size(), 4);
        QTableView *celle = g.findChild<QTableView *>();
        const auto stesseBarre = [&] {
            for (auto barra : {&QAbstractScrollArea::verticalScrollBar, &QAbstractScrollArea::horizontalScrollBar}) {
                const QScrollBar *a = (celle->*barra)(), *b = (h.view()->*barra)();
                EXPECT_EQ(a->isVisible(), b->isVisible()) << testata;
                EXPECT_EQ(a->maximum(), b->maximum()) << testata;
                EXPECT_EQ(a->pageStep(), b->pageStep()) << testata;
                EXPECT_EQ(a->value(), b->value()) << testata;
            }
        };
        stesseBarre();
        EXPECT_EQ(g.grab().toImage(), h.grab().toImage()) << testata;

        // Scrolled as a turn of the wheel does: the panes come, and both grids show the same rows.
        celle->verticalScrollBar()->setValue(3);
        h.view()->verticalScrollBar()->setValue(3);
        celle->horizontalScrollBar()->setValue(2);
        h.view()->horizontalScrollBar()->setValue(2);
        QCoreApplication::processEvents();
        EXPECT_EQ(g.findChildren<QTableView *>().size(), 4);
        EXPECT_TRUE(celle->isRowHidden(0));
        EXPECT_TRUE(celle->isColumnHidden(0));
        EXPECT_EQ(g.topRow(), 4);
        EXPECT_EQ(g.topRow(), h.topRow());
        stesseBarre();
        EXPECT_EQ(g.grab().toImage(), h.grab().toImage()) << testata;
    }

    // Clicks on the fixed cells shown among the cells.
    Grid k;
    mostra(k, 10, 4);
    Eventi e(k);
    QTableView *celleK = k.findChild<QTableView *>();
    const auto centroIn = [&](int r, int c) { return celleK->visualRect(k.model()->index(r, c)).center(); };
    k.setSortOnHeaderClick(true);
    for (int r = 1; r < 10; ++r)
        k.setTextMatrix(r, 1, QString::number(10 - r));
    QTest::mouseClick(celleK->viewport(), Qt::LeftButton, {}, centroIn(0, 1));
    EXPECT_EQ(e.visti, (QStringList{"click 1,1", "header 1"}));
    EXPECT_EQ(colonna(k, 1).mid(1, 3), (QStringList{"1", "2", "3"}));
    QTest::mouseClick(celleK->viewport(), Qt::LeftButton, {}, centroIn(4, 0));   // the fixed column
    EXPECT_EQ(k.row(), 4);
    EXPECT_EQ(k.findChildren<QTableView *>().size(), 1);
}

TEST(Grid, APressOnTheFixedCellOfADataRowMakesThatRowCurrent)
{
    Grid g;
    mostra(g, 10, 5);
    Eventi e(g);
    // Each case: the current column before, whether column 1 is hidden, the cell clicked (a
    // double click when asked), what the handlers saw and the current cell after.
    struct {
        int colPrima;
        bool nascondi1;
        int r, c;
        bool doppio;
        const char *visti;
        int riga, colonna;
    } casi[] = {
        {3, false, 6, 0, false, "click 6,3", 6, 3},              // the current column stays
        {0, false, 4, 0, false, "click 4,1", 4, 1},              // a fixed one gives way to the first
        {0, true, 5, 0, false, "click 5,2", 5, 2},               // ... in view
        {2, false, 7, 0, true, "click 7,2 / dblclick", 7, 2},    // a double click acts on its row
        {2, false, 0, 3, false, "click 3,2 / header 3", 3, 2},   // a header leaves the row
        {2, false, 0, 0, false, "click 3,2 / header 0", 3, 2},   // the corner too
    };
    for (const auto &k : casi) {
        g.setColHidden(1, k.nascondi1);
        g.topRow();   // laid out again
        g.setRow(3);
        g.setCol(k.colPrima);
        e.visti.clear();
        clicCella(&g, k.r, k.c, k.doppio);
        EXPECT_EQ(e.visti.join(" / ").toStdString(), k.visti);
        EXPECT_EQ(g.row(), k.riga) << k.r << ',' << k.c;
        EXPECT_EQ(g.col(), k.colonna) << k.r << ',' << k.c;
        EXPECT_EQ(g.mouseRow(), k.r);
        EXPECT_EQ(g.mouseCol(), k.c);
    }
}

TEST(Grid, EditsAskPermissionAndReportTheirEnd)
{
    Grid g;
    mostra(g, 5, 4);
    QList<QPair<int, int>> chiesti, fatti;
    QObject::connect(&g, &Grid::beforeEdit, [&](int r, int c, bool &cancel) {
        chiesti << qMakePair(r, c);
        cancel = c != 3;
    });
    QObject::connect(&g, &Grid::afterEdit, [&](int r, int c) { fatti << qMakePair(r, c); });

    EXPECT_FALSE(g.editCell(2, 3));   // not editable yet: nobody is asked
    EXPECT_TRUE(chiesti.isEmpty());
    g.setEditable(true);
    g.setColComboList(3, QStringLiteral("|1|2|3|4|5"));
    EXPECT_FALSE(g.editCell(2, 2));
    EXPECT_FALSE(g.editCell(0, 3));   // headers are never edited
    EXPECT_TRUE(g.editCell(2, 3));
    EXPECT_EQ(chiesti, (QList<QPair<int, int>>{{2, 2}, {2, 3}}));
    auto *combo = g.findChild<QComboBox *>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 5);
    EXPECT_TRUE(combo->isEditable());
    combo->setCurrentIndex(3);
    emit combo->activated(3);
    EXPECT_EQ(g.textMatrix(2, 3), QStringLiteral("4"));
    EXPECT_EQ(fatti, (QList<QPair<int, int>>{{2, 3}}));
}

TEST(Grid, AutoSizeFitsTheWidestTextOfEveryRow)
{
    Grid g;
    riempi(g, 4, 3);
    g.setTextMatrix(3, 1, QStringLiteral("una cella molto più larga"));
    g.setTextMatrix(2, 2, QStringLiteral("mmmmmmmmmm"));
    g.autoSize(1, 2);
    const int larga = g.colWidth(1), stretta = g.colWidth(2);
    EXPECT_GT(larga, stretta);
    EXPECT_EQ(g.colWidth(0), 960);     // not asked: the default width
    g.setCellBold(2, 2, true);         // bold text is wider
    g.autoSize(2);
    EXPECT_GT(g.colWidth(2), stretta);
    g.setColWidthMax(600);             // the grid's limits still hold
    EXPECT_EQ(g.colWidth(1), 600);
}

TEST(Grid, TheStretchedLastColumnEndsAtTheRightEdgeAndKeepsItsOwnWidth)
{
    Grid g;
    g.resize(330, 200);
    g.setExtendLastCol(true);   // before the columns have their widths, as a window's setup does
    riempi(g, 8, 6);
    const auto larghezze = [&g](int px) {
        for (int c = 0; c < g.cols(); ++c)
            g.setColWidth(c, px * 15);
        g.topRow();   // lays the panes out
    };
    larghezze(50);   // the six columns fit, with less room to spare than a default column's width
    g.show();
    g.topRow();

    const QTableView *v = g.view();
    const QHeaderView *hh = v->horizontalHeader();
    const auto siArrivaAlBordo = [&](const char *caso) {
        const QRect cella = v->visualRect(g.model()->index(1, 5));
        EXPECT_TRUE(v->viewport()->rect().contains(cella)) << caso;   // its text is drawn whole
        EXPECT_EQ(cella.right(), v->viewport()->width() - 1) << caso;
        EXPECT_GE(hh->sectionSize(5), g.colWidth(5) / 15) << caso;
        // The header row's pane lays its columns out as the scrolling cells do.
        for (const QTableView *pane : g.findChildren<QTableView *>())
            if (pane->isVisible() && pane->isColumnHidden(0))
                EXPECT_EQ(pane->horizontalHeader()->sectionSize(5), hh->sectionSize(5)) << caso;
    };
    siArrivaAlBordo("fit");
    g.setFrozenCols(1);
    g.topRow();
    siArrivaAlBordo("frozen");

    larghezze(120);   // now the grid scrolls sideways: the last column is as wide as asked
    EXPECT_EQ(hh->sectionSize(5), 120);
    larghezze(40);
    siArrivaAlBordo("narrower again");
}

TEST(Grid, ARefillOfTheSameShapeKeepsTheStretchAndPaintsOnce)
{
    Grid g;
    g.resize(330, 200);
    g.setExtendLastCol(true);
    riempi(g, 8, 6);
    for (int c = 0; c < g.cols(); ++c) g.setColWidth(c, 50 * 15);
    g.show();
    g.topRow();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    struct Pitture : QObject
    {
        int n = 0;
        bool eventFilter(QObject *, QEvent *e) override { n += e->type() == QEvent::Paint; return false; }
    } pitture;
    const QTableView *v = g.view();
    v->viewport()->installEventFilter(&pitture);
    const auto rifai = [&g](int ultima) {
        Grid::Batch b(g);
        g.setRows(1);
        riempi(g, 8, 6);
        g.setColWidth(5, ultima * 15);
    };
    rifai(50);
    g.topRow();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(pitture.n, 1);
    const QRect cella = v->visualRect(g.model()->index(1, 5));
    EXPECT_EQ(cella.right(), v->viewport()->width() - 1);

    // A new width of the last column is taken, and the stretch comes back over it.
    rifai(120);
    g.topRow();
    EXPECT_EQ(v->horizontalHeader()->sectionSize(5), 120);
    rifai(40);
    g.topRow();
    EXPECT_EQ(v->visualRect(g.model()->index(1, 5)).right(), v->viewport()->width() - 1);
}

TEST(Grid, ArrowKeysMoveOverTheDataCellsInView)
{
    Grid g;
    mostra(g, 8, 4);
    g.setRowHidden(3, true);
    g.setRow(2);
    g.setCol(1);
    struct { int key; int riga, colonna; } passi[] = {
        {Qt::Key_Down, 4, 1},    // over the hidden row
        {Qt::Key_Up, 2, 1},
        {Qt::Key_Up, 1, 1},
        {Qt::Key_Up, 1, 1},      // never into the header row
        {Qt::Key_Left, 1, 1},    // nor into the fixed column
        {Qt::Key_End, 1, 3},
        {Qt::Key_Right, 1, 3},
    };
    for (auto p : passi) {
        QTest::keyClick(&g, Qt::Key(p.key));
        EXPECT_EQ(g.row(), p.riga) << p.key;
        EXPECT_EQ(g.col(), p.colonna) << p.key;
    }
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g.row(), 7);
}

// On a grid whose columns all stand fixed or frozen, which scrolls up and down only, every key that
// moves the current row shows it whole.
TEST(Grid, KeysShowTheCurrentRowWhenEveryColumnIsFixedOrFrozen)
{
    Grid g;
    mostra(g, 60, 4);
    g.setFrozenCols(3);
    g.setCol(2);
    const struct
    {
        const char *nome;
        Qt::Key tasto;
        Qt::KeyboardModifiers con;
    } passi[] = {
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier}, {"Up", Qt::Key_Up, {}},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier}, {"Page Down", Qt::Key_PageDown, {}},
        {"Page Down again", Qt::Key_PageDown, {}}, {"Down", Qt::Key_Down, {}}, {"Page Up", Qt::Key_PageUp, {}},
    };
    for (const auto &p : passi) {
        QTest::keyClick(&g, p.tasto, p.con);
        EXPECT_NE(doveCella(&g, g.row(), 2).first, nullptr) << "row " << g.row() << " out of view after " << p.nome;
        EXPECT_EQ(celleTagliate(&g), QStringList()) << p.nome;
    }
    EXPECT_EQ(panoCelle(&g)->verticalScrollBar()->value(), g.topRow() - 1);
}

// Up from the last row moves the current row only: the row above it is in view already, and the
// first row in view stays where it is, on a grid that scrolls both ways and on one whose columns all
// stand fixed or frozen.
TEST(Grid, UpFromTheLastRowKeepsTheFirstRowInView)
{
    for (const int congelate : {0, 3}) {
        Grid g;
        mostra(g, 60, 4);
        g.setFrozenCols(congelate);
        g.setCol(2);
        QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
        const int inCima = g.topRow();
        ASSERT_GT(inCima, 1) << congelate;
        QTest::keyClick(&g, Qt::Key_Up);
        EXPECT_EQ(g.row(), 58) << congelate;
        EXPECT_EQ(g.topRow(), inCima) << congelate;
    }
}

TEST(Grid, TheCurrentRowFollowsTheRowsInsideABatchToo)
{
    Grid g;
    riempi(g, 10, 3);
    g.setRow(8);
    Grid::Batch batch(g);
    g.setRows(1);
    EXPECT_EQ(g.row(), -1);
    g.addItem(QStringLiteral("a\tb"));
    EXPECT_EQ(g.row(), 1);
    g.removeItem(1);
    EXPECT_EQ(g.row(), -1);
}

// A grid that is itself a window, destroyed while on screen: hiding it on the way makes its views
// and scroll bars signal, and none of that may reach the grid's part already gone (the sanitizer
// pass of the tests reports any such call).
TEST(Grid, DestroyedWhileItselfAVisibleWindow)
{
    for (int volta = 0; volta < 2; ++volta) {
        auto *g = new Grid;
        g->resize(300, 120);
        g->setRows(200);
        g->setCols(8);
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setTextMatrix(5, 5, "x");
        g->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(g));
        g->setTopRow(100);
        if (volta == 1) g->close();   // closed first, then destroyed
        delete g;
    }
}

TEST(Grid, AllineamentoDellaSingolaCella)
{
    Grid g;
    g.setRows(3);
    g.setCols(2);
    g.setColAlignment(1, GridAlignment::Center);
    g.setCellAlignment(2, 1, GridAlignment::Left);
    const auto allineamento = [&](int r, int c) {
        return Qt::Alignment(g.model()->data(g.model()->index(r, c), Qt::TextAlignmentRole).toInt());
    };
    EXPECT_EQ(allineamento(1, 1), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(allineamento(2, 1), Qt::AlignLeft | Qt::AlignVCenter);
    g.setCellBackColor(2, 1, 0xFF);   // other formats leave it
    EXPECT_EQ(allineamento(2, 1), Qt::AlignLeft | Qt::AlignVCenter);
    g.clear(GridClearWhere::Everywhere, GridClearWhat::Formatting);
    EXPECT_EQ(allineamento(2, 1), Qt::AlignHCenter | Qt::AlignVCenter);
}
