// The window as a user opens it on the real archive: its pages laid out whole, its load step, the
// reference bar and its labels, the pickers, the views and the help.
#include "FinestraCicliAMbi.h"
#include "../../ui/testi_interi.h"
#include "app/Container.h"
#include "core/Tabelle.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include "ui/TabelloneNumeri.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QLabel>
#include <QTabWidget>

using namespace piattaforma;

using namespace cicliambi;

namespace {

// Every FinestraReale window is built over the one archive returned by archivioRealeCondiviso(),
// so all these tests read the same draws.
const ArchivioEstrazioni &reale() { return archivioRealeCondiviso(); }

// The fixture is both the gtest case and FinestraCicliAMbi, so its helpers (f, the page accessors,
// cella, sfondo, dialoghi) are used unqualified in the TEST_F bodies.
class FinestraReale : public ::testing::Test, public FinestraCicliAMbi
{
protected:
    FinestraReale() : FinestraCicliAMbi(reale()) {}
};

} // namespace

TEST_F(FinestraReale, OgniPaginaMostraITestiInteri)
{
    // The window is shown first, so each page is laid out before its texts are checked for
    // truncation.
    f->show();
    // The snapshot names follow SSTab1's page order, 0 to 2.
    const char *nomi[] = {"cicliambi_elenco_completo", "cicliambi_parametri_cicli", "cicliambi_selezione_ambi"};
    for (int pagina = 0; pagina < 3; ++pagina) {
        f->SSTab1->setCurrentIndex(pagina);
        // An empty list means no text on the page was cut; the page number is added to the failure
        // message.
        EXPECT_EQ(testiTagliati(f.get()), QStringList()) << "pagina " << pagina;
        scatta(f.get(), nomi[pagina]);
    }
    // ELABORA fills the grids with new text, so page 0 is checked again after it.
    f->SSTab1->setCurrentIndex(0);
    paginaElenco()->Command1_Click();
    EXPECT_EQ(testiTagliati(f.get()), QStringList());
    scatta(f.get(), "cicliambi_elabora");
    f->SSTab1->setCurrentIndex(1);
    // Row 0 of Fg2 is the header, so row 1 is the first cycle, and clicking it shows that cycle.
    paginaParametri()->Fg2->setRow(1);
    paginaParametri()->Fg2_Click();
    scatta(f.get(), "cicliambi_ciclo");
}

