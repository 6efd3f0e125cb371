/*
 * Tests for the window titled "Sequenza dei ritardi". The fixture opens it on the real archive
 * with apriReale or on an archive of a chosen length with apri(archivioRitardi(n)). Each test
 * drives the period bars HsInizio and HsFine, the buttons, the text boxes and the wheel and
 * position pickers, then checks IndiceInizio, IndiceFine and the inclusive count in Label1. Input
 * dialogs take their answers from dialoghi.risposteInput in order, and each prompt shown is
 * recorded in dialoghi.mostrati.
 */
#include "FinestraRitardi.h"
#include "ArchivioRitardi.h"
#include "../../ui/testi_interi.h"
#include "core/Tabelle.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace piattaforma;

TEST_F(FinestraRitardi, SiApreSulleUltime360EstrazioniConBariETutteLePosizioni)
{
    apriReale();
    // The period is the last 360 draws, inclusive, so the start is n - 359; with n = 1000 the
    // start is 641 and Label1 reads 360.
    const int n = NumeroEstrazioni();
    EXPECT_EQ(f->windowTitle(), "Sequenza dei ritardi");
    EXPECT_EQ(f->IndiceInizio, n - 359);
    EXPECT_EQ(f->IndiceFine, n);
    // Each period label shows the draw index, a space, then that draw's date.
    EXPECT_EQ(f->LabelInizio->text(), QString::number(n - 359) + ' ' + archivioInMemoria().data(n - 359));
    EXPECT_EQ(f->LabelFine->text(), QString::number(n) + ' ' + archivioInMemoria().data(n));
    EXPECT_EQ(f->Label1->text(), "360");
    EXPECT_EQ(f->HsInizio->maximum(), n);
    EXPECT_EQ(f->HsFine->maximum(), n);
    for (int w = 0; w < NumeroRuote; ++w) {
        EXPECT_EQ(testo(f->FgR, 0, w), SigleRuote[w]);
        // At opening only the BA wheel is selected.
        EXPECT_EQ(fondo(f->FgR, 0, w), w == BA ? VerdePuro : Bianco) << w;
    }
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(testo(f->Fgp, 0, p - 1), QString::number(p));
        EXPECT_EQ(fondo(f->Fgp, 0, p - 1), VerdePuro);
        // PosizioniScelte is indexed from 1, while position p sits in Fgp column p - 1.
        EXPECT_TRUE(f->PosizioniScelte[size_t(p)]);
    }
    EXPECT_EQ(f->Txt_Ultime->text(), "180");
    EXPECT_EQ(f->TxtPres->text(), "20");
    EXPECT_EQ(f->Fg2->rows(), 50);
    EXPECT_EQ(f->Fg2->cols(), 10);
    // Row 0, columns 0 to 6, copied as tab-separated text, gives the column headers.
    EXPECT_EQ(f->Fg2->clipText(0, 0, 0, 6), QString::fromUtf8("Num\tPres \tRMax\tRmed\tN° Est\tIC    \tURIT"));
    EXPECT_EQ(f->size(), QSize(1007, 595));
    f->CmDHelp_Click();
    // The help button opens help topic 360.
    EXPECT_EQ(Guida::ultimoArgomento(), 360);
}

TEST_F(FinestraRitardi, OgniTestoStaNelSuoControllo)
{
    apriReale();
    f->show();
    // testiTagliati lists the texts that do not fit their control, so an empty join means none is
    // cut off, both at opening and after Command1_Click.
    EXPECT_EQ(testiTagliati(f.get()).join(u'\n').toStdString(), "");
    scatta(f.get(), "ritardi_apertura");
    f->Command1_Click();
    EXPECT_EQ(testiTagliati(f.get()).join(u'\n').toStdString(), "");
    scatta(f.get(), "ritardi_presenze");
}

// ---- The period: bars, fixed starts, last N draws, the text boxes ----

