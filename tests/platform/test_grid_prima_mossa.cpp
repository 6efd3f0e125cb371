// A grid shows, at every scroll position, what it would show had its fixed panes existed from the
// start: a grid as a window opens it (its fixed cells among the scrolling ones) and one whose panes
// were made before it showed are moved alike, by each first move a user can make, and compared
// pixel for pixel. Wherever a move leaves them, both show their cells whole at the edges.
#include "celle_intere.h"
#include "platform/Grid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace piattaforma;

namespace {

// The shapes of fixed cells the windows use.
struct Forma
{
    const char *nome;
    std::function<void(Grid &)> dai;
};

void riempi(Grid &g, int rows, int cols)
{
    g.setRows(rows);
    g.setCols(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    for (int c = 0; c < cols; ++c)
        g.setColWidth(c, (40 + 7 * (c % 4)) * 15);   // columns of unlike widths, as the windows have
}

const Forma forme[] = {
    {"a header row and a label column", [](Grid &g) {
         riempi(g, 40, 14);
         g.setFixedRows(1);
         g.setFixedCols(1);
     }},
    {"two header rows, the first higher, and frozen columns", [](Grid &g) {
         riempi(g, 40, 14);
         g.setFixedRows(2);
         g.setFixedCols(1);
         g.setFrozenCols(2);
         g.setRowHeight(0, 420);
     }},
    {"hidden rows and columns among the fixed and the scrolling ones", [](Grid &g) {
         riempi(g, 40, 16);
         g.setFixedRows(1);
         g.setFixedCols(2);
         g.setFrozenCols(1);
         g.setColHidden(1, true);
         g.setColHidden(4, true);
         g.setColHidden(5, true);
         g.setRowHidden(2, true);
     }},
    {"a stretched last column beside a frozen one", [](Grid &g) {
         g.setExtendLastCol(true);
         riempi(g, 40, 14);
         g.setFixedRows(1);
         g.setFixedCols(1);
         g.setFrozenCols(1);
     }},
    {"a header row alone", [](Grid &g) {
         riempi(g, 40, 14);
         g.setFixedRows(1);
     }},
    {"a label column alone", [](Grid &g) {
         riempi(g, 40, 14);
         g.setFixedCols(1);
     }},
    {"headers merged over groups of columns, some groups hidden", [](Grid &g) {
         riempi(g, 40, 23);
         g.setFixedRows(2);
         g.setFixedCols(1);
         g.setFrozenCols(2);
         for (int c = 3; c < 23; ++c) {
             g.setTextMatrix(0, c, QStringLiteral("G%1").arg((c - 3) / 5));
             g.setColHidden(c, (c - 3) / 5 == 1);
         }
         g.setMergeCells(GridMerge::FixedOnly);
         g.setMergeRow(0, true);
     }},
};

QTableView *celle(Grid &g) { return panoCelle(&g); }

// A click on the arrow at the far end of a scroll bar.
void freccia(QScrollBar *b)
{
    const QPoint punto = b->orientation() == Qt::Horizontal ? QPoint(b->width() - b->height() / 2, b->height() / 2)
                                                            : QPoint(b->width() / 2, b->height() - b->width() / 2);
    QTest::mouseClick(b, Qt::LeftButton, {}, punto);
}

struct Mossa
{
    const char *nome;
    std::function<void(Grid &)> fai;
};

const Mossa mosse[] = {
    {"a click on the horizontal bar's right arrow", [](Grid &g) { freccia(celle(g)->horizontalScrollBar()); }},
    {"the horizontal bar's own step", [](Grid &g) {
         celle(g)->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
     }},
    {"the horizontal bar's page", [](Grid &g) {
         celle(g)->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
     }},
    {"the horizontal bar dragged to its end", [](Grid &g) { trascinaInFondo(celle(g)->horizontalScrollBar()); }},
    {"the horizontal bar paged to its end", [](Grid &g) { pagineInFondo(celle(g)->horizontalScrollBar()); }},
    {"a tilted wheel", [](Grid &g) { rotella(&g, QPoint(-120, 0)); }},
    {"a tilted wheel to the end", [](Grid &g) { rotellaInFondo(&g, celle(g)->horizontalScrollBar()); }},
    {"the right arrow key across the columns", [](Grid &g) {
         for (int i = 0; i < 10; ++i) QTest::keyClick(&g, Qt::Key_Right);
     }},
    {"End", [](Grid &g) { QTest::keyClick(&g, Qt::Key_End); }},
    {"a click on the vertical bar's down arrow", [](Grid &g) { freccia(celle(g)->verticalScrollBar()); }},
    {"a turn of the wheel", [](Grid &g) { rotella(&g, QPoint(0, -120)); }},
    {"the wheel turned to the end", [](Grid &g) { rotellaInFondo(&g, celle(g)->verticalScrollBar()); }},
    {"the vertical bar dragged to its end", [](Grid &g) { trascinaInFondo(celle(g)->verticalScrollBar()); }},
    {"the vertical bar paged to its end", [](Grid &g) { pagineInFondo(celle(g)->verticalScrollBar()); }},
    {"both bars set to their end", [](Grid &g) {
         for (QScrollBar *b : {celle(g)->horizontalScrollBar(), celle(g)->verticalScrollBar()})
             b->setValue(b->maximum());
     }},
    {"Page Down, twice", [](Grid &g) {
         QTest::keyClick(&g, Qt::Key_PageDown);
         QTest::keyClick(&g, Qt::Key_PageDown);
     }},
    {"Ctrl+End", [](Grid &g) { QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier); }},
    {"the top row set by the window", [](Grid &g) { g.setTopRow(7); }},
    {"the top row set past the last one", [](Grid &g) { g.setTopRow(1000); }},
};

// Two grids side by side, the same size: `prima` as a window opens it, `pronta` with every pane made
// before it shows. The keyboard is on a third control, so that neither draws a focus frame.
struct DueGriglie
{
    QWidget finestra;
    QLineEdit tastiera;
    Grid prima, pronta;

