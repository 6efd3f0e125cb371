// The Maltese square window's four ELABORA on the 9,999-draw archive, 500 cases each, grid write
// included: page 0 with 30 colpi; method 3 on the Nazionale, whose early draws are empty.
#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "analysis/quadratomaltese/CinquineFineMese.h"
#include "ArchiviBench.h"
#include "core/Colori.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "ui/ParametriCiclo.h"
#include <benchmark/benchmark.h>
#include <memory>

using namespace piattaforma;

using namespace quadratomaltese;

namespace {

struct Finestra
{
    DialoghiProgrammati dialoghi;   // answers the question on the latest draw
    std::unique_ptr<Metodi_QuadratoMaltese> f;
    Finestra(int ruota, int colpiIndice)
    {
        SettaValoriBase();
        impostaArchivioProgramma(archivio9999());
        f = std::make_unique<Metodi_QuadratoMaltese>();
        f->Combo1->scegli(ruota);
        f->Combo3->scegli(49);   // 500 cases
        f->Combo4->scegli(colpiIndice);
    }
};

void elabora(benchmark::State &stato, int ruota, int colpiIndice, void (Metodi_QuadratoMaltese::*premi)(),
             Grid *Metodi_QuadratoMaltese::*griglia)
{
    Finestra w(ruota, colpiIndice);
    for (auto _ : stato) {
        (w.f.get()->*premi)();
        benchmark::DoNotOptimize((w.f.get()->*griglia)->rows());
    }
    if ((w.f.get()->*griglia)->rows() != 501) stato.SkipWithError("not 500 cases");
}

void QuadratoPagina0(benchmark::State &s)
{
    elabora(s, BA, 29, &Metodi_QuadratoMaltese::Command1_Click, &Metodi_QuadratoMaltese::Fg1);
}
void FineMeseMetodo1(benchmark::State &s)
{
    elabora(s, BA, 9, &Metodi_QuadratoMaltese::Command4_Click, &Metodi_QuadratoMaltese::Fg2);
}
void FineMeseMetodo2(benchmark::State &s)
{
    elabora(s, BA, 9, &Metodi_QuadratoMaltese::Command7_Click, &Metodi_QuadratoMaltese::Fg3);
}
void FineMeseMetodo3Nazionale(benchmark::State &s)
{
    elabora(s, NZ, 9, &Metodi_QuadratoMaltese::Command10_Click, &Metodi_QuadratoMaltese::Fg4);
}

// The delay tables alone, 500 cases on the Nazionale: the forward sweep against one scan back per case.
void RitardiNazionale(benchmark::State &s, bool passata)
{
    const ArchivioEstrazioni &a = archivio9999();
    const std::vector<int> casi = casiFineMese(a, a.numeroEstrazioni(), 500, false);
    for (auto _ : s) {
        if (passata) {
            benchmark::DoNotOptimize(ritardiAiCasi(a, casi, NZ));
        } else {
            for (int d : casi) benchmark::DoNotOptimize(ritardiAlCaso(a, d, NZ));
        }
    }
}
void RitardiUnaPassata(benchmark::State &s) { RitardiNazionale(s, true); }
void RitardiUnaRicercaPerCaso(benchmark::State &s) { RitardiNazionale(s, false); }

} // namespace

BENCHMARK(QuadratoPagina0)->Unit(benchmark::kMillisecond);
BENCHMARK(FineMeseMetodo1)->Unit(benchmark::kMillisecond);
BENCHMARK(FineMeseMetodo2)->Unit(benchmark::kMillisecond);
BENCHMARK(FineMeseMetodo3Nazionale)->Unit(benchmark::kMillisecond);
BENCHMARK(RitardiUnaPassata)->Unit(benchmark::kMillisecond);
BENCHMARK(RitardiUnaRicercaPerCaso)->Unit(benchmark::kMillisecond);