TEST_F(FinestraRitardi, ConEsattamente360EstrazioniIlPeriodoIniziaDallaPrima)
{
    // 360 - 359 = 1, so the period starts exactly at the first draw.
    apri(archivioRitardi(360));
    EXPECT_EQ(f->IndiceInizio, 1);
    EXPECT_EQ(f->LabelInizio->text(), "1 " + archivioInMemoria().data(1));
    EXPECT_EQ(f->IndiceFine, 360);
    EXPECT_EQ(f->Label1->text(), "360");
}

TEST_F(FinestraRitardi, UnArchivioPiuCortoIniziaDallaPrima)
{
    // n - 359 would fall below 1 here, for example 50 - 359 = -309, so the start is held at 1 and
    // Label1 shows n.
    for (int n : {1, 2, 50, 359}) {
        apri(archivioRitardi(n));
        EXPECT_EQ(f->IndiceInizio, 1) << n;
        EXPECT_EQ(f->IndiceFine, n);
        EXPECT_EQ(f->LabelInizio->text(), "1 " + archivioInMemoria().data(1));
        EXPECT_EQ(f->LabelFine->text(), QString::number(n) + ' ' + archivioInMemoria().data(n));
        EXPECT_EQ(f->Label1->text(), QString::number(n));
    }
}

TEST_F(FinestraRitardi, UltimeNEstrazioni)
{
    apri(archivioRitardi(400));
    // Command13 sets the start to end - N + 1, but only when end - N is more than 100. Text that
    // is empty or not a number counts as N = 0, and the start never goes past the last draw.
    struct { int fine; const char *testo; int inizio, fineAttesa; } casi[] = {
        {281, "180", 102, 281},   // 281 - 180 = 101, more than 100
        {280, "180", 41, 280},    // 100 is not more than 100: nothing moves
        {281, "12,5", 270, 281},  // the number ends at the comma
        {281, "", 282, 282},      // N = 0: the draw after the end, which drags the end along
        {400, "", 400, 400},      // ... and at the last draw the start stops at the bar's end
        {400, "abc", 400, 400},
    };
    for (const auto &c : casi) {
        // The start is reset to 41 before each case, so a case where nothing moves still shows 41.
        f->HsInizio->setValue(41);
        f->HsFine->setValue(c.fine);
        f->Txt_Ultime->setText(QString::fromLatin1(c.testo));
        f->Command13_Click();
        EXPECT_EQ(f->IndiceInizio, c.inizio) << c.fine << ' ' << c.testo;
        EXPECT_EQ(f->IndiceFine, c.fineAttesa) << c.fine << ' ' << c.testo;
        // Label1 counts both ends, for example 281 - 102 + 1 = 180.
        EXPECT_EQ(f->Label1->text(), QString::number(c.fineAttesa - c.inizio + 1));
    }
}

TEST_F(FinestraRitardi, DoppioClicSvuotaEInvioApplica)
{
    apri(archivioRitardi(400));
    f->HsFine->setValue(281);
    // A double click empties the box. Return then applies N = 0, so the start goes to 281 + 1 =
    // 282 and drags the end with it.
    QTest::mouseDClick(f->Txt_Ultime, Qt::LeftButton);
    EXPECT_EQ(f->Txt_Ultime->text(), "");
    QTest::keyClick(f->Txt_Ultime, Qt::Key_Return);
    EXPECT_EQ(f->IndiceInizio, 282);
    EXPECT_EQ(f->IndiceFine, 282);
    EXPECT_EQ(f->Label1->text(), "1");
    f->Txt_Ultime->setText("50");
    QTest::keyClick(f->Txt_Ultime, Qt::Key_Enter);   // the keypad's Enter as well
    // With N = 50 the end stays at 282 and the start is 282 - 50 + 1 = 233.
    EXPECT_EQ(f->IndiceInizio, 233);
    EXPECT_EQ(f->IndiceFine, 282);
    f->HsFine->setValue(300);
    // Return reuses the "50" still in the box against the new end: 300 - 50 + 1 = 251.
    QTest::keyClick(f->Txt_Ultime, Qt::Key_Return);
    EXPECT_EQ(f->IndiceInizio, 251);
}

