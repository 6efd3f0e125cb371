// The dynamic ambata on the 9,999-draw archive: RILEVAZIONE with a spy number that never comes out
// (the scan of every draw on all 11 wheels), and ELABORA and MIGLIORI on 100 occurrences played 20
// colpi on every wheel, each as the window runs it, with its grid laid out and painted.
#include "analysis/metodi/AmbataDinamica.h"
#include "analysis/metodi/MetodoAmbata.h"
#include "ArchiviBench.h"
#include "core/Colori.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace piattaforma;

using namespace metodi;

namespace {

// The 9,999 draws with every 90 taken out: a spy number that never came out.
const ArchivioEstrazioni &archivioSenza90()
{
    static const ArchivioEstrazioni a = [] {
        const ArchivioEstrazioni &b = archivio9999();
        ArchivioEstrazioni c;
        for (int d = 1; d <= b.numeroEstrazioni(); ++d) {
            NumeriEstrazione n{};
            for (int w = 0; w < NumeroRuote; ++w)
                for (int p = 1; p <= 5; ++p) {
                    const int x = b.numero(d, w, p);
                    n[size_t(w)][size_t(p - 1)] = x == 90 ? 0 : x;
                }
            c.aggiungi(b.data(d), n);
        }
        c.calcolaProgressivi();
        return c;
    }();
    return a;
}

void AmbataRilevazioneMotore(benchmark::State &stato)
{
    ParametriRilevazione p;
    p.ruoteRilevazione.fill(true);
    p.posizioni.fill(true);
    p.numeroSpia = 90;
    p.numeroPresenze = 100;
    p.numeroColpi = 20;
    p.indiceFine = archivioSenza90().numeroEstrazioni();
    for (auto _ : stato) {
        auto x = rilevaPresenze(archivioSenza90(), p);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(AmbataRilevazioneMotore)->Unit(benchmark::kMillisecond);

// The window on the settings database of a temporary program folder, every wheel chosen for
// detection and play, 100 occurrences, 20 colpi, on screen (offscreen).
struct Finestra
{
    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;
    std::unique_ptr<MetodoAmbata> f;

    explicit Finestra(const ArchivioEstrazioni &a, const QString &spia)
    {
        SettaValoriBase();
        impostaArchivioProgramma(a);
        programma().PercorsoImpostazioni = cartella.filePath("DbRotondario.mdb");
        creaDatabaseImpostazioni(programma().PercorsoImpostazioni, cartella.filePath("Archivio.mdb"));
        f = std::make_unique<MetodoAmbata>();
        for (int w = 0; w < NumeroRuote; ++w) {
            f->FgR->scegli(w, true);
            f->FgG->scegli(w, true);
        }
        f->TxtNumero->setText(spia);
        f->ComboPres->scegliTesto("100");
        f->ComboColpi->scegliTesto("20");
        f->show();
        QApplication::processEvents();
    }
    ~Finestra() { programma().PercorsoImpostazioni.clear(); }

    // What follows a handler before the user sees it: layout, change announcements, paint.
    void mostra()
    {
        f->Fg1->topRow();
        QApplication::processEvents();
        QApplication::processEvents();
    }
};

void AmbataRilevazioneFinestra(benchmark::State &stato)
{
    Finestra x(archivioSenza90(), "90");
    for (auto _ : stato) {
        x.f->Command1_Click();
        x.mostra();
    }
    if (x.f->Fg1->rows() != 1) stato.SkipWithError("the spy number came out");
}
BENCHMARK(AmbataRilevazioneFinestra)->Unit(benchmark::kMillisecond);

void AmbataElaboraFinestra(benchmark::State &stato)
{
    Finestra x(archivio9999(), "20");
    x.f->HsFine->setValue(x.f->HsFine->maximum() - 500);
    x.f->Command1_Click();
    x.f->Command3_Click();
    for (auto _ : stato) {
        x.f->Command2_Click();
        x.mostra();
    }
    stato.counters["casi"] = x.f->Fg1->rows() - 1;
    if (!x.dialoghi.mostrati.empty()) stato.SkipWithError("ELABORA refused the configuration");
}
BENCHMARK(AmbataElaboraFinestra)->Unit(benchmark::kMillisecond);

void AmbataMiglioriFinestra(benchmark::State &stato)
{
    Finestra x(archivio9999(), "20");
    x.f->HsFine->setValue(x.f->HsFine->maximum() - 500);
    x.f->Command1_Click();
    x.f->Command3_Click();
    x.f->FgH->setRow(1);
    for (auto _ : stato) {
        x.f->Command4_Click();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    stato.counters["fonti"] = x.f->FgE->rows() - 1;
}
BENCHMARK(AmbataMiglioriFinestra)->Unit(benchmark::kMillisecond);

} // namespace
