#include "analysis/cicliambi/EsitiAmbi.h"
#include <algorithm>

namespace cicliambi {

bool amboEsce(const ArchivioEstrazioni &a, int d, int w, const Ambo &x)
{
    const Maschera90 uscita = a.maschera(d, w);
    const Maschera90 primo = bitNumero(x.n1), secondo = bitNumero(x.n2);
    // Neither of its numbers came out on the wheel (or nothing was drawn there).
    if ((uscita & (primo | secondo)) == 0) return false;
    if (cinqueNumeri(uscita)) return primo != 0 && secondo != 0 && primo != secondo && (uscita & primo) && (uscita & secondo);
    // A number held twice (an old or hand-edited archive): counted as the rule reads literally.
    int quanti = 0;
    for (int p = 1; p <= 5; ++p) {
        const int v = a.numero(d, w, p);
        quanti += v != 0 && (v == x.n1 || v == x.n2);
    }
    return quanti == 2;
}

EsitoAmbo esitoAmbo(const ArchivioEstrazioni &a, const Ambo &x, int primo, int ultimo,
                    const SceltaRuoteAmbi &ruote)
{
    EsitoAmbo e;
    // Only a wheel holding one of its numbers can hold the ambo: most are passed over by their bits.
    const Maschera90 numeri = bitNumero(x.n1) | bitNumero(x.n2);
    for (int d = primo; d <= ultimo; ++d) {
        for (int w = 0; w < NumeroRuote; ++w)
            if (ruote[size_t(w)] && (a.maschera(d, w) & numeri) != 0 && amboEsce(a, d, w, x)) e.ruote.push_back(w);
        if (!e.ruote.empty()) {
            e.colpo = d - primo + 1;
            break;
        }
    }
    return e;
}

bool uscitoTra(const ArchivioEstrazioni &a, const Ambo &x, int primo, int ultimo,
               const SceltaRuoteAmbi &ruote)
{
    const Maschera90 coppia = bitNumero(x.n1) | bitNumero(x.n2);
    // A number outside 1..90 has no bit: such an ambo never comes out.
    if (bitNumero(x.n1) == 0 || bitNumero(x.n2) == 0) return false;
    for (int d = std::max(primo, 1); d <= std::min(ultimo, a.numeroEstrazioni()); ++d)
        for (int w = 0; w < NumeroRuote; ++w)
            if (ruote[size_t(w)] && (a.maschera(d, w) & coppia) == coppia) return true;
    return false;
}

std::vector<bool> combinazioniNegative(const ArchivioEstrazioni &a, const std::vector<CicloAmbi> &cicli,
                                       const SceltaRuoteAmbi &ruote,
                                       const std::vector<std::vector<Ambo>> &combinazioni, int n)
{
    std::vector<bool> negative(combinazioni.size(), false);
    // The cycles looked at: 1 to n, short of the oldest listed.
    const int esaminati = std::max(0, std::min(n, int(cicli.size()) - 1));
    if (esaminati < n) return negative;   // fewer cycles than asked: none reaches n
    if (esaminati == 0) {                 // nothing asked: every combination qualifies
        negative.assign(combinazioni.size(), true);
        return negative;
    }

    // Every ambo counted once, over the cycles looked at only.
    std::vector<Ambo> ambi;
    std::vector<int> riga(91 * 91, -1);
    auto indice = [&](Ambo x) -> int {
        if (x.n1 > x.n2) std::swap(x.n1, x.n2);
        if (x.n1 < 1 || x.n2 > 90 || x.n1 == x.n2) return -1;   // such an ambo never comes out
        int &r = riga[size_t(x.n1 * 91 + x.n2)];
        if (r < 0) {
            r = int(ambi.size());
            ambi.push_back(x);
        }
        return r;
    };
    std::vector<std::vector<int>> righe;
    righe.reserve(combinazioni.size());
    for (const auto &c : combinazioni) {
        std::vector<int> r;
        for (const Ambo &x : c) r.push_back(indice(x));
        righe.push_back(std::move(r));
    }
    const std::vector<CicloAmbi> ultimi(cicli.begin(), cicli.begin() + esaminati);
    const ColpiAmbi colpi = contaColpi(a, ultimi, esaminati, ruote, ambi);

    for (size_t i = 0; i < combinazioni.size(); ++i) {
        int vuoti = 0;
        for (int k = 1; k <= esaminati; ++k) {
            bool uscito = false;
            for (int r : righe[i]) uscito |= r >= 0 && colpi.colpo(r, k) > 0;
            vuoti += !uscito;
        }
        negative[i] = vuoti >= n;
    }
    return negative;
}

} // namespace cicliambi
