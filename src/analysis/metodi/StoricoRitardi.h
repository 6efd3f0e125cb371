#pragma once
// The sequence of delays of every number 1..90 on chosen wheels and positions, counted back from an
// end draw: the current delay (draws after the newest presence up to the end draw), then the
// draws without a presence between each two consecutive presences, newest first.
#include "core/ArchivioEstrazioni.h"
#include <array>
#include <vector>

namespace metodi {

struct ParametriSequenze
{
    std::array<bool, NumeroRuote> ruote{};
    std::array<bool, 6> posizioni{};   // [1..5]; [0] unused
    int fine = 0;                      // the end draw, where the count starts
    // Back to `inizio` (the period), or, with `perPresenze`, back to draw 1 stopping each number at
    // its `presenze`-th presence (0 or less: never stops early).
    int inizio = 1;
    bool perPresenze = false;
    int presenze = 0;
};

struct SequenzaNumero
{
    int presenze = 0;           // draws holding the number; a draw counts once
    int ritardoMassimo = 0;     // the longest delay listed, the current one included; 0 with none
    int esaminate = 0;          // the period's length, or the draws examined back to the last presence
    std::vector<int> ritardi;   // the current delay first, then older ones

    bool haPresenze() const { return presenze > 0; }
    // The mean delay, examined draws per presence, and the current delay over it; both only for a
    // number with a presence.
    double ritardoMedio() const { return double(esaminate) / presenze; }
    double indice() const { return ritardi.front() / ritardoMedio(); }
};

struct RisultatoSequenze
{
    std::array<SequenzaNumero, 91> numeri;   // [1..90]; [0] unused
    int massimoPresenze = 0;                 // the longest sequence of the run
};

// One sweep from the end draw back over the archive updates all 90 numbers at once and stops as
// soon as every number has reached its presences (with perPresenze) or at the start of the period.
RisultatoSequenze calcolaSequenze(const ArchivioEstrazioni &a, const ParametriSequenze &p);

} // namespace metodi
