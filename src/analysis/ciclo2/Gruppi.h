#pragma once
// The groups A, B and C of the page "Formazioni classiche": up to ten numbers each, and for each
// group the counts of its numbers that one wheel of one draw may show. A wheel is a hit when every
// group shows an accepted count and the three together reach the sorte; the groups are verified
// cycle by cycle like any formation of the module.
#include "analysis/ciclo2/PresenzeNeiCicli.h"
#include <QString>
#include <array>
#include <vector>

namespace ciclo2 {

constexpr int NumeroGruppi = 3;     // A, B, C
constexpr int PostiGruppo = 10;     // numbers in a group

// The cells of the groups: [g][i] the number in place i + 1 of group g (0 A, 1 B, 2 C), 0 for an
// empty cell.
using CelleGruppi = std::array<std::array<int, PostiGruppo>, NumeroGruppi>;

// The cells to empty so that no number is in two groups: group A stays as it is; a number of B
// already in A or earlier in B goes, and so does a number of C already in A, in B or earlier in C.
using DoppioniGruppi = std::array<std::array<bool, PostiGruppo>, NumeroGruppi>;
DoppioniGruppi doppioniGruppi(const CelleGruppi &celle);

struct RegolaGruppi
{
    std::array<Maschera90, NumeroGruppi> membri{};
    std::array<std::array<bool, 6>, NumeroGruppi> accettati{};   // [g][k]: k numbers accepted
    int sorte = 1;

    // Whether a wheel showing these numbers of the groups (at the chosen positions) is a hit.
    bool uscita(const std::array<int, 5> &numeri, int quanti) const;
};
RegolaGruppi regolaGruppi(const CelleGruppi &celle,
                          const std::array<std::array<bool, 6>, NumeroGruppi> &accettati, int sorte);

// The first hit of the groups in each cycle's window.
std::vector<UscitaCiclo> verificaGruppi(const ArchivioEstrazioni &a, const std::vector<FinestraCiclo> &cicli,
                                        const SceltaRuote &ruote, const SceltaPosizioni &posizioni,
                                        const RegolaGruppi &regola);

// The numbers a cell of the verification grid lists: every run of digits is one number, and those
// from 1 to 90 are kept, in order. " 03 13", "3 13" and "3-13" all give 3 and 13.
std::vector<int> numeriDiCella(const QString &testo);

} // namespace ciclo2
