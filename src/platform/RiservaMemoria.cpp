#include "RiservaMemoria.h"

#include <QTimer>
#include <cstdlib>
#include <memory>
#include <vector>

namespace piattaforma {

namespace {
// Below the size from which malloc maps memory of its own for a block (128 KB at least), which
// freeing gives back to the system at once: these blocks come from the heap.
constexpr std::size_t Blocco = 64 * 1024;
constexpr int BlocchiPerPasso = 16;   // one MB
constexpr std::size_t Pagina = 4096;
} // namespace

void riservaMemoria(QObject *contesto, int megabyte)
{
    struct Riserva
    {
        std::vector<char *> blocchi;
        int passi;
        ~Riserva()
        {
            for (auto it = blocchi.rbegin(); it != blocchi.rend(); ++it) std::free(*it);
        }
    };
    auto riserva = std::make_shared<Riserva>();
    riserva->passi = megabyte;
    auto *timer = new QTimer(contesto);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [riserva, timer] {
        for (int i = 0; i < BlocchiPerPasso; ++i) {
            auto *b = static_cast<char *>(std::malloc(Blocco));
            if (!b)
                break;
            for (std::size_t o = 0; o < Blocco; o += Pagina) static_cast<volatile char *>(b)[o] = 0;
            riserva->blocchi.push_back(b);
        }
        if (--riserva->passi > 0)
            return;
        // The last block, cut from the top of the heap after the others, stays: freed, the blocks
        // would join that top, which malloc gives back to the system beyond 128 KB. Below it they
        // become one free stretch that the next allocations are cut from.
        static auto *confini = new std::vector<char *>;   // held to the end, never destroyed
        if (!riserva->blocchi.empty()) {
            confini->push_back(riserva->blocchi.back());
            riserva->blocchi.pop_back();
        }
        timer->stop();
        timer->deleteLater();   // its slot, and with it the last hold on the blocks, go with it
    });
    timer->start();
}

} // namespace piattaforma
