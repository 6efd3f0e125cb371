// The operations on the formula list, pressed in the Rotondario window on the real archive.
#include "analysis/rotondario/Rotondario.h"
#include "FinestraDiProva.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace piattaforma;

using namespace rotondario;

namespace {

// Reads a cell as an integer; an empty or non-numeric cell reads as 0, as QString::toInt gives.
int numero(const Grid *g, int r, int c)
{
    return cella(g, r, c).toInt();
}

} // namespace

// Runs the list operations after an ELABORA on the real archive.
class AnalisiFormule : public FinestraDiProva
{
protected:
    // ELABORA with the default lists on a reference draw 10 draws before the last one.
    void elabora(int elenco = 30)
    {
        // Putting the reference ten draws before the last leaves later draws in which the ambate
        // can come out.
        f->Hs2->setValue(NumeroEstrazioni() - 10);
        f->ComboElenco->scegliTesto(QString::number(elenco));
        f->Command3_Click();
    }
    // Counts the cycles not shown as negative, skipping header row 0, by the background of column
    // 1.
    int positiviDi(const Grid *g) const
    {
        int n = 0;
        for (int r = 1; r < g->rows(); ++r) n += g->cellBackColor(r, 1) != ColoreRossoMedio;
        return n;
    }
};

// Before any search every operation runs on empty tables, and the only dialog shown is Command22's
// input prompt.
TEST_F(AnalisiFormule, PrimaDiElaboraNessunaOperazioneScriveNulla)
{
    f->FgY->setRow(1);
    f->FgY_DblClick();
    f->Command13_Click();
    premi("Command6");
    f->FgC->setRow(1);
    f->FgC_DblClick();
    premi("Command7");
    premi("Command14");
    premi("Command11");
    premi("Command12");
    dialoghi.risposteInput.push_back("3");
    premi("Command22");

    EXPECT_EQ(f->Fg1->rows(), 1);          // ACCOPPIAMENTI leaves it empty
    EXPECT_EQ(cella(f->FgSt1, 1, 1), "");
    EXPECT_EQ(cella(f->FgSt1, 2, 2), "");
    EXPECT_EQ(f->FgC->rows(), 1);
    // Fg3 keeps its 50 starting rows.
    EXPECT_EQ(f->Fg3->rows(), 50);         // the double click found no pair
    EXPECT_EQ(cella(f->fG7, 7, 1), "0");   // an empty merged list counted, no share taken
    EXPECT_EQ(cella(f->fG7, 7, 2), "");
    EXPECT_EQ(f->Fg13->rows(), 1);
    EXPECT_EQ(f->FgUU->rows(), 1);
    EXPECT_EQ(f->FgRit->rows(), 1);
    EXPECT_EQ(cella(f->FgTr, 5, 1), "");
    // Fg5R keeps one row per number, 1..90, below the header.
    ASSERT_EQ(f->Fg5R->rows(), 91);         // no wheel chosen by a search yet
    EXPECT_EQ(cella(f->Fg5R, 33, 1), "");
    EXPECT_EQ(cella(f->Fg5R, 33, 6), "0.0");
    EXPECT_EQ(cella(f->Fg5R, 33, 7), "4");
    EXPECT_EQ(cella(f->Fg5R, 33, 8), "0.0");
    EXPECT_TRUE(dialoghi.mostrati.size() == 1 && dialoghi.mostrati[0].tipo == "input");
}

// Double-clicking a formula fills the cycle statistics and moves to tab 0; rows 1 and 7 are both
// checked.
TEST_F(AnalisiFormule, DoppioClicSullaFormulaMostraLaStatistica)
{
    elabora();
    f->SSTab1->setCurrentIndex(2);
    for (int r : {1, 7}) {
        f->FgY->setRow(r);
        f->FgY_DblClick();
        EXPECT_EQ(f->SSTab1->currentIndex(), 0);
        // One row per cycle, 15 by default, plus the header.
        ASSERT_EQ(f->Fg1->rows(), 16) << r;
        // The cycles counted by the list's "P2" are the rows shown positive, cycle 1 first.
        const int p2 = numero(f->FgY, r, 11);
        EXPECT_EQ(positiviDi(f->Fg1), p2) << r;
        EXPECT_EQ(cella(f->FgSt1, 1, 1), "15");
        // FgSt1 column 1 holds the total, the positives and the negatives, e.g. P2 9 gives 9 and
        // 6.
        EXPECT_EQ(cella(f->FgSt1, 2, 1), cella(f->FgY, r, 11));
        EXPECT_EQ(numero(f->FgSt1, 3, 1), 15 - p2);
        // The bar shows the positive share rounded, e.g. 9 of 15 gives 60.
        EXPECT_EQ(f->FgSt1->cellBarPercent(2, 2), qRound(p2 * 100.0 / 15));
        for (int k = 1; k <= 15; ++k) {
            EXPECT_EQ(numero(f->Fg1, k, 1), k);
            EXPECT_EQ(cella(f->Fg1, k, 5), cella(f->FgY, r, 6));   // the play wheel
            EXPECT_EQ(cella(f->Fg1, k, 7), QString::number(numero(f->FgY, r, 13)));
        }
        // With "Stop riferimento" the first cycle plays after the reference draw: negative.
        EXPECT_EQ(f->Fg1->cellBackColor(1, 1), ColoreRossoMedio);
        EXPECT_EQ(cella(f->Fg1, 1, 2), cella(f->FgX, 1, 1));
        EXPECT_EQ(cella(f->Fg1, 1, 6), cella(f->FgY, r, 12));    // cycle 1 gives the ambata
    }
}

