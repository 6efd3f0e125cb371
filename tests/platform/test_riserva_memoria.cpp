// Memory made ready while no window is asked for: what the windows then allocate is memory the
// process already holds, so the system faults on few of its pages.
#include "app/Allocatore.h"
#include "platform/RiservaMemoria.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <vector>

using namespace piattaforma;

namespace {

// What is measured is the system's allocator, which the sanitizers' build replaces.
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
constexpr bool AllocatoreDiSistema = false;
#else
constexpr bool AllocatoreDiSistema = true;
#endif

long faultMinori()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_minflt;
}

constexpr std::size_t KB = 1024, MB = 1024 * KB;

// Pages the system gave the process for the first time while it allocated and wrote `byte` bytes in
// blocks of `blocco` bytes.
long pagineNuove(std::size_t byte, std::size_t blocco)
{
    std::vector<char *> blocchi;
    blocchi.reserve(byte / blocco);
    const long prima = faultMinori();
    for (std::size_t i = 0; i < byte / blocco; ++i) {
        blocchi.push_back(static_cast<char *>(std::malloc(blocco)));
        std::memset(blocchi.back(), 1, blocco);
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
    if (!AllocatoreDiSistema) GTEST_SKIP() << "the sanitizer's allocator keeps freed memory aside";
    ASSERT_TRUE(impostaAllocatore());
    QObject contesto;
    riservaMemoria(&contesto);
    ASSERT_TRUE(riservaFinita(contesto, 5000));
    // 4 MB in blocks of one KB, as a window's widgets are allocated, twice what a window's first
    // opening takes: without the reserve about 1,000 new pages.
    EXPECT_LT(pagineNuove(4 * MB, KB), 100);
}

// The allocator's settings that keep the reserve keep big blocks' memory too: the cells of the
// biggest grids (17 MB in one block) filled again find the pages of the last fill (4,300 new ones
// each time were such blocks mapped on their own).
TEST(RiservaMemoria, UnBloccoGrandeRiempitoDiNuovoTrovaLeSuePagine)
{
    if (!AllocatoreDiSistema) GTEST_SKIP() << "the sanitizer's allocator keeps freed memory aside";
    ASSERT_TRUE(impostaAllocatore());
    pagineNuove(17 * MB, 17 * MB);
    EXPECT_LT(pagineNuove(17 * MB, 17 * MB), 100);
}

TEST(RiservaMemoria, SiFermaConIlSuoContesto)
{
    auto *contesto = new QObject;
    riservaMemoria(contesto);
    // The reserve's steps are the beats of a timer the context holds.
    QPointer<QTimer> passo = contesto->findChild<QTimer *>();
    ASSERT_TRUE(passo);
    int passi = 0;
    QObject::connect(passo, &QTimer::timeout, [&] { ++passi; });
    QElapsedTimer t;
    t.start();
    while (passi == 0 && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Under way: a step run, not the eight.
    ASSERT_GT(passi, 0);
    ASSERT_LT(passi, 8);
    ASSERT_TRUE(passo);
    // What it holds is freed with it (the sanitizers' build sees any use of what is gone, and any
    // block left behind), and no step runs after it: its timer went with the context.
    delete contesto;
    EXPECT_FALSE(passo);
}
