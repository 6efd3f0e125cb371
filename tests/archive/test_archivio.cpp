#include "../altroprogramma/altro_programma.h"
#include "../app/programma_avviato.h"
#include "estrazione_salvata.h"
#include "archive/archivio.h"
#include "app/Avvio.h"
#include "app/Container.h"
#include "core/Caricamento.h"
#include "app/INIZIO.h"
#include "core/Programma.h"
#include "platform/Database.h"
#include "platform/DateIso.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "platform/Servizi.h"
#include "ui/BarraEstrazione.h"
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace piattaforma;

namespace {

// The program started on the bundled archive (6,800 draws, 07/01/1939 to 28/11/2023) and its
// archive window open, as after "PROCEDI" and "Gestione archivio".
struct FinestraArchivio : ProgrammaAvviato
{
    class archivio *w = nullptr;

    void SetUp() override
    {
        ProgrammaAvviato::SetUp();
        w = new class archivio;
        dialoghi.mostrati.clear();
    }
    void TearDown() override
    {
        delete w;
        ProgrammaAvviato::TearDown();
    }

    QString etichetta(const char *nome) { return w->findChild<QLabel *>(nome)->text(); }
    QString principale(const char *nome) { return containerPrincipale()->findChild<QLabel *>(nome)->text(); }
    QString casella(int i) { return w->txtin[i]->text(); }
    int recordInArchivio()
    {
        int n = -1;
        programma().archivioDb->query("SELECT COUNT(*) FROM EstrazioniLotto", {}, [&](const QSqlQuery &q) {
            n = q.value(0).toInt();
            return true;
        });
        return n;
    }
    QString campo(const QString &data, const char *ruota)
    {
        QString t = "<assente>";
        programma().archivioDb->query(QStringLiteral("SELECT %1 FROM EstrazioniLotto WHERE DataEstrazione = ?").arg(ruota),
                                      {isoFromDateText(data)}, [&](const QSqlQuery &q) {
                                          t = q.value(0).toString();
                                          return true;
                                      });
        return t;
    }
    // The summary of the main window and of this window agree with the archive in memory.
    void riepilogoCoerente(int n, const QString &ultima)
    {
        EXPECT_EQ(NumeroEstrazioni(), n);
        EXPECT_EQ(recordInArchivio(), n);
        EXPECT_EQ(archivioInMemoria().data(n), ultima);
        EXPECT_EQ(principale("LblInizio"), "07/01/1939");
        EXPECT_EQ(principale("Lbl_inizioNE"), "1");
        EXPECT_EQ(principale("LblFine"), ultima);
        EXPECT_EQ(principale("Lbl_fineNE"), QString::number(n));
        EXPECT_EQ(principale("Lbl_Ev"), QString::number(n));
        EXPECT_EQ(etichetta("LBLAGGIORNATO"), ultima);
        EXPECT_EQ(etichetta("Label2"), QString::number(n));
        // The list of all draws, as its page shows it; the user's page is given back after.
        const int pagina = w->SSTab1->currentIndex();
        w->SSTab1->setCurrentIndex(w->SSTab1->indexOf(w->FgDB->parentWidget()));
        EXPECT_EQ(etichetta("Label9"), QString::number(n));
        EXPECT_EQ(w->FgDB->rows(), n + 1);
        EXPECT_EQ(w->FgDB->textMatrix(n, 1), ultima);
        w->SSTab1->setCurrentIndex(pagina);
        EXPECT_EQ(w->HScrestrazione->maximum(), n);
    }
    void scriviCaselle(const QString &testo)
    {
        Appunti::impostaTesto(testo);
        w->Command12_Click();
    }
};

} // namespace

