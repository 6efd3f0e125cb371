// The window as it opens, its end bar and searches, pickers and the options read by a run.
#include "FinestraAmboOltre.h"
#include "app/Container.h"
#include "core/Tabelle.h"
#include "platform/BarraProgresso.h"
#include "platform/Guida.h"
#include "../../ui/testi_interi.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include "ui/Principale.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include "ui/TabelloneNumeri.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabWidget>

using namespace piattaforma;

TEST_F(FinestraAmboOltre, SiApreSullUltimaEstrazioneConTutteLeRuote)
{
    // On the real archive the end bar opens on the last draw and the start bar 500 draws earlier.
    apri(reale());
    const int n = NumeroEstrazioni();
    EXPECT_EQ(f->windowTitle(), "Il metodo di Ilandro");
    EXPECT_EQ(f->size(), QSize(968, 595));
    EXPECT_EQ(f->IndiceFine, n);
    EXPECT_EQ(f->HsFine->maximum(), n);
    // The end label joins index, date and " PM:" with the month progressive of that draw.
    EXPECT_EQ(f->LabelFine->text(), QString::number(n) + ' ' + archivioInMemoria().data(n) + " PM:" +
                                        QString::number(archivioInMemoria().progressivoMese(n)));
    EXPECT_EQ(f->HsInizio->maximum(), n);
    EXPECT_EQ(f->HsInizio->value(), n - 500);

    // Each list is a ParametriCiclo found by object name, starting from item "1", with its default
    // choice and item count checked.
    struct { const char *lista; QString testo; int voci; } liste[] = {
        {"ComboC", "9", 60}, {"ComboNC", "20", 500}};
    for (const auto &l : liste) {
        auto *c = trova<ParametriCiclo>(l.lista);
        EXPECT_EQ(c->currentText(), l.testo) << l.lista;
        EXPECT_EQ(c->count(), l.voci) << l.lista;
        EXPECT_EQ(c->itemText(0), "1") << l.lista;
    }
    // Every wheel starts chosen, in yellow, and every position in green; column p-1 of Fgp holds
    // position p.
    for (int w = 0; w < NumeroRuote; ++w) {
        EXPECT_EQ(cella(f->FgR, 0, w), SigleRuote[w]);
        EXPECT_EQ(sfondo(f->FgR, 0, w), GialloPuro) << w;
    }
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(cella(f->Fgp, 0, p - 1), QString::number(p));
        EXPECT_EQ(sfondo(f->Fgp, 0, p - 1), VerdePuro) << p;
    }
    // Only the wheel-pair type at index 0 starts ticked.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(f->Ch_RuoteTipo[k]->isChecked(), k == 0) << k;
    for (QCheckBox *c : {f->Ch1, f->Ch2R, f->Ch2, f->Ch3}) EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
    for (QCheckBox *c : {f->Check2, f->ChPosAdi, f->ChPosAdi2, f->ChPosIso, f->Ch_PE, f->Ch_NC, f->Ch_Nd,
                         f->Ch_X1, f->Ch_X2, f->Check1})
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_TRUE(f->Option22->isChecked());
    EXPECT_FALSE(f->Option11->isChecked());
    EXPECT_EQ(f->Frame1->title(), "Isotopia      ");

    // The case grid: its header row alone, 32 columns, the working columns hidden.
    ASSERT_EQ(f->Fg1->rows(), 1);
    // Column 0 is the only fixed column; the headings repeat draw, date and five numbers for each
    // wheel.
    ASSERT_EQ(f->Fg1->cols(), 32);
    EXPECT_EQ(f->Fg1->fixedCols(), 1);
    const QString intestazioni[] = {"     ", QString::fromUtf8("N° Estr"), "Data Estraz  ", "DEP ",
                                    "Inizio ", "Fine  ", "Fine A", "r1", "R1 ", "1", "2", "3", "4", "5",
                                    QString::fromUtf8("N° Estr"), "Data Estraz  ", "r2", "R2 ", "1", "2 ",
                                    "3", "4", "5", "A1", "A2", "B1", "B2", "", "Colpo", "Ambata", "Ambi",
                                    "3 +4 "};
    for (int c = 0; c < 32; ++c) {
        EXPECT_EQ(f->Fg1->textMatrix(0, c), intestazioni[c]) << c;
        EXPECT_EQ(f->Fg1->colAlignment(c), GridAlignment::Center) << c;
        // Columns 3 to 7 and 14 to 16 are hidden working columns; the rest are what the user
        // reads.
        const bool nascosta = c == 3 || c == 4 || c == 5 || c == 6 || c == 7 || c == 14 || c == 15 || c == 16;
        EXPECT_EQ(f->Fg1->colHidden(c), nascosta) << c;
    }
    const char *etichette[] = {"Ambate", "Ambi", "Ambi in 4", "Terni in 4", "Quaterne", "Positivi",
                               "Negativi", "In corso"};
    ASSERT_EQ(f->FgX->rows(), 8);
    EXPECT_EQ(f->FgX->fixedRows(), 0);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(cella(f->FgX, r, 0), etichette[r]);
    EXPECT_EQ(f->FgX->colWidth(0), 1100);
    EXPECT_EQ(f->Label1->text(), "");
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->SSTab1->tabText(1), "Somme - Differenze - Decine - Figure");

    // Every filter cell allowed.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) {
            // FgS cell (r,c) shows 10r+c+1, so row 8 column 9 shows 90; every sum and difference
            // starts allowed.
            EXPECT_EQ(cella(f->FgS, r, c), QString::number(10 * r + c + 1));
            EXPECT_EQ(sfondo(f->FgS, r, c), VerdePuro);
            EXPECT_EQ(sfondo(f->FgD, r, c), VerdePuro);
        }
    EXPECT_EQ(cella(f->FgF, 0, 1), "0");
    EXPECT_EQ(cella(f->FgF, 0, 10), "9");
    EXPECT_EQ(cella(f->FgF, 3, 0), "Figure");
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(sfondo(f->FgF, r, c), VerdePuro) << r << ' ' << c;

    // The help button records its topic both as the last one asked and on the window itself.
    f->Command31_Click();
    EXPECT_EQ(Guida::ultimoArgomento(), 470);
    EXPECT_EQ(Guida::argomento(f.get()), 470);
}

