#pragma once
// The three recipes that turn the last draw of a month into a cinquina, each case's play tested
// over the following draws for two or more numbers. Plain data in, plain data out; the window
// lists the cases (casiFineMese) and writes what comes back.
#include "analysis/quadratomaltese/Giocate.h"
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace quadratomaltese {

// A month-end case and how its play fared.
struct CasoFineMese
{
    int estrazione = 0;      // the case draw
    int ruota = 0;
    NumeriRuota numeri{};    // its five numbers on the wheel, in the order drawn
    Cinquina giocata{};      // C1..C5, a repeated number left empty (0)
    EsitoGioco esito;        // two or more of the play in one draw
};

// The play tested: repeats made empty, then the first colpo after d holding two of its numbers.
CasoFineMese verificaCinquina(const ArchivioEstrazioni &a, int d, int ruota, const NumeriRuota &numeri,
                              const Cinquina &giocata, int colpi);

// The month of a date text "DD/MM/YYYY" (characters 4 and 5); 0 when it has none.
int meseDiData(const QString &data);
// Twice the month, and twice the next month (2 for December, January being next).
int moltiplicatoreMese(int mese);
int divisoreMese(int mese);
// 90 - n, with 0 read as 90 (a drawn 90 and a missing number both give 90).
int complemento90(int n);

// ---- Method 1: complement x twice the month / twice the next month, written with "Cifre" ----

struct LavoroMetodo1
{
    NumeriRuota numeri{};
    Cinquina complementi{};
    int moltiplicatore = 0;
    Cinquina prodotti{};
    int divisore = 0;
    std::array<QString, 5> risultati;   // the quotients as written
    Cinquina giocata{};
};

// The quotient p / D as written: with fixed decimals exactly `cifre` decimals, rounded; in the
// calculator mode 34 decimals cut, not rounded, to the first `cifre` characters of the text.
QString scriviQuotiente(double quotiente, int cifre, bool calcolatrice);
// The play number of a written quotient: its whole part plus the sum of the digits written after
// the decimal point, reduced to 1..90.
int numeroDaQuotiente(const QString &scritto);
LavoroMetodo1 calcolaMetodo1(const NumeriRuota &numeri, int mese, int cifre, bool calcolatrice);

// ---- Method 2: the sheet of complement, difference, product and quotient with two decimals ----

struct LavoroMetodo2
{
    NumeriRuota numeri{};
    Cinquina complementi{};
    Cinquina differenze{};   // "Magg-Min": larger minus smaller, 0 read as 90
    int moltiplicatore = 0;
    Cinquina prodotti{};
    int divisore = 0;
    std::array<QString, 5> divisioni;   // "####.00"
    Cinquina giocata{};                 // whole part + the two decimals read as a number
};
LavoroMetodo2 calcolaMetodo2(const NumeriRuota &numeri, int mese);

// ---- Method 3: arranged, mirrored, summed, each sum led to the most delayed of its figure ----

// The order of the positions in which the numbers are laid out: p1..p5, each 1..5.
using Disposizione = std::array<int, 5>;
// "1-3-5-2-4" as positions; nothing for a text that is not an ordering of 1..5.
std::optional<Disposizione> leggiDisposizione(const QString &testo);

// The delay of every number 1..90 at a case draw D on one wheel: D minus its latest draw up to D
// (0 when drawn in D itself), -1 when it has not come out in draws 1..D.
using TabellaRitardi = std::array<int, 91>;
// One scan back from D that finds the 90 numbers together and stops when all are found.
TabellaRitardi ritardiAlCaso(const ArchivioEstrazioni &a, int D, int ruota);
// The tables of many cases at once, in one sweep forward to the last of them; `casi` ascending.
std::vector<TabellaRitardi> ritardiAiCasi(const ArchivioEstrazioni &a, const std::vector<int> &casi,
                                          int ruota);

// A candidate of a working column: the multiple of 9 added to the sum and the number reached.
struct Candidato
{
    int multiplo = 0;
    int numero = 0;
    int ritardo = -1;   // -1: not drawn up to the case draw (ranks as a delay of 0)
};
// The ten numbers of a sum's figure, most delayed first (equal delays keep the order of m = 9, 18,
// ..., 90); a column whose sum repeats an earlier column's loses one leading row per repeat.
struct TabellaCandidati
{
    std::array<Candidato, 10> righe{};
    int quante = 0;
};

struct LavoroMetodo3
{
    Cinquina disposti{};              // the five numbers in the chosen order
    Cinquina specchio{};              // the same, reversed
    Cinquina somme{};                 // column by column, reduced to 1..90
    std::array<bool, 5> ripetuta{};   // the sum equals one of an earlier column
    Cinquina multipli{};              // the multiple of 9 chosen for each column
    Cinquina giocata{};               // sum + multiple, reduced
    std::array<TabellaCandidati, 5> candidati;
};
LavoroMetodo3 calcolaMetodo3(const NumeriRuota &numeri, const Disposizione &disposizione,
                             const TabellaRitardi &ritardi);

// ---- Whole runs: every case, oldest first, with the working of the newest ----

struct ParametriFineMese
{
    int ruota = 0;
    int colpi = 10;
};

template <class Lavoro>
struct RisultatoFineMese
{
    std::vector<CasoFineMese> casi;
    Lavoro ultimo;   // the working of the newest case
};

RisultatoFineMese<LavoroMetodo1> elaboraMetodo1(const ArchivioEstrazioni &a, const std::vector<int> &casi,
                                                const ParametriFineMese &p, int cifre,
                                                bool calcolatrice);
RisultatoFineMese<LavoroMetodo2> elaboraMetodo2(const ArchivioEstrazioni &a, const std::vector<int> &casi,
                                                const ParametriFineMese &p);
struct RisultatoMetodo3 : RisultatoFineMese<LavoroMetodo3>
{
    TabellaRitardi ritardi{};   // the delays of the newest case
};
// The delays of every case come from one sweep; `avanzamento(i)` is called before case i (1 for
// the oldest).
RisultatoMetodo3 elaboraMetodo3(const ArchivioEstrazioni &a, const std::vector<int> &casi,
                                const ParametriFineMese &p, const Disposizione &disposizione,
                                const std::function<void(int)> &avanzamento = {});

} // namespace quadratomaltese
