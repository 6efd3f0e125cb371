// Every cell of a grid keeps its ink inside its own rectangle: texts wider than their cells, columns
// of no width, hidden columns, headers merged over groups of columns of which some are hidden.
#include "../ui/LetturaGriglia.h"
#include "../ui/inchiostro.h"
#include "platform/Grid.h"

#include <QApplication>
#include <QImage>
#include <QRegion>
#include <QTableView>
#include <gtest/gtest.h>

using namespace piattaforma;

namespace {

// The shape of the draws grid of a cycle: two header rows, a label column, two frozen columns (a
// number wider than its column, a date in a column of no width), a hidden column, then each wheel's
// code merged over its five positions, the wheels not chosen hidden; every text centred.
void ruote(Grid &g)
{
    const QStringList sigle{"BA", "CA", "FI", "GE"};
    const int prima = 4, colonne = prima + 5 * int(sigle.size());
    g.setRows(6);
    g.setCols(colonne);
    g.setFixedRows(2);
    g.setFixedCols(1);
    g.setFrozenCols(2);
    g.setTextMatrix(0, 0, QStringLiteral("Prog"));
    g.setTextMatrix(0, 1, QStringLiteral("N° Est"));
    g.setTextMatrix(0, 2, QStringLiteral("Data Estrazione"));
    g.setTextMatrix(0, 3, QStringLiteral("Nascosta"));
    g.setColWidth(1, 300);
    g.setColWidth(2, 0);
    g.setColHidden(3, true);
    for (int r = 2; r < g.rows(); ++r) {
        g.setTextMatrix(r, 0, QString::number(r - 1));
        g.setTextMatrix(r, 1, QString::number(123456 + r));
        g.setTextMatrix(r, 2, QStringLiteral("0%1/01/2024").arg(r));
        g.setTextMatrix(r, 3, QStringLiteral("x"));
    }
    for (int w = 0; w < sigle.size(); ++w)
        for (int p = 0; p < 5; ++p) {
            const int c = prima + 5 * w + p;
            g.setTextMatrix(0, c, sigle[w]);
            g.setTextMatrix(1, c, QString::number(p + 1));
            g.setColWidth(c, 300);
            g.setColHidden(c, w >= 1 && w != 2);   // BA and FI chosen
            for (int r = 2; r < g.rows(); ++r) g.setTextMatrix(r, c, QString::number(10 * w + p + r));
        }
    g.setCellBar(3, prima, 100, 0x00FF00);
    for (int c = 0; c < colonne; ++c) g.setColAlignment(c, GridAlignment::Center);
    g.setMergeCells(GridMerge::FixedOnly);
    g.setMergeRow(0, true);
}

// The rectangle of cell (r, c) in the grid, merged range included, where some pane shows it.
QRegion rettangolo(const Grid &g, int r, int c)
{
    QList<QTableView *> panes{panoCelle(&g)};
    panes += panoCelle(&g)->findChildren<QTableView *>();
    QRegion dove;
    const QRect range = g.mergedRange(r, c);
    for (const QTableView *pane : panes) {
        if (!pane->isVisible()) continue;
        for (int rr = range.top(); rr <= range.bottom(); ++rr)
            for (int cc = range.left(); cc <= range.right(); ++cc) {
                if (pane->isRowHidden(rr) || pane->isColumnHidden(cc)) continue;
                const QRect cella = pane->visualRect(g.model()->index(rr, cc)) & pane->viewport()->rect();
                if (!cella.isEmpty()) dove += cella.translated(pane->viewport()->mapTo(&g, QPoint(0, 0)));
            }
    }
    return dove;
}

// The cells whose text leaves ink outside their rectangle: each text taken away in turn, and the
// pixels that change looked for outside its cell.
QStringList sbavature(Grid &g)
{
    const auto immagine = [&g] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        return g.grab().toImage();
    };
    const QImage con = immagine();
    const QRegion tutto(g.rect());
    QStringList fuori;
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            const QString testo = g.textMatrix(r, c);
            if (testo.isEmpty()) continue;
            const QRegion suo = rettangolo(g, r, c);
            g.setTextMatrix(r, c, QString());
            const Inchiostro::Misura m = Inchiostro(con, immagine()).in(tutto - suo);
            g.setTextMatrix(r, c, testo);
            if (m.somma > 0)
                fuori << QStringLiteral("%1,%2 '%3': %4x%5 px").arg(r).arg(c).arg(testo).arg(m.colonne).arg(m.righe);
        }
    return fuori;
}

} // namespace

TEST(GridInchiostro, NessunaCellaLasciaInchiostroFuoriDalSuoRettangolo)
{
    Grid g;
    g.resize(360, 140);
    ruote(g);
    g.show();
    ASSERT_FALSE(pannelliFissi(&g));
    EXPECT_EQ(sbavature(g).join('\n').toStdString(), "") << "as it opens";
    g.view();   // the fixed cells in panes of their own
    EXPECT_EQ(sbavature(g).join('\n').toStdString(), "") << "with the fixed panes";
}
