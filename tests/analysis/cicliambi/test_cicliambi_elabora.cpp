// ELABORA, "CG", the two lists and "Formazioni" of "Gli ambi nei cicli", worked by hand on forty
// draws, and the cycle drill-down of the page "Parametri cicli".
#include "FinestraCicliAMbi.h"
#include "app/Container.h"
#include "core/Tabelle.h"
#include "platform/BarraProgresso.h"
#include "platform/Servizi.h"
#include "ui/BarraEstrazione.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include "ui/TabelloneNumeri.h"
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <tuple>

using namespace piattaforma;

using namespace cicliambi;

namespace {

// Builds the date text of draw d with the day padded to two digits, so d = 3 gives "03/01/2001"
// and d = 20 gives "20/01/2001"; the tests compare grid cells against these texts.
QString data(int d) { return QStringLiteral("%1/01/2001").arg(d, 2, 10, QChar('0')); }

// Forty draws; only these wheels were drawn:
//   draw 3  Bari 1 2 3 4 5
//   draw 20 Bari 1 2 40 41 42, Roma 1 2 50 51 52
//   draw 30 Bari 3 4 60 61 62, Napoli 1 2 70 71 72
//   draw 36 Bari 1 2 3 4 5 (after the reference draw 35)
// With reference 35 and Durata 18: cycle 1 is 18..35, cycle 2 is 0..17.
ArchivioEstrazioni quarantaEstrazioni()
{
    // Every d from 1 to 40 is added in turn, so the archive index of each draw is d itself, and
    // the worked counts below can name draws by d.
    ArchivioDiProva p;
    for (int d = 1; d <= 40; ++d) {
        switch (d) {
        case 3: p.estrazione(data(d), {{BA, {1, 2, 3, 4, 5}}}); break;
        case 20: p.estrazione(data(d), {{BA, {1, 2, 40, 41, 42}}, {RO, {1, 2, 50, 51, 52}}}); break;
        case 30: p.estrazione(data(d), {{BA, {3, 4, 60, 61, 62}}, {NA, {1, 2, 70, 71, 72}}}); break;
        case 36: p.estrazione(data(d), {{BA, {1, 2, 3, 4, 5}}}); break;
        // A draw with no wheel is still added, so the forty indexes stay one to one with d and
        // empty draws read as all zeros.
        default: p.estrazione(data(d), {}); break;
        }
    }
    return p.estrazioni();
}

// The window on the forty draws, with the reference set to 35 and Roma added to the wheels, so
// every count below is over Bari and Roma.
class FinestraQuaranta : public ::testing::Test, public FinestraCicliAMbi
{
protected:
    FinestraQuaranta() : FinestraCicliAMbi(quarantaEstrazioni())
    {
        // Reference 35 with the window's Durata of 18 cuts cycle 1 as 18..35 and cycle 2 as 0..17,
        // which is why no third cycle appears.
        f->Hs2->setValue(35);
        f->FgR->scegli(RO, true);
    }
    // The numbers chosen on a board, by painting, as the clicks leave them.
    static void scegli(TabelloneNumeri *t, Colore colore, std::initializer_list<int> numeri)
    {
        // The whole board goes white first, so numbers painted by an earlier call are dropped and
        // only the listed ones carry colore.
        t->setRangeBackColor(0, 0, t->righe() - 1, t->colonne() - 1, Bianco);
        for (int n : numeri) t->setCellBackColor(t->rigaDi(n), t->colonnaDi(n), colore);
    }
    // Reads row r from daColonna to aColonna inclusive, through cella, as the texts the user sees.
    std::vector<QString> riga(const Grid *g, int r, int daColonna, int aColonna)
    {
        std::vector<QString> t;
        for (int c = daColonna; c <= aColonna; ++c) t.push_back(cella(g, r, c));
        return t;
    }
    using Riga = std::vector<QString>;
};

} // namespace

