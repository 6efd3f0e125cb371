// The groups A, B and C of the page "Formazioni classiche": the board, the groups and their
// accepted counts, the double click on the verification grid, and the groups' verification with
// the removal of numbers repeated in groups B and C.
#include "../../ui/testi_interi.h"
#include "ArchivioClassi.h"
#include "FinestraCiclo2.h"
#include "analysis/ciclo2/Gruppi.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QTabWidget>

using namespace piattaforma;

using namespace ciclo2;

namespace {

// A group's cells as the user reads them: "3 13 _ 23" (an empty cell between numbers as "_",
// trailing empty cells left out).
QString gruppo(const Grid *FgK1, int g)
{
    QStringList v;
    for (int c = 1; c <= 10; ++c) v << (testo(FgK1, g, c).isEmpty() ? QString("_") : testo(FgK1, g, c));
    while (!v.isEmpty() && v.last() == "_") v.removeLast();
    return v.join(' ');
}

// The selected group: the row painted yellow, the others white.
int gruppoScelto(const Grid *FgK1)
{
    int scelto = 0;
    for (int g = 1; g <= 3; ++g) {
        const bool giallo = fondo(FgK1, g, 1) == ColoreGiallo;
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(fondo(FgK1, g, c), giallo ? ColoreGiallo : Bianco);
        if (giallo) {
            EXPECT_EQ(scelto, 0) << "two groups selected";
            scelto = g;
        }
    }
    EXPECT_EQ(FgK1->row(), scelto);
    return scelto;
}

// The accepted counts of a group as digits ("0124").
QString accettati(const Grid *FgK2, int g)
{
    QString v;
    for (int k = 0; k <= 5; ++k)
        if (fondo(FgK2, g, k) == Ciano) v += QString::number(k);
    return v;
}

} // namespace

// ---- The engine ----

TEST(Gruppi, NumeriDiUnaCellaDellaVerifica)
{
    struct { QString cella; std::vector<int> numeri; } casi[] = {
        {"3 13", {3, 13}},      {" 03 13", {3, 13}}, {"3-13", {3, 13}},   {"3 13 23", {3, 13, 23}},
        {" 07", {7}},           {"", {}},            {"B", {}},           {"0 91 90", {90}},
        {"123 5", {5}},         {"1-90-45", {1, 90, 45}},
    };
    for (const auto &c : casi) EXPECT_EQ(numeriDiCella(c.cella), c.numeri) << c.cella.toStdString();
}

TEST(Gruppi, IDoppioniLascianoBeC)
{
    CelleGruppi celle{};
    celle[0] = {3, 13, 3, 0, 0, 0, 0, 0, 0, 0};       // A keeps its repeated 3
    celle[1] = {33, 13, 43, 33, 0, 0, 0, 0, 0, 0};    // 13 is in A, the second 33 earlier in B
    celle[2] = {73, 43, 0, 3, 73, 83, 0, 0, 0, 0};    // 43 in B, 3 in A, the second 73 earlier in C
    const DoppioniGruppi via = doppioniGruppi(celle);
    const DoppioniGruppi attesi = {{{}, {false, true, false, true}, {false, true, false, true, true}}};
    EXPECT_EQ(via, attesi);
}

// ---- The window ----

class GruppiCiclo2 : public FinestraCiclo2
{
protected:
    void SetUp() override
    {
        FinestraCiclo2::SetUp();
        apri(archivioClassi());
    }
    void scegliSulTabellone(std::initializer_list<int> numeri)
    {
        for (int n : numeri) {
            clic(paginaClassi()->FGK90, paginaClassi()->FGK90->rigaDi(n), paginaClassi()->FGK90->colonnaDi(n));
            paginaClassi()->FGK90_Click();
        }
    }
    // Writes the groups as the board would: for each group its numbers on the board, then
    // "Aggiunge numero a riga selezionata".
    void gruppi(std::initializer_list<std::initializer_list<int>> tre)
    {
        clic(paginaClassi()->FgK1, 1, 0);
        paginaClassi()->FgK1_Click();
        for (const auto &g : tre) {
            paginaClassi()->Command49_Click();
            scegliSulTabellone(g);
            paginaClassi()->Command46_Click();
        }
    }
    void accetta(int g, std::initializer_list<int> conteggi)
    {
        for (int k = 0; k <= 5; ++k) paginaClassi()->FgK2->setCellBackColor(g, k, Bianco);
        for (int k : conteggi) {
            clic(paginaClassi()->FgK2, g, k);
            paginaClassi()->FgK2_Click();
        }
    }
};

