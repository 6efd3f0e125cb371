/*
 * Exercises the Maltese square window on the bundled archive and on small ones. It covers the
 * state the window opens in, the draw-choice buttons, clipboard copies of the four case grids,
 * opening from the main window, and a full run of each page. Answers to input and question dialogs
 * come from the fixture's scripted double. They are queued before each call, and the texts and
 * titles shown are read back from its list. Grid cells are read through their model, and shown
 * windows are photographed.
 */
#include "FinestraQuadrato.h"
#include "../../ui/testi_interi.h"
#include "app/Container.h"
#include "platform/Guida.h"
#include "platform/Servizi.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

using namespace piattaforma;

using namespace quadrato;

TEST_F(FinestraQuadrato, SiApreSullUltimaEstrazioneConLeListeAiLoroValori)
{
    apriReale();
    const int n = NumeroEstrazioni();
    EXPECT_EQ(f->windowTitle(), "Il quadrato Maltese");
    EXPECT_EQ(f->size(), QSize(1010, 527));
    EXPECT_EQ(f->EstrazioneScelta, n);
    EXPECT_EQ(f->Label2->text(), QString::number(n) + ' ' + archivioInMemoria().data(n));
    EXPECT_EQ(f->hs1->maximum(), n);

    // For each list, checks the number of entries, the first and last texts, the entry chosen at
    // start, and that it is not editable.
    struct { ParametriCiclo *lista; int voci; const char *prima, *ultima, *scelta; } liste[] = {
        {f->Combo1, 11, "BA", "NZ", "BA"}, {paginaMetodo1()->Combo2, 31, "0", "30", "9"},
        {f->Combo3, 50, "10", "500", "100"}, {f->Combo4, 30, "1", "30", "10"},
    };
    for (const auto &l : liste) {
        EXPECT_EQ(l.lista->count(), l.voci) << l.lista->objectName().toStdString();
        EXPECT_EQ(l.lista->itemText(0), l.prima);
        EXPECT_EQ(l.lista->itemText(l.voci - 1), l.ultima);
        EXPECT_EQ(l.lista->currentText(), l.scelta);
        EXPECT_FALSE(l.lista->isEditable());
    }
    EXPECT_TRUE(paginaMetodo1()->Option2->isChecked());
    EXPECT_FALSE(paginaMetodo1()->Option1->isChecked());

    // The 120 arrangements of the positions, in increasing order, the eleventh chosen.
    ASSERT_EQ(paginaMetodo3()->List2->count(), 120);
    EXPECT_EQ(paginaMetodo3()->List2->item(0)->text(), "1-2-3-4-5");
    EXPECT_EQ(paginaMetodo3()->List2->item(1)->text(), "1-2-3-5-4");
    EXPECT_EQ(paginaMetodo3()->List2->item(10)->text(), "1-3-5-2-4");
    EXPECT_EQ(paginaMetodo3()->List2->item(119)->text(), "5-4-3-2-1");
    EXPECT_EQ(paginaMetodo3()->List2->currentRow(), 10);
    QSet<QString> viste;
    // Each text must hold five distinct digits at characters 0, 2, 4, 6 and 8 and sort after the
    // text before it. Then 120 distinct texts are all 5! arrangements of 1..5, and with single
    // digits, text order is numeric order.
    for (int i = 0; i < 120; ++i) {
        const QString t = paginaMetodo3()->List2->item(i)->text();
        EXPECT_EQ(QSet<QChar>({t[0], t[2], t[4], t[6], t[8]}).size(), 5) << t.toStdString();
        if (i > 0) EXPECT_LT(paginaMetodo3()->List2->item(i - 1)->text(), t);
        viste.insert(t);
    }
    EXPECT_EQ(viste.size(), 120);

    // Pages, grids and captions as designed.
    ASSERT_EQ(f->SSTab1->count(), 4);
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->SSTab1->tabText(0), "Versione semplificata per ambata");
    EXPECT_EQ(f->SSTab1->tabText(3), "Cinquina per ambo e terno 3");
    EXPECT_EQ(paginaQuadrato()->Fg1->rows(), 50);
    EXPECT_EQ(paginaQuadrato()->Fg1->cols(), 30);
    // Columns 4 and 13 of the first page's grid are hidden, as is column 4 of each of the three
    // method grids.
    EXPECT_TRUE(paginaQuadrato()->Fg1->colHidden(4) && paginaQuadrato()->Fg1->colHidden(13));
    EXPECT_EQ(cella(paginaQuadrato()->Fg1, 0, 29).trimmed(), "Data Esito");
    for (const Grid *g : {paginaMetodo1()->Fg2, paginaMetodo2()->Fg3, paginaMetodo3()->Fg4}) {
        EXPECT_EQ(g->rows(), 50);
        EXPECT_EQ(g->cols(), 18);
        EXPECT_TRUE(g->colHidden(4));
        EXPECT_EQ(cella(g, 0, 17), "Esito");
    }
    for (QLabel *l : {paginaMetodo2()->Label10, paginaMetodo1()->Label11, paginaQuadrato()->Label12,
                      paginaMetodo3()->Label14})
        EXPECT_TRUE(l->text().isEmpty());
    for (QListWidget *l : {paginaMetodo1()->List1, paginaMetodo1()->List3, paginaQuadrato()->List4,
                           paginaMetodo2()->List5, paginaMetodo3()->List6})
        EXPECT_EQ(l->count(), 0);

    // Method 1's working table and method 2's sheet.
    EXPECT_EQ(cella(paginaMetodo1()->Fg5, 7, 0), "Cinquina");
    EXPECT_EQ(sfondo(paginaMetodo1()->Fg5, 7, 3), RGB(255, 255, 0));
    EXPECT_EQ(paginaMetodo1()->Fg5->colWidth(3), 1080);
    EXPECT_EQ(cella(paginaMetodo2()->FG9, 0, 0), "Numero");
    EXPECT_EQ(cella(paginaMetodo2()->FG9, 6, 0), "Numero");
    EXPECT_EQ(cella(paginaMetodo2()->FG9, 12, 0), "Numero");
    EXPECT_EQ(cella(paginaMetodo2()->FG9, 16, 0), "Divisione");
    EXPECT_TRUE(cella(paginaMetodo2()->FG9, 5, 0).isEmpty() && cella(paginaMetodo2()->FG9, 11, 0).isEmpty());
    EXPECT_TRUE(paginaMetodo2()->FG9->cellBold(10, 5));
    EXPECT_EQ(paginaMetodo2()->FG9->cellForeColor(10, 5), RGB(255, 0, 0));
    // For each position p from 1 to 5, TabellaPosizioni[p][1] and [p][2] hold a row and a column
    // of FG9, checked below against posti.
    EXPECT_EQ(paginaMetodo2()->TabellaPosizioni[3][1], 12);
    EXPECT_EQ(paginaMetodo2()->TabellaPosizioni[3][2], 7);
    EXPECT_EQ(sfondo(paginaMetodo2()->FG9, 14, 7), ColoreArancioChiaro);
    const int posti[6][2] = {{0, 0}, {6, 4}, {0, 7}, {12, 7}, {12, 1}, {0, 1}};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(paginaMetodo2()->TabellaPosizioni[p][1], posti[p][0]) << p;
        EXPECT_EQ(paginaMetodo2()->TabellaPosizioni[p][2], posti[p][1]) << p;
    }
    EXPECT_EQ(sfondo(paginaMetodo3()->Fg55, 0, 2), ColoreVerdeMedio);
    EXPECT_EQ(sfondo(paginaMetodo3()->Fg55, 3, 2), ColoreGialloChiaro);

    f->CmDHelp_Click();
    // The help button records topic 480 as the last one asked.
    EXPECT_EQ(Guida::ultimoArgomento(), 480);
}

