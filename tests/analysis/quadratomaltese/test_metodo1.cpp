/*
 * Checks the first month-end method. calcolaMetodo1 turns five wheel numbers and a month into
 * complements, products, quotient strings and a five-number play. scriviQuotiente and
 * numeroDaQuotiente format a quotient and reduce it to a number. The page test runs ELABORA on a
 * four-month archive and checks cells, colours, the working table and the summary against values
 * rebuilt independently, then reruns in calculator mode and clicks a row.
 */
#include "analysis/quadratomaltese/CinquineFineMese.h"
#include "FinestraQuadrato.h"
#include "ArchiviQuadrato.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include <QLabel>
#include <QRadioButton>

using namespace piattaforma;

using namespace quadratomaltese;

using namespace quadrato;

namespace {
// Copies the five quotient strings into a QStringList so unite can join them and a failure prints
// the whole row.
QStringList testi(const std::array<QString, 5> &t) { return QStringList(t.begin(), t.end()); }
}

TEST(Metodo1, LeTabelleLavorate)
{
    const NumeriRuota febbraio{12, 45, 89, 90, 3}, luglio{1, 2, 3, 4, 5};
    const QString z6(6, '0'), z9(9, '0');
    // In fixed mode cifre counts decimals and rounds the last one. In calculator mode it counts
    // every character of the figure, drops the leading zero and cuts the tail, so .66666666 has
    // nine characters.
    struct {
        const char *caso; NumeriRuota numeri; int mese, cifre; bool calcolatrice;
        QStringList risultati; Cinquina giocata;
    } casi[] = {
        {"February, fixed 9", febbraio, 2, 9, false,
         {"52." + z9, "30." + z9, ".666666667", "60." + z9, "58." + z9}, {52, 30, 55, 60, 58}},
        {"February, calculator 9", febbraio, 2, 9, true,
         {"52." + z6, "30." + z6, ".66666666", "60." + z6, "58." + z6}, {52, 30, 48, 60, 58}},
        {"December, fixed 9", febbraio, 12, 9, false,
         {"936." + z9, "540." + z9, "12." + z9, "1080." + z9, "1044." + z9}, {36, 90, 12, 90, 54}},
        {"July, fixed 2", luglio, 7, 2, false, {"77.88", "77.00", "76.13", "75.25", "74.38"}, {3, 77, 80, 82, 85}},
        {"July, fixed 0", luglio, 7, 0, false, {"78.", "77.", "76.", "75.", "74."}, {78, 77, 76, 75, 74}},
        {"December 90, calculator 6", {90, 45, 1, 2, 3}, 12, 6, true,
         {"1080.0", "540.00", "1068.0", "1056.0", "1044.0"}, {90, 90, 78, 66, 54}},
    };
    // Each expected play is the quotient's integer part plus the digit sum of its decimals,
    // brought into 1..90: 77.88 gives 77 + 8 + 8 = 93, so 3; 936 gives 36; .666666667 gives 8 x 6
    // + 7 = 55.
    for (const auto &c : casi) {
        const LavoroMetodo1 l = calcolaMetodo1(c.numeri, c.mese, c.cifre, c.calcolatrice);
        EXPECT_EQ(unite(testi(l.risultati)), unite(c.risultati)) << c.caso;
        EXPECT_EQ(l.giocata, c.giocata) << c.caso;
    }
    // February worked through: 12 has complement 78, times 4 is 312, over 6 is 52; 90 keeps 90 as
    // its complement.
    const LavoroMetodo1 l = calcolaMetodo1(febbraio, 2, 9, false);
    EXPECT_EQ(l.complementi, (Cinquina{78, 45, 1, 90, 87}));
    EXPECT_EQ(l.prodotti, (Cinquina{312, 180, 4, 360, 348}));
    EXPECT_EQ(l.moltiplicatore, 4);
    EXPECT_EQ(l.divisore, 6);
}

TEST(Metodo1, OltreLaQuindicesimaCifraSoloZeri)
{
    // 4 / 6 in the calculator mode with 20 characters: fifteen significant digits, then zeros.
    const QString t = scriviQuotiente(4.0 / 6, 20, true);
    EXPECT_EQ(t, ".666666666666667" + QString(4, '0'));
    EXPECT_EQ(numeroDaQuotiente(t), 1);   // 14 x 6 + 7 = 91
    // An empty quotient reads as zero, which is written 90.
    EXPECT_EQ(numeroDaQuotiente("."), 90);
}