    explicit DueGriglie(const Forma &forma) : DueGriglie(forma, forma) {}
    DueGriglie(const Forma &formaPrima, const Forma &formaPronta)
    {
        auto *l = new QHBoxLayout(&finestra);
        l->addWidget(&tastiera);
        l->addWidget(&prima);
        l->addWidget(&pronta);
        for (Grid *g : {&prima, &pronta}) g->setFixedSize(420, 260);
        formaPrima.dai(prima);
        formaPronta.dai(pronta);
        pronta.view();
        finestra.show();
        tastiera.setFocus();
        ridisegna();
    }
    void ridisegna()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // What differs between the two, in words; empty when nothing does.
    QString differenze()
    {
        tastiera.setFocus();   // a click on a grid's scroll bar gives the grid the keyboard
        ridisegna();
        QStringList d;
        if (prima.grab().toImage() != pronta.grab().toImage()) d << "pixels";
        for (auto barra : {&QAbstractScrollArea::horizontalScrollBar, &QAbstractScrollArea::verticalScrollBar}) {
            const QScrollBar *a = (celle(prima)->*barra)(), *b = (celle(pronta)->*barra)();
            if (a->value() != b->value() || a->maximum() != b->maximum() || a->isVisible() != b->isVisible())
                d << QStringLiteral("%1 bar %2/%3 against %4/%5")
                         .arg(a->orientation() == Qt::Horizontal ? "horizontal" : "vertical")
                         .arg(a->value()).arg(a->maximum()).arg(b->value()).arg(b->maximum());
        }
        if (prima.topRow() != pronta.topRow())
            d << QStringLiteral("top row %1 against %2").arg(prima.topRow()).arg(pronta.topRow());
        return d.join(", ");
    }
};

} // namespace