TEST_F(FinestraReale, SiApreSullUltimaEstrazioneConTuttiINumeriEBari)
{
    const int n = NumeroEstrazioni();
    EXPECT_EQ(f->size(), QSize(px(18765), px(9390)));
    EXPECT_EQ(f->windowTitle(), "Gli ambi nei cicli");
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->SSTab1->count(), 3);
    EXPECT_EQ(f->SSTab1->tabText(2), "Selezione ambi");
    // The reference starts on the last draw, and the scroll bar's maximum is that same draw
    // number.
    EXPECT_EQ(f->Riferimento, n);
    EXPECT_EQ(f->Hs2->maximum(), n);
    EXPECT_EQ(f->Label3->text(), QString::number(n) + ' ' + archivioInMemoria().data(n));
    // Label8 counts the draws after the reference; on the last draw none follow.
    EXPECT_EQ(f->Label8->text(), "0");

    // Each entry gives a picker's object name, its opening text and its number of items.
    struct { const char *lista; QString testo; int voci; } liste[] = {
        {"Combo_Cicli", "15", 100}, {"Combo_Durata", "18", 60}, {"Combo1", "0", 10}, {"Combo2", "D", 3}};
    for (const auto &l : liste) {
        auto *c = trova<ParametriCiclo>(l.lista);
        EXPECT_EQ(c->currentText(), l.testo) << l.lista;
        EXPECT_EQ(c->count(), l.voci) << l.lista;
    }
    for (int w = 0; w < NumeroRuote; ++w) {
        EXPECT_EQ(cella(f->FgR, 0, w), SigleRuote[w]);
        // Only Bari starts green.
        EXPECT_EQ(sfondo(f->FgR, 0, w), w == BA ? VerdePuro : Bianco) << w;
    }
    for (int num = 1; num <= 90; ++num) {
        // The 90 numbers lie in two rows of 45: 46 goes to row 1, column 0, and 90 to row 1,
        // column 44.
        const int r = (num - 1) / 45, c = (num - 1) % 45;
        EXPECT_EQ(cella(paginaElenco()->Fg90, r, c), QString::number(num));
        EXPECT_EQ(cella(paginaParametri()->FgX, r, c), QString::number(num));
        EXPECT_EQ(sfondo(paginaElenco()->Fg90, r, c), VerdePuro);
        EXPECT_EQ(sfondo(paginaElenco()->Fg95, r, c), Ciano);
        EXPECT_NE(sfondo(paginaParametri()->FgX, r, c), VerdePuro);
        // FgN has ten columns: 90 goes to row 8, column 9, which matches the 9 by 10 grid cleared
        // further on.
        EXPECT_EQ(cella(paginaSelezione()->FgN, (num - 1) / 10, (num - 1) % 10), QString::number(num));
    }
    EXPECT_TRUE(paginaElenco()->Check1->isChecked());
    EXPECT_FALSE(paginaSelezione()->Check3->isChecked());

    // The grids as designed.
    EXPECT_EQ(paginaElenco()->Fg1->rows(), 50);
    EXPECT_EQ(paginaElenco()->Fg1->cols(), 10);
    EXPECT_EQ(cella(paginaElenco()->Fg1, 0, 1), "N1 ");
    EXPECT_EQ(cella(paginaElenco()->Fg1, 0, 3), "CC");
    EXPECT_EQ(paginaParametri()->Fg2->rows(), 1);
    EXPECT_EQ(cella(paginaParametri()->Fg2, 0, 3), "DataINizio");
    EXPECT_EQ(paginaElenco()->FG9->rows(), 11);
    EXPECT_EQ(cella(paginaElenco()->FG9, 0, 7), "CC   ");
    EXPECT_EQ(paginaSelezione()->Fg3->cols(), 10);
    EXPECT_EQ(paginaSelezione()->Fg5->cols(), 6);
    EXPECT_EQ(paginaSelezione()->Fg6->rows(), 11);
    EXPECT_EQ(paginaSelezione()->FgA->rows(), 16);
    EXPECT_EQ(cella(paginaSelezione()->FgA, 15, 0), "15");
    EXPECT_EQ(cella(paginaSelezione()->FgA, 0, 2), "N2");

    // The draws grid: each wheel's code over its five positions, bold, column 3 hidden.
    EXPECT_EQ(paginaParametri()->FgRuote->cols(), 59);
    EXPECT_EQ(paginaParametri()->FgRuote->fixedRows(), 2);
    EXPECT_EQ(cella(paginaParametri()->FgRuote, 0, 1), QString::fromUtf8("N° Est"));
    EXPECT_EQ(cella(paginaParametri()->FgRuote, 0, 2), "Data Estrazione");
    EXPECT_TRUE(paginaParametri()->FgRuote->colHidden(3));
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 1; p <= 5; ++p) {
            // For wheel 0, position 1 the column is 4; for wheel 1, position 1 it is 9.
            const int c = 4 + 5 * w + p - 1;
            EXPECT_EQ(cella(paginaParametri()->FgRuote, 0, c), SigleRuote[w]);
            EXPECT_EQ(cella(paginaParametri()->FgRuote, 1, c), QString::number(p));
            EXPECT_TRUE(grassettoCella(paginaParametri()->FgRuote, 1, c));
            EXPECT_EQ(paginaParametri()->FgRuote->colWidth(c), 300);
        }
    // Column 9 opens wheel 1, so its header cell must span that wheel's five columns.
    EXPECT_EQ(paginaParametri()->FgRuote->mergedRange(0, 9).width(), 5);
}

