#pragma once
// Five draws on Bari and Napoli where every count of the cycle module can be followed by hand.
// With reference 5, "Durata" 2, "Salto" 0 and "Colpi" 3 the cycles are
//   1: draws 4..5, window 4..6 (6 is past the last draw)
//   2: draws 2..3, window 2..4
//   3: draws 0..1, window 0..2 (0 is before the first draw)
#include "core/ArchivioEstrazioni.h"

inline const ArchivioEstrazioni &archivioCinque()
{
    static const ArchivioDiProva a = [] {
        ArchivioDiProva p;
        p.estrazione("03/01/2023", {{BA, {1, 2, 3, 4, 5}}, {NA, {10, 11, 12, 13, 14}}});
        p.estrazione("05/01/2023", {{BA, {1, 20, 21, 22, 2}}, {NA, {2, 30, 31, 32, 33}}});
        p.estrazione("07/01/2023", {{BA, {40, 41, 42, 43, 44}}, {NA, {1, 50, 51, 52, 53}}});
        p.estrazione("10/01/2023", {{BA, {2, 60, 61, 62, 63}}, {NA, {70, 71, 72, 73, 1}}});
        p.estrazione("12/01/2023", {{BA, {80, 81, 82, 83, 84}}, {NA, {85, 86, 87, 88, 2}}});
        return p;
    }();
    return a.estrazioni();
}
