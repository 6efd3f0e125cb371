#pragma once
// The same-pair method on the in-memory archive: the draws in which one pair of numbers came out on
// two wheels (the cases), the filters a case must pass, the forecast numbers of each case and the
// test of their plays over the following draws, in the method's two versions.
// Plain data in, plain data out: the window reads its controls into ParametriCasi and writes
// RisultatoCasi into its grids.
#include "core/Archivio.h"
#include <array>

// The wheel-pair types, in the order of their check boxes.
enum TipoRuote { Tutte, Adiacenti, Diametrali, Gemelle, GMTV, CFRZ, BNP };
constexpr int NumeroTipiRuote = 7;

// Which pairs of wheels each type holds. Pair tables hold each pair in both orders; Nazionale is
// adjacent to no wheel.
struct TipiCoppieRuote
{
    using Coppie = std::array<std::array<bool, NumeroRuote>, NumeroRuote>;
    using Insieme = std::array<bool, NumeroRuote>;
    Coppie RuoteAdiacenti{}, RuoteDiametrali{}, RuoteGemelle{};
    Insieme RuoteGMTV{}, RuoteCFRZ{}, RuoteBNP{};

    // The tables as the window's load step fills them, Bari-Venezia adjacent.
    static TipiCoppieRuote predefiniti();
    // Each run enters Bari-Venezia as adjacent or not, as "BA-VE Adiacenti" says.
    void impostaBariVenezia(bool adiacenti);
    // Whether the wheels r1, r2 pass the ticked types: every pair with "Tutte", else a pair held by
    // at least one ticked type; none when no type is ticked.
    bool ammette(const std::array<bool, NumeroTipiRuote> &tipi, int r1, int r2) const;
};

// The allowed sums and differences (1..90) and the allowed decades, cadences and figures (0..9) of
// the two numbers of a pair. Entry 0 of the sums and differences is never set.
struct FiltriAmbo
{
    std::array<bool, 91> SommeConsentite{}, DifferenzeConsentite{};
    std::array<bool, 10> DecineConsentite{}, CadenzeConsentite{}, FigureConsentite{};

    // Every filter open, as a freshly opened window has it (difference 90, decade 9 and figure 0
    // included, though no pair can have them).
    static FiltriAmbo tutti();
    // The pair's sum taken into 1..90 (0 read as 90), its difference as it is, and the decade,
    // cadence and figure of both numbers must be allowed. An archive 0 has the difference 0 with
    // its companion and never passes.
    bool ammette(int a, int b) const;
};

// The sum of a pair as the method reads it: (a + b) modulo 90, 0 read as 90.
int sommaNovanta(int a, int b);