TEST_F(FinestraQuaranta, ElaboraContaGliAmbiCicloPerCiclo)
{
    // Label8 reads 5, the same as 40 − 35, the draws that follow the reference.
    EXPECT_EQ(f->Label8->text(), "5");
    scegli(paginaElenco()->Fg90, VerdePuro, {1, 2, 3, 4});
    paginaElenco()->Command1_Click();
    // Four numbers were chosen, so ELABORA shows no warning.
    EXPECT_TRUE(dialoghi.mostrati.empty());

    // The cycle table: the second cycle begins on index 0, with no date.
    ASSERT_EQ(paginaParametri()->Fg2->rows(), 3);
    EXPECT_EQ(riga(paginaParametri()->Fg2, 1, 1, 5), (Riga{"1", "18", data(18), "35", data(35)}));
    EXPECT_EQ(riga(paginaParametri()->Fg2, 2, 1, 5), (Riga{"2", "0", "", "17", data(17)}));

    // Fifteen cycle columns, 3 to 15 empty; rows by "CC", equal counts in the order generated.
    ASSERT_EQ(paginaElenco()->Fg1->cols(), 20);
    // Header plus the six ambi of four numbers, 4·3/2 = 6.
    ASSERT_EQ(paginaElenco()->Fg1->rows(), 7);
    EXPECT_EQ(cella(paginaElenco()->Fg1, 0, 5), "1");
    EXPECT_EQ(cella(paginaElenco()->Fg1, 0, 19), "15");
    // Sorted by CC, highest first. 1-2 has 2 hits in cycle 1 (draw 20 on Bari and Roma) and 1 in
    // cycle 2 (draw 3), so CC 2 and NP 3; 3-4 has draw 30 and draw 3, CC 2 and NP 2; the rest only
    // draw 3. Column 0 keeps the generated index, so 3-4 reads "6", and a zero cycle count is left
    // empty.
    const Riga attese[] = {
        {"1", "1", "2", "2", "3", "2", "1"},   // Bari and Roma in draw 20; Napoli not chosen
        {"6", "3", "4", "2", "2", "1", "1"},
        {"2", "1", "3", "1", "1", "", "1"},
        {"3", "1", "4", "1", "1", "", "1"},
        {"4", "2", "3", "1", "1", "", "1"},
        {"5", "2", "4", "1", "1", "", "1"},
    };
    // Columns 7..19 belong to cycles 3..15, which were never cut, so they stay empty on every row.
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(riga(paginaElenco()->Fg1, r, 0, 6), attese[r - 1]) << r;
        for (int c = 7; c < 20; ++c) EXPECT_EQ(cella(paginaElenco()->Fg1, r, c), "") << r << ' ' << c;
        EXPECT_TRUE(grassettoCella(paginaElenco()->Fg1, r, 1) && grassettoCella(paginaElenco()->Fg1, r, 2));
        EXPECT_FALSE(grassettoCella(paginaElenco()->Fg1, r, 3));
        EXPECT_EQ(sfondo(paginaElenco()->Fg1, r, 3), ColoreVerdeChiaro);
        EXPECT_EQ(sfondo(paginaElenco()->Fg1, r, 4), ColoreGialloChiaro);
        EXPECT_EQ(sfondo(paginaElenco()->Fg1, r, 5), Bianco);
    }
    // After ELABORA every column, the fixed ones included, is centred.
    for (int c = 0; c < 20; ++c) EXPECT_EQ(paginaElenco()->Fg1->colAlignment(c), GridAlignment::Center) << c;
    // The current column is left on CC.
    EXPECT_EQ(paginaElenco()->Fg1->col(), 3);
    // Each column as wide as its widest text.
    for (int c = 0; c < 20; ++c) {
        // The width is measured with each cell's own boldness, so a bold N1 counts wider than the
        // same text in plain type.
        int piuLargo = 0;
        for (int r = 0; r < paginaElenco()->Fg1->rows(); ++r)
            piuLargo = std::max(piuLargo, paginaElenco()->Fg1->textWidth(paginaElenco()->Fg1->textMatrix(r, c), paginaElenco()->Fg1->cellBold(r, c)));
        EXPECT_EQ(paginaElenco()->Fg1->colWidth(c), piuLargo) << c;
    }
}

TEST_F(FinestraQuaranta, SenzaOrdineLeRigheRestanoNellOrdineGenerato)
{
    // The painting order does not matter: the board is read by number, so rows still come out 1-2,
    // 1-3, … 3-4.
    scegli(paginaElenco()->Fg90, VerdePuro, {4, 3, 2, 1});
    paginaElenco()->Check1->setChecked(false);
    paginaElenco()->Command1_Click();
    const Riga attese[] = {{"1", "1", "2"}, {"2", "1", "3"}, {"3", "1", "4"},
                           {"4", "2", "3"}, {"5", "2", "4"}, {"6", "3", "4"}};
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(riga(paginaElenco()->Fg1, r, 0, 2), attese[r - 1]);
}

