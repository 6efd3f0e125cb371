// A grid under real X events: every cell of a list column opens its list, on the entry the cell
// holds, whichever entry that is, and a choice is committed once, by the editor the view holds; a
// first click on the horizontal bar's arrow leaves the header row over its columns. Synthetic events
// do not show the difference.
#include "../ui/EventiX.h"
#include "../ui/LetturaGriglia.h"
#include "platform/Grid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>

using namespace piattaforma;

namespace {

// Five data rows: a column to type into or choose from ("|..."), one to choose from only.
void riempiConElenchi(Grid &g)
{
    g.resize(260, 150);
    g.setRows(6);
    g.setCols(3);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setEditable(true);
    g.setColComboList(1, QStringLiteral("|BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ"));
    g.setColComboList(2, QStringLiteral("uno|due|tre|quattro|cinque"));
    const QStringList ruote{"BA", "CA", "FI", "GE", "NZ"}, voci{"uno", "due", "tre", "quattro", "cinque"};
    for (int r = 1; r <= 5; ++r) {
        g.setTextMatrix(r, 0, QString::number(r));
        g.setTextMatrix(r, 1, ruote[r - 1]);
        g.setTextMatrix(r, 2, voci[r - 1]);
    }
}

} // namespace

// Each test also fails when a view reports an editor that is no longer its own.
class EventiXGriglia : public ::testing::Test
{
protected:
    EventiX::AvvisiDelleViste avvisi;
    void TearDown() override { EXPECT_TRUE(avvisi.elenco.isEmpty()) << avvisi.elenco.join('\n').toStdString(); }
};

TEST_F(EventiXGriglia, OgniCellaApreLaSuaListaSullaVoceCheContiene)
{
    RICHIEDE_EVENTI_X();
    Grid g;
    riempiConElenchi(g);
    ASSERT_TRUE(EventiX::attiva(&g));
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 2; ++c) {
            const QString voce = g.textMatrix(r, c);
            QComboBox *elenco = EventiX::apriElencoConDueClic(&g, r, c);
            ASSERT_NE(elenco, nullptr) << "no list on " << r << ',' << c << ' ' << voce.toStdString();
            EXPECT_EQ(elenco->currentText(), voce);
            EXPECT_EQ(elenco->view()->currentIndex().row(), elenco->findText(voce));   // highlighted
            // Escape closes the list, then the editor; the cell keeps its entry.
            ASSERT_TRUE(EventiX::tasto("Escape"));
            ASSERT_TRUE(EventiX::attendi([] { return EventiX::elencoAperto() == nullptr; }));
            ASSERT_TRUE(EventiX::tasto("Escape"));
            ASSERT_TRUE(EventiX::attendiChiuso(&g));
            EXPECT_EQ(g.textMatrix(r, c), voce);
        }
}

TEST_F(EventiXGriglia, UnaVoceSceltaColMouseVaNellaCella)
{
    RICHIEDE_EVENTI_X();
    Grid g;
    riempiConElenchi(g);
    QList<std::pair<int, int>> fatti;
    QObject::connect(&g, &Grid::afterEdit, [&](int r, int c) { fatti << std::pair{r, c}; });
    ASSERT_TRUE(EventiX::attiva(&g));
    const struct { int r, c; QString scelta; } casi[] = {{3, 1, "RO"}, {4, 2, "due"}, {1, 1, "PA"}};
    for (const auto &k : casi) {
        QComboBox *elenco = EventiX::apriElencoConDueClic(&g, k.r, k.c);
        ASSERT_NE(elenco, nullptr) << k.r << ',' << k.c;
        QAbstractItemView *v = elenco->view();
        const QModelIndex voce = v->model()->index(elenco->findText(k.scelta), 0);
        const QPoint punto(v->viewport()->width() / 2, v->visualRect(voce).center().y());
        ASSERT_TRUE(v->viewport()->rect().contains(punto)) << k.scelta.toStdString() << " out of view";
        ASSERT_TRUE(EventiX::clic(v->viewport(), punto));
        ASSERT_TRUE(EventiX::attendiChiuso(&g));
        EXPECT_EQ(g.textMatrix(k.r, k.c), k.scelta);
    }
    EXPECT_EQ(fatti, (QList<std::pair<int, int>>{{3, 1}, {4, 2}, {1, 1}}));
}

