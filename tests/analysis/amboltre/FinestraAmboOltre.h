#pragma once
// An AmboOltreFrm window built on a given archive (the real draws unless the test gives its own),
// with a scripted dialog double and a temporary program folder; grid cells are read through the
// model, as the user sees them.
#include "../rotondario/ArchivioReale.h"
#include "analysis/amboltre/AmboOltreFrm.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include <QDate>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

inline QString cella(const Grid *g, int r, int c)
{
    return g->model()->data(g->model()->index(r, c), Qt::DisplayRole).toString();
}

inline Colore sfondo(const Grid *g, int r, int c)
{
    const QVariant v = g->model()->data(g->model()->index(r, c), Qt::BackgroundRole);
    return v.isValid() ? valoreColore(v.value<QColor>()) : Colore(0xFFFFFFFF);
}

inline bool grassettoCella(const Grid *g, int r, int c)
{
    return g->model()->data(g->model()->index(r, c), Qt::FontRole).value<QFont>().bold();
}

// `n` draws, two days apart from 3 January 2000, with 1 2 3 4 5 on Bari and nothing else: no case.
inline Archivio archivioVuoto(int n)
{
    ArchivioDiProva p;
    for (int k = 0; k < n; ++k)
        p.estrazione(QDate(2000, 1, 3).addDays(2 * k).toString("dd/MM/yyyy"), {{BA, {1, 2, 3, 4, 5}}});
    return p.archivio();
}

class FinestraAmboOltre : public ::testing::Test
{
protected:
    static const Archivio &reale()
    {
        static const Archivio a = caricaArchivioReale();
        return a;
    }

    void SetUp() override
    {
        SettaValoriBase();
        programma().CartellaProgramma = cartella.path();
    }

    // Makes `a` the program's archive (model archive = every draw) and opens the window on it.
    void apri(const Archivio &a)
    {
        programma().archivio = a;
        archivioModelloTutto();
        f = std::make_unique<AmboOltreFrm>();
    }

    template <class T> T *trova(const char *nome)
    {
        T *w = f->findChild<T *>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    void premi(const char *nome)
    {
        QPushButton *b = f->findChild<QPushButton *>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr) << nome;
        b->click();
    }

    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;
    std::unique_ptr<AmboOltreFrm> f;
};
