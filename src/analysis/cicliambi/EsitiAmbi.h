#pragma once
// The counts of the page "Selezione ambi" on the in-memory archive: where an ambo first came out in
// a stretch of draws and on which wheels, whether it came out after the reference draw, and which
// combinations of ambi stayed negative in the latest cycles.
#include "analysis/cicliambi/AmbiNeiCicli.h"
#include "core/ArchivioEstrazioni.h"
#include <array>
#include <vector>

namespace cicliambi {

using SceltaRuoteAmbi = std::array<bool, NumeroRuote>;

// The first draw of a stretch in which the ambo came out on a chosen wheel: its place in the
// stretch (`colpo`, 1 for the stretch's first draw), and every chosen wheel it came out on in that
// draw, in wheel order. colpo 0: it did not come out.
struct EsitoAmbo
{
    int colpo = 0;
    std::vector<int> ruote;
    bool uscito() const { return colpo > 0; }
};

// Whether the ambo came out in draw d on wheel w by the hit rule of the window: exactly two of the
// wheel's five numbers are one of the ambo's numbers (an archive 0 is no number).
bool amboEsce(const ArchivioEstrazioni &a, int d, int w, const Ambo &x);

// The outcome of the ambo over draws primo..ultimo (primo may be 0, the index that holds no draw:
// it takes place 1 and never hits).
EsitoAmbo esitoAmbo(const ArchivioEstrazioni &a, const Ambo &x, int primo, int ultimo,
                    const SceltaRuoteAmbi &ruote);

// Whether both numbers of the ambo were among the five numbers of a chosen wheel in a draw from
// primo to ultimo.
bool uscitoTra(const ArchivioEstrazioni &a, const Ambo &x, int primo, int ultimo,
               const SceltaRuoteAmbi &ruote);

// For each combination (its ambi), whether it was negative in each of the n latest cycles: none of
// its ambi came out in cycle k for every k from 1 to n. Only the cycles before the oldest listed one
// are looked at, so with n of cycli.size() or more nothing is negative enough, and with n of 0 or
// less every combination is.
std::vector<bool> combinazioniNegative(const ArchivioEstrazioni &a, const std::vector<CicloAmbi> &cicli,
                                       const SceltaRuoteAmbi &ruote,
                                       const std::vector<std::vector<Ambo>> &combinazioni, int n);

} // namespace cicliambi
