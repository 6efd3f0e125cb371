#include "testi_interi.h"
#include "analysis/rotondario/Rotondario.h"
#include "ui/Disposizione.h"
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace piattaforma;

using namespace rotondario;

namespace {

bool riporta(const QStringList &tagliati, const QString &inizio, const QString &poi = {})
{
    for (const QString &t : tagliati)
        if (t.startsWith(inizio) && t.contains(poi)) return true;
    return false;
}

} // namespace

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
    EXPECT_TRUE(riporta(tagliati, "Lunga"));
    EXPECT_TRUE(riporta(tagliati, "Fg: 'Intestazione lunga'"));
    EXPECT_TRUE(riporta(tagliati, "Fg: ", "rows out of view")) << tagliati.join('\n').toStdString();
}

// Each grid below holds one text that a user could not read whole (or none), as named.
TEST(TestiInteri, LeggeOgniCellaDellePrimeRigheEOgniVoceDegliElenchi)
{
    struct Caso
    {
        const char *nome;
        std::function<void(QWidget *)> prepara;
        QString atteso;   // the start of the one line reported; empty: nothing
    } casi[] = {
        {"a value of a data row", [](QWidget *p) {
             Grid *g = griglia(p, "Fg", 0, 0, 3000, 3000, 20, 2, 1, 0, "A|B");
             g->setTextMatrix(12, 1, "100000");
         }, "Fg: '100000'"},
        {"a value past the rows read", [](QWidget *p) {
             Grid *g = griglia(p, "Fg", 0, 0, 3000, 3000, RigheLette + 5, 2, 1, 0, "A|B");
             g->setTextMatrix(RigheLette + 2, 1, "100000");
         }, QString()},
        {"a bold header in a column sized for a plain one", [](QWidget *p) {
             Grid *g = griglia(p, "Fg", 0, 0, 3000, 3000, 5, 2, 1, 0, "Sorte|B");
             g->setFontBold(true);
         }, "Fg: 'Sorte'"},
        {"the same, measured again in bold", [](QWidget *p) {
             inGrassetto(griglia(p, "Fg", 0, 0, 3000, 3000, 5, 2, 1, 0, "Sorte|B"));
         }, QString()},
        {"a merged header over its two columns", [](QWidget *p) {
             Grid *g = griglia(p, "Fg", 0, 0, 3000, 3000, 5, 3, 1, 0, "Intestazione|Intestazione|C");
             g->setColWidth(0, 600);
             g->setColWidth(1, 600);
             g->setMergeCells(GridMerge::Free);
             g->setMergeRow(0, true);
         }, QString()},
        {"the last column past a grid that does not scroll", [](QWidget *p) {
             Grid *g = griglia(p, "Fg", 0, 0, 1500, 3000, 5, 3, 1, 0, "A|B|C");
             for (int c = 0; c < 3; ++c) g->setColWidth(c, 600);
             g->setScrollBars(GridScrollBars::None);
         }, "Fg: 1 columns out of view"},
        {"a drop-down entry wider than the box", [](QWidget *p) {
             QComboBox *e = elenco(p, "Elenco", 0, 0, 645, 315);
             for (int n = 1; n <= 100; ++n) e->addItem(QString::number(n));
         }, "Elenco: '100'"},
        {"every drop-down entry whole", [](QWidget *p) {
             QComboBox *e = elenco(p, "Elenco", 0, 0, 675, 315);
             for (int n = 1; n <= 100; ++n) e->addItem(QString::number(n));
         }, QString()},
    };
    for (const Caso &c : casi) {
        QWidget finestra;
        c.prepara(&finestra);
        const QStringList tagliati = testiTagliati(&finestra);
        if (c.atteso.isEmpty()) {
            EXPECT_TRUE(tagliati.isEmpty()) << c.nome << ":\n" << tagliati.join('\n').toStdString();
        } else {
            ASSERT_EQ(tagliati.size(), 1) << c.nome << ":\n" << tagliati.join('\n').toStdString();
            EXPECT_TRUE(tagliati[0].startsWith(c.atteso)) << c.nome << ": " << tagliati[0].toStdString();
        }
    }
}

// A scroll bar counts against a run when the grid's shape that way stayed: wider columns in a grid
// of the same columns, not more rows in a list that grew.
TEST(TestiInteri, UnaBarraCheUnaCorsaAggiungeAUnaGrigliaDellaStessaForma)
{
    QWidget finestra;
    Grid *colonne = griglia(&finestra, "Colonne", 0, 0, 1500, 3000, 5, 3, 1, 0, "A|B|C");
    Grid *elenco = griglia(&finestra, "Elenco", 0, 3000, 1500, 1500, 2, 2, 1, 0, "A|B");
    const BarreGriglie aperta = barreGriglie(&finestra);
    EXPECT_TRUE(barreComparse(aperta, &finestra).isEmpty());
    elenco->setRows(200);
    EXPECT_TRUE(barreComparse(aperta, &finestra).isEmpty());
    colonne->setColWidth(2, 3000);
    EXPECT_EQ(barreComparse(aperta, &finestra), QStringList{"Colonne: a horizontal scroll bar"});
}
