/*
 * Tests the Rotondario window through the FinestraDiProva fixture, which supplies the window f,
 * cell and colour readers, button presses and a recorder for dialogs and input answers. One set of
 * tests fixes the opening state, the tables written by ELABORA (Command3) and the formula list,
 * which must match what cercaFormule returns for the same parameters. Others cover the wheel
 * selectors, choosing the reference draw, clicking a cycle, saving and loading parameters and the
 * progress bar of Container. FinestraPiccola swaps in a five-draw archive so that the cycle table
 * and the list can be checked cell by cell against hand-worked values.
 */
#include "analysis/rotondario/RicercaFormule.h"
#include "FinestraDiProva.h"
#include "core/Colori.h"
#include "app/Container.h"
#include "platform/BarraProgresso.h"
#include "core/Tabelle.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTabWidget>

using namespace piattaforma;

using namespace rotondario;

using FinestraRotondario = FinestraDiProva;

// Label15 shows how many draws follow the reference, so it reads 0 when the reference is the last
// draw.
TEST_F(FinestraRotondario, SiApreSullUltimaEstrazioneConBariScelta)
{
    const int n = NumeroEstrazioni();
    EXPECT_EQ(f->Riferimento, n);
    EXPECT_EQ(trova<QLabel>("Label15")->text(), "0");
    EXPECT_EQ(trova<QLabel>("Label3")->text(), QString::number(n) + ' ' + archivioInMemoria().data(n));
    for (const char *nome : {"FgR", "FgG"}) {
        auto *g = trova<SelettoreRuote>(nome);
        for (int w = 0; w < NumeroRuote; ++w) {
            EXPECT_EQ(cella(g, 0, w), SigleRuote[w]);
            // Both selectors list the wheel abbreviations in row 0, and only Bari starts with the
            // selection green.
            EXPECT_EQ(sfondo(g, 0, w), w == BA ? VerdePuro : Bianco) << nome << w;
        }
    }
    // Each parameter list with its default entry and its number of entries, e.g. Durata opens on
    // 18 out of 60 entries.
    struct { const char *lista; QString testo; int voci; } liste[] = {
        {"Combo_Cicli", "15", 50},   {"Combo_Durata", "18", 60}, {"ComboConsidera", "18", 100},
        {"ComboColpi", "9", 18},     {"ComboOP", "+ Somma", 6},  {"ComboElenco", "30", 9},
        {"ComboRetro", "10", 21},
    };
    for (const auto &l : liste) {
        auto *c = trova<ParametriCiclo>(l.lista);
        EXPECT_EQ(c->currentText(), l.testo) << l.lista;
        EXPECT_EQ(c->count(), l.voci) << l.lista;
    }
    EXPECT_EQ(f->Durata, 18);
    EXPECT_EQ(f->NumeroCicli, 0);
    EXPECT_TRUE(trova<QCheckBox>("Ch_Stop")->isChecked());
    EXPECT_FALSE(trova<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(f->FgY->colHidden(2) && f->FgY->colHidden(7) && f->FgX->colHidden(6));
    // The strip numbers its cells from 1, so cell 59 reads 60.
    EXPECT_EQ(cella(f->FgCiclo, 0, 59), "60");
    EXPECT_EQ(f->SSTab1->count(), 4);
    EXPECT_EQ(f->SSTab1->tabText(3), "Controllo");
    EXPECT_EQ(f->size(), QSize(1203, 662));
    f->CmDHelp_Click();
    // The help button passes its topic number to Guida, which records the last topic asked for.
    EXPECT_EQ(Guida::ultimoArgomento(), 250);
}

TEST_F(FinestraRotondario, ElaboraScriveLeTabelleDellaRicerca)
{
    premi("Command3");
    const int n = NumeroEstrazioni();
    // Cycle table: 15 cycles of 18 back from the last draw.
    ASSERT_EQ(f->FgX->rows(), 16);
    // Columns: cycle, first draw and date, last draw and date, considered draw and date, first
    // play draw; with Considera 18 the considered draw is the cycle's last.
    const QString riga1[] = {"1",
                             QString::number(n - 17),
                             archivioInMemoria().data(n - 17),
                             QString::number(n),
                             archivioInMemoria().data(n),
                             QString::number(n),
                             archivioInMemoria().data(n),
                             QString::number(n + 1)};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(cella(f->FgX, 1, c), riga1[c]) << c;
    // Cycle 15 starts at n - 15·18 + 1, by the same rule that gives n - 17 for cycle 1.
    EXPECT_EQ(cella(f->FgX, 15, 1), QString::number(n - 15 * 18 + 1));
    EXPECT_EQ(sfondo(f->FgX, 15, 1), ColoreVerdeChiaro);
    EXPECT_EQ(sfondo(f->FgX, 2, 4), ColoreGialloChiaro);
    EXPECT_EQ(sfondo(f->FgX, 2, 5), ColoreAzzurroChiaro);
    // The cyan mark in column 0 shows the cycle on view, cycle 1 after ELABORA.
    EXPECT_EQ(sfondo(f->FgX, 1, 0), Ciano);
    EXPECT_EQ(sfondo(f->FgX, 2, 0), Bianco);
    // The considered draw of cycle 1 is shown without a click.
    EXPECT_EQ(f->findChild<QLabel *>("Label2")->text(),
              QString::number(n) + " del " + archivioInMemoria().data(n));
    // FgE lays out a draw with wheel w on row w + 1 and position p in column p, so Bari is row 1
    // and Nazionale row 11.
    EXPECT_EQ(cella(f->FgE, 1, 1), QString::number(archivioInMemoria().numero(n, BA, 1)));
    EXPECT_EQ(cella(f->FgE, 11, 5), QString::number(archivioInMemoria().numero(n, NZ, 5)));

    // Formula list: what the engine finds, written once.
    ParametriRicerca p;
    p.riferimento = n;
    p.ruoteRilevazione[BA] = p.ruoteGioco[BA] = true;
    const RisultatoRicerca r = cercaFormule(archivioInMemoria(), p);
    ASSERT_EQ(f->FgY->rows(), 31);
    for (int i = 1; i <= 30; ++i) {
        const RigaElenco &e = r.formule[i - 1];
        EXPECT_EQ(cella(f->FgY, i, 0), QString::number(i));
        EXPECT_EQ(cella(f->FgY, i, 1), "BA");
        EXPECT_EQ(cella(f->FgY, i, 4), QString::number(e.formula.valore));
        EXPECT_EQ(cella(f->FgY, i, 5), "+");
        EXPECT_EQ(cella(f->FgY, i, 10), QString::number(e.positivi));
        EXPECT_EQ(cella(f->FgY, i, 11), QString::number(e.positiviEstesi));
        EXPECT_EQ(cella(f->FgY, i, 12), QString::number(e.ambata));
        // A negative delay from the engine is shown as an empty cell.
        EXPECT_EQ(cella(f->FgY, i, 16), e.ritardi[0] < 0 ? QString() : QString::number(e.ritardi[0]));
        EXPECT_EQ(sfondo(f->FgY, i, 1), GialloPuro);
        EXPECT_EQ(sfondo(f->FgY, i, 15), ColoreBluChiaro);
    }
    EXPECT_EQ(sfondo(f->FgY, 1, 0), Ciano);
    // One forecast row per ambata the engine returns, under a header.
    ASSERT_EQ(f->Fg4->rows(), int(r.previsioni.size()) + 1);
    EXPECT_EQ(cella(f->Fg4, 1, 2), QString::number(r.previsioni[0].numero));
    EXPECT_EQ(cella(f->Fg4, 1, 3), QString::number(r.previsioni[0].formule));

    // The strip: Durata yellow, Considera green.
    EXPECT_EQ(sfondo(f->FgCiclo, 0, 16), GialloPuro);
    EXPECT_EQ(sfondo(f->FgCiclo, 0, 17), VerdePuro);
    EXPECT_EQ(sfondo(f->FgCiclo, 0, 18), Bianco);
    // These fields are filled by ELABORA: NumeroCicli was 0 at opening.
    EXPECT_EQ(f->NumeroCicli, 15);
    EXPECT_EQ(f->NumeroColpi, 9);
    EXPECT_EQ(f->SegnoOperazione, "+");
}

TEST_F(FinestraRotondario, SenzaRuoteAvvisaETieneLElencoPrecedente)
{
    premi("Command3");
    const QString primaFormula = cella(f->FgY, 1, 4);
    // Label7_Click leaves no play wheel chosen, so ELABORA must refuse the search.
    f->Label7_Click();   // no play wheel
    f->Combo_Durata->scegliTesto("10");
    premi("Command3");
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo,
              "Attenzione si deve selezionare almeno una ruota di rilevazione ed una su cui giocare");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_EQ(cella(f->FgY, 1, 4), primaFormula);
    // The cycle table shows the new cut already.
    EXPECT_EQ(cella(f->FgX, 1, 1), QString::number(NumeroEstrazioni() - 9));
}