TEST_F(FinestraQuadrato, OgniTestoStaNelSuoControllo)
{
    apriReale();
    // Shown so that controls take their real sizes before testiTagliati looks for clipped texts on
    // each page.
    f->show();
    for (int pagina = 0; pagina < 4; ++pagina) {
        f->SSTab1->setCurrentIndex(pagina);
        const QStringList tagliati = testiTagliati(f.get());
        EXPECT_TRUE(tagliati.isEmpty()) << pagina << ": " << tagliati.join('\n').toStdString();
        scatta(f.get(), QStringLiteral("quadrato_pagina%1").arg(pagina));
    }
}

TEST_F(FinestraQuadrato, IPulsantiDellEstrazione)
{
    apriReale();
    const int n = NumeroEstrazioni();
    // Command42_Click(2) asks for an archive index. 19, text, an empty answer, a cancelled dialog
    // and 9999999 leave the choice as it was, while 20 and 5000 are taken.
    struct { const char *risposta; int attesa; } casi[] = {
        {"19", n}, {"20", 20}, {"abc", 20}, {"", 20}, {nullptr, 20}, {"5000", 5000}, {"9999999", 5000},
    };
    for (const auto &c : casi) {
        dialoghi.risposteInput.push_back(c.risposta ? std::optional<QString>(c.risposta) : std::nullopt);
        f->Command42_Click(2);
        EXPECT_EQ(f->EstrazioneScelta, c.attesa) << (c.risposta ? c.risposta : "(annullata)");
    }
    // One past the latest draw is refused as well, and the last message shown is still the prompt.
    dialoghi.risposteInput.push_back(QString::number(n + 1));
    f->Command42_Click(2);
    EXPECT_EQ(f->EstrazioneScelta, 5000);
    EXPECT_EQ(dialoghi.mostrati.back().testo, QString::fromUtf8("Inserire il n° indice dell'archivio modello."));
    EXPECT_EQ(dialoghi.mostrati.back().titolo, "Scelta estrazione");

    // Command42_Click(1) searches by date. The first draw's date selects draw 1; an unknown date
    // keeps the choice and shows a message.
    dialoghi.risposteInput.push_back(archivioInMemoria().data(1));
    f->Command42_Click(1);
    EXPECT_EQ(f->EstrazioneScelta, 1);
    EXPECT_EQ(dialoghi.mostrati.back().titolo, "Ricerca per data GG/MM/AAAA");
    dialoghi.risposteInput.push_back(QString("01/01/1900"));
    f->Command42_Click(1);
    EXPECT_EQ(f->EstrazioneScelta, 1);
    EXPECT_EQ(dialoghi.mostrati.back().testo, "Data non trovata");
    EXPECT_EQ(dialoghi.mostrati.back().titolo, "Cerca data");

    // Command42_Click(3) returns to the latest draw and refreshes the label.
    f->Command42_Click(3);
    EXPECT_EQ(f->EstrazioneScelta, n);
    EXPECT_EQ(f->Label2->text(), QString::number(n) + ' ' + archivioInMemoria().data(n));
}

