// The cycle module on the 9,999-draw archive at its largest settings: 100 cycles, "Colpi" 60,
// every wheel and position. Each benchmark presses the window's button, so the figures include
// reading the controls and writing the grids.
#include "Ciclo2Bench.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include "platform/Grid.h"
#include <benchmark/benchmark.h>
#include <memory>

using namespace piattaforma;

using namespace ciclo2;

namespace {

void RilevaCicli(benchmark::State &stato)
{
    auto f = ciclo2AlMassimo();
    for (auto _ : stato) f->Command12_Click();
    stato.counters["cicli"] = f->paginaNumeri()->FgCicli->rows() - 1;
}

void ElaboraNumero(benchmark::State &stato)
{
    auto f = ciclo2AlMassimo();
    f->Command12_Click();
    f->paginaNumeri()->FgCicli->setRow(1);
    f->paginaNumeri()->FgCicli->setCol(4 + 44);
    for (auto _ : stato) f->paginaNumeri()->Command1_Click();
}

void ElaboraTerna(benchmark::State &stato)
{
    auto f = ciclo2AlMassimo();
    f->Command12_Click();
    f->paginaNumeri()->Command6_Click();
    f->paginaNumeri()->FgX->setRow(1);
    for (auto _ : stato) f->paginaNumeri()->Command2_Click();
}

void MiglioriCoppie(benchmark::State &stato)
{
    auto f = ciclo2AlMassimo();
    f->Command12_Click();
    for (auto _ : stato) f->paginaNumeri()->Command5_Click();
}

void MiglioriTerne(benchmark::State &stato)
{
    auto f = ciclo2AlMassimo();
    f->Command12_Click();
    for (auto _ : stato) f->paginaNumeri()->Command6_Click();
}

// The ranking alone, without the grids.
void MiglioriTerneMotore(benchmark::State &stato)
{
    auto f = ciclo2AlMassimo();
    f->Command12_Click();
    const CopertureNumeri c = f->copertureTabella();
    for (auto _ : stato) benchmark::DoNotOptimize(miglioriFormazioni(c, 3));
}

} // namespace

BENCHMARK(RilevaCicli)->Unit(benchmark::kMillisecond);
BENCHMARK(ElaboraNumero)->Unit(benchmark::kMillisecond);
BENCHMARK(ElaboraTerna)->Unit(benchmark::kMillisecond);
BENCHMARK(MiglioriCoppie)->Unit(benchmark::kMillisecond);
BENCHMARK(MiglioriTerne)->Unit(benchmark::kMillisecond);
BENCHMARK(MiglioriTerneMotore)->Unit(benchmark::kMillisecond);