TEST_F(FinestraArchivio, OpensOnTheLastDraw)
{
    EXPECT_EQ(w->windowTitle(), "Gestione archivio DB");
    EXPECT_EQ(w->IndiceCorrente, 6800);
    EXPECT_EQ(etichetta("pAN_DC"), "6800");
    EXPECT_EQ(etichetta("LBLESTRAZIONE"), "28/11/2023");
    const char *attesi[] = {"66", "17", "47", "32", "54", "02", "04", "78", "89", "53"};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(casella(i), attesi[i - 1]) << i;
    EXPECT_EQ(casella(46), "14");
    for (int i = 51; i <= 55; ++i) EXPECT_EQ(casella(i), "00") << i;   // no Nazionale in this file
    EXPECT_EQ(etichetta("LabelPM"), QString::number(archivioInMemoria().progressivoMese(6800)));
    EXPECT_EQ(etichetta("LabelPA"), QString::number(archivioInMemoria().progressivoAnno(6800)));
    riepilogoCoerente(6800, "28/11/2023");
    // The list shows the fields as the table stores them: the published file's dots, and the
    // blank Nazionale field of the years before that wheel.
    EXPECT_EQ(w->FgDB->textMatrix(0, 1), "DataEstrazione");
    EXPECT_EQ(w->FgDB->textMatrix(0, 10), "To");
    EXPECT_EQ(w->FgDB->textMatrix(6800, 1), "28/11/2023");
    EXPECT_EQ(w->FgDB->textMatrix(6800, 2), "66.17.47.32.54");
    EXPECT_EQ(w->FgDB->textMatrix(6800, 12), QString(14, ' '));
    EXPECT_EQ(w->MonthView1->selectedDate(), QDate(2024, 3, 12));
    EXPECT_EQ(w->Text1->text(), "12/03/2024");
    EXPECT_EQ(w->Combo1->itemText(0), "1939");
    EXPECT_EQ(w->Combo1->currentText(), "2024");
    EXPECT_EQ(w->Combo1->currentIndex(), w->Combo1->count() - 1);
    EXPECT_TRUE(dialoghi.mostrati.empty());

    // "Imposta data" moves the calendar only; a day clicked brings the date box into line.
    w->Command6_Click();
    EXPECT_EQ(w->MonthView1->selectedDate(), QDate(2023, 11, 28));
    EXPECT_EQ(w->Text1->text(), "12/03/2024");
    w->MonthView1_DateClick();
    EXPECT_EQ(w->Text1->text(), "28/11/2023");
    w->Command9_Click();   // "Imposta data odierna"
    EXPECT_EQ(w->MonthView1->selectedDate(), QDate(2024, 3, 12));
    EXPECT_EQ(w->Text1->text(), "12/03/2024");
    w->CmDHelp_Click();
    EXPECT_EQ(Guida::ultimoArgomento(), 320);
}

// With a model archive from draw 3001, the archive window's label refresh writes draw 1 and the
// last draw into the main window's summary and leaves the model archive's count as it was.
struct ModelloDallaMeta : ProgrammaAvviato
{
};

TEST_F(ModelloDallaMeta, TheArchiveWindowShowsDrawOneAndKeepsTheModelCount)
{
    programma().EstrazioneIniziale = 3001;
    QString errore;
    ASSERT_TRUE(caricaArchivioAvvio(&errore)) << errore.toStdString();
    Container *c = containerPrincipale();
    c->ImpostazioniArchivioModello();
    EXPECT_EQ(c->Lbl_inizioNE->text(), "3001");
    EXPECT_EQ(c->Lbl_Ev->text(), "3800");

    const auto w = std::make_unique<class archivio>();
    EXPECT_EQ(c->LblInizio->text(), "07/01/1939");
    EXPECT_EQ(c->Lbl_inizioNE->text(), "1");
    EXPECT_EQ(c->LblFine->text(), "28/11/2023");
    EXPECT_EQ(c->Lbl_fineNE->text(), "6800");
    EXPECT_EQ(c->Lbl_Ev->text(), "3800");
}

