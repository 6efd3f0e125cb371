// The page "Serie e ambetti": the board with the chosen numbers and their ambetti, the hand-over of
// the ambi-in-cycles window (ConfiguraAMbetti), "VERIFICA AMBETTI", "VERIFICA SERIE" and the check
// of the ambetti after the reference draw, worked by hand on eight draws; then a run on the real
// archive.
#include "../../ui/testi_interi.h"
#include "FinestraCiclo2.h"
#include "analysis/ciclo2/Ambetti.h"
#include "ui/BarraEstrazione.h"
#include "ui/TabelloneNumeri.h"
#include <QTabWidget>
#include <set>

using namespace piattaforma;

using namespace ciclo2;

namespace {

// Eight draws on Bari and Napoli. With reference 6, "Durata" 2, "Salto" 0 and "Colpi" 3 the cycles
// are 1: draws 5..6, window 5..7; 2: draws 3..4, window 3..5; 3: draws 1..2, window 1..3.
// The ambetti of 5, 6 and 7 are 6-4, 5-8, 7-4 and 6-8: 6-4 on Bari and 5-8 on Napoli in draw 1,
// 7-4 on Bari in draw 3 (positions 1 and 3), nothing in draws 4 to 7, and after the reference 7-4
// on Napoli and 6-8 on Bari in draw 8.
const ArchivioEstrazioni &archivioAmbetti()
{
    static const ArchivioDiProva a = [] {
        ArchivioDiProva p;
        p.estrazione("02/01/2024", {{BA, {6, 4, 1, 2, 3}}, {NA, {5, 8, 9, 11, 12}}});
        p.estrazione("04/01/2024", {{BA, {21, 22, 23, 24, 25}}, {NA, {26, 27, 28, 29, 31}}});
        p.estrazione("06/01/2024", {{BA, {7, 32, 4, 33, 34}}, {NA, {35, 36, 37, 38, 39}}});
        p.estrazione("09/01/2024", {{BA, {40, 41, 42, 43, 44}}, {NA, {45, 46, 47, 48, 49}}});
        p.estrazione("11/01/2024", {{BA, {50, 51, 52, 53, 54}}, {NA, {55, 56, 57, 58, 59}}});
        p.estrazione("13/01/2024", {{BA, {60, 61, 62, 63, 64}}, {NA, {65, 66, 67, 68, 69}}});
        p.estrazione("16/01/2024", {{BA, {70, 6, 71, 72, 73}}, {NA, {74, 75, 76, 77, 78}}});
        p.estrazione("18/01/2024", {{BA, {6, 8, 80, 81, 82}}, {NA, {7, 4, 83, 84, 85}}});
        return p;
    }();
    return a.estrazioni();
}

QStringList riga(const Grid *g, int r, int da = 0, int a = -1)
{
    QStringList s;
    for (int c = da; c <= (a < 0 ? g->cols() - 1 : a); ++c) s << testo(g, r, c);
    return s;
}

} // namespace

class PaginaAmbetti : public FinestraCiclo2
{
protected:
    void SetUp() override
    {
        FinestraCiclo2::SetUp();
        apri(archivioAmbetti());
        f->Hs2->setValue(6);
        imposta(15, 2, 0, 3);
        ruote({BA, NA});
        f->Command12_Click();
    }
    void segna(int n)
    {
        clic(paginaAmbetti()->Fg90, (n - 1) / 10, (n - 1) % 10);
        paginaAmbetti()->Fg90_Click();
    }
    void scegli(std::initializer_list<int> numeri)
    {
        paginaAmbetti()->Command9_Click();
        for (int n : numeri) segna(n);
    }
    std::vector<int> segnati() const { return paginaAmbetti()->Fg90->scelti(ColoreGiallo); }
};