// Command6 pairs the 30 formulas: 30·29/2 = 435 pairs plus the header gives 436 rows, sorted by
// column 3 in decreasing order.
TEST_F(AnalisiFormule, AccoppiamentiEDettaglioDellaCoppia)
{
    elabora();
    premi("Command6");
    ASSERT_EQ(f->FgC->rows(), 436);
    EXPECT_EQ(f->Fg1->rows(), 1);
    for (int r = 2; r < f->FgC->rows(); ++r)
        ASSERT_GE(numero(f->FgC, r - 1, 3), numero(f->FgC, r, 3)) << r;
    EXPECT_EQ(f->FgC->cellBackColor(1, 3), ColoreGialloChiaro);

    for (bool visualizza : {false, true}) {
        // Check5 decides the tab shown after the double click: 2 when checked, 1 otherwise.
        f->Check5->setChecked(visualizza);
        f->FgC->setRow(1);
        f->FgC_DblClick();
        EXPECT_EQ(f->SSTab1->currentIndex(), visualizza ? 2 : 1);
        ASSERT_EQ(f->Fg3->rows(), 16);
        ASSERT_EQ(f->FG9->rows(), 16);
        EXPECT_EQ(cella(f->fG7, 6, 1), "15");
        // The cycles in which the pair came out are the pair's "Pre".
        EXPECT_EQ(cella(f->fG7, 7, 1), cella(f->FgC, 1, 3));
        // Rows 7 and 8 of fG7 split the 15 cycles between those in which the pair came out and the
        // rest.
        EXPECT_EQ(numero(f->fG7, 7, 1) + numero(f->fG7, 8, 1), 15);
        EXPECT_EQ(cella(f->Fg3, 1, 1), "1");
        EXPECT_EQ(f->Fg3->cellBackColor(1, 15), RossoPuro);   // cycle 1 after the reference
        EXPECT_EQ(f->FG9->cellBackColor(1, 0), ColoreRosso);
        EXPECT_EQ(f->fG7->cellBarColor(7, 2), VerdePuro);
    }
}

// The row of the cell clicked, not the current row, decides which pair is detailed.
TEST_F(AnalisiFormule, DoppioClicSullaCellaGrigiaDiUnaCoppia)
{
    elabora();
    premi("Command6");
    // A pair of another "Pre" than the current first one, brought into view.
    int r = 2;
    while (r < f->FgC->rows() && cella(f->FgC, r, 3) == cella(f->FgC, 1, 3)) ++r;
    ASSERT_LT(r, f->FgC->rows());
    f->show();
    f->FgC->setRow(1);
    // Row r is scrolled to the top before the click.
    f->FgC->setTopRow(r);
    clicCella(f->FgC, r, 0, true);
    EXPECT_EQ(f->FgC->row(), r);
    EXPECT_EQ(cella(f->fG7, 7, 1), cella(f->FgC, r, 3));
}

