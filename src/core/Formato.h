#pragma once
// Number formatting and reading as the windows show and read values.
#include <QString>

// Patterns of "0" (a digit always written), "#" (a digit written only when significant) and ".":
// "00", "00000", "#.0", "##0.0", "0.0", "##.0", "####.00", "0###", "###." followed by any number
// of zeros. Each integer place of the pattern stands for one place of the number: a "0" place
// writes its digit even when the number has none there ("0###" of 52 is "052"), a "#" place only
// when it has; digits beyond the pattern's places are all written. The value is first taken to 15
// significant digits (later digits read as 0), then rounded on those decimal digits to the
// pattern's decimals, halves away from zero (76.125 in "####.00" is 76.13, 2.675 is 2.68).
// "#.0" of 0.5 gives ".5" and of 0 gives ".0"; a pattern ending in "." ends its text with it.
QString formatta(double valore, const QString &modello);
// The text of a whole number as QString::number writes it. Those of 0 to 10000 (every count, delay
// and draw index of an archive) are laid out once and shared without copy or reference count by
// every cell that shows them, so that a grid of hundreds of thousands of numbers allocates none.
QString testoIntero(int n);
// The text's leading number ("12abc" 12, " 3.5" 3.5, "abc" or "" 0).
double numeroIniziale(const QString &testo);
// Nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4).
int interoPari(double valore);
// The leading number of a text taken to the nearest whole number (halves to even).
inline int interoDaTesto(const QString &testo) { return interoPari(numeroIniziale(testo)); }
// The whole part of the text's leading number, its fraction dropped ("76.13" 76, ".5" 0).
int parteInteraDaTesto(const QString &testo);
