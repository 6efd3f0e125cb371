/*
 * Checks that CommutaSelezione flips only the grid's current cell between white and the given
 * selection colour, turning any other colour into the selection colour, and that selezionata
 * agrees with the result. It also checks that CommutaSelezioneRiga0 flips the cell of row 0 in the
 * current column, whatever row is current.
 */
#include "platform/Grid.h"
#include "ui/CommutaSelezione.h"
#include <gtest/gtest.h>

using namespace piattaforma;

TEST(CommutaSelezione, TogglesTheCurrentCellOnly)
{
    Grid g;
    // With no fixed rows or columns, cell (0, 0) is an ordinary cell like the rest of the 2 x 3
    // grid.
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setRows(2);
    g.setCols(3);
    g.setCellBackColor(1, 2, RGB(255, 128, 0));
    // The cases run in order on one grid, so the second case finds (0, 0) as the first left it.
    struct { int r, c; Colore prima, dopo; } casi[] = {
        {0, 0, Bianco, VerdePuro},           // white becomes the selection colour
        {0, 0, VerdePuro, Bianco},           // the selection colour becomes white
        {1, 2, RGB(255, 128, 0), VerdePuro}, // any other colour becomes the selection colour
        {1, 1, Bianco, VerdePuro},
    };
    for (auto c : casi) {
        g.setRow(c.r);
        g.setCol(c.c);
        ASSERT_EQ(g.cellBackColor(c.r, c.c), c.prima) << c.r << ',' << c.c;
        CommutaSelezione(g, VerdePuro);
        EXPECT_EQ(g.cellBackColor(c.r, c.c), c.dopo) << c.r << ',' << c.c;
        EXPECT_EQ(selezionata(g, c.r, c.c, VerdePuro), c.dopo == VerdePuro);
    }
    // Cells that were never current keep their white.
    EXPECT_EQ(g.cellBackColor(0, 1), Bianco);
    EXPECT_EQ(g.cellBackColor(1, 0), Bianco);
}

TEST(CommutaSelezione, RowZeroVariantTogglesTheClickedColumnOfRowZero)
{
    Grid g;
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setRows(2);
    g.setCols(5);
    g.setRow(1);
    g.setCol(3);
    CommutaSelezioneRiga0(g, Ciano);
    EXPECT_EQ(g.cellBackColor(0, 3), Ciano);
    // The current row 1 is left alone, and only row 0 of column 3 changes.
    EXPECT_EQ(g.cellBackColor(1, 3), Bianco);
    CommutaSelezioneRiga0(g, Ciano);
    EXPECT_EQ(g.cellBackColor(0, 3), Bianco);
}