TEST_F(EventiXGriglia, DoppioClicEF2ApronoLaListaEIlTestoScrittoVaNellaCella)
{
    RICHIEDE_EVENTI_X();
    Grid g;
    riempiConElenchi(g);
    ASSERT_TRUE(EventiX::attiva(&g));
    auto chiudi = [&g] {
        return EventiX::tasto("Escape") && EventiX::attendi([] { return EventiX::elencoAperto() == nullptr; })
            && EventiX::tasto("Escape") && EventiX::attendiChiuso(&g);
    };
    // A double click on a cell that is not current opens its list, which stays open.
    for (const auto &[c, voce] : {std::pair{1, QString("GE")}, std::pair{2, QString("quattro")}}) {
        const auto [viewport, punto] = doveCella(&g, 4, c);
        ASSERT_TRUE(EventiX::clic(viewport, punto, 2));
        ASSERT_TRUE(EventiX::attendi([] { return EventiX::elencoAperto() != nullptr; })) << c;
        EXPECT_EQ(EventiX::elencoAperto()->currentText(), voce);
        EXPECT_FALSE(EventiX::attendi([] { return EventiX::elencoAperto() == nullptr; }, 500)) << c;
        ASSERT_TRUE(chiudi());
    }
    // The cell made current by a click; F2 opens its list on the entry it holds.
    auto rendiCorrente = [&g](int r, int c) {
        const auto [viewport, punto] = doveCella(&g, r, c);
        return EventiX::clic(viewport, punto) && EventiX::attendi([&] { return g.row() == r && g.col() == c; });
    };
    ASSERT_TRUE(rendiCorrente(3, 1));
    ASSERT_TRUE(EventiX::tasto("F2"));
    ASSERT_TRUE(EventiX::attendi([] { return EventiX::elencoAperto() != nullptr; }));
    EXPECT_EQ(EventiX::elencoAperto()->currentText(), "FI");
    ASSERT_TRUE(chiudi());
    // Typing over a cell of a list to type into: the keys go into the cell, Enter takes the entry.
    ASSERT_TRUE(rendiCorrente(2, 1));
    for (const char *tasto : {"n", "z", "Return"}) ASSERT_TRUE(EventiX::tasto(tasto));
    ASSERT_TRUE(EventiX::attendiChiuso(&g));
    EXPECT_EQ(g.textMatrix(2, 1), "NZ");
}

// The first move of a grid's cells a click on its horizontal bar's right arrow, through the X server:
// the grid then shows what a grid whose fixed panes were made before it showed shows after the same
// click, its header row over the columns it heads.
TEST_F(EventiXGriglia, IlPrimoClicSullaFrecciaDellaBarraLasciaLeTesteSulleLoroColonne)
{
    RICHIEDE_EVENTI_X();
    QWidget finestra;
    auto *disposizione = new QHBoxLayout(&finestra);
    auto *tastiera = new QLineEdit;
    Grid prima, pronta;
    disposizione->addWidget(tastiera);
    for (Grid *g : {&prima, &pronta}) {
        disposizione->addWidget(g);
        g->setFixedSize(420, 260);
        g->setRows(40);
        g->setCols(20);
        g->setFixedRows(1);
        g->setFixedCols(1);
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) g->setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        for (int c = 0; c < g->cols(); ++c) g->setColWidth(c, (40 + 7 * (c % 4)) * 15);
    }
    pronta.view();
    ASSERT_TRUE(EventiX::attiva(&finestra));
    ASSERT_FALSE(pannelliFissi(&prima));
    for (Grid *g : {&prima, &pronta}) {
        QScrollBar *barra = panoCelle(g)->horizontalScrollBar();
        ASSERT_TRUE(barra->isVisible());
        ASSERT_TRUE(EventiX::clic(barra, QPoint(barra->width() - barra->height() / 2, barra->height() / 2)));
        ASSERT_TRUE(EventiX::attendi([barra] { return barra->value() == 1; }));
    }
    // The keyboard, which a click on a grid's bar gives the grid, and the pointer away from both.
    ASSERT_TRUE(EventiX::clic(tastiera, tastiera->rect().center()));
    ASSERT_TRUE(EventiX::attendi([tastiera] { return tastiera->hasFocus(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(prima.grab().toImage(), pronta.grab().toImage());
}
