#pragma once
// A Rotondario window built on the real archive, with a scripted dialog double and a temporary
// program folder; grid cells are read through the model, as the user sees them.
#include "../../ui/LetturaGriglia.h"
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

using namespace rotondario;

class FinestraDiProva : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SettaValoriBase();
        programma().estrazioni = caricaArchivioReale();
        archivioModelloTutto();
    }

    void SetUp() override
    {
        programma().CartellaProgramma = cartella.path();
        f = std::make_unique<Rotondario>();
    }

    template <class T> T *trova(const char *nome) { return trovaIn<T>(f.get(), nome); }
    void premi(const char *nome) { premiIn(f.get(), nome); }

    QTemporaryDir cartella;
    piattaforma::DialoghiProgrammati dialoghi;
    std::unique_ptr<Rotondario> f;
};
