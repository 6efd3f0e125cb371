#include "analysis/ciclo2/Ambetti.h"
#include <algorithm>
#include <array>
#include <bit>

namespace ciclo2 {

namespace {
int contaNumeri(Maschera90 m) { return std::popcount(uint64_t(m)) + std::popcount(uint64_t(m >> 64)); }
}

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
        coppie.push_back(contaNumeri(m) == 2 ? m : 0);
    }
    return coppie;
}

void ambettiUsciti(const ArchivioEstrazioni &a, int e, int colpo, const SceltaRuote &ruote,
                   const SceltaPosizioni &posizioni, const std::vector<Maschera90> &coppie,
                   std::vector<ColpoAmbetto> &colpi)
{
    if (!a.valida(e)) return;
    std::array<Maschera90, NumeroRuote> estratti{};
    Maschera90 tutti = 0;
    for (int w = 0; w < NumeroRuote; ++w)
        if (ruote[w]) tutti |= estratti[w] = mascheraPosizioni(a, e, w, posizioni);
    for (int k = 0; k < int(coppie.size()); ++k) {
        const Maschera90 c = coppie[size_t(k)];
        // Both numbers on some wheel of the draw is needed for both on one wheel.
        if (c == 0 || (tutti & c) != c) continue;
        for (int w = 0; w < NumeroRuote; ++w)
            if (ruote[w] && (estratti[w] & c) == c) colpi.push_back({e, colpo, w, k});
    }
}

std::vector<std::vector<ColpoAmbetto>> verificaAmbetti(const ArchivioEstrazioni &a,
                                                       const std::vector<FinestraCiclo> &cicli,
                                                       const SceltaRuote &ruote,
                                                       const SceltaPosizioni &posizioni,
                                                       const std::vector<Ambetto> &ambetti,
                                                       const std::function<void(int)> &avanzamento)
{
    const std::vector<Maschera90> coppie = coppieAmbetti(ambetti);
    std::vector<std::vector<ColpoAmbetto>> r(cicli.size());
    for (size_t k = 0; k < cicli.size(); ++k) {
        if (avanzamento) avanzamento(int(k) + 1);
        const FinestraCiclo &c = cicli[k];
        const int da = std::max(c.inizio, 1);
        const int a_ = std::min(c.gioco, a.numeroEstrazioni());
        for (int e = da; e <= a_; ++e) ambettiUsciti(a, e, e - c.inizio + 1, ruote, posizioni, coppie, r[k]);
    }
    return r;
}

std::vector<ColpoAmbetto> ambettiNelleEstrazioni(const ArchivioEstrazioni &a, int da, int a_,
                                                 const SceltaRuote &ruote,
                                                 const SceltaPosizioni &posizioni,
                                                 const std::vector<Ambetto> &ambetti)
{
    const std::vector<Maschera90> coppie = coppieAmbetti(ambetti);
    std::vector<ColpoAmbetto> colpi;
    for (int e = std::max(da, 1); e <= std::min(a_, a.numeroEstrazioni()); ++e)
        ambettiUsciti(a, e, e - da + 1, ruote, posizioni, coppie, colpi);
    return colpi;
}

} // namespace ciclo2
