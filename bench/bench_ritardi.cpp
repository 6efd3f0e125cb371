// The delay sequences on the 9,999-draw archive: the sweep alone, the whole runs with their grid,
// and the work a user does on the big grid (header sort, sums up to a column, trend marks).
#include "analysis/metodi/RitardiSequenza.h"
#include "analysis/metodi/StoricoRitardi.h"
#include "ArchiviBench.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Grid.h"
#include "ui/SelettoreRuote.h"
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <memory>

using namespace piattaforma;

using namespace metodi;

namespace {

ParametriSequenze tutto(const ArchivioEstrazioni &a)
{
    ParametriSequenze p;
    p.ruote.fill(true);
    p.posizioni.fill(true);
    p.fine = a.numeroEstrazioni();
    p.perPresenze = true;
    p.presenze = 0;
    return p;
}

// "PRESENZE " with N = 0, every wheel and position, from the last draw: the sweep alone.
void SequenzeTutteLePresenze(benchmark::State &stato)
{
    const ArchivioEstrazioni &a = archivio9999();
    const ParametriSequenze p = tutto(a);
    for (auto _ : stato) {
        RisultatoSequenze r = calcolaSequenze(a, p);
        benchmark::DoNotOptimize(r);
    }
    stato.counters["colonne"] = 7 + calcolaSequenze(a, p).massimoPresenze;
}
BENCHMARK(SequenzeTutteLePresenze)->Unit(benchmark::kMillisecond);

// The window on screen (offscreen), on the 9,999 draws, every wheel chosen.
std::unique_ptr<RitardiSequenza> finestra(bool tutteLeRuote)
{
    SettaValoriBase();
    impostaArchivioProgramma(archivio9999());
    auto f = std::make_unique<RitardiSequenza>();
    if (tutteLeRuote)
        for (int w = 0; w < NumeroRuote; ++w) f->FgR->scegli(w, true);
    f->show();
    QApplication::processEvents();
    return f;
}

// What follows a handler before the user sees it: the grid's layout, then what the handler left
// for the event loop (change announcements, the paint of what changed on screen).
void mostra(RitardiSequenza &f)
{
    f.Fg2->topRow();
    // Twice: the announcements queued by the handler post the paint that the second pass runs.
    QApplication::processEvents();
    QApplication::processEvents();
}

// The whole "PRESENZE " run with N = 0: sweep, 91 x ~4,700 cells written and marked, laid out
// and painted.
void PresenzeFinestra(benchmark::State &stato)
{
    auto f = finestra(true);
    f->TxtPres->setText("0");
    for (auto _ : stato) {
        f->Command1_Click();
        mostra(*f);
    }
    stato.counters["celle"] = double(f->Fg2->rows()) * f->Fg2->cols();
}
BENCHMARK(PresenzeFinestra)->Unit(benchmark::kMillisecond);

// "PERIODO" at the defaults: the last 360 draws, Bari, five positions.
void PeriodoPredefinito(benchmark::State &stato)
{
    auto f = finestra(false);
    for (auto _ : stato) {
        f->Command2_Click();
        mostra(*f);
    }
}
BENCHMARK(PeriodoPredefinito)->Unit(benchmark::kMillisecond);

// The two handlers alone, without the paint that follows them on screen.
void SoloCorsa(benchmark::State &stato, bool presenze)
{
    auto f = finestra(presenze);
    f->TxtPres->setText("0");
    for (auto _ : stato) {
        presenze ? f->Command1_Click() : f->Command2_Click();
        stato.PauseTiming();
        mostra(*f);
        stato.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(SoloCorsa, Presenze, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoloCorsa, Periodo, false)->Unit(benchmark::kMillisecond);

// A click on a header cell of the big grid, as the mouse gives it: the sort on that column (and
// the sums, when a delay column was clicked before), then layout and paint.
void OrdinaDaIntestazione(benchmark::State &stato)
{
    auto f = finestra(true);
    f->TxtPres->setText("0");
    f->Command1_Click();
    mostra(*f);
    const int colonne[] = {1, 2, 4, 5, 7};
    int i = 0;
    for (auto _ : stato) {
        const int c = colonne[i++ % 5];
        // The header cell's place: the row of the headers, the middle of the column.
        int x = 0;
        for (int k = 0; k < c; ++k) x += f->Fg2->colWidth(k) / 15;
        const QPoint suGriglia(x + f->Fg2->colWidth(c) / 30 + 2, 8);
        QWidget *sotto = f->Fg2->childAt(suGriglia);
        const QPoint qui = sotto->mapFrom(f->Fg2, suGriglia);
        QMouseEvent premi(QEvent::MouseButtonPress, qui, sotto->mapToGlobal(qui), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent lascia(QEvent::MouseButtonRelease, qui, sotto->mapToGlobal(qui), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(sotto, &premi);
        QApplication::sendEvent(sotto, &lascia);
        mostra(*f);
    }
    if (f->Fg2->rows() != 91) stato.SkipWithError("the header click did not reach the grid");
}
BENCHMARK(OrdinaDaIntestazione)->Unit(benchmark::kMillisecond);

// "URIT" summed up to the last delay column.
void SommeFinoAllUltimaColonna(benchmark::State &stato)
{
    auto f = finestra(true);
    f->TxtPres->setText("0");
    f->Command1_Click();
    mostra(*f);
    f->Fg2->setCol(f->Fg2->cols() - 1);
    for (auto _ : stato) {
        f->Fg2_Click();
        mostra(*f);
    }
}
BENCHMARK(SommeFinoAllUltimaColonna)->Unit(benchmark::kMillisecond);

// Each trend mark in turn on the big grid.
void SegniDiTendenza(benchmark::State &stato)
{
    auto f = finestra(true);
    f->TxtPres->setText("0");
    f->Command1_Click();
    mostra(*f);
    int i = 0;
    for (auto _ : stato) {
        switch (i++ % 3) {
        case 0: f->Lbl0_Click(); break;
        case 1: f->Lbl1_Click(); break;
        default: f->Lbl2_Click(); break;
        }
        mostra(*f);
    }
}
BENCHMARK(SegniDiTendenza)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Scrolling the big grid sideways a screen at a time, as a drag of the scroll bar does, and down
// and up again: each step paints what comes into view.
void ScorriGriglia(benchmark::State &stato)
{
    auto f = finestra(true);
    f->TxtPres->setText("0");
    f->Command1_Click();
    mostra(*f);
    QScrollBar *orizzontale = f->Fg2->view()->horizontalScrollBar();
    QScrollBar *verticale = f->Fg2->view()->verticalScrollBar();
    int passo = 0;
    for (auto _ : stato) {
        if (passo % 2 == 0)
            orizzontale->setValue((orizzontale->value() + 40) % std::max(1, orizzontale->maximum()));
        else
            verticale->setValue(verticale->value() == 0 ? verticale->maximum() : 0);
        ++passo;
        mostra(*f);
    }
}
BENCHMARK(ScorriGriglia)->Unit(benchmark::kMillisecond);

} // namespace