TEST_F(FinestraArchivio, AYearTypedLoadsNothingByItself)
{
    // Opened in 2024, a year without draws: the calendar is its header alone.
    ASSERT_EQ(w->Fg1->rows(), 1);
    w->show();
    QLineEdit *casella = w->Combo1->lineEdit();
    ASSERT_TRUE(casella);
    casella->setFocus();
    casella->selectAll();
    QTest::keyClicks(casella, "2023");
    QTest::keyClick(casella, Qt::Key_Return);
    w->Check2->setFocus();   // the focus leaves the box
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Combo1->currentText(), "2023");
    EXPECT_EQ(w->Fg1->rows(), 1);
    // Ticking the box loads the year typed.
    QTest::mouseClick(w->Check2, Qt::LeftButton);
    EXPECT_EQ(w->Fg1->rows(), 12);
    EXPECT_EQ(w->Fg1->textMatrix(11, 1), "2023");

    // A year chosen from the list is loaded at once.
    QTest::mouseClick(w->Check2, Qt::LeftButton);
    w->Combo1->showPopup();
    QAbstractItemView *elenco = w->Combo1->view();
    const QModelIndex anno = elenco->model()->index(w->Combo1->findText("1940"), 0);
    elenco->scrollTo(anno);
    QTest::mouseClick(elenco->viewport(), Qt::LeftButton, {}, elenco->visualRect(anno).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Fg1->textMatrix(1, 1), "1940");
    // The next year of the list, with the arrow key.
    casella->setFocus();
    QTest::keyClick(casella, Qt::Key_Down);
    EXPECT_EQ(w->Fg1->textMatrix(1, 1), "1941");
}

TEST_F(FinestraArchivio, CalendarOfDrawDays)
{
    w->Combo1->setCurrentIndex(w->Combo1->findText("2023"));
    w->Combo1_Click();
    Grid *g = w->Fg1;
    ASSERT_EQ(g->rows(), 12);            // header and the 11 months Jan..Nov 2023
    EXPECT_EQ(g->textMatrix(0, 1), "A");
    EXPECT_EQ(g->textMatrix(11, 1), "2023");
    EXPECT_EQ(g->textMatrix(11, 2), "11");
    int colonna28 = -1;
    for (int c = 3; c < g->cols(); ++c)
        if (g->textMatrix(0, c) == "28") colonna28 = c;
    ASSERT_GT(colonna28, 0);
    EXPECT_EQ(g->textMatrix(11, colonna28), "3");   // 28/11/2023 was a Tuesday
    EXPECT_EQ(g->row(), 11);
    EXPECT_EQ(g->col(), colonna28);
    w->Check2->setChecked(true);
    w->Check2_Click();
    EXPECT_EQ(g->textMatrix(11, colonna28), "M");
}

TEST_F(FinestraArchivio, IndexSearchesMoveTheBar)
{
    dialoghi.risposteInput = {QString("19"), QString("20"), QString("6801"), QString("5")};
    w->Command42_Click(1);
    EXPECT_EQ(w->IndiceCorrente, 6800);
    w->Command42_Click(1);
    EXPECT_EQ(w->IndiceCorrente, 20);
    EXPECT_EQ(etichetta("LBLESTRAZIONE"), archivioInMemoria().data(20));
    w->pAN_DC_Click();
    EXPECT_EQ(w->IndiceCorrente, 20);
    w->pAN_DC_Click();
    EXPECT_EQ(w->IndiceCorrente, 5);
    EXPECT_EQ(etichetta("pAN_DC"), "5");
    EXPECT_EQ(casella(1), QString("%1").arg(archivioInMemoria().numero(5, BA, 1), 2, 10, QChar('0')));
    EXPECT_EQ(dialoghi.mostrati[2].testo, "Digitare il numero indice");
    EXPECT_EQ(dialoghi.mostrati[2].titolo, "Indice estrazione");
    EXPECT_EQ(dialoghi.mostrati[2].predefinito, "3894");

    dialoghi.risposteInput = {QString("28/11/2023")};
    w->Command59_Click();
    EXPECT_EQ(w->IndiceCorrente, 6800);
    w->HScrestrazione->setValue(100);
    w->Command4_Click();
    EXPECT_EQ(w->IndiceCorrente, 6800);
}

