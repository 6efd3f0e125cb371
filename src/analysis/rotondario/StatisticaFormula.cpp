/*
 * Evaluates one listed formula over every cycle through valutaCiclo, up to the draw that
 * limiteFinestra picks. It also tests the latest cycles for a run of negatives and writes out the
 * worked formula. The functions share no state; each reads only its arguments and the archive.
 */
#include "analysis/rotondario/StatisticaFormula.h"
#include "core/Tabelle.h"

namespace rotondario {

int limiteFinestra(const ArchivioEstrazioni &a, bool stopRiferimento, int riferimento)
{
    return stopRiferimento ? riferimento : a.numeroEstrazioni();
}

std::vector<EsitoCiclo> valutaFormula(const ArchivioEstrazioni &a, const std::vector<Ciclo> &cicli,
                                      const FormulaElenco &f, int numeroColpi, int limite)
{
    std::vector<EsitoCiclo> esiti(cicli.size());
    // A row with no formula keeps the default outcomes, so the result always holds one entry per
    // cycle and callers can index it by cycle.
    if (!f.valida) return esiti;
    for (size_t k = 0; k < cicli.size(); ++k)
        esiti[k] = valutaCiclo(a, cicli[k], f.formula, f.compagni, numeroColpi, limite);
    return esiti;
}

bool ultimeNegative(const std::vector<EsitoCiclo> &esiti, int n)
{
    const int cicli = int(esiti.size());
    int negativi = 0;
    // Counts negatives among esiti[0..n-1] and stops before the last entry: with n = 3 and 5
    // cycles, entries 0, 1 and 2 must all be negative.
    for (int k = 1; k <= n && k < cicli; ++k)
        if (!esiti[k - 1].positivo()) ++negativi;
    return negativi >= n;
}

FormulaSvolta svolgiFormula(QChar segno, int n, int fisso)
{
    FormulaSvolta s;
    s.operazione = QString(segno);
    s.fisso = QString::number(fisso);
    const int operazione = indiceOperazione(segno);
    static const char *const nomi[NumeroOperazioni] = {
        "Somma", "Sottrazione", "Moltiplicazione", "Somma + Figura", "Somma + Cadenza",
        "Somma + Vertibile"};
    // An unknown sign leaves the operation as the sign itself, with the number, formula and result
    // empty.
    if (operazione < 0) return s;
    s.operazione = nomi[operazione];
    if (n < 1 || n > 90) return s;

    const QString N = QString::number(n), F = QString::number(fisso);
    switch (operazione) {
    case 0: s.formula = N + " + " + F; break;
    case 1: s.formula = "ABS (" + N + " - " + F + ")"; break;
    case 2: s.formula = N + " X " + F; break;
    // The bounds check above keeps n a valid index into FiguraNumero, CadenzaNumero and
    // VertibileNumero.
    case 3: s.formula = N + " + " + F + " +" + QString::number(FiguraNumero[n]); break;
    case 4: s.formula = N + " + " + F + " +" + QString::number(CadenzaNumero[n]); break;
    case 5: s.formula = N + " + " + F + " +" + QString::number(VertibileNumero[n]); break;
    }
    s.numero = N;
    s.risultato = QString::number(applicaOperazione(operazione, n, fisso));
    return s;
}

} // namespace rotondario