TEST_F(FinestraAmboOltre, OgniTestoStaNelSuoControllo)
{
    apri(reale());
    f->show();
    // Each tab page is checked and captured on its own, as only the current page is visible and
    // laid out.
    for (int pagina : {0, 1}) {
        f->SSTab1->setCurrentIndex(pagina);
        EXPECT_EQ(testiTagliati(f.get()), QStringList()) << pagina;
        scatta(f.get(), QStringLiteral("AmboOltreFrm_%1").arg(pagina));
    }
}

// The option boxes stand one under the other, each box's square clear of the next one's by at
// least the gap the boxes "Ambata" and "Ambi su ruota" keep.
TEST_F(FinestraAmboOltre, LeCaselleDelleOpzioniNonSiToccano)
{
    apri(reale());
    f->show();
    const QCheckBox *colonna[] = {f->Ch_PE, f->Ch_NC, f->Ch_Nd, f->Ch_X1, f->Ch_X2,
                                  f->Ch1,   f->Ch2R,  f->Ch2,   f->Ch3};
    // quadretto gives a check box's indicator square in window coordinates: the style's indicator
    // rect mapped from the box to the window.
    const auto quadretto = [this](const QCheckBox *c) {
        QStyleOptionButton o;
        o.initFrom(c);
        const QRect r = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, c);
        return QRect(c->mapTo(f.get(), r.topLeft()), r.size());
    };
    // The reference gap is the distance between the tops of Ch1 and Ch2R; it must exceed a
    // square's height for the check to mean the squares are apart.
    const int passo = quadretto(f->Ch2R).top() - quadretto(f->Ch1).top();
    ASSERT_GT(passo, quadretto(f->Ch1).height());
    // Each consecutive pair of boxes in the column order must be at least that gap apart.
    for (size_t k = 0; k + 1 < std::size(colonna); ++k) {
        const QCheckBox *sopra = colonna[k], *sotto = colonna[k + 1];
        const std::string nomi = sopra->objectName().toStdString() + " / " + sotto->objectName().toStdString();
        EXPECT_GE(quadretto(sotto).top() - quadretto(sopra).top(), passo) << nomi;
    }
}