TEST_F(FinestraQuadrato, UnaCopiaPrimaDiElaborarePortaLIntestazioneELeRigheVuote)
{
    apriReale();
    // Each page's copy button, pressed before any run, is paired with the grid it copies.
    struct { std::function<void()> copia; const Grid *griglia; } copie[] = {
        {[&] { paginaQuadrato()->Command9_Click(); }, paginaQuadrato()->Fg1},
        {[&] { paginaMetodo1()->Command8_Click(); }, paginaMetodo1()->Fg2},
        {[&] { paginaMetodo2()->Command24_Click(); }, paginaMetodo2()->Fg3},
        {[&] { paginaMetodo3()->Command12_Click(); }, paginaMetodo3()->Fg4},
    };
    for (const auto &c : copie) {
        c.copia();
        const QStringList linee = Appunti::testo().split('\n');
        ASSERT_GE(linee.size(), 50);
        EXPECT_TRUE(linee[0].startsWith("Pr   \t")) << linee[0].toStdString();
        EXPECT_EQ(linee[0].count('\t'), c.griglia->cols() - 1);
        EXPECT_EQ(linee[49], QString(c.griglia->cols() - 1, '\t'));
    }
    EXPECT_EQ(trova<QPushButton>("Command12")->toolTip(), "Copia tabella");
    EXPECT_EQ(trova<QPushButton>("Command42_1")->toolTip(), "Ricera per data");
}

