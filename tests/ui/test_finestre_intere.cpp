// Every window of the program as a user sees it after a start on the bundled archive, and again
// after its largest runs on the real draws: every caption and list entry whole in its control, every
// grid text (headers and the cells of the first rows) whole in its column, every row of a grid
// without scroll bars in view, no scroll bar a run adds to a grid of fixed shape, on every tab
// page; the captions again in a wider face than the program's; every grid with fixed cells stepped
// once by its own bar, and every grid with a scroll bar taken to the end of each bar in every way a
// user can, as it opens and after the runs; with ROT_SCATTI set, a picture of each page to look at.
// Grids are read as the user has them: reading one leaves its fixed cells where they stand.
#include "testi_interi.h"
#include "LetturaGriglia.h"
#include "../platform/celle_intere.h"
#include "../analysis/rotondario/ArchivioReale.h"
#include "analysis/amboltre/AmboOltreFrm.h"
#include "analysis/cicliambi/CicliAMbi.h"
#include "analysis/cicliambi/CicliAMbiElenco.h"
#include "analysis/cicliambi/CicliAMbiParametri.h"
#include "analysis/cicliambi/CicliAMbiSelezione.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/ciclo2/Ciclo2Ambate.h"
#include "analysis/ciclo2/Ciclo2Ambetti.h"
#include "analysis/ciclo2/Ciclo2Classi.h"
#include "analysis/ciclo2/Ciclo2Numeri.h"
#include "analysis/ciclo2/Frm90.h"
#include "analysis/metodi/ElencoEstrazioni.h"
#include "analysis/metodi/MetodoAmbata.h"
#include "analysis/metodi/RitardiSequenza.h"
#include "analysis/quadratomaltese/FineMeseMetodo1.h"
#include "analysis/quadratomaltese/FineMeseMetodo2.h"
#include "analysis/quadratomaltese/FineMeseMetodo3.h"
#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "analysis/quadratomaltese/PaginaQuadrato.h"
#include "analysis/rotondario/Rotondario.h"
#include "archive/Estrazioni_minielenco.h"
#include "archive/archivio.h"
#include "app/Avvio.h"
#include "app/Container.h"
#include "app/INIZIO.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Servizi.h"
#include "ui/BarraEstrazione.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include "ui/TabelloneNumeri.h"
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace piattaforma;

using namespace amboltre;
using namespace cicliambi;
using namespace ciclo2;
using namespace metodi;
using namespace quadratomaltese;
using namespace rotondario;

namespace {

struct FinestreIntere : ::testing::Test
{
    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;

    void SetUp() override
    {
        impostaFineProgramma([] {});
        Orologio::fissa(QDate(2024, 3, 12), QTime(21, 15, 0));
        ASSERT_TRUE(AvviaProgramma(cartella.path()));
    }
    void procedi()
    {
        finestraIniziale()->Command2_Click();
        ASSERT_TRUE(containerPrincipale());
    }
    void TearDown() override
    {
        delete containerPrincipale();
        delete finestraIniziale();
        terminaProgramma();
        Orologio::libera();
        impostaFineProgramma({});
    }

    // Shows the window, checks every page of its tab control (if any), and takes its pictures; the
    // controls in `fuori` stand outside the window's design size on purpose.
    static void controlla(QWidget *w, const QString &nome, QTabWidget *schede = nullptr,
                          const QStringList &fuori = {})
    {
        w->show();
        const int pagine = schede ? schede->count() : 1;
        for (int i = 0; i < pagine; ++i) {
            if (schede) schede->setCurrentIndex(i);
            QStringList tagliati = testiTagliati(w);
            tagliati.removeIf([&](const QString &t) { return fuori.contains(t.section(':', 0, 0)); });
            EXPECT_TRUE(tagliati.isEmpty()) << nome.toStdString() << " page " << i << ":\n"
                                            << tagliati.join('\n').toStdString();
            scatta(w, schede ? QStringLiteral("%1_%2").arg(nome).arg(i) : nome);
        }
    }
};

} // namespace

TEST_F(FinestreIntere, FinestraIniziale)
{
    controlla(finestraIniziale(), QStringLiteral("INIZIO"));
}

TEST_F(FinestreIntere, FinestraPrincipale)
{
    procedi();
    // Maximised on the smallest screen the program is made for.
    containerPrincipale()->showNormal();
    containerPrincipale()->resize(1280, 720 - 19);
    controlla(containerPrincipale(), QStringLiteral("Container"));
}

TEST_F(FinestreIntere, FinestraArchivio)
{
    procedi();
    auto *w = new class archivio;
    w->List4->addItem(QStringLiteral("Manca estrazione del: 28/11/2023"));
    w->List4->addItem(QStringLiteral("Nessuna anomalia rilevata"));
    // "Command26" lies below the design size: only the window maximised shows it.
    controlla(w, QStringLiteral("archivio"), w->SSTab1, {"Command26"});
    // The list of every draw shows its eleven wheels side by side, "Nz" included.
    ASSERT_GT(w->FgDB->rows(), 1000);
    EXPECT_FALSE(barreGriglie(w).value("FgDB").orizzontale);
    delete w;
}