TEST_F(PaginaAmbetti, AmbettiDiTreNumeriScelti)
{
    scegli({7, 5, 6});
    EXPECT_EQ(segnati(), (std::vector<int>{5, 6, 7}));
    EXPECT_TRUE(paginaAmbetti()->Fg90->cellBold(0, 4));
    ASSERT_EQ(paginaAmbetti()->FgN->rows(), 4);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(riga(paginaAmbetti()->FgN, i), (QStringList{QString::number(i), QString::number(i + 4)}));
    const QStringList attesi[] = {
        {"1", "1-2", "6", "4"}, {"2", "1-3", "5", "8"}, {"3", "1-3", "7", "4"}, {"4", "2-3", "6", "8"}};
    ASSERT_EQ(paginaAmbetti()->Fg91->rows(), 5);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(riga(paginaAmbetti()->Fg91, k), attesi[k - 1]) << k;
        for (int c = 2; c <= 3; ++c) {
            EXPECT_TRUE(paginaAmbetti()->Fg91->cellBold(k, c));
            EXPECT_EQ(fondo(paginaAmbetti()->Fg91, k, c), ColoreGialloMedio);
        }
        EXPECT_EQ(fondo(paginaAmbetti()->Fg91, k, 1), Bianco);
    }

    // One number: no ambetto, no colour.
    scegli({44});
    EXPECT_EQ(paginaAmbetti()->FgN->rows(), 2);
    EXPECT_EQ(paginaAmbetti()->Fg91->rows(), 1);
    // The reset: board, list and ambetti emptied.
    scegli({1, 90});
    EXPECT_EQ(riga(paginaAmbetti()->Fg91, 1), (QStringList{"1", "1-2", "1", "89"}));
    EXPECT_EQ(riga(paginaAmbetti()->Fg91, 2), (QStringList{"2", "1-2", "90", "2"}));
    premi("Command9");
    EXPECT_TRUE(segnati().empty());
    EXPECT_FALSE(paginaAmbetti()->Fg90->cellBold(0, 0));
    EXPECT_EQ(paginaAmbetti()->FgN->rows(), 1);
    EXPECT_EQ(paginaAmbetti()->Fg91->rows(), 1);
}

TEST_F(PaginaAmbetti, DieciNumeriAlPiu)
{
    scegli({1, 11, 21, 31, 41, 51, 61, 71, 81, 85});
    EXPECT_EQ(paginaAmbetti()->Fg91->rows(), 181);
    // A click on a white cell changes no colour, but the lists are built again from the board.
    paginaAmbetti()->Fg91->setRows(3);
    segna(50);
    EXPECT_EQ(segnati().size(), 10u);
    EXPECT_EQ(paginaAmbetti()->Fg91->rows(), 181);
    // A click on a marked one frees it.
    segna(85);
    EXPECT_EQ(segnati().size(), 9u);
    EXPECT_EQ(paginaAmbetti()->FgN->rows(), 10);
    EXPECT_FALSE(paginaAmbetti()->Fg90->cellBold(8, 4));
    premi("Command60");   // the button rebuilds the same lists
    EXPECT_EQ(paginaAmbetti()->FgN->rows(), 10);
    EXPECT_EQ(riga(paginaAmbetti()->FgN, 9), (QStringList{"9", "81"}));
}

// The ambi-in-cycles window marks its numbers on the board (more than ten can be) and calls
// ConfiguraAMbetti: the first ten are used, the others unmarked, and the user is told.
TEST_F(PaginaAmbetti, ConfiguraAmbettiConPiuDiDieciNumeri)
{
    // Ten numbers at least three apart give 45 pairs of four ambetti each.
    const std::vector<int> dodici = {3, 9, 14, 22, 27, 35, 41, 50, 63, 70, 77, 88};
    paginaAmbetti()->Command9_Click();
    for (int n : dodici) paginaAmbetti()->Fg90->segna(n, ColoreGiallo, true);
    paginaAmbetti()->ConfiguraAMbetti();

    const std::vector<int> dieci(dodici.begin(), dodici.begin() + 10);
    ASSERT_EQ(paginaAmbetti()->FgN->rows(), 11);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(riga(paginaAmbetti()->FgN, i),
                  (QStringList{QString::number(i), QString::number(dieci[size_t(i - 1)])}));
    const std::vector<Ambetto> ambetti = costruisciAmbetti(dieci);
    ASSERT_EQ(paginaAmbetti()->Fg91->rows(), int(ambetti.size()) + 1);
    EXPECT_EQ(ambetti.size(), 180u);
    for (int k = 1; k <= int(ambetti.size()); ++k) {
        const Ambetto &a = ambetti[size_t(k - 1)];
        EXPECT_EQ(riga(paginaAmbetti()->Fg91, k), (QStringList{QString::number(k),
                                                 QString::number(a.primo) + '-' + QString::number(a.secondo),
                                                 QString::number(a.n1), QString::number(a.n2)}));
    }
    EXPECT_EQ(segnati(), dieci);
    EXPECT_FALSE(paginaAmbetti()->Fg90->cellBold(8, 7));   // 88, past the tenth, unmarked
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_TRUE(dialoghi.mostrati[0].testo.contains("dieci"));

    // The board works on as after any other choice.
    segna(3);
    EXPECT_EQ(paginaAmbetti()->FgN->rows(), 10);
    EXPECT_EQ(testo(paginaAmbetti()->FgN, 1, 1), "9");
    segna(4);
    EXPECT_EQ(paginaAmbetti()->FgN->rows(), 11);
    EXPECT_EQ(dialoghi.mostrati.size(), 1u);
}

