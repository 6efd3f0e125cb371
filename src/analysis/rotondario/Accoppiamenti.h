#pragma once
// Pairing of the listed formulas: every two of them played together over the cycles of the search.
#include "analysis/rotondario/StatisticaFormula.h"
#include <functional>
#include <vector>

namespace rotondario {

// A formula of the list, by its row, with its outcome in every cycle.
struct FormulaValutata
{
    int riga = 0;
    std::vector<EsitoCiclo> esiti;
};

// One row of the pair table.
struct Coppia
{
    int prima = 0, seconda = 0;   // rows of the formula list, prima < seconda
    int presenze = 0;             // cycles in which at least one of the two came out
    int ambate = 0, ambi = 0, quartine = 0;   // hits of the formula that came out first (of both
                                              // when in the same draw)
};

// Every pair of the given formulas once, in list order, then ordered by presenze, most first
// (pairs with equal presenze keep their order). avanzamento gets the position 1.. of each first
// formula of the pairs as it is reached.
std::vector<Coppia> accoppiaFormule(const std::vector<FormulaValutata> &formule,
                                    const std::function<void(int)> &avanzamento = {});

} // namespace rotondario
