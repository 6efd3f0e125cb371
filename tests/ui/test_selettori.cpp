/*
 * Exercises three selection widgets. The first is a combo box that is filled with a numeric range
 * or with coded entries and read back as an index, a value or a leading sign. The second is a
 * one-row grid of wheels, where a toggle turns a wheel on or off and only the exact chosen colour
 * counts as chosen. The third is a button that paints a span of one grid row in its colour.
 */
#include "core/Colori.h"
#include "core/Tabelle.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include <gtest/gtest.h>

using namespace piattaforma;

TEST(ParametriCiclo, RiempieSceglieELegge)
{
    ParametriCiclo l;
    int cambi = 0;
    QObject::connect(&l, &QComboBox::currentIndexChanged, [&] { ++cambi; });
    // From 20 to 100 in steps of 10 gives 20, 30, ..., 100: nine entries, the last at index 8.
    l.riempi(20, 100, 10);
    EXPECT_EQ(l.count(), 9);
    EXPECT_EQ(l.itemText(8), "100");
    EXPECT_EQ(l.valore(), 0);      // nothing chosen yet
    EXPECT_EQ(cambi, 0);           // filling runs no handler
    EXPECT_TRUE(l.scegli(1));
    EXPECT_TRUE(l.scegli(1));      // the same entry again: no change, no handler
    EXPECT_EQ(cambi, 1);
    EXPECT_EQ(l.valore(), 30);
    // Index 9 is past the last entry, so the choice stays at index 1, as checked below.
    EXPECT_FALSE(l.scegli(9));
    EXPECT_FALSE(l.scegliTesto("35"));
    EXPECT_EQ(l.indice(), 1);

    l.riempi({"+ Somma", "X Moltiplica"});
    EXPECT_TRUE(l.scegliTesto("X Moltiplica"));
    EXPECT_EQ(l.segno(), QChar('X'));
    EXPECT_EQ(l.valore(), 0);      // a code has no leading number
}

TEST(SelettoreRuote, LaSceltaStaNelColoreEsatto)
{
    SelettoreRuote s(nullptr, VerdePuro);
    s.scriviSigle();
    EXPECT_EQ(s.rows(), 1);
    EXPECT_EQ(s.cols(), NumeroRuote);
    EXPECT_EQ(s.textMatrix(0, NZ), "NZ");
    s.commuta(BA);
    s.commuta(VE);
    s.commuta(VE);
    s.setCellBackColor(0, MI, RGB(0, 254, 0));   // near is not chosen; a click chooses it
    EXPECT_FALSE(s.scelta(MI));
    s.commuta(MI);
    const auto r = s.ruoteScelte();
    // VE is toggled twice and so is back off; MI counts once the toggle repaints it in the exact
    // colour.
    for (int w = 0; w < NumeroRuote; ++w) EXPECT_EQ(r[w], w == BA || w == MI) << w;
    EXPECT_EQ(s.cellBackColor(0, VE), Bianco);
}

TEST(SelezionaTutte, DipingeLaRigaDelSelettore)
{
    Grid g;
    g.setRows(3);
    g.setCols(6);
    const GridColor giallo = RGB(255, 255, 0);
    SelezionaTutte tutti(true, &g, 2, 1, 4, giallo, RGB(0, 192, 0));
    SelezionaTutte nessuno(false, &g, 2, 1, 4, giallo, Bianco);
    EXPECT_EQ(tutti.toolTip(), "Seleziona tutti");
    EXPECT_EQ(nessuno.toolTip(), "Deseleziona");
    tutti.premi();
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(g.cellBackColor(2, c), giallo);
    // Only columns 1 to 4 of row 2 are painted, so column 5 and row 1 keep their colour.
    EXPECT_NE(g.cellBackColor(2, 5), giallo);
    EXPECT_NE(g.cellBackColor(1, 1), giallo);
    nessuno.premi();
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(g.cellBackColor(2, c), Bianco);
}