TEST_F(FinestraArchivio, PasteFillsTheBoxesInOrder)
{
    scriviCaselle(Estrazione55);
    for (int i = 1; i <= 55; ++i) EXPECT_EQ(casella(i).toInt(), i) << i;
    w->Command1_Click();
    for (int i = 1; i <= 55; ++i) EXPECT_TRUE(casella(i).isEmpty()) << i;
}

TEST_F(FinestraArchivio, SaveModifyAndDeleteKeepFileMemoryAndSummaryTogether)
{
    // A new draw after the last one.
    w->MonthView1->setSelectedDate(QDate(2023, 12, 1));
    scriviCaselle(Estrazione55);
    w->Command8_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Confermi il salvataggio dell'estrazione del 01/12/2023 ?");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Salvataggio estrazione");
    EXPECT_EQ(dialoghi.mostrati[0].predefinito, "Sì");   // a new draw replaces nothing
    EXPECT_EQ(dialoghi.mostrati[1].testo, "Dati salvati correttamente. Archivio ricaricato.");
    riepilogoCoerente(6801, "01/12/2023");
    EXPECT_EQ(w->IndiceCorrente, 6801);
    EXPECT_EQ(campo("01/12/2023", "Ba"), "01-02-03-04-05");
    EXPECT_EQ(campo("01/12/2023", "Nz"), "51-52-53-54-55");
    EXPECT_EQ(archivioInMemoria().numero(6801, NZ, 5), 55);
    // The list: the new draw with the dashes it was stored with, the one before with its dots.
    ASSERT_EQ(w->FgDB->rows(), 6802);
    EXPECT_EQ(w->FgDB->textMatrix(6801, 1), "01/12/2023");
    EXPECT_EQ(w->FgDB->textMatrix(6801, 2), "01-02-03-04-05");
    EXPECT_EQ(w->FgDB->textMatrix(6801, 12), "51-52-53-54-55");
    EXPECT_EQ(w->FgDB->textMatrix(6800, 2), "66.17.47.32.54");
    EXPECT_EQ(etichetta("Label9"), "6801");

    // Its first number changed, the date kept.
    w->txtin[1]->setText("90");
    dialoghi.mostrati.clear();
    w->Command3_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[0].testo,
              "Confermi la modifica dell'estrazione del 01/12/2023 ?  La modifica è relativa agli "
              "estratti e viene mantenuta la stessa data.");
    EXPECT_EQ(dialoghi.mostrati[0].predefinito, "No");   // the numbers stored are replaced
    EXPECT_EQ(dialoghi.mostrati[1].testo, "Modifica effettuata. Archivio ricaricato.");
    EXPECT_EQ(campo("01/12/2023", "Ba"), "90-02-03-04-05");
    EXPECT_EQ(archivioInMemoria().numero(6801, BA, 1), 90);
    EXPECT_EQ(w->IndiceCorrente, 6801);
    EXPECT_EQ(casella(1), "90");
    EXPECT_EQ(w->MonthView1->selectedDate(), QDate(2023, 12, 1));
    riepilogoCoerente(6801, "01/12/2023");

    // Deleted again: the window ends on the draw before, now the last.
    dialoghi.mostrati.clear();
    w->Command2_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione: sarà eliminata l'estrazione del 01/12/2023.  Confermi ?");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Eliminazione record");
    EXPECT_EQ(dialoghi.mostrati[0].predefinito, "No");
    EXPECT_EQ(dialoghi.mostrati[1].titolo, "Sistemazione Archivio estrazioni");
    EXPECT_EQ(campo("01/12/2023", "Ba"), "<assente>");
    riepilogoCoerente(6800, "28/11/2023");
    EXPECT_EQ(w->IndiceCorrente, 6800);
    EXPECT_EQ(etichetta("LBLESTRAZIONE"), "28/11/2023");
    EXPECT_EQ(casella(1), "66");
}

