#pragma once
// The same-pair method on the in-memory archive: the draws in which one pair of numbers came out on
// two wheels (the cases), the filters a case must pass, the forecast numbers of each case and the
// test of their plays over the following draws, in the method's two versions.
// Plain data in, plain data out: the window reads its controls into ParametriCasi and writes
// RisultatoCasi into its grids.
#include "core/ArchivioEstrazioni.h"
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace amboltre {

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

// The order of the two numbers of a pair on one wheel, as the first and second number drawn: with
// "crescenti" ticked the first must be the smaller, with "decrescenti" the larger; with both or
// neither either order passes.
struct Ordine
{
    bool crescenti = false;
    bool decrescenti = false;
    bool ammette(int primo, int secondo) const
    {
        if (crescenti == decrescenti) return true;
        return crescenti ? primo < secondo : primo > secondo;
    }
};

// "Posizione esatta" asks for the same order on both wheels, which opposite order options on the
// two wheels can never give: the run refuses them.
bool opzioniOrdineIncoerenti(bool posizioneEsatta, const Ordine &r1, const Ordine &r2);

// The two versions of the method: the plays each one tests.
enum class Versione { Prima = 1, Seconda = 2 };

// The four forecast numbers of a pair, each 1..90: A1 twice the larger number and A2 twice the
// smaller (modulo 90, 0 read as 90), B1 the pair's sum (the same way), B2 its difference.
struct Previsione
{
    int A1 = 0, A2 = 0, B1 = 0, B2 = 0;
};
Previsione previsione(int a, int b);

// What a run reads from the window.
struct ParametriCasi
{
    Versione versione = Versione::Prima;
    int fine = 0;             // the end draw: the scan's first (newest) draw
    int partenza = 1;         // the scan's last (oldest) draw
    int maxCasi = 20;         // the scan stops after the draw that brings the count to this
    int numeroColpi = 9;      // draws tested after each case
    std::array<bool, NumeroRuote> ruote{};
    std::array<bool, 6> posizioni{};   // [1..5]
    std::array<bool, NumeroTipiRuote> tipiRuote{};
    TipiCoppieRuote coppie = TipiCoppieRuote::predefiniti();
    FiltriAmbo filtri = FiltriAmbo::tutti();
    bool posAdiacentiR1 = false;   // only the position pairs 1-2, 2-3, 3-4, 4-5 on the first wheel
    bool posAdiacentiR2 = false;   // the same on the second wheel
    bool isotopiaAttiva = false;
    int tipoIsotopia = 2;          // 1: one position shared with the first wheel; 2: both
    bool posizioneEsatta = false;  // the pair in the same order on both wheels
    Ordine ordineR1, ordineR2;
    // The tests made in each draw after a case: "Ambata", "Ambi a tutte", "Ambi su ruota", "3/4".
    bool ambata = true;
    bool ambiATutte = true;
    bool ambiSuRuota = true;
    bool gruppo = true;
};

// How a case ended: a play came out (positive), the whole play window passed without one
// (negative), or fewer draws than "Colpi" follow it in the archive and none came out (open).
enum class Esito { Negativo, Positivo, InCorso };

// One case: draw `estrazione` holds the pair {a, b} on wheel r1 at positions p1 < p2 (a at p1) and
// the same pair on wheel r2 > r1 at positions q1 < q2 (c at q1, d at q2).
struct Caso
{
    int estrazione = 0;
    int r1 = 0, p1 = 0, p2 = 0, a = 0, b = 0;
    int r2 = 0, q1 = 0, q2 = 0, c = 0, d = 0;
    Previsione numeri;

    // The test over the following draws, which ends after the first draw in which any play came
    // out: that draw counted from the case (1 for the next draw; 0 when nothing came out), and
    // the hits of each test in the order found, entries joined by " - ".
    int colpo = 0;
    QString ambata;              // "BA 68 - NA 68"
    QString ambi;                // "BA 46.68 - CA 46.68"
    bool ambiSuRuoteDelCaso = false;   // an ambo came out on r1 or r2
    QString gruppo;              // "BA  46 22 - NA  46 22 68": each number found after one blank
    bool gruppoSuRuoteDelCaso = false;   // VERSIONE 1: the terzina came out on r1 or r2
    Esito esito = Esito::Negativo;
};

// The hits of a run, over all its cases (each counted in the draw that ended its case's test).
struct ContatoriEsiti
{
    int ambate = 0;   // one for each wheel on which the ambata came out
    int ambi = 0;     // one for each ambo and wheel
    // The wheels on which the 3/4 test found two numbers, three (three or more in VERSIONE 1), four.
    int ambiGruppo = 0;
    int terniGruppo = 0;
    int quaterne = 0;
    // The cases by outcome.
    int positivi = 0;
    int negativi = 0;
    int inCorso = 0;
};

struct RisultatoCasi
{
    std::vector<Caso> casi;   // newest draw first; within a draw by r1, p1, p2, r2
    ContatoriEsiti conta;
};

// Scans the draws from p.fine back to p.partenza. A case is a pair of chosen positions of a chosen
// first wheel (Bari to Venezia) whose numbers pass the order and the pair filters, found again at
// chosen positions of a later chosen wheel of an admitted wheel-pair type, within the position
// options, the exact position and the second wheel's order. The scan stops once a whole draw has
// brought the count to p.maxCasi or more, so the last draw's cases are all listed.
// Each case is tested at once on the draws after it, at most p.numeroColpi of them and none past
// the archive's last draw:
// - "Ambata": A1 (VERSIONE 1) or A2 (VERSIONE 2) among the five numbers of r1, then of r2;
// - "Ambi a tutte": the ambi A1-B1, A1-B2 (and A2-B1, A2-B2 in VERSIONE 2), each on Bari to
//   Venezia, a hit when exactly two positions hold its numbers;
// - "Ambi su ruota": the same ambi on r1 and r2 only (Nazionale included), both ambi on r1 then on
//   r2 in VERSIONE 1, ambo by ambo on r1 then r2 in VERSIONE 2. An ambo both tests find is
//   counted by each;
// - "3/4": two or more numbers of the terzina B1 B2 A1 on any wheel, Bari to Nazionale (VERSIONE
//   1), or of the quartina B1 B2 A1 A2 on r1 then r2 (VERSIONE 2).
// `avanzamento(k)` is called as the scan reaches its k-th draw (1 for p.fine).
RisultatoCasi cercaCasi(const ArchivioEstrazioni &a, const ParametriCasi &p,
                        const std::function<void(int)> &avanzamento = {});

} // namespace amboltre
