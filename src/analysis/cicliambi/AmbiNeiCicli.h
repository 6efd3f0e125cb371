#pragma once
// The counts of the window "Gli ambi nei cicli", on the in-memory archive: the cycles cut back from
// a reference draw, the sets of ambi the window counts (the pairs of the chosen numbers, of a
// capogioco, across two lists of numbers) and the hits of each ambo cycle by cycle on the chosen
// wheels. Plain data in, plain data out: the window reads its controls, runs these, and writes its
// grids once.
#include "core/ArchivioEstrazioni.h"
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace cicliambi {

// One cycle of the cycle table; cycle 1 ends on the reference draw.
struct CicloAmbi
{
    int numero = 0;   // "NC"
    int inizio = 0;   // first draw; 0 when the cycle reaches back before the archive
    int fine = 0;     // last draw
};

// Cycles of `durata` draws counted back from `riferimento`, consecutive and without overlap, at most
// `numeroCicli`, listed while their last draw is at least 1. A cycle that would begin before draw 1
// begins at 0, the index that holds no draw: it shows "0" with an empty date and adds no hit.
std::vector<CicloAmbi> tagliaCicliContigui(int riferimento, int durata, int numeroCicli);

// A pair of numbers, the smaller first.
struct Ambo
{
    int n1 = 0;
    int n2 = 0;
    bool operator==(const Ambo &) const = default;
};

// Numbers 1..90 chosen on a board ([0] unused).
using InsiemeNumeri = std::array<bool, 91>;

// Every pair (a, b), a from 1 to 89 and b from a + 1 to 90, that `preso` takes, in that order;
// `avanzamento(a)` is called before each first number a (89 calls).
std::vector<Ambo> generaAmbi(const std::function<bool(int a, int b)> &preso,
                             const std::function<void(int)> &avanzamento = {});
// The pairs of the chosen numbers.
std::vector<Ambo> ambiDeiNumeri(const InsiemeNumeri &scelti,
                                const std::function<void(int)> &avanzamento = {});
// The 89 pairs of the capogioco with every other number (none for a capogioco outside 1..90).
std::vector<Ambo> ambiDelCapogioco(int capogioco, const std::function<void(int)> &avanzamento = {});
// Each pair of two different numbers, one chosen in the first list and the other in the second,
// once, whichever list holds which.
std::vector<Ambo> ambiDeiDueElenchi(const InsiemeNumeri &primo, const InsiemeNumeri &secondo,
                                    const std::function<void(int)> &avanzamento = {});

// The numbers of one formation: tipo 'D' the decade v (90 in decade 0), 'C' the cadence v, 'F' the
// figure v (n mod 9, 0 read as 9); any other type chooses nothing.
InsiemeNumeri numeriFormazione(char tipo, int v);

// Whether a wheel's numbers (its mask, five bits at most) are five different ones, as nearly every
// wheel holds: there, exactly two of the five are an ambo's numbers when both are among them. With
// its four lowest bits cleared, such a mask keeps one.
inline bool cinqueNumeri(Maschera90 m)
{
    m &= m - 1;
    m &= m - 1;
    m &= m - 1;
    m &= m - 1;
    return m != 0;
}

// Hits of a list of ambi cycle by cycle.
struct ColpiAmbi
{
    int numeroCicli = 0;            // cycle columns, as many as asked even when fewer cycles exist
    std::vector<Ambo> ambi;         // the rows, in the order given
    std::vector<uint16_t> colpi;    // [i * numeroCicli + k - 1]: hits of ambo i in cycle k
    std::vector<int> cc;            // cycles with at least one hit
    std::vector<int> np;            // hits over all cycles
    int colpo(int i, int k) const { return colpi[size_t(i) * size_t(numeroCicli) + size_t(k - 1)]; }
};

// A hit is one draw of a cycle and one chosen wheel in which both numbers of the ambo are among the
// wheel's five numbers; an ambo out on two chosen wheels in one draw scores 2. Each (draw, wheel)
// is read once and its ten pairs are counted where they are wanted. A wheel that holds a number
// twice (an old or hand-edited archive) is counted as the rule reads literally: an ambo scores when
// exactly two of the five numbers are one of its numbers.
ColpiAmbi contaColpi(const ArchivioEstrazioni &a, const std::vector<CicloAmbi> &cicli, int numeroCicli,
                     const std::array<bool, NumeroRuote> &ruote, std::vector<Ambo> ambi);

} // namespace cicliambi