TEST_F(FinestreIntere, MiniElenco)
{
    procedi();
    auto w = std::make_unique<Estrazioni_minielenco>();
    controlla(w.get(), QStringLiteral("Estrazioni_minielenco"));
}

TEST_F(FinestreIntere, Rotondario)
{
    procedi();
    auto f = std::make_unique<::Rotondario>();
    f->Hs2->setValue(NumeroEstrazioni() - 10);
    f->Command3_Click();   // ELABORA fills the lists
    f->FgY->setRow(3);
    f->FgY_DblClick();     // the statistics of one formula, with its bar
    f->Command7_Click();   // the summary of the merged list
    // The control list full: ten formulas.
    for (int r = 1; r <= 10; ++r) {
        f->FgY->setRow(r);
        f->Command14_Click();
    }
    ASSERT_EQ(f->Fg13->rows(), 11);
    controlla(f.get(), QStringLiteral("Rotondario"), f->SSTab1);

    // The captions over the parameter lists stand apart from each other.
    QList<QLabel *> didascalie;
    for (const char *t : {"N° Cicli", "Durata", "Considera", "Colpi", "Operatore", "Elenco"})
        for (QLabel *l : f->findChildren<QLabel *>())
            if (l->text() == QString::fromUtf8(t)) didascalie << l;
    ASSERT_EQ(didascalie.size(), 6);
    for (int i = 0; i + 1 < didascalie.size(); ++i) {
        const QLabel *a = didascalie[i], *b = didascalie[i + 1];
        const int fine = a->x() + a->fontMetrics().horizontalAdvance(a->text());
        EXPECT_GE(b->x() - fine, 8) << a->text().toStdString() << " / " << b->text().toStdString();
    }

    // The tenth formula of the control list is in view: a click on it and "Elimina riga
    // selezionata" take it away.
    f->SSTab1->setCurrentIndex(3);
    QTableView *vista = f->Fg13->view();
    const QModelIndex decima = vista->model()->index(10, 1);
    const QRect dove = vista->visualRect(decima);
    ASSERT_TRUE(vista->viewport()->rect().contains(dove)) << dove.y() << " " << dove.height();
    const QString formula = f->Fg13->textMatrix(10, 0);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, dove.center());
    EXPECT_EQ(f->Fg13->row(), 10);
    f->Command23_Click();
    ASSERT_EQ(f->Fg13->rows(), 10);
    for (int r = 1; r < 10; ++r) EXPECT_NE(f->Fg13->textMatrix(r, 0), formula);
}

