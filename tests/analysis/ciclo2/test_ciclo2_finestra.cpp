// The window as it opens: layout, defaults, pickers, reference draw, help; every text whole.
#include "../../ui/testi_interi.h"
#include "FinestraCiclo2.h"
#include "app/Container.h"
#include "core/Tabelle.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/Disposizione.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QCoreApplication>
#include <QLabel>
#include <functional>
#include <QMdiSubWindow>
#include <QTabWidget>

using namespace piattaforma;

TEST_F(FinestraCiclo2, OgniPaginaMostraITestiInteri)
{
    // Each of the five pages is made current in turn, checked for no clipped text and captured
    // under its own name; the clipped texts are printed if any turn up.
    apri(archivioRealeCondiviso());
    f->show();
    const char *nomi[] = {"ciclo2_numeri", "ciclo2_quantita", "ciclo2_formazioni_classiche",
                          "ciclo2_serie_ambetti", "ciclo2_ambate_abbinamenti"};
    for (int i = 0; i < 5; ++i) {
        f->SSTab2->setCurrentIndex(i);
        const QStringList tagliati = testiTagliati(f.get());
        EXPECT_TRUE(tagliati.isEmpty()) << i << ": " << tagliati.join('\n').toStdString();
        scatta(f.get(), nomi[i]);
    }
    // Back on the first page, a full pass fills every table: the cycle table, then the
    // verification of one number, then the triples list, so the clipping check also covers filled
    // cells.
    f->SSTab2->setCurrentIndex(0);
    f->Command12_Click();
    paginaNumeri()->FgCicli->setRow(2);
    // Column n + 3 holds number n, so column 20 is number 17, verified on cycle 2 by the double
    // click.
    paginaNumeri()->FgCicli->setCol(4 + 16);
    paginaNumeri()->FgCicli_Click();
    // As in the number tests, the click selects the cell and the double click runs the
    // verification of its number.
    paginaNumeri()->FgCicli_DblClick();
    paginaNumeri()->Command6_Click();
    scatta(f.get(), "ciclo2_rileva");
    EXPECT_TRUE(testiTagliati(f.get()).isEmpty()) << testiTagliati(f.get()).join('\n').toStdString();
    f->SSTab2->setCurrentIndex(1);
    scatta(f.get(), "ciclo2_rileva_quantita");
    EXPECT_TRUE(testiTagliati(f.get()).isEmpty()) << testiTagliati(f.get()).join('\n').toStdString();
}