TEST_F(FinestraQuadrato, Metodo1SullaPagina)
{
    apri(archivioQuattroMesi(20));
    // Before any run the decimals list has five lines with nothing after "  Dec  ".
    paginaMetodo1()->Command3_Click();
    EXPECT_EQ(unite(righe(paginaMetodo1()->List1)), unite(QStringList(5, "0  Dec  ")));

    f->Combo4->scegli(2);   // 3 colpi
    paginaMetodo1()->Command4_Click();
    // A header row plus one row for each month end of the archive: January, February and March.
    ASSERT_EQ(paginaMetodo1()->Fg2->rows(), 4);
    // 30/01 with 12, 45, 7, 80, 33: complements x 2 / 4 give 39, 22.5, 41.5, 5, 28.5.
    EXPECT_EQ(unite(riga(paginaMetodo1()->Fg2, 1, 10, 14)), unite({"39", "27", "46", "5", "33"}));
    const ArchivioEstrazioni &a = archivioInMemoria();
    for (int r = 1; r <= 3; ++r) {
        // Column 1 holds the case's draw number. The expected play is rebuilt from that draw's
        // Bari numbers, and a zero in it must show as an empty cell.
        const int d = cella(paginaMetodo1()->Fg2, r, 1).toInt();
        NumeriRuota n{};
        for (int k = 0; k < 5; ++k) n[k] = a.numero(d, BA, k + 1);
        const CasoFineMese c = verificaCinquina(a, d, BA, n, calcolaMetodo1(n, meseDiData(a.data(d)), 9, false).giocata, 3);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(cella(paginaMetodo1()->Fg2, r, 10 + k),
                      c.giocata[k] ? QString::number(c.giocata[k]) : QString());
        EXPECT_EQ(sfondo(paginaMetodo1()->Fg2, r, 5), ColoreVerdeChiaro);
        EXPECT_EQ(testo(paginaMetodo1()->Fg2, r, 12), ColoreRosso);
        EXPECT_TRUE(paginaMetodo1()->Fg2->cellBold(r, 12) && paginaMetodo1()->Fg2->cellBold(r, 3));
    }
    // The newest case, 30/03 (month 3: M 6, D 8), in the working table.
    EXPECT_EQ(paginaMetodo1()->Label11->text(), "6   30/03/2023");
    EXPECT_EQ(unite(riga(paginaMetodo1()->Fg5, 1, 1, 5)), unite({"21", "22", "23", "24", "25"}));
    EXPECT_EQ(unite(riga(paginaMetodo1()->Fg5, 3, 1, 5)), unite({"6", "6", "6", "6", "6"}));
    EXPECT_EQ(unite(riga(paginaMetodo1()->Fg5, 5, 1, 5)), unite({"8", "8", "8", "8", "8"}));
    EXPECT_EQ(cella(paginaMetodo1()->Fg5, 6, 1), "51.750000000");   // 69 x 6 / 8
    EXPECT_EQ(cella(paginaMetodo1()->Fg5, 7, 1), "63");             // 51 + 7 + 5
    // 27/02 (M 4, D 6) plays 17, 52, 78, 15, 50: 15 and 17 come out on 01/03.
    EXPECT_EQ(unite(riga(paginaMetodo1()->Fg2, 2, 10, 17)),
              unite({"17", "52", "78", "15", "50", "1", "01/03/2023", "2"}));
    EXPECT_EQ(sfondo(paginaMetodo1()->Fg2, 2, 10), ColoreGiallo);
    EXPECT_EQ(sfondo(paginaMetodo1()->Fg2, 2, 13), ColoreGiallo);
    EXPECT_EQ(sfondo(paginaMetodo1()->Fg2, 2, 11), Bianco);
    // The row header colour marks the outcome: green for positive, button face for negative,
    // orange for still open within the 3 colpi.
    EXPECT_EQ(sfondo(paginaMetodo1()->Fg2, 2, 0), ColoreVerde);
    EXPECT_EQ(sfondo(paginaMetodo1()->Fg2, 1, 0), Grid::buttonFace());
    EXPECT_EQ(sfondo(paginaMetodo1()->Fg2, 3, 0), ColoreArancio);
    EXPECT_TRUE(cella(paginaMetodo1()->Fg2, 1, 15).isEmpty());
    EXPECT_EQ(unite(righe(paginaMetodo1()->List3)),
              unite({QString::fromUtf8("N° Casi   3"), "Positivi  1", "Negativi  1", "In gioco  1"}));

    paginaMetodo1()->Command3_Click();
    // The integer part is padded to three digits, followed by the decimals of 51.750000000.
    EXPECT_EQ(righe(paginaMetodo1()->List1).value(0), "051  Dec  750000000");

    // A run in the calculator mode; a click shows the row's working with fixed decimals.
    paginaMetodo1()->Option1->setChecked(true);
    paginaMetodo1()->Combo2->scegli(6);
    paginaMetodo1()->Command4_Click();
    // Calculator mode with 6 counts characters, so 51.75 shows as 51.750.
    EXPECT_EQ(cella(paginaMetodo1()->Fg5, 6, 1), "51.750");
    const QString playCalcolatrice = cella(paginaMetodo1()->Fg2, 3, 10);
    paginaMetodo1()->Fg2->setRow(1);
    paginaMetodo1()->Fg2_Click();
    EXPECT_EQ(paginaMetodo1()->Label11->text(), "2   30/01/2023");
    // The clicked row's working uses fixed decimals, six as chosen: 45 x 2 / 4 = 22.5.
    EXPECT_EQ(cella(paginaMetodo1()->Fg5, 6, 2), "22.500000");
    EXPECT_EQ(cella(paginaMetodo1()->Fg2, 3, 10), playCalcolatrice);   // the grid keeps what the run wrote
    EXPECT_EQ(f->NumeroCifre, 6);
    EXPECT_EQ(righe(paginaMetodo1()->List3).size(), 4);
}
