/*
 * Scans back from the reference draw, number by number, and records the gaps between its
 * appearances on the chosen wheels.
 */
#include "analysis/rotondario/UltimiRitardi.h"

namespace rotondario {

int UltimiRitardiNumero::somma() const
{
    int s = 0;
    for (int k = 0; k < trovati; ++k) s += ritardi[k];
    return s;
}

std::array<UltimiRitardiNumero, 91> ultimiRitardi(const ArchivioEstrazioni &a, int riferimento,
                                                  const std::array<bool, NumeroRuote> &ruote)
{
    std::array<UltimiRitardiNumero, 91> righe{};
    for (int n = 1; n <= 90; ++n) {
        UltimiRitardiNumero &r = righe[n];
        const Maschera90 bit = bitNumero(n);
        // Starting at -1 makes the first draw scanned count as gap 0. A number drawn at
        // riferimento itself has current delay 0; one last drawn three draws earlier has 3.
        int assenze = -1;
        // Stops after five appearances or at draw 1, so trovati may stay below 5.
        for (int i = riferimento; i >= 1 && r.trovati < 5; --i) {
            ++assenze;
            int ruoteUscite = 0;
            for (int w = 0; w < NumeroRuote; ++w)
                if (ruote[w] && (a.maschera(i, w) & bit)) ++ruoteUscite;
            if (ruoteUscite == 0) continue;
            r.ritardi[r.trovati] = assenze;
            ++r.trovati;
            // Reset to -1 so the draw just matched is not counted in the next gap.
            assenze = -1;
            // The fifth appearance ends the scan at once, so its gap is never marked.
            if (ruoteUscite > 1 && r.trovati < 5) r.piuRuote[r.trovati - 1] = true;
        }
    }
    return righe;
}

} // namespace rotondario
