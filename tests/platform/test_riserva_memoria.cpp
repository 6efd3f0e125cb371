// Memory made ready while no window is asked for: what the windows then allocate is memory the
// process already holds, so the system faults on few of its pages.
#include "platform/RiservaMemoria.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <vector>

using namespace piattaforma;

namespace {

long faultMinori()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_minflt;
}

// Pages the system gave the process for the first time while it allocated and wrote `kb` KB in
// blocks of one KB, as a window's widgets are allocated.
long pagineNuove(int kb)
{
    std::vector<char *> blocchi;
    blocchi.reserve(size_t(kb));
    const long prima = faultMinori();
    for (int i = 0; i < kb; ++i) {
        blocchi.push_back(static_cast<char *>(std::malloc(1024)));
        std::memset(blocchi.back(), 1, 1024);
    }
    const long nuove = faultMinori() - prima;
    for (char *b : blocchi) std::free(b);
    return nuove;
}

// Runs the event loop until `contesto` holds no step of the reserve any more.
bool riservaFinita(QObject &contesto, int ms)
{
    QElapsedTimer t;
    t.start();
    while (contesto.findChild<QTimer *>() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !contesto.findChild<QTimer *>();
}

} // namespace

TEST(RiservaMemoria, LaMemoriaDiUnaFinestraEGiaDelProcesso)
{
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory aside: it is the system's allocator that is measured";
#endif
    QObject contesto;
    riservaMemoria(&contesto, 8);
    ASSERT_TRUE(riservaFinita(contesto, 5000));
    // 4 MB, twice what a window's first opening takes: without the reserve about 1,000 new pages.
    EXPECT_LT(pagineNuove(4096), 100);
}

TEST(RiservaMemoria, SiFermaConIlSuoContesto)
{
    auto *contesto = new QObject;
    riservaMemoria(contesto, 8);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 25) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(contesto->findChild<QTimer *>());   // under way
    // What it holds is freed with it and no step runs on (the sanitizers' build sees any use of
    // what is gone).
    delete contesto;
    t.restart();
    while (t.elapsed() < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
