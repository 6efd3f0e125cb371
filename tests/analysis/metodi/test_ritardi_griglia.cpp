/*
 * Drives the delay-sequence window through its fixture and reads its grid Fg2 back as texts,
 * colours and marks. Each test builds a small archive or loads the bundled one, sets the period or
 * the presence count, and runs one of the two commands. Command1_Click counts back from the end
 * draw until TxtPres presences are found. Command2_Click covers the period from HsInizio to the
 * end. Both rebuild the grid as one header row and 90 number rows, with seven fixed columns
 * followed by one column per delay, newest first. Clicks on cells and labels act only on a grid
 * that a run has filled, and the next run clears what they left.
 */
#include "ArchivioRitardi.h"
#include "FinestraRitardi.h"
#include "../../ui/testi_interi.h"
#include "analysis/metodi/StoricoRitardi.h"
#include "app/Container.h"
#include "platform/BarraProgresso.h"
#include "ui/BarraEstrazione.h"
#include "ui/SelettoreRuote.h"
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>

using namespace piattaforma;

using namespace metodi;

namespace {

// Returns the texts of row r from column c1 to c2 inclusive, so a stretch of a row can be compared
// with a QStringList in one assertion.
QStringList riga(const Grid *g, int r, int c1, int c2)
{
    QStringList t;
    for (int c = c1; c <= c2; ++c) t << testo(g, r, c);
    return t;
}

} // namespace

using GrigliaRitardi = FinestraRitardi;

// 77 drawn on Bari in draws 1000, 998 and 990, never in 991..997 nor 999..1003.
TEST_F(GrigliaRitardi, PresenzeEPeriodoDelleEstrazioni1000_998_990)
{
    apri(archivioRitardi(1003, suBari(77, {1000, 998, 990})));
    // HsInizio sets the first draw of a period; a run by presences ignores it and here still
    // reaches draw 990.
    f->HsInizio->setValue(991);
    ASSERT_EQ(f->IndiceFine, 1003);

    f->TxtPres->setText("3");
    // With three presences counted back from 1003, the delays are 3 (1003..1001), 1 (999) and 7
    // (997..991). The 14 draws examined give a mean of 14/3, shown as 4.7, and an index of 3 /
    // 4.67 = 0.64, shown as 0.6, which is the current delay over the mean.
    f->Command1_Click();
    EXPECT_EQ(f->Fg2->rows(), 91);
    EXPECT_EQ(f->Fg2->cols(), 10);   // three presences at most
    EXPECT_EQ(riga(f->Fg2, 77, 0, 9),
              QStringList({"77", "3", "7", "4.7", "14", "0.6", "", "3", "1", "7"}));
    EXPECT_EQ(riga(f->Fg2, 0, 7, 9), QStringList({"1", "2", "3"}));

    // The period 991..1003 holds 13 draws, and 990 lies outside it. So 991..997 close no delay and
    // cell 9 is empty: the mean is 13/2 = 6.5 and the index 3/6.5 = 0.46, shown as 0.5.
    f->Command2_Click();
    EXPECT_EQ(f->Fg2->cols(), 8 + 12);   // 2..5 stand in all 13 draws of the period
    EXPECT_EQ(riga(f->Fg2, 77, 0, 9),
              QStringList({"77", "2", "3", "6.5", "13", "0.5", "", "3", "1", ""}));
}

TEST_F(GrigliaRitardi, UnNumeroSenzaPresenzeLasciaVuotiMedioEIndice)
{
    apri(archivioRitardi(400, suBari(77, {390})));
    f->Command2_Click();   // the last 360 draws; 90 is never drawn
    // A number never drawn shows 0 presences and 0 as its longest delay, leaves the mean, index
    // and first delay blank, and counts the whole span as examined.
    EXPECT_EQ(riga(f->Fg2, 90, 0, 7), QStringList({"90", "0", "0", "", "360", "", "", ""}));
    // 77 was drawn at 390, ten draws before the end, so it has one delay of 10, a mean of 360/1
    // and an index of 10/360, shown as 0.0.
    EXPECT_EQ(riga(f->Fg2, 77, 0, 8), QStringList({"77", "1", "10", "360.0", "360", "0.0", "", "10", ""}));
    // The run went on past it, to every row.
    EXPECT_EQ(riga(f->Fg2, 2, 0, 5), QStringList({"2", "360", "0", "1.0", "360", "0.0"}));
    f->TxtPres->setText("5");
    // By presences, 90 never reaches five, so it is examined back to draw 1, which makes 400
    // draws; 2 stops after the last five draws.
    f->Command1_Click();
    EXPECT_EQ(riga(f->Fg2, 90, 0, 7), QStringList({"90", "0", "0", "", "400", "", "", ""}));
    EXPECT_EQ(riga(f->Fg2, 2, 0, 5), QStringList({"2", "5", "0", "1.0", "5", "0.0"}));
}

