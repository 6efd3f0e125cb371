#pragma once
// The dynamic ambata of the MetodoAmbata window, on the in-memory archive: the past occurrences of a
// spy number, the matrix of sources that gives the number played at each colpo, the play of every
// occurrence draw by draw with its outcome, the ranking of the 55 sources for one matrix row and the
// colpo-by-colpo working of one case. Plain data in, plain data out: the window reads its controls
// and grids into these structs once per operation and writes the results into its grids once.
#include "core/ArchivioEstrazioni.h"
#include <QString>
#include <array>
#include <vector>

namespace metodi {

// ---- Occurrences of the spy number ----

struct ParametriRilevazione
{
    std::array<bool, NumeroRuote> ruoteRilevazione{};
    std::array<bool, 6> posizioni{};   // [1..5]; [0] unused
    int numeroSpia = 0;                // 1..90 matches; anything else never comes out
    int numeroPresenze = 0;            // occurrences to collect
    int numeroColpi = 0;               // length of each play window
    int indiceFine = 0;                // the end draw, where the scan starts
};

// One occurrence: a draw and a detection wheel on which the spy number came out at a chosen position.
struct Presenza
{
    int estrazione = 0;   // "Estr"
    int inizio = 0;       // first draw of the play window: estrazione + 1 (may be past the last draw)
    int fine = 0;         // estrazione + numeroColpi, cut at the last draw of the archive
    int ruota = 0;        // detection wheel 0..10
    int posizione = 0;    // the first chosen position 1..5 at which the spy number came out
    NumeriRuota numeri{};
};

// Scans back from the end draw to draw 1; one draw gives one occurrence per detection wheel on which
// the spy number came out at a chosen position, newest first and in wheel order within a draw. The
// count is tested after each whole draw, so the list may pass `numeroPresenze` by up to the number of
// detection wheels less one.
std::vector<Presenza> rilevaPresenze(const ArchivioEstrazioni &a, const ParametriRilevazione &p);

// ---- The matrix ----

// A source of the ambata: the number drawn at `posizione` of wheel `ruota` in the draw before the
// one played.
struct Fonte
{
    int ruota = 0;       // 0..10
    int posizione = 1;   // 1..5
    bool valida() const { return ruota >= 0 && ruota < NumeroRuote && posizione >= 1 && posizione <= 5; }
};

// The matrix row (1..righe) of colpo c (1..): the rows are used in turn, starting again from row 1.
inline int rigaDelColpo(int colpo, int righe)
{
    const int r = colpo % righe;
    return r == 0 ? righe : r;
}

// The wheel index of a wheel code typed in the matrix (its first two letters in any case), through
// the program's wheel-code lookup; -1 for a text that names no wheel.
int ruotaDaSigla(const QString &sigla);

// ---- The play ----

// What a play reads of the window: the play wheels, the running sums, the colpo-to-row assignment
// ("Rif" of colpo c at [c - 1], 0 for an empty or missing cell) and the matrix rows (row r at [r - 1]).
struct ParametriGioco
{
    std::array<bool, NumeroRuote> ruoteGioco{};
    bool somme = false;
    int numeroColpi = 0;   // the play window as the occurrences were listed
    int indiceFine = 0;    // the last draw that may be played
    std::vector<int> riferimenti;
    std::vector<Fonte> matrice;
};

// An occurrence as the play reads it: its play window.
struct FinestraGioco
{
    int inizio = 0;
    int fine = 0;
};

enum class Esito { Positivo, Negativo, InGioco };

struct EsitoCaso
{
    std::vector<int> ambate;          // the number played at colpo c at [c - 1]; 0: played nothing
    int colpoVincente = 0;            // 0: no hit
    int numeroVincente = 0;
    std::vector<int> ruoteVincenti;   // the play wheels of the hit, in wheel order
    Esito esito = Esito::Negativo;
};

struct RisultatoGioco
{
    std::vector<EsitoCaso> casi;   // one per occurrence, in order; on an error, those reached
    bool errore = false;           // a played colpo without a valid matrix row ended the play there
    int positivi = 0, negativi = 0, inGioco = 0;
};

// The next number played: the source alone at colpo 1 or without running sums, else the running sum
// brought into 1..90. A source of 0 (a wheel not drawn that day) is no number: alone it plays nothing,
// and a sum of nothing but 0s stays nothing.
int ambataSuccessiva(int corrente, int fonte, bool somme, int colpo);

// Plays every occurrence draw by draw from "Inizio" to "Fine", no draw after the end draw. At colpo c
// the number is taken from the draw before the one played, at the source of the matrix row of colpo c;
// the case is positive at the first colpo whose number comes out on a play wheel (every wheel of that
// draw is listed). Without a hit a case is still open ("In gioco") when fewer than `numeroColpi` draws
// could be played up to the end draw, and negative when all of them were played.
RisultatoGioco giocaAmbata(const ArchivioEstrazioni &a, const std::vector<FinestraGioco> &casi,
                           const ParametriGioco &p);

// ---- Best sources ----

struct FonteClassificata
{
    int positivi = 0;
    Fonte fonte;
};

// For each of the 55 sources (wheels 0..10, positions 1..5, in that order) put in place of matrix row
// `riga` (1..), the positive cases when every colpo of each window is played, also those after the
// end draw. Empty with `errore` set when a played colpo lacks a valid matrix row.
std::vector<FonteClassificata> classificaFonti(const ArchivioEstrazioni &a,
                                               const std::vector<FinestraGioco> &casi,
                                               const ParametriGioco &p, int riga, bool *errore);

// ---- Evolution of one case ----

struct PassoEvoluzione
{
    int colpo = 0;          // "Prog"
    int riga = 0;           // "Rif": matrix row of the colpo
    int estrazione = 0;     // the draw whose numbers fed the colpo
    int ruota = -1;         // wheel of the matrix row; -1 when the row names none
    int posizione = 0;      // position of the matrix row; 0 when it names none
    NumeriRuota numeri{};   // that wheel's numbers at `estrazione`
};

// One step per draw from the occurrence draw to the draw before "Fine", with the matrix row of each
// colpo computed from the matrix as it is now.
std::vector<PassoEvoluzione> evoluzioneCaso(const ArchivioEstrazioni &a, int estrazione, int fine,
                                            const std::vector<Fonte> &matrice);

} // namespace metodi