TEST_F(FinestraRitardi, LeCaselleAccettanoSoloCifreEVirgola)
{
    apri(archivioRitardi(10));
    f->TxtPres->clear();
    // Letters and dots are dropped. After "12," the box holds 3 characters, so the final 9 is
    // refused.
    QTest::keyClicks(f->TxtPres, "1a.2,9");   // at most 3 characters
    EXPECT_EQ(f->TxtPres->text(), "12,");
    f->Txt_Ultime->clear();
    QTest::keyClicks(f->Txt_Ultime, "x9 -5+");
    EXPECT_EQ(f->Txt_Ultime->text(), "95");
    // Backspace still works under the digits-only filter.
    QTest::keyClick(f->Txt_Ultime, Qt::Key_Backspace);
    EXPECT_EQ(f->Txt_Ultime->text(), "9");
}

TEST_F(FinestraRitardi, InizioFisso1945ENazionale)
{
    apri(archivioRitardi(4000));
    f->HsFine->setValue(1000);
    // Label4 moves the start to the fixed draw 314 and leaves the end alone.
    QTest::mouseClick(f->Label4, Qt::LeftButton);
    EXPECT_EQ(f->IndiceInizio, 314);
    EXPECT_EQ(f->IndiceFine, 1000);
    // Label7's fixed draw, 3893, is past the end at 1000, so the end is moved up to it and the
    // count becomes 1.
    QTest::mouseClick(f->Label7, Qt::LeftButton);   // past the end: the end follows
    EXPECT_EQ(f->IndiceInizio, 3893);
    EXPECT_EQ(f->IndiceFine, 3893);
    EXPECT_EQ(f->Label1->text(), "1");

    // On an archive shorter than those draws the start stops at the last one.
    apri(archivioRitardi(300));
    f->Label7_Click();
    EXPECT_EQ(f->IndiceInizio, 300);
    EXPECT_EQ(f->IndiceFine, 300);
    f->HsInizio->setValue(10);
    // Draw 314 does not exist in 300 draws, so the start stops at 300 even after being set to 10.
    f->Label4_Click();
    EXPECT_EQ(f->IndiceInizio, 300);
    EXPECT_EQ(f->Label1->text(), "1");
}