TEST_F(PaginaAmbetti, CopiaNumeriInSelezione)
{
    paginaAmbate()->FgA1->segna(33, ColoreGiallo, true);
    scegli({5, 6, 7});
    premi("Command30");
    EXPECT_EQ(f->SSTab2->currentIndex(), 4);
    EXPECT_EQ(paginaAmbate()->FgA1->scelti(ColoreGiallo), (std::vector<int>{5, 6, 7}));
    EXPECT_TRUE(paginaAmbate()->FgA1->cellBold(0, 5));
    EXPECT_FALSE(paginaAmbate()->FgA1->cellBold(3, 2));
    premi("Command9");
    premi("Command30");
    EXPECT_TRUE(paginaAmbate()->FgA1->scelti(ColoreGiallo).empty());
    EXPECT_FALSE(paginaAmbate()->FgA1->cellBold(0, 5));
}

TEST_F(PaginaAmbetti, VerificaAmbetti)
{
    scegli({5, 6, 7});
    premi("Command4");
    const QStringList attese[] = {
        {"1", "5", "11/01/2024", "6", "13/01/2024", "7", "16/01/2024", "", "", "", ""},
        {"2", "3", "06/01/2024", "4", "09/01/2024", "5", "11/01/2024", "1", "BA", "7", "4"},
        // Two wheels in one draw and a later hit: three rows, the first in the cycle's row.
        {"3", "1", "02/01/2024", "2", "04/01/2024", "3", "06/01/2024", "1", "BA", "6", "4"},
        {"3", "", "", "", "", "", "", "1", "NA", "5", "8"},
        {"3", "", "", "", "", "", "", "3", "BA", "7", "4"},
    };
    ASSERT_EQ(paginaAmbetti()->FgY->rows(), 6);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(riga(paginaAmbetti()->FgY, r), attese[r - 1]) << r;
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 0), r == 1 ? Bianco : ColoreVerde) << r;
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 9), ColoreArancioChiaro);
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 10), ColoreArancioChiaro);
        EXPECT_TRUE(paginaAmbetti()->FgY->cellBold(r, 8) && paginaAmbetti()->FgY->cellBold(r, 9) &&
                    paginaAmbetti()->FgY->cellBold(r, 10));
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 1), ColoreVerdeChiaro);
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 2), ColoreVerdeChiaro);
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 3), ColoreGialloChiaro);
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 4), ColoreGialloChiaro);
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 5), ColoreAzzurroChiaro);
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 6), ColoreAzzurroChiaro);
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 7), Bianco);
    }
    EXPECT_EQ(f->Esiti[2][2], 4);
    EXPECT_EQ(f->CicliPositivi, 2);
    EXPECT_EQ(testo(f->FgStat, 2, 2), "4");
    EXPECT_EQ(testo(f->FgStat2, 2, 1), "2");
    EXPECT_EQ(testo(f->FgStat2, 3, 1), "1");
    EXPECT_EQ(f->Fg1->rows(), 1);

    // With positions 1 and 2 only, 7-4 (drawn first and third in draw 3) is no hit.
    posizioni({1, 2});
    f->Command12_Click();
    premi("Command4");
    EXPECT_EQ(paginaAmbetti()->FgY->rows(), 5);
    EXPECT_EQ(riga(paginaAmbetti()->FgY, 2, 7), (QStringList{"", "", "", ""}));
    EXPECT_EQ(f->CicliPositivi, 1);

    // No ambetto: one row per cycle, no positive cycle.
    scegli({44});
    premi("Command4");
    EXPECT_EQ(paginaAmbetti()->FgY->rows(), 4);
    EXPECT_EQ(f->CicliPositivi, 0);
    EXPECT_EQ(testo(f->FgStat2, 3, 2), "100.0");

    // Without a current row in the list of the best pairs nothing runs.
    paginaNumeri()->FgX->setRows(1);
    scegli({5, 6, 7});
    premi("Command4");
    EXPECT_EQ(paginaAmbetti()->FgY->rows(), 4);
    premi("Command7");
    EXPECT_EQ(f->Fg1->rows(), 1);
    premi("Command41");
    EXPECT_EQ(paginaAmbetti()->FgY->rows(), 4);
}

