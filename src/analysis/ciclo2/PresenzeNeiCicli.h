#pragma once
// The cycle module's computations on the in-memory archive: the cycles cut back from a reference
// draw, the presences of every number in each cycle's window, the first hit of a formation in a
// window, and the pairs and triples that cover the most cycles. Plain data in, plain data out: the
// Ciclo2 window reads its controls and grids into these structs and writes the results into its
// grids.
#include "core/ArchivioEstrazioni.h"
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace ciclo2 {

using SceltaRuote = std::array<bool, NumeroRuote>;   // wheels 0..10
using SceltaPosizioni = std::array<bool, 6>;          // positions 1..5 at [1..5]; [0] unused
// The chosen wheels in order, so that the draw loops skip the others without a test.
std::vector<int> elencoRuote(const SceltaRuote &ruote);

// One cycle of the cycle table. Its draws are inizio..fine; its window, over which presences are
// counted and formations verified, is inizio..gioco (the first "Colpi" draws from inizio). Near
// the start of the archive inizio (even fine or gioco) can be 0 or below, and the window of the
// most recent cycle can run past the last draw: such indices are draws in which nothing came out.
struct FinestraCiclo
{
    int numero = 0;   // "N C", 1 for the most recent cycle
    int inizio = 0;
    int fine = 0;
    int gioco = 0;
};

// The cycles attached to the draws riferimento, riferimento - (durata + salto), ... while the
// attached draw is 1 or more, at most numeroCicli of them. Cycle j, attached to draw i, runs from
// i - salto - durata + 1 to i - salto; the salto draws after it belong to no cycle. A reference
// of 0 gives no cycle.
std::vector<FinestraCiclo> tagliaCicliConSalto(int riferimento, int durata, int salto, int colpi,
                                       int numeroCicli);

// The numbers drawn on wheel r in draw e at the chosen positions, as a mask (nothing outside the
// archive).
Maschera90 mascheraPosizioni(const ArchivioEstrazioni &a, int e, int r, const SceltaPosizioni &posizioni);

// Presences of the numbers in the windows of the cycles, on the chosen wheels and positions: a
// number counts once for every wheel and position it came out at in every draw of the window.
struct PresenzeCicli
{
    std::vector<std::array<int16_t, 91>> conteggi;   // [k][n]: cycle k (0 for cycle 1), number n
    int massimo = 0;                                   // the largest count of any number in any cycle

    // Whether n had a presence in every cycle (true for every number when there is no cycle).
    bool inTutti(int n) const;
    int cicliCoperti(int n) const;   // "CC": the cycles in which n had a presence
    int totale(int n) const;         // "N° E": the sum of its counts
};
PresenzeCicli contaPresenzeNeiCicli(const ArchivioEstrazioni &a, const std::vector<FinestraCiclo> &cicli,
                            const SceltaRuote &ruote, const SceltaPosizioni &posizioni);

// The first hit of a formation (a set of numbers) in a cycle's window: the earliest draw in which
// some chosen wheel holds a number of the formation at a chosen position. Every chosen wheel of
// that draw is examined; the window's later draws are not.
//
// A verification with a stricter rule (a least count of numbers, counts accepted per group) gives
// it as `regola`: a chosen wheel showing `quanti` numbers of the formation at the chosen positions
// (`numeri`, in position order) is a hit when the rule says so. A wheel showing none of them is
// never a hit. Without a rule any number of the formation makes a hit.
struct UscitaCiclo
{
    int estrazione = 0;   // the hit draw; 0 for a cycle without a hit
    int colpo = 0;        // estrazione - inizio + 1
    // Per wheel, the formation's numbers at the chosen positions of the hit draw, in position order.
    std::array<std::array<int, 5>, NumeroRuote> numeri{};
    std::array<int, NumeroRuote> quanti{};

    bool positivo() const { return estrazione != 0; }
    int ruoteUscite() const;
};
using RegolaUscita = std::function<bool(const std::array<int, 5> &numeri, int quanti)>;
UscitaCiclo primaUscita(const ArchivioEstrazioni &a, const FinestraCiclo &c, const SceltaRuote &ruote,
                        const SceltaPosizioni &posizioni, Maschera90 formazione,
                        const RegolaUscita &regola = {});
std::vector<UscitaCiclo> verificaFormazione(const ArchivioEstrazioni &a,
                                            const std::vector<FinestraCiclo> &cicli, const SceltaRuote &ruote,
                                            const SceltaPosizioni &posizioni, Maschera90 formazione,
                                            const RegolaUscita &regola = {});

// The cycles a number covers, one bit per cycle row: bit k - 1 for row k. The cycle table holds at
// most 100 cycles; rows past 128 are not represented.
using MascheraCicli = unsigned __int128;
constexpr int MassimoCicliMaschera = 128;
using CopertureNumeri = std::array<MascheraCicli, 91>;   // [n], n = 1..90; [0] is always empty

// A pair (numeri[2] == 0) or triple with the number of cycles it covers: the cycles in which at
// least one of its numbers had a presence.
struct FormazioneCoperta
{
    std::array<int, 3> numeri{};
    int coperti = 0;
};

// The best `quante` pairs (dimensione 2) or triples (3) by cycles covered: every formation
// a < b (< c) is counted; those covering no cycle are left out; the rest are ordered by coverage,
// highest first, and on equal coverage in the order found (a, then b, then c increasing), and the
// first `quante` are kept. `avanzamento(a)` is called once for each first number a.
std::vector<FormazioneCoperta> miglioriFormazioni(const CopertureNumeri &coperture, int dimensione,
                                                  int quante = 200,
                                                  const std::function<void(int)> &avanzamento = {});

} // namespace ciclo2
