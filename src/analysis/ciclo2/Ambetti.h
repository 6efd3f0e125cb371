#pragma once
// The ambetti of the page "Serie e ambetti": from every pair of the chosen numbers, the pairs that
// keep one of its numbers and put beside it a neighbour of the other, one step away on the circle
// of the numbers 1 to 90; and their hits, cycle by cycle or in the draws after the reference draw.
// Plain data in and out, on the in-memory archive.
#include "analysis/ciclo2/PresenzeNeiCicli.h"
#include <functional>
#include <vector>

namespace ciclo2 {

// Neighbours on the circle: 90 is followed by 1, 1 preceded by 90.
int successivo(int n);
int precedente(int n);

struct Ambetto
{
    int primo = 0, secondo = 0;   // "Coppia": the places (1..) of the two chosen numbers it comes from
    int n1 = 0;                   // the chosen number it keeps
    int n2 = 0;                   // the neighbour put beside it
};

// The ambetti of the chosen numbers (in the order listed): for every two of them a (place i) and b
// (place j > i), the candidates (a, b+1), (a, b-1), (b, a+1), (b, a-1) in this order, each listed
// unless it pairs a number with itself, is a pair of chosen numbers or was listed before in either
// order. Ten numbers give at most 180.
std::vector<Ambetto> costruisciAmbetti(const std::vector<int> &scelti);

// One hit: ambetto `ambetto` (its index in the list given) came out whole, both numbers at chosen
// positions of wheel `ruota`, in draw `estrazione`.
struct ColpoAmbetto
{
    int estrazione = 0;
    int colpo = 0;
    int ruota = 0;
    int ambetto = 0;
};

// The two numbers of each ambetto as a mask; a pair that is not two distinct numbers of 1..90
// never comes out.
std::vector<Maschera90> coppieAmbetti(const std::vector<Ambetto> &ambetti);

// Every hit of draw e, the ambetti in order and within each the chosen wheels in order; a draw
// outside the archive gives none.
void ambettiUsciti(const ArchivioEstrazioni &a, int e, int colpo, const SceltaRuote &ruote,
                   const SceltaPosizioni &posizioni, const std::vector<Maschera90> &coppie,
                   std::vector<ColpoAmbetto> &colpi);

// Every hit in every draw of each cycle's window (a hit does not end the cycle). `avanzamento(k)`
// is called as cycle k (1..) starts.
std::vector<std::vector<ColpoAmbetto>> verificaAmbetti(const ArchivioEstrazioni &a,
                                                       const std::vector<FinestraCiclo> &cicli,
                                                       const SceltaRuote &ruote,
                                                       const SceltaPosizioni &posizioni,
                                                       const std::vector<Ambetto> &ambetti,
                                                       const std::function<void(int)> &avanzamento = {});

// Every hit in the draws da..a_ (colpo 1 for da); draws past the last one are passed over.
std::vector<ColpoAmbetto> ambettiNelleEstrazioni(const ArchivioEstrazioni &a, int da, int a_,
                                                 const SceltaRuote &ruote,
                                                 const SceltaPosizioni &posizioni,
                                                 const std::vector<Ambetto> &ambetti);

} // namespace ciclo2
