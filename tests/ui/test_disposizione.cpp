// The layout helper keeps captions whole in whatever face the font is drawn with: a control placed
// too narrow for its text grows into the free room beside it when its window first shows.
#include "testi_interi.h"
#include "platform/Grid.h"
#include "ui/Disposizione.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

using namespace piattaforma;

namespace {

// Where the control stands after the window shows, against where it was placed.
enum class Esito { ADestra, ASinistra, Resta };

struct Caso
{
    const char *nome;
    std::function<QWidget *(QWidget *)> prepara;   // builds the window's controls, returns the one watched
    Esito esito;
};

} // namespace

// Controls placed in twips on a window of 400 x 200 pixels (6000 x 3000 twips), at 15 twips a pixel.
TEST(Didascalie, CresconoNelloSpazioAccanto)
{
    const Caso casi[] = {
        {"a label with room on its right", [](QWidget *f) {
             return etichetta(f, "Label1", QString::fromUtf8("N° Cicli"), 300, 150, 150, 195);
         }, Esito::ADestra},
        {"a label with a list right beside it and room on its left", [](QWidget *f) {
             elenco(f, "Combo", 1000, 150, 600, 315);
             return etichetta(f, "Label10", "Durata", 700, 150, 300, 195);
         }, Esito::ASinistra},
        {"a label with neighbours close on both sides", [](QWidget *f) {
             etichetta(f, "Prima", "A", 300, 150, 390, 195);
             elenco(f, "Combo", 1000, 150, 600, 315);
             return etichetta(f, "Label10", "Durata", 720, 150, 270, 195);
         }, Esito::Resta},
        {"a label aligned right", [](QWidget *f) {
             QLabel *l = etichetta(f, "Label3", QString::fromUtf8("N° Estraz"), 1500, 150, 300, 195);
             l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
             return l;
         }, Esito::ASinistra},
        {"a check box", [](QWidget *f) {
             return casella(f, "Check1", "Utilizza somme", 300, 150, false, 600, 195);
         }, Esito::ADestra},
        {"a drop-down list whose longest entry needs more", [](QWidget *f) {
             QComboBox *e = elenco(f, "Combo_Cicli", 300, 150, 450, 315);
             for (int n = 1; n <= 100; ++n) e->addItem(QString::number(n));
             return e;
         }, Esito::ADestra},
        {"a caption at its own size placed past the window's right edge", [](QWidget *f) {
             return etichetta(f, "Label15", "Disposizione estratti", 5400, 150);
         }, Esito::ASinistra},
        {"a check box running under a grid beside it", [](QWidget *f) {
             QCheckBox *c = casella(f, "Ch_Nd", "R1 Numeri decrescenti", 1500, 150);
             griglia(f, "FgX", 1500 + (c->width() - 20) * 15, 0, 1500, 1500, 3, 2, 1, 0);
             return c;
         }, Esito::ASinistra},
        {"a label on a tab page not shown yet", [](QWidget *f) {
             QTabWidget *t = schede(f, "SSTab1", 0, 0, 6000, 3000, {"Uno", "Due"});
             return etichetta(pagina(t, 1), "Lbl_Pic_1", "Posizioni", 300, 150, 300, 195);
         }, Esito::ADestra},
        {"a label wide enough", [](QWidget *f) {
             return etichetta(f, "Label4", "Colpi", 300, 150, 1200, 195);
         }, Esito::Resta},
    };
    for (const Caso &c : casi) {
        QWidget finestra;
        finestra.resize(400, 200);
        QWidget *w = c.prepara(&finestra);
        const QRect posto = w->geometry();
        finestra.show();
        const QRect ora = w->geometry();
        const QStringList tagliati = testiTagliati(&finestra);
        switch (c.esito) {
        case Esito::ADestra:
            EXPECT_EQ(ora.left(), posto.left()) << c.nome;
            EXPECT_GT(ora.right(), posto.right()) << c.nome;
            EXPECT_TRUE(tagliati.isEmpty()) << c.nome << ":\n" << tagliati.join('\n').toStdString();
            break;
        case Esito::ASinistra:
            EXPECT_LT(ora.left(), posto.left()) << c.nome;
            EXPECT_TRUE(tagliati.isEmpty()) << c.nome << ":\n" << tagliati.join('\n').toStdString();
            for (QWidget *altro : finestra.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (altro != w) EXPECT_FALSE(altro->geometry().intersects(ora)) << c.nome;
            break;
        case Esito::Resta:
            EXPECT_EQ(ora, posto) << c.nome;
            break;
        }
        EXPECT_LE(ora.right(), 399) << c.nome;
    }
}

// A grid without scroll bars whose columns grew keeps its right edge and grows to the left.
TEST(Didascalie, UnaGrigliaCrescePerLeSueColonne)
{
    QWidget finestra;
    Grid *g = griglia(&finestra, "FgStat", 1500, 0, 1500, 1500, 3, 3, 1, 1);
    g->setScrollBars(GridScrollBars::None);
    for (int c = 0; c < 3; ++c) g->setColWidth(c, 600);
    const int destra = g->geometry().right();
    larghezzaDelleColonne(g);
    EXPECT_EQ(g->geometry().right(), destra);
    EXPECT_EQ(g->width(), 3 * 40 + 2 * g->view()->frameWidth());
    finestra.show();
    EXPECT_TRUE(testiTagliati(&finestra).filter("columns out of view").isEmpty());
}

// The program draws its own face even on a machine whose system has no such face: a window laid
// out for it would lose letters in whatever wider face the system put in its place.
TEST(Didascalie, IlCarattereDelProgrammaViaggiaConLui)
{
    const QFontInfo info(carattereProgramma());
    EXPECT_EQ(info.family(), "Liberation Sans");
    EXPECT_FALSE(info.bold());
    QFont grassetto = carattereProgramma();
    grassetto.setBold(true);
    EXPECT_EQ(QFontInfo(grassetto).family(), "Liberation Sans");
    EXPECT_TRUE(QFontInfo(grassetto).bold());
}