TEST_F(GrigliaRitardi, ColoriEMarcheDellaGriglia)
{
    // 77: current delay 5, then 12, 12, 3.
    apri(archivioRitardi(40, suBari(77, {35, 22, 9, 5})));
    // A count of 0 takes every presence back to draw 1; numbers drawn every time give 40 delays,
    // hence 47 columns.
    f->TxtPres->setText("0");
    f->Command1_Click();
    Grid *g = f->Fg2;
    ASSERT_EQ(g->cols(), 7 + 40);
    // The delays are 5 (40..36), 12 (34..23), 12 (21..10) and 3 (8..6), so the longest is 12, the
    // mean 40/4 = 10.0 and the index 5/10 = 0.5.
    EXPECT_EQ(riga(g, 77, 0, 11), QStringList({"77", "4", "12", "10.0", "40", "0.5", "", "5", "12", "12", "3", ""}));
    for (int r : {1, 77, 90}) {
        EXPECT_EQ(fondo(g, r, 1), ColoreVerdeChiaro);
        EXPECT_EQ(fondo(g, r, 2), GialloPuro);
        EXPECT_EQ(fondo(g, r, 5), ColoreArancioChiaro);
        EXPECT_EQ(fondo(g, r, 6), ColoreAzzurroChiaro);
        EXPECT_EQ(inchiostro(g, r, 3), BluPuro);
        EXPECT_EQ(inchiostro(g, r, 7), RossoPuro);
        for (int c : {0, 2, 7}) EXPECT_TRUE(g->cellBold(r, c));
        EXPECT_FALSE(g->cellBold(r, 1));
    }
    // Every occurrence of the longest delay; the number is not at it now.
    EXPECT_EQ(fondo(g, 77, 7), Bianco);
    // Both 12s are marked as the longest delay. The current 5 is not, so the number's cell keeps
    // black ink.
    EXPECT_EQ(fondo(g, 77, 8), GialloPuro);
    EXPECT_EQ(fondo(g, 77, 9), GialloPuro);
    EXPECT_EQ(fondo(g, 77, 10), Bianco);
    EXPECT_EQ(inchiostro(g, 77, 0), Nero);
    // 90 never drawn and 2 drawn every time: "RMax" 0, so every empty cell reads 0 and is marked,
    // and the number stands at its longest delay.
    for (int r : {2, 90}) {
        EXPECT_EQ(inchiostro(g, r, 0), RossoPuro);
        EXPECT_EQ(fondo(g, r, 46), GialloPuro);
    }
    EXPECT_EQ(fondo(g, 90, 7), GialloPuro);
    // Only the first delay column is wider; the last one, 46, has the same width as the others.
    EXPECT_EQ(g->colWidth(7), 400);
    EXPECT_EQ(g->colWidth(8), 360);
    EXPECT_EQ(g->colWidth(46), 360);
    EXPECT_EQ(testo(g, 0, 46), "40");
    for (int c : {0, 7, 46}) EXPECT_EQ(g->colAlignment(c), GridAlignment::Center);
    EXPECT_TRUE(g->sortOnHeaderClick());
}