TEST(GridPrimaMossa, OgniPrimaMossaMostraQuelloCheMostraConIPannelli)
{
    QStringList difetti;
    for (const Forma &forma : forme)
        for (const Mossa &mossa : mosse) {
            DueGriglie due(forma);
            ASSERT_FALSE(pannelliFissi(&due.prima)) << forma.nome;
            ASSERT_TRUE(pannelliFissi(&due.pronta)) << forma.nome;
            const QString aperte = due.differenze();
            mossa.fai(due.prima);
            mossa.fai(due.pronta);
            const QTableView *pronta = celle(due.pronta);
            ASSERT_GT(pronta->horizontalScrollBar()->value() + pronta->verticalScrollBar()->value(), 0)
                << forma.nome << ", " << mossa.nome << ": the move scrolls nothing";
            if (const QString d = due.differenze(); !aperte.isEmpty() || !d.isEmpty())
                difetti << QStringLiteral("%1, %2: %3 as it opens, %4 after").arg(forma.nome, mossa.nome, aperte, d);
            for (const Grid *g : {&due.prima, &due.pronta})
                if (const QStringList t = celleTagliate(g); !t.isEmpty())
                    difetti << QStringLiteral("%1, %2, %3: %4").arg(forma.nome, mossa.nome,
                                                                    g == &due.prima ? "as opened" : "panes made",
                                                                    t.join("; "));
        }
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join('\n').toStdString();
}

// Fixed rows or columns given to a grid whose cells have scrolled stand in view at once, as they
// would had the grid had them from the start.
TEST(GridPrimaMossa, LeCelleFisseDateDopoUnoScorrimentoSonoSubitoInVista)
{
    const auto colonna = [](Grid &g) { g.setFixedCols(1); };
    const auto riga = [](Grid &g) { g.setFixedRows(1); };
    const struct
    {
        const char *nome;
        std::function<void(Grid &)> prima, dopo;   // the fixed cells from the start, and given later
    } casi[] = {
        {"a header row", {}, riga},
        {"a label column", {}, colonna},
        {"a header row beside a label column", colonna, riga},
    };
    for (const auto &caso : casi) {
        const auto forma = [&](bool tutte) {
            return Forma{caso.nome, [&, tutte](Grid &g) {
                             riempi(g, 40, 14);
                             if (caso.prima) caso.prima(g);
                             if (tutte) caso.dopo(g);
                         }};
        };
        DueGriglie due(forma(false), forma(true));
        for (Grid *g : {&due.prima, &due.pronta}) {
            celle(*g)->verticalScrollBar()->setValue(5);
            celle(*g)->horizontalScrollBar()->setValue(3);
        }
        caso.dopo(due.prima);
        EXPECT_EQ(due.differenze().toStdString(), "") << caso.nome;
    }
}

// A grid with both bars at their end keeps its cells whole at the edges as it is resized: by less
// than a row or a column, by more, down to a few rows and up to room for all.
TEST(GridPrimaMossa, AllaFineDelleBarreDopoUnRidimensionamento)
{
    const QSize misure[] = {{413, 251}, {431, 274}, {300, 120}, {260, 90}, {520, 400}, {420, 260}, {1400, 900}};
    QStringList difetti;
    for (const Forma &forma : forme) {
        DueGriglie due(forma);
        for (Grid *g : {&due.prima, &due.pronta})
            for (QScrollBar *b : {celle(*g)->horizontalScrollBar(), celle(*g)->verticalScrollBar()})
                b->setValue(b->maximum());
        for (const QSize misura : misure) {
            for (Grid *g : {&due.prima, &due.pronta}) g->setFixedSize(misura);
            const QString d = due.differenze();
            if (!d.isEmpty())
                difetti << QStringLiteral("%1, %2x%3: %4").arg(forma.nome).arg(misura.width()).arg(misura.height()).arg(d);
            if (const QStringList t = celleTagliate(&due.pronta); !t.isEmpty())
                difetti << QStringLiteral("%1, %2x%3: %4").arg(forma.nome).arg(misura.width()).arg(misura.height())
                               .arg(t.join("; "));
        }
    }
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join('\n').toStdString();
}
