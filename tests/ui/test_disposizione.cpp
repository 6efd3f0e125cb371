// The layout helper keeps captions whole in whatever face the font is drawn with: a control placed
// too narrow for its text grows into the free room beside it when its window first shows.
#include "testi_interi.h"
#include "platform/Grid.h"
#include "ui/Disposizione.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

using namespace piattaforma;

namespace {

// Where the control stands after the window shows, against where it was placed (Rientra: its left
// edge kept, its right edge back inside the window).
enum class Esito { ADestra, ASinistra, Rientra, Resta };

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
             return casella(f, "Check1", "Utilizza somme", 300, 150, false, 600, 240);
         }, Esito::ADestra},
        {"a drop-down list whose longest entry needs more", [](QWidget *f) {
             QComboBox *e = elenco(f, "Combo_Cicli", 300, 150, 450, 315);
             for (int n = 1; n <= 100; ++n) e->addItem(QString::number(n));
             return e;
         }, Esito::ADestra},
        {"a caption at its own size placed past the window's right edge", [](QWidget *f) {
             return etichetta(f, "Label15", "Disposizione estratti", 5400, 150);
         }, Esito::ASinistra},
        {"a caption at its own size placed wholly past the window's right edge", [](QWidget *f) {
             return etichetta(f, "Label15", "Disposizione estratti", 6300, 150);
         }, Esito::ASinistra},
        {"a label aligned right running past the window's right edge", [](QWidget *f) {
             QLabel *l = etichetta(f, "Label7", "Cifre", 5400, 150, 1500, 195);
             l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
             return l;
         }, Esito::Rientra},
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
        case Esito::Rientra:
            EXPECT_EQ(ora.left(), posto.left()) << c.nome;
            EXPECT_LT(ora.right(), posto.right()) << c.nome;
            EXPECT_TRUE(tagliati.isEmpty()) << c.nome << ":\n" << tagliati.join('\n').toStdString();
            break;
        case Esito::Resta:
            EXPECT_EQ(ora, posto) << c.nome;
            break;
        }
        EXPECT_LE(ora.right(), 399) << c.nome;
    }
}

// A grid without scroll bars whose columns grew (three of 40 pixels) takes what they need when its
// window shows, whatever was placed after it: to the left, its right edge kept, then to the right
// where a control on its left stops it; never over a control beside it. Placed at 100..199 pixels
// on a window of 400, with buttons beside it (x in twips; 0: none).
TEST(Didascalie, UnaGrigliaCrescePerLeSueColonne)
{
    const struct
    {
        const char *nome;
        int sinistra, destra;   // a button on its left, one on its right
        bool giaMostrata;       // the columns widened on a window shown already
        int atteso[2];          // the grid's left and right edges after
    } casi[] = {
        {"room on its left", 0, 0, false, {78, 199}},
        {"a button close on its left", 1200, 0, false, {97, 218}},
        {"buttons close on both sides", 1200, 3075, false, {97, 202}},
        {"on a window shown already", 0, 0, true, {78, 199}},
    };
    for (const auto &c : casi) {
        QWidget finestra;
        finestra.resize(400, 200);
        Grid *g = griglia(&finestra, "FgStat", 1500, 0, 1500, 1500, 3, 3, 1, 1);
        g->setScrollBars(GridScrollBars::None);
        for (int k = 0; k < 3; ++k) g->setColWidth(k, 600);
        if (c.giaMostrata) finestra.show();
        larghezzaDelleColonne(g);
        if (c.sinistra) pulsante(&finestra, "Command33", "C", c.sinistra, 0, 225, 345);
        if (c.destra) pulsante(&finestra, "Command34", "S", c.destra, 0, 225, 345);
        finestra.show();
        EXPECT_EQ(g->geometry().left(), c.atteso[0]) << c.nome;
        EXPECT_EQ(g->geometry().right(), c.atteso[1]) << c.nome;
        for (QWidget *altro : finestra.findChildren<QPushButton *>())
            EXPECT_FALSE(altro->geometry().intersects(g->geometry())) << c.nome;
        if (g->width() >= 3 * 40 + 2 * g->view()->frameWidth())
            EXPECT_TRUE(testiTagliati(&finestra).filter("columns out of view").isEmpty()) << c.nome;
    }
}

// A control placed with no parent, once polished, is left as placed: there is no room to measure.
TEST(Didascalie, UnControlloSenzaPadreRestaComePosato)
{
    QLabel l("Durata");
    l.ensurePolished();
    EXPECT_EQ(posa(&l, nullptr, "Label10", 0, 0, 150, 195), &l);
    EXPECT_EQ(l.geometry(), QRect(0, 0, 10, 13));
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