TEST_F(GrigliaRitardi, SegniDiTendenza)
{
    apri(archivioRitardi(40, suBari(77, {35, 22, 9, 5})));
    f->TxtPres->setText("0");
    f->Command1_Click();
    Grid *g = f->Fg2;
    // Each label marks the delays that compare in one way with the next older delay: Lbl0 marks a
    // shorter one, Lbl1 an equal one, Lbl2 a longer one. The delays 5, 12, 12, 3 give exactly one
    // such cell for each label.
    struct { void (RitardiSequenza::*etichetta)(); int segnata; } casi[] = {
        {&RitardiSequenza::Lbl0_Click, 7},   // the 5, shorter than the 12 before it
        {&RitardiSequenza::Lbl1_Click, 8},   // the first 12, equal to the one before it
        {&RitardiSequenza::Lbl2_Click, 9},   // the second 12, longer than the 3 before it
    };
    for (const auto &c : casi) {
        (f.get()->*c.etichetta)();
        // Columns 6..12 are checked after every click, which also shows that each click clears the
        // previous label's mark.
        for (int col = 6; col <= 12; ++col)
            EXPECT_EQ(fondo(g, 77, col), col == c.segnata ? ColoreVerdeMedio : Bianco) << c.segnata << ' ' << col;
    }
    // A row of equal delays: every one but the oldest.
    f->Lbl1_Click();
    // Row 2 holds forty 0 delays in columns 7..46. Each equals its older neighbour, except the
    // oldest, in column 46, which has nothing to compare with.
    for (int col = 7; col <= 45; ++col) EXPECT_EQ(fondo(g, 2, col), ColoreVerdeMedio) << col;
    EXPECT_EQ(fondo(g, 2, 46), Bianco);
    EXPECT_EQ(fondo(g, 2, 1), ColoreVerdeChiaro);   // the columns before "URIT" keep their colours
}

