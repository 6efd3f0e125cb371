#include "testi_interi.h"
#include "analysis/rotondario/Rotondario.h"
#include "ui/Disposizione.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QRadioButton>
#include <QStyleOptionComboBox>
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

// The width that gives a drop-down list an edit field just wide enough for `testo`, a pixel in
// from each side.
int campoPer(QComboBox *e, const QString &testo)
{
    e->resize(100, 21);
    QStyleOptionComboBox o;
    o.initFrom(e);
    o.subControls = QStyle::SC_All;
    o.frame = true;
    const int campo = e->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, e).width();
    return 100 - campo + e->fontMetrics().horizontalAdvance(testo) + 2;
}

// A window of 400 x 300 pixels holding one text that a user could not read whole (or none).
struct Caso
{
    const char *nome;
    std::function<void(QWidget *)> prepara;
    QString atteso;   // the start of the one line reported; empty: nothing
};

void provaCasi(const std::vector<Caso> &casi)
{
    for (const Caso &c : casi) {
        QWidget finestra;
        finestra.resize(400, 300);
        c.prepara(&finestra);
        finestra.show();
        const QStringList tagliati = testiTagliati(&finestra);
        if (c.atteso.isEmpty()) {
            EXPECT_TRUE(tagliati.isEmpty()) << c.nome << ":\n" << tagliati.join('\n').toStdString();
        } else {
            ASSERT_EQ(tagliati.size(), 1) << c.nome << ":\n" << tagliati.join('\n').toStdString();
            EXPECT_TRUE(tagliati[0].startsWith(c.atteso)) << c.nome << ": " << tagliati[0].toStdString();
        }
    }
}

} // namespace