namespace {

// Each grid in view of `w` with fixed cells, as the window leaves it, moved once by its own bar
// (sideways where it has a horizontal bar, else down): what it shows after that first step is what
// it shows at the same step reached again (back, then the step once more), and back at its origin
// what it showed before. One line for each grid that does not; `mosse` gets a line for each grid
// moved, marked "first" where its fixed cells still stood among the cells, as a user first sees them.
QStringList primoPasso(QWidget *w, const QString &dove, QStringList &mosse)
{
    const auto immagine = [](Grid *g) {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        return g->grab().toImage();
    };
    QStringList difetti;
    for (Grid *g : w->findChildren<Grid *>()) {
        if (!g->isVisible() || g->fixedRows() + g->fixedCols() + g->frozenCols() == 0) continue;
        QTableView *celle = panoCelle(g);
        QScrollBar *barra = celle->horizontalScrollBar();
        if (!barra->isVisible()) barra = celle->verticalScrollBar();
        if (!barra->isVisible() || barra->value() > 0) continue;
        const QString verso = barra->orientation() == Qt::Horizontal ? "sideways" : "down";
        const QString nome = QStringLiteral("%1 %2 %3").arg(dove, g->objectName(), verso);
        mosse << nome + (pannelliFissi(g) ? "" : ", first");
        const QImage prima = immagine(g);
        barra->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        const QImage passo = immagine(g);
        barra->triggerAction(QAbstractSlider::SliderSingleStepSub);
        const QImage tornata = immagine(g);
        barra->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        const QImage ancora = immagine(g);
        barra->triggerAction(QAbstractSlider::SliderSingleStepSub);
        if (passo != ancora) difetti << nome + ": the first step shows another picture than the same step again";
        if (prima != tornata) difetti << nome + ": back at its origin it shows another picture than before";
    }
    return difetti;
}

// `controlla` on `w` shown as it stands, then on every page of every tab control of `w` in turn,
// told where it is.
QStringList inOgniPagina(QWidget *w, const std::function<QStringList(const QString &dove)> &controlla)
{
    w->show();
    QStringList difetti = controlla(w->objectName());
    for (QTabWidget *schede : w->findChildren<QTabWidget *>())
        for (int i = 0; i < schede->count(); ++i) {
            schede->setCurrentIndex(i);
            difetti += controlla(QStringLiteral("%1 \"%2\"").arg(w->objectName(), schede->tabText(i)));
        }
    return difetti;
}

QStringList primoPassoInOgniPagina(QWidget *w, QStringList &mosse)
{
    return inOgniPagina(w, [&](const QString &dove) { return primoPasso(w, dove, mosse); });
}

// The ways a user takes a bar to its end: a drag of its slider, the key to the last column or row,
// the wheel, the bar's pages.
struct VersoLaFine
{
    const char *nome;
    std::function<void(Grid *, QScrollBar *)> fai;
};
const VersoLaFine versiLaFine[] = {
    {"the bar dragged", [](Grid *, QScrollBar *b) { trascinaInFondo(b); }},
    {"End or Ctrl+End", [](Grid *g, QScrollBar *b) {
         QTest::keyClick(g, Qt::Key_End, b->orientation() == Qt::Vertical ? Qt::ControlModifier : Qt::NoModifier);
     }},
    {"the wheel", [](Grid *g, QScrollBar *b) { rotellaInFondo(g, b); }},
    {"the bar's pages", [](Grid *, QScrollBar *b) { pagineInFondo(b); }},
};

// Each grid in view of `w` with a scroll bar, not in `viste` yet: its cells whole at the edges as
// the window leaves it, and again with each bar taken to its end in each way, from the origin of
// both bars; then put back as it was. One line for each fault; `fini` gets a line for each bar's
// end checked, and `tagliate` for each end found cut.
QStringList fineDiOgniBarra(QWidget *w, const QString &dove, QSet<Grid *> &viste, QStringList &fini,
                            QSet<QString> &tagliate)
{
    const auto ridisegna = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    ridisegna();
    QStringList difetti;
    for (Grid *g : w->findChildren<Grid *>()) {
        QTableView *celle = panoCelle(g);
        if (!g->isVisible() || !celle || viste.contains(g)) continue;
        QScrollBar *barre[] = {celle->horizontalScrollBar(), celle->verticalScrollBar()};
        if (!barre[0]->isVisible() && !barre[1]->isVisible()) continue;
        viste.insert(g);
        const QString nome = QStringLiteral("%1 %2").arg(dove, g->objectName());
        if (const QStringList t = celleTagliate(g); !t.isEmpty())
            difetti << QStringLiteral("%1 as the window leaves it: %2").arg(nome, t.join("; "));
        const int valori[] = {barre[0]->value(), barre[1]->value()};
        const int riga = g->row(), colonna = g->col();
        for (QScrollBar *barra : barre) {
            if (!barra->isVisible()) continue;
            const QString fine = nome + (barra->orientation() == Qt::Horizontal ? " sideways" : " down");
            fini << fine;
            for (const VersoLaFine &verso : versiLaFine) {
                for (QScrollBar *b : barre) b->setValue(0);
                g->setRow(riga);
                g->setCol(colonna);
                ridisegna();
                verso.fai(g, barra);
                ridisegna();
                QStringList t = celleTagliate(g);
                if (barra->value() != barra->maximum()) t << QStringLiteral("the bar stops short of its end");
                if (!t.isEmpty()) {
                    difetti << QStringLiteral("%1, %2: %3").arg(fine, verso.nome, t.join("; "));
                    tagliate.insert(fine);
                }
            }
        }
        g->setRow(riga);
        g->setCol(colonna);
        for (int i = 0; i < 2; ++i) barre[i]->setValue(valori[i]);
        ridisegna();
    }
    return difetti;
}

// The same, on every page of `w`.
QStringList fineDiOgniBarraInOgniPagina(QWidget *w, QStringList &fini, QSet<QString> &tagliate)
{
    QSet<Grid *> viste;
    return inOgniPagina(w, [&](const QString &dove) { return fineDiOgniBarra(w, dove, viste, fini, tagliate); });
}

// The windows as they open, each made anew by its function.
const std::function<QWidget *()> finestreAperte[] = {
    [] { return new class archivio; },
    [] { return new Estrazioni_minielenco; },
    [] { return new ::Rotondario; },
    [] { return new Ciclo2; },
    [] { return new AmboOltreFrm; },
    [] { return new Metodi_QuadratoMaltese; },
    [] { return new RitardiSequenza; },
    [] { return new CicliAMbi; },
    [] { return new MetodoAmbata; },
};

} // namespace


// Every grid with fixed cells, on every page of every window as it opens, stepped once by its own
// bar as its first move, shows the picture that the same position shows when reached again.
TEST_F(FinestreIntere, IlPrimoPassoDiOgniGrigliaMostraQuelloCheMostraPoi)
{
    procedi();
    QStringList difetti, mosse;
    for (const auto &apri : finestreAperte) {
        std::unique_ptr<QWidget> w(apri());
        difetti += primoPassoInOgniPagina(w.get(), mosse);
    }
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join('\n').toStdString() << "\n\nGrids moved:\n"
                                   << mosse.join('\n').toStdString();
    // The square's list opens with a horizontal bar: the case a user meets first.
    EXPECT_FALSE(mosse.filter("Metodi_QuadratoMaltese").filter("sideways, first").isEmpty())
        << mosse.join('\n').toStdString();
}