TEST_F(AnalisiFormule, UltimeNegative)
{
    elabora();
    struct { std::optional<QString> risposta; int rosse; bool avviso; } casi[] = {
        {"1", 30, false},    // cycle 1 plays after the reference draw: negative for all
        {"15", 0, false},    // the oldest cycle is never counted
        {"0", 30, false},
        {std::nullopt, 0, true},
        {"tre", 0, true},
    };
    // The dialogs are cleared each time, so entry 0 is always the input prompt.
    for (const auto &c : casi) {
        dialoghi.mostrati.clear();
        dialoghi.risposteInput.push_back(c.risposta);
        premi("Command22");
        int rosse = 0, gialle = 0;
        // Every formula row ends up either red or medium yellow, whatever the answer.
        for (int r = 1; r <= 30; ++r) {
            rosse += f->FgY->cellBackColor(r, 1) == RossoPuro;
            gialle += f->FgY->cellBackColor(r, 1) == ColoreGialloMedio;
        }
        EXPECT_EQ(rosse, c.rosse);
        EXPECT_EQ(rosse + gialle, 30);
        ASSERT_GE(dialoghi.mostrati.size(), 1u);
        EXPECT_EQ(dialoghi.mostrati[0].testo, "Inserire ultime casistiche negative consecutive.");
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Inserimento esiti negativi consecutivi");
        EXPECT_EQ(dialoghi.mostrati[0].predefinito, "3");
        // A cancelled or non-numeric answer adds a critical warning and marks nothing red.
        EXPECT_EQ(dialoghi.mostrati.size(), c.avviso ? 2u : 1u);
        if (c.avviso) {
            EXPECT_EQ(dialoghi.mostrati[1].testo, "Attenzione valore inserito non coerente.");
            EXPECT_EQ(dialoghi.mostrati[1].titolo, "Avviso");
            EXPECT_EQ(dialoghi.mostrati[1].icona, IconaMessaggio::Critico);
        } else {
            EXPECT_EQ(f->FgY->row(), 30);          // the last formula's statistics stay on view
            EXPECT_EQ(cella(f->FgSt1, 2, 1), cella(f->FgY, 30, 11));
        }
    }
}

TEST_F(AnalisiFormule, FormulaSvolta)
{
    elabora();
    f->FgY->setRow(3);
    premi("Command13");
    // Column 2 holds the detection wheel and column 3 the position, which locate the formula's
    // cell in FgE.
    const int w = numero(f->FgY, 3, 2), p = numero(f->FgY, 3, 3);
    EXPECT_EQ(f->FgE->cellBackColor(w + 1, p), VerdePuro);
    EXPECT_EQ(cella(f->FgTr, 1, 1), cella(f->FgE, w + 1, p));
    EXPECT_EQ(cella(f->FgTr, 2, 1), "Somma");
    EXPECT_EQ(cella(f->FgTr, 3, 1), cella(f->FgY, 3, 4));
    // The worked formula joins the drawn number and the value in column 4 with the operation sign.
    EXPECT_EQ(cella(f->FgTr, 4, 1), cella(f->FgE, w + 1, p) + " + " + cella(f->FgY, 3, 4));
    // Row 1 of the cycle table shows the draw that gives cycle 1's number: the ambata.
    EXPECT_EQ(cella(f->FgTr, 5, 1), cella(f->FgY, 3, 12));
}

TEST_F(AnalisiFormule, PannelloDiControllo)
{
    elabora();
    f->FgY->setRow(2);
    // Adding formula 2 twice leaves it on the panel once: header plus formulas 2 and 5 give 3
    // rows.
    premi("Command14");
    f->FgY->setRow(2);
    premi("Command14");
    f->FgY->setRow(5);
    premi("Command14");
    EXPECT_EQ(f->SSTab1->currentIndex(), 3);
    ASSERT_EQ(f->Fg13->rows(), 3);
    EXPECT_EQ(cella(f->Fg13, 1, 0), cella(f->FgY, 2, 0));
    EXPECT_EQ(cella(f->Fg13, 2, 1), cella(f->FgY, 5, 12));
    // The hits after the reference draw, within the play window, on the formula's own wheel.
    for (int r = 1; r < f->FgUU->rows(); ++r) {
        // Play draws run from 1 to ComboColpi's default 9, each counted from the reference draw.
        EXPECT_GE(numero(f->FgUU, r, 1), 1);
        EXPECT_LE(numero(f->FgUU, r, 1), 9);
        EXPECT_EQ(numero(f->FgUU, r, 2), f->Riferimento + numero(f->FgUU, r, 1));
        EXPECT_EQ(cella(f->FgUU, r, 3), archivioInMemoria().data(numero(f->FgUU, r, 2)));
    }
    f->Fg13->setRow(1);
    // Command23 removes the panel row selected.
    premi("Command23");
    ASSERT_EQ(f->Fg13->rows(), 2);
    EXPECT_EQ(cella(f->Fg13, 1, 0), cella(f->FgY, 5, 0));
    // With ChX checked, adding a formula replaces what the panel held.
    f->ChX->setChecked(true);
    f->FgY->setRow(9);
    premi("Command14");
    ASSERT_EQ(f->Fg13->rows(), 2);
    EXPECT_EQ(cella(f->Fg13, 1, 0), cella(f->FgY, 9, 0));
    // Command15 empties the panel.
    premi("Command15");
    EXPECT_EQ(f->Fg13->rows(), 1);

    // Column 3 of FgRit counts formulas per wheel and delay, so the counts add up to the 30
    // listed.
    premi("Command11");   // every formula counted once, by wheel and delay
    int quante = 0;
    for (int r = 1; r < f->FgRit->rows(); ++r) quante += numero(f->FgRit, r, 3);
    EXPECT_EQ(quante, 30);

    // FgPres counts, for each number, its appearances in the reference draw and the ten before it.
    premi("Command17");
    ASSERT_EQ(f->FgPres->rows(), 91);
    int presenze = 0;
    for (int n = 1; n <= 90; ++n)
        for (int c = 1; c <= 11; ++c) presenze += numero(f->FgPres, n, c);
    int attese = 0;   // "Retro" 10: the five numbers of every wheel drawn in eleven draws
    for (int i = f->Riferimento - 10; i <= f->Riferimento; ++i)
        for (int w = 0; w < NumeroRuote; ++w) attese += archivioInMemoria().ruotaEstratta(i, w) ? 5 : 0;
    EXPECT_EQ(presenze, attese);
    // Command18 hides some rows, leaving between 1 and 30 numbers on view.
    premi("Command18");
    int visibili = 0;
    for (int n = 1; n <= 90; ++n) visibili += !f->FgPres->rowHidden(n);
    EXPECT_GE(visibili, 1);
    EXPECT_LE(visibili, 30);
}