// A Considera longer than the cycle is cut down to Durata, so the considered draw equals the
// cycle's last draw.
TEST_F(FinestraRotondario, ConsideraOltreLaDurataPrendeLaDurata)
{
    f->Combo_Durata->scegliTesto("10");
    f->ComboConsidera->scegliTesto("20");
    premi("Command3");
    EXPECT_EQ(f->ComboConsidera->currentText(), "10");
    EXPECT_EQ(f->Considera, 10);
    EXPECT_EQ(cella(f->FgX, 1, 5), cella(f->FgX, 1, 3));
}

// Check1 sorts the list by the delay in column 16: numbers must not decrease, and empty cells may
// only follow all the numbers.
TEST_F(FinestraRotondario, RitardoAmbataOrdinaLElencoPerRitardo)
{
    trova<QCheckBox>("Check1")->setChecked(true);
    f->Label6_Click();   // every detection wheel
    // A value past the last draw, with the test still expecting a full list.
    f->Hs2->setValue(5000);
    premi("Command3");
    bool vuote = false;
    int prima = -1;
    for (int i = 1; i < f->FgY->rows(); ++i) {
        const QString t = cella(f->FgY, i, 16);
        if (t.isEmpty()) { vuote = true; continue; }
        EXPECT_FALSE(vuote) << "a delay after an empty cell at row " << i;
        EXPECT_GE(t.toInt(), prima);
        prima = t.toInt();
    }
}