// Every grid with a scroll bar, on every page of every window as it opens, shows its first row and
// column in view whole, and with a bar taken to its end, whichever way, its last one whole as well.
TEST_F(FinestreIntere, InFondoAlleBarreOgniGrigliaMostraLeCelleIntere)
{
    procedi();
    QStringList difetti, fini;
    QSet<QString> tagliate;
    for (const auto &apri : finestreAperte) {
        std::unique_ptr<QWidget> w(apri());
        difetti += fineDiOgniBarraInOgniPagina(w.get(), fini, tagliate);
    }
    EXPECT_TRUE(difetti.isEmpty()) << tagliate.size() << " of " << fini.size() << " ends cut:\n"
                                   << difetti.join('\n').toStdString() << "\n\nEnds checked:\n"
                                   << fini.join('\n').toStdString();
    // The list of every draw opens at its end.
    EXPECT_FALSE(fini.filter("archivio \"Elenco estrazioni\" FgDB down").isEmpty()) << fini.join('\n').toStdString();
}

namespace {

// A window on the real draws at its largest settings: every page checked after each run.
struct AlMassimo : ::testing::Test
{
    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;

    static void SetUpTestSuite() { SettaValoriBase(); }
    void SetUp() override
    {
        programma().estrazioni = archivioRealeCondiviso();
        archivioModelloTutto();
        programma().CartellaProgramma = cartella.path();
    }

    // `w` after the run `dopo`: every text whole on every page, no scroll bar a grid did not show as
    // the window opened (but on the grids in `scorrono`, whose design scrolls to longer values),
    // every column in view on the grids in `interi`.
    static void controlla(QWidget *w, const BarreGriglie &aperta, const char *dopo, const QStringList &interi = {},
                          const QStringList &scorrono = {})
    {
        QStringList difetti = testiTagliati(w);
        for (const QString &d : barreComparse(aperta, w))
            if (!scorrono.contains(d.section(':', 0, 0))) difetti << d;
        const BarreGriglie barre = barreGriglie(w);
        for (const QString &g : interi)
            if (!barre.contains(g) || barre[g].orizzontale) difetti << g + ": not every column in view";
        EXPECT_TRUE(difetti.isEmpty()) << w->objectName().toStdString() << " after " << dopo << ":\n"
                                       << difetti.join('\n').toStdString();
    }
    // The run of the month-end page 1, 2 or 3 of the Maltese square, shown, its question answered No.
    void fineMese(Metodi_QuadratoMaltese &f, int pagina)
    {
        f.SSTab1->setCurrentIndex(pagina);
        dialoghi.risposteDomanda = {false};
        if (pagina == 1) f.paginaMetodo1()->Command4_Click();
        if (pagina == 2) f.paginaMetodo2()->Command7_Click();
        if (pagina == 3) f.paginaMetodo3()->Command10_Click();
    }
    // The scroll bars of the grids as the window opens.
    static BarreGriglie aperta(QWidget *w)
    {
        w->show();
        return barreGriglie(w);
    }
};

// The face the program's font is drawn with: its own, or a wider one, as on a machine that lacks it
// and draws the text with the system's sans face (DejaVu Sans, some tenth wider).
enum class Faccia { Programma, PiuLarga };
void PrintTo(Faccia f, std::ostream *os) { *os << (f == Faccia::Programma ? "the program's face" : "a wider face"); }

// The runs of AlMassimo in each face. In the wider face every caption (label, check box, option
// button, drop-down entry) must still be whole, and so must the grids whose columns take their
// longest text's width in the face they are drawn with.
struct AlMassimoInOgniFaccia : AlMassimo, ::testing::WithParamInterface<Faccia>
{
    void SetUp() override
    {
        AlMassimo::SetUp();
        if (GetParam() != Faccia::PiuLarga) return;
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(8);
        if (QFontInfo(f).family() != f.family()) GTEST_SKIP() << "DejaVu Sans is not installed";
        QApplication::setFont(f);
    }
    void TearDown() override { impostaCarattereProgramma(); }

