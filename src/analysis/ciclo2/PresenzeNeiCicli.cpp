/*
 * Cuts the draw archive into cycle windows and measures numbers and formations within them.
 * tagliaCicliConSalto lays the windows back from a reference draw. contaPresenzeNeiCicli counts
 * each number's appearances in each window. primaUscita and verificaFormazione find the first draw
 * of each window in which a formation hits under an optional rule. miglioriFormazioni ranks pairs
 * or triples by the cycles covered by the union of their numbers' masks. Every scan reads a window
 * from inizio to gioco, clipped to draws 1..numeroEstrazioni, and mascheraPosizioni turns one
 * wheel of one draw into a set of numbers.
 */
#include "analysis/ciclo2/PresenzeNeiCicli.h"
#include <algorithm>
#include <bit>

namespace ciclo2 {

namespace {

// True when all five positions are chosen, which lets mascheraPosizioni use the archive's
// whole-wheel mask.
bool tutte(const SceltaPosizioni &posizioni)
{
    for (int p = 1; p <= 5; ++p)
        if (!posizioni[p]) return false;
    return true;
}

} // namespace

std::vector<int> elencoRuote(const SceltaRuote &ruote)
{
    std::vector<int> r;
    // Chosen wheel indices come out in ascending order, so every scan visits the wheels in the
    // same order.
    for (int w = 0; w < NumeroRuote; ++w)
        if (ruote[w]) r.push_back(w);
    return r;
}

std::vector<FinestraCiclo> tagliaCicliConSalto(int riferimento, int durata, int salto, int colpi,
                                       int numeroCicli)
{
    std::vector<FinestraCiclo> cicli;
    // The lists never offer a length below 1; a step of 0 would never leave the reference.
    const int passo = std::max(1, durata + salto);
    int j = 0;
    // Windows are laid back one step at a time until the index drops below 1 or numeroCicli
    // windows exist. Example: reference 100, length 10, skip 2 and 5 colpi make cycle 1 run inizio
    // 89, fine 98, gioco 93; the next i is 88, giving 77, 86 and 81. inizio may fall below 1, and
    // the scans clip it.
    for (int i = riferimento; i >= 1; i -= passo) {
        if (++j > numeroCicli) break;
        FinestraCiclo c;
        c.numero = j;
        c.inizio = i - salto - durata + 1;
        c.fine = i - salto;
        c.gioco = c.inizio + colpi - 1;
        cicli.push_back(c);
    }
    return cicli;
}

Maschera90 mascheraPosizioni(const ArchivioEstrazioni &a, int e, int r, const SceltaPosizioni &posizioni)
{
    if (tutte(posizioni)) return a.maschera(e, r);
    Maschera90 m = 0;
    for (int p = 1; p <= 5; ++p)
        if (posizioni[p]) m |= bitNumero(a.numero(e, r, p));
    return m;
}

bool PresenzeCicli::inTutti(int n) const
{
    // With no cycles this returns true.
    for (const auto &c : conteggi)
        if (c[n] == 0) return false;
    return true;
}

int PresenzeCicli::cicliCoperti(int n) const
{
    int k = 0;
    for (const auto &c : conteggi)
        if (c[n] > 0) ++k;
    return k;
}

int PresenzeCicli::totale(int n) const
{
    int s = 0;
    for (const auto &c : conteggi) s += c[n];
    return s;
}

PresenzeCicli contaPresenzeNeiCicli(const ArchivioEstrazioni &a, const std::vector<FinestraCiclo> &cicli,
                            const SceltaRuote &ruote, const SceltaPosizioni &posizioni)
{
    PresenzeCicli r;
    r.conteggi.assign(cicli.size(), {});
    const std::vector<int> elenco = elencoRuote(ruote);
    for (size_t k = 0; k < cicli.size(); ++k) {
        auto &conta = r.conteggi[k];
        // Indices outside the archive hold no numbers: the window is clipped to it.
        const int da = std::max(cicli[k].inizio, 1);
        const int a_ = std::min(cicli[k].gioco, a.numeroEstrazioni());
        for (int e = da; e <= a_; ++e)
            for (int w : elenco)
                for (int p = 1; p <= 5; ++p)
                    if (posizioni[p]) {
                        const int n = a.numero(e, w, p);
                        // A 0 from the archive is an empty slot and is not counted. A number drawn
                        // on several wheels or draws of the window counts each time.
                        if (n > 0) ++conta[n];
                    }
        // massimo is the largest count of any number over all the cycles, not a value kept per
        // cycle.
        for (int n = 1; n <= 90; ++n) r.massimo = std::max<int>(r.massimo, conta[n]);
    }
    return r;
}

int UscitaCiclo::ruoteUscite() const
{
    int k = 0;
    for (int q : quanti)
        if (q > 0) ++k;
    return k;
}

UscitaCiclo primaUscita(const ArchivioEstrazioni &a, const FinestraCiclo &c, const SceltaRuote &ruote,
                        const SceltaPosizioni &posizioni, Maschera90 formazione,
                        const RegolaUscita &regola)
{
    UscitaCiclo u;
    // An empty formation returns the default result, which is not positive.
    if (formazione == 0) return u;
    const int da = std::max(c.inizio, 1);
    const int a_ = std::min(c.gioco, a.numeroEstrazioni());
    for (int e = da; e <= a_; ++e) {
        bool uscita = false;
        for (int w = 0; w < NumeroRuote; ++w) {
            // A wheel with none of the formation's numbers is skipped before the rule is asked, so
            // a rule never sees quanti 0.
            if (!ruote[w] || (mascheraPosizioni(a, e, w, posizioni) & formazione) == 0) continue;
            // The formation's numbers on the wheel, in the order they were drawn.
            std::array<int, 5> numeri{};
            int quanti = 0;
            for (int p = 1; p <= 5; ++p) {
                const int n = a.numero(e, w, p);
                if (posizioni[p] && (bitNumero(n) & formazione)) numeri[size_t(quanti++)] = n;
            }
            // Without a rule, any wheel holding a formation number is a hit.
            if (regola && !regola(numeri, quanti)) continue;
            u.numeri[w] = numeri;
            u.quanti[w] = quanti;
            uscita = true;
        }
        // Every hit wheel of the first such draw is kept. colpo counts from the unclipped inizio.
        if (uscita) {
            u.estrazione = e;
            u.colpo = e - c.inizio + 1;
            return u;
        }
    }
    return u;
}

std::vector<UscitaCiclo> verificaFormazione(const ArchivioEstrazioni &a,
                                            const std::vector<FinestraCiclo> &cicli, const SceltaRuote &ruote,
                                            const SceltaPosizioni &posizioni, Maschera90 formazione,
                                            const RegolaUscita &regola)
{
    std::vector<UscitaCiclo> r;
    r.reserve(cicli.size());
    for (const FinestraCiclo &c : cicli)
        r.push_back(primaUscita(a, c, ruote, posizioni, formazione, regola));
    return r;
}

std::vector<FormazioneCoperta> miglioriFormazioni(const CopertureNumeri &coperture, int dimensione,
                                                  int quante,
                                                  const std::function<void(int)> &avanzamento)
{
    // Two passes over the formations in the order found: the first counts how many cover each
    // number of cycles, which fixes the lowest coverage that makes the list and how many of that
    // coverage fit; the second takes them in that order. The list then needs only a stable sort of
    // the few kept.
    const bool terne = dimensione == 3;
    // Enumerates pairs x < y, or triples x < y < z, in ascending order, with z 0 for pairs. A
    // formation's coverage is the count of cycles in the union of its numbers' masks.
    auto perOgni = [&](bool avanza, auto &&fai) {
        for (int x = 1; x <= (terne ? 88 : 89); ++x) {
            // Progress is reported with x, on the first pass only.
            if (avanza && avanzamento) avanzamento(x);
            for (int y = x + 1; y <= (terne ? 89 : 90); ++y) {
                const MascheraCicli xy = coperture[x] | coperture[y];
                if (!terne)
                    fai(x, y, 0, contaBit(xy));
                else
                    for (int z = y + 1; z <= 90; ++z) fai(x, y, z, contaBit(xy | coperture[z]));
            }
        }
    };

    std::array<int, MassimoCicliMaschera + 1> perCopertura{};
    perOgni(true, [&](int, int, int, int cc) { ++perCopertura[cc]; });

    int soglia = 0;   // the lowest coverage kept...
    int posti = 0;    // ...and how many of it fit
    int sopra = 0;
    // Walks down from the highest coverage, adding up the formations above each level. Example:
    // quante is 10, with 4 formations covering 12 cycles and 9 covering 11. At 12 the total is 4,
    // and at 11 it reaches 13, so soglia is 11 and posti is 6.
    for (int cc = MassimoCicliMaschera; cc >= 1; --cc) {
        if (sopra + perCopertura[cc] >= quante) {
            soglia = cc;
            posti = quante - sopra;
            break;
        }
        sopra += perCopertura[cc];
    }
    if (soglia == 0) {   // fewer than `quante` cover a cycle: all of them
        soglia = 1;
        posti = perCopertura[1];
    }

    std::vector<FormazioneCoperta> elenco;
    elenco.reserve(size_t(std::max(quante, 0)));
    perOgni(false, [&](int x, int y, int z, int cc) {
        // Formations above the threshold always go in; of those at it, only the first posti in
        // enumeration order. soglia is at least 1, so a formation covering no cycle is never
        // listed.
        if (cc < soglia) return;
        if (cc == soglia) {
            if (posti == 0) return;
            --posti;
        }
        elenco.push_back({{x, y, z}, cc});
    });
    // The stable sort keeps enumeration order among equal coverages, so ties stay in ascending x,
    // then y, then z.
    std::stable_sort(elenco.begin(), elenco.end(),
                     [](const FormazioneCoperta &p, const FormazioneCoperta &q) {
                         return p.coperti > q.coperti;
                     });
    return elenco;
}

} // namespace ciclo2
