// The pages "Ambate + abbinamenti" and "Serie e ambetti" of the cycle module on the 9,999-draw
// archive at their largest settings: 100 cycles, "Colpi" 60, every wheel and position, ten
// formations of ten numbers, ten chosen numbers with their 180 ambetti. Each benchmark presses the
// window's button, so the figures include reading the grids and writing the results.
#include "Ciclo2Bench.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "core/Colori.h"
#include "platform/Grid.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include "ui/TabelloneNumeri.h"
#include <benchmark/benchmark.h>
#include <memory>

using namespace piattaforma;

using namespace ciclo2;

namespace {

// `sortePiuBassa` 1: sortes 1 to 5 in turn; 3: sortes 3 to 5, which a draw rarely reaches, so that
// few cycles are covered at once.
std::unique_ptr<Ciclo2> finestra(int sortePiuBassa = 1)
{
    auto f = ciclo2AlMassimo();
    f->Command12_Click();
    // Ten formations of ten numbers, each included.
    const int sorti = 6 - sortePiuBassa;
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c)
            f->paginaAmbate()->FgH->setTextMatrix(r, c, QString::number((r * 7 + c * 9) % 90 + 1));
        f->paginaAmbate()->FgH->setTextMatrix(r, 11, QString::number((r - 1) % sorti + sortePiuBassa));
        f->paginaAmbate()->FgH->setCellBackColor(r, 0, ColoreVerde);
    }
    // Ten chosen numbers at least three apart: 180 ambetti.
    for (int n : {2, 11, 19, 28, 37, 46, 55, 64, 73, 82})
        f->paginaAmbetti()->Fg90->segna(n, ColoreGiallo, true);
    f->paginaAmbetti()->ConfiguraAMbetti();
    return f;
}

void Abbinamenti(benchmark::State &stato)
{
    auto f = finestra();
    for (auto _ : stato) f->paginaAmbate()->Command24_Click();
}

void AbbinamentiSortiAlte(benchmark::State &stato)
{
    auto f = finestra(3);
    for (auto _ : stato) f->paginaAmbate()->Command24_Click();
}

void ElaboraFormazioni(benchmark::State &stato)
{
    auto f = finestra();
    for (auto _ : stato) f->paginaAmbate()->Command22_Click();
    stato.counters["righe"] = f->paginaAmbate()->FgAA->rows() - 1;
}

void ControlloSfaldamenti(benchmark::State &stato)
{
    auto f = finestra();
    f->Hs2->setValue(f->Hs2->maximum() - 60);
    f->Command12_Click();
    for (auto _ : stato) f->paginaAmbate()->Command40_Click();
}

void VerificaAmbetti(benchmark::State &stato)
{
    auto f = finestra();
    for (auto _ : stato) f->paginaAmbetti()->Command4_Click();
    stato.counters["ambetti"] = f->paginaAmbetti()->Fg91->rows() - 1;
    stato.counters["righe"] = f->paginaAmbetti()->FgY->rows() - 1;
}

void VerificaSerie(benchmark::State &stato)
{
    auto f = finestra();
    for (auto _ : stato) f->paginaAmbetti()->Command7_Click();
}

void AmbettiDopoIlRiferimento(benchmark::State &stato)
{
    auto f = finestra();
    f->Hs2->setValue(f->Hs2->maximum() - 60);
    f->Command12_Click();
    for (auto _ : stato) f->paginaAmbetti()->Command41_Click();
}

} // namespace

BENCHMARK(Abbinamenti)->Unit(benchmark::kMillisecond);
BENCHMARK(AbbinamentiSortiAlte)->Unit(benchmark::kMillisecond);
BENCHMARK(ElaboraFormazioni)->Unit(benchmark::kMillisecond);
BENCHMARK(ControlloSfaldamenti)->Unit(benchmark::kMillisecond);
BENCHMARK(VerificaAmbetti)->Unit(benchmark::kMillisecond);
BENCHMARK(VerificaSerie)->Unit(benchmark::kMillisecond);
BENCHMARK(AmbettiDopoIlRiferimento)->Unit(benchmark::kMillisecond);
