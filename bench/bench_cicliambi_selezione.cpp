// The page "Selezione ambi" of "Gli ambi nei cicli" and the best combinations of the complete list,
// on the 9,999-draw archive at the window's largest: the complete list of all 90 numbers (4,005
// ambi) over 100 cycles of 60 draws on every wheel, in the main window. "2" over its first 150 ambi
// and "3" over its first 60, each with the write of FG9 (also with Bari alone and cycles of 18); "Evidenzia ultime negative" over the 200
// combinations of "2"; "CERCA MIGLIORI COPERTURE" over the 4,005 ambi, with a selection that covers
// most cycles and with one that leaves almost all uncovered; the selection's ELABORA of 15 ambi.
#include "ArchiviBench.h"
#include "analysis/cicliambi/CicliAMbi.h"
#include "analysis/cicliambi/CicliAMbiElenco.h"
#include "analysis/cicliambi/CicliAMbiParametri.h"
#include "analysis/cicliambi/CicliAMbiSelezione.h"
#include "core/Colori.h"
#include "app/Container.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "ui/ParametriCiclo.h"
#include <QMdiSubWindow>
#include <benchmark/benchmark.h>

using namespace piattaforma;

using namespace cicliambi;

namespace {

struct Finestra
{
    Container principale;
    CicliAMbi *f = nullptr;
    DialoghiProgrammati dialoghi;
    // Every wheel and cycles of 60 draws by default; Bari alone and 18 draws make the coverages
    // lower and more varied, so that many more combinations enter the list.
    explicit Finestra(bool soloBari = false)
    {
        SettaValoriBase();
        impostaArchivioProgramma(archivio9999());
        principale.show();
        principale.Command7_Click();
        f = qobject_cast<CicliAMbi *>(principale.area()->activeSubWindow()->widget());
        f->Combo_Cicli->scegliTesto("100");
        f->Combo_Durata->scegliTesto(soloBari ? "18" : "60");
        if (!soloBari) f->Label6_Click();
        f->paginaElenco()->Command1_Click();
    }
    int coperte() const
    {
        int n = 0;
        for (int r = 1; r < f->paginaElenco()->FG9->rows(); ++r) n += !f->paginaElenco()->FG9->textMatrix(r, 7).isEmpty();
        return n;
    }
};

void Migliori(benchmark::State &stato, bool tre, bool soloBari)
{
    Finestra w(soloBari);
    for (auto _ : stato) tre ? w.f->paginaElenco()->Cmd_33_Click() : w.f->paginaElenco()->cMD_4_Click();
    stato.counters["elencate"] = w.coperte();
    stato.counters["CC_prima"] = w.f->paginaElenco()->FG9->valueMatrix(1, 7);
    stato.counters["CC_ultima"] = w.f->paginaElenco()->FG9->valueMatrix(200, 7);
}
void MiglioriDueSu150(benchmark::State &stato) { Migliori(stato, false, false); }
void MiglioriTreSu60(benchmark::State &stato) { Migliori(stato, true, false); }
void MiglioriDueSu150Bari(benchmark::State &stato) { Migliori(stato, false, true); }
void MiglioriTreSu60Bari(benchmark::State &stato) { Migliori(stato, true, true); }

void Evidenzia(benchmark::State &stato, bool soloBari)
{
    Finestra w(soloBari);
    w.f->paginaElenco()->cMD_4_Click();
    for (auto _ : stato) {
        w.dialoghi.risposteInput.push_back(QString("3"));
        w.f->paginaElenco()->Command22_Click();
    }
    int segnate = 0;
    for (int r = 1; r < w.f->paginaElenco()->FG9->rows(); ++r) segnate += w.f->paginaElenco()->FG9->cellBackColor(r, 0) == RossoPuro;
    stato.counters["combinazioni"] = w.coperte();
    stato.counters["segnate"] = segnate;
}
void EvidenziaUltimeNegative(benchmark::State &stato) { Evidenzia(stato, false); }
void EvidenziaUltimeNegativeBari(benchmark::State &stato) { Evidenzia(stato, true); }

// The selection: the first `quanti` ambi of the complete list (ranked by "CC"), or one ambo of the
// bottom of it, which leaves almost every cycle uncovered.
void CercaMiglioriCoperture(benchmark::State &stato, bool scoperti)
{
    Finestra w;
    if (scoperti) {
        const int ultima = w.f->paginaElenco()->Fg1->rows() - 1;
        w.f->paginaSelezione()->FgA->setTextMatrix(1, 1, w.f->paginaElenco()->Fg1->textMatrix(ultima, 1));
        w.f->paginaSelezione()->FgA->setTextMatrix(1, 2, w.f->paginaElenco()->Fg1->textMatrix(ultima, 2));
        w.f->paginaSelezione()->FgA->setCellBackColor(1, 0, VerdePuro);
    } else {
        w.f->paginaElenco()->Command7_Click();
    }
    w.f->paginaSelezione()->Command6_Click();
    for (auto _ : stato) {
        stato.PauseTiming();   // the complete list back in the order ELABORA left it
        w.f->paginaElenco()->Fg1->sort(0, GridSort::NumericAscending);
        w.f->paginaElenco()->Fg1->sort(3, GridSort::NumericDescending);
        stato.ResumeTiming();
        w.f->paginaSelezione()->Command19_Click();
    }
    int scoperte = 0;
    for (int c = 5; c < w.f->paginaSelezione()->Fg3->cols(); ++c) {
        bool uscito = false;
        for (int r = 1; r < w.f->paginaSelezione()->Fg3->rows(); ++r) uscito |= w.f->paginaSelezione()->Fg3->valueMatrix(r, c) > 0;
        scoperte += !uscito;
    }
    stato.counters["ambi"] = w.f->paginaElenco()->Fg1->rows() - 1;
    stato.counters["cicli_scoperti"] = scoperte;
}
void CercaMiglioriCopertureQuindici(benchmark::State &stato) { CercaMiglioriCoperture(stato, false); }
void CercaMiglioriCopertureUnAmbo(benchmark::State &stato) { CercaMiglioriCoperture(stato, true); }

void ElaboraSelezione(benchmark::State &stato)
{
    Finestra w;
    w.f->paginaElenco()->Command7_Click();
    for (auto _ : stato) w.f->paginaSelezione()->Command6_Click();
    stato.counters["colonne_Fg5"] = w.f->paginaSelezione()->Fg5->cols();
}

} // namespace

BENCHMARK(MiglioriDueSu150)->Unit(benchmark::kMillisecond);
BENCHMARK(MiglioriTreSu60)->Unit(benchmark::kMillisecond);
BENCHMARK(MiglioriDueSu150Bari)->Unit(benchmark::kMillisecond);
BENCHMARK(MiglioriTreSu60Bari)->Unit(benchmark::kMillisecond);
BENCHMARK(EvidenziaUltimeNegative)->Unit(benchmark::kMillisecond);
BENCHMARK(EvidenziaUltimeNegativeBari)->Unit(benchmark::kMillisecond);
BENCHMARK(CercaMiglioriCopertureQuindici)->Unit(benchmark::kMillisecond);
BENCHMARK(CercaMiglioriCopertureUnAmbo)->Unit(benchmark::kMillisecond);
BENCHMARK(ElaboraSelezione)->Unit(benchmark::kMillisecond);
