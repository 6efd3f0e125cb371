/*
 * Drives the mini-list window of draws against an archive of three draws, loaded into the program
 * before the window is built. The grid shows one row per wheel, under a header, for the draw the
 * bar hs1 points at, and the labels give that draw's position and date. Clicks on a number toggle
 * a mark that moving the bar drops. The search buttons move the bar using answers queued in
 * DialoghiProgrammati.
 */
#include "archive/Estrazioni_minielenco.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "ui/BarraEstrazione.h"
#include <QLabel>
#include <gtest/gtest.h>

using namespace piattaforma;

namespace {

// The archive is placed in the program before archivioModelloTutto runs, so a window built
// afterwards sees it; the search test calls it again to mimic a reload.
void impostaArchivio(const ArchivioDiProva &a)
{
    programma().estrazioni = a.estrazioni();
    archivioModelloTutto();
}

ArchivioDiProva treEstrazioni()
{
    ArchivioDiProva a;
    a.estrazione("28/12/2004", {{BA, {5, 17, 33, 48, 90}}, {VE, {1, 2, 3, 4, 5}}})
        .estrazione("30/12/2004", {{BA, {6, 7, 8, 9, 10}}})
        .estrazione("04/01/2005", {{BA, {11, 12, 13, 14, 15}}, {NZ, {21, 22, 23, 24, 25}}});
    return a;
}

struct MiniElenco : ::testing::Test
{
    DialoghiProgrammati dialoghi;
    Estrazioni_minielenco *w = nullptr;
    // SettaValoriBase and the archive come before the window because the window reads them as it
    // is built.
    void SetUp() override
    {
        SettaValoriBase();
        impostaArchivio(treEstrazioni());
        w = new Estrazioni_minielenco;
    }
    void TearDown() override { delete w; }
    // A click acts on the grid's current cell, so the row and column are set before the handler
    // runs.
    void clicca(int r, int c)
    {
        w->Fg3->setRow(r);
        w->Fg3->setCol(c);
        w->Fg3_Click();
    }
};

} // namespace

TEST_F(MiniElenco, OpensOnTheLastDraw)
{
    EXPECT_EQ(w->windowTitle(), "Mini elenco");
    EXPECT_EQ(w->Label2->text(), "3");
    EXPECT_EQ(w->Label1->text(), "04/01/2005");
    EXPECT_EQ(w->Label3->text(), "PM=1   PA=1");
    const Grid *g = w->Fg3;
    // Twelve rows: the header and eleven wheels, BA first and NZ last.
    EXPECT_EQ(g->rows(), 12);
    EXPECT_EQ(g->textMatrix(0, 0), "Ruota");
    EXPECT_EQ(g->textMatrix(0, 1), " N1 ");
    EXPECT_EQ(g->textMatrix(1, 0), "BA");
    EXPECT_EQ(g->textMatrix(11, 0), "NZ");
    EXPECT_TRUE(g->cellBold(11, 0));
    EXPECT_TRUE(g->extendLastCol());   // N5 reaches the window's edge
    EXPECT_EQ(g->textMatrix(1, 1), "11");
    EXPECT_EQ(g->textMatrix(11, 5), "25");

    w->hs1->setValue(1);
    EXPECT_EQ(w->Label3->text(), "PM=1   PA=1");
    EXPECT_EQ(g->textMatrix(1, 1), "5");     // no leading zero
    EXPECT_EQ(g->textMatrix(10, 5), "5");
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(g->textMatrix(11, p), "0");   // before Nazionale
    w->hs1->setValue(2);
    EXPECT_EQ(w->Label3->text(), "PM=2   PA=2");
}

TEST_F(MiniElenco, ClicksMarkAndUnmarkNumbers)
{
    Grid *g = w->Fg3;
    clicca(1, 2);
    EXPECT_EQ(g->cellBackColor(1, 2), ColoreVerde);
    // A second click clears the mark, and a cell with another colour is marked green on its first
    // click.
    clicca(1, 2);
    EXPECT_EQ(g->cellBackColor(1, 2), Bianco);
    g->setCellBackColor(3, 3, ColoreRosso);
    clicca(3, 3);
    EXPECT_EQ(g->cellBackColor(3, 3), ColoreVerde);

    clicca(1, 2);
    w->Command81_Click();   // "Resetta colorazione"
    EXPECT_EQ(g->cellBackColor(1, 2), Bianco);
    EXPECT_EQ(g->cellBackColor(3, 3), Bianco);
    // The reset paints numbers white, gives the wheel-name column ColoreNeutro and leaves the draw
    // shown unchanged.
    EXPECT_EQ(g->cellBackColor(5, 0), ColoreNeutro);
    EXPECT_EQ(w->Label2->text(), "3");

    clicca(4, 4);
    w->hs1->setValue(2);
    w->hs1->setValue(3);
    EXPECT_EQ(g->cellBackColor(4, 4), Bianco);   // moving away drops the marks
}

TEST_F(MiniElenco, SearchesAndReloads)
{
    // The answers 0, 4 and tre are outside the three draws or not a number, so the first three
    // searches leave draw 3 shown; the fourth answer, 1, moves to the first draw.
    dialoghi.risposteInput = {QString("0"), QString("4"), QString("tre"), QString("1")};
    for (int i = 0; i < 3; ++i) w->Command42_Click(0);
    EXPECT_EQ(w->Label2->text(), "3");
    w->Command42_Click(0);
    EXPECT_EQ(w->Label2->text(), "1");
    EXPECT_EQ(dialoghi.mostrati.size(), 4u);   // the prompts only

    // Draws added by a reload: one step of the bar raises its maximum, a search reaches them.
    impostaArchivio(treEstrazioni()
                        .estrazione("05/01/2005", {{BA, {1, 2, 3, 4, 5}}})
                        .estrazione("08/01/2005", {{BA, {6, 7, 8, 9, 10}}}));
    dialoghi.risposteInput = {QString("08/01/2005")};
    w->Command42_Click(1);
    EXPECT_EQ(w->Label2->text(), "5");
    EXPECT_EQ(w->Label3->text(), "PM=3   PA=3");
    w->hs1->setValue(4);
    // After the reload the bar's maximum grew from 3 to 5.
    EXPECT_EQ(w->hs1->maximum(), 5);
    w->Command56_Click();
    EXPECT_EQ(w->Label2->text(), "5");
}
