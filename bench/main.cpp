#include <QApplication>
#include <QString>
#include <QThreadPool>
#include <benchmark/benchmark.h>
#include "app/Allocatore.h"
#include "ui/Disposizione.h"

namespace {
QtMessageHandler inoltra = nullptr;

// Two notes on the machine the benchmarks run on, not on the program, are left out so that what
// the binary prints is the figures and any real warning: the screen nobody sees telling, whenever
// a window of fixed size is shown on it, that it has no window manager to pass the size to; and a
// session without a runtime folder of its own, for which Qt takes a default one.
void messaggio(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
{
    if (tipo == QtWarningMsg && (testo.startsWith(QLatin1String("This plugin does not support")) ||
                                 testo.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))))
        return;
    inoltra(tipo, contesto, testo);
}
}

// One main for every benchmark: windows and grids need an application object.
int main(int argc, char **argv)
{
    // The allocator set as the program's main sets it: the figures are the program's.
    impostaAllocatore();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    inoltra = qInstallMessageHandler(messaggio);
    QApplication app(argc, argv);
    impostaCarattereProgramma();
    // One painting thread, as the program's main sets it (and says why): the figures are those of
    // the windows as a user gets them.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
