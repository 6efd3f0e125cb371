/*
 * Checks a results summary drawn into a grid. prepara lays out one fixed header row and one fixed
 * label column. conteggio writes a bold count in column 1, and quota writes a share of a total in
 * column 2, as text in the given number format and as a coloured bar percentage. svuota clears the
 * values and bars but keeps the labels.
 */
#include "platform/Grid.h"
#include "ui/RiepilogoEsiti.h"
#include <gtest/gtest.h>

using namespace piattaforma;

TEST(RiepilogoEsiti, EtichetteFisseConteggiEQuote)
{
    Grid g;
    RiepilogoEsiti r(g, "##0.0");
    r.prepara({"", "Val", "Percentuale"}, {"N° Casi", "Positivi", "Negativi", "In gioco"});
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(g.textMatrix(4, 0), "In gioco");

    r.conteggio(1, 7);
    r.conteggio(2, "3");
    // 3 of 7 is 42.857..., so the text rounds to 42.9 under "##0.0" and the bar to 43.
    r.quota(2, 3, 7, ColoreVerdeScuro);
    r.quota(3, 0, 7, RossoPuro);
    r.quota(4, 9, 7);   // above the whole: no bar asked for
    EXPECT_EQ(g.textMatrix(1, 1), "7");
    EXPECT_TRUE(g.cellBold(1, 1));
    EXPECT_EQ(g.textMatrix(2, 2), "42.9");
    EXPECT_EQ(g.cellBarPercent(2, 2), 43);
    EXPECT_EQ(g.cellBarColor(2, 2), ColoreVerdeScuro);
    EXPECT_EQ(g.textMatrix(3, 2), "0.0");
    EXPECT_EQ(g.cellBarPercent(3, 2), 0);
    EXPECT_EQ(g.textMatrix(4, 2), "128.6");
    EXPECT_TRUE(g.cellBold(4, 2));

    r.quota(1, 12, 7, VerdePuro);   // a share above 100 fills the bar
    EXPECT_EQ(g.cellBarPercent(1, 2), 100);

    // The bar's whole number: halves go to the even one.
    struct Caso { int valore, totale, barra; const char *testo; };
    // Each case traced: 12.5 gives 12, 92.5 gives 92, 37.5 gives 38, 62.5 gives 62, 0.5 gives 0
    // and 1.5 gives 2.
    for (const Caso &c : {Caso{1, 8, 12, "12.5"}, Caso{37, 40, 92, "92.5"}, Caso{3, 8, 38, "37.5"},
                          Caso{5, 8, 62, "62.5"}, Caso{1, 200, 0, "0.5"}, Caso{3, 200, 2, "1.5"}}) {
        r.quota(2, c.valore, c.totale, VerdePuro);
        EXPECT_EQ(g.cellBarPercent(2, 2), c.barra) << c.testo;
        EXPECT_EQ(g.textMatrix(2, 2), c.testo);
    }

    r.svuota();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(g.textMatrix(k, 1), "");
        EXPECT_EQ(g.textMatrix(k, 2), "");
        EXPECT_EQ(g.cellBarPercent(k, 2), 0);
    }
    EXPECT_EQ(g.textMatrix(2, 0), "Positivi");   // the labels stay
    r.quota(2, 5, 0, VerdePuro);                 // nothing tested: no share
    EXPECT_EQ(g.textMatrix(2, 2), "");
}
