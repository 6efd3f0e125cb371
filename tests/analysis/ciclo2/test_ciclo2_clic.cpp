// Clicks on the cycle table and the grouped counts: the marked number with its cycles, and the
// list window "Numeri presenti".
#include "../../ui/testi_interi.h"
#include "ArchivioCicli.h"
#include "FinestraCiclo2.h"
#include "app/Container.h"
#include "ui/Disposizione.h"
#include "ui/TabelloneNumeri.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTableView>
#include <QtTest/QTest>

using namespace piattaforma;

class ClicCicli : public FinestraCiclo2
{
protected:
    void SetUp() override
    {
        FinestraCiclo2::SetUp();
        apri(archivioCinque());
        imposta(15, 2, 0, 3);
        ruote({BA});
        f->Command12_Click();
    }
    // The marks on a grid: the body cells of the number columns that are not white.
    static std::vector<std::pair<int, int>> segni(const Grid *g, int primaColonna)
    {
        std::vector<std::pair<int, int>> s;
        for (int r = 1; r < g->rows(); ++r)
            for (int c = primaColonna; c < g->cols(); ++c)
                if (fondo(g, r, c) != Bianco) s.push_back({r, c});
        return s;
    }
};

TEST_F(ClicCicli, IlClicSegnaIlNumeroEContaISuoiCicli)
{
    struct { int r, n; QString cicli; } casi[] = {
        {3, 2, "3"},    // present in every cycle
        {2, 40, "1"},   // an empty cell of a number present once elsewhere
        {1, 40, "1"},
        {3, 90, "0"},   // never present
    };
    for (const auto &c : casi) {
        clic(paginaNumeri()->FgCicli, c.r, c.n + 3);
        paginaNumeri()->FgCicli_Click();
        EXPECT_EQ(segni(paginaNumeri()->FgCicli, 4), (std::vector<std::pair<int, int>>{{c.r, c.n + 3}}))
            << c.n;
        EXPECT_EQ(fondo(paginaNumeri()->FgCicli, c.r, c.n + 3), ColoreVerde);
        for (int k = 1; k <= 90; ++k)
            EXPECT_EQ(fondo(paginaNumeri()->FgCicli, 0, k + 3), k == c.n ? ColoreVerde : ColoreNeutro)
                << c.n << ' ' << k;
        EXPECT_EQ(paginaNumeri()->Label16->text(), QString::number(c.n));
        EXPECT_EQ(paginaNumeri()->Label17->text(), c.cicli);
        EXPECT_EQ(testo(paginaNumeri()->FgB1, c.n, 1), c.cicli);
        EXPECT_EQ(fondo(paginaNumeri()->FgCicli, 1, 1),
                  ColoreVerdeChiaro);   // the draw columns keep their colours
    }
    // A click on a draw column changes nothing, not even the last mark.
    clic(paginaNumeri()->FgCicli, 2, 3);
    paginaNumeri()->FgCicli_Click();
    EXPECT_EQ(segni(paginaNumeri()->FgCicli, 4), (std::vector<std::pair<int, int>>{{3, 93}}));
    EXPECT_EQ(paginaNumeri()->Label16->text(), "90");
    // The next "RILEVA CICLI" repaints: 2 green again, the mark gone; the labels stay.
    f->Command12_Click();
    EXPECT_TRUE(segni(paginaNumeri()->FgCicli, 4).empty());
    EXPECT_EQ(fondo(paginaNumeri()->FgCicli, 0, 2 + 3), ColoreVerde);
    EXPECT_EQ(paginaNumeri()->Label17->text(), "0");
}

