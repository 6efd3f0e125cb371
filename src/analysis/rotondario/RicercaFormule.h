#pragma once
// The cycle formula search of the Rotondario window, on the in-memory archive: the cycles counted
// back from a reference draw, the exhaustive search of the formulas of one operation, the best
// formulas with their forecasts, second count, delays and later hits, and the forecast table.
// Plain data in, plain data out: the window reads its controls into ParametriRicerca and writes
// RisultatoRicerca into its grids.
#include "core/ArchivioEstrazioni.h"
#include <QChar>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace rotondario {

// The six operations, in the order of the "Operatore" list; the sign is the entry's first character.
constexpr int NumeroOperazioni = 6;
extern const std::array<QString, NumeroOperazioni> NomiOperazioni;   // "+ Somma" .. "V Somma + Vertibile"
QChar segnoOperazione(int operazione);                               // '+', '-', 'X', 'F', 'C', 'V'
int indiceOperazione(QChar segno);                                   // 0..5, -1 for any other sign

// The result 1..90 of an operation on a drawn number n and a fixed value v; 0 when n is no number
// (an archive 0: a wheel not drawn that day), which gives no forecast and never comes out.
int applicaOperazione(int operazione, int n, int v);

// One cycle of the table, cycle 1 ending at the reference draw.
struct Ciclo
{
    int numero = 0;        // "N C"
    int inizio = 0;        // first draw
    int fine = 0;          // last draw
    int considera = 0;     // the detection draw, whose numbers feed the formulas
    int inizioGioco = 0;   // first draw of the play window, the draw after `fine`
};

// Cycles of `durata` draws counted back from `riferimento`, at most `numeroCicli`. A cycle that
// would begin before draw 1 is not listed (nor any older one): no cycle reads outside the archive.
// `considera` is taken as `durata` when larger.
std::vector<Ciclo> costruisciCicli(int riferimento, int durata, int considera, int numeroCicli);

// A formula: the number at `posizione` of the detection wheel in the detection draw, combined with
// `valore` by `operazione`, played on `ruotaGioco`.
struct Formula
{
    int ruotaRilevazione = 0;   // 0..10
    int posizione = 1;          // 1..5
    int valore = 0;             // 0..89
    int operazione = 0;         // 0..5
    int ruotaGioco = 0;         // 0..10
};

// The formula's result in a cycle: 0 when the detection draw holds no number there.
int risultatoFormula(const ArchivioEstrazioni &a, const Formula &f, const Ciclo &c);

// The three companion numbers "AB1", "AB2", "ABQ"; 0 is an empty cell and matches nothing.
using Compagni = std::array<int, 3>;

// Drawn numbers of one play that came out in the hit draw, in drawn order.
struct NumeriUsciti
{
    std::array<int, 5> numeri{};
    int quanti = 0;
    QString testo() const;   // each number preceded by one blank: " 12 45"
};

// The cycle evaluation of one formula: its result R in the cycle and the first draw of the play
// window in which the ambata R, an ambo {R, AB1} or {R, AB2} (exactly two drawn), or two or more
// numbers of the quartina {R, AB1, AB2, ABQ} came out on the play wheel. Draws after `limite`
// (the reference draw when "Stop riferimento" is ticked) are not tested; draws after the archive's
// last draw hold nothing. A cycle whose R is no number is negative.
struct EsitoCiclo
{
    int valore = 0;       // R
    int colpo = 0;        // 1 for the window's first draw; 0 for a negative cycle
    int estrazione = 0;   // the hit draw
    bool ambata = false;
    NumeriUsciti ambo1, ambo2, quartina;   // filled only for the plays that came out
    bool positivo() const { return colpo > 0; }
};
EsitoCiclo valutaCiclo(const ArchivioEstrazioni &a, const Ciclo &c, const Formula &f,
                       const Compagni &compagni, int numeroColpi, int limite);

// What ELABORA reads from the window when it starts.
struct ParametriRicerca
{
    int riferimento = 0;
    int numeroCicli = 15;
    int durata = 18;
    int considera = 18;
    int numeroColpi = 9;
    int elenco = 30;
    int operazione = 0;
    bool stopRiferimento = true;
    bool ritardoAmbata = false;
    std::array<bool, NumeroRuote> ruoteRilevazione{};
    std::array<bool, NumeroRuote> ruoteGioco{};

    bool haRuote() const;
    // The last draw a play window may test.
    int limiteGioco(const ArchivioEstrazioni &a) const;
};

// One row of the formula list.
struct RigaElenco
{
    Formula formula;
    int numero = 0;                          // rank 1..elenco by "P1"
    int positivi = 0;                        // "P1"
    int positiviEstesi = 0;                  // "P2"
    int ambata = 0;                          // "AAA", the result for cycle 1; 0 when none
    Compagni compagni{};                     // "AB1", "AB2", "ABQ"; 0 when empty
    std::array<int, 4> ritardi{-1, -1, -1, -1};   // "1", "AB1", "AB2", "Q"; -1 when empty
    int sommaRitardi = 0;                    // "S Rit"
    std::array<bool, 4> uscitoDopo{};        // forecast numbers out at the first later hit
};

// One row of the forecast table: how many formulas give `numero` on `ruota`.
struct RigaPrevisione
{
    int ruota = 0;
    int numero = 0;
    int formule = 0;    // "PR"
    int ritardo = 0;    // "Rit"
};

struct RisultatoRicerca
{
    std::vector<Ciclo> cicli;
    bool ruoteScelte = false;              // false: nothing was searched
    std::vector<RigaElenco> formule;       // in the order shown
    std::vector<RigaPrevisione> previsioni;
};

// The search: tries every fixed value 0..89 (calling `avanzamento(v)` before each), detection wheel,
// position and play wheel, and keeps the `elenco` formulas with the most positive cycles, best
// first; a formula whose count equals the last kept one replaces it.
std::vector<RigaElenco> cercaMiglioriFormule(const ArchivioEstrazioni &a, const ParametriRicerca &p,
                                             const std::vector<Ciclo> &cicli,
                                             const std::function<void(int)> &avanzamento = {});

// The follow-ups of the search, in the order ELABORA runs them.
// Companions: the three numbers most often drawn with R in the hit draws; ambata: R of cycle 1.
void calcolaPrevisioni(const ArchivioEstrazioni &a, const ParametriRicerca &p,
                       const std::vector<Ciclo> &cicli, std::vector<RigaElenco> &formule);
// "P2": the cycles positive for the ambata, the two ambi or the quartina.
void contaPositiviEstesi(const ArchivioEstrazioni &a, const ParametriRicerca &p,
                         const std::vector<Ciclo> &cicli, std::vector<RigaElenco> &formule);
// The forecast table, most formulas first ("Rit" still 0).
std::vector<RigaPrevisione> compilaTabellaPrevisioni(const std::vector<RigaElenco> &formule);
// Delays at the reference draw, their sum, and the forecast numbers out at the first later hit.
void calcolaRitardi(const ArchivioEstrazioni &a, const ParametriRicerca &p, std::vector<RigaElenco> &formule);

// The whole of ELABORA's computation: cycles, search, follow-ups, "Rit" of the forecast table and,
// with "Ritardo ambata", the list ordered by the ambata's delay (never-drawn ambate last).
RisultatoRicerca cercaFormule(const ArchivioEstrazioni &a, const ParametriRicerca &p,
                              const std::function<void(int)> &avanzamento = {});

} // namespace rotondario
