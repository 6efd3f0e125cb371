/*
 * Builds the rule of the three groups and tests wheels against it. doppioniGruppi finds the cells
 * that repeat a number seen earlier. regolaGruppi packs the cells into one mask per group.
 * verificaGruppi passes the union of those masks to verificaFormazione, with RegolaGruppi::uscita
 * as its filter. numeriDiCella reads back the numbers that a verification cell lists.
 */
#include "analysis/ciclo2/Gruppi.h"
#include <algorithm>

namespace ciclo2 {

DoppioniGruppi doppioniGruppi(const CelleGruppi &celle)
{
    DoppioniGruppi via{};
    std::array<bool, 91> visto{};
    // Every valid number of A is marked, so repeats within A are never flagged.
    for (int n : celle[0])
        if (n >= 1 && n <= 90) visto[size_t(n)] = true;
    for (int g = 1; g < NumeroGruppi; ++g)
        for (int i = 0; i < PostiGruppo; ++i) {
            const int n = celle[size_t(g)][size_t(i)];
            // Empty cells (0) and out-of-range values are neither flagged nor remembered.
            if (n < 1 || n > 90) continue;
            if (visto[size_t(n)])
                via[size_t(g)][size_t(i)] = true;
            else
                visto[size_t(n)] = true;
        }
    return via;
}

RegolaGruppi regolaGruppi(const CelleGruppi &celle,
                          const std::array<std::array<bool, 6>, NumeroGruppi> &accettati, int sorte)
{
    RegolaGruppi r;
    for (int g = 0; g < NumeroGruppi; ++g)
        for (int n : celle[size_t(g)]) r.membri[size_t(g)] |= bitNumero(n);
    r.accettati = accettati;
    r.sorte = sorte;
    return r;
}

bool RegolaGruppi::uscita(const std::array<int, 5> &numeri, int quanti) const
{
    std::array<int, NumeroGruppi> conta{};
    // A number that is in two groups counts for both. With at most five numbers, each count fits
    // one of the six accepted slots.
    for (int i = 0; i < quanti; ++i)
        for (int g = 0; g < NumeroGruppi; ++g)
            if (membri[size_t(g)] & bitNumero(numeri[size_t(i)])) ++conta[size_t(g)];
    int k = 0;
    for (int g = 0; g < NumeroGruppi; ++g) {
        // Every group must accept its count, 0 included, so if accettati[g][0] is false, group g
        // must show at least one number. Example: A accepts 1 or 2, B accepts 0, C accepts 0 or 1.
        // A wheel with one A number and one C number passes every group with k = 2.
        if (!accettati[size_t(g)][size_t(conta[size_t(g)])]) return false;
        k += conta[size_t(g)];
    }
    return k >= sorte;
}

std::vector<UscitaCiclo> verificaGruppi(const ArchivioEstrazioni &a, const std::vector<FinestraCiclo> &cicli,
                                        const SceltaRuote &ruote, const SceltaPosizioni &posizioni,
                                        const RegolaGruppi &regola)
{
    // The union makes primaUscita collect a wheel's numbers from any group, and uscita then judges
    // them group by group.
    const Maschera90 tutti = regola.membri[0] | regola.membri[1] | regola.membri[2];
    return verificaFormazione(a, cicli, ruote, posizioni, tutti,
                              [&regola](const std::array<int, 5> &numeri, int quanti) {
                                  return regola.uscita(numeri, quanti);
                              });
}

std::vector<int> numeriDiCella(const QString &testo)
{
    std::vector<int> numeri;
    int valore = 0;
    bool cifre = false;
    auto chiudi = [&] {
        if (cifre && valore >= 1 && valore <= 90) numeri.push_back(valore);
        valore = 0;
        cifre = false;
    };
    for (QChar ch : testo) {
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            // A long run is no number of the board; its value stops growing past 90.
            valore = std::min(valore * 10 + (ch.unicode() - '0'), 1000);
            cifre = true;
        } else {
            // Any character that is not an ASCII digit ends the current run.
            chiudi();
        }
    }
    chiudi();
    return numeri;
}

} // namespace ciclo2