TEST_F(ClicCicli, UnClicSullIntestazioneNonFaNulla)
{
    f->show();
    clic(paginaNumeri()->FgCicli, 3, 2 + 3);
    paginaNumeri()->FgCicli_Click();
    clic(paginaNumeri()->FgCicli, 2, 40 + 3);   // the current cell, which a header click leaves in place
    QTableView *testata = paginaNumeri()->FgCicli->view()->findChildren<QTableView *>().value(0);
    ASSERT_NE(testata, nullptr);
    const QTableView *v = paginaNumeri()->FgCicli->view();
    const QPoint punto(v->columnViewportPosition(10) + 5, 5);
    QTest::mouseClick(testata->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(testata->viewport(), Qt::LeftButton, {}, punto);
    EXPECT_EQ(paginaNumeri()->FgCicli->mouseRow(), 0);
    EXPECT_EQ(segni(paginaNumeri()->FgCicli, 4), (std::vector<std::pair<int, int>>{{3, 5}}));
    EXPECT_EQ(paginaNumeri()->Label16->text(), "2");
    EXPECT_EQ(f->Fg1->rows(), 1);   // no verification ran
    // A click on a body cell still works.
    const QPoint cella(v->columnViewportPosition(40 + 3) + 5, v->rowViewportPosition(2) + 5);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, cella);
    EXPECT_EQ(paginaNumeri()->Label16->text(), "40");

    // On the grouped counts a double click on a header opens no list, whatever cell is current.
    f->SSTab2->setCurrentIndex(1);
    clic(paginaQuantita()->FgMax, 3, 6);
    QTableView *testataMax = paginaQuantita()->FgMax->view()->findChildren<QTableView *>().value(0);
    ASSERT_NE(testataMax, nullptr);
    const QPoint titolo(paginaQuantita()->FgMax->view()->columnViewportPosition(6) + 5, 5);
    QTest::mouseClick(testataMax->viewport(), Qt::LeftButton, {}, titolo);
    QTest::mouseDClick(testataMax->viewport(), Qt::LeftButton, {}, titolo);
    EXPECT_EQ(Frm90::aperta(), nullptr);
    EXPECT_TRUE(segni(paginaQuantita()->FgMax, 4).empty());
}

TEST_F(ClicCicli, IlDoppioClicSullaCellaGrigiaRendeCorrenteLaSuaRiga)
{
    // The hit counts by sorte: the grey cell of cycle 6 makes row 6 the one a later step reads.
    f->show();
    f->FgStat->setRow(2);
    f->FgStat->setCol(3);
    clicCella(f->FgStat, 6, 0, true);
    EXPECT_EQ(f->FgStat->row(), 6);
    EXPECT_EQ(f->FgStat->col(), 3);
    // Its header row leaves it there.
    clicCella(f->FgStat, 0, 2, true);
    EXPECT_EQ(f->FgStat->row(), 6);
}

TEST_F(FinestraCiclo2, ClicPrimaDelRilevamento)
{
    apri(archivioCinque());
    clic(paginaNumeri()->FgCicli, 5, 17 + 3);
    paginaNumeri()->FgCicli_Click();
    EXPECT_EQ(paginaNumeri()->Label16->text(), "17");
    EXPECT_EQ(paginaNumeri()->Label17->text(), "0");
    // The grouped counts have no count column yet.
    clic(paginaQuantita()->FgMax, 5, 3);
    paginaQuantita()->FgMax_DblClick();
    EXPECT_EQ(Frm90::aperta(), nullptr);
}

