#pragma once
// Six draws on Bari and Napoli where every count of the classes, the ambi of cadence 3 and the
// groups can be followed by hand. With reference 6, "Durata" 2, "Salto" 0 and "Colpi" 2 the cycles
// are 1: draws 5..6, 2: draws 3..4, 3: draws 1..2, each window its own two draws.
//
//  draw  Bari                 Napoli
//   1    3 13 23  1 10        3 14 23 60 70
//   2    5  6  7  8  9       13 22  3 44 55
//   3   13 53 90 80  2        3 31 32 12 21
//   4   21 41 61 81  1       19 28 37 46 64
//   5   33 43 17 27 88        2 12 22 32 42
//   6   15 16 25 35 45       73 83  3 40 50
#include "core/ArchivioEstrazioni.h"

inline const ArchivioEstrazioni &archivioClassi()
{
    static const ArchivioDiProva a = [] {
        ArchivioDiProva p;
        p.estrazione("03/01/2023", {{BA, {3, 13, 23, 1, 10}}, {NA, {3, 14, 23, 60, 70}}});
        p.estrazione("05/01/2023", {{BA, {5, 6, 7, 8, 9}}, {NA, {13, 22, 3, 44, 55}}});
        p.estrazione("07/01/2023", {{BA, {13, 53, 90, 80, 2}}, {NA, {3, 31, 32, 12, 21}}});
        p.estrazione("10/01/2023", {{BA, {21, 41, 61, 81, 1}}, {NA, {19, 28, 37, 46, 64}}});
        p.estrazione("12/01/2023", {{BA, {33, 43, 17, 27, 88}}, {NA, {2, 12, 22, 32, 42}}});
        p.estrazione("14/01/2023", {{BA, {15, 16, 25, 35, 45}}, {NA, {73, 83, 3, 40, 50}}});
        return p;
    }();
    return a.estrazioni();
}