TEST_F(FinestraRitardi, PulsantiDelleBarre)
{
    apri(archivioRitardi(500));
    f->HsInizio->setValue(100);
    f->HsFine->setValue(200);
    f->Command4_Click();   // start to draw 1: the end stays
    EXPECT_EQ(f->IndiceInizio, 1);
    EXPECT_EQ(f->IndiceFine, 200);
    EXPECT_EQ(f->Label1->text(), "200");
    f->HsInizio->setValue(100);
    // The start may not pass the end, so moving the end to draw 1 pulls the start back to 1.
    f->Command12_Click();  // end to draw 1: the start follows
    EXPECT_EQ(f->IndiceInizio, 1);
    EXPECT_EQ(f->IndiceFine, 1);
    f->Command9_Click();   // end to the last draw
    EXPECT_EQ(f->IndiceFine, 500);
    EXPECT_EQ(f->IndiceInizio, 1);

    // Command61 takes the first answer as the start index. Command8 then gets "0", "501" and "x"
    // in turn for the end, and each is rejected.
    dialoghi.risposteInput = {QString("250"), QString("0"), QString("501"), QString("x")};
    f->Command61_Click();
    EXPECT_EQ(f->IndiceInizio, 250);
    for (int i = 0; i < 3; ++i) f->Command8_Click();   // out of range or not a number: nothing
    EXPECT_EQ(f->IndiceFine, 500);
    EXPECT_EQ(dialoghi.mostrati[0].testo, QString::fromUtf8("Inserire il n° indice dell'archivio modello."));
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Scelta estrazione");

    dialoghi.mostrati.clear();
    // Command10 finds the date of draw 420 and moves the end there. Command62 searches a date that
    // is not in the archive and leaves the start at 250.
    dialoghi.risposteInput = {archivioInMemoria().data(420), QString("1/1/1990")};
    f->Command10_Click();
    EXPECT_EQ(f->IndiceFine, 420);
    f->Command62_Click();
    EXPECT_EQ(f->IndiceInizio, 250);
    // The three dialogs are the date prompt of each search plus the not-found message.
    ASSERT_EQ(dialoghi.mostrati.size(), 3u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Data ?");
    EXPECT_EQ(dialoghi.mostrati[2].testo, "Data non trovata");
    EXPECT_EQ(dialoghi.mostrati[2].titolo, "Cerca data");

    f->Command5_Click();   // start to the last draw: the end follows
    EXPECT_EQ(f->IndiceInizio, 500);
    EXPECT_EQ(f->IndiceFine, 500);
}

TEST_F(FinestraRitardi, InizioAllUltimaDopoUnAggiornamentoAlzaEntrambeLeBarre)
{
    apri(archivioRitardi(500));
    programma().estrazioni = archivioRitardi(520);
    archivioModelloTutto();
    // The bar still has the maximum of 500 read at load, so 510 is clamped to 500.
    f->HsFine->setValue(510);   // the maximum read at load holds the bar
    EXPECT_EQ(f->IndiceFine, 500);
    // Command5 reads the archive again, raising both maxima to 520, and puts both ends on its last
    // draw.
    f->Command5_Click();
    EXPECT_EQ(f->HsInizio->maximum(), 520);
    EXPECT_EQ(f->HsFine->maximum(), 520);
    EXPECT_EQ(f->IndiceInizio, 520);
    EXPECT_EQ(f->IndiceFine, 520);
    EXPECT_EQ(f->LabelFine->text(), "520 " + archivioInMemoria().data(520));
}

TEST_F(FinestraRitardi, SceltaDelleRuoteEDellePosizioni)
{
    apri(archivioRitardi(10));
    f->FgR->setCol(CA);
    f->FgR_Click();
    // FgR_Click toggles the wheel in the current column, so two clicks restore white.
    f->FgR_Click();   // twice: as it was
    EXPECT_EQ(fondo(f->FgR, 0, CA), Bianco);
    QTest::mouseClick(f->Label6, Qt::LeftButton);   // "Seleziona tutti"
    f->FgR->setCol(NA);
    f->FgR_Click();
    int scelte = 0;
    // Label6 selects every wheel, and the click on NA then deselects it again, leaving 10
    // selected.
    for (int w = 0; w < NumeroRuote; ++w) scelte += fondo(f->FgR, 0, w) == VerdePuro;
    EXPECT_EQ(scelte, 10);
    EXPECT_EQ(fondo(f->FgR, 0, NA), Bianco);
    f->Label9_Click();
    for (int w = 0; w < NumeroRuote; ++w) EXPECT_EQ(fondo(f->FgR, 0, w), Bianco);
    EXPECT_EQ(f->Label6->toolTip(), "Seleziona tutti");
    EXPECT_EQ(f->Label9->toolTip(), "Deseleziona");

    // Column 2 is position 3.
    f->Fgp->setCol(2);
    f->Fgp_Click();
    EXPECT_EQ(fondo(f->Fgp, 0, 2), Bianco);
    // PosizioniScelte and RuoteScelte are filled from the pickers only when Command2 runs, which
    // is why they are checked after it.
    f->Command2_Click();   // the run reads the pickers
    EXPECT_FALSE(f->PosizioniScelte[3]);
    EXPECT_TRUE(f->PosizioniScelte[2]);
    for (int w = 0; w < NumeroRuote; ++w) EXPECT_FALSE(f->RuoteScelte[size_t(w)]);
}