TEST_F(GrigliaRitardi, SommeFinoAllaColonnaCliccata)
{
    apri(archivioRitardi(40, suBari(77, {35, 22, 9, 5})));
    f->TxtPres->setText("0");
    f->Command1_Click();
    Grid *g = f->Fg2;
    // Shown so that the table view is laid out and the cell has a rectangle to click.
    f->show();
    g->topRow();
    // A click on the cell of row 10 in the column headed "3".
    QTableView *celle = g->view();
    const QRect r = celle->visualRect(g->model()->index(10, 9));
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(celle->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(g->col(), 9);
    // A click in a delay column writes into column 6 of every row the sum of that row's cells from
    // column 7 up to the clicked column, and paints that header orange.
    EXPECT_EQ(testo(g, 77, 6), "29");   // 5 + 12 + 12
    EXPECT_EQ(testo(g, 2, 6), "0");
    const int somma1 = testo(g, 1, 7).toInt() + testo(g, 1, 8).toInt() + testo(g, 1, 9).toInt();
    EXPECT_EQ(testo(g, 1, 6), QString::number(somma1));
    EXPECT_EQ(fondo(g, 0, 9), ColoreArancio);
    EXPECT_EQ(fondo(g, 0, 8), g->backColorFixed());

    g->setCol(11);
    f->Fg2_Click();
    // Column 11 lies past 77's fourth delay, so the sum is 5 + 12 + 12 + 3 + 0 = 32, and the
    // orange mark moves to the new header.
    EXPECT_EQ(testo(g, 77, 6), "32");   // the empty cell past the last delay counts 0
    EXPECT_EQ(fondo(g, 0, 9), g->backColorFixed());
    EXPECT_EQ(fondo(g, 0, 11), ColoreArancio);

    g->setCol(3);   // columns 0 to 6: nothing
    f->Fg2_Click();
    EXPECT_EQ(testo(g, 77, 6), "32");
    EXPECT_EQ(fondo(g, 0, 11), ColoreArancio);

    // After a sort each row sums its own cells.
    g->sort(1, GridSort::GenericAscending);
    // Sorting by presences moves 77 off row 77, so its new row is found through the number in
    // column 0.
    int r77 = 0;
    for (int r = 1; r <= 90; ++r)
        if (testo(g, r, 0) == "77") r77 = r;
    ASSERT_NE(r77, 77);
    g->setCol(8);
    f->Fg2_Click();
    // Column 8 sums 77's first two delays, 5 + 12, on the row where 77 now stands.
    EXPECT_EQ(testo(g, r77, 6), "17");
}

TEST_F(GrigliaRitardi, PrimaDiUnaCorsaClicESegniNonFannoNulla)
{
    // Without a run, the grid keeps its 50 starting rows.
    apri(archivioRitardi(40));
    f->Fg2->setCol(8);
    f->Fg2_Click();
    f->Lbl0_Click();
    EXPECT_EQ(f->Fg2->rows(), 50);
    EXPECT_EQ(testo(f->Fg2, 1, 6), "");
    EXPECT_EQ(fondo(f->Fg2, 0, 8), f->Fg2->backColorFixed());
}

TEST_F(GrigliaRitardi, UnaNuovaCorsaSostituisceOgniRiga)
{
    apri(archivioRitardi(40, suBari(77, {35, 22, 9, 5})));
    f->TxtPres->setText("0");
    f->Command1_Click();
    f->Fg2->setCol(9);
    f->Fg2_Click();
    f->Lbl2_Click();
    f->HsInizio->setValue(30);
    // The period 30..40 holds 11 draws, so the grid has 18 columns. 77's only presence in it, at
    // 35, gives a delay of 5, a mean of 11.0 and an index of 5/11, shown as 0.5.
    f->Command2_Click();
    Grid *g = f->Fg2;
    EXPECT_EQ(g->rows(), 91);
    EXPECT_EQ(g->cols(), 7 + 11);
    EXPECT_EQ(riga(g, 77, 0, 8), QStringList({"77", "1", "5", "11.0", "11", "0.5", "", "5", ""}));
    // The Lbl2 mark is gone; column 6 keeps its colour but loses the sums.
    EXPECT_EQ(fondo(g, 77, 9), Bianco);
    EXPECT_EQ(fondo(g, 77, 6), ColoreAzzurroChiaro);
    EXPECT_EQ(testo(g, 2, 6), "");
}

TEST_F(GrigliaRitardi, SiApreDallaFinestraPrincipaleEMuoveLaBarra)
{
    programma().estrazioni = archivioRitardi(400, suBari(77, {390}));
    archivioModelloTutto();
    Container c;
    // Command4 opens the window as an MDI subwindow; pressing it a second time adds no other
    // window.
    c.Command4_Click();
    auto *w = qobject_cast<RitardiSequenza *>(c.area()->activeSubWindow()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "RitardiSequenza");
    c.Command4_Click();
    EXPECT_EQ(c.area()->subWindowList().size(), 1);
    // A run takes the main window's progress bar to its maximum of 90.
    w->Command2_Click();
    EXPECT_EQ(c.pb1()->maximum(), 90);
    EXPECT_EQ(c.pb1()->value(), 90);
    c.resize(1100, 780);
    c.show();
    scatta(&c, "ritardi_finestra_principale");
}

// What a user sees on the bundled draws: "PRESENZE " with 0, every wheel, from the last draw.
TEST_F(GrigliaRitardi, TutteLePresenzeSullArchivioReale)
{
    apriReale();
    for (int w = 0; w < NumeroRuote; ++w) f->FgR->scegli(w, true);
    f->TxtPres->setText("0");
    f->Command1_Click();
    ParametriSequenze p;
    p.ruote.fill(true);
    p.posizioni.fill(true);
    p.fine = NumeroEstrazioni();
    p.perPresenze = true;
    const RisultatoSequenze r = calcolaSequenze(archivioInMemoria(), p);
    Grid *g = f->Fg2;
    // There is one delay column for each presence of the number drawn most often, over 3000 on the
    // bundled archive.
    EXPECT_EQ(g->cols(), 7 + r.massimoPresenze);
    EXPECT_GT(g->cols(), 3000);
    for (int n : {1, 45, 90}) {
        const SequenzaNumero &s = r.numeri[size_t(n)];
        EXPECT_EQ(testo(g, n, 1), QString::number(s.presenze));
        // With a count of 0, every number is examined back to draw 1, so column 4 shows the
        // archive's size.
        EXPECT_EQ(testo(g, n, 4), QString::number(NumeroEstrazioni()));
        EXPECT_EQ(testo(g, n, 7), QString::number(s.ritardi[0]));
        // The first delay is in column 7, so the last one is in column 6 + presences and the cell
        // after it is empty.
        EXPECT_EQ(testo(g, n, 6 + s.presenze), QString::number(s.ritardi.back()));
        EXPECT_EQ(testo(g, n, 7 + s.presenze), "");
    }
    EXPECT_EQ(testo(g, 0, g->cols() - 1), QString::number(r.massimoPresenze));
    f->show();
    scatta(f.get(), "ritardi_reale_tutte");
}
