#pragma once
// Classes of the lotto numbers, indexed by the number (entry 0 holds 0), and the wheel codes.
#include <QString>
#include <array>
#include <cstdint>

extern std::array<int16_t, 91> CadenzaNumero;     // n mod 10
extern std::array<int16_t, 91> FiguraNumero;      // n mod 9, 0 read as 9
extern std::array<int16_t, 91> DecinaNumero;      // n div 10, 90 in decade 0
extern std::array<int16_t, 91> VertibileNumero;   // digits swapped; twins pair with the x9 of their decade
extern std::array<int16_t, 100> GruppoNumero;     // i, 10i, 11i, 10i+9 in group i (1..8), else 0

// Fills the five tables (they are also filled before main() runs, so engines can always use them).
void CaricaFormazioniNumeri();

// "BA" .. "NZ" for the wheels 0..10 and "TU" (all wheels) at 11.
extern const std::array<QString, 12> SigleRuote;

// The wheel index 0..10 that the last successful IndiceRuota found; empty (0 as a number) before.
struct IndiceRuotaRisultato
{
    bool impostato = false;
    int valore = 0;
    int numero() const { return impostato ? valore : 0; }
    QString testo() const { return impostato ? QString::number(valore) : QString(); }
};
extern IndiceRuotaRisultato IndiceRuotaCorrente;

// Turns the caller's code to upper case and, when its first two letters are a wheel code, leaves
// that wheel's index in IndiceRuotaCorrente; any other code leaves it as it was ("Bari" gives 0).
void IndiceRuota(QString &codice);