// Asked sorted, the table is written in "CC" order at once: cell for cell what the grid's own stable
// sort makes of the table written in the order generated.
TEST_F(FinestraQuaranta, InOrdinePerCCComeLOrdinamentoDellaGriglia)
{
    // Seventeen numbers, among them every one drawn in the archive, so the CC column holds ties to
    // test the stable order.
    scegli(paginaElenco()->Fg90, VerdePuro, {1, 2, 3, 4, 5, 40, 41, 42, 50, 51, 52, 60, 61, 62, 70, 71, 72});
    // Takes every cell of Fg1 as text, boldness and background, so two runs can be compared cell
    // for cell.
    auto tabella = [this] {
        std::vector<std::tuple<QString, bool, GridColor>> celle;
        for (int r = 0; r < paginaElenco()->Fg1->rows(); ++r)
            for (int c = 0; c < paginaElenco()->Fg1->cols(); ++c)
                celle.emplace_back(cella(paginaElenco()->Fg1, r, c), grassettoCella(paginaElenco()->Fg1, r, c), sfondo(paginaElenco()->Fg1, r, c));
        return celle;
    };
    paginaElenco()->Check1->setChecked(false);
    paginaElenco()->Command1_Click();
    // The grid's own sort on CC, numeric and highest first, applied to the table written in
    // generated order.
    paginaElenco()->Fg1->sort(3, GridSort::NumericDescending);
    const auto ordinata = tabella();
    paginaElenco()->Check1->setChecked(true);
    paginaElenco()->Command1_Click();
    // 17·16/2 = 136 ambi plus the header row.
    EXPECT_EQ(paginaElenco()->Fg1->rows(), 137);   // 17 numbers, 136 ambi
    EXPECT_TRUE(tabella() == ordinata);
}

TEST_F(FinestraQuaranta, MenoDiDueNumeriAvvisaENonCambiaNulla)
{
    // Exactly two numbers are enough for ELABORA, unlike the cases below.
    scegli(paginaElenco()->Fg90, VerdePuro, {1, 2});
    paginaElenco()->Command1_Click();
    ASSERT_EQ(paginaElenco()->Fg1->rows(), 2);   // exactly two numbers: one ambo
    // 1-2 gives the same CC 2 and NP 3 worked in the first test.
    EXPECT_EQ(riga(paginaElenco()->Fg1, 1, 0, 4), (Riga{"1", "1", "2", "2", "3"}));
    // FG9 and the cycle count are changed beforehand, so any rebuild of the grids would show in
    // the checks below.
    paginaElenco()->FG9->setRows(5);
    f->Combo_Cicli->scegliTesto("4");
    for (auto numeri : {std::initializer_list<int>{7}, std::initializer_list<int>{}}) {
        scegli(paginaElenco()->Fg90, VerdePuro, numeri);
        paginaElenco()->Command1_Click();
        // One warning for each refused run, cleared before the next.
        ASSERT_EQ(dialoghi.mostrati.size(), 1u);
        EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione ! bisogna selezionare almeno 2 numeri.");
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
        EXPECT_EQ(dialoghi.mostrati[0].icona, IconaMessaggio::Informazione);
        dialoghi.mostrati.clear();
        EXPECT_EQ(paginaElenco()->Fg1->rows(), 2);
        // Still 20 columns although Cicli is now 4: a refused run rebuilds nothing.
        EXPECT_EQ(paginaElenco()->Fg1->cols(), 20);
        EXPECT_EQ(paginaParametri()->Fg2->rows(), 3);
        EXPECT_EQ(paginaElenco()->FG9->rows(), 5);
    }
}

TEST_F(FinestraQuaranta, SenzaRuoteOgniAmboHaZeroCicli)
{
    // Label9 leaves no wheel chosen.
    f->Label9_Click();
    scegli(paginaElenco()->Fg90, VerdePuro, {1, 2, 3});
    paginaElenco()->Command1_Click();
    ASSERT_EQ(paginaElenco()->Fg1->rows(), 4);
    for (int r = 1; r <= 3; ++r) {
        // CC and NP are written as "0", while the cycle cells with no hit stay empty.
        EXPECT_EQ(riga(paginaElenco()->Fg1, r, 3, 4), (Riga{"0", "0"}));
        for (int c = 5; c < 20; ++c) EXPECT_EQ(cella(paginaElenco()->Fg1, r, c), "");
    }
}