// Label6_Click chooses every wheel; clicking a chosen cell unselects it, so only Napoli ends up
// off.
TEST_F(FinestraRotondario, SelettoriEQuadrati)
{
    f->Label6_Click();
    f->FgR->setCol(NA);
    f->FgR_Click();
    const auto scelte = f->FgR->ruoteScelte();
    for (int w = 0; w < NumeroRuote; ++w) EXPECT_EQ(scelte[w], w != NA) << w;
    f->Label9_Click();
    f->FgR->setCol(RO);
    f->FgR_Click();
    EXPECT_EQ(f->FgR->ruoteScelte()[RO], true);
    // Any colour but the exact selection colour reads as not chosen.
    f->FgG->setCellBackColor(0, CA, ColoreVerdeScuro);
    // ruoteScelte compares the background with the selection colour exactly, so another green does
    // not count.
    EXPECT_FALSE(f->FgG->ruoteScelte()[CA]);
}

// Command61 asks for the reference through the input dialog; the answers are consumed in order,
// and only the second one, 20, moves the reference.
TEST_F(FinestraRotondario, RiferimentoPerIndice)
{
    const int n = NumeroEstrazioni();
    dialoghi.risposteInput = {QString("19"), QString("20")};
    f->Command61_Click();
    EXPECT_EQ(f->Riferimento, n);
    f->Command61_Click();
    EXPECT_EQ(f->Riferimento, 20);
    // Label15 then shows the n - 20 draws that follow draw 20.
    EXPECT_EQ(trova<QLabel>("Label15")->text(), QString::number(n - 20));
    // Command79_Click puts the reference back on the last draw.
    f->Command79_Click();
    EXPECT_EQ(f->Riferimento, n);
}

TEST_F(FinestraRotondario, RiferimentoAllInizioElencaSoloICicliCompleti)
{
    // Cycle k starts at 100 - 18k + 1: cycle 5 at 11, cycle 6 at -7, so 5 rows plus the header.
    f->Hs2->setValue(100);   // 18-draw cycles: five fit, the sixth would begin before draw 1
    premi("Command3");
    EXPECT_EQ(f->FgX->rows(), 6);
    EXPECT_EQ(cella(f->FgX, 5, 1), "11");
    // The search still produces a list on the five complete cycles.
    EXPECT_GT(f->FgY->rows(), 1);
}

