#pragma once
// What the four methods of the Maltese square window share: numbers reduced to 1..90, the walk
// that tests a play over the draws after its case, the month-end cases and the outcome counts.
// Plain data in, plain data out, on the in-memory archive.
#include "core/ArchivioEstrazioni.h"
#include <array>
#include <vector>

namespace quadratomaltese {

// v modulo 90, with 0 read as 90: every number the methods compute lies in 1..90.
int riduci90(int v);

// How a play fared over the draws after its case draw d.
struct EsitoGioco
{
    int estrazione = 0;     // the hit draw; 0 without a hit
    int colpo = 0;          // the hit draw's place among the colpi (1 for the first)
    int quanti = 0;         // numbers of the play in the hit draw
    bool inGioco = false;   // no hit while fewer than `colpi` colpi follow d: the case is still open
    bool positivo() const { return estrazione > 0; }
};

// Tests `giocata` on wheel `ruota` over its colpi: the draws after d in which the wheel holds
// numbers, the first `colpi` of them that exist. A draw in which the wheel was not drawn (the
// Nazionale before it existed and after its end, the war years' gaps) is no colpo: it is passed
// over and not counted. The first colpo holding `minimo` or more of the play's numbers is the hit.
// An archive 0 is no number and an empty place of a play is none either, so neither ever counts.
EsitoGioco verificaGioco(const ArchivioEstrazioni &a, int d, int ruota, Maschera90 giocata, int colpi,
                         int minimo);

// The five numbers of a cinquina with every later copy of a number made empty (0), the first
// copy kept: the play holds only its distinct numbers.
using Cinquina = std::array<int, 5>;
Cinquina togliRipetuti(const Cinquina &c);
Maschera90 maschera(const Cinquina &c);

// Whether wheel `ruota` holds any number in draw d. An archive 0 is no number, so a wheel not drawn
// that day (the Nazionale before it existed and after its end, the war years' gaps) holds none and
// gives a method nothing to compute with: such a draw makes no case.
bool ruotaConNumeri(const ArchivioEstrazioni &a, int d, int ruota);

// The month-end cases on wheel `ruota`, oldest first: every draw i from `scelta` down to 1 whose next
// draw opens a new month and in which the wheel holds numbers, at most `maxCasi` in all; a month end
// without numbers is passed over uncounted and the search goes on back. The latest draw has no next
// draw; it is a case only when `ultimaDelMese` says it closes its month, it is the chosen draw and
// the wheel holds numbers in it, and it then counts towards `maxCasi` without being refused.
std::vector<int> casiFineMese(const ArchivioEstrazioni &a, int scelta, int ruota, int maxCasi,
                              bool ultimaDelMese);

// The four lines of an outcome summary.
struct ConteggioEsiti
{
    int casi = 0, positivi = 0, negativi = 0, inGioco = 0;
};

} // namespace quadratomaltese