TEST_F(FinestraQuaranta, UnaNuovaElaborazioneRifaLeColonneESvuotaLeCombinazioni)
{
    paginaElenco()->Command1_Click();
    // Command9 opens the combinations view, and FG9 is filled by hand as a search would leave it.
    paginaElenco()->Command9_Click();
    paginaElenco()->FG9->setRows(201);
    // A colour on a cycle column that the new run will not have.
    paginaElenco()->Fg1->setCellBackColor(1, 10, ColoreArancio);
    f->Combo_Cicli->scegliTesto("3");
    f->Combo_Durata->scegliTesto("10");
    f->Hs2->setValue(40);
    scegli(paginaElenco()->Fg90, VerdePuro, {1, 2, 5});
    paginaElenco()->Command1_Click();
    // ELABORA empties FG9 down to its header and goes back to the standard width.
    EXPECT_EQ(paginaElenco()->FG9->rows(), 1);
    EXPECT_EQ(paginaElenco()->Fg1->width(), px(18465));
    // Five fixed columns plus three cycles.
    ASSERT_EQ(paginaElenco()->Fg1->cols(), 8);
    // Reference 40, Durata 10, three cycles: 31..40, 21..30 and 11..20, plus the header.
    ASSERT_EQ(paginaParametri()->Fg2->rows(), 4);
    EXPECT_EQ(riga(paginaParametri()->Fg2, 3, 1, 4), (Riga{"3", "11", data(11), "20"}));
    // (1, 2): draw 36 in cycle 1 (31..40), none in cycle 2 (21..30: Napoli), draws 20 twice in cycle 3.
    EXPECT_EQ(riga(paginaElenco()->Fg1, 1, 0, 7), (Riga{"1", "1", "2", "2", "3", "1", "", "2"}));
    // 1-5 and 2-5 occur only in draw 36, which cycle 1 (31..40) now holds.
    EXPECT_EQ(riga(paginaElenco()->Fg1, 2, 0, 7), (Riga{"2", "1", "5", "1", "1", "1", "", ""}));
    EXPECT_EQ(riga(paginaElenco()->Fg1, 3, 0, 7), (Riga{"3", "2", "5", "1", "1", "1", "", ""}));
    // The last cycle column is white on every row; no earlier colour is carried over.
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(sfondo(paginaElenco()->Fg1, r, 7), Bianco);
}

TEST_F(FinestraQuaranta, LaBarraDelContenitoreArrivaA89)
{
    // The container's progress bar starts far from the value ELABORA leaves.
    Container principale;
    principale.pb1()->setMaximum(9999);
    principale.pb1()->setValue(9000);
    paginaElenco()->Command1_Click();
    // Whatever they held before, ELABORA leaves both the maximum and the value of the bar on 89.
    EXPECT_EQ(principale.pb1()->maximum(), 89);
    EXPECT_EQ(principale.pb1()->value(), 89);
}