TEST_F(FinestraArchivio, AnOlderDrawTakesItsPlaceInDateOrder)
{
    w->MonthView1->setSelectedDate(QDate(1939, 1, 10));
    scriviCaselle(Estrazione55);
    w->Command8_Click();
    riepilogoCoerente(6801, "28/11/2023");
    EXPECT_EQ(archivioInMemoria().data(2), "10/01/1939");
    EXPECT_EQ(w->IndiceCorrente, 6801);
}

TEST_F(FinestraArchivio, RefusedWritesChangeNothing)
{
    // A date already stored.
    w->MonthView1->setSelectedDate(QDate(2023, 11, 28));
    scriviCaselle(Estrazione55);
    w->Command8_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[1].testo, "Attenzione probabilmente hai inserito una data già memorizzata...");
    EXPECT_EQ(dialoghi.mostrati[1].titolo, "Anomalia archivio");
    EXPECT_EQ(dialoghi.mostrati[1].icona, IconaMessaggio::Critico);
    EXPECT_EQ(casella(1), "01");   // what was typed stays
    EXPECT_EQ(campo("28/11/2023", "Ba"), "66.17.47.32.54");

    // A wheel with a missing number, for the save and for the modification: no question asked.
    w->MonthView1->setSelectedDate(QDate(2023, 12, 1));
    w->txtin[12]->setText("");
    for (auto premi : {&archivio::Command8_Click, &archivio::Command3_Click}) {
        dialoghi.mostrati.clear();
        (w->*premi)();
        ASSERT_EQ(dialoghi.mostrati.size(), 1u);
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
        EXPECT_TRUE(dialoghi.mostrati[0].testo.contains("Firenze")) << dialoghi.mostrati[0].testo.toStdString();
    }
    riepilogoCoerente(6800, "28/11/2023");
    EXPECT_EQ(campo("28/11/2023", "Fi"), "18.15.51.78.14");

    // Declined confirmations.
    scriviCaselle(Estrazione55);
    dialoghi.risposteDomanda = {false, false, false};
    w->Command8_Click();
    w->Command3_Click();
    w->Command2_Click();
    riepilogoCoerente(6800, "28/11/2023");
    EXPECT_EQ(campo("28/11/2023", "Ba"), "66.17.47.32.54");
}

