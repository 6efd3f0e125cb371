#pragma once
// A MetodoAmbata window on an archive of the test's choice, with a settings database of its own in a
// temporary program folder, the scripted dialog double, and grid cells read through the model, as
// the user sees them. The program-wide state the window uses is put back after each test.
#include "../../ui/LetturaGriglia.h"
#include "analysis/metodi/ElencoEstrazioni.h"
#include "analysis/metodi/MetodoAmbata.h"
#include "core/Colori.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/Database.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace metodi;

inline QString testo(const piattaforma::Grid *g, int r, int c) { return cella(g, r, c); }

inline Colore colore(const piattaforma::Grid *g, int r, int c) { return sfondo(g, r, c); }

inline Colore coloreTesto(const piattaforma::Grid *g, int r, int c) { return inchiostro(g, r, c); }

class FinestraAmbata : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { SettaValoriBase(); }

    void SetUp() override
    {
        DatiProgramma &d = programma();
        m_archivio = d.estrazioni;
        m_percorso = d.PercorsoImpostazioni;
        std::swap(m_impostazioni, d.impostazioni);
        std::swap(m_tabella, d.Ambatadinamica);
        d.PercorsoImpostazioni = cartella.filePath("DbRotondario.mdb");
        ASSERT_TRUE(creaDatabaseImpostazioni(d.PercorsoImpostazioni, cartella.filePath("Archivio.mdb")));
        d.impostazioni = piattaforma::Database::open(d.PercorsoImpostazioni);
        ASSERT_TRUE(d.impostazioni);
        d.Ambatadinamica = d.impostazioni->openTable("Ambatadinamica");
        ASSERT_TRUE(d.Ambatadinamica);
    }

    void TearDown() override
    {
        f.reset();
        delete ElencoEstrazioni::aperta();   // the program's one list window outlives its window
        DatiProgramma &d = programma();
        d.Ambatadinamica.reset();
        d.impostazioni.reset();
        std::swap(m_impostazioni, d.impostazioni);
        std::swap(m_tabella, d.Ambatadinamica);
        d.PercorsoImpostazioni = m_percorso;
        d.estrazioni = m_archivio;
        archivioModelloTutto();
    }

    // The window, opened on `a` as after "PROCEDI".
    void apri(const ArchivioEstrazioni &a)
    {
        programma().estrazioni = a;
        archivioModelloTutto();
        f = std::make_unique<MetodoAmbata>();
    }

    QTemporaryDir cartella;
    piattaforma::DialoghiProgrammati dialoghi;
    std::unique_ptr<MetodoAmbata> f;

private:
    ArchivioEstrazioni m_archivio;
    QString m_percorso;
    std::unique_ptr<piattaforma::Database> m_impostazioni;
    std::unique_ptr<piattaforma::Recordset> m_tabella;
};