TEST_F(PaginaAmbetti, VerificaSerie)
{
    struct Riga { QString colpo, ba, na, sorti; };
    struct {
        std::vector<int> numeri; int sorte; Riga righe[3]; std::vector<std::array<int, 3>> esiti; int positivi;
    } casi[] = {
        {{4, 6, 7}, 1, {{"3", "6", "", "1"}, {"1", "7-4", "", "2"}, {"1", "6-4", "", "2"}}, {{3, 1, 1}, {3, 2, 2}}, 3},
        {{4, 6, 7}, 2, {{"", "", "", ""}, {"1", "7-4", "", "2"}, {"1", "6-4", "", "2"}}, {{3, 2, 2}}, 2},
        {{4, 6, 7}, 3, {{"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}}, {}, 0},
        // Two wheels in the first hit draw: both filled, "Sorti" 22.
        {{4, 5, 6, 7, 8}, 1, {{"3", "6", "", "1"}, {"1", "7-4", "", "2"}, {"1", "6-4", "5-8", "22"}},
         {{5, 1, 1}, {5, 2, 3}}, 3},
    };
    for (const auto &c : casi) {
        const std::string caso = "sorte " + std::to_string(c.sorte) + " numeri " + std::to_string(c.numeri.size());
        paginaAmbetti()->Command9_Click();
        for (int n : c.numeri) segna(n);
        paginaAmbetti()->Comboss->scegliTesto(QString::number(c.sorte));
        premi("Command7");
        ASSERT_EQ(f->Fg1->rows(), 4) << caso;
        for (int r = 1; r <= 3; ++r) {
            const Riga &a = c.righe[r - 1];
            EXPECT_EQ(riga(f->Fg1, r, 0, 3), riga(paginaNumeri()->FgCicli, r, 0, 3));
            EXPECT_EQ(fondo(f->Fg1, r, 1), ColoreVerdeChiaro);
            EXPECT_EQ(testo(f->Fg1, r, 4), a.colpo) << caso << " riga " << r;
            EXPECT_EQ(testo(f->Fg1, r, 5), a.ba) << caso << " riga " << r;
            EXPECT_EQ(testo(f->Fg1, r, 10), a.na) << caso << " riga " << r;
            EXPECT_EQ(fondo(f->Fg1, r, 5), a.ba.isEmpty() ? Bianco : ColoreVerdeMedio);
            EXPECT_EQ(testo(f->Fg1, r, 16), a.sorti) << caso << " riga " << r;
            EXPECT_EQ(fondo(f->Fg1, r, 0), a.colpo.isEmpty() ? Bianco : ColoreVerde);
            EXPECT_TRUE(f->Fg1->cellBold(r, 16));
            EXPECT_EQ(f->Fg1->cellForeColor(r, 16), RossoPuro);
        }
        TabellaEsiti attesi{};
        for (const auto &e : c.esiti) attesi[size_t(e[0])][size_t(e[1])] = e[2];
        EXPECT_EQ(f->Esiti, attesi) << caso;
        EXPECT_EQ(f->CicliPositivi, c.positivi) << caso;
        EXPECT_EQ(testo(f->FgStat2, 2, 1), QString::number(c.positivi));
    }
    // An empty list of numbers: a series of no number, never positive.
    paginaAmbetti()->Command9_Click();
    paginaAmbetti()->Comboss->scegliTesto("1");
    premi("Command7");
    EXPECT_EQ(f->CicliPositivi, 0);
}

TEST_F(PaginaAmbetti, AmbettiDopoIlRiferimento)
{
    scegli({5, 6, 7});
    premi("Command4");
    premi("Command41");
    ASSERT_EQ(paginaAmbetti()->FgY->rows(), 3);
    // Draw 8, the second after the reference: 7-4 (third ambetto) before 6-8 (fourth).
    EXPECT_EQ(riga(paginaAmbetti()->FgY, 1),
              (QStringList{"", "8", "18/01/2024", "", "", "", "", "2", "NA", "7", "4"}));
    EXPECT_EQ(riga(paginaAmbetti()->FgY, 2),
              (QStringList{"", "8", "18/01/2024", "", "", "", "", "2", "BA", "6", "8"}));
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 0), Ciano);
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 9), ColoreAzzurroMedio);
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 10), ColoreAzzurroMedio);
        EXPECT_TRUE(paginaAmbetti()->FgY->cellBold(r, 8));
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 2), ColoreVerdeChiaro);
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 4), ColoreGialloChiaro);
        EXPECT_EQ(fondo(paginaAmbetti()->FgY, r, 6), ColoreAzzurroChiaro);
    }
    // The outcome tables are emptied: this check counts no cycle.
    EXPECT_EQ(testo(f->FgStat, 2, 2), "");
    EXPECT_EQ(testo(f->FgStat2, 1, 1), "");

    // "Colpi" 9 two draws before the last: the two existing draws, colpi 1 and 2.
    imposta(15, 2, 0, 9);
    f->Command12_Click();
    premi("Command41");
    EXPECT_EQ(paginaAmbetti()->FgY->rows(), 3);
    EXPECT_EQ(testo(paginaAmbetti()->FgY, 2, 7), "2");
    // Salto 1 and a bar moved since: the range follows the last "RILEVA CICLI".
    f->Hs2->setValue(7);
    imposta(15, 2, 1, 1);
    f->Command12_Click();
    f->Hs2->setValue(2);
    premi("Command41");
    ASSERT_EQ(paginaAmbetti()->FgY->rows(), 3);
    EXPECT_EQ(testo(paginaAmbetti()->FgY, 1, 1), "8");
    EXPECT_EQ(testo(paginaAmbetti()->FgY, 1, 7), "1");
    // The reference on the last draw: nothing after it.
    f->Hs2->setValue(8);
    f->Command12_Click();
    premi("Command41");
    EXPECT_EQ(paginaAmbetti()->FgY->rows(), 1);
}