    void controlla(QWidget *w, const BarreGriglie &aperta, const char *dopo, const QStringList &interi = {},
                   const QStringList &scorrono = {}) const
    {
        if (GetParam() == Faccia::Programma) return AlMassimo::controlla(w, aperta, dopo, interi, scorrono);
        static const QStringList misurate = {"FgStat", "FG9", "FgTr"};
        const QStringList difetti = testiTagliati(w, RigheLette, &misurate);
        EXPECT_TRUE(difetti.isEmpty()) << w->objectName().toStdString() << " after " << dopo
                                       << " in the wider face:\n" << difetti.join('\n').toStdString();
    }
};

INSTANTIATE_TEST_SUITE_P(Facce, AlMassimoInOgniFaccia, ::testing::Values(Faccia::Programma, Faccia::PiuLarga),
                         [](const ::testing::TestParamInfo<Faccia> &i) {
                             return i.param == Faccia::Programma ? "Programma" : "PiuLarga";
                         });

template <class W> void clic(W *g, int r, int c)
{
    g->setRow(r);
    g->setCol(c);
}

// Ten numbers chosen on the board of the cycle module's series page.
void scegliAmbetti(Ciclo2 &f)
{
    for (int n : {2, 11, 19, 28, 37, 46, 55, 64, 73, 82}) {
        clic(f.paginaAmbetti()->Fg90, (n - 1) / 10, (n - 1) % 10);
        f.paginaAmbetti()->Fg90_Click();
    }
}

// Seven numbers chosen on the board of the cycle module's ambate page, and one colpo to play them.
void preparaAmbate(Ciclo2 &f)
{
    for (int n : {7, 18, 33, 45, 71, 80, 90}) {
        clic(f.paginaAmbate()->FgA1, (n - 1) / 10, (n - 1) % 10);
        f.paginaAmbate()->FgA1_Click();
    }
    f.paginaAmbate()->Command21_Click();
    f.paginaAmbate()->FgH->setTextMatrix(1, 11, "1");
}

} // namespace

// All wheels and positions, 100 cycles of 60 draws, 60 colpi: every page's operations.
TEST_P(AlMassimoInOgniFaccia, Ciclo2)
{
    auto f = std::make_unique<Ciclo2>();
    const BarreGriglie prima = aperta(f.get());
    f->Combo_Cicli->scegliTesto("100");
    f->Combo_Durata->scegliTesto("60");
    f->ComboColpi->scegliTesto("60");
    for (int w = 0; w < NumeroRuote; ++w) f->FgR->scegli(w, true);
    f->FgPP->scegliTutte();
    f->Command12_Click();   // RILEVA CICLI
    clic(f->paginaNumeri()->FgCicli, 1, 4 + 9);
    f->paginaNumeri()->Command1_Click();    // Elabora numero
    f->paginaNumeri()->Command6_Click();    // best triples
    clic(f->paginaNumeri()->FgX, 1, 0);
    f->paginaNumeri()->Command2_Click();
    f->SSTab2->setCurrentIndex(1);
    scatta(f.get(), "Ciclo2_quantita_tutte_colpi60");
    const QStringList interi = {"FgSerie", "FgStat", "FgN", "FgB4", "FgH", "FgX"};
    controlla(f.get(), prima, "RILEVA CICLI", interi);

    f->SSTab2->setCurrentIndex(2);
    f->paginaClassi()->ComboSorte->scegliTesto("1");   // every draw and wheel counts: three-digit counts
    for (auto classe : {&Ciclo2Classi::Command3_Click, &Ciclo2Classi::Command19_Click,
                        &Ciclo2Classi::Command20_Click}) {
        (f->paginaClassi()->*classe)();   // D, C, F
        clic(f->paginaClassi()->FgSerie, 1, 4);
        f->paginaClassi()->FgSerie_DblClick();
        f->paginaClassi()->Command29_Click();   // VERIFICA of the class
        controlla(f.get(), prima, "a class count", interi);
    }

    f->SSTab2->setCurrentIndex(3);
    scegliAmbetti(*f);
    f->paginaAmbetti()->Command4_Click();    // VERIFICA AMBETTI
    controlla(f.get(), prima, "VERIFICA AMBETTI", interi);
    f->paginaAmbetti()->Command7_Click();    // VERIFICA SERIE
    f->paginaAmbetti()->Command41_Click();   // sfaldamenti
    controlla(f.get(), prima, "VERIFICA SERIE", interi);

    f->SSTab2->setCurrentIndex(4);
    preparaAmbate(*f);
    f->paginaAmbate()->Command22_Click();   // ELABORA
    controlla(f.get(), prima, "ELABORA", interi);
    f->paginaAmbate()->Command24_Click();   // ABBINAMENTI
    f->paginaAmbate()->Command40_Click();   // sfaldamenti
    controlla(f.get(), prima, "ABBINAMENTI", interi);
    if (Frm90 *l = Frm90::aperta()) delete l;
}

// 500 cases, 60 colpi, all wheels, both versions.
TEST_P(AlMassimoInOgniFaccia, AmboOltreFrm)
{
    auto f = std::make_unique<AmboOltreFrm>();
    const BarreGriglie prima = aperta(f.get());
    scatta(f.get(), "AmboOltreFrm_aperta");
    f->ComboNC->scegliTesto("500");
    f->ComboC->scegliTesto("60");
    for (int w = 0; w < NumeroRuote; ++w) f->FgR->scegli(w, true);
    f->Command3_Click();   // VERSIONE 1
    controlla(f.get(), prima, "VERSIONE 1", {"FgX"});
    f->Command5_Click();   // VERSIONE 2
    controlla(f.get(), prima, "VERSIONE 2", {"FgX"});
}