TEST_F(GruppiCiclo2, IlTabelloneTieneDieciNumeri)
{
    scegliSulTabellone({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(paginaClassi()->FGK90->scelti(ColoreGiallo).size(), 10u);
    EXPECT_TRUE(paginaClassi()->FGK90->cellBold(0, 0));
    scegliSulTabellone({11});   // an eleventh changes nothing
    EXPECT_EQ(fondo(paginaClassi()->FGK90, 1, 0), Bianco);
    scegliSulTabellone({5});    // a chosen one is freed
    EXPECT_EQ(fondo(paginaClassi()->FGK90, 0, 4), Bianco);
    EXPECT_FALSE(paginaClassi()->FGK90->cellBold(0, 4));
    scegliSulTabellone({11});
    EXPECT_EQ(fondo(paginaClassi()->FGK90, 1, 0), ColoreGiallo);
    paginaClassi()->Command49_Click();
    EXPECT_TRUE(paginaClassi()->FGK90->scelti(ColoreGiallo).empty());
    EXPECT_FALSE(paginaClassi()->FGK90->cellBold(1, 0));
}

TEST_F(GruppiCiclo2, IGruppiSiRiempionoAGiro)
{
    EXPECT_EQ(gruppoScelto(paginaClassi()->FgK1), 1);   // A at load
    scegliSulTabellone({40, 3, 13});
    for (int volta = 0; volta < 4; ++volta) paginaClassi()->Command46_Click();   // A, B, C, A again
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(gruppo(paginaClassi()->FgK1, g), "3 13 40") << g;
    EXPECT_EQ(gruppoScelto(paginaClassi()->FgK1), 2);
    EXPECT_EQ(paginaClassi()->FGK90->scelti(ColoreGiallo).size(), 3u);   // the board is left as it was

    // Nothing on the board, or an empty class list: the group is emptied, the selection moves on.
    paginaClassi()->Command49_Click();
    paginaClassi()->Command46_Click();
    EXPECT_EQ(gruppo(paginaClassi()->FgK1, 2), "");
    EXPECT_EQ(gruppoScelto(paginaClassi()->FgK1), 3);
    paginaClassi()->Command48_Click();
    EXPECT_EQ(gruppo(paginaClassi()->FgK1, 3), "");
    EXPECT_EQ(gruppoScelto(paginaClassi()->FgK1), 1);

    // The members of a class into the selected group.
    paginaClassi()->Command19_Click();
    clic(paginaClassi()->FgSerie, 1, 4 + 3);
    paginaClassi()->FgSerie_DblClick();
    paginaClassi()->Command48_Click();
    EXPECT_EQ(gruppo(paginaClassi()->FgK1, 1), "3 13 23 33 43 53 63 73 83");
    EXPECT_EQ(gruppoScelto(paginaClassi()->FgK1), 2);
}

TEST_F(GruppiCiclo2, ClicEDoppioClicSuiGruppi)
{
    gruppi({{1, 2, 3, 4}, {10, 20, 30, 40}, {50, 60}});
    clic(paginaClassi()->FgK1, 2, 5);
    paginaClassi()->FgK1_Click();
    EXPECT_EQ(gruppoScelto(paginaClassi()->FgK1), 2);

    // A number cell empties itself alone; the group's cell empties the group.
    clic(paginaClassi()->FgK1, 2, 3);
    paginaClassi()->FgK1_Click();
    paginaClassi()->FgK1_DblClick();
    EXPECT_EQ(gruppo(paginaClassi()->FgK1, 2), "10 20 _ 40");
    clic(paginaClassi()->FgK1, 3, 0);
    paginaClassi()->FgK1_Click();
    paginaClassi()->FgK1_DblClick();
    EXPECT_EQ(gruppo(paginaClassi()->FgK1, 3), "");
    EXPECT_EQ(gruppo(paginaClassi()->FgK1, 1), "1 2 3 4");
    EXPECT_EQ(gruppoScelto(paginaClassi()->FgK1), 3);

    // The selected group onto the board, alone.
    clic(paginaClassi()->FgK1, 2, 1);
    paginaClassi()->FgK1_Click();
    scegliSulTabellone({77});
    paginaClassi()->Command50_Click();
    EXPECT_EQ(paginaClassi()->FGK90->scelti(ColoreGiallo), (std::vector<int>{10, 20, 40}));
    EXPECT_TRUE(paginaClassi()->FGK90->cellBold(paginaClassi()->FGK90->rigaDi(20),
                                                paginaClassi()->FGK90->colonnaDi(20)));
    clic(paginaClassi()->FgK1, 3, 1);
    paginaClassi()->FgK1_Click();
    paginaClassi()->Command50_Click();
    EXPECT_TRUE(paginaClassi()->FGK90->scelti(ColoreGiallo).empty());
}

TEST_F(GruppiCiclo2, IConteggiAccettati)
{
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(accettati(paginaClassi()->FgK2, g), "") << g;
    paginaClassi()->Label20_Click();
    clic(paginaClassi()->FgK2, 2, 3);
    paginaClassi()->FgK2_Click();
    EXPECT_EQ(accettati(paginaClassi()->FgK2, 2), "01245");
    paginaClassi()->Label19_Click();
    paginaClassi()->Label21_Click();
    EXPECT_EQ(accettati(paginaClassi()->FgK2, 1), "012345");
    paginaClassi()->Label24_Click();
    EXPECT_EQ(accettati(paginaClassi()->FgK2, 3), "");
    paginaClassi()->Label23_Click();
    paginaClassi()->Label22_Click();
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(accettati(paginaClassi()->FgK2, g), "") << g;
    for (SelezionaTutte *l : {paginaClassi()->Label19, paginaClassi()->Label20, paginaClassi()->Label21,
                              paginaClassi()->Label22, paginaClassi()->Label23, paginaClassi()->Label24})
        EXPECT_EQ(l->toolTip(), "Seleziona tutti");
}

TEST_F(GruppiCiclo2, IlDoppioClicSullaVerificaSegnaINumeriDeiGruppi)
{
    gruppi({{3, 13, 33}, {23, 30}, {1, 31}});
    f->SSTab2->setCurrentIndex(2);
    imposta(15, 2, 0, 2);
    f->Command12_Click();
    paginaClassi()->Command47_Click();   // nothing accepted: three negative rows to click on
    ASSERT_EQ(f->Fg1->rows(), 4);
    auto rossi = [&] {
        QStringList v;
        for (int g = 1; g <= 3; ++g)
            for (int c = 1; c <= 10; ++c) {
                const Colore colore = paginaClassi()->FgK1->cellForeColor(g, c);
                if (colore == ColoreRosso) v << testo(paginaClassi()->FgK1, g, c);
                else EXPECT_EQ(colore, Nero) << g << ',' << c;
            }
        return v.join(' ');
    };
    auto doppioClic = [&](int c, const QString &cella) {
        f->Fg1->setTextMatrix(1, c, cella);
        clic(f->Fg1, 1, c);
        f->Fg1_DblClick();
    };
    struct { QString cella; QString rossi; } casi[] = {
        // Each number whole, however the verification wrote it: never 3 and 3 out of "3 13".
        {"3 13", "3 13"}, {" 03 13 23", "3 13 23"}, {"3-13-30", "3 13 30"}, {"1 31", "1 31"},
        {"", ""},
    };
    for (const auto &c : casi) {
        doppioClic(5, c.cella);
        EXPECT_EQ(rossi(), c.rossi) << c.cella.toStdString();
    }

    // Only the wheel columns, only on this page; the grid itself is not changed.
    doppioClic(5, "3 13");
    for (int c : {0, 1, 4, 16}) {
        doppioClic(c, "1 31");
        EXPECT_EQ(rossi(), "3 13") << c;
    }
    f->SSTab2->setCurrentIndex(3);
    doppioClic(15, "1 31");
    EXPECT_EQ(rossi(), "3 13");
    EXPECT_EQ(testo(f->Fg1, 1, 15), "1 31");

    // A verification's own cell, end to end: the class verification writes "3 13 23".
    f->SSTab2->setCurrentIndex(2);
    paginaClassi()->Command19_Click();
    clic(paginaClassi()->FgSerie, 3, 4 + 3);
    paginaClassi()->FgSerie_DblClick();
    paginaClassi()->ComboSorte->scegliTesto("3");
    paginaClassi()->Command29_Click();
    ASSERT_EQ(testo(f->Fg1, 3, 5), "3 13 23");
    clic(f->Fg1, 3, 5);
    f->Fg1_DblClick();
    EXPECT_EQ(rossi(), "3 13 23");
    // Filling a group turns every number black again.
    paginaClassi()->Command46_Click();
    EXPECT_EQ(rossi(), "");
}

namespace {

struct RigaGruppi
{
    QString colpo;
    std::vector<std::pair<int, QString>> ruote;
    QString sorti;
};

} // namespace

TEST_F(GruppiCiclo2, VerificaDeiGruppiCicloPerCiclo)
{
    imposta(15, 2, 0, 2);
    ruote({BA, NA});
    f->Command12_Click();
    paginaClassi()->Command19_Click();   // the hits go under size 9, the cadences'
    // B repeats 13 of A; C repeats 33 of B and its own 73.
    gruppi({{3, 13, 23}, {33, 43, 13}, {73, 83, 33}});
    paginaClassi()->FgK1->setTextMatrix(3, 4, "73");
    EXPECT_EQ(gruppo(paginaClassi()->FgK1, 2), "13 33 43");

    struct Caso
    {
        std::string nome;
        std::initializer_list<int> a, b, c;
        int sorte;
        RigaGruppi righe[3];
        std::vector<std::pair<int, int>> esiti;   // sorte reached, hits (at size 9)
        int positivi;
    } casi[] = {
        // Exactly two of A and none of B or C: 3 23 on Napoli in draw 1.
        {"A 1-2", {1, 2}, {0}, {0}, 2, {{"", {}, ""}, {"", {}, ""}, {"1", {{NA, " 03 23"}}, "2"}}, {{2, 1}}, 1},
        // Two or three of A: both wheels of draw 1.
        {"A 2-3", {2, 3}, {0}, {0}, 2,
         {{"", {}, ""}, {"", {}, ""}, {"1", {{BA, " 03 13 23"}, {NA, " 03 23"}}, "32"}}, {{2, 1}, {3, 1}}, 1},
        // Two of B, any of A, at most one of C: 33 43 on Bari in draw 5.
        {"B 2", {0, 1, 2, 3, 4, 5}, {2}, {0, 1}, 2, {{"1", {{BA, " 33 43"}}, "2"}, {"", {}, ""}, {"", {}, ""}}, {{2, 1}}, 1},
        // Any count of every group with "Sorte" 1: the first draw with any group number.
        {"tutti", {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, 1,
         {{"1", {{BA, " 33 43"}}, "2"}, {"1", {{BA, " 13"}, {NA, " 03"}}, "11"}, {"1", {{BA, " 03 13 23"}, {NA, " 03 23"}}, "32"}},
         {{1, 2}, {2, 2}, {3, 1}}, 3},
        // Only one of A can never reach "Sorte" 2; nothing accepted, nothing is a hit.
        {"A 1", {1}, {0}, {0}, 2, {{"", {}, ""}, {"", {}, ""}, {"", {}, ""}}, {}, 0},
        {"nessuno", {}, {}, {}, 1, {{"", {}, ""}, {"", {}, ""}, {"", {}, ""}}, {}, 0},
    };
    for (const Caso &c : casi) {
        accetta(1, c.a);
        accetta(2, c.b);
        accetta(3, c.c);
        paginaClassi()->ComboSorte->scegliTesto(QString::number(c.sorte));
        premi("Command47");

        // The repeated numbers left B and C for good.
        EXPECT_EQ(gruppo(paginaClassi()->FgK1, 1), "3 13 23");
        EXPECT_EQ(gruppo(paginaClassi()->FgK1, 2), "_ 33 43");
        EXPECT_EQ(gruppo(paginaClassi()->FgK1, 3), "_ 73 83");

        ASSERT_EQ(f->Fg1->rows(), 4) << c.nome;
        for (int r = 1; r <= 3; ++r) {
            const RigaGruppi &a = c.righe[r - 1];
            EXPECT_EQ(testo(f->Fg1, r, 0), QString::number(r));
            EXPECT_EQ(fondo(f->Fg1, r, 3), ColoreGialloChiaro);
            EXPECT_EQ(testo(f->Fg1, r, 4), a.colpo) << c.nome << " riga " << r;
            for (int w = 0; w < NumeroRuote; ++w) {
                QString atteso;
                for (const auto &[ruota, t] : a.ruote)
                    if (ruota == w) atteso = t;
                EXPECT_EQ(testo(f->Fg1, r, 5 + w), atteso) << c.nome << " riga " << r << " ruota " << w;
                EXPECT_EQ(fondo(f->Fg1, r, 5 + w), atteso.isEmpty() ? Bianco : ColoreVerdeMedio);
            }
            EXPECT_EQ(testo(f->Fg1, r, 16), a.sorti) << c.nome << " riga " << r;
            EXPECT_EQ(fondo(f->Fg1, r, 0), a.colpo.isEmpty() ? Bianco : VerdePuro);
            EXPECT_TRUE(f->Fg1->cellBold(r, 16));
            EXPECT_EQ(f->Fg1->cellForeColor(r, 16), RossoPuro);
        }
        for (int s = 1; s <= 10; ++s)
            for (int k = 1; k <= 5; ++k) {
                int atteso = 0;
                for (auto [sorte, colpi] : c.esiti)
                    if (s == 9 && k == sorte) atteso = colpi;
                EXPECT_EQ(f->Esiti[s][k], atteso) << c.nome << ' ' << s << ',' << k;
                EXPECT_EQ(testo(f->FgStat, s, k), atteso ? QString::number(atteso) : QString());
            }
        EXPECT_EQ(f->CicliPositivi, c.positivi) << c.nome;
        EXPECT_EQ(testo(f->FgStat2, 2, 1), QString::number(c.positivi));
        EXPECT_EQ(testo(f->FgStat2, 2, 2), c.positivi == 3 ? "100.0" : c.positivi == 1 ? "33.3" : "0.0");
    }
}

TEST_F(GruppiCiclo2, LaVerificaLeggeColpiENonIlSelettore)
{
    imposta(15, 2, 0, 2);
    f->Command12_Click();   // Bari alone
    gruppi({{3, 23}});
    accetta(1, {2});
    accetta(2, {0});
    accetta(3, {0});
    ruote({NA});            // the picker is not read again
    f->ComboColpi->scegliTesto("7");
    premi("Command47");
    EXPECT_EQ(f->NumeroColpi, 7);
    EXPECT_EQ(testo(f->Fg1, 3, 5), " 03 23");
    EXPECT_EQ(testo(f->Fg1, 3, 10), "");
    // Before any class count there is no size to count the hits under: the outcome table stays
    // empty while the summary counts the positive cycle.
    EXPECT_EQ(paginaClassi()->DimensioneClasse, 0);
    for (int s = 1; s <= 10; ++s)
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(testo(f->FgStat, s, k), "");
    EXPECT_EQ(testo(f->FgStat2, 2, 1), "1");
}

TEST_F(FinestraCiclo2, GruppiPrimaDelRilevamentoESenzaCicli)
{
    apri(archivioClassi());
    paginaClassi()->Label19_Click();
    paginaClassi()->Label20_Click();
    paginaClassi()->Label21_Click();
    paginaClassi()->Command47_Click();   // the 49 empty design rows: no wheel is examined yet
    ASSERT_EQ(f->Fg1->rows(), 50);
    EXPECT_EQ(testo(f->FgStat2, 1, 1), "49");
    EXPECT_EQ(testo(f->FgStat2, 3, 2), "100.0");

    // No cycle listed: the counts are written, the shares left empty.
    ArchivioDiProva una;
    una.estrazione("03/01/2023", {{BA, {3, 13, 23, 1, 10}}});
    apri(una);
    f->Command12_Click();
    ASSERT_EQ(f->numeroCicliTabella(), 0);
    paginaClassi()->Label19_Click();
    paginaClassi()->ComboSorte->scegliTesto("1");
    paginaClassi()->Command47_Click();
    EXPECT_EQ(f->Fg1->rows(), 1);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(testo(f->FgStat2, r, 1), "0") << r;
        EXPECT_EQ(testo(f->FgStat2, r, 2), "") << r;
        EXPECT_EQ(f->FgStat2->cellBarPercent(r, 2), 0) << r;
    }
    paginaClassi()->Command29_Click();   // the class verification alike
    EXPECT_EQ(testo(f->FgStat2, 3, 1), "0");
    EXPECT_EQ(testo(f->FgStat2, 3, 2), "");
}

TEST_F(FinestraCiclo2, GruppiSulleEstrazioniReali)
{
    apri(archivioRealeCondiviso());
    f->show();
    f->SSTab2->setCurrentIndex(2);
    f->Command12_Click();
    paginaClassi()->Command3_Click();
    clic(paginaClassi()->FgSerie, 1, 4 + 4);
    paginaClassi()->FgSerie_DblClick();
    paginaClassi()->Command48_Click();   // decade 4 into A
    for (int n : {5, 15, 25, 35, 45}) {
        clic(paginaClassi()->FGK90, paginaClassi()->FGK90->rigaDi(n), paginaClassi()->FGK90->colonnaDi(n));
        paginaClassi()->FGK90_Click();
    }
    paginaClassi()->Command46_Click();   // cadence 5 into B: 45 is in A already
    paginaClassi()->Label19_Click();
    paginaClassi()->Label20_Click();
    paginaClassi()->Label21_Click();     // C is empty: it always shows 0 numbers
    paginaClassi()->Command47_Click();
    EXPECT_EQ(testo(paginaClassi()->FgK1, 2, 5), "");
    EXPECT_EQ(testo(f->FgStat2, 1, 1), "15");
    // Each positive cycle's first hit: a wheel of the colpo's draw with two or more group numbers.
    const ArchivioEstrazioni &a = archivioInMemoria();
    for (int r = 1; r <= 15; ++r) {
        if (testo(f->Fg1, r, 4).isEmpty()) continue;
        const int e = int(f->Fg1->valueMatrix(r, 1)) + int(f->Fg1->valueMatrix(r, 4)) - 1;
        const QStringList numeri = testo(f->Fg1, r, 5).split(' ', Qt::SkipEmptyParts);
        EXPECT_GE(numeri.size(), 2) << r;
        for (const QString &n : numeri) {
            EXPECT_EQ(n.size(), 2);
            EXPECT_TRUE(a.uscito(e, BA, n.toInt())) << r << ' ' << n.toStdString();
        }
    }
    clic(f->Fg1, 1, 5);
    f->Fg1_DblClick();
    scatta(f.get(), "ciclo2_gruppi");
    const QStringList tagliati = testiTagliati(f.get());
    EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join('\n').toStdString();
}
