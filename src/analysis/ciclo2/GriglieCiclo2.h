#pragma once
// The cycle module's grids as its operations read and write them: the cycle table FgCicli read back
// as the last "RILEVA CICLI" left it (or as its empty design rows before the first), the
// verification grid Fg1 written one cycle per row, and the outcome tables FgStat and FgStat2 filled
// from the tallies of a verification. Every verification of the window writes through these, so
// that a cycle row, a hit and an outcome look the same whichever page started them; and the number
// boards of three pages, built alike.
#include "analysis/ciclo2/PresenzeNeiCicli.h"
#include "core/Colori.h"
#include <QString>
#include <array>
#include <vector>

namespace piattaforma { class Grid; }
class QWidget;
class TabelloneNumeri;

namespace ciclo2 {

// Hits of a verification: [s][k] counts the hits in which a formation of s numbers (1..10) had k
// of them (1..5) come out together on one wheel in one draw.
using TabellaEsiti = std::array<std::array<int, 6>, 11>;

// Columns of Fg1.
constexpr int ColonnaColpo = 4;
constexpr int ColonnaPrimaRuota = 5;   // Bari; Nazionale is 15
constexpr int ColonnaSorti = 16;

// ---- Reading the cycle table ----

// The cycles of FgCicli's body rows, row k being cycle k: "N C", "Inizio", "Fine", "Gioco" read as
// whole numbers (an empty design row reads as the cycle 0..0, a window holding no draw).
std::vector<FinestraCiclo> leggiCicli(const piattaforma::Grid &FgCicli);
// A cell read as a whole number: its leading number, halves to the even one; 0 when empty.
int interoCella(const piattaforma::Grid &g, int r, int c);
// The cycles in which each number had a presence: bit k - 1 of number n when the cell of row k in
// the column headed n reads as a number above 0.
CopertureNumeri leggiCoperture(const piattaforma::Grid &FgCicli);

// ---- The verification grid ----

// Cuts Fg1 to its header and gives it one row per cycle of FgCicli, each starting with that cycle's
// "N C", "Inizio", "Fine" and "Gioco", texts and back colours as the cycle table shows them.
void preparaVerifica(piattaforma::Grid &Fg1, const piattaforma::Grid &FgCicli);
// How a wheel cell lists the numbers of a hit: joined by "-" ("3-13"), separated by a space
// ("3 13"), or each with two digits after a space (" 03 13").
enum class ElencoNumeri { Trattino, Spazio, DueCifre };
// The first hit of a cycle in its row: the colpo, every hit wheel's numbers (listed as `elenco`
// says) on `colore`, the row's number cell green, and in "Sorti" `sorti`.
void scriviUscita(piattaforma::Grid &Fg1, int riga, const UscitaCiclo &u, const QString &sorti, Colore colore,
                  ElencoNumeri elenco = ElencoNumeri::Trattino);
// "Sorti" of a formation's hit: the count of every hit wheel side by side, in wheel order (1 on
// Bari and 2 on Napoli give "12").
QString sortiPerRuota(const UscitaCiclo &u);
// The closing touch of every verification: "Sorti" in bold red on every body row.
void chiudiVerifica(piattaforma::Grid &Fg1);

// ---- The outcome tables ----

// FgStat from the tallies (a count above 0 on orange, every other cell empty and white) and
// FgStat2: the cycles of the table, the positive and the negative ones, with their shares as
// "##0.0" over bars. With no cycle there is no share: the counts alone are written.
void scriviTabelleEsiti(piattaforma::Grid &FgStat, piattaforma::Grid &FgStat2, const TabellaEsiti &esiti,
                        int cicliPositivi, int numeroCicli);
// Both tables back to empty: texts and bars gone, the colours of FgStat2's counts kept.
void svuotaTabelleEsiti(piattaforma::Grid &FgStat, piattaforma::Grid &FgStat2);

// ---- The number boards of the pages ----

// A number board of the window's pages, placed as designed: 9 rows of 10 in a 9.75-point font,
// every cell in view.
TabelloneNumeri *tabellone(QWidget *pagina, const char *nome, int x, int y, int l, int a);

} // namespace ciclo2
