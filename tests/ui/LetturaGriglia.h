#pragma once
// Window tests read what the user sees: a grid's cells through its model (text, back and text
// colour, bold), controls found by their names, buttons pressed as a click would.
#include "core/Colori.h"
#include "platform/Grid.h"
#include <QFont>
#include <QPushButton>
#include <gtest/gtest.h>

inline QString cella(const Grid *g, int r, int c)
{
    return g->model()->data(g->model()->index(r, c), Qt::DisplayRole).toString();
}

// A colour role the model leaves unset reads as 0xFFFFFFFF, which no painted colour is.
inline Colore coloreCella(const Grid *g, int r, int c, Qt::ItemDataRole ruolo)
{
    const QVariant v = g->model()->data(g->model()->index(r, c), ruolo);
    return v.isValid() ? valoreColore(v.value<QColor>()) : Colore(0xFFFFFFFF);
}
inline Colore sfondo(const Grid *g, int r, int c) { return coloreCella(g, r, c, Qt::BackgroundRole); }
inline Colore inchiostro(const Grid *g, int r, int c) { return coloreCella(g, r, c, Qt::ForegroundRole); }

inline bool grassettoCella(const Grid *g, int r, int c)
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
