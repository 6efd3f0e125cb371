#pragma once
// The Rotondario window's grids as the operations on the formula list read and write them: the
// cycle table and the formula list read back as the search left them, and the results of the
// statistics, the pairing, the pair detail, the merged list, the control panel and the last five
// delays written into their grids, texts, colours and bars in one pass each.
#include "analysis/rotondario/Accoppiamenti.h"
#include "analysis/rotondario/PannelloControllo.h"
#include "analysis/rotondario/StatisticaFormula.h"
#include "analysis/rotondario/UltimiRitardi.h"
#include <functional>
#include <optional>
#include <vector>

namespace piattaforma { class Grid; }
class RiepilogoEsiti;

namespace rotondario {

// ---- Reading what the search left ----

// The cycles of the cycle table FgX, row k being cycle k; the table ends at its first row without a
// cycle number (before any search every row is empty).
std::vector<Ciclo> leggiTabellaCicli(const piattaforma::Grid &FgX);
// The formula of row r of the list FgY; not valida when r is no data row or the row holds no
// formula (no detection wheel code, or an operation sign that is none of the six).
FormulaElenco leggiFormula(const piattaforma::Grid &FgY, int r);

// ---- Statistics of one formula, pairing and pair detail ----

// One row per cycle of FgX into the detail grid G (Fg1): a positive cycle shows its
// detection draw and the colpo, a negative one its first draw on ColoreRossoMedio. With
// coloriStatistica the columns get the statistics' own looks (forecast numbers yellow, the plays
// that came out in bold red and blue).
void scriviDettaglioCicli(piattaforma::Grid &G, const piattaforma::Grid &FgX, const FormulaElenco &f,
                          const std::vector<EsitoCiclo> &esiti, bool coloriStatistica);
// The statistics summary FgSt1: the cycles asked for, the positive ones as the list's "P2" text
// gives them, the negative ones, with shares and bars. Nothing but the emptying before any search.
void scriviRiepilogoStatistica(RiepilogoEsiti &FgSt1, int numeroCicli, const QString &p2);

// The pair table FgC, in the given order.
void scriviTabellaCoppie(piattaforma::Grid &FgC, const std::vector<Coppia> &coppie);
// A formula of the list with its outcome in every cycle of FgX.
struct FormulaEsiti
{
    FormulaElenco formula;
    std::vector<EsitoCiclo> esiti;
};
// The detail rows of two formulas side by side in Fg3, the first in columns 1 to 13 and the second in
// 17 to 29, with the marks of the formula that came out first.
void affiancaFormule(piattaforma::Grid &Fg3, const piattaforma::Grid &FgX, const FormulaEsiti &prima,
                     const FormulaEsiti &seconda);
// The merged list FG9 from Fg3: per cycle the formula that came out first, both when in one draw.
void scriviElencoAccorpato(piattaforma::Grid &FG9, const piattaforma::Grid &Fg3);
// "RIEPILOGO": the summary fG7 counted from the merged list FG9.
void riepilogaElencoAccorpato(RiepilogoEsiti &fG7, const piattaforma::Grid &FG9, int numeroCicli);

// ---- The operations on the formula list, whole ----

// What the operations take from the last search and from the window as it stands.
struct ContestoAnalisi
{
    const ArchivioEstrazioni &archivio;
    const piattaforma::Grid &FgX;        // the cycle table of the last search
    int numeroCicli = 0;    // "N° Cicli" and "Colpi" as the last search read them; 0 before any
    int numeroColpi = 0;
    int limite = 0;         // the last draw a play window tests (limiteFinestra)
};

// The statistics of formula r of the list: Fg1 cycle by cycle and the summary FgSt1. A row that
// holds no formula, or no search yet, leaves both as they are and gives false.
bool mostraStatisticaFormula(const ContestoAnalisi &x, const piattaforma::Grid &FgY, int r,
                             piattaforma::Grid &Fg1, RiepilogoEsiti &FgSt1);
// "ACCOPPIAMENTI": every formula of the list evaluated once, every pair compared in memory, the
// pair table FgC written once. massimo gets the number of first formulas, valore each as reached.
void accoppiaElenco(const ContestoAnalisi &x, const piattaforma::Grid &FgY, piattaforma::Grid &FgC,
                    const std::function<void(int)> &massimo = {},
                    const std::function<void(int)> &valore = {});
// The pair detail of the list rows i and j: the first formula's rows in Fg1, both side by side in
// Fg3. False, with nothing changed, when either row holds no formula.
bool dettaglioCoppia(const ContestoAnalisi &x, const piattaforma::Grid &FgY, int i, int j,
                     piattaforma::Grid &Fg1, piattaforma::Grid &Fg3);
// "Evidenzia ultime negative", after the answer n: the "R1" cell of every formula whose n most
// recent cycles were all negative turns red; Fg1 and FgSt1 end with the statistics of the last
// formula of the list, whose row is returned (none when the list holds no formula).
// preparaUltimeNegative paints every "R1" cell ColoreGialloMedio, before the question.
void preparaUltimeNegative(piattaforma::Grid &FgY);
std::optional<int> evidenziaUltimeNegative(const ContestoAnalisi &x, piattaforma::Grid &FgY, int n,
                                           piattaforma::Grid &Fg1, RiepilogoEsiti &FgSt1);
// The answer to "Inserire ultime casistiche negative consecutive.": a number, taken to the nearest
// whole number (halves to the even one), within -32768..32767; none for anything else.
std::optional<int> leggiNumeroNegative(const std::optional<QString> &risposta);

// ---- Worked formula ----

// "Evidenzia": marks the detection cell of FgE green (all others white) and works the formula out
// on its number into FgTr.
void evidenziaFormula(piattaforma::Grid &FgE, piattaforma::Grid &FgTr, const piattaforma::Grid &FgY, int r);

// ---- Control panel ----

// "Sposta numero": copies row r of the formula list into the control list Fg13 (emptied first with
// "X"), unless Fg13 is full or already holds that formula.
void spostaNelControllo(piattaforma::Grid &Fg13, const piattaforma::Grid &FgY, int r, bool svuotaPrima);
std::vector<RigaControllo> leggiElencoControllo(const piattaforma::Grid &Fg13);
void scriviRiscontri(piattaforma::Grid &FgUU, const std::vector<Riscontro> &righe);
// "RITARDI" from the listed formulas into FgRit; a formula without an ambata delay is left out.
void scriviRitardiAmbate(piattaforma::Grid &FgRit, const piattaforma::Grid &FgY);
// "ULTIME PRESENZE" into FgPres and the column "UP" of the list.
void scriviUltimePresenze(piattaforma::Grid &FgPres, piattaforma::Grid &FgY, const Presenze &presenze);
// "Filtra numeri ambata": only the numbers that are a first ambo companion stay in view.
void filtraNumeriAmbata(piattaforma::Grid &FgPres, const piattaforma::Grid &FgY);

// ---- Last five delays ----
void scriviUltimiRitardi(piattaforma::Grid &Fg5R, const std::array<UltimiRitardiNumero, 91> &ritardi);

} // namespace rotondario