TEST_F(FinestraArchivio, NoDrawWithANumberTwiceOrADateOutsideTheDraws)
{
    // A pasted wheel holding a number twice: the boxes show it, the paste warns about it.
    scriviCaselle(QString(Estrazione55).replace("03 04", "03 02"));
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione: la ruota di Bari contiene due volte il numero 02.");
    EXPECT_EQ(casella(4), "02");
    // Neither the save nor the modification stores it, and neither asks first.
    w->MonthView1->setSelectedDate(QDate(2023, 12, 1));
    for (auto premi : {&archivio::Command8_Click, &archivio::Command3_Click}) {
        dialoghi.mostrati.clear();
        (w->*premi)();
        ASSERT_EQ(dialoghi.mostrati.size(), 1u);
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
        EXPECT_TRUE(dialoghi.mostrati[0].testo.contains("ruota di Bari contiene due volte il numero 02"))
            << dialoghi.mostrati[0].testo.toStdString();
    }
    riepilogoCoerente(6800, "28/11/2023");
    EXPECT_EQ(campo("28/11/2023", "Ba"), "66.17.47.32.54");

    // A good draw dated before the first draws, or after today (12/03/2024): tomorrow's draw has not
    // been held yet.
    scriviCaselle(Estrazione55);
    for (const QDate &d : {QDate(1870, 12, 31), QDate(2024, 3, 13), QDate(2025, 3, 13)}) {
        w->MonthView1->setSelectedDate(d);
        dialoghi.mostrati.clear();
        w->Command8_Click();
        ASSERT_EQ(dialoghi.mostrati.size(), 1u) << d.toString().toStdString();
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
        EXPECT_TRUE(dialoghi.mostrati[0].testo.contains(d.toString("dd/MM/yyyy")))
            << dialoghi.mostrati[0].testo.toStdString();
        EXPECT_EQ(campo(d.toString("dd/MM/yyyy"), "Ba"), "<assente>");
    }
    riepilogoCoerente(6800, "28/11/2023");

    // A draw dated tomorrow that another program stored is not modified; it can be deleted.
    ASSERT_TRUE(programma().archivioDb->execute("INSERT INTO EstrazioniLotto (DataEstrazione, Ba) VALUES "
                                                "('2024-03-13', '10.20.30.40.50')"));
    ASSERT_TRUE(w->ricaricaArchivio(nullptr));
    w->AggiornaEtichetteArchivio();   // on the last draw
    ASSERT_EQ(etichetta("LBLESTRAZIONE"), "13/03/2024");
    scriviCaselle(Estrazione55);
    dialoghi.mostrati.clear();
    w->Command3_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_TRUE(dialoghi.mostrati[0].testo.contains("13/03/2024")) << dialoghi.mostrati[0].testo.toStdString();
    EXPECT_EQ(campo("13/03/2024", "Ba"), "10.20.30.40.50");
    w->Command2_Click();
    riepilogoCoerente(6800, "28/11/2023");
}

TEST_F(FinestraArchivio, NoArchiveConnectionNoWrite)
{
    programma().EstrazioniLotto.reset();
    scriviCaselle(Estrazione55);
    w->MonthView1->setSelectedDate(QDate(2023, 12, 1));
    for (auto premi : {&archivio::Command8_Click, &archivio::Command3_Click, &archivio::Command2_Click}) {
        dialoghi.mostrati.clear();
        (w->*premi)();
        ASSERT_EQ(dialoghi.mostrati.size(), 1u);
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
        EXPECT_TRUE(dialoghi.mostrati[0].testo.startsWith("Attenzione"));
    }
    riepilogoCoerente(6800, "28/11/2023");
}

TEST_F(FinestraArchivio, AFailedReloadTakesTheWriteBack)
{
    // The file the reload reads is gone while the open connection still writes: the new draw must
    // not stay in the file behind the archive in memory. Each write is confirmed, then reported as
    // taken back; none is first reported as done.
    const auto domandaEAnomalia = [&](const char *cosa) {
        ASSERT_EQ(dialoghi.mostrati.size(), 2u) << cosa;
        EXPECT_EQ(dialoghi.mostrati[0].tipo, "domanda") << cosa;
        EXPECT_EQ(dialoghi.mostrati[1].titolo, "Anomalia archivio") << cosa;
        dialoghi.mostrati.clear();
    };
    const QString percorso = programma().PercorsoArchivio;
    programma().PercorsoArchivio = cartella.filePath("sparito.mdb");
    w->MonthView1->setSelectedDate(QDate(2023, 12, 1));
    scriviCaselle(Estrazione55);
    dialoghi.mostrati.clear();
    w->Command8_Click();
    domandaEAnomalia("salvataggio");
    EXPECT_EQ(campo("01/12/2023", "Ba"), "<assente>");

    w->HScrestrazione->setValue(6799);
    const QString prima = campo(archivioInMemoria().data(6799), "Ba");
    w->txtin[1]->setText("90");
    w->Command3_Click();
    domandaEAnomalia("modifica");
    EXPECT_EQ(campo(archivioInMemoria().data(6799), "Ba"), prima);

    w->Command2_Click();
    domandaEAnomalia("eliminazione");
    EXPECT_EQ(campo(archivioInMemoria().data(6799), "Ba"), prima);
    programma().PercorsoArchivio = percorso;
    riepilogoCoerente(6800, "28/11/2023");
}

