/*
 * Four independent helpers of the control panel: matching the control list against the draws after
 * the reference, grouping listed formulas by ambata delay and play wheel, counting each number's
 * recent outings per wheel, and turning such a count into a cell colour.
 */
#include "analysis/rotondario/PannelloControllo.h"
#include <algorithm>
#include <map>

namespace rotondario {

std::vector<Riscontro> verificaControllo(const ArchivioEstrazioni &a,
                                         const std::vector<RigaControllo> &elenco, int riferimento,
                                         int numeroColpi, GiochiControllo giochi)
{
    std::vector<Riscontro> righe;
    // The window is cut at the archive's end: reference 100, 5 colpi and 102 draws test only draws
    // 101 and 102.
    const int ultima = std::min(riferimento + numeroColpi, a.numeroEstrazioni());
    for (int i = riferimento + 1; i <= ultima; ++i) {
        if (!a.valida(i)) continue;
        for (const RigaControllo &r : elenco) {
            Riscontro x;
            int trovati = 0;
            for (int p = 1; p <= 5; ++p) {
                const int n = a.numero(i, r.rr, p);
                x.numeri[p - 1] = n;
                if (n == 0) continue;   // a wheel not drawn matches no empty forecast cell
                // Later tests repaint the cell, as the legend's order says.
                if (giochi.ambata && n == r.n1) { ++trovati; x.colori[p - 1] = ColoreArancio; }
                // Each test is separate, so a number equal to two forecast cells counts twice and
                // takes the colour of the later test.
                if (giochi.ambi && n == r.n2) { ++trovati; x.colori[p - 1] = ColoreVerdeMedio; }
                if (giochi.ambi && n == r.n3) { ++trovati; x.colori[p - 1] = ColoreVerdeMedio; }
                if (giochi.quartina && n == r.n4) { ++trovati; x.colori[p - 1] = ColoreBluChiaro; }
            }
            // A row with nothing out in this draw gives no line; a row can give one line for each
            // draw in the window.
            if (trovati == 0) continue;
            x.formula = r.formula;
            x.colpo = i - riferimento;
            x.estrazione = i;
            x.data = a.data(i);
            x.ruota = r.rr;
            righe.push_back(std::move(x));
        }
    }
    return righe;
}

std::vector<RitardoRuota> contaRitardi(const std::vector<FormulaRitardo> &formule)
{
    // Old wheels reach delays of hundreds of draws: a map keeps every one of them.
    std::map<std::pair<int, int>, int> conta;
    // Keying on (delay, wheel) makes the map's order the rows' order.
    for (const FormulaRitardo &f : formule) ++conta[{f.ritardo, f.ruota}];
    std::vector<RitardoRuota> righe;
    righe.reserve(conta.size());
    for (const auto &[chiave, quante] : conta) righe.push_back({chiave.second, chiave.first, quante});
    return righe;
}

Presenze contaPresenzeRecenti(const ArchivioEstrazioni &a, int riferimento, int retro)
{
    Presenze conta{};
    // From the reference back through retro + 1 draws, stopping at draw 1: reference 3 and retro 5
    // read draws 3, 2 and 1.
    for (int i = riferimento; i >= riferimento - retro && i >= 1; --i)
        for (int w = 0; w < NumeroRuote; ++w)
            for (int p = 1; p <= 5; ++p)
                if (int n = a.numero(i, w, p)) ++conta[n][w];
    return conta;
}

std::optional<Colore> colorePresenze(int conta)
{
    switch (conta) {
    case 0: return std::nullopt;
    case 1: return ColoreGialloMedio;
    case 2: return ColoreVerdeMedio;
    case 3: return ColoreArancioMedio;
    default: return conta > 3 ? std::optional<Colore>(Ciano) : std::nullopt;
    }
}

} // namespace rotondario
