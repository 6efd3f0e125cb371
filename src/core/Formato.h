#pragma once
// Number formatting and reading as the windows show and read values.
#include <QString>

// Patterns of "0" (digit always written), "#" (digit written only when significant) and ".":
// "00", "00000", "#.0", "##0.0", "0.0", "##.0", "####.00". Halves are rounded away from zero;
// "#.0" of 0.5 gives ".5" and of 0 gives ".0".
QString formatta(double valore, const QString &modello);
// The text's leading number ("12abc" 12, " 3.5" 3.5, "abc" or "" 0).
double numeroIniziale(const QString &testo);
// Nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4).
int interoPari(double valore);
// The leading number of a text taken to the nearest whole number (halves to even).
inline int interoDaTesto(const QString &testo) { return interoPari(numeroIniziale(testo)); }