// The frame "Isotopia": its caption and check box stand on its top line, and the check boxes on its
// left end before its edge.
TEST_F(AlMassimo, AmboOltreFrmIsotopiaSullaCornice)
{
    auto f = std::make_unique<AmboOltreFrm>();
    f->show();
    const QImage quadro = f->grab().toImage();
    const QRect cornice = f->Frame1->geometry();
    const QColor sfondo = quadro.pixelColor(cornice.left() - 3, cornice.bottom() - 3);
    // The top line: the first row of the frame drawn at its left edge.
    int linea = -1;
    for (int y = cornice.top(); y <= cornice.bottom() && linea < 0; ++y)
        if (quadro.pixelColor(cornice.left(), y) != sfondo) linea = y;
    ASSERT_GE(linea, 0);
    const QRect casella = f->ChPosIso->geometry().translated(cornice.topLeft());
    EXPECT_LE(casella.top(), linea);
    EXPECT_GE(casella.bottom(), linea);
    const int testo = f->Frame1->fontMetrics().height();
    EXPECT_LE(std::abs(cornice.top() + testo / 2 - linea), 1) << "the caption's middle is on the line";

    for (QCheckBox *c : {f->ChPosAdi, f->ChPosAdi2}) {
        QStyleOptionButton o;
        o.initFrom(c);
        const int inizio = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c).left();
        const int fine = c->x() + inizio + c->fontMetrics().horizontalAdvance(c->text());
        EXPECT_GE(cornice.left() - fine, 4) << c->text().toStdString();
    }
}

// 500 cases, 30 colpi, every page; the month-end pages at the default "Cifre" 9 and at 30, in
// both modes.
TEST_P(AlMassimoInOgniFaccia, Metodi_QuadratoMaltese)
{
    auto f = std::make_unique<Metodi_QuadratoMaltese>();
    const BarreGriglie prima = aperta(f.get());
    f->Combo3->scegliTesto("500");
    f->Combo4->scegliTesto("30");
    f->paginaQuadrato()->Command1_Click();
    scatta(f.get(), "Metodi_QuadratoMaltese_pagina0");
    controlla(f.get(), prima, "page 0", {"FgX"});
    FineMeseMetodo1 *metodo1 = f->paginaMetodo1();
    for (int pagina = 1; pagina <= 3; ++pagina) {
        fineMese(*f, pagina);
        metodo1->Command3_Click();   // the quotients with their decimals
        scatta(f.get(), QStringLiteral("Metodi_QuadratoMaltese_pagina%1").arg(pagina));
        controlla(f.get(), prima, "a month-end page at Cifre 9", {"FG9", "Fg55"});
    }
    f->SSTab1->setCurrentIndex(1);
    scatta(f.get(), "Metodi_QuadratoMaltese_pagina1_cifre9");
    metodo1->Combo2->scegliTesto("30");
    for (QRadioButton *modo : {metodo1->Option2, metodo1->Option1}) {
        modo->setChecked(true);
        dialoghi.risposteDomanda = {false};
        metodo1->Command4_Click();
        metodo1->Command3_Click();
        controlla(f.get(), prima, "page 1 at Cifre 30", {"FG9", "Fg55"}, {"Fg5"});
    }
}

// The heads "1", "2", "3" over the square stand each over the middle of its column.
TEST_F(AlMassimo, QuadratoLeTesteSopraLeColonne)
{
    auto f = std::make_unique<Metodi_QuadratoMaltese>();
    f->show();
    QCoreApplication::processEvents();
    const QImage testa = f->paginaQuadrato()->Label1->grab().toImage();
    const QColor sfondo = testa.pixelColor(testa.width() - 1, 0);
    // The columns of the label that hold ink, in runs: one run per head.
    std::vector<std::pair<int, int>> segni;
    for (int x = 0; x < testa.width(); ++x) {
        bool inchiostro = false;
        for (int y = 0; y < testa.height() && !inchiostro; ++y) inchiostro = testa.pixelColor(x, y) != sfondo;
        if (!inchiostro) continue;
        if (segni.empty() || segni.back().second < x - 1) segni.push_back({x, x});
        segni.back().second = x;
    }
    ASSERT_EQ(segni.size(), 3u);
    const QTableView *v = f->paginaQuadrato()->FgX->view();
    for (int c = 0; c < 3; ++c) {
        const int centro = f->paginaQuadrato()->Label1->mapFromGlobal(v->viewport()->mapToGlobal(
                               QPoint(v->columnViewportPosition(c) + v->columnWidth(c) / 2, 0))).x();
        EXPECT_LE(std::abs((segni[c].first + segni[c].second) / 2 - centro), 2) << "column " << c;
    }
}

