// Grid fills and sorts of the sizes the windows reach.
#include "platform/Grid.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace piattaforma;

namespace {

// Grids are widgets: they need an application, made here once on a screen nobody sees.
void application()
{
    static int argc = 1;
    static char name[] = "rotondario_bench";
    static char *argv[] = {name, nullptr};
    if (!qApp) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

void fill(Grid &g, int rows, int cols)
{
    Grid::Batch batch(g);
    g.setRows(rows + 1);
    g.setCols(cols);
    g.setFixedRows(1);
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.setTextMatrix(r, c, QString::number((r * 7919 + c * 104729) % 1000));
}

// 10,000 rows of 15 columns written in one batch.
void BM_Fill10000x15(benchmark::State &state)
{
    application();
    for (auto _ : state) {
        Grid g;
        fill(g, 10000, 15);
        benchmark::DoNotOptimize(g.rows());
    }
}
BENCHMARK(BM_Fill10000x15)->Unit(benchmark::kMillisecond);

// The same grid sorted on one column, numbers descending, then laid out on screen.
void BM_Sort10000x15(benchmark::State &state)
{
    application();
    Grid g;
    g.resize(800, 600);
    fill(g, 10000, 15);
    g.topRow();
    int col = 0;
    for (auto _ : state) {
        g.sort(col++ % 15, GridSort::NumericDescending);
        benchmark::DoNotOptimize(g.topRow());
    }
}
BENCHMARK(BM_Sort10000x15)->Unit(benchmark::kMillisecond);

// A list grown one row at a time outside any batch, as windows that append their results do.
void BM_AddItem5000(benchmark::State &state)
{
    application();
    for (auto _ : state) {
        Grid g;
        g.resize(800, 600);
        g.setCols(12);
        g.setRows(1);
        g.setFixedRows(1);
        g.topRow();
        for (int r = 0; r < 5000; ++r)
            g.addItem(QStringLiteral("%1\tBA\t12\t34\t56").arg(r));
        benchmark::DoNotOptimize(g.topRow());
    }
}
BENCHMARK(BM_AddItem5000)->Unit(benchmark::kMillisecond);

// The delay-sequence grid: 91 rows of 4,700 columns, written, sized to its texts and laid out.
void BM_Fill91x4700(benchmark::State &state)
{
    application();
    for (auto _ : state) {
        Grid g;
        g.resize(1000, 600);
        fill(g, 90, 4700);
        g.setFixedCols(1);
        g.autoSize(0, 4699);
        benchmark::DoNotOptimize(g.topRow());
    }
}
BENCHMARK(BM_Fill91x4700)->Unit(benchmark::kMillisecond);

} // namespace