TEST_F(FinestraQuaranta, CapogiocoColPrimoNumeroScelto)
{
    paginaElenco()->Check1->setChecked(false);
    // The board is loaded with every number chosen, and CG takes 1, the lowest.
    paginaElenco()->Command10_Click();   // every number chosen: the capogioco is 1
    EXPECT_EQ(paginaElenco()->Capogioco, 1);
    // The capogioco paired with each of the other 89 numbers, plus the header.
    ASSERT_EQ(paginaElenco()->Fg1->rows(), 90);
    EXPECT_EQ(riga(paginaElenco()->Fg1, 1, 0, 6), (Riga{"1", "1", "2", "2", "3", "2", "1"}));
    EXPECT_EQ(riga(paginaElenco()->Fg1, 89, 0, 2), (Riga{"89", "1", "90"}));
    // "CG" leaves the alignment as it was: at load, numbers to the right.
    EXPECT_EQ(paginaElenco()->Fg1->colAlignment(1), GridAlignment::General);
    EXPECT_EQ(sfondo(paginaElenco()->Fg1, 5, 3), ColoreVerdeChiaro);
    EXPECT_TRUE(grassettoCella(paginaElenco()->Fg1, 5, 2));

    // The lowest number on the board is taken, not the first painted, so the capogioco becomes 7.
    scegli(paginaElenco()->Fg90, VerdePuro, {50, 7});
    paginaElenco()->Check1->setChecked(true);
    paginaElenco()->Command10_Click();
    EXPECT_EQ(paginaElenco()->Capogioco, 7);
    ASSERT_EQ(paginaElenco()->Fg1->rows(), 90);
    paginaElenco()->Check1->setChecked(false);
    // Unsorted, the ambi come in numeric order of the partner: 1-7 to 6-7, with 7 as N2, then 7-8
    // to 7-90.
    paginaElenco()->Command10_Click();
    EXPECT_EQ(riga(paginaElenco()->Fg1, 1, 1, 2), (Riga{"1", "7"}));
    EXPECT_EQ(riga(paginaElenco()->Fg1, 6, 1, 2), (Riga{"6", "7"}));
    EXPECT_EQ(riga(paginaElenco()->Fg1, 7, 1, 2), (Riga{"7", "8"}));
    EXPECT_EQ(riga(paginaElenco()->Fg1, 89, 1, 2), (Riga{"7", "90"}));
    EXPECT_TRUE(dialoghi.mostrati.empty());

    // Unlike ELABORA, one number is enough for CG, and no warning is shown.
    scegli(paginaElenco()->Fg90, VerdePuro, {42});   // a single number is enough
    paginaElenco()->Command10_Click();
    EXPECT_EQ(paginaElenco()->Capogioco, 42);
    EXPECT_EQ(paginaElenco()->Fg1->rows(), 90);
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(FinestraQuaranta, CapogiocoLasciaCombinazioniEVista)
{
    f->Combo_Cicli->scegliTesto("2");
    paginaElenco()->Command9_Click();
    paginaElenco()->FG9->setRows(201);
    paginaElenco()->Command1_Click();   // ELABORA: standard view, combinations emptied
    paginaElenco()->Command9_Click();
    paginaElenco()->FG9->setRows(201);
    // CG leaves FG9's 201 rows and the combinations-view width as they were.
    paginaElenco()->Command10_Click();
    EXPECT_EQ(paginaElenco()->FG9->rows(), 201);
    EXPECT_EQ(paginaElenco()->Fg1->width(), px(15405));
    // Alignment from the earlier ELABORA on the columns kept; the new cycle columns plain.
    EXPECT_EQ(paginaElenco()->Fg1->colAlignment(3), GridAlignment::Center);
    EXPECT_EQ(paginaElenco()->Fg1->colAlignment(5), GridAlignment::General);

    scegli(paginaElenco()->Fg90, VerdePuro, {});
    f->Combo_Cicli->scegliTesto("4");
    // With no number the capogioco is 0 and no ambo is produced, yet the columns are rebuilt for
    // the four cycles now chosen.
    paginaElenco()->Command10_Click();   // no number: no message, no ambo, the new cycles
    EXPECT_EQ(paginaElenco()->Capogioco, 0);
    EXPECT_EQ(paginaElenco()->Fg1->rows(), 1);
    EXPECT_EQ(paginaElenco()->Fg1->cols(), 9);
    EXPECT_EQ(cella(paginaElenco()->Fg1, 0, 8), "4");
    // Four cycles are asked for, but only two fit before index 0 with reference 35 and Durata 18.
    EXPECT_EQ(paginaParametri()->Fg2->rows(), 3);
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(FinestraQuaranta, AmbiDeiDueElenchi)
{
    // Each ambo once, with N1 below N2: a number shared by both lists pairs only with the other
    // list's numbers, and a number is never paired with itself.
    struct { std::initializer_list<int> primo, secondo; std::vector<Riga> attesi; } casi[] = {
        {{5}, {5, 7}, {{"1", "5", "7"}}},
        {{7}, {5}, {{"1", "5", "7"}}},
        {{5, 7}, {5, 7}, {{"1", "5", "7"}}},
        {{1, 3}, {2, 4}, {{"1", "1", "2"}, {"2", "1", "4"}, {"3", "2", "3"}, {"4", "3", "4"}}},
        {{1, 3}, {}, {}},
    };
    paginaElenco()->Check1->setChecked(false);
    for (const auto &c : casi) {
        scegli(paginaElenco()->Fg90, VerdePuro, c.primo);
        scegli(paginaElenco()->Fg95, Ciano, c.secondo);
        // The combinations view is opened and filled first, to show that the two-lists run empties
        // it.
        paginaElenco()->Command9_Click();
        paginaElenco()->FG9->setRows(201);
        paginaElenco()->Command20_Click();
        EXPECT_EQ(paginaElenco()->FG9->rows(), 1);
        EXPECT_EQ(paginaElenco()->Fg1->width(), px(18465));
        ASSERT_EQ(paginaElenco()->Fg1->rows(), int(c.attesi.size()) + 1);
        for (int r = 1; r < paginaElenco()->Fg1->rows(); ++r) EXPECT_EQ(riga(paginaElenco()->Fg1, r, 0, 2), c.attesi[size_t(r - 1)]);
        EXPECT_EQ(paginaParametri()->Fg2->rows(), 3);
    }
    // The cycle headers are rebuilt for the two cycles of reference 35.
    EXPECT_EQ(riga(paginaElenco()->Fg1, 0, 5, 6), (Riga{"1", "2"}));
    paginaElenco()->Command1_Click();
    // After ELABORA, column 0 is centred again.
    EXPECT_EQ(paginaElenco()->Fg1->colAlignment(0), GridAlignment::Center);
    EXPECT_TRUE(dialoghi.mostrati.empty());

    scegli(paginaElenco()->Fg90, VerdePuro, {});
    f->Combo_Cicli->scegliTesto("3");
    // An empty first list is refused with its own warning, and the grids keep the earlier 20
    // columns.
    paginaElenco()->Command20_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione ! bisogna selezionare almeno un numero nel primo elenco.");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_EQ(paginaElenco()->Fg1->cols(), 20);   // nothing changed
}

TEST_F(FinestraQuaranta, AmbiDeiDueElenchiConTuttiINumeriComeElabora)
{
    // Both lists are loaded with every number, so the two lists give all 4005 ambi.
    paginaElenco()->Command20_Click();
    std::vector<Riga> dueElenchi;
    for (int r = 1; r < paginaElenco()->Fg1->rows(); ++r) dueElenchi.push_back(riga(paginaElenco()->Fg1, r, 0, 19));
    paginaElenco()->Command1_Click();
    // 4005 ambi plus the header; every row must match the two-lists run over all twenty columns.
    ASSERT_EQ(paginaElenco()->Fg1->rows(), 4006);
    for (int r = 1; r < paginaElenco()->Fg1->rows(); ++r) ASSERT_EQ(riga(paginaElenco()->Fg1, r, 0, 19), dueElenchi[size_t(r - 1)]) << r;
}

TEST_F(FinestraQuaranta, FormazioniSceglieNelPrimoElenco)
{
    struct { const char *tipo; const char *valore; std::vector<int> attesi; } casi[] = {
        {"C", "0", {10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {"D", "0", {1, 2, 3, 4, 5, 6, 7, 8, 9, 90}},
        {"F", "9", {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}},
        {"D", "9", {}},
    };
    for (const auto &c : casi) {
        paginaElenco()->Combo2->scegliTesto(c.tipo);
        paginaElenco()->Combo1->scegliTesto(c.valore);
        // Label12 applies the kind from Combo2 and the value from Combo1 to the first list only.
        paginaElenco()->Label12_Click();
        EXPECT_EQ(paginaElenco()->Fg90->scelti(VerdePuro), c.attesi) << c.tipo << c.valore;
        EXPECT_EQ(paginaElenco()->Fg95->scelti(Ciano).size(), 90u);   // the second list is not touched
    }
    // Fifty rows, as at load: choosing a formation runs no analysis.
    EXPECT_EQ(paginaElenco()->Fg1->rows(), 50);   // no analysis ran
    paginaElenco()->Command1_Click();
    // The last formation, "D 9", chooses nothing, so ELABORA warns.
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione ! bisogna selezionare almeno 2 numeri.");
}

// ---- The cycle drill-down ----

TEST_F(FinestraQuaranta, UnClicSulCicloNeMostraLeEstrazioni)
{
    // Before any cycle is listed, a click on the cycle table leaves FgRuote at its 50 rows.
    paginaParametri()->Fg2_Click();   // no cycle listed yet: nothing happens
    EXPECT_EQ(paginaParametri()->FgRuote->rows(), 50);

    paginaElenco()->Command1_Click();
    paginaParametri()->Fg2->setRow(1);
    paginaParametri()->Fg2_Click();
    // Two header rows, then one row for each draw of cycle 1 (18..35).
    ASSERT_EQ(paginaParametri()->FgRuote->rows(), 2 + 18);
    // Column 0 is the place within the cycle, column 1 the draw index, column 2 its date.
    EXPECT_EQ(riga(paginaParametri()->FgRuote, 2, 0, 2), (Riga{"1", "18", data(18)}));
    EXPECT_EQ(riga(paginaParametri()->FgRuote, 19, 0, 2), (Riga{"18", "35", data(35)}));   // the reference draw last
    // Each wheel takes five columns from column 4 on, Bari first.
    EXPECT_EQ(riga(paginaParametri()->FgRuote, 4, 4, 8), (Riga{"1", "2", "40", "41", "42"}));   // draw 20 on Bari
    EXPECT_EQ(riga(paginaParametri()->FgRuote, 4, 39, 43), (Riga{"1", "2", "50", "51", "52"}));   // and on Roma
    EXPECT_EQ(riga(paginaParametri()->FgRuote, 2, 4, 8), (Riga{"0", "0", "0", "0", "0"}));
    for (int c = 1; c <= 5; ++c) {
        // The chosen cycle's row is painted orange, and the other row white.
        EXPECT_EQ(sfondo(paginaParametri()->Fg2, 1, c), ColoreArancioMedio);
        EXPECT_EQ(sfondo(paginaParametri()->Fg2, 2, c), Bianco);
    }

    // Bari and Roma only: Bari light yellow, Roma white; the other wheels hidden.
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(paginaParametri()->FgRuote->colHidden(4 + 5 * w + p), w != BA && w != RO) << w;
    // The visible wheels are banded: Bari light yellow, Roma white.
    EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 1, 4), ColoreGialloChiaro);
    EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 10, 8), ColoreGialloChiaro);
    EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 10, 39), Bianco);

    // The older cycle begins on index 0: no date, every number 0.
    paginaParametri()->Fg2->setRow(2);
    paginaParametri()->Fg2_Click();
    ASSERT_EQ(paginaParametri()->FgRuote->rows(), 2 + 18);
    // Row 2 is index 0: it has no date and every number reads 0.
    EXPECT_EQ(riga(paginaParametri()->FgRuote, 2, 0, 4), (Riga{"1", "0", "", "", "0"}));
    // Row 5 is index 3, since the rows run from index 0 at row 2; this is draw 3 on Bari.
    EXPECT_EQ(riga(paginaParametri()->FgRuote, 5, 1, 8), (Riga{"3", data(3), "", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(sfondo(paginaParametri()->Fg2, 1, 3), Bianco);
    EXPECT_EQ(sfondo(paginaParametri()->Fg2, 2, 3), ColoreArancioMedio);
}

TEST_F(FinestraQuaranta, LeRuoteSiFasciano)
{
    paginaElenco()->Command1_Click();
    // Label6 chooses every wheel before the click, so all eleven are shown.
    f->Label6_Click();
    paginaParametri()->Fg2->setRow(1);
    paginaParametri()->Fg2_Click();
    f->Label9_Click();   // a picker changed after the click shows nothing new until the next one
    for (int w = 0; w < NumeroRuote; ++w) {
        EXPECT_FALSE(paginaParametri()->FgRuote->colHidden(4 + 5 * w));
        // The bands alternate by wheel, light yellow on even wheels and white on odd ones.
        EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 3, 4 + 5 * w + 2), w % 2 == 0 ? ColoreGialloChiaro : Bianco) << w;
    }
    // The rows follow the cycle table, not the present "Durata".
    f->Combo_Durata->scegliTesto("5");
    paginaParametri()->Fg2_Click();
    EXPECT_EQ(paginaParametri()->FgRuote->rows(), 2 + 18);
    for (int w = 0; w < NumeroRuote; ++w) EXPECT_TRUE(paginaParametri()->FgRuote->colHidden(4 + 5 * w));
}

