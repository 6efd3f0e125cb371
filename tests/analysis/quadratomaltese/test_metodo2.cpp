#include "analysis/quadratomaltese/CinquineFineMese.h"
#include "FinestraQuadrato.h"
#include "ArchiviQuadrato.h"
#include "ui/ParametriCiclo.h"
#include <QLabel>
#include <QRadioButton>

using namespace quadratomaltese;

using namespace quadrato;

TEST(Metodo2, LeTabelleLavorate)
{
    struct {
        const char *caso; NumeriRuota numeri; int mese;
        Cinquina differenze, prodotti; QStringList divisioni; Cinquina giocata;
    } casi[] = {
        {"March", {12, 45, 7, 80, 33}, 3, {66, 90, 76, 70, 24}, {396, 540, 456, 420, 144},
         {"49.50", "67.50", "57.00", "52.50", "18.00"}, {9, 27, 57, 12, 18}},
        {"February", {7, 80, 45, 90, 1}, 2, {76, 70, 90, 90, 88}, {304, 280, 360, 360, 352},
         {"50.67", "46.67", "60.00", "60.00", "58.67"}, {27, 23, 60, 60, 35}},
        {"December", {45, 12, 90, 78, 44}, 12, {90, 66, 90, 66, 2}, {2160, 1584, 2160, 1584, 48},
         {"1080.00", "792.00", "1080.00", "792.00", "24.00"}, {90, 72, 90, 72, 24}},
    };
    for (const auto &c : casi) {
        const LavoroMetodo2 l = calcolaMetodo2(c.numeri, c.mese);
        EXPECT_EQ(l.differenze, c.differenze) << c.caso;
        EXPECT_EQ(l.prodotti, c.prodotti) << c.caso;
        EXPECT_EQ(unite(QStringList(l.divisioni.begin(), l.divisioni.end())), unite(c.divisioni)) << c.caso;
        EXPECT_EQ(l.giocata, c.giocata) << c.caso;
    }
    EXPECT_EQ(calcolaMetodo2({12, 45, 7, 80, 33}, 3).complementi, (Cinquina{78, 45, 83, 10, 57}));
    // n and 90 - n, or 45 and 90, give the same number: the test keeps the first copy only.
    EXPECT_EQ(togliRipetuti(calcolaMetodo2({45, 12, 90, 78, 44}, 12).giocata), (Cinquina{90, 72, 0, 0, 24}));
}

TEST_F(FinestraQuadrato, Metodo2SullaPagina)
{
    apri(archivioQuattroMesi(20));
    paginaMetodo2()->Command7_Click();
    ASSERT_EQ(paginaMetodo2()->Fg3->rows(), 4);
    // 30/01 (M 2, D 4) with 12, 45, 7, 80, 33: differences 66, 90, 76, 70, 24, quotients whole.
    EXPECT_EQ(unite(riga(paginaMetodo2()->Fg3, 1, 10, 14)), unite({"33", "45", "38", "35", "12"}));
    const Colore colori[] = {ColoreVerdeChiaro, ColoreGialloChiaro, ColoreArancioChiaro, ColoreAzzurroChiaro,
                             ColoreBluChiaro};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(sfondo(paginaMetodo2()->Fg3, 2, 5 + k), colori[k]) << k;

    // The sheet of the newest case, 30/03 (M 6, D 8) with 21..25.
    EXPECT_EQ(paginaMetodo2()->Label10->text(), "6   30/03/2023");
    struct { int k; QStringList colonna; QString giocata; } posti[] = {
        {1, {"21", "69", "48", "288", "36.00"}, "36"}, {2, {"22", "68", "46", "276", "34.50"}, "84"},
        {3, {"23", "67", "44", "264", "33.00"}, "33"}, {4, {"24", "66", "42", "252", "31.50"}, "81"},
        {5, {"25", "65", "40", "240", "30.00"}, "30"},
    };
    for (const auto &p : posti) {
        const auto &posizioni = paginaMetodo2()->TabellaPosizioni;
        const int R = posizioni[p.k][1], C = posizioni[p.k][2];
        QStringList colonna;
        for (int i = 0; i < 5; ++i) colonna << cella(paginaMetodo2()->FG9, R + i, C);
        EXPECT_EQ(unite(colonna), unite(p.colonna)) << p.k;
        EXPECT_EQ(cella(paginaMetodo2()->FG9, R + 4, C + 1), p.giocata) << p.k;
    }
    EXPECT_EQ(cella(paginaMetodo2()->FG9, 10, 5), "36");   // N1's play number in its bold red cell
    EXPECT_EQ(unite(righe(paginaMetodo2()->List5)),
              unite({QString::fromUtf8("N° Casi   3"), "Positivi  1", "Negativi  0", "In gioco  2"}));
    // 33 and 35 of the January play come out together in the latest draw, six draws on.
    EXPECT_EQ(unite(riga(paginaMetodo2()->Fg3, 1, 15, 17)), unite({"6", "20/04/2023", "2"}));

    // A click shows the sheet of its case and changes nothing in the grid.
    paginaMetodo1()->Combo2->scegli(4);
    paginaMetodo2()->Fg3->setRow(1);
    paginaMetodo2()->Fg3_Click();
    EXPECT_EQ(paginaMetodo2()->Label10->text(), "2   30/01/2023");
    EXPECT_EQ(cella(paginaMetodo2()->FG9, 6, 4), "12");
    EXPECT_EQ(cella(paginaMetodo2()->FG9, 10, 4), "33.00");
    EXPECT_EQ(cella(paginaMetodo2()->FG9, 16, 2), "35");
    EXPECT_EQ(f->NumeroCifre, 4);
    EXPECT_EQ(paginaMetodo2()->List5->count(), 4);
    EXPECT_EQ(cella(paginaMetodo2()->Fg3, 3, 10), "36");

    // Every press of ELABORA empties the summary first, also when the run is refused.
    paginaMetodo1()->Option1->setChecked(true);
    paginaMetodo2()->Command7_Click();
    EXPECT_EQ(paginaMetodo2()->List5->count(), 0);
    EXPECT_EQ(paginaMetodo2()->Fg3->rows(), 4);
}