TEST_F(FinestraReale, LEtichettaDelleEstrazioniSeguentiSegueLaDurata)
{
    const int n = NumeroEstrazioni();
    // 18 draws follow, which equals the default duration of 18, so the count is shown.
    f->Hs2->setValue(n - 18);
    EXPECT_EQ(f->Label8->text(), "18");
    // 19 draws follow, more than one cycle of 18, so the label is left empty.
    f->Hs2->setValue(n - 19);
    EXPECT_EQ(f->Label8->text(), "");
    f->Combo_Durata->scegliTesto("19");   // a longer cycle refreshes it at once
    EXPECT_EQ(f->Label8->text(), "19");
    // Changing the duration does not move the reference itself.
    EXPECT_EQ(f->Riferimento, n - 19);
    EXPECT_EQ(f->Label3->text(), QString::number(n - 19) + ' ' + archivioInMemoria().data(n - 19));
}

TEST_F(FinestraReale, IBottoniDellaBarraCercanoLEstrazione)
{
    const int n = NumeroEstrazioni();
    // The input dialogs take these answers in order, one per click.
    dialoghi.risposteInput = {QString("19"), QString("100")};
    f->Command61_Click();   // below 20: refused, silently
    EXPECT_EQ(f->Riferimento, n);
    // 100 is accepted, and the reference jumps to draw 100.
    f->Command61_Click();
    EXPECT_EQ(f->Riferimento, 100);
    // The first answer is the date of draw 200; the second is not a real date.
    dialoghi.risposteInput = {archivioInMemoria().data(200), QString("31/02/1999")};
    f->Command62_Click();
    EXPECT_EQ(f->Riferimento, 200);
    EXPECT_EQ(dialoghi.mostrati.back().titolo, "Ricerca per data GG/MM/AAAA");
    f->Command62_Click();
    // An unknown date only shows a message and leaves the reference where it was.
    EXPECT_EQ(dialoghi.mostrati.back().testo, "Data non trovata");
    EXPECT_EQ(dialoghi.mostrati.back().titolo, "Cerca data");
    EXPECT_EQ(f->Riferimento, 200);
    // Command79 goes back to the last draw.
    f->Command79_Click();
    EXPECT_EQ(f->Riferimento, n);
}

TEST_F(FinestraReale, IClicSceglonoELeEtichetteColoranoTutto)
{
    // The click handlers read the grid's current row and column, so both are set before each call.
    auto clic = [](Grid *g, int r, int c) {
        g->setRow(r);
        g->setCol(c);
    };
    clic(paginaElenco()->Fg95, 1, 3);
    // A second click on the same Fg95 cell turns it back from white to cyan.
    paginaElenco()->Fg95_Click();
    EXPECT_EQ(sfondo(paginaElenco()->Fg95, 1, 3), Bianco);
    paginaElenco()->Fg95_Click();
    EXPECT_EQ(sfondo(paginaElenco()->Fg95, 1, 3), Ciano);
    clic(paginaElenco()->Fg90, 0, 0);
    paginaElenco()->Fg90_Click();
    EXPECT_EQ(sfondo(paginaElenco()->Fg90, 0, 0), Bianco);
    clic(f->FgR, 0, RO);
    // Roma starts white, so one click makes it green.
    f->FgR_Click();
    EXPECT_EQ(sfondo(f->FgR, 0, RO), VerdePuro);

    CicliAMbiElenco *elenco = f->paginaElenco();
    // Each case pairs a label or button with its grid, the grid's extent and the colour every cell
    // must then have.
    struct { std::function<void()> etichetta; Grid *griglia; int righe, colonne; Colore colore; } casi[] = {
        {[&] { f->Label9_Click(); }, f->FgR, 1, 11, Bianco},
        {[&] { f->Label6_Click(); }, f->FgR, 1, 11, VerdePuro},
        {[&] { elenco->Label4_Click(); }, elenco->Fg90, 2, 45, Bianco},
        {[&] { elenco->Label2_Click(); }, elenco->Fg90, 2, 45, VerdePuro},
        {[&] { elenco->Label13_Click(); }, elenco->Fg95, 2, 45, Bianco},
        {[&] { elenco->Label14_Click(); }, elenco->Fg95, 2, 45, Ciano},
        {[&] { paginaParametri()->Label11_Click(); }, paginaParametri()->FgX, 2, 45, Bianco},
        {[&] { paginaSelezione()->Command4_Click(); }, paginaSelezione()->FgN, 9, 10, Bianco},
    };
    for (const auto &c : casi) {
        c.etichetta();
        for (int r = 0; r < c.righe; ++r)
            for (int k = 0; k < c.colonne; ++k)
                ASSERT_EQ(sfondo(c.griglia, r, k), c.colore) << c.griglia->objectName().toStdString() << r << k;
    }
}

