#pragma once
// A Rotondario window built on the real archive, with a scripted dialog double and a temporary
// program folder; grid cells are read through the model, as the user sees them.
#include "analysis/rotondario/Rotondario.h"
#include "ArchivioReale.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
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

class FinestraDiProva : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SettaValoriBase();
        programma().archivio = caricaArchivioReale();
        archivioModelloTutto();
    }

    void SetUp() override
    {
        programma().CartellaProgramma = cartella.path();
        f = std::make_unique<Rotondario>();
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
    std::unique_ptr<Rotondario> f;
};
