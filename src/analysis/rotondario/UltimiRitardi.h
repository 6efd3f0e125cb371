#pragma once
// The current delay and the four previous delays of every number on a set of wheels, counted back
// from the reference draw, with their average and two indices.
#include "core/ArchivioEstrazioni.h"
#include <array>

namespace rotondario {

struct UltimiRitardiNumero
{
    std::array<int, 5> ritardi{};        // g1 (the current delay) .. g5; valid up to trovati
    int trovati = 0;                     // appearances found, at most 5
    std::array<bool, 5> piuRuote{};      // the draw that closed the gap had the number on 2+ wheels

    int somma() const;                   // missing delays count 0
    double media() const { return somma() / 5.0; }
    int ne() const { return somma() + 4; }
    double ic() const { return (trovati > 0 ? ritardi[0] : 0) / (ne() / 5.0); }
};

// [n] for the numbers 1..90; [0] unused. An empty wheel set finds nothing.
std::array<UltimiRitardiNumero, 91> ultimiRitardi(const ArchivioEstrazioni &a, int riferimento,
                                                  const std::array<bool, NumeroRuote> &ruote);

} // namespace rotondario