TEST_F(FinestraAmboOltre, PocheEstrazioniLaBarraDiInizioSulPrimo)
{
    // With up to 500 draws the start bar cannot go 500 back and stays on 1; 501 draws give 501 -
    // 500 = 1 as well.
    for (int n : {1, 500, 501}) {
        apri(archivioVuoto(n));
        EXPECT_EQ(f->HsInizio->value(), n == 501 ? 1 : 1) << n;
        EXPECT_EQ(f->IndiceFine, n);
        EXPECT_EQ(f->LabelFine->text(), QString::number(n) + ' ' + archivioInMemoria().data(n) + " PM:" +
                                            QString::number(archivioInMemoria().progressivoMese(n)));
    }
    apri(archivioVuoto(520));
    // 520 draws: 520 - 500 = 20.
    EXPECT_EQ(f->HsInizio->value(), 20);
}

TEST_F(FinestraAmboOltre, RicercaPerIndiceSoloDentroLArchivio)
{
    apri(archivioVuoto(40));
    // Each scripted answer feeds one input dialog: letters, empty text, cancel (nullopt), 0 and 41
    // all leave the end on draw 40, while " 12.5 " lands on 12.
    struct { std::optional<QString> risposta; int atteso; } casi[] = {
        {QString("abc"), 40}, {QString(""), 40}, {std::nullopt, 40}, {QString("0"), 40},
        {QString("41"), 40},  {QString("1"), 1},  {QString(" 12.5 "), 12}, {QString("40"), 40},
    };
    for (const auto &c : casi) {
        dialoghi.risposteInput.push_back(c.risposta);
        premi("Command8");
        EXPECT_EQ(f->IndiceFine, c.atteso) << c.risposta.value_or("(annullata)").toStdString();
    }
    // Every dialog shown in this test was an input box with the same text and title.
    for (const MessaggioMostrato &m : dialoghi.mostrati) {
        EXPECT_EQ(m.tipo, "input");
        EXPECT_EQ(m.testo, QString::fromUtf8("Inserire il n° indice dell'archivio modello."));
        EXPECT_EQ(m.titolo, "Scelta estrazione");
    }
}

TEST_F(FinestraAmboOltre, RicercaPerDataSenzaTitolo)
{
    apri(archivioVuoto(40));
    // The answer is draw 7's date exactly as data() formats it.
    dialoghi.risposteInput.push_back(archivioInMemoria().data(7));
    premi("Command10");
    EXPECT_EQ(f->IndiceFine, 7);
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Data ?");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Rotondario");   // no title of its own

    // The date of draw 1 without leading zeros is not matched, and the end stays on 7.
    dialoghi.risposteInput.push_back(QString("3/1/2000"));
    premi("Command10");
    EXPECT_EQ(f->IndiceFine, 7);
    // A failed search shows two dialogs, the input and then the not-found message, so the message
    // is the third one shown.
    ASSERT_EQ(dialoghi.mostrati.size(), 3u);
    EXPECT_EQ(dialoghi.mostrati[2].testo, "Data non trovata");
    EXPECT_EQ(dialoghi.mostrati[2].titolo, "Cerca data");
    EXPECT_EQ(dialoghi.mostrati[2].icona, IconaMessaggio::Informazione);

    // Command9 jumps to the last draw.
    premi("Command9");
    EXPECT_EQ(f->IndiceFine, 40);
}