TEST_F(FinestraReale, LeVisteCambianoSoloLeMisure)
{
    EXPECT_EQ(paginaElenco()->Fg1->width(), px(18465));
    // Command9 makes the list narrower.
    paginaElenco()->Command9_Click();
    EXPECT_EQ(paginaElenco()->Fg1->width(), px(15405));
    paginaElenco()->Command1_Click();   // ELABORA goes back to the standard view
    EXPECT_EQ(paginaElenco()->Fg1->width(), px(18465));
    // Cmd_adatta narrows Fg3 and makes Fg5 taller; Command8 puts both back.
    paginaSelezione()->Cmd_adatta_Click();
    EXPECT_EQ(paginaSelezione()->Fg3->width(), px(7185));
    EXPECT_EQ(paginaSelezione()->Fg5->height(), px(8355));
    paginaSelezione()->Command8_Click();
    EXPECT_EQ(paginaSelezione()->Fg3->width(), px(18465));
    EXPECT_EQ(paginaSelezione()->Fg5->height(), px(4935));
}

TEST_F(FinestraReale, OgniBottoneDiGuidaApreLaSuaPagina)
{
    // Each help button must set both the last topic and the topic Guida reports for the window.
    struct { std::function<void()> bottone; int argomento; } casi[] = {
        {[&] { paginaElenco()->Command15_Click(); }, 420},
        {[&] { paginaSelezione()->Command17_Click(); }, 430},
        {[&] { f->Command31_Click(); }, 440},
        {[&] { paginaParametri()->Command16_Click(); }, 450}};
    for (const auto &c : casi) {
        c.bottone();
        EXPECT_EQ(Guida::ultimoArgomento(), c.argomento);
        EXPECT_EQ(Guida::argomento(f.get()), c.argomento);
    }
}

TEST(FinestraPrincipaleCicliAMbi, GliAmbiNeiCicliSiApronoUnaVoltaERinasconoDopoLaChiusura)
{
    // Riferimento 2 below is the last of these two draws.
    FinestraCicliAMbi prova(ArchivioDiProva()
                                .estrazione("03/01/2023", {{BA, {1, 2, 3, 4, 5}}})
                                .estrazione("05/01/2023", {{BA, {1, 2, 3, 4, 5}}}));
    Container c;
    // Command7 opens the cycles window as a sub-window of the container's area.
    c.Command7_Click();
    auto *prima = qobject_cast<CicliAMbi *>(c.area()->activeSubWindow()->widget());
    ASSERT_NE(prima, nullptr);
    EXPECT_EQ(prima->Riferimento, 2);
    // A changed picker shows whether the same instance comes back later.
    prima->Combo_Cicli->scegliTesto("40");
    // Command10 opens a second sub-window, which makes the count of 2 below.
    c.Command10_Click();
    // Opening again activates the existing window instead of making a new one.
    c.Command7_Click();
    EXPECT_EQ(c.area()->activeSubWindow()->widget(), prima);
    EXPECT_EQ(c.area()->subWindowList().size(), 2);
    EXPECT_EQ(prima->Combo_Cicli->currentText(), "40");

    c.area()->activeSubWindow()->close();
    // Deferred deletes are run so the closed window is really gone before it is reopened; the new
    // one shows the default 15.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    c.Command7_Click();
    auto *nuova = qobject_cast<CicliAMbi *>(c.area()->activeSubWindow()->widget());
    ASSERT_NE(nuova, nullptr);
    EXPECT_EQ(nuova->Combo_Cicli->currentText(), "15");
}

