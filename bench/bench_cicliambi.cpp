// "Gli ambi nei cicli" on the 9,999-draw archive at its largest: all 90 numbers (4,005 ambi), 100
// cycles of 60 draws, every wheel. ELABORA as the user runs it in the main window (progress bar,
// cycle table, the ambo table filled and ranked by "CC"), and the ranking alone; the count alone is
// Motore_CicliAMbi/Elabora (bench_sentito.cpp).
#include "ArchiviBench.h"
#include "analysis/cicliambi/AmbiNeiCicli.h"
#include "analysis/cicliambi/CicliAMbi.h"
#include "analysis/cicliambi/CicliAMbiElenco.h"
#include "analysis/cicliambi/CicliAMbiParametri.h"
#include "analysis/cicliambi/CicliAMbiSelezione.h"
#include "core/Colori.h"
#include "app/Container.h"
#include "platform/Grid.h"
#include "ui/ParametriCiclo.h"
#include <QCheckBox>
#include <QMdiSubWindow>
#include <benchmark/benchmark.h>

using namespace piattaforma;

using namespace cicliambi;

namespace {

// The window inside the main window, on screen, with the largest parameters.
struct Finestra
{
    Container principale;
    CicliAMbi *f = nullptr;
    Finestra()
    {
        SettaValoriBase();
        principale.show();
        principale.Command7_Click();
        f = qobject_cast<CicliAMbi *>(principale.area()->activeSubWindow()->widget());
        f->Combo_Cicli->scegliTesto("100");
        f->Combo_Durata->scegliTesto("60");
        f->Label6_Click();
    }
};

void Elabora(benchmark::State &stato, bool ordina)
{
    impostaArchivioProgramma(archivio9999());
    Finestra w;
    w.f->paginaElenco()->Check1->setChecked(ordina);
    for (auto _ : stato) {
        w.f->paginaElenco()->Command1_Click();
        benchmark::DoNotOptimize(w.f->paginaElenco()->Fg1->rows());
    }
    stato.counters["righe"] = w.f->paginaElenco()->Fg1->rows() - 1;
    stato.counters["colonne"] = w.f->paginaElenco()->Fg1->cols();
}

void ElaboraFinestra(benchmark::State &stato) { Elabora(stato, true); }
void ElaboraFinestraSenzaOrdine(benchmark::State &stato) { Elabora(stato, false); }

void OrdinePerCC(benchmark::State &stato)
{
    impostaArchivioProgramma(archivio9999());
    Finestra w;
    w.f->paginaElenco()->Check1->setChecked(false);
    w.f->paginaElenco()->Command1_Click();
    for (auto _ : stato) {
        stato.PauseTiming();
        w.f->paginaElenco()->Fg1->sort(0, GridSort::NumericAscending);   // back to the order generated
        stato.ResumeTiming();
        w.f->paginaElenco()->Fg1->sort(3, GridSort::NumericDescending);
    }
}

} // namespace

BENCHMARK(ElaboraFinestra)->Unit(benchmark::kMillisecond);
BENCHMARK(ElaboraFinestraSenzaOrdine)->Unit(benchmark::kMillisecond);
BENCHMARK(OrdinePerCC)->Unit(benchmark::kMillisecond);