// After a reload that added draws, the bar keeps its old maximum until a search or the last-draw
// button lands past it: the maximum is raised first, and the bar moves there.
TEST_F(FinestraAmboOltre, UnaRicercaOltreIlMassimoLoAlza)
{
    // The window opens on 30 draws, then the archive grows to 36 without reopening, so the end bar
    // keeps maximum 30.
    apri(archivioVuoto(30));
    programma().estrazioni = archivioVuoto(36);
    archivioModelloTutto();
    f->HsFine->setValue(10);
    EXPECT_EQ(f->HsFine->maximum(), 30);
    EXPECT_EQ(f->IndiceFine, 10);

    // 33 lies past the old maximum: the maximum must be raised to 36 before the value is set,
    // since a slider clamps its value to its range.
    dialoghi.risposteInput.push_back(QString("33"));
    premi("Command8");
    EXPECT_EQ(f->HsFine->maximum(), 36);
    EXPECT_EQ(f->IndiceFine, 33);

    apri(archivioVuoto(30));
    programma().estrazioni = archivioVuoto(36);
    archivioModelloTutto();
    // The same holds for a date search and for the last-draw button, each on a freshly opened
    // window.
    dialoghi.risposteInput.push_back(archivioInMemoria().data(35));
    premi("Command10");
    EXPECT_EQ(f->IndiceFine, 35);

    apri(archivioVuoto(30));
    programma().estrazioni = archivioVuoto(36);
    archivioModelloTutto();
    premi("Command9");
    EXPECT_EQ(f->IndiceFine, 36);
    EXPECT_EQ(f->LabelFine->text(), "36 " + archivioInMemoria().data(36) + " PM:" +
                                        QString::number(archivioInMemoria().progressivoMese(36)));
}

TEST_F(FinestraAmboOltre, ISelettoriCommutanoEIQuadratiDipingono)
{
    apri(archivioVuoto(10));
    // Each click on a wheel's FgR cell toggles it between yellow, chosen, and white.
    f->FgR->setCol(NA);
    f->FgR_Click();
    EXPECT_EQ(sfondo(f->FgR, 0, NA), Bianco);
    f->FgR_Click();
    EXPECT_EQ(sfondo(f->FgR, 0, NA), GialloPuro);
    // Label9 clears every wheel and Label6 chooses them all again.
    f->Label9_Click();
    for (int w = 0; w < NumeroRuote; ++w) EXPECT_EQ(sfondo(f->FgR, 0, w), Bianco);
    f->Label6_Click();
    for (int w = 0; w < NumeroRuote; ++w) EXPECT_EQ(sfondo(f->FgR, 0, w), GialloPuro);

    f->Fgp->setCol(2);
    f->Fgp_Click();
    EXPECT_EQ(sfondo(f->Fgp, 0, 2), Bianco);
    // Label30 and Label32 do the same for the five positions.
    f->Label30_Click();
    for (int c = 0; c < 5; ++c) EXPECT_EQ(sfondo(f->Fgp, 0, c), Bianco);
    f->Label32_Click();
    for (int c = 0; c < 5; ++c) EXPECT_EQ(sfondo(f->Fgp, 0, c), VerdePuro);
}

TEST_F(FinestraAmboOltre, DoppioClicSulleColonneMostraIlNumero)
{
    apri(archivioVuoto(10));
    // Three rows give data rows to click on without any run.
    f->Fg1->setRows(3);
    f->Fg1->setRow(1);
    f->Fg1->setCol(8);
    // A double click reports the current column number in a message with no icon and the default
    // title.
    f->Fg1_DblClick();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "8");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Rotondario");
    EXPECT_EQ(dialoghi.mostrati[0].icona, IconaMessaggio::Nessuna);
}

TEST_F(FinestraAmboOltre, DoppioClicSullaCellaGrigiaDiUnaRiga)
{
    // The grey cell of row 2 makes row 2 current in the current column, which the message names.
    apri(archivioVuoto(10));
    f->Fg1->setRows(3);
    f->show();
    f->Fg1->setRow(1);
    f->Fg1->setCol(8);
    // The double click on the grey cell of row 2 moves the current row to 2 while the column stays
    // 8.
    clicCella(f->Fg1, 2, 0, true);
    EXPECT_EQ(f->Fg1->row(), 2);
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "8");
}

