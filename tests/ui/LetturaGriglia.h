#pragma once
// Window tests read what the user sees: a grid's cells through its model (text, back and text
// colour, bold), controls found by their names, buttons pressed as a click would.
#include "core/Colori.h"
#include "platform/Grid.h"
#include <QFont>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

inline QString cella(const piattaforma::Grid *g, int r, int c)
{
    return g->model()->data(g->model()->index(r, c), Qt::DisplayRole).toString();
}

// A colour role the model leaves unset reads as 0xFFFFFFFF, which no painted colour is.
inline Colore coloreCella(const piattaforma::Grid *g, int r, int c, Qt::ItemDataRole ruolo)
{
    const QVariant v = g->model()->data(g->model()->index(r, c), ruolo);
    return v.isValid() ? valoreColore(v.value<QColor>()) : Colore(0xFFFFFFFF);
}
inline Colore sfondo(const piattaforma::Grid *g, int r, int c) { return coloreCella(g, r, c, Qt::BackgroundRole); }
inline Colore inchiostro(const piattaforma::Grid *g, int r, int c) { return coloreCella(g, r, c, Qt::ForegroundRole); }

inline bool grassettoCella(const piattaforma::Grid *g, int r, int c)
{
    return g->model()->data(g->model()->index(r, c), Qt::FontRole).value<QFont>().bold();
}

template <class T> T *trovaIn(const QObject *finestra, const char *nome)
{
    T *w = finestra->findChild<T *>(QString::fromLatin1(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

inline void premiIn(const QObject *finestra, const char *nome)
{
    if (QPushButton *b = trovaIn<QPushButton>(finestra, nome)) b->click();
}

// The pane of a grid's scrolling cells as it stands, null before the grid is first shown. Unlike
// Grid::view(), reading it leaves the grid as the user has it: a grid whose cells never scrolled shows
// its fixed cells in this same pane, and view() would give them panes of their own first.
inline QTableView *panoCelle(const piattaforma::Grid *g)
{
    return g->findChild<QTableView *>(QString(), Qt::FindDirectChildrenOnly);
}

// Whether a grid shows its fixed cells in panes of their own, laid over the pane of the cells.
inline bool pannelliFissi(const piattaforma::Grid *g)
{
    const QTableView *celle = panoCelle(g);
    return celle && !celle->findChildren<QTableView *>().isEmpty();
}

// Where cell (r, c) of a grid on screen is: the pane that shows it (the scrolling cells, the fixed
// rows, the fixed columns or their corner) and the middle of the cell in that pane's viewport.
// The viewport is null when the cell is out of view.
inline std::pair<QWidget *, QPoint> doveCella(const piattaforma::Grid *g, int r, int c)
{
    g->topRow();   // the panes laid out as the next paint would
    QList<QTableView *> panes{panoCelle(g)};
    panes += panes.first()->findChildren<QTableView *>();
    for (QTableView *pane : panes) {
        if (!pane->isVisible() || pane->isRowHidden(r) || pane->isColumnHidden(c)) continue;
        const QRect rect = pane->visualRect(g->model()->index(r, c));
        if (rect.isValid() && pane->viewport()->rect().contains(rect.center())) return {pane->viewport(), rect.center()};
    }
    return {nullptr, {}};
}

// A click, or a double click (its first click included), on cell (r, c) of a grid on screen.
inline void clicCella(const piattaforma::Grid *g, int r, int c, bool doppio = false)
{
    const auto [viewport, punto] = doveCella(g, r, c);
    ASSERT_NE(viewport, nullptr) << "cell " << r << ',' << c << " out of view";
    QTest::mouseClick(viewport, Qt::LeftButton, {}, punto);
    if (doppio) QTest::mouseDClick(viewport, Qt::LeftButton, {}, punto);
}
