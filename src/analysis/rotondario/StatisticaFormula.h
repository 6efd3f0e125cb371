#pragma once
// The work done on one formula of the list after a search: its outcome over every cycle of the
// table (shared by the statistics, the pairing and the pair detail), the worked formula and the
// test of the latest negative cycles.
#include "analysis/rotondario/RicercaFormule.h"
#include <QString>
#include <vector>

namespace rotondario {

// One row of the formula list as the later operations read it back.
struct FormulaElenco
{
    Formula formula;
    Compagni compagni{};   // 0 for an empty cell
    bool valida = false;   // false for a row that holds no formula
};

// The last draw a play window tests: the reference draw with "Stop riferimento", else the last draw.
int limiteFinestra(const ArchivioEstrazioni &a, bool stopRiferimento, int riferimento);

// The cycle evaluation of the formula on every cycle of the table, in table order; a row that holds
// no formula is negative in every cycle.
std::vector<EsitoCiclo> valutaFormula(const ArchivioEstrazioni &a, const std::vector<Ciclo> &cicli,
                                      const FormulaElenco &f, int numeroColpi, int limite);

// Whether the n most recent cycles were all negative. The oldest cycle is never looked at, so with
// n at least the number of cycles nothing is marked; n of 0 or less always marks.
bool ultimeNegative(const std::vector<EsitoCiclo> &esiti, int n);

// The worked formula as "Evidenzia" shows it, for the operation's sign, the shown number n and the
// fixed value. When the cell holds no number (a wheel not drawn that day) nothing is worked out:
// only the operation's name and the fixed value are given, as the search gives no forecast there.
struct FormulaSvolta
{
    QString numero, operazione, fisso, formula, risultato;
};
FormulaSvolta svolgiFormula(QChar segno, int n, int fisso);

} // namespace rotondario
