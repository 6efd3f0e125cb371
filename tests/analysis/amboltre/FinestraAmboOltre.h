#pragma once
// An AmboOltreFrm window built on a given archive (the real draws unless the test gives its own),
// with a scripted dialog double and a temporary program folder; grid cells are read through the
// model, as the user sees them.
#include "../../ui/LetturaGriglia.h"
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

using namespace amboltre;

// `n` draws, two days apart from 3 January 2000, with 1 2 3 4 5 on Bari and nothing else: no case.
inline ArchivioEstrazioni archivioVuoto(int n)
{
    ArchivioDiProva p;
    for (int k = 0; k < n; ++k)
        p.estrazione(QDate(2000, 1, 3).addDays(2 * k).toString("dd/MM/yyyy"), {{BA, {1, 2, 3, 4, 5}}});
    return p.estrazioni();
}

class FinestraAmboOltre : public ::testing::Test
{
protected:
    static const ArchivioEstrazioni &reale() { return archivioRealeCondiviso(); }

    void SetUp() override
    {
        SettaValoriBase();
        programma().CartellaProgramma = cartella.path();
    }

    // Makes `a` the program's archive (model archive = every draw) and opens the window on it.
    void apri(const ArchivioEstrazioni &a)
    {
        programma().estrazioni = a;
        archivioModelloTutto();
        f = std::make_unique<AmboOltreFrm>();
    }

    template <class T> T *trova(const char *nome) { return trovaIn<T>(f.get(), nome); }
    void premi(const char *nome) { premiIn(f.get(), nome); }

    QTemporaryDir cartella;
    piattaforma::DialoghiProgrammati dialoghi;
    std::unique_ptr<AmboOltreFrm> f;
};