TEST_F(FinestraRotondario, CliccareUnCicloSpostaIlSegno)
{
    premi("Command3");
    // A value typed in FgTr row 3 must be cleared when a cycle is clicked.
    f->FgTr->setTextMatrix(3, 1, "7");
    f->FgX->setRow(3);
    f->FgX_Click();
    int ciano = 0;
    // Exactly one row may carry the cyan mark.
    for (int r = 1; r < f->FgX->rows(); ++r) ciano += sfondo(f->FgX, r, 0) == Ciano;
    EXPECT_EQ(ciano, 1);
    EXPECT_EQ(sfondo(f->FgX, 3, 0), Ciano);
    EXPECT_TRUE(cella(f->FgTr, 3, 1).isEmpty());
    EXPECT_EQ(cella(f->FgTr, 3, 0), "Fisso");
    EXPECT_EQ(sfondo(f->FgTr, 5, 1), ColoreGiallo);
    // FgE now shows the considered draw of cycle 3, with Genova on row 4.
    const int d = cella(f->FgX, 3, 5).toInt();
    EXPECT_EQ(cella(f->FgE, 4, 3), QString::number(archivioInMemoria().numero(d, GE, 3)));
}

TEST_F(FinestraRotondario, MemoriaDeiParametri)
{
    // Cmd_Memo_Click writes each list's zero-based index on its own line, padded with spaces and
    // ended by CR LF, in the order Cicli, Durata, Considera, Colpi, OP: 40 → 39, 25 → 24, the
    // defaults 18 → 17 and 9 → 8, and entry 4.
    f->Combo_Cicli->scegliTesto("40");
    f->Combo_Durata->scegliTesto("25");
    f->ComboOP->scegli(4);
    f->Cmd_Memo_Click(2);
    QFile file(cartella.filePath("Memo2.Txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(" 39 \r\n 24 \r\n 17 \r\n 8 \r\n 4 \r\n"));

    // A new window opens on the defaults, so what it shows after loading comes only from the file.
    auto g = std::make_unique<Rotondario>();   // a later opening starts from the defaults
    EXPECT_EQ(g->Combo_Cicli->currentText(), "15");
    g->Cmd_Load_Click(2);
    EXPECT_EQ(g->Combo_Cicli->currentText(), "40");
    EXPECT_EQ(g->Combo_Durata->currentText(), "25");
    EXPECT_EQ(g->Durata, 25);
    EXPECT_EQ(g->ComboOP->currentText(), "C Somma + Cadenza");

    g->Cmd_Load_Click(3);   // never stored: nothing changes, nothing shown
    EXPECT_EQ(g->Combo_Cicli->currentText(), "40");
    EXPECT_TRUE(dialoghi.mostrati.empty());

    QFile lungo(cartella.filePath("Memo4.Txt"));
    ASSERT_TRUE(lungo.open(QIODevice::WriteOnly));
    // Index 75 is past Durata's 60 entries: the test expects Cicli to take index 2 while Durata
    // and the later OP entry keep their earlier values.
    lungo.write(" 2 \r\n 75 \r\n 3 \r\n 1 \r\n 1 \r\n");   // "Durata" has 60 entries
    lungo.close();
    g->Cmd_Load_Click(4);
    EXPECT_EQ(g->Combo_Cicli->currentText(), "3");
    EXPECT_EQ(g->Combo_Durata->currentText(), "25");
    EXPECT_EQ(g->ComboOP->currentText(), "C Somma + Cadenza");
}

// Counts the medium orange cells in list columns 12..15, which appear only for numbers drawn after
// the reference.
TEST_F(FinestraRotondario, LeUsciteDopoIlRiferimentoSiColoranoSoloQuandoCiSono)
{
    auto arancio = [&] {
        int n = 0;
        for (int r = 1; r < f->FgY->rows(); ++r)
            for (int c = 12; c <= 15; ++c) n += sfondo(f->FgY, r, c) == ColoreArancioMedio;
        return n;
    };
    // With the reference ten draws before the last, there are later draws that can bring the
    // numbers.
    f->Hs2->setValue(NumeroEstrazioni() - 10);
    premi("Command3");
    EXPECT_GT(arancio(), 0);
    f->Command79_Click();   // the last draw: nothing follows it
    premi("Command3");
    EXPECT_EQ(arancio(), 0);
}

// The window advances the bar that the Container provides; after a full search it stands at its
// maximum of 89.
TEST_F(FinestraRotondario, LaRicercaAvanzaSullaBarraDelContenitore)
{
    Container principale;
    premi("Command3");
    EXPECT_EQ(principale.pb1()->maximum(), 89);
    EXPECT_EQ(principale.pb1()->value(), 89);
}

// Five draws on Bari, reference draw 4, cycles of one draw, one play draw, "Stop riferimento":
// cycle 1 (draw 4) plays draw 5, after the reference, and never counts; cycles 2 and 3 play
// draws 4 and 3. Position p with value v scores both when 11 - p <= v <= 15 - p (25 formulas).
class FinestraPiccola : public FinestraDiProva
{
protected:
    // The small archive is set before FinestraDiProva::SetUp so the window opens on it;
    // archivioModelloTutto is called after every swap of the archive.
    void SetUp() override
    {
        reale = programma().estrazioni;
        programma().estrazioni = ArchivioDiProva()
                                   .estrazione("01/02/2020", {{BA, {1, 2, 3, 4, 5}}})
                                   .estrazione("02/02/2020", {{BA, {10, 11, 12, 13, 14}}})
                                   .estrazione("03/02/2020", {{BA, {20, 21, 22, 23, 24}}})
                                   .estrazione("04/02/2020", {{BA, {30, 31, 32, 33, 34}}})
                                   .estrazione("05/02/2020", {{BA, {40, 41, 42, 43, 44}}})
                                   .estrazioni();
        archivioModelloTutto();
        FinestraDiProva::SetUp();
        // Reference 4, three cycles of one draw, one considered draw, one play draw, and a list of
        // 20.
        f->Hs2->setValue(4);
        f->Combo_Cicli->scegliTesto("3");
        f->Combo_Durata->scegliTesto("1");
        f->ComboConsidera->scegliTesto("1");
        f->ComboColpi->scegliTesto("1");
        f->ComboElenco->scegliTesto("20");
    }
    void TearDown() override
    {
        // The window is destroyed before the real archive is put back.
        f.reset();
        programma().estrazioni = reale;
        archivioModelloTutto();
    }
    ArchivioEstrazioni reale;
};

TEST_F(FinestraPiccola, ElaboraAManoSuCinqueEstrazioni)
{
    premi("Command3");
    // Three cycles plus the header.
    ASSERT_EQ(f->FgX->rows(), 4);
    // Cycle 2 is draw 3 alone; its considered draw is 3 and it plays draw 4.
    const QString ciclo2[] = {"2", "3", "03/02/2020", "3", "03/02/2020", "3", "03/02/2020", "4"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(cella(f->FgX, 2, c), ciclo2[c]) << c;

    // The first 19 formulas scoring 2 keep their places; each later one replaced row 20, which
    // ends with the last tried: position 1, value 14.
    ASSERT_EQ(f->FgY->rows(), 21);
    // Position 5 + 6: 34 + 6 = 40 is the ambata; its hits 30 (draw 4) and 20 (draw 3) came with
    // 31..34 and 21..24 once each; 21, 22, 23 came out at draw 3, 40 never up to draw 4.
    const QString riga1[] = {"1", "BA", "0", "5", "6", "+", "BA", "0", "", "", "2", "2",
                             "40", "21", "22", "23", "", "1", "1", "1", "3", ""};
    for (int c = 0; c < 22; ++c) EXPECT_EQ(cella(f->FgY, 1, c), riga1[c]) << c;
    const QString riga20[] = {"20", "BA", "0", "1", "14", "+", "BA", "0", "", "", "2", "2",
                              "44", "20", "21", "22", "", "1", "1", "1", "3", ""};
    for (int c = 0; c < 22; ++c) EXPECT_EQ(cella(f->FgY, 20, c), riga20[c]) << c;
    // Draw 5 brings the ambata, not the companions.
    EXPECT_EQ(sfondo(f->FgY, 1, 12), ColoreArancioMedio);
    // Draw 5 follows the reference, so the ambata cell turns orange and the delay cell light
    // orange.
    EXPECT_EQ(sfondo(f->FgY, 1, 16), ColoreArancioChiaro);
    EXPECT_EQ(sfondo(f->FgY, 1, 13), ColoreVerdeMedio);

    // Ambate 40..44 given by 5, 5, 4, 3 and 3 formulas, none drawn up to draw 4.
    ASSERT_EQ(f->Fg4->rows(), 6);
    // Columns 1..4 of the forecast table: wheel, ambata, number of formulas giving it, and a count
    // that is 0 for all five.
    const char *attese[][4] = {{"BA", "40", "5", "0"}, {"BA", "41", "5", "0"}, {"BA", "42", "4", "0"},
                               {"BA", "43", "3", "0"}, {"BA", "44", "3", "0"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(cella(f->Fg4, r + 1, c + 1), attese[r][c]) << r << c;
}
