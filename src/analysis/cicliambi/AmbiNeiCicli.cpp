#include "analysis/cicliambi/AmbiNeiCicli.h"
#include "core/Tabelle.h"
#include <algorithm>
#include <bit>

namespace cicliambi {

std::vector<CicloAmbi> tagliaCicliContigui(int riferimento, int durata, int numeroCicli)
{
    std::vector<CicloAmbi> cicli;
    if (durata < 1 || numeroCicli < 1) return cicli;
    for (int k = 1, fine = riferimento; fine >= 1 && k <= numeroCicli; ++k, fine -= durata)
        cicli.push_back({k, std::max(0, fine - durata + 1), fine});
    return cicli;
}

std::vector<Ambo> generaAmbi(const std::function<bool(int, int)> &preso,
                             const std::function<void(int)> &avanzamento)
{
    std::vector<Ambo> ambi;
    for (int a = 1; a <= 89; ++a) {
        if (avanzamento) avanzamento(a);
        for (int b = a + 1; b <= 90; ++b)
            if (preso(a, b)) ambi.push_back({a, b});
    }
    return ambi;
}

std::vector<Ambo> ambiDeiNumeri(const InsiemeNumeri &scelti, const std::function<void(int)> &avanzamento)
{
    return generaAmbi([&](int a, int b) { return scelti[a] && scelti[b]; }, avanzamento);
}

std::vector<Ambo> ambiDelCapogioco(int capogioco, const std::function<void(int)> &avanzamento)
{
    return generaAmbi([&](int a, int b) { return a == capogioco || b == capogioco; }, avanzamento);
}

std::vector<Ambo> ambiDeiDueElenchi(const InsiemeNumeri &primo, const InsiemeNumeri &secondo,
                                    const std::function<void(int)> &avanzamento)
{
    return generaAmbi([&](int a, int b) { return (primo[a] && secondo[b]) || (primo[b] && secondo[a]); },
                      avanzamento);
}

InsiemeNumeri numeriFormazione(char tipo, int v)
{
    InsiemeNumeri scelti{};
    for (int n = 1; n <= 90; ++n) {
        switch (tipo) {
        case 'D': scelti[n] = DecinaNumero[n] == v; break;
        case 'C': scelti[n] = CadenzaNumero[n] == v; break;
        case 'F': scelti[n] = FiguraNumero[n] == v; break;
        default: break;
        }
    }
    return scelti;
}

namespace {

constexpr int Lato = 91;   // pair (a, b) at a * 91 + b
// Up to this many ambi, each is looked for in a wheel by its bits; beyond, the wheel's ten pairs are
// looked up, which costs the same however many ambi are listed.
constexpr size_t AmbiPerMaschera = 32;

// The lowest number of a mask that holds one.
int bitPiuBasso(Maschera90 m)
{
    const uint64_t basso = uint64_t(m);
    return basso != 0 ? std::countr_zero(basso) : 64 + std::countr_zero(uint64_t(m >> 64));
}

// Where each wanted pair's counts go: the row of its first listing, -1 for a pair not wanted.
class IndiceAmbi
{
public:
    explicit IndiceAmbi(const std::vector<Ambo> &ambi) : m_riga(size_t(Lato * Lato), -1)
    {
        for (size_t i = 0; i < ambi.size(); ++i) {
            const Ambo &x = ambi[i];
            if (x.n1 < 1 || x.n2 > 90 || x.n1 >= x.n2) continue;
            int &r = m_riga[size_t(x.n1 * Lato + x.n2)];
            if (r < 0) r = int(i);
        }
    }
    int riga(int x, int y) const
    {
        return x < y ? m_riga[size_t(x * Lato + y)] : m_riga[size_t(y * Lato + x)];
    }

private:
    std::vector<int> m_riga;
};

} // namespace

ColpiAmbi contaColpi(const ArchivioEstrazioni &a, const std::vector<CicloAmbi> &cicli, int numeroCicli,
                     const std::array<bool, NumeroRuote> &ruote, std::vector<Ambo> ambi)
{
    ColpiAmbi r;
    r.numeroCicli = std::max(0, numeroCicli);
    r.ambi = std::move(ambi);
    const size_t n = r.ambi.size(), colonne = size_t(r.numeroCicli);
    r.colpi.assign(n * colonne, 0);
    r.cc.assign(n, 0);
    r.np.assign(n, 0);
    const IndiceAmbi indice(r.ambi);
    const int ultima = a.numeroEstrazioni();

    // A short list (a selection, a few combinations) is looked for in a wheel of five different
    // numbers through the listed ambi of each of its numbers: those met twice came out. The long
    // lists take each wheel's ten pairs, which costs the same however many ambi are listed.
    std::vector<size_t> cercati;                  // the first listing of each pair counted
    std::array<uint32_t, Lato> conNumero{};       // [n]: the cercati with the number n, by bit
    Maschera90 numeriCercati = 0;
    const bool pochi = n <= AmbiPerMaschera;
    if (pochi)
        for (size_t i = 0; i < n; ++i) {
            const Ambo &x = r.ambi[i];
            if (x.n1 < 1 || x.n2 > 90 || x.n1 >= x.n2 || indice.riga(x.n1, x.n2) != int(i)) continue;
            const uint32_t bit = uint32_t(1) << cercati.size();
            conNumero[size_t(x.n1)] |= bit;
            conNumero[size_t(x.n2)] |= bit;
            numeriCercati |= bitNumero(x.n1) | bitNumero(x.n2);
            cercati.push_back(i);
        }

    for (const CicloAmbi &c : cicli) {
        // No pair listed: nothing to count (and no column to point into).
        if (c.numero < 1 || c.numero > r.numeroCicli || r.colpi.empty()) continue;
        uint16_t *colonna = r.colpi.data() + (c.numero - 1);
        auto segna = [&](int x, int y) {
            const int i = indice.riga(x, y);
            if (i >= 0) ++colonna[size_t(i) * colonne];
        };
        // Index 0 and the indices past the archive hold no numbers.
        for (int d = std::max(1, c.inizio); d <= std::min(c.fine, ultima); ++d) {
            for (int w = 0; w < NumeroRuote; ++w) {
                if (!ruote[size_t(w)]) continue;
                if (pochi) {
                    const Maschera90 uscita = a.maschera(d, w);
                    if (uscita == 0) continue;   // nothing drawn on the wheel
                    if (cinqueNumeri(uscita)) {
                        uint32_t una = 0, due = 0;
                        for (Maschera90 m = uscita & numeriCercati; m != 0; m &= m - 1) {
                            const uint32_t con = conNumero[size_t(bitPiuBasso(m))];
                            due |= una & con;
                            una |= con;
                        }
                        for (; due != 0; due &= due - 1)
                            ++colonna[cercati[size_t(std::countr_zero(due))] * colonne];
                        continue;
                    }
                }
                int v[5];
                bool ripetuto = false;
                for (int p = 0; p < 5; ++p) {
                    v[p] = a.numero(d, w, p + 1);
                    for (int q = 0; q < p; ++q) ripetuto |= v[p] != 0 && v[p] == v[q];
                }
                if (!ripetuto) {
                    for (int p = 0; p < 5; ++p)
                        for (int q = p + 1; q < 5; ++q)
                            if (v[p] && v[q]) segna(v[p], v[q]);
                    continue;
                }
                // A repeated number: the pairs {x, y} of which exactly two of the five are one.
                int quante[91] = {};
                for (int p = 0; p < 5; ++p) ++quante[v[p]];
                for (int x = 1; x <= 90; ++x) {
                    if (quante[x] == 2) {
                        for (int y = 1; y <= 90; ++y)
                            if (y != x && quante[y] == 0) segna(x, y);
                    } else if (quante[x] == 1) {
                        for (int y = x + 1; y <= 90; ++y)
                            if (quante[y] == 1) segna(x, y);
                    }
                }
            }
        }
    }

    // A pair listed twice shows the same counts on each of its rows.
    for (size_t i = 0; i < n; ++i) {
        const Ambo &x = r.ambi[i];
        if (x.n1 < 1 || x.n2 > 90 || x.n1 >= x.n2) continue;
        const int prima = indice.riga(x.n1, x.n2);
        if (prima != int(i))
            std::copy_n(r.colpi.begin() + std::ptrdiff_t(size_t(prima) * colonne), colonne,
                        r.colpi.begin() + std::ptrdiff_t(i * colonne));
        for (size_t k = 0; k < colonne; ++k) {
            const int h = r.colpi[i * colonne + k];
            r.cc[i] += h > 0;
            r.np[i] += h;
        }
    }
    return r;
}

} // namespace cicliambi