TEST_F(FinestraArchivio, BoxesTakeTwoDigitsAndMoveWithTheKeys)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto focoSu = [&](int i) { return QApplication::focusWidget() == w->txtin[i]; };
    QLineEdit *uno = w->txtin[1];
    uno->setFocus();
    ASSERT_TRUE(focoSu(1));
    EXPECT_EQ(uno->palette().color(QPalette::Base), QColor(255, 255, 0));

    struct { const char *tasti, *atteso; } digitati[] = {{"95", ""}, {"99", "99"}, {"a", ""}, {"00", "00"}};
    for (auto d : digitati) {
        uno->clear();
        QTest::keyClicks(uno, d.tasti);
        EXPECT_EQ(uno->text(), d.atteso) << d.tasti;
    }
    uno->clear();
    QTest::keyClick(uno, Qt::Key_Return);        // an empty box keeps the focus
    EXPECT_TRUE(focoSu(1));
    QTest::keyClicks(uno, "00");
    QTest::keyClick(uno, Qt::Key_Return);
    EXPECT_TRUE(focoSu(1));
    EXPECT_EQ(uno->text(), "");
    QTest::keyClicks(uno, "7");
    QTest::keyClick(uno, Qt::Key_Return);
    EXPECT_TRUE(focoSu(2));
    EXPECT_EQ(uno->text(), "07");
    EXPECT_EQ(uno->palette().color(QPalette::Base), QColor(255, 255, 255));

    struct { int da; Qt::Key tasto; int a; } mosse[] = {
        {55, Qt::Key_Return, 1}, {5, Qt::Key_Right, 1}, {51, Qt::Key_Left, 55},
        {3, Qt::Key_Up, 53},     {53, Qt::Key_Down, 3},
    };
    w->txtin[55]->setText("12");   // no Nazionale in the shown draw: "00" would keep the focus
    for (auto m : mosse) {
        w->txtin[m.da]->setFocus();
        QTest::keyClick(w->txtin[m.da], m.tasto);
        EXPECT_TRUE(focoSu(m.a)) << m.da << " -> " << m.a;
    }
    // An arrow in a box holding one digit empties it and keeps the focus.
    w->txtin[8]->setFocus();
    w->txtin[8]->setText("4");
    QTest::keyClick(w->txtin[8], Qt::Key_Right);
    EXPECT_TRUE(focoSu(8));
    EXPECT_EQ(w->txtin[8]->text(), "");
}

TEST_F(FinestraArchivio, ARecordMissingFromTheFileIsReportedOrPassedOver)
{
    // The shown draw taken out of the file behind the window's back.
    ASSERT_TRUE(programma().archivioDb->execute("DELETE FROM EstrazioniLotto WHERE DataEstrazione = ?",
                                                {isoFromDateText("28/11/2023")}));
    w->txtin[1]->setText("90");
    w->Command3_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[1].testo, "Elemento non trovato. Possibile anomalia");
    EXPECT_EQ(casella(1), "66");   // the stored numbers are shown again
    EXPECT_EQ(w->IndiceCorrente, 6800);

    dialoghi.mostrati.clear();
    w->Command2_Click();
    EXPECT_EQ(dialoghi.mostrati.size(), 1u);   // the question only
    EXPECT_EQ(recordInArchivio(), 6799);
}