TEST_F(ClicCicli, IlDoppioClicSuiConteggiMostraINumeriPresenti)
{
    struct { int r, c; QString titolo; std::vector<int> numeri; } casi[] = {
        {3, 6, QString::fromUtf8("Ciclo N° 3 Numeri con 2 presenze"), {1, 2}},
        {1, 5, QString::fromUtf8("Ciclo N° 1 Numeri con 1 presenze"), {2, 60, 61, 62, 63, 80, 81, 82, 83, 84}},
        {1, 6, QString::fromUtf8("Ciclo N° 1 Numeri con 2 presenze"), {}},
    };
    Frm90 *prima = nullptr;
    for (const auto &c : casi) {
        clic(paginaQuantita()->FgMax, c.r, c.c);
        paginaQuantita()->FgMax_DblClick();
        Frm90 *l = Frm90::aperta();
        ASSERT_NE(l, nullptr);
        if (prima) EXPECT_EQ(l, prima);   // one window, filled again
        prima = l;
        EXPECT_EQ(l->windowTitle(), c.titolo);
        EXPECT_TRUE(l->isVisible());
        for (int n = 1; n <= 90; ++n) {
            const int r = (n - 1) / 10, k = (n - 1) % 10;
            EXPECT_EQ(testo(l->Fg1, r, k), QString::number(n));
            const bool scelto = std::find(c.numeri.begin(), c.numeri.end(), n) != c.numeri.end();
            EXPECT_EQ(fondo(l->Fg1, r, k), scelto ? Ciano : Bianco) << n;
        }
        EXPECT_EQ(segni(paginaQuantita()->FgMax, 4), (std::vector<std::pair<int, int>>{{c.r, c.c}}));
        EXPECT_EQ(fondo(paginaQuantita()->FgMax, c.r, c.c), ColoreVerde);
        EXPECT_EQ(fondo(paginaQuantita()->FgMax, c.r, 3), ColoreGialloChiaro);
    }
    // The count 0 lists the numbers absent from the window: 80 of them in cycle 1.
    clic(paginaQuantita()->FgMax, 1, 4);
    paginaQuantita()->FgMax_DblClick();
    int ciano = 0;
    for (int n = 1; n <= 90; ++n) ciano += fondo(prima->Fg1, (n - 1) / 10, (n - 1) % 10) == Ciano;
    EXPECT_EQ(ciano, 80);
    EXPECT_EQ(prima->windowTitle(), QString::fromUtf8("Ciclo N° 1 Numeri con 0 presenze"));
    // Outside the count columns, nothing.
    clic(paginaQuantita()->FgMax, 2, 2);
    paginaQuantita()->FgMax_DblClick();
    EXPECT_EQ(segni(paginaQuantita()->FgMax, 4), (std::vector<std::pair<int, int>>{{1, 4}}));

    // Its layout: a 9 x 10 board in a 12-point bold font, every number whole.
    EXPECT_EQ(prima->size(), QSize(px(4680), px(3075)));
    EXPECT_EQ(prima->Fg1->fontSize(), 12);
    EXPECT_TRUE(prima->Fg1->fontBold());
    EXPECT_EQ(prima->Fg1->colAlignment(9), GridAlignment::Center);
    EXPECT_TRUE(testiTagliati(prima).isEmpty()) << testiTagliati(prima).join('\n').toStdString();
    scatta(prima, "frm90");
}

TEST(Frm90NellaFinestraPrincipale, SiApreDentroLaFinestraPrincipaleUnaVolta)
{
    DialoghiProgrammati dialoghi;
    SettaValoriBase();
    programma().estrazioni = archivioCinque();
    archivioModelloTutto();
    Container c;
    c.Command3_Click();
    auto *w = static_cast<Ciclo2 *>(c.area()->activeSubWindow()->widget());
    w->Combo_Durata->scegliTesto("2");
    w->ComboColpi->scegliTesto("3");
    w->Command12_Click();
    w->paginaQuantita()->FgMax->setRow(3);
    w->paginaQuantita()->FgMax->setCol(6);
    w->paginaQuantita()->FgMax_DblClick();
    w->paginaQuantita()->FgMax_DblClick();
    EXPECT_EQ(c.area()->subWindowList().size(), 2);
    EXPECT_EQ(c.area()->activeSubWindow()->widget()->objectName(), "Frm90");
    // Closed, it is gone; the next double click makes it again.
    c.area()->activeSubWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Frm90::aperta(), nullptr);
    w->paginaQuantita()->FgMax_DblClick();
    EXPECT_EQ(c.area()->subWindowList().size(), 2);
    EXPECT_NE(Frm90::aperta(), nullptr);
}
