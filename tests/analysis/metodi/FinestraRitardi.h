#pragma once
// The delay sequence window built on an archive of the test's choosing (the real draws unless
// told), with a scripted dialog double; grid cells are read through the model, as the user sees
// them.
#include "analysis/metodi/RitardiSequenza.h"
#include "../rotondario/ArchivioReale.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

inline QString testo(const Grid *g, int r, int c)
{
    return g->model()->data(g->model()->index(r, c), Qt::DisplayRole).toString();
}

inline Colore fondo(const Grid *g, int r, int c)
{
    const QVariant v = g->model()->data(g->model()->index(r, c), Qt::BackgroundRole);
    return v.isValid() ? valoreColore(v.value<QColor>()) : Colore(0xFFFFFFFF);
}

inline Colore inchiostro(const Grid *g, int r, int c)
{
    const QVariant v = g->model()->data(g->model()->index(r, c), Qt::ForegroundRole);
    return v.isValid() ? valoreColore(v.value<QColor>()) : Colore(0xFFFFFFFF);
}

class FinestraRitardi : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { SettaValoriBase(); }

    void SetUp() override { programma().CartellaProgramma = cartella.path(); }

    // Makes `a` the program's archive and opens the window on it.
    void apri(const Archivio &a)
    {
        programma().archivio = a;
        archivioModelloTutto();
        f = std::make_unique<RitardiSequenza>();
    }
    void apriReale()
    {
        static const Archivio reale = caricaArchivioReale();
        apri(reale);
    }

    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;
    std::unique_ptr<RitardiSequenza> f;
};