TEST_F(FinestraAmboOltre, ConfiguraParametriLeggeLeOpzioni)
{
    apri(archivioVuoto(10));
    // Every option is set away from its default, and leftover grid rows and FgX contents are
    // planted, to show that ConfiguraParametri reads them all and clears the earlier result.
    f->Ch_RuoteTipo[0]->setChecked(false);
    f->Ch_RuoteTipo[2]->setChecked(true);
    f->Ch_RuoteTipo[6]->setChecked(true);
    f->ChPosAdi2->setChecked(true);
    f->ChPosIso->setChecked(true);
    f->Option11->setChecked(true);
    f->Ch_PE->setChecked(true);
    f->ComboC->scegliTesto("17");
    f->ComboNC->scegliTesto("500");
    f->FgR->scegli(CA, false);
    f->FgR->scegli(NZ, false);
    f->Fgp->scegli(4, false);
    f->Fg1->setRows(5);
    f->FgX->setTextMatrix(3, 1, "7");
    f->FgX->setCellBar(6, 2, 40, RossoPuro);

    f->ConfiguraParametri();
    // The seven type boxes map to RuoteTipo in order.
    EXPECT_EQ(f->RuoteTipo, (std::array<bool, 7>{false, false, true, false, false, false, true}));
    // ChPosAdi2 alone turns on adjacent positions for the second wheel only.
    EXPECT_FALSE(f->PosAdiacentiR1);
    EXPECT_TRUE(f->PosAdiacentiR2);
    EXPECT_TRUE(f->IsotopiaAttiva);
    EXPECT_EQ(f->TipoIsotopia, 1);
    EXPECT_TRUE(f->PosizioneEsatta);
    EXPECT_EQ(f->NumeroColpi, 17);
    EXPECT_EQ(f->MaxCasi, 500);
    // With 10 draws the start bar stays on the first draw.
    EXPECT_EQ(f->IndicePartenza, 1);
    for (int w = 0; w < NumeroRuote; ++w) EXPECT_EQ(f->RuoteScelte[w], w != CA && w != NZ) << w;
    // Element 0 stays false and elements 1 to 5 are the positions, with position 4 dropped.
    EXPECT_EQ(f->PosizioniScelte, (std::array<bool, 6>{false, true, true, true, false, true}));
    // The earlier rows, FgX text and FgX bar are cleared, while the labels in FgX column 0 remain.
    EXPECT_EQ(f->Fg1->rows(), 1);
    EXPECT_EQ(f->ContaCasi, 0);
    EXPECT_EQ(cella(f->FgX, 3, 1), "");
    EXPECT_EQ(f->FgX->cellBarPercent(6, 2), 0);
    EXPECT_EQ(cella(f->FgX, 3, 0), "Terni in 4");
}

// The window opened from the main window, whose shared bar another window's action left at 89 of
// 89.
static AmboOltreFrm *apriDopoUnAltraAzione(Container &c)
{
    // Stands for another window's action leaving the shared progress bar at 89 of 89; Command8
    // then opens this window as the active subwindow.
    c.pb1()->setMaximum(89);
    c.pb1()->setValue(89);
    c.Command8_Click();
    return qobject_cast<AmboOltreFrm *>(c.area()->activeSubWindow()->widget());
}

// The run sets the shared bar's maximum to the archive's size: a value left higher by another
// window (89) never makes that fail on a short archive.
TEST_F(FinestraAmboOltre, IlMassimoDellaBarraCondivisaNonFallisceSuUnArchivioCorto)
{
    // 50 draws, below the 89 left on the bar: the maximum comes down to 50 and the value must end
    // within it.
    programma().estrazioni = archivioVuoto(50);
    archivioModelloTutto();
    Container c;
    AmboOltreFrm *finestra = apriDopoUnAltraAzione(c);
    ASSERT_NE(finestra, nullptr);
    finestra->ConfiguraParametri();
    EXPECT_EQ(c.pb1()->maximum(), 50);
    EXPECT_LE(c.pb1()->value(), 50);
}

