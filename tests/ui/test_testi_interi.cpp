#include "testi_interi.h"
#include "analysis/rotondario/Rotondario.h"
#include "ui/Disposizione.h"
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

TEST(TestiInteri, SegnalaUnaDidascaliaTagliataEUnaGrigliaSenzaSpazio)
{
    QWidget finestra;
    etichetta(&finestra, "Corta", "Ok", 0, 0, 600, 240);
    etichetta(&finestra, "Lunga", "Una didascalia troppo lunga per stare qui", 0, 300, 600, 240);
    Grid *g = griglia(&finestra, "Fg", 0, 600, 1500, 600, 10, 2, 1, 0, "Intestazione lunga|B");
    g->setColWidth(0, 300);
    g->setScrollBars(GridScrollBars::None);
    const QStringList tagliati = testiTagliati(&finestra);
    ASSERT_EQ(tagliati.size(), 3) << tagliati.join('\n').toStdString();
    EXPECT_TRUE(tagliati[0].startsWith("Lunga") || tagliati[1].startsWith("Lunga"));
}
