#include "RiservaMemoria.h"

#include <QTimer>
#include <cstdlib>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace piattaforma {

namespace {
constexpr int Megabyte = 8;
// Blocks well below the size from which malloc maps one on its own (which freeing gives back to
// the system at once), even at glibc's default of 128 KB: they come from the heap.
constexpr std::size_t Blocco = 64 * 1024;
constexpr int BlocchiPerPasso = 16;   // one MB
constexpr std::size_t Pagina = 4096;

int passiEseguiti = 0;

#ifdef __GLIBC__
// M_TOP_PAD: when free() gives the top of the heap back to the system, this much of it stays, so
// the reserve, freed at the top, stays with the process. Setting any of glibc's settings stops it
// from moving its two thresholds as blocks are freed, which it raised after the first large block
// (up to 32 MB for a block mapped on its own, twice that for giving the top back): the big grids'
// cells (17 MB) then came from the heap and their pages stayed for the next fill. Both are set
// where glibc raises them at most. The settings are to be changed while the process has one
// thread: so as the program loads. The sanitizers' allocator ignores them.
bool impostaAllocatore()
{
    constexpr int SogliaMappa = sizeof(long) == 8 ? 32 * 1024 * 1024 : 512 * 1024;
    const bool margine = mallopt(M_TOP_PAD, Megabyte * 1024 * 1024) == 1;
    const bool mappa = mallopt(M_MMAP_THRESHOLD, SogliaMappa) == 1;
    const bool cima = mallopt(M_TRIM_THRESHOLD, 2 * SogliaMappa) == 1;
    return margine && mappa && cima;
}
[[maybe_unused]] const bool allocatoreImpostato = impostaAllocatore();
#endif
} // namespace

void riservaMemoria(QObject *contesto)
{
    struct Riserva
    {
        std::vector<char *> blocchi;
        int restanti = Megabyte;
        void libera()
        {
            // From the top down, each block joins the free top of the heap as it goes.
            for (auto it = blocchi.rbegin(); it != blocchi.rend(); ++it) std::free(*it);
            blocchi.clear();
        }
        ~Riserva() { libera(); }
    };
    auto riserva = std::make_shared<Riserva>();
    auto *timer = new QTimer(contesto);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [riserva, timer] {
        ++passiEseguiti;
        for (int i = 0; i < BlocchiPerPasso; ++i) {
            auto *b = static_cast<char *>(std::malloc(Blocco));
            if (!b)
                break;
            for (std::size_t o = 0; o < Blocco; o += Pagina) static_cast<volatile char *>(b)[o] = 0;
            riserva->blocchi.push_back(b);
        }
        if (--riserva->restanti > 0)
            return;
        riserva->libera();
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

int passiRiservaMemoria()
{
    return passiEseguiti;
}

} // namespace piattaforma
