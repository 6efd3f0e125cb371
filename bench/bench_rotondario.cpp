// ELABORA's computation on the real archive: the search and its follow-ups.
#include "analysis/rotondario/RicercaFormule.h"
#include "ArchiviBench.h"
#include <benchmark/benchmark.h>

using namespace rotondario;

namespace {

// Times cercaFormule alone on the archive that archivioReale returns. DoNotOptimize keeps each
// result in use, so every iteration runs the whole search.
void elabora(benchmark::State &stato, const ParametriRicerca &p)
{
    const ArchivioEstrazioni &a = archivioReale();
    for (auto _ : stato) {
        RisultatoRicerca r = cercaFormule(a, p);
        benchmark::DoNotOptimize(r);
    }
}

// Keeps the default parameters, with the reference set to the last draw and Bari as the only wheel
// for both detection and play.
void Predefiniti(benchmark::State &stato)
{
    ParametriRicerca p;   // 15 cycles of 18, Considera 18, Colpi 9, Elenco 30, "+"
    p.riferimento = archivioReale().numeroEstrazioni();
    p.ruoteRilevazione[BA] = p.ruoteGioco[BA] = true;
    elabora(stato, p);
}

// The reference stands 100 draws before the last. stopRiferimento is off, every wheel is used for
// detection and play, and cycles, duration, Considera, colpi and list are all raised above the
// defaults.
void Massimi(benchmark::State &stato)
{
    ParametriRicerca p;
    p.riferimento = archivioReale().numeroEstrazioni() - 100;
    p.numeroCicli = 50;
    p.durata = 60;
    p.considera = 60;
    p.numeroColpi = 18;
    p.elenco = 100;
    p.stopRiferimento = false;
    p.ruoteRilevazione.fill(true);
    p.ruoteGioco.fill(true);
    elabora(stato, p);
}

} // namespace

// Both are registered outside the anonymous namespace and reported in milliseconds.
BENCHMARK(Predefiniti)->Unit(benchmark::kMillisecond);
BENCHMARK(Massimi)->Unit(benchmark::kMillisecond);
