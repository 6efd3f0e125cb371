#pragma once
// Small archives for the Maltese square tests: draws on consecutive days from a given date, each
// giving Bari the five numbers listed (the other wheels empty unless told).
#include "core/ArchivioEstrazioni.h"
#include <QDate>
#include <vector>

inline ArchivioEstrazioni archivioBari(const std::vector<NumeriRuota> &bari, QDate inizio = QDate(2023, 3, 1))
{
    ArchivioEstrazioni a;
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

// Draws on the dates given, each giving Bari its five numbers.
struct EstrazioneBari
{
    const char *data;
    NumeriRuota bari;
};
inline ArchivioEstrazioni archivioDate(const std::vector<EstrazioneBari> &estrazioni)
{
    ArchivioEstrazioni a;
    for (const EstrazioneBari &e : estrazioni) {
        NumeriEstrazione numeri{};
        numeri[BA] = e.bari;
        a.aggiungi(QString::fromLatin1(e.data), numeri);
    }
    a.calcolaProgressivi();
    return a;
}

// Eight draws from January to April: the month-end draws are 2 (30/01), 4 (27/02) and 6 (30/03);
// the latest, 8 (28/04), falls late in its month. Bari was not drawn (five zeros) in the draws
// listed in `senzaBari`.
inline ArchivioEstrazioni archivioQuattroMesi(int giornoUltima = 28, std::vector<int> senzaBari = {})
{
    const QByteArray ultima = QByteArray::number(giornoUltima).rightJustified(2, '0') + "/04/2023";
    static QByteArray testo;
    testo = ultima;
    std::vector<EstrazioneBari> estrazioni{
        {"28/01/2023", {1, 2, 3, 4, 5}},     {"30/01/2023", {12, 45, 7, 80, 33}},
        {"02/02/2023", {6, 7, 8, 9, 10}},    {"27/02/2023", {11, 12, 13, 14, 15}},
        {"01/03/2023", {15, 17, 18, 19, 20}}, {"30/03/2023", {21, 22, 23, 24, 25}},
        {"02/04/2023", {26, 27, 28, 29, 30}}, {testo.constData(), {31, 32, 33, 34, 35}}};
    for (int d : senzaBari) estrazioni[size_t(d - 1)].bari = {};
    return archivioDate(estrazioni);
}

// Ten draws on Bari, none of them ever giving an ambata, with Bari not drawn in draws 4 and 7; draw
// 9 holds a single number (30), which is a number all the same.
inline ArchivioEstrazioni archivioBariConVuoti()
{
    std::vector<NumeriRuota> bari = estrazioniNeutre(10);
    bari[3] = bari[6] = NumeriRuota{};
    bari[8] = NumeriRuota{0, 0, 0, 0, 30};
    return archivioBari(bari);
}