// On the real draws, as a user works the page: ten numbers, their 180 ambetti on every wheel,
// verified over 15 cycles, and the series with sorte 2.
TEST_F(FinestraCiclo2, AmbettiSullArchivioReale)
{
    apri(archivioRealeCondiviso());
    f->show();
    for (int w = 0; w < NumeroRuote; ++w) f->FgR->scegli(w, true);
    f->Command12_Click();
    f->SSTab2->setCurrentIndex(3);
    for (int n : {2, 11, 19, 28, 37, 46, 55, 64, 73, 82}) {
        clic(paginaAmbetti()->Fg90, (n - 1) / 10, (n - 1) % 10);
        paginaAmbetti()->Fg90_Click();
    }
    ASSERT_EQ(paginaAmbetti()->Fg91->rows(), 181);
    premi("Command4");

    int verdi = 0;
    std::set<QString> positivi;
    for (int r = 1; r < paginaAmbetti()->FgY->rows(); ++r)
        if (fondo(paginaAmbetti()->FgY, r, 0) == ColoreVerde) {
            ++verdi;
            positivi.insert(testo(paginaAmbetti()->FgY, r, 0));
            const int colpo = testo(paginaAmbetti()->FgY, r, 7).toInt();
            EXPECT_GE(colpo, 1);
            EXPECT_LE(colpo, 9);
        }
    EXPECT_GT(verdi, 15);
    EXPECT_EQ(f->Esiti[2][2], verdi);
    EXPECT_EQ(f->CicliPositivi, int(positivi.size()));
    EXPECT_EQ(testo(f->FgStat, 2, 2), QString::number(verdi));
    scatta(f.get(), "ciclo2_ambetti_verifica");
    EXPECT_TRUE(testiTagliati(f.get()).isEmpty()) << testiTagliati(f.get()).join('\n').toStdString();

    premi("Command7");
    int colpiti = 0;
    for (int r = 1; r < f->Fg1->rows(); ++r) colpiti += fondo(f->Fg1, r, 0) == ColoreVerde;
    EXPECT_EQ(colpiti, f->CicliPositivi);
    EXPECT_EQ(testo(f->FgStat2, 1, 1), "15");
    scatta(f.get(), "ciclo2_ambetti_serie");
    EXPECT_TRUE(testiTagliati(f.get()).isEmpty()) << testiTagliati(f.get()).join('\n').toStdString();
}