// Every wheel for detection and play, 50 cycles of 60 draws, 18 colpi, a list of 100 formulas; the
// pairs, the merged list and its summary, ten formulas under control, the presences and delays.
TEST_P(AlMassimoInOgniFaccia, Rotondario)
{
    auto f = std::make_unique<::Rotondario>();
    const BarreGriglie prima = aperta(f.get());
    f->Combo_Cicli->scegliTesto("50");
    f->Combo_Durata->scegliTesto("60");
    f->ComboConsidera->scegliTesto("60");
    f->ComboColpi->scegliTesto("18");
    f->ComboElenco->scegliTesto("100");
    f->ComboRetro->scegliTesto("20");
    f->Label6_Click();
    f->Label5_Click();
    for (int op : {4, 5}) {   // "C Somma + Cadenza", "V Somma + Vertibile"
        f->ComboOP->scegli(op);
        f->Command3_Click();   // ELABORA
    }
    f->FgY->setRow(1);
    f->Command13_Click();      // Evidenzia: the worked formula, its operation's longest name
    ASSERT_EQ(f->FgTr->textMatrix(2, 1), "Somma + Vertibile");
    controlla(f.get(), prima, "Evidenzia", {"FgTr"});
    f->ComboOP->scegli(0);     // "+ Somma"
    f->Command3_Click();
    f->FgY->setRow(1);
    f->FgY_DblClick();
    f->Command6_Click();       // ACCOPPIAMENTI
    f->FgC->setRow(1);
    f->FgC_DblClick();         // the merged list and its summary
    f->Command12_Click();      // ULTIMI 5 RITARDI
    for (int r = 1; r <= 10; ++r) {
        f->FgY->setRow(r);
        f->Command14_Click();  // into the control list
    }
    f->Command16_Click();      // VERIFICA
    f->Command17_Click();      // ULTIME PRESENZE
    f->Command11_Click();      // RITARDI
    for (int pagina = 0; pagina < f->SSTab1->count(); ++pagina) {
        f->SSTab1->setCurrentIndex(pagina);
        scatta(f.get(), QStringLiteral("Rotondario_massimo_%1").arg(pagina));
    }
    controlla(f.get(), prima, "every operation", {"FgY", "FgC", "fG7", "FgPres", "FgE", "FgTr", "FgSt1"});
}

// "PRESENZE " with 0 on every wheel (a column for each of some 4,700 presences), then "PERIODO" over
// the whole archive on one wheel and one position (the longest delays).
TEST_P(AlMassimoInOgniFaccia, RitardiSequenza)
{
    auto f = std::make_unique<RitardiSequenza>();
    const BarreGriglie prima = aperta(f.get());
    f->Label6_Click();
    f->TxtPres->setText("0");
    f->Command1_Click();
    scatta(f.get(), "RitardiSequenza_presenze0_tutte");
    f->Fg2->view()->scrollTo(f->Fg2->model()->index(1, 1030));   // the delays numbered from 1000
    scatta(f.get(), "RitardiSequenza_presenze0_tutte_colonna1000");
    controlla(f.get(), prima, "PRESENZE 0");
    f->Label9_Click();
    f->FgR->scegli(NZ, true);
    for (int p = 2; p <= 5; ++p) f->Fgp->scegli(p, false);
    f->Command4_Click();   // from draw 1
    f->Command2_Click();
    controlla(f.get(), prima, "PERIODO");
}

// Every wheel, 100 cycles of 60 draws: the complete list of the ambi (some 4,000 rows by 100 cycles),
// its best pairs and triples, one cycle's draws; the first 15 ambi into the selection, its
// combinations and the best coverage.
TEST_P(AlMassimoInOgniFaccia, CicliAMbi)
{
    auto f = std::make_unique<CicliAMbi>();
    const BarreGriglie prima = aperta(f.get());
    f->Combo_Cicli->scegliTesto("100");
    f->Combo_Durata->scegliTesto("60");
    f->Label6_Click();
    f->paginaElenco()->Command1_Click();   // ELABORA
    f->paginaElenco()->Cmd_33_Click();     // the best triples
    f->paginaElenco()->Command9_Click();   // the extended view
    scatta(f.get(), "CicliAMbi_elabora");
    controlla(f.get(), prima, "ELABORA");
    f->paginaElenco()->Command5_Click();
    f->SSTab1->setCurrentIndex(1);
    f->paginaParametri()->Fg2->setRow(100);
    f->paginaParametri()->Fg2_Click();
    controlla(f.get(), prima, "the draws of a cycle");
    f->SSTab1->setCurrentIndex(0);
    f->paginaElenco()->Command7_Click();   // the first ambi into the selection
    f->paginaSelezione()->Command6_Click();
    f->paginaSelezione()->Cmd_3ambi_Click();
    f->paginaSelezione()->Cmd_adatta_Click();
    controlla(f.get(), prima, "the selection");
    f->paginaSelezione()->Command8_Click();
    f->paginaSelezione()->Command19_Click();  // CERCA MIGLIORI COPERTURE
    controlla(f.get(), prima, "CERCA MIGLIORI COPERTURE");
}