TEST_F(FinestraCiclo2, SiApreCoiValoriPredefiniti)
{
    apri(archivioRealeCondiviso());
    const int n = NumeroEstrazioni();
    EXPECT_EQ(f->windowTitle(), "Rotondario: Modulo 2");
    // The size is fixed and given in the same units px converts everywhere else.
    EXPECT_EQ(f->size(), QSize(px(18345), px(11115)));
    EXPECT_EQ(f->SSTab2->currentIndex(), 0);
    const QStringList pagine = {"Numeri", QString::fromUtf8("Quantità"), "Formazioni classiche",
                                "Serie e ambetti", "Ambate + abbinamenti"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f->SSTab2->tabText(i), pagine[i]);
    EXPECT_EQ(f->Riferimento, n);
    EXPECT_EQ(f->Hs2->maximum(), n);
    // The label pairs the reference index with its draw's date; by default the reference is the
    // last draw, n.
    EXPECT_EQ(f->Label3->text(), QString::number(n) + ' ' + archivioInMemoria().data(n));
    for (int w = 0; w < NumeroRuote; ++w) {
        EXPECT_EQ(testo(f->FgR, 0, w), SigleRuote[w]);
        // Only Bari is picked at opening, while all five positions are picked.
        EXPECT_EQ(fondo(f->FgR, 0, w), w == BA ? ColoreVerde : Bianco) << w;
    }
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(testo(f->FgPP, 0, p - 1), QString::number(p));
        EXPECT_EQ(fondo(f->FgPP, 0, p - 1), ColoreVerde);
    }
    // For each list: the default choice, the number of entries and the first entry; the skip list
    // alone starts at 0, with 19 entries.
    struct { ParametriCiclo *lista; QString scelta; int voci; QString prima; } liste[] = {
        {f->Combo_Cicli, "15", 100, "1"}, {f->Combo_Durata, "18", 60, "1"},
        {f->ComboSalto, "0", 19, "0"},    {f->ComboColpi, "9", 60, "1"},
        {paginaClassi()->ComboSorte, "2", 5, "1"},     {paginaAmbetti()->Comboss, "2", 5, "1"},
    };
    for (const auto &l : liste) {
        EXPECT_EQ(l.lista->currentText(), l.scelta) << l.lista->objectName().toStdString();
        EXPECT_EQ(l.lista->count(), l.voci) << l.lista->objectName().toStdString();
        EXPECT_EQ(l.lista->itemText(0), l.prima);
    }
    EXPECT_EQ(f->Durata, 18);
    EXPECT_EQ(f->NumeroCicli, 0);   // read only by "RILEVA CICLI"

    // The empty design rows of the tables, the headers of the numbers, the boards.
    EXPECT_EQ(paginaNumeri()->FgCicli->rows(), 50);
    // Four leading columns (cycle, start, end, window's end) and then one per number: column 4 is
    // number 1, column 93 is number 90.
    EXPECT_EQ(paginaNumeri()->FgCicli->cols(), 94);
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 0, 1), "Inizio ");
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 0, 4), "1");
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 0, 93), "90");
    EXPECT_EQ(paginaNumeri()->FgCicli->colWidth(50), 330);
    EXPECT_TRUE(paginaNumeri()->FgCicli->cellBold(0, 4));
    EXPECT_EQ(paginaQuantita()->FgMax->rows(), 50);
    EXPECT_EQ(f->Fg1->rows(), 50);
    EXPECT_EQ(paginaNumeri()->FgX->rows(), 50);
    for (TabelloneNumeri *t : {paginaAmbetti()->Fg90, paginaAmbate()->FgA1, paginaClassi()->FGK90}) {
        EXPECT_EQ(testo(t, 0, 0), "1");
        // The boards are 9 rows of 10: row 0, column 0 is 1 and row 8, column 9 is 90.
        EXPECT_EQ(testo(t, 8, 9), "90");
        EXPECT_EQ(t->fontSize(), 9.75);
    }
    EXPECT_TRUE(paginaClassi()->FgAmbi->colHidden(3));
    EXPECT_EQ(paginaAmbate()->FgH->colComboList(11), "|1|2|3|4|5");
    EXPECT_EQ(paginaAmbate()->FgH->row(), 1);
    EXPECT_EQ(fondo(paginaAmbate()->FgH, 1, 0), ColoreVerde);
    EXPECT_EQ(fondo(paginaAmbate()->FgH, 1, 11), ColoreGiallo);
    EXPECT_EQ(fondo(f->FgStat2, 1, 1), ColoreGiallo);
    EXPECT_EQ(fondo(f->FgStat2, 2, 1), ColoreVerdeChiaro);
    EXPECT_EQ(fondo(f->FgStat2, 3, 1), ColoreRossoChiaro);
    EXPECT_EQ(testo(f->FgStat2, 3, 0), "Negativi");
    EXPECT_EQ(fondo(paginaClassi()->FgK1, 1, 10), ColoreGiallo);
    EXPECT_EQ(fondo(paginaClassi()->FgK1, 3, 0), ColoreArancioMedio);
    EXPECT_TRUE(paginaNumeri()->Label16->text().isEmpty() && paginaNumeri()->Label17->text().isEmpty());

    // Help: the window's topic and one per page.
    struct { std::function<void()> premi; int argomento; } aiuti[] = {
        {[&] { f->Command31_Click(); }, 310},
        {[&] { paginaQuantita()->Command45_Click(); }, 270},
        {[&] { paginaClassi()->Command44_Click(); }, 280},
        {[&] { paginaAmbetti()->Command43_Click(); }, 290},
        {[&] { paginaAmbate()->Command42_Click(); }, 300},
    };
    // Each help button is expected to record its topic, read back from the help layer.
    for (const auto &a : aiuti) {
        a.premi();
        EXPECT_EQ(Guida::ultimoArgomento(), a.argomento);
    }
}

TEST_F(FinestraCiclo2, IlRiferimentoSegueLaBarraELeRicerche)
{
    apri(archivioRealeCondiviso());
    const int n = NumeroEstrazioni();
    // Command61 takes one queued answer per press. An index below 20 or beyond n, empty text or
    // non-numeric text leaves the reference as it was; 20.5 gives 20 and 21.5 gives 22, so halves
    // go to the even index.
    struct { QString risposta; int atteso; } indici[] = {
        {"19", n}, {"20", 20}, {QString::number(n + 1), 20}, {"", 20}, {"abc", 20},
        {"20.5", 20}, {"21.5", 22},
    };
    for (const auto &c : indici) {
        dialoghi.risposteInput.push_back(c.risposta);
        f->Command61_Click();
        EXPECT_EQ(f->Riferimento, c.atteso) << c.risposta.toStdString();
    }
    EXPECT_EQ(f->Label3->text(), "22 " + archivioInMemoria().data(22));

    // Draw 100's date, typed exactly as the archive holds it, moves the reference to 100.
    dialoghi.risposteInput.push_back(archivioInMemoria().data(100));
    f->Command62_Click();
    EXPECT_EQ(f->Riferimento, 100);
    const QString data = archivioInMemoria().data(201);   // one-digit day and month do not match
    // The same date rebuilt without leading zeros, e.g. a day "05" written as "5".
    dialoghi.risposteInput.push_back(QString::number(data.mid(0, 2).toInt()) + '/' +
                                     QString::number(data.mid(3, 2).toInt()) + '/' + data.mid(6));
    f->Command62_Click();
    EXPECT_EQ(f->Riferimento, 100);
    // Checked after the search: without a leading zero the rebuilt text would equal the stored
    // date and the failed search would prove nothing.
    ASSERT_TRUE(data.startsWith('0') || data.mid(3, 1) == "0") << data.toStdString();
    ASSERT_FALSE(dialoghi.mostrati.empty());
    EXPECT_EQ(dialoghi.mostrati.back().testo, "Data non trovata");
    EXPECT_EQ(dialoghi.mostrati.back().titolo, "Cerca data");

    // Command79 brings the reference back to the last draw.
    f->Command79_Click();
    EXPECT_EQ(f->Riferimento, n);

    // Durata follows its list at once; Colpi and Cicli keep 0 until RILEVA CICLI reads them.
    f->Combo_Durata->scegliTesto("30");
    EXPECT_EQ(f->Durata, 30);
    f->ComboColpi->scegliTesto("12");
    f->Combo_Cicli->scegliTesto("40");
    EXPECT_EQ(f->NumeroColpi, 0);
    EXPECT_EQ(f->NumeroCicli, 0);
}

