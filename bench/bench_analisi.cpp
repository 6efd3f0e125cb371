// The operations on the formula list, on the real archive at the largest list: the pairing and the
// marking of the formulas whose latest cycles were negative.
#include "../tests/analysis/rotondario/ArchivioReale.h"
#include "analysis/rotondario/Accoppiamenti.h"
#include "analysis/rotondario/GriglieAnalisi.h"
#include "analysis/rotondario/StatisticaFormula.h"
#include "core/Tabelle.h"
#include "platform/Grid.h"
#include "ui/RiepilogoEsiti.h"
#include <QApplication>
#include <benchmark/benchmark.h>

using namespace piattaforma;

using namespace rotondario;

namespace {

// The grids are widgets: they need the application, on a screen nobody sees.
void applicazione()
{
    if (qApp) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "rotondario_bench";
    static char *argv[] = {nome, nullptr};
    new QApplication(argc, argv);
}

struct Elenco
{
    ArchivioEstrazioni archivio;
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

// The cycle table and the formula list as the search writes them.
struct Griglie
{
    Grid FgX, FgY, FgC, Fg1, FgSt1;
    RiepilogoEsiti riepilogo{FgSt1, "#.0"};
    ContestoAnalisi x;
    explicit Griglie(const Elenco &e)
        : x{e.archivio, FgX, e.parametri.numeroCicli, e.parametri.numeroColpi,
            limiteFinestra(e.archivio, false, e.parametri.riferimento)}
    {
        FgX.setFormatString("N C|Inizio |Data inizio      |Fine |Data Fine      |Consid|Data considera|Inizio gioco");
        FgX.setRows(int(e.ricerca.cicli.size()) + 1);
        for (const Ciclo &c : e.ricerca.cicli) {
            const int v[] = {c.numero, c.inizio, 0, c.fine, 0, c.considera, 0, c.inizioGioco};
            for (int k = 0; k < 8; ++k)
                FgX.setTextMatrix(c.numero, k, k == 2 || k == 4 || k == 6 ? e.archivio.data(v[k - 1])
                                                                          : QString::number(v[k]));
        }
        FgY.setFormatString("  |R1||E1|Val|Op|R2|r|R3|r|P1  |P2  |AAA|AB1|AB2|ABQ|1   |AB1|AB2|Q   |S Rit|UP");
        FgY.setRows(int(e.ricerca.formule.size()) + 1);
        int r = 1;
        for (const RigaElenco &f : e.ricerca.formule) {
            const Formula &x = f.formula;
            const QString celle[] = {
                QString::number(f.numero), SigleRuote[x.ruotaRilevazione], QString::number(x.ruotaRilevazione),
                QString::number(x.posizione), QString::number(x.valore), segnoOperazione(x.operazione),
                SigleRuote[x.ruotaGioco], QString::number(x.ruotaGioco), "", "", QString::number(f.positivi),
                QString::number(f.positiviEstesi), QString::number(f.ambata),
                QString::number(f.compagni[0]), QString::number(f.compagni[1]), QString::number(f.compagni[2])};
            for (int c = 0; c < 16; ++c) FgY.setTextMatrix(r, c, celle[c]);
            ++r;
        }
        FgC.setFormatString(" |1   |2   |Pre |A   |2   |Q   ");
        Fg1.setFormatString("  |N° C|Inizio |Data inizio    |Colpo|Ruota|1   |2   |3   |4   |Ambata|Ambo 1|Ambo 2|Quartina ");
        riepilogo.prepara({"", "Valore", "Percentuale"}, {"N° Cicli", "Positivi", "Negativi"});
    }
};


// "ACCOPPIAMENTI" as the button runs it: formulas read back from the list, 4,950 pairs, the pair
// table written.
// The grids are made for each benchmark and go with it, while the application still runs: a
// widget outlives the application only to warn as it goes.
void Accoppiamenti(benchmark::State &stato)
{
    applicazione();
    Griglie g(elencoGrande());
    for (auto _ : stato) {
        accoppiaElenco(g.x, g.FgY, g.FgC);
        g.FgC.setRows(1);   // as if the next press found it after a search
    }
}

// "Evidenzia ultime negative" on the 100 formulas, answered 3.
void UltimeNegative(benchmark::State &stato)
{
    applicazione();
    Griglie g(elencoGrande());
    for (auto _ : stato) {
        preparaUltimeNegative(g.FgY);
        benchmark::DoNotOptimize(evidenziaUltimeNegative(g.x, g.FgY, 3, g.Fg1, g.riepilogo));
    }
}

}   // namespace

BENCHMARK(Accoppiamenti)->Unit(benchmark::kMillisecond);
BENCHMARK(UltimeNegative)->Unit(benchmark::kMillisecond);
BENCHMARK(AccoppiamentiMotore)->Unit(benchmark::kMillisecond);
BENCHMARK(UltimeNegativeMotore)->Unit(benchmark::kMillisecond);
