#include "analysis/ciclo2/Ambetti.h"
#include <algorithm>
#include <array>
#include <bit>

namespace ciclo2 {

int successivo(int n) { return n % 90 + 1; }
int precedente(int n) { return (n + 88) % 90 + 1; }

std::vector<Ambetto> costruisciAmbetti(const std::vector<int> &scelti)
{
    // Pairs already taken, in both orders: every two chosen numbers, then every ambetto listed.
    std::array<std::array<bool, 91>, 91> usate{};
    auto valido = [](int n) { return n >= 1 && n <= 90; };
    auto segna = [&](int x, int y) {
        if (valido(x) && valido(y)) usate[size_t(x)][size_t(y)] = usate[size_t(y)][size_t(x)] = true;
    };
    const int n = int(scelti.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) segna(scelti[size_t(i)], scelti[size_t(j)]);

    std::vector<Ambetto> ambetti;
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const int a = scelti[size_t(i)], b = scelti[size_t(j)];
            if (!valido(a) || !valido(b)) continue;
            const std::array<std::pair<int, int>, 4> candidati = {
                {{a, successivo(b)}, {a, precedente(b)}, {b, successivo(a)}, {b, precedente(a)}}};
            for (auto [x, y] : candidati) {
                if (x == y || usate[size_t(x)][size_t(y)]) continue;
                ambetti.push_back({i + 1, j + 1, x, y});
                segna(x, y);
            }
        }
    return ambetti;
}

std::vector<Maschera90> coppieAmbetti(const std::vector<Ambetto> &ambetti)
{
    std::vector<Maschera90> coppie;
    coppie.reserve(ambetti.size());
    for (const Ambetto &x : ambetti) {
        const Maschera90 m = bitNumero(x.n1) | bitNumero(x.n2);
        coppie.push_back(contaBit(m) == 2 ? m : 0);
    }
    return coppie;
}

namespace {

// The ambetti found from the numbers drawn: a draw's wheel holds five numbers, so ten pairs at most
// to look up, where running through every ambetto would test some hundreds on every wheel.
class IndiceCoppie
{
public:
    explicit IndiceCoppie(const std::vector<Maschera90> &coppie) : seguente(coppie.size(), -1)
    {
        for (auto &riga : primo) riga.fill(-1);
        for (int k = int(coppie.size()) - 1; k >= 0; --k) {
            const Maschera90 c = coppie[size_t(k)];
            if (c == 0) continue;
            Numeri n;
            if (numeriDi(c, n) != 2 || n[0] < 1 || n[1] > 90) {
                altre.push_back({k, c});
                continue;
            }
            numeri |= c;
            int &testa = primo[size_t(n[0])][size_t(n[1])];
            seguente[size_t(k)] = testa;
            testa = k;
        }
        std::reverse(altre.begin(), altre.end());
    }

    using Numeri = std::array<int, 128>;
    // The bits of the mask in increasing order into n; how many they are.
    static int numeriDi(Maschera90 m, Numeri &n)
    {
        int quanti = 0;
        for (int meta = 0; meta < 2; ++meta)
            for (uint64_t b = uint64_t(m >> (64 * meta)); b != 0; b &= b - 1)
                n[size_t(quanti++)] = 64 * meta + std::countr_zero(b);
        return quanti;
    }

    Maschera90 numeri = 0;                           // every number of some ambetto
    std::array<std::array<int, 91>, 91> primo;       // [x][y], x < y: the first ambetto of x and y, -1 none
    std::vector<int> seguente;                       // the next ambetto of the same two numbers, -1 none
    // A mask that is not two numbers of 1..90 (coppieAmbetti makes none): tested whole, as given.
    std::vector<std::pair<int, Maschera90>> altre;
};

// Every hit of draw e, as ambettiUsciti promises, through the index.
void usciti(const ArchivioEstrazioni &a, int e, int colpo, const SceltaRuote &ruote,
            const SceltaPosizioni &posizioni, const IndiceCoppie &indice, std::vector<ColpoAmbetto> &colpi)
{
    if (!a.valida(e)) return;
    const size_t prima = colpi.size();
    for (int w = 0; w < NumeroRuote; ++w) {
        if (!ruote[w]) continue;
        const Maschera90 estratti = mascheraPosizioni(a, e, w, posizioni);
        for (auto [k, c] : indice.altre)
            if ((estratti & c) == c) colpi.push_back({e, colpo, w, k});
        const Maschera90 m = estratti & indice.numeri;
        if ((m & (m - 1)) == 0) continue;   // fewer than two of them drawn
        IndiceCoppie::Numeri n;
        const int quanti = IndiceCoppie::numeriDi(m, n);
        for (int i = 0; i < quanti; ++i)
            for (int j = i + 1; j < quanti; ++j)
                for (int k = indice.primo[size_t(n[size_t(i)])][size_t(n[size_t(j)])]; k >= 0;
                     k = indice.seguente[size_t(k)])
                    colpi.push_back({e, colpo, w, k});
    }
    // Found wheel by wheel; listed by ambetto, then wheel.
    std::sort(colpi.begin() + std::ptrdiff_t(prima), colpi.end(),
              [](const ColpoAmbetto &x, const ColpoAmbetto &y) {
                  return x.ambetto != y.ambetto ? x.ambetto < y.ambetto : x.ruota < y.ruota;
              });
}

} // namespace

void ambettiUsciti(const ArchivioEstrazioni &a, int e, int colpo, const SceltaRuote &ruote,
                   const SceltaPosizioni &posizioni, const std::vector<Maschera90> &coppie,
                   std::vector<ColpoAmbetto> &colpi)
{
    usciti(a, e, colpo, ruote, posizioni, IndiceCoppie(coppie), colpi);
}

std::vector<std::vector<ColpoAmbetto>> verificaAmbetti(const ArchivioEstrazioni &a,
                                                       const std::vector<FinestraCiclo> &cicli,
                                                       const SceltaRuote &ruote,
                                                       const SceltaPosizioni &posizioni,
                                                       const std::vector<Ambetto> &ambetti,
                                                       const std::function<void(int)> &avanzamento)
{
    const IndiceCoppie indice(coppieAmbetti(ambetti));
    std::vector<std::vector<ColpoAmbetto>> r(cicli.size());
    for (size_t k = 0; k < cicli.size(); ++k) {
        if (avanzamento) avanzamento(int(k) + 1);
        const FinestraCiclo &c = cicli[k];
        const int da = std::max(c.inizio, 1);
        const int a_ = std::min(c.gioco, a.numeroEstrazioni());
        for (int e = da; e <= a_; ++e) usciti(a, e, e - c.inizio + 1, ruote, posizioni, indice, r[k]);
    }
    return r;
}

std::vector<ColpoAmbetto> ambettiNelleEstrazioni(const ArchivioEstrazioni &a, int da, int a_,
                                                 const SceltaRuote &ruote,
                                                 const SceltaPosizioni &posizioni,
                                                 const std::vector<Ambetto> &ambetti)
{
    const IndiceCoppie indice(coppieAmbetti(ambetti));
    std::vector<ColpoAmbetto> colpi;
    for (int e = std::max(da, 1); e <= std::min(a_, a.numeroEstrazioni()); ++e)
        usciti(a, e, e - da + 1, ruote, posizioni, indice, colpi);
    return colpi;
}

} // namespace ciclo2
