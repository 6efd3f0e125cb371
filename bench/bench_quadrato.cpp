// The Maltese square window's four ELABORA on the 9,999-draw archive, 500 cases each, grid write
// included: page 0 with 30 colpi; method 3 on the Nazionale, whose draws before 2005 and after
// March 2023 are empty: its month ends with numbers are fewer than 500, so the run walks back to the
// archive's start. Beside them, the walk over the colpi alone that every page's test makes.
#include "analysis/quadratomaltese/FineMeseMetodo1.h"
#include "analysis/quadratomaltese/FineMeseMetodo2.h"
#include "analysis/quadratomaltese/FineMeseMetodo3.h"
#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "analysis/quadratomaltese/PaginaQuadrato.h"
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

// The month ends with numbers on the wheel, back from the latest draw: as many as a run lists.
int fineMeseConNumeri(int ruota)
{
    const ArchivioEstrazioni &a = archivio9999();
    return int(casiFineMese(a, a.numeroEstrazioni(), ruota, 500, true).size());
}

template <class P>
void elabora(benchmark::State &stato, int ruota, int colpiIndice,
             P *(Metodi_QuadratoMaltese::*pagina)() const, void (P::*premi)(), Grid *P::*griglia,
             int casi = 500)
{
    Finestra w(ruota, colpiIndice);
    P *p = (w.f.get()->*pagina)();
    for (auto _ : stato) {
        (p->*premi)();
        benchmark::DoNotOptimize((p->*griglia)->rows());
    }
    stato.counters["casi"] = (p->*griglia)->rows() - 1;
    if ((p->*griglia)->rows() != casi + 1) stato.SkipWithError("not the cases expected");
}

void QuadratoPagina0(benchmark::State &s)
{
    elabora(s, BA, 29, &Metodi_QuadratoMaltese::paginaQuadrato, &PaginaQuadrato::Command1_Click,
            &PaginaQuadrato::Fg1);
}
void FineMeseMetodo1(benchmark::State &s)
{
    elabora(s, BA, 9, &Metodi_QuadratoMaltese::paginaMetodo1,
            &quadratomaltese::FineMeseMetodo1::Command4_Click, &quadratomaltese::FineMeseMetodo1::Fg2);
}
void FineMeseMetodo2(benchmark::State &s)
{
    elabora(s, BA, 9, &Metodi_QuadratoMaltese::paginaMetodo2,
            &quadratomaltese::FineMeseMetodo2::Command7_Click, &quadratomaltese::FineMeseMetodo2::Fg3);
}
void FineMeseMetodo3Nazionale(benchmark::State &s)
{
    elabora(s, NZ, 9, &Metodi_QuadratoMaltese::paginaMetodo3,
            &quadratomaltese::FineMeseMetodo3::Command10_Click, &quadratomaltese::FineMeseMetodo3::Fg4,
            fineMeseConNumeri(NZ));
}

// The delay tables alone, 500 cases on the Nazionale: the forward sweep against one scan back per case.
void RitardiNazionale(benchmark::State &s, bool passata)
{
    const ArchivioEstrazioni &a = archivio9999();
    const std::vector<int> casi = casiFineMese(a, a.numeroEstrazioni(), NZ, 500, false);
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

// The walk over the colpi alone, on the 9,999-draw archive: every draw in which the wheel holds
// numbers taken as a case, its play (an ambata, or a cinquina wanting two numbers) tested over 30
// colpi. The Nazionale's last cases, in March 2023, walk on to the archive's end without finding a
// colpo; Napoli's cases before the war-time gaps reach across them.
void Colpi(benchmark::State &s, int ruota, int minimo)
{
    const ArchivioEstrazioni &a = archivio9999();
    std::vector<int> casi;
    for (int d = 1; d <= a.numeroEstrazioni(); ++d)
        if (ruotaConNumeri(a, d, ruota)) casi.push_back(d);
    int positivi = 0;
    for (auto _ : s) {
        positivi = 0;
        for (int d : casi) {
            const Maschera90 giocata = minimo == 1 ? bitNumero(d % 90 + 1)
                                                   : maschera({d % 90 + 1, (d * 7) % 90 + 1, (d * 13) % 90 + 1,
                                                               (d * 31) % 90 + 1, (d * 37) % 90 + 1});
            positivi += verificaGioco(a, d, ruota, giocata, 30, minimo).positivo();
        }
        benchmark::DoNotOptimize(positivi);
    }
    s.counters["casi"] = double(casi.size());
    s.counters["positivi"] = positivi;
    s.SetItemsProcessed(int64_t(s.iterations()) * int64_t(casi.size()));
}
void ColpiAmbataBari(benchmark::State &s) { Colpi(s, BA, 1); }
void ColpiAmbataNazionale(benchmark::State &s) { Colpi(s, NZ, 1); }
void ColpiCinquinaBari(benchmark::State &s) { Colpi(s, BA, 2); }
void ColpiCinquinaNapoli(benchmark::State &s) { Colpi(s, NA, 2); }

// Registered here, where a figure's name means its function rather than the page class of the same name.
BENCHMARK(QuadratoPagina0)->Unit(benchmark::kMillisecond);
BENCHMARK(FineMeseMetodo1)->Unit(benchmark::kMillisecond);
BENCHMARK(FineMeseMetodo2)->Unit(benchmark::kMillisecond);
BENCHMARK(FineMeseMetodo3Nazionale)->Unit(benchmark::kMillisecond);
BENCHMARK(RitardiUnaPassata)->Unit(benchmark::kMillisecond);
BENCHMARK(RitardiUnaRicercaPerCaso)->Unit(benchmark::kMillisecond);
BENCHMARK(ColpiAmbataBari)->Unit(benchmark::kMicrosecond);
BENCHMARK(ColpiAmbataNazionale)->Unit(benchmark::kMicrosecond);
BENCHMARK(ColpiCinquinaBari)->Unit(benchmark::kMicrosecond);
BENCHMARK(ColpiCinquinaNapoli)->Unit(benchmark::kMicrosecond);

} // namespace