TEST_F(FinestraCiclo2, IPickerSiCommutanoAlClic)
{
    apri(archivioRealeCondiviso());
    // Each picker cell toggles on click: Napoli starts white and turns picked, Bari starts picked
    // and turns off.
    f->FgR->setCol(NA);
    f->FgR_Click();
    EXPECT_TRUE(f->FgR->scelta(NA));
    f->FgR->setCol(BA);
    f->FgR_Click();
    EXPECT_FALSE(f->FgR->scelta(BA));
    // Label6 picks every wheel and Label9 clears them all back to white.
    f->Label6_Click();
    for (int w = 0; w < NumeroRuote; ++w) EXPECT_TRUE(f->FgR->scelta(w));
    f->Label9_Click();
    for (int w = 0; w < NumeroRuote; ++w) EXPECT_EQ(fondo(f->FgR, 0, w), Bianco);
    // Column p - 1 holds position p, so column 3 is position 4; two clicks leave it as it began.
    f->FgPP->setCol(3);
    f->FgPP_Click();
    EXPECT_FALSE(f->FgPP->scelta(4));
    f->FgPP_Click();
    EXPECT_TRUE(f->FgPP->scelta(4));
}

TEST_F(FinestraCiclo2, UnArchivioDiUnaSolaEstrazioneLasciaIlRiferimentoAZero)
{
    // With one draw the bar stands at 1 but no reference draw is set, so the label stays empty.
    apri(ArchivioDiProva().estrazione("03/01/2023", {{BA, {1, 2, 3, 4, 5}}}));
    EXPECT_EQ(f->Hs2->value(), 1);
    EXPECT_EQ(f->Riferimento, 0);
    EXPECT_TRUE(f->Label3->text().isEmpty());
}

TEST(Ciclo2DallaFinestraPrincipale, IlPulsanteModuloCicliLaApreUnaVoltaERifattaDopoLaChiusura)
{
    DialoghiProgrammati dialoghi;
    SettaValoriBase();
    programma().estrazioni = archivioRealeCondiviso();
    archivioModelloTutto();
    Container c;
    // Command3 opens the window as the active subwindow of the main area.
    c.Command3_Click();
    QWidget *prima = c.area()->activeSubWindow()->widget();
    EXPECT_EQ(prima->objectName(), "Ciclo2");
    auto *finestra = static_cast<Ciclo2 *>(prima);
    finestra->Combo_Cicli->scegliTesto("40");
    finestra->FgR->scegli(NA, true);
    // Command10 opens a second subwindow; pressing Command3 again only brings the existing window
    // forward, so the count stays 2 and the changed settings are not reset.
    c.Command10_Click();
    c.Command3_Click();
    EXPECT_EQ(c.area()->activeSubWindow()->widget(), prima);
    EXPECT_EQ(c.area()->subWindowList().size(), 2);

    c.area()->activeSubWindow()->close();
    // Closing defers deletion; flushing deferred deletes here removes the old window, so the next
    // press must build a new one with defaults again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    c.Command3_Click();
    auto *nuova = static_cast<Ciclo2 *>(c.area()->activeSubWindow()->widget());
    EXPECT_EQ(nuova->Combo_Cicli->currentText(), "15");
    EXPECT_FALSE(nuova->FgR->scelta(NA));
    // The fixed size of the window holds its whole client area.
    EXPECT_GE(c.area()->activeSubWindow()->width(), px(18345));
    // Resized and shown so the snapshot holds the window inside the main one.
    c.resize(1400, 950);
    c.show();
    scatta(&c, "ciclo2_nella_principale");
}