TEST_F(FinestraQuaranta, INumeriSegnatiSiEvidenzianoInVerde)
{
    // Before any cycle: the empty rows banded over all eleven wheels.
    paginaParametri()->FgX->setRow(0);
    paginaParametri()->FgX->setCol(0);
    // Row 0, column 0 of FgX is number 1, which is marked in green.
    paginaParametri()->FgX_Click();
    EXPECT_EQ(sfondo(paginaParametri()->FgX, 0, 0), VerdePuro);
    // With no cycle listed, the empty rows are banded over all eleven wheels: wheels 0 and 10
    // yellow, wheel 1 white.
    EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 30, 4), ColoreGialloChiaro);
    EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 30, 9), Bianco);
    EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 30, 54), ColoreGialloChiaro);

    paginaElenco()->Command1_Click();
    paginaParametri()->Fg2->setRow(2);
    // The mark on 1 is kept, so the new cycle is painted with it as soon as it is listed.
    paginaParametri()->Fg2_Click();   // number 1 stays marked: painted on the new cycle at once
    EXPECT_TRUE(paginaParametri()->NumeriEvidenziati[1]);
    EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 5, 4), VerdePuro);     // draw 3, Bari, position 1
    EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 5, 5), ColoreGialloChiaro);
    // The zeros of index 0 are never highlighted.
    EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 2, 4), ColoreGialloChiaro);   // a 0 is never highlighted

    // Label11 clears the board, but the draws already painted keep their green.
    paginaParametri()->Label11_Click();   // the board goes white, the draws keep their green
    EXPECT_EQ(sfondo(paginaParametri()->FgX, 0, 0), Bianco);
    EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 5, 4), VerdePuro);
    paginaParametri()->FgX->setRow(1);
    paginaParametri()->FgX->setCol(4);   // 50
    // Marking 50 repaints the draws from the marks now held, so draw 3's number 1 loses its green.
    paginaParametri()->FgX_Click();
    EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 5, 4), ColoreGialloChiaro);
    paginaParametri()->Fg2->setRow(1);
    paginaParametri()->Fg2_Click();
    EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 4, 41), VerdePuro);   // draw 20, Roma, position 3
    // A second click on the same cell unmarks 50.
    paginaParametri()->FgX_Click();   // a second click on 50 takes it away
    EXPECT_EQ(sfondo(paginaParametri()->FgRuote, 4, 41), Bianco);
}

