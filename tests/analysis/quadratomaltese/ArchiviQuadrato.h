#pragma once
// Small archives for the Maltese square tests: draws on consecutive days from a given date, each
// giving Bari the five numbers listed (the other wheels empty unless told).
#include "core/Archivio.h"
#include <QDate>
#include <vector>

inline Archivio archivioBari(const std::vector<NumeriRuota> &bari, QDate inizio = QDate(2023, 3, 1))
{
    Archivio a;
    QDate giorno = inizio;
    for (const NumeriRuota &n : bari) {
        NumeriEstrazione numeri{};
        numeri[BA] = n;
        a.aggiungi(giorno.toString("dd/MM/yyyy"), numeri);
        giorno = giorno.addDays(1);
    }
    a.calcolaProgressivi();
    return a;
}

// n draws whose numbers never make a square's ambata come out: Bari always 1..5 (ambata 87).
inline std::vector<NumeriRuota> estrazioniNeutre(int n)
{
    return std::vector<NumeriRuota>(size_t(n), NumeriRuota{1, 2, 3, 4, 5});
}
