#include "analysis/quadratomaltese/Giocate.h"
#include <bit>

int riduci90(int v)
{
    const int r = v % 90;
    return r == 0 ? 90 : (r < 0 ? r + 90 : r);
}

static int quantiNumeri(Maschera90 m)
{
    return std::popcount(quint64(m)) + std::popcount(quint64(m >> 64));
}

EsitoGioco verificaGioco(const Archivio &a, int d, int ruota, Maschera90 giocata, int colpi,
                         int minimo)
{
    EsitoGioco e;
    giocata &= ~Maschera90(1);   // bit 0 would be an empty place
    const int ultima = a.numeroEstrazioni();
    for (int j = d + 1; j <= d + colpi && j <= ultima; ++j) {
        const int quanti = quantiNumeri(a.maschera(j, ruota) & giocata);
        if (quanti >= minimo) {
            e.estrazione = j;
            e.colpo = j - d;
            e.quanti = quanti;
            return e;
        }
    }
    e.inGioco = ultima - d < colpi;
    return e;
}
