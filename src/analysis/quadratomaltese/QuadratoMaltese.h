#pragma once
// The Maltese square: from a pair of consecutive draws on one wheel, a 3 x 3 square of numbers
// 1..90 whose last cell, C3, is the ambata played on the same wheel over the following draws.
#include "analysis/quadratomaltese/Giocate.h"
#include <array>
#include <vector>

namespace quadratomaltese {

// The cells in the order of the case grid's columns A1, A2, A3, B1, B2, B3, C1, C2, C3.
enum CellaQuadrato { A1, A2, A3, B1, B2, B3, C1, C2, C3 };
using Quadrato = std::array<int, 9>;

// A1 is the fifth number of the earlier draw, A3 the first and C1 the fifth of the later one; the
// other cells follow in the order B1 = C1 - A1, A2 = A1 - A3, C2 = A2 x B1, B2 = C2 - A2,
// B3 = B1 + B2, C3 = A3 + B3, each reduced to 1..90, a difference taken as a + 90 - b. A missing
// number reads as 0 (three of them make every computed cell 90).
Quadrato costruisciQuadrato(int a1, int a3, int c1);

// One case: the pair of draws prima and prima + 1 on the chosen wheel.
struct CasoQuadrato
{
    int prima = 0;                 // the earlier draw; the later one is prima + 1
    NumeriRuota numeriPrima{};     // the wheel's five numbers in each draw
    NumeriRuota numeriSeconda{};
    Quadrato quadrato{};
    EsitoGioco esito;              // the ambata C3 tested from the later draw on (colpo 1)
};

struct ParametriQuadrato
{
    int scelta = 0;     // the chosen draw: the newest pair ends there
    int ruota = 0;
    int colpi = 10;
    int maxCasi = 100;
};

// The cases counted back from the chosen draw, one pair per draw (consecutive cases share a draw),
// at most maxCasi and never before draw 1; returned oldest first, each with its square and outcome.
// A pair is a case only when the wheel holds numbers in both its draws: a pair touching a draw in
// which the wheel was not drawn is passed over uncounted and the search goes on back.
std::vector<CasoQuadrato> elaboraQuadrato(const ArchivioEstrazioni &a, const ParametriQuadrato &p);

} // namespace quadratomaltese