// Both runs drive the shared bar: its maximum the archive's size, one step for each draw the scan
// reaches, and full once the run is over, whatever an earlier action left on it.
TEST_F(FinestraAmboOltre, LeDueVersioniMuovonoLaBarraCondivisaFinoAllaFine)
{
    // Registro takes the main window's place for the shared bar's calls: barraMassimo resets the
    // recorded values and barraValore appends each one.
    struct Registro : Principale
    {
        int massimo = 0;
        std::vector<int> valori;
        void barraMassimo(int m) override { massimo = m, valori.clear(); }
        void barraValore(int v) override { valori.push_back(v); }
        void accogli(QWidget *, bool) override {}
        void archivioCambiato() override {}
        void estremiArchivio(int, int) override {}
        Registro() { impostaPrincipale(this); }
        ~Registro() { impostaPrincipale(nullptr); }
    };
    const ArchivioEstrazioni vuoto = archivioVuoto(50);
    // The archive is held by reference, so vuoto, declared above, must outlive the loop.
    struct { const ArchivioEstrazioni &archivio; bool ruote; } prove[] = {
        {reale(), true},   // the scan stops after a few draws, once it has its cases
        {vuoto, false},    // no wheel chosen: the scan runs to draw 1 and finds nothing
    };
    for (const auto &p : prove) {
        apri(p.archivio);
        // Label9 clears every wheel, so no case is found and the scan covers the whole archive.
        if (!p.ruote) f->Label9_Click();
        const int n = NumeroEstrazioni();
        Registro registro;
        for (const char *pulsante : {"Command3", "Command5"}) {
            premi(pulsante);
            ASSERT_GE(registro.valori.size(), 2u) << pulsante;
            EXPECT_EQ(registro.massimo, n) << pulsante;
            const size_t passi = registro.valori.size() - 1;
            // The values must run 1, 2, 3 and so on, one per draw scanned, and end with n; a full
            // scan of n draws gives n steps, while the real archive stops early with fewer.
            for (size_t k = 0; k < passi; ++k) EXPECT_EQ(registro.valori[k], int(k) + 1) << pulsante;
            EXPECT_EQ(registro.valori.back(), n) << pulsante;
            EXPECT_EQ(int(passi) < n, p.ruote) << pulsante;
        }
    }

    // In the main window: the 89 of 89 another window left, then the run's own full bar.
    programma().estrazioni = reale();
    archivioModelloTutto();
    Container c;
    AmboOltreFrm *finestra = apriDopoUnAltraAzione(c);
    ASSERT_NE(finestra, nullptr);
    // Through the Container the real bar ends full at the archive's size, whatever the 89 left
    // before.
    finestra->Command3_Click();
    EXPECT_EQ(c.pb1()->maximum(), NumeroEstrazioni());
    EXPECT_EQ(c.pb1()->value(), NumeroEstrazioni());
}

TEST_F(FinestraAmboOltre, LaFinestraPrincipaleLaApreUnaVolta)
{
    programma().estrazioni = reale();
    archivioModelloTutto();
    Container c;
    // Command10 opens a second window; a second Command8 must bring back the first one instead of
    // a copy.
    c.Command8_Click();
    QWidget *prima = c.area()->activeSubWindow()->widget();
    EXPECT_EQ(prima->objectName(), "AmboOltreFrm");
    c.resize(1500, 760);
    c.show();
    scatta(&c, "Container_AmboOltreFrm");
    c.Command10_Click();
    c.Command8_Click();
    EXPECT_EQ(c.area()->subWindowList().size(), 2);
    EXPECT_EQ(c.area()->activeSubWindow()->widget(), prima);

    // Closed and opened again, it starts from its load step.
    static_cast<AmboOltreFrm *>(prima)->Ch1->setChecked(false);
    c.area()->activeSubWindow()->close();
    // Flushing the deferred deletes destroys the closed window, so the next Command8 cannot find
    // it and builds a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    c.Command8_Click();
    auto *nuova = qobject_cast<AmboOltreFrm *>(c.area()->activeSubWindow()->widget());
    ASSERT_NE(nuova, nullptr);
    EXPECT_TRUE(nuova->Ch1->isChecked());
}