namespace {
// Files of the archive (the database, its log and its shared index) that the process still has
// open or mapped after they were deleted: a connection working on a log no other one can see.
QStringList fileDellArchivioCancellati()
{
    QStringList cancellati;
    const QString nome = QFileInfo(programma().PercorsoArchivio).fileName();
    QFile mappe(QStringLiteral("/proc/self/maps"));
    if (mappe.open(QIODevice::ReadOnly))
        for (const QByteArray &r : mappe.readAll().split('\n'))
            if (r.contains(nome.toUtf8()) && r.endsWith("(deleted)")) cancellati << QString::fromUtf8(r);
    const QDir descrittori(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : descrittori.entryList(QDir::Files | QDir::System)) {
        const QString dove = QFile::symLinkTarget(descrittori.filePath(fd));
        if (dove.contains(nome) && dove.endsWith(QLatin1String("(deleted)"))) cancellati << dove;
    }
    return cancellati;
}

// A line of the published file with every wheel holding the same five numbers.
QByteArray rigaPubblicata(const QString &data, const QString &ruota)
{
    QString s = data + QLatin1Char(' ');
    for (int k = 0; k < NumeroRuote; ++k) s += ruota + QLatin1Char(' ');
    return (s + QStringLiteral("pr\r\n")).toLatin1();
}
} // namespace

TEST_F(FinestraArchivio, EveryWriteOfASessionHoldsAndReloads)
{
    // After each write the user looks at the file with another program, as anyone may: the
    // file holds what the window shows, and the next write and reload go on as before.
    const auto scritturaRiuscita = [&](const char *cosa) {
        for (const MessaggioMostrato &m : dialoghi.mostrati)
            EXPECT_NE(m.titolo.toStdString(), "Anomalia archivio") << cosa << ": " << m.testo.toStdString();
        dialoghi.mostrati.clear();
        const AltroProgramma lettura(programma().PercorsoArchivio, "SELECT count(*) FROM EstrazioniLotto");
        EXPECT_TRUE(lettura.riuscito) << lettura.errore.toStdString();
        EXPECT_EQ(lettura.righe, QStringList({QString::number(NumeroEstrazioni())})) << cosa;
        EXPECT_EQ(fileDellArchivioCancellati(), QStringList()) << cosa;
    };
    const char *nuove[] = {"01/12/2023", "05/12/2023"};
    for (const char *data : nuove) {
        w->MonthView1->setSelectedDate(QDate::fromString(data, "dd/MM/yyyy"));
        scriviCaselle(Estrazione55);
        w->Command8_Click();
        scritturaRiuscita("salvataggio");
    }
    riepilogoCoerente(6802, "05/12/2023");

    for (int indice : {6801, 6802}) {
        w->HScrestrazione->setValue(indice);
        w->txtin[1]->setText(QString::number(80 + indice - 6800));
        w->Command3_Click();
        scritturaRiuscita("modifica");
        EXPECT_EQ(archivioInMemoria().numero(indice, BA, 1), 80 + indice - 6800);
    }
    EXPECT_EQ(campo("01/12/2023", "Ba"), "81-02-03-04-05");
    EXPECT_EQ(campo("05/12/2023", "Ba"), "82-02-03-04-05");

    for (int volta = 0; volta < 2; ++volta) {
        w->HScrestrazione->setValue(NumeroEstrazioni());
        w->Command2_Click();
        scritturaRiuscita("eliminazione");
    }
    riepilogoCoerente(6800, "28/11/2023");

    // Two updates from a chosen file, two new draws each.
    const QString scelto = cartella.filePath("nuove.txt");
    const char *aggiornamenti[][2] = {{"01/12/2023", "02/12/2023"}, {"05/12/2023", "06/12/2023"}};
    int attese = 6800;
    for (const auto &date : aggiornamenti) {
        QFile f(scelto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const char *data : date) f.write(rigaPubblicata(data, "10.20.30.40.50"));
        f.close();
        dialoghi.risposteFile.push_back(scelto);
        w->Command21_Click();
        w->Command28_Click();
        QStringList messaggi;
        for (const MessaggioMostrato &m : dialoghi.mostrati)
            if (m.tipo == "messaggio") messaggi << m.testo;
        EXPECT_EQ(messaggi, QStringList({"Dati salvati correttamente."}));
        scritturaRiuscita("aggiornamento");
        attese += 2;
        riepilogoCoerente(attese, date[1]);
    }
}
