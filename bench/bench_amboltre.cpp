// The same-pair window's runs on the 9,999-draw archive: the scan with its tests alone, and the
// whole press of "VERSIONE 2" with the case list written and laid out.
#include "ArchiviBench.h"
#include "analysis/amboltre/AmboOltreFrm.h"
#include "analysis/amboltre/RicercaCasi.h"
#include "app/Container.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Grid.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

using namespace piattaforma;

using namespace amboltre;

namespace {

ParametriCasi aperti(Versione v)
{
    ParametriCasi p;
    p.versione = v;
    p.fine = archivio9999().numeroEstrazioni();
    p.maxCasi = 500;
    p.ruote.fill(true);
    p.posizioni.fill(true);
    p.posizioni[0] = false;
    p.tipiRuote[Tutte] = true;
    return p;
}

// One sum (45), isotopy "2", the exact position and GMTV alone: few cases, so the scan runs
// through the whole archive.
ParametriCasi stretti()
{
    ParametriCasi p = aperti(Versione::Seconda);
    p.filtri.SommeConsentite.fill(false);
    p.filtri.SommeConsentite[45] = true;
    p.isotopiaAttiva = true;
    p.tipoIsotopia = 2;
    p.posizioneEsatta = true;
    p.tipiRuote = {};
    p.tipiRuote[GMTV] = true;
    return p;
}

void Motore_Versione2_500Casi(benchmark::State &stato)
{
    const ParametriCasi p = aperti(Versione::Seconda);
    size_t casi = 0;
    for (auto _ : stato) {
        RisultatoCasi r = cercaCasi(archivio9999(), p);
        casi = r.casi.size();
        benchmark::DoNotOptimize(r);
    }
    stato.counters["casi"] = double(casi);
}

void Motore_FiltriStretti(benchmark::State &stato)
{
    const ParametriCasi p = stretti();
    size_t casi = 0;
    for (auto _ : stato) {
        RisultatoCasi r = cercaCasi(archivio9999(), p);
        casi = r.casi.size();
        benchmark::DoNotOptimize(r);
    }
    stato.counters["casi"] = double(casi);
}

// The press of the button as the user makes it, on a window shown on screen: options read, scan,
// grids written, and the event loop's layout of the new list. In the main window, the scan also
// moves its progress bar at each draw.
void premiVersione2(benchmark::State &stato, bool filtriStretti, bool nellaPrincipale = false)
{
    SettaValoriBase();
    impostaArchivioProgramma(archivio9999());
    std::unique_ptr<Container> principale;
    std::unique_ptr<AmboOltreFrm> sola;
    if (nellaPrincipale) {
        principale = std::make_unique<Container>();
        principale->show();
        principale->Command8_Click();
    } else {
        sola = std::make_unique<AmboOltreFrm>();
    }
    AmboOltreFrm &f = sola ? *sola : *qobject_cast<AmboOltreFrm *>(principale->area()->activeSubWindow()->widget());
    f.ComboNC->scegliTesto("500");
    if (filtriStretti) {
        f.Label16_Click();
        f.FgS->setCellBackColor(f.FgS->rigaDi(45), f.FgS->colonnaDi(45), VerdePuro);
        f.ChPosIso->setChecked(true);
        f.Option22->setChecked(true);
        f.Ch_PE->setChecked(true);
        f.Ch_RuoteTipo[Tutte]->setChecked(false);
        f.Ch_RuoteTipo[GMTV]->setChecked(true);
    }
    f.show();
    QCoreApplication::processEvents();
    for (auto _ : stato) {
        f.Command5_Click();
        QCoreApplication::processEvents();
    }
    stato.counters["casi"] = double(f.ContaCasi);
}

void Finestra_Versione2_500Casi(benchmark::State &stato) { premiVersione2(stato, false); }
void Finestra_FiltriStretti(benchmark::State &stato) { premiVersione2(stato, true); }
void FinestraPrincipale_FiltriStretti(benchmark::State &stato) { premiVersione2(stato, true, true); }

} // namespace

BENCHMARK(Motore_Versione2_500Casi)->Unit(benchmark::kMillisecond);
BENCHMARK(Motore_FiltriStretti)->Unit(benchmark::kMillisecond);
BENCHMARK(Finestra_Versione2_500Casi)->Unit(benchmark::kMillisecond);
BENCHMARK(Finestra_FiltriStretti)->Unit(benchmark::kMillisecond);
BENCHMARK(FinestraPrincipale_FiltriStretti)->Unit(benchmark::kMillisecond);
