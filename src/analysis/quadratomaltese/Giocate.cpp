/*
 * Shared helpers of the window's methods: values reduced into 1..90, a play tested over the colpi
 * after its case, cinquine turned into bit masks, and month-end cases listed. Both the test and
 * the case list read archive masks, where a zero mask means the wheel was not drawn that day.
 */
#include "analysis/quadratomaltese/Giocate.h"
#include <bit>

namespace quadratomaltese {

int riduci90(int v)
{
    const int r = v % 90;
    // C++ % keeps the sign of v, so a negative remainder is lifted by 90: -5 gives 85, and 180
    // gives 90.
    return r == 0 ? 90 : (r < 0 ? r + 90 : r);
}

EsitoGioco verificaGioco(const ArchivioEstrazioni &a, int d, int ruota, Maschera90 giocata, int colpi,
                         int minimo)
{
    EsitoGioco e;
    giocata &= ~Maschera90(1);   // bit 0 would be an empty place
    if (colpi < 1) return e;   // a window of no colpi is over before it starts
    const int ultima = a.numeroEstrazioni();
    int colpo = 0;
    for (int j = d + 1; j <= ultima; ++j) {
        const Maschera90 uscita = a.maschera(j, ruota);
        if (!uscita) continue;   // the wheel not drawn that day: no colpo
        ++colpo;
        const int quanti = contaBit(uscita & giocata);
        if (quanti >= minimo) {
            e.estrazione = j;
            e.colpo = colpo;
            e.quanti = quanti;
            return e;
        }
        // This is checked after the hit test, so the last colpo of the window can still be a hit.
        if (colpo == colpi) return e;   // the window is over: negative
    }
    e.inGioco = true;   // the archive ends before the window does
    return e;
}

Cinquina togliRipetuti(const Cinquina &c)
{
    Cinquina r = c;
    // For example, {5,7,5,9,7} becomes {5,7,0,9,0}.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 5; ++b)
            if (r[b] == r[a]) r[b] = 0;
    return r;
}

Maschera90 maschera(const Cinquina &c)
{
    Maschera90 m = 0;
    for (int n : c) m |= bitNumero(n);
    return m;
}

bool ruotaConNumeri(const ArchivioEstrazioni &a, int d, int ruota)
{
    return a.maschera(d, ruota) != 0;
}

std::vector<int> casiFineMese(const ArchivioEstrazioni &a, int scelta, int ruota, int maxCasi,
                              bool ultimaDelMese)
{
    const int ultima = a.numeroEstrazioni();
    std::vector<int> casi;
    if (ultimaDelMese && scelta == ultima && ruotaConNumeri(a, scelta, ruota)) casi.push_back(scelta);
    for (int i = std::min(scelta, ultima); i >= 1; --i) {
        // The i + 1 > ultima test keeps progressivoMese inside the archive, so the latest draw
        // enters only through the check above.
        if (i + 1 > ultima || a.progressivoMese(i + 1) != 1 || !ruotaConNumeri(a, i, ruota)) continue;
        if (int(casi.size()) + 1 > maxCasi) break;
        casi.push_back(i);
    }
    // Cases are gathered newest first and returned oldest first.
    return {casi.rbegin(), casi.rend()};
}

} // namespace quadratomaltese
