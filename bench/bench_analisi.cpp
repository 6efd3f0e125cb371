// The operations on the formula list, on the real archive at the largest list: the pairing and the
// marking of the formulas whose latest cycles were negative.
#include "../tests/analysis/rotondario/ArchivioReale.h"
#include "analysis/rotondario/Accoppiamenti.h"
#include "analysis/rotondario/StatisticaFormula.h"
#include <benchmark/benchmark.h>

namespace {

struct Elenco
{
    Archivio archivio;
    ParametriRicerca parametri;
    RisultatoRicerca ricerca;
    std::vector<FormulaElenco> formule;
};

// 100 formulas over 50 cycles of 18 draws, played 18 draws, on every wheel.
const Elenco &elencoGrande()
{
    static const Elenco e = [] {
        Elenco e;
        e.archivio = caricaArchivioReale();
        ParametriRicerca &p = e.parametri;
        p.riferimento = e.archivio.numeroEstrazioni() - 100;
        p.numeroCicli = 50;
        p.durata = 18;
        p.considera = 18;
        p.numeroColpi = 18;
        p.elenco = 100;
        p.stopRiferimento = false;
        p.ruoteRilevazione.fill(true);
        p.ruoteGioco.fill(true);
        e.ricerca = cercaFormule(e.archivio, p);
        for (const RigaElenco &r : e.ricerca.formule) e.formule.push_back({r.formula, r.compagni, true});
        return e;
    }();
    return e;
}

void AccoppiamentiMotore(benchmark::State &stato)
{
    const Elenco &e = elencoGrande();
    const int limite = limiteFinestra(e.archivio, false, e.parametri.riferimento);
    for (auto _ : stato) {
        std::vector<FormulaValutata> valutate;
        for (size_t i = 0; i < e.formule.size(); ++i)
            valutate.push_back({int(i) + 1, valutaFormula(e.archivio, e.ricerca.cicli, e.formule[i],
                                                          e.parametri.numeroColpi, limite)});
        std::vector<Coppia> coppie = accoppiaFormule(valutate);
        benchmark::DoNotOptimize(coppie);
    }
}

void UltimeNegativeMotore(benchmark::State &stato)
{
    const Elenco &e = elencoGrande();
    const int limite = limiteFinestra(e.archivio, false, e.parametri.riferimento);
    for (auto _ : stato) {
        int segnate = 0;
        for (const FormulaElenco &f : e.formule)
            segnate += ultimeNegative(
                valutaFormula(e.archivio, e.ricerca.cicli, f, e.parametri.numeroColpi, limite), 3);
        benchmark::DoNotOptimize(segnate);
    }
}

}   // namespace

BENCHMARK(AccoppiamentiMotore)->Unit(benchmark::kMillisecond);
BENCHMARK(UltimeNegativeMotore)->Unit(benchmark::kMillisecond);