TEST(TestiInteri, SegnalaUnaDidascaliaTagliataEUnaGrigliaSenzaSpazio)
{
    QWidget finestra;
    (new QLabel("Ok", &finestra))->setGeometry(0, 0, 40, 16);
    auto *lunga = new QLabel("Una didascalia troppo lunga per stare qui", &finestra);
    lunga->setObjectName("Lunga");
    lunga->setGeometry(0, 20, 40, 16);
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
    provaCasi({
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
        {"a drop-down entry wider than the box's field", [](QWidget *p) {
             auto *e = new QComboBox(p);
             e->setObjectName("Elenco");
             for (int n = 1; n <= 100; ++n) e->addItem(QString::number(n));
             e->setGeometry(0, 0, campoPer(e, "10"), 21);
         }, "Elenco: '100'"},
        {"every drop-down entry whole", [](QWidget *p) {
             auto *e = new QComboBox(p);
             for (int n = 1; n <= 100; ++n) e->addItem(QString::number(n));
             e->setGeometry(0, 0, campoPer(e, "100"), 21);
         }, QString()},
    });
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

// Captions as the style draws them: a label inside its contents rect, a check box or option button
// after its mark, each cut where the window or a page ends or a control drawn over it begins; a tab
// page not shown is read too. The controls are placed by hand: the layout helper would widen them.
TEST(TestiInteri, LeggeOgniDidascaliaConLeMisureDelloStile)
{
    const auto larghezza = [](const QString &t) { return QFontMetrics(QApplication::font()).horizontalAdvance(t); };
    provaCasi({
        {"a caption past the window's right edge", [&](QWidget *f) {
             auto *l = new QLabel("Disposizione estratti", f);
             l->setObjectName("Label15");
             l->setGeometry(f->width() - larghezza(l->text()) + 10, 0, larghezza(l->text()) + 2, 16);
         }, "Label15: 'Disposizione estratti'"},
        {"the same, whole inside the window", [&](QWidget *f) {
             auto *l = new QLabel("Disposizione estratti", f);
             l->setGeometry(f->width() - larghezza(l->text()) - 2, 0, larghezza(l->text()) + 2, 16);
         }, QString()},
        {"a label whose margin takes the room", [&](QWidget *f) {
             auto *l = new QLabel("Durata", f);
             l->setObjectName("Label10");
             l->setMargin(3);
             l->setGeometry(0, 0, larghezza(l->text()) + 2, 20);
         }, "Label10: 'Durata'"},
        {"a check box as wide as its caption alone", [&](QWidget *f) {
             auto *c = new QCheckBox("Utilizza somme", f);
             c->setObjectName("Check1");
             c->setGeometry(0, 0, larghezza(c->text()) + 4, 16);
         }, "Check1: 'Utilizza somme'"},
        {"an option button as wide as its mark and caption", [&](QWidget *f) {
             auto *o = new QRadioButton(QString::fromUtf8("Modalità calcolatrice"), f);
             o->setGeometry(QRect(QPoint(), o->sizeHint()));
         }, QString()},
        {"an option button cut by the frame it stands in", [&](QWidget *f) {
             auto *cornice = new QWidget(f);
             cornice->setGeometry(0, 0, 60, 40);
             auto *o = new QRadioButton(QString::fromUtf8("Modalità decimali fissi"), cornice);
             o->setObjectName("Option2");
             o->setGeometry(QRect(QPoint(), o->sizeHint()));
         }, "Option2: 'Modalità decimali fissi'"},
        {"a check box whose caption runs under a grid placed after it", [&](QWidget *f) {
             auto *c = new QCheckBox("R1 Numeri decrescenti", f);
             c->setObjectName("Ch_Nd");
             c->setGeometry(QRect(QPoint(), c->sizeHint()));
             griglia(f, "FgX", (c->width() - 20) * 15, 0, 1500, 1500, 3, 2, 1, 0);
         }, "Ch_Nd: 'R1 Numeri decrescenti'"},
        {"the same with the grid placed before it, under it", [&](QWidget *f) {
             griglia(f, "FgX", 1200, 0, 1500, 1500, 3, 2, 1, 0);
             auto *c = new QCheckBox("R1 Numeri decrescenti", f);
             c->setGeometry(QRect(QPoint(), c->sizeHint()));
         }, QString()},
        {"a caption on a tab page not shown", [&](QWidget *f) {
             auto *t = new QTabWidget(f);
             t->setGeometry(0, 0, 300, 200);
             t->addTab(new QWidget, "Uno");
             auto *pagina = new QWidget;
             t->addTab(pagina, "Due");
             auto *l = new QLabel("Posizioni", pagina);
             l->setObjectName("Lbl_Pic_1");
             l->setGeometry(0, 0, larghezza(l->text()) - 3, 16);
         }, "Lbl_Pic_1: 'Posizioni'"},
        {"a wrapped caption taller than its label", [&](QWidget *f) {
             auto *l = new QLabel("Da utilizzare solamente al primo utilizzo del programma", f);
             l->setObjectName("Label2");
             l->setWordWrap(true);
             l->setGeometry(0, 0, 200, 16);
         }, "Label2: 'Da utilizzare solamente al primo utilizzo del programma'"},
    });
}

// The mark of a check box or option button is read by its ink too: one whose control is lower than
// the mark, or that the frame it stands in cuts, shows its box or circle cut at the bottom even with
// the whole caption beside it.
TEST(TestiInteri, SegnalaUnSegnoTagliato)
{
    const auto segno = [](QWidget *w, QStyle::PixelMetric altezza) { return w->style()->pixelMetric(altezza, nullptr, w); };
    provaCasi({
        {"a check box a pixel lower than its mark", [&](QWidget *f) {
             auto *c = new QCheckBox("Ordine decrescente", f);
             c->setObjectName("Check1");
             c->setChecked(true);
             c->setGeometry(0, 0, c->sizeHint().width(), segno(c, QStyle::PM_IndicatorHeight) - 1);
         }, "Check1: the mark of 'Ordine decrescente'"},
        {"the same check box as tall as its mark", [&](QWidget *f) {
             auto *c = new QCheckBox("Ordine decrescente", f);
             c->setChecked(true);
             c->setGeometry(0, 0, c->sizeHint().width(), segno(c, QStyle::PM_IndicatorHeight));
         }, QString()},
        {"an option button whose frame ends a pixel above its mark's bottom", [&](QWidget *f) {
             auto *cornice = new QWidget(f);
             auto *o = new QRadioButton("Tutte", cornice);
             o->setObjectName("Option1");
             o->setGeometry(QRect(QPoint(), o->sizeHint()));
             const int alto = segno(o, QStyle::PM_ExclusiveIndicatorHeight);
             cornice->setGeometry(0, 0, 200, (o->height() - alto) / 2 + alto - 1);
         }, "Option1: the mark of 'Tutte'"},
    });
}

// The check reads the ink the controls draw, not a rule of where they draw it: a list whose entries
// carry a picture before their text is cut where a rule of edit fields finds its longest entry whole;
// a label its style sheet pads is read where the padding puts its text.
TEST(TestiInteri, LeggeLInchiostroCheIControlliDisegnano)
{
    const auto larghezza = [](const QString &t) { return QFontMetrics(QApplication::font()).horizontalAdvance(t); };
    const auto elencoConFigure = [](QWidget *f, const QString &piuLunga) {
        auto *e = new QComboBox(f);
        e->setObjectName("Elenco");
        QPixmap figura(16, 16);
        figura.fill(Qt::darkGreen);
        for (int n = 1; n <= 100; ++n) e->addItem(QIcon(figura), QString::number(n));
        e->setGeometry(0, 0, campoPer(e, piuLunga), 21);
    };
    provaCasi({
        {"entries with a picture in a list whose field holds their text alone", [&](QWidget *f) {
             elencoConFigure(f, "100");
         }, "Elenco: '"},
        {"the same list with room for the picture", [&](QWidget *f) {
             elencoConFigure(f, "100   100");
         }, QString()},
        {"a label padded by its style sheet", [&](QWidget *f) {
             auto *l = new QLabel("Disposizione estratti", f);
             l->setObjectName("Label15");
             l->setStyleSheet("QLabel { padding-left: 12px; }");
             l->setGeometry(0, 0, larghezza(l->text()) + 4, 16);
         }, "Label15: 'Disposizione estratti'"},
        {"the same label as wide as its padding and text", [&](QWidget *f) {
             auto *l = new QLabel("Disposizione estratti", f);
             l->setStyleSheet("QLabel { padding-left: 12px; }");
             l->setGeometry(0, 0, larghezza(l->text()) + 16, 16);
         }, QString()},
    });
}