TEST_F(FinestraReale, ElaboraConIValoriDiApertura)
{
    const int n = NumeroEstrazioni();
    // ELABORA runs with the opening values: 15 cycles of 18 draws on Bari.
    paginaElenco()->Command1_Click();
    // One header row plus one row per cycle.
    ASSERT_EQ(paginaParametri()->Fg2->rows(), 16);
    // Cycle k runs back from the reference and starts at n − 18k + 1: cycle 1 covers n−17..n, and
    // cycle 15 starts at n − 269.
    EXPECT_EQ(cella(paginaParametri()->Fg2, 1, 2), QString::number(n - 17));
    EXPECT_EQ(cella(paginaParametri()->Fg2, 1, 5), archivioInMemoria().data(n));
    EXPECT_EQ(cella(paginaParametri()->Fg2, 15, 2), QString::number(n - 15 * 18 + 1));
    EXPECT_EQ(cella(paginaParametri()->Fg2, 15, 3), archivioInMemoria().data(n - 15 * 18 + 1));

    // Every ambo of the 90 numbers, ranked by "CC" on Bari, each row as the engine counts it.
    ASSERT_EQ(paginaElenco()->Fg1->rows(), 4006);
    ASSERT_EQ(paginaElenco()->Fg1->cols(), 20);
    InsiemeNumeri tutti{};
    tutti.fill(true);
    std::array<bool, NumeroRuote> bari{};
    bari[BA] = true;
    // The engine is run again with the same inputs (all 90 numbers, Bari only, 15 contiguous
    // cycles of 18), so each row can be checked against it.
    const ColpiAmbi r = contaColpi(archivioInMemoria(), tagliaCicliContigui(n, 18, 15), 15, bari, ambiDeiNumeri(tutti));
    // CC cannot pass the number of cycles, so 15 is an upper bound for the first row.
    int precedente = 15;
    for (int riga = 1; riga <= 4005; ++riga) {
        // Column 0 holds the ambo's 1-based index in the engine's order, which maps the row to r's
        // arrays.
        const int i = cella(paginaElenco()->Fg1, riga, 0).toInt() - 1;
        ASSERT_EQ(cella(paginaElenco()->Fg1, riga, 1).toInt(), r.ambi[size_t(i)].n1);
        ASSERT_EQ(cella(paginaElenco()->Fg1, riga, 2).toInt(), r.ambi[size_t(i)].n2);
        const int cc = cella(paginaElenco()->Fg1, riga, 3).toInt();
        ASSERT_EQ(cc, r.cc[size_t(i)]);
        ASSERT_EQ(cella(paginaElenco()->Fg1, riga, 4).toInt(), r.np[size_t(i)]);
        // The rows must be ranked by CC, from highest to lowest.
        ASSERT_LE(cc, precedente);
        precedente = cc;
        for (int k = 1; k <= 15; ++k)
            ASSERT_EQ(cella(paginaElenco()->Fg1, riga, 4 + k), r.colpo(i, k) ? QString::number(r.colpo(i, k)) : QString());
    }
    EXPECT_GE(cella(paginaElenco()->Fg1, 1, 3).toInt(), 3);
}
