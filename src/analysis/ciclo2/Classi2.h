#pragma once
// Classes of numbers in the cycle module: the cadences, figures and decades counted cycle by cycle,
// and the ambi of one class with how often they came out in the cycles' windows and how long ago
// they last came out. Plain data in, plain data out, like the rest of the module's engine.
#include "analysis/ciclo2/PresenzeNeiCicli.h"
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace ciclo2 {

// A kind of class: the number table that gives each number its class, the classes the kind has and
// how many numbers each of them holds.
struct RegolaClasse
{
    char tipo;                                // 'C' cadences, 'F' figures, 'D' decades
    const std::array<int16_t, 91> *tabella;   // CadenzaNumero, FiguraNumero, DecinaNumero
    int prima, ultima;                        // the classes of the kind
    int dimensione;                           // numbers in each class

    int classe(int n) const { return (*tabella)[size_t(n)]; }   // n from 1 to 90
    bool membro(int n, int c) const { return n >= 1 && n <= 90 && classe(n) == c; }
    // The numbers of class c, ascending (decade 0: 1 to 9, then 90).
    std::vector<int> numeri(int c) const;
    Maschera90 maschera(int c) const;
};
extern const RegolaClasse Cadenze;   // c, c + 10, ... (cadence 0: 10, 20, ..., 90)
extern const RegolaClasse Figure;    // f, f + 9, ... (figure 9 ends with 90)
extern const RegolaClasse Decine;    // 10d .. 10d + 9 (decade 0: 1 to 9 and 90)
// The kind named by "C", "F" or "D"; none for any other text (before the first class count).
const RegolaClasse *regolaClasse(const QString &tipo);

// The count of each class (0..9) in each cycle: the draws of the cycle's window and chosen wheels
// on which at least `sorte` numbers of that class came out at the chosen positions. One wheel of
// one draw adds at most 1 to a class, and may add 1 to several classes.
using ConteggiClassi = std::array<int, 10>;
std::vector<ConteggiClassi> contaClassi(const ArchivioEstrazioni &a, const std::vector<FinestraCiclo> &cicli,
                                        const SceltaRuote &ruote, const SceltaPosizioni &posizioni,
                                        const RegolaClasse &regola, int sorte);

// An ambo of a class: how many times its two numbers came out together on one chosen wheel, at
// chosen positions, in the draws of the cycles' windows (a draw in two windows counts for each);
// and its latest such draw at or before the reference: the delay (reference minus that draw) and
// the wheel, the lowest one when several wheels had it. No such draw: ritardo and ruota are -1.
struct AmboClasse
{
    int n1 = 0, n2 = 0;   // n1 < n2
    int presenze = 0;
    int ritardo = -1;
    int ruota = -1;
};
// Every ambo of class `classe`, ordered by presences, most first; ambi with equal presences keep
// the order n1, then n2, ascending.
std::vector<AmboClasse> ambiClasse(const ArchivioEstrazioni &a, const std::vector<FinestraCiclo> &cicli,
                                   const SceltaRuote &ruote, const SceltaPosizioni &posizioni,
                                   const RegolaClasse &regola, int classe, int riferimento);

// The rule of a class verification: a wheel is a hit when it shows at least `sorte` members.
RegolaUscita almenoSorte(int sorte);

} // namespace ciclo2
