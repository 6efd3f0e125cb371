#pragma once
// The formations of the page "Ambate + abbinamenti" (and the series of the page "Serie e ambetti",
// which is one formation with its sorte) verified on the in-memory archive: the first draw of each
// cycle's window in which a formation reaches its sorte, the hits in the draws after the reference
// draw, and the companion numbers that would extend the formations' coverage. Plain data in and
// out; the Ciclo2 window reads the formation grid into these structs and writes the results.
#include "analysis/ciclo2/PresenzeNeiCicli.h"
#include <array>
#include <functional>
#include <vector>

namespace ciclo2 {

// A formation: its set of numbers (an empty cell adds none), its size as the grid counts it (the
// cells holding a number, a repeated number counted each time) and the sorte it must reach.
struct FormazioneGioco
{
    int riga = 0;           // its row in the formation grid, 1..10 ("Prev")
    Maschera90 numeri = 0;
    int dimensione = 0;
    int sorte = 0;          // 0 (an empty "Sorte") or less: every examined wheel is a hit
};

// How many of the formation's numbers came out at the chosen positions of wheel w in draw e ("QN").
int quantiUsciti(const ArchivioEstrazioni &a, int e, int w, const SceltaPosizioni &posizioni,
                 Maschera90 numeri);

// One hit: formation `formazione` (its index in the list given) reached its sorte on wheel `ruota`
// in draw `estrazione`.
struct ColpoFormazione
{
    int estrazione = 0;
    int colpo = 0;          // the draw's place in the examined range, 1 for its first draw
    int ruota = 0;
    int formazione = 0;
    int qn = 0;
    std::array<int, 5> estratti{};   // the number at each chosen position 1..5 ([p - 1]); 0 elsewhere
};

// Every hit of one draw: the formations in order and, within each, the chosen wheels in order. A
// draw outside the archive holds no numbers and gives none, whatever the sorte.
void colpiEstrazione(const ArchivioEstrazioni &a, int e, int colpo, const SceltaRuote &ruote,
                     const SceltaPosizioni &posizioni, const std::vector<FormazioneGioco> &formazioni,
                     std::vector<ColpoFormazione> &colpi);

// The hits of a cycle: those of the first draw of its window that gives any, the later draws not
// examined. Empty for a cycle no formation covers.
std::vector<ColpoFormazione> primiColpi(const ArchivioEstrazioni &a, const FinestraCiclo &c,
                                        const SceltaRuote &ruote, const SceltaPosizioni &posizioni,
                                        const std::vector<FormazioneGioco> &formazioni);
std::vector<std::vector<ColpoFormazione>> verificaFormazioni(const ArchivioEstrazioni &a,
                                                             const std::vector<FinestraCiclo> &cicli,
                                                             const SceltaRuote &ruote,
                                                             const SceltaPosizioni &posizioni,
                                                             const std::vector<FormazioneGioco> &formazioni);

// Every hit in the draws da..a_ (colpo 1 for da): draws past the last one are passed over, their
// places still counted. An empty range (a_ < da) gives none.
std::vector<ColpoFormazione> colpiNelleEstrazioni(const ArchivioEstrazioni &a, int da, int a_,
                                                  const SceltaRuote &ruote,
                                                  const SceltaPosizioni &posizioni,
                                                  const std::vector<FormazioneGioco> &formazioni);

// The companions: for every candidate number c, the cycles in whose window some formation extended
// with c (its sorte unchanged) reaches its sorte on a chosen wheel in some draw; and the cycles
// covered by at least one candidate. A formation's count q in a draw is taken once for all
// candidates: q at or above the sorte covers the cycle for every candidate, q one short covers it
// for the numbers drawn there that the formation lacks.
struct Abbinamenti
{
    std::array<int, 91> cicli{};       // [c], c = 1..90
    std::vector<bool> coperti;         // [k]: cycle k + 1
};
Abbinamenti cercaAbbinamenti(const ArchivioEstrazioni &a, const std::vector<FinestraCiclo> &cicli,
                             const SceltaRuote &ruote, const SceltaPosizioni &posizioni,
                             const std::vector<FormazioneGioco> &formazioni,
                             const std::function<void(int)> &avanzamento = {});

} // namespace ciclo2
