#pragma once
// The delay sequence window built on an archive of the test's choosing (the real draws unless
// told), with a scripted dialog double; grid cells are read through the model, as the user sees
// them.
#include "../../ui/LetturaGriglia.h"
#include "analysis/metodi/RitardiSequenza.h"
#include "../rotondario/ArchivioReale.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace metodi;

inline QString testo(const piattaforma::Grid *g, int r, int c) { return cella(g, r, c); }

inline Colore fondo(const piattaforma::Grid *g, int r, int c) { return sfondo(g, r, c); }

class FinestraRitardi : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { SettaValoriBase(); }

    void SetUp() override { programma().CartellaProgramma = cartella.path(); }

    // Makes `a` the program's archive and opens the window on it.
    void apri(const ArchivioEstrazioni &a)
    {
        programma().estrazioni = a;
        archivioModelloTutto();
        f = std::make_unique<RitardiSequenza>();
    }
    void apriReale()
    {
        apri(archivioRealeCondiviso());
    }

    QTemporaryDir cartella;
    piattaforma::DialoghiProgrammati dialoghi;
    std::unique_ptr<RitardiSequenza> f;
};
