#include "analysis/metodi/StoricoRitardi.h"
#include <algorithm>
#include <bit>
#include <cstdint>

namespace metodi {

namespace {

// The numbers present in draw e on the chosen wheels and positions, one bit each.
Maschera90 presenti(const ArchivioEstrazioni &a, int e, const ParametriSequenze &p, bool tuttePosizioni)
{
    Maschera90 m = 0;
    for (int r = 0; r < NumeroRuote; ++r) {
        if (!p.ruote[r]) continue;
        if (tuttePosizioni) {
            m |= a.maschera(e, r);
            continue;
        }
        for (int pos = 1; pos <= 5; ++pos)
            if (p.posizioni[pos]) m |= bitNumero(a.numero(e, r, pos));
    }
    return m;
}

template <class F> void perOgniBit(Maschera90 m, F f)
{
    for (int meta = 0; meta < 2; ++meta) {
        auto parte = std::uint64_t(m >> (64 * meta));
        while (parte) {
            f(64 * meta + std::countr_zero(parte));
            parte &= parte - 1;
        }
    }
}

} // namespace

RisultatoSequenze calcolaSequenze(const ArchivioEstrazioni &a, const ParametriSequenze &p)
{
    RisultatoSequenze r;
    const bool tuttePosizioni =
        std::all_of(p.posizioni.begin() + 1, p.posizioni.end(), [](bool b) { return b; });
    const bool nessunaPosizione =
        std::none_of(p.posizioni.begin() + 1, p.posizioni.end(), [](bool b) { return b; });
    const bool nessunaRuota = std::none_of(p.ruote.begin(), p.ruote.end(), [](bool b) { return b; });
    const int ultima = p.perPresenze ? 1 : p.inizio;
    const bool siFerma = p.perPresenze && p.presenze > 0;

    // The draw of each number's newest presence so far: one past the end draw before the first,
    // so that the first delay is the count of draws after it up to the end draw.
    std::array<int, 91> ultimaPresenza;
    ultimaPresenza.fill(p.fine + 1);
    Maschera90 attivi = 0;
    for (int n = 1; n <= 90; ++n) attivi |= bitNumero(n);

    if (!nessunaRuota && !nessunaPosizione) {
        for (int e = p.fine; e >= ultima && attivi; --e) {
            const Maschera90 m = presenti(a, e, p, tuttePosizioni) & attivi;
            perOgniBit(m, [&](int n) {
                SequenzaNumero &s = r.numeri[n];
                const int ritardo = ultimaPresenza[n] - e - 1;
                ultimaPresenza[n] = e;
                s.ritardi.push_back(ritardo);
                s.ritardoMassimo = std::max(s.ritardoMassimo, ritardo);
                if (++s.presenze == p.presenze && siFerma) {
                    s.esaminate = p.fine - e + 1;
                    attivi &= ~bitNumero(n);
                }
            });
        }
    }

    for (int n = 1; n <= 90; ++n) {
        SequenzaNumero &s = r.numeri[n];
        if (attivi & bitNumero(n))   // the period's length, or every draw back to draw 1
            s.esaminate = std::max(0, p.fine - ultima + 1);
        r.massimoPresenze = std::max(r.massimoPresenze, s.presenze);
    }
    return r;
}

} // namespace metodi
