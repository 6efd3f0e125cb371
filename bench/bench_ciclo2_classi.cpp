// The cycle module's page "Formazioni classiche" on the 9,999-draw archive at its largest settings:
// 100 cycles, "Colpi" 60, every wheel and position, the reference on the last draw. Each benchmark
// runs the window's handler, so the figures include reading the controls and writing the grids.
#include "Ciclo2Bench.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/ciclo2/Classi2.h"
#include "platform/Grid.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include "ui/TabelloneNumeri.h"
#include <benchmark/benchmark.h>
#include <memory>

using namespace piattaforma;

using namespace ciclo2;

namespace {

// "C", "F", "D": the cycles cut and every class counted.
void ClassiConteggio(benchmark::State &stato)
{
    auto f = ciclo2AlMassimo();
    void (Ciclo2Classi::*premi)() = stato.range(0) == 0   ? &Ciclo2Classi::Command19_Click
                                    : stato.range(0) == 1 ? &Ciclo2Classi::Command20_Click
                                                          : &Ciclo2Classi::Command3_Click;
    for (auto _ : stato) (f->paginaClassi()->*premi)();
    stato.counters["cicli"] = f->paginaClassi()->FgSerie->rows() - 1;
}

// The double click on a decade: its 45 ambi with presences over the 100 windows and their delays
// from the last draw on all 11 wheels.
void ClassiAmbi(benchmark::State &stato)
{
    auto f = ciclo2AlMassimo();
    f->paginaClassi()->Command3_Click();
    f->paginaClassi()->FgSerie->setRow(1);
    f->paginaClassi()->FgSerie->setCol(4 + 4);
    for (auto _ : stato) f->paginaClassi()->FgSerie_DblClick();
    stato.counters["ambi"] = f->paginaClassi()->FgAmbi->rows() - 1;
}

// The ambi and delays alone, without the grids.
void ClassiAmbiMotore(benchmark::State &stato)
{
    auto f = ciclo2AlMassimo();
    f->paginaClassi()->Command3_Click();
    const std::vector<FinestraCiclo> cicli = tagliaCicliConSalto(f->Riferimento, 18, 0, 60, 100);
    for (auto _ : stato)
        benchmark::DoNotOptimize(ambiClasse(archivio9999(), cicli, f->RuoteScelte, f->PosizioniScelte,
                                            Decine, 4, f->Riferimento));
}

// "VERIFICA" of a decade with "Sorte" 3 over the cycle table.
void ClassiVerifica(benchmark::State &stato)
{
    auto f = ciclo2AlMassimo();
    f->Command12_Click();
    f->paginaClassi()->Command3_Click();
    f->paginaClassi()->FgSerie->setRow(1);
    f->paginaClassi()->FgSerie->setCol(4 + 4);
    f->paginaClassi()->FgSerie_DblClick();
    f->paginaClassi()->ComboSorte->scegliTesto("3");
    for (auto _ : stato) f->paginaClassi()->Command29_Click();
    stato.counters["positivi"] = f->CicliPositivi;
}

// The groups' "VERIFICA" with thirty numbers in the groups. With range 0 a wheel is a hit when it
// shows two or more of A and none of B or C; with range 1 only five of A would be, which never
// comes out: every draw of every window is examined.
void GruppiVerifica(benchmark::State &stato)
{
    auto f = ciclo2AlMassimo();
    f->Command12_Click();
    for (int g = 1; g <= 3; ++g)
        for (int i = 1; i <= 10; ++i)
            f->paginaClassi()->FgK1->setTextMatrix(
                g, i, QString::number(3 * (i - 1) + g));   // 1 4 7 .., 2 5 8 .., 3 6 9 ..
    for (int k = stato.range(0) == 0 ? 2 : 5; k <= 5; ++k)
        f->paginaClassi()->FgK2->setCellBackColor(1, k, Ciano);
    f->paginaClassi()->FgK2->setCellBackColor(2, 0, Ciano);
    f->paginaClassi()->FgK2->setCellBackColor(3, 0, Ciano);
    for (auto _ : stato) f->paginaClassi()->Command47_Click();
    stato.counters["positivi"] = f->CicliPositivi;
}

} // namespace

BENCHMARK(ClassiConteggio)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassiAmbi)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassiAmbiMotore)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassiVerifica)->Unit(benchmark::kMillisecond);
BENCHMARK(GruppiVerifica)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
