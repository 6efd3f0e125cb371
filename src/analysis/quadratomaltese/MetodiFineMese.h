#pragma once
// The three recipes that turn the last draw of a month into a cinquina, each case's play tested
// over the following draws for two or more numbers. Plain data in, plain data out; the window
// lists the cases (casiFineMese) and writes what comes back.
#include "analysis/quadratomaltese/Giocate.h"
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// A month-end case and how its play fared.
struct CasoFineMese
{
    int estrazione = 0;      // the case draw
    int ruota = 0;
    NumeriRuota numeri{};    // its five numbers on the wheel, in the order drawn
    Cinquina giocata{};      // C1..C5, a repeated number left empty (0)
    EsitoGioco esito;        // two or more of the play in one draw
};

// The play tested: repeats made empty, then the first draw after d holding two of its numbers.
CasoFineMese verificaCinquina(const Archivio &a, int d, int ruota, const NumeriRuota &numeri,
                              const Cinquina &giocata, int colpi);

// The month of a date text "DD/MM/YYYY" (characters 4 and 5); 0 when it has none.
int meseDiData(const QString &data);
// Twice the month, and twice the next month (2 for December, January being next).
int moltiplicatoreMese(int mese);
int divisoreMese(int mese);
// 90 - n, with 0 read as 90 (a drawn 90 and a missing number both give 90).
int complemento90(int n);
