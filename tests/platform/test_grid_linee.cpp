// A grid without lines paints its cells edge to edge in their own colour.
#include "platform/Grid.h"
#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

using namespace piattaforma;

namespace {

// Pixels of another colour between the first and the last yellow one, across the middle of row 1:
// the line between columns 1 and 2 when the grid draws lines.
int pixelNonGialli(Grid &g)
{
    g.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QImage img = g.grab().toImage();
    const int y = g.contentsRect().top() + (g.rowHeight(0) + g.rowHeight(1) / 2) / 15;
    const QRgb giallo = qRgb(255, 255, 0);
    int primo = -1, ultimo = -1;
    for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) == giallo) {
            if (primo < 0) primo = x;
            ultimo = x;
        }
    int altri = 0;
    for (int x = primo; primo >= 0 && x <= ultimo; ++x) altri += img.pixel(x, y) != giallo;
    return altri;
}

} // namespace

TEST(Grid, SenzaLineeLeCelleSiToccano)
{
    Grid g;
    g.resize(300, 120);
    g.setRows(3);
    g.setCols(3);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setScrollBars(GridScrollBars::None);
    g.setRangeBackColor(1, 1, 2, 2, 0x00FFFF);   // yellow
    EXPECT_GT(pixelNonGialli(g), 0);   // the line between the cells
    g.setGridLines(false);
    EXPECT_FALSE(g.gridLines());
    EXPECT_EQ(pixelNonGialli(g), 0);
}