TEST_F(FinestraQuadrato, IlPulsanteDellaFinestraPrincipaleLaApreUnaVolta)
{
    ArchivioDiProva p;
    // Three Bari draws, so the window opens on draw 3.
    for (const char *d : {"03/01/2023", "05/01/2023", "07/01/2023"}) p.estrazione(d, {{BA, {1, 2, 3, 4, 5}}});
    programma().estrazioni = p.estrazioni();
    archivioModelloTutto();
    Container c;
    c.Command9_Click();
    auto *prima = qobject_cast<Metodi_QuadratoMaltese *>(c.area()->activeSubWindow()->widget());
    ASSERT_NE(prima, nullptr);
    EXPECT_EQ(prima->EstrazioneScelta, 3);
    // Combo4 is moved off its default, so the window opened after closing can be seen to start at
    // 10 again.
    prima->Combo4->scegli(0);
    c.Command10_Click();
    // Command10 opens a second window; Command9 then brings the first one back rather than adding
    // a third.
    c.Command9_Click();
    EXPECT_EQ(c.area()->activeSubWindow()->widget(), prima);
    EXPECT_EQ(c.area()->subWindowList().size(), 2);

    // Closed and opened again: a new window, back at its defaults.
    c.area()->activeSubWindow()->close();
    // Runs pending deferred deletions, so the closed window is destroyed before the button is
    // pressed again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    c.Command9_Click();
    auto *dopo = qobject_cast<Metodi_QuadratoMaltese *>(c.area()->activeSubWindow()->widget());
    ASSERT_NE(dopo, nullptr);
    EXPECT_EQ(dopo->Combo4->currentText(), "10");
    c.show();
    scatta(&c, "quadrato_principale");
}

TEST_F(FinestraQuadrato, OgniElaboraSullArchivioReale)
{
    apriReale();
    f->show();
    const int n = NumeroEstrazioni();
    const std::function<void()> elabora[] = {
        [&] { paginaQuadrato()->Command1_Click(); }, [&] { paginaMetodo1()->Command4_Click(); },
        [&] { paginaMetodo2()->Command7_Click(); }, [&] { paginaMetodo3()->Command10_Click(); }};
    const Grid *griglie[] = {paginaQuadrato()->Fg1, paginaMetodo1()->Fg2, paginaMetodo2()->Fg3,
                             paginaMetodo3()->Fg4};
    const QListWidget *riepiloghi[] = {paginaQuadrato()->List4, paginaMetodo1()->List3,
                                       paginaMetodo2()->List5, paginaMetodo3()->List6};
    for (int pagina = 0; pagina < 4; ++pagina) {
        f->SSTab1->setCurrentIndex(pagina);
        // The scripted answer to any question a page asks is No.
        dialoghi.risposteDomanda = {false};
        elabora[pagina]();
        // 101 rows: a header plus the 100 cases of Combo3's default.
        EXPECT_EQ(griglie[pagina]->rows(), 101) << pagina;
        EXPECT_EQ(riepiloghi[pagina]->count(), 4) << pagina;
        EXPECT_EQ(riepiloghi[pagina]->item(0)->text(), QString::fromUtf8("N° Casi   100"));
        const QStringList tagliati = testiTagliati(f.get());
        EXPECT_TRUE(tagliati.isEmpty()) << pagina << ": " << tagliati.join('\n').toStdString();
        scatta(f.get(), QStringLiteral("quadrato_elaborato%1").arg(pagina));
    }
    // The latest draw (28/11/2023) falls late in its month: each month-end page asked once.
    int domande = 0;
    // Counts the question dialogs over all four runs; three means each of the three month-end
    // pages asked once.
    for (const MessaggioMostrato &m : dialoghi.mostrati) domande += m.tipo == "domanda";
    EXPECT_EQ(domande, 3);
    // The newest case is the last draw of October, the latest draw being no case on a No.
    EXPECT_EQ(cella(paginaMetodo1()->Fg2, 100, 2), "31/10/2023");
    // The draw after the newest case falls in November, which makes that case the last October
    // draw.
    EXPECT_EQ(archivioInMemoria().data(cella(paginaMetodo1()->Fg2, 100, 1).toInt() + 1).mid(3), "11/2023");
    // Method 3's newest case also comes before the latest draw.
    EXPECT_LT(cella(paginaMetodo3()->Fg4, 100, 1).toInt(), n);
}