// Every wheel for detection and play, 100 presences, 20 colpi, a matrix of five sources: the
// occurrences, their outcome over every play wheel, the best sources, one case's evolution.
TEST_P(AlMassimoInOgniFaccia, MetodoAmbata)
{
    auto f = std::make_unique<MetodoAmbata>();
    const BarreGriglie prima = aperta(f.get());
    f->Label6_Click();
    f->Label5_Click();
    f->Fgp->scegliTutte();
    f->ComboPres->scegliTesto("100");
    f->ComboColpi->scegliTesto("20");
    f->Command1_Click();   // RILEVAZIONE
    f->fGm->setCol(4);
    f->fGm_Click();        // a matrix of five rows
    f->Command3_Click();   // CONFIGURA
    f->Command2_Click();   // ELABORA
    f->Command4_Click();   // MIGLIORI
    f->Command2_Click();
    f->SSTab1->setCurrentIndex(0);
    scatta(f.get(), "MetodoAmbata_elabora");
    controlla(f.get(), prima, "ELABORA");
    f->Fg1->setRow(1);
    f->Command5_Click();
    ASSERT_NE(f->elencoEstrazioni(), nullptr);
    controlla(f->elencoEstrazioni(), aperta(f->elencoEstrazioni()), "the list of one case");
}

namespace {

// The windows after the runs that fill their grids: ELABORA on each page of the Maltese square, a
// cycle's draws in "Parametri cicli", the lists and the selection's detail of Rotondario, the series
// and the ambate of the cycle module; `visita` sees each in turn.
void elaborate(AlMassimo &t, const std::function<void(QWidget *)> &visita)
{
    {
        auto f = std::make_unique<Metodi_QuadratoMaltese>();
        f->show();
        f->Combo3->scegliTesto("500");
        f->Combo4->scegliTesto("30");
        f->paginaQuadrato()->Command1_Click();
        for (int pagina = 1; pagina <= 3; ++pagina) t.fineMese(*f, pagina);
        f->SSTab1->setCurrentIndex(0);
        visita(f.get());
    }
    {
        auto f = std::make_unique<CicliAMbi>();
        f->show();
        f->Combo_Cicli->scegliTesto("100");
        f->Combo_Durata->scegliTesto("60");
        f->Label6_Click();
        f->paginaElenco()->Command1_Click();   // ELABORA
        f->SSTab1->setCurrentIndex(1);
        f->paginaParametri()->Fg2->setRow(100);
        f->paginaParametri()->Fg2_Click();     // the draws of a cycle
        visita(f.get());
    }
    {
        auto f = std::make_unique<::Rotondario>();
        f->show();
        f->Combo_Cicli->scegliTesto("50");
        f->Combo_Durata->scegliTesto("60");
        f->Label6_Click();
        f->Label5_Click();
        f->Command3_Click();   // ELABORA
        f->FgY->setRow(1);
        f->FgY_DblClick();
        f->Command6_Click();   // ACCOPPIAMENTI
        f->FgC->setRow(1);
        f->FgC_DblClick();
        visita(f.get());
    }
    {
        auto f = std::make_unique<Ciclo2>();
        f->show();
        for (int w = 0; w < NumeroRuote; ++w) f->FgR->scegli(w, true);
        f->FgPP->scegliTutte();
        f->Command12_Click();   // RILEVA CICLI
        f->SSTab2->setCurrentIndex(3);
        scegliAmbetti(*f);
        f->paginaAmbetti()->Command4_Click();   // VERIFICA AMBETTI
        f->SSTab2->setCurrentIndex(4);
        preparaAmbate(*f);
        f->paginaAmbate()->Command22_Click();   // ELABORA
        f->SSTab2->setCurrentIndex(0);
        visita(f.get());
        if (Frm90 *l = Frm90::aperta()) delete l;
    }
}

} // namespace

// The first step of every grid, as in IlPrimoPassoDiOgniGrigliaMostraQuelloCheMostraPoi, after the
// runs that fill the grids with scroll bars.
TEST_F(AlMassimo, IlPrimoPassoDiOgniGrigliaDopoLeElaborazioni)
{
    QStringList difetti, mosse;
    elaborate(*this, [&](QWidget *w) { difetti += primoPassoInOgniPagina(w, mosse); });
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join('\n').toStdString() << "\n\nGrids moved:\n"
                                   << mosse.join('\n').toStdString();
    EXPECT_FALSE(mosse.filter(", first").isEmpty()) << mosse.join('\n').toStdString();
}

// The ends of the bars, as in InFondoAlleBarreOgniGrigliaMostraLeCelleIntere, after the same runs.
TEST_F(AlMassimo, InFondoAlleBarreDopoLeElaborazioni)
{
    QStringList difetti, fini;
    QSet<QString> tagliate;
    elaborate(*this, [&](QWidget *w) { difetti += fineDiOgniBarraInOgniPagina(w, fini, tagliate); });
    EXPECT_TRUE(difetti.isEmpty()) << tagliate.size() << " of " << fini.size() << " ends cut:\n"
                                   << difetti.join('\n').toStdString() << "\n\nEnds checked:\n"
                                   << fini.join('\n').toStdString();
}
