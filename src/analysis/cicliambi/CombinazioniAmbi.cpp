/*
 * Works out the combinations of two or three ambi by ORing each ambo's cycle mask and counting the
 * bits set. perOgniCombinazione walks every pair or triple in lexicographic order.
 * tutteLeCombinazioni keeps all of them, while miglioriCombinazioni keeps a bounded list ranked by
 * coverage. testoSopraZero reads whether a count cell's leading number is above 0 without
 * converting the text.
 */
#include "analysis/cicliambi/CombinazioniAmbi.h"
#include "core/ArchivioEstrazioni.h"
#include <algorithm>
#include <bit>
#include <cstdint>

namespace cicliambi {

int contaCicli(MascheraCicli m) { return contaBit(m); }

// Skips leading spaces, takes one optional sign, then digits with at most one dot, stopping at the
// first other character. "0.5" and " 12abc" give true; "-3", "00" and "" give false.
bool testoSopraZero(QStringView t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n && t[i].isSpace()) ++i;
    bool negativo = false;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) negativo = t[i++] == u'-';
    bool cifra = false, nonZero = false, punto = false;
    for (; i < n; ++i) {
        const char16_t x = t[i].unicode();
        if (x >= u'0' && x <= u'9') {
            cifra = true;
            nonZero |= x != u'0';
        } else if (x == u'.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    return cifra && nonZero && !negativo;
}

namespace {

// Offers every pair or triple, in lexicographic order, to `prendi(combinazione)`.
template <class F>
void perOgniCombinazione(const std::vector<MascheraCicli> &ambi, int quanti,
                         const std::function<void(int)> &avanzamento, F &&prendi)
{
    const int n = int(ambi.size());
    if (quanti == 2) {
        // The first row stops one before the end, since the last row has no partner; progress is
        // reported once per first row.
        for (int i = 0; i + 1 < n; ++i) {
            if (avanzamento) avanzamento(i + 1);
            for (int j = i + 1; j < n; ++j)
                prendi(Combinazione{{i, j, -1}, contaCicli(ambi[size_t(i)] | ambi[size_t(j)])});
        }
    } else if (quanti == 3) {
        for (int i = 0; i + 2 < n; ++i) {
            if (avanzamento) avanzamento(i + 1);
            for (int j = i + 1; j + 1 < n; ++j) {
                // The pair's union is computed once and reused for every third row.
                const MascheraCicli ij = ambi[size_t(i)] | ambi[size_t(j)];
                for (int k = j + 1; k < n; ++k)
                    prendi(Combinazione{{i, j, k}, contaCicli(ij | ambi[size_t(k)])});
            }
        }
    }
}

} // namespace

std::vector<Combinazione> tutteLeCombinazioni(const std::vector<MascheraCicli> &ambi, int quanti)
{
    std::vector<Combinazione> tutte;
    perOgniCombinazione(ambi, quanti, {}, [&](const Combinazione &c) { tutte.push_back(c); });
    return tutte;
}

std::vector<Combinazione> miglioriCombinazioni(const std::vector<MascheraCicli> &ambi, int quanti,
                                               int posti, const std::function<void(int)> &avanzamento)
{
    std::vector<Combinazione> elenco;   // ranked: coverage down, equal ones in order of entry
    if (posti < 1) return elenco;
    elenco.reserve(size_t(posti));
    perOgniCombinazione(ambi, quanti, avanzamento, [&](const Combinazione &c) {
        const bool pieno = int(elenco.size()) == posti;
        // A candidate must strictly beat the last place, or 0 while the list is not full, so a
        // zero-coverage combination never enters. With [5, 4, 4] full, a 4 is rejected, while a 5
        // drops the last 4 and yields [5, 5, 4].
        if (c.copertura <= (pieno ? elenco.back().copertura : 0)) return;
        if (pieno) elenco.pop_back();
        // After the equal ones already listed, before the first lower one.
        const auto dove = std::upper_bound(elenco.begin(), elenco.end(), c.copertura,
                                           [](int cc, const Combinazione &x) { return cc > x.copertura; });
        elenco.insert(dove, c);
    });
    return elenco;
}

} // namespace cicliambi
