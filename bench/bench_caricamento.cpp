#include "ArchiviBench.h"
#include "core/Caricamento.h"
#include "core/Programma.h"
#include "platform/BarraProgresso.h"
#include <benchmark/benchmark.h>

using namespace piattaforma;

// "PROCEDI": the archive table read into the program-wide archive, progressives and model archive.
static void CaricamentoAvvio(benchmark::State &s, const ArchivioEstrazioni &(*quale)())
{
    programma().PercorsoArchivio = fileArchivio(quale());
    programma().EstrazioneIniziale = 1;
    for (auto _ : s) {
        QString errore;
        if (!caricaArchivioAvvio(&errore)) s.SkipWithError(errore.toUtf8().constData());
    }
    s.counters["estrazioni"] = NumeroEstrazioni();
}
BENCHMARK_CAPTURE(CaricamentoAvvio, reale, archivioReale)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CaricamentoAvvio, 9999, archivio9999)->Unit(benchmark::kMillisecond);

// The full reload that follows every write to the archive table.
static void RicaricaCompleta(benchmark::State &s, const ArchivioEstrazioni &(*quale)())
{
    programma().PercorsoArchivio = fileArchivio(quale());
    for (auto _ : s) {
        QString errore;
        if (!CaricaArchivioExNovo(&errore)) s.SkipWithError(errore.toUtf8().constData());
    }
}
BENCHMARK_CAPTURE(RicaricaCompleta, reale, archivioReale)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RicaricaCompleta, 9999, archivio9999)->Unit(benchmark::kMillisecond);

// The same start load with the start window's bar moved after every draw, shown on screen.
static void CaricamentoAvvioConBarra(benchmark::State &s)
{
    programma().PercorsoArchivio = fileArchivio(archivio9999());
    programma().EstrazioneIniziale = 1;
    BarraProgresso barra;
    barra.resize(780, 18);
    barra.show();
    for (auto _ : s) {
        QString errore;
        if (!caricaArchivioAvvio(&errore, [&](int m) { barra.setMaximum(m); },
                                 [&](int i) { barra.setValue(i); }))
            s.SkipWithError(errore.toUtf8().constData());
    }
}
BENCHMARK(CaricamentoAvvioConBarra)->Unit(benchmark::kMillisecond);