TEST_F(FinestraQuaranta, CopiaTabellaMetteLElencoNegliAppunti)
{
    scegli(paginaElenco()->Fg90, VerdePuro, {3, 4});
    f->Combo_Cicli->scegliTesto("2");
    paginaElenco()->Command1_Click();
    // The table is copied as tab-separated text with one line per row, the header texts included
    // as the grid holds them. For 3-4 the counts are 2 and 2, from draw 30 in cycle 1 and draw 3
    // in cycle 2.
    paginaElenco()->Command11_Click();
    EXPECT_EQ(Appunti::testo(), "  \tN1 \tN2 \tCC\tNP\t1\t2\n1\t3\t4\t2\t2\t1\t1");
}

TEST_F(FinestraQuaranta, UnaRicercaOltreIlMassimoDellaBarraLoAlza)
{
    // Draws added by a reload while the window is open: the bar still ends on the old last draw.
    NumeriEstrazione vuota{};
    // Two draws are added behind the window's back, as a reload would add them, and the model is
    // refreshed.
    programma().estrazioni.aggiungi("28/02/2001", vuota);
    programma().estrazioni.aggiungi("01/03/2001", vuota);
    archivioModelloTutto();
    EXPECT_EQ(f->Hs2->maximum(), 40);
    // The input dialog is scripted to answer 41, beyond the bar's old maximum of 40.
    dialoghi.risposteInput = {QString("41")};
    f->Command61_Click();
    // The search raises the maximum to the new last draw, 42, and sets the reference on 41.
    EXPECT_EQ(f->Hs2->maximum(), 42);
    EXPECT_EQ(f->Riferimento, 41);
    EXPECT_EQ(f->Label3->text(), "41 28/02/2001");
    // 42 − 41: one draw follows the reference.
    EXPECT_EQ(f->Label8->text(), "1");
    // Command79 moves the reference on to draw 42, which the raised maximum allows.
    f->Command79_Click();
    EXPECT_EQ(f->Riferimento, 42);
}