TEST_F(AnalisiFormule, UltimiCinqueRitardiSulleRuoteDellaRicerca)
{
    elabora();
    // Option2 limits the delays to the search's wheels, here Bari alone.
    f->Option2->setChecked(true);
    premi("Command12");
    ASSERT_EQ(f->Fg5R->rows(), 91);
    // Bari alone: the current delays of the five numbers of the reference draw are 0.
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(cella(f->Fg5R, archivioInMemoria().numero(f->Riferimento, BA, p), 1), "0");
    int somma = 0;
    for (int n = 1; n <= 90; ++n) somma += numero(f->Fg5R, n, 1);
    // The other numbers must have positive delays.
    EXPECT_GT(somma, 0);
}

// Runs every operation with each list at its largest entry, on the last draw and on draw 20.
TEST_F(AnalisiFormule, ParametriMassimiEPrimeEstrazioni)
{
    for (int riferimento : {NumeroEstrazioni(), 20}) {
        f->Hs2->setValue(riferimento);
        f->Combo_Cicli->scegliTesto("50");
        f->Combo_Durata->scegliTesto("60");
        f->ComboConsidera->scegliTesto("100");
        f->ComboColpi->scegliTesto("18");
        f->ComboElenco->scegliTesto("100");
        f->ComboRetro->scegliTesto("20");
        f->Ch_Stop->setChecked(false);
        f->Label6_Click();
        f->Label5_Click();
        f->Command3_Click();
        const int cicli = f->FgX->rows() - 1;
        // On draw 20 even cycle 1 would start before draw 1 with a duration of 60, so no cycle is
        // listed.
        EXPECT_EQ(cicli, riferimento == 20 ? 0 : 50);

        premi("Command6");
        // 100 formulas give 100·99/2 = 4950 pairs plus the header.
        EXPECT_EQ(f->FgC->rows(), 4951);
        f->FgC->setRow(4950);
        f->FgC_DblClick();
        // The pair detail has one row per cycle, none at all on draw 20.
        EXPECT_EQ(f->FG9->rows(), cicli + 1);
        EXPECT_EQ(numero(f->fG7, 6, 1), cicli);
        dialoghi.risposteInput.push_back("2");
        premi("Command22");
        // After Command22 the last formula row, 100, is current.
        EXPECT_EQ(f->FgY->row(), 100);
        f->FgY->setRow(100);
        f->FgY_DblClick();
        EXPECT_EQ(f->Fg1->rows(), cicli + 1);
        premi("Command13");
        f->FgY->setRow(1);
        premi("Command14");
        premi("Command11");
        premi("Command17");
        premi("Command18");
        f->Option1->setChecked(true);
        premi("Command12");
        // Fg5R keeps its 91 rows with Option1 chosen.
        EXPECT_EQ(f->Fg5R->rows(), 91);
    }
}
