#pragma once
// The forecast control panel: a short list of chosen forecasts tested on the draws after the
// reference, the delays of the listed ambatas and the recent presences of every number.
#include "core/ArchivioEstrazioni.h"
#include "core/Colori.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace rotondario {

constexpr int MassimoRigheControllo = 10;   // forecasts the control list can hold
// The height of the control list's rows, in twips: its header and its ten forecasts all in view
// within its 2400 twips, in the program's font.
constexpr int AltezzaRigaControllo = 210;

// One forecast of the control list; a number of 0 is an empty cell and matches nothing.
struct RigaControllo
{
    QString formula;            // the formula's number in the list, as shown there
    int n1 = 0, n2 = 0, n3 = 0, n4 = 0;   // ambata, the two ambo companions, the quartina's fourth
    QString ruota;              // play wheel code
    int rr = 0;                 // play wheel index 0..10
};

struct GiochiControllo
{
    bool ambata = true, ambi = true, quartina = true;
};

// A draw after the reference in which a tested number of a control row came out on its wheel.
struct Riscontro
{
    QString formula;
    int colpo = 0;              // distance from the reference draw
    int estrazione = 0;
    QString data;
    int ruota = 0;
    std::array<int, 5> numeri{};
    std::array<std::optional<Colore>, 5> colori{};   // no colour: the grid's own
};

// VERIFICA: draw by draw after the reference (only draws that exist), row by row of the list.
std::vector<Riscontro> verificaControllo(const ArchivioEstrazioni &a,
                                         const std::vector<RigaControllo> &elenco, int riferimento,
                                         int numeroColpi, GiochiControllo giochi);

// RITARDI: how many listed formulas share a play wheel and an ambata delay.
struct RitardoRuota
{
    int ruota = 0, ritardo = 0, quante = 0;
};
struct FormulaRitardo
{
    int ritardo = 0, ruota = 0;
};
// Rows in order of delay, then of wheel; every delay that occurs has its row.
std::vector<RitardoRuota> contaRitardi(const std::vector<FormulaRitardo> &formule);

// ULTIME PRESENZE: how many times each number came out on each wheel in the retro + 1 draws that
// end with the reference draw (draws before the first are not read).
using Presenze = std::array<std::array<int, NumeroRuote>, 91>;
Presenze contaPresenzeRecenti(const ArchivioEstrazioni &a, int riferimento, int retro);

// The colour of a presence count: 1, 2, 3, 4 or more; none for 0.
std::optional<Colore> colorePresenze(int conta);

} // namespace rotondario
