/*
 * Defines the number-class tables and the wheel codes, and fills the tables once during static
 * initialization. It also maps a wheel code to its index in the shared IndiceRuotaCorrente.
 */
#include "core/Tabelle.h"

std::array<int16_t, 91> CadenzaNumero{};
std::array<int16_t, 91> FiguraNumero{};
std::array<int16_t, 91> DecinaNumero{};
std::array<int16_t, 91> VertibileNumero{};
std::array<int16_t, 100> GruppoNumero{};

const std::array<QString, 12> SigleRuote = {"BA", "CA", "FI", "GE", "MI", "NA",
                                            "PA", "RO", "TO", "VE", "NZ", "TU"};

IndiceRuotaRisultato IndiceRuotaCorrente;

void CaricaFormazioniNumeri()
{
    for (int n = 1; n <= 90; ++n) {
        CadenzaNumero[n] = int16_t(n % 10);
        // n mod 9 gives 0 for multiples of 9, and those take 9 instead, so 18 and 90 both give 9.
        FiguraNumero[n] = int16_t(n % 9 == 0 ? 9 : n % 9);
        DecinaNumero[n] = int16_t(n == 90 ? 0 : n / 10);
        // "05" swapped is 50, "90" is 09: a swap of the two written digits.
        VertibileNumero[n] = int16_t((n % 10) * 10 + n / 10);
    }
    // A twin would be its own partner and 19..89 would swap outside 1..90: they pair instead.
    for (int d = 1; d <= 8; ++d) {
        // For d=3, 33 pairs with 39 and 39 with 33, overwriting the digit swaps from the first
        // loop (33 and 93).
        VertibileNumero[11 * d] = int16_t(10 * d + 9);
        VertibileNumero[10 * d + 9] = int16_t(11 * d);
    }
    GruppoNumero.fill(0);
    for (int i = 1; i <= 8; ++i)
        GruppoNumero[i] = GruppoNumero[10 * i] = GruppoNumero[11 * i] = GruppoNumero[10 * i + 9] =
            int16_t(i);
}

namespace {
const bool tabellePronte = (CaricaFormazioniNumeri(), true);
}

void IndiceRuota(QString &codice)
{
    codice = codice.toUpper();
    const QString inizio = codice.left(2);
    if (inizio.size() < 2) return;
    // Only 0..10 are searched, so "TU" never sets the index and leaves it as it was.
    for (int r = 0; r < 11; ++r) {
        if (inizio == SigleRuote[r]) {
            IndiceRuotaCorrente.impostato = true;
            IndiceRuotaCorrente.valore = r;
            return;
        }
    }
}
