#include <QApplication>
#include <QThreadPool>
#include <csignal>
#include "app/Allocatore.h"
#include "app/Avvio.h"
#include "ui/Disposizione.h"

int main(int argc, char *argv[])
{
    // A file grown past the size the system allows this process (ulimit -f) would end the program
    // with no word: ignored, the write that meets the limit fails with EFBIG, and the writer tells it
    // as it tells any other failure, leaving nothing of the file behind.
    std::signal(SIGXFSZ, SIG_IGN);
    impostaAllocatore();
    QApplication app(argc, argv);
    impostaCarattereProgramma();
    // The global thread pool is the painter's: Qt's raster painter cuts every fill taller than about
    // a hundred lines into pieces, hands each to a thread of that pool and waits for them all. The
    // program's fills are small, and waking a thread for each piece cost a window's first opening
    // more than the fills did, so one thread takes them. Work of the program that runs beside the
    // main thread gets a QThreadPool of its own, never this one: here it would queue behind the
    // painting, and painting behind it.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    if (!AvviaProgramma(QCoreApplication::applicationDirPath()))
        return 1;
    return app.exec();
}
