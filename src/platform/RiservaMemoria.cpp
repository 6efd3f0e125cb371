#include "RiservaMemoria.h"

#include <QTimer>
#include <cstdlib>
#include <memory>
#include <vector>

namespace piattaforma {

namespace {
constexpr int Megabyte = 8;
// Blocks well below the size from which malloc maps one on its own (which freeing gives back to
// the system at once), even at glibc's default of 128 KB: they come from the heap.
constexpr std::size_t Blocco = 64 * 1024;
constexpr int BlocchiPerPasso = 16;   // one MB
constexpr std::size_t Pagina = 4096;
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

} // namespace piattaforma
