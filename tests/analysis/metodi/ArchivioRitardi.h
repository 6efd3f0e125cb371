#pragma once
// Hand-made archives for the delay sequences: every draw has Bari drawn with 1, 2, 3, 4, 5 (so
// those five numbers are present everywhere) and a number is put where the test wants it.
#include "core/ArchivioEstrazioni.h"
#include <QDate>
#include <vector>

struct Posto
{
    int estrazione, ruota, posizione, numero;
};

inline ArchivioEstrazioni archivioRitardi(int estrazioni, const std::vector<Posto> &posti = {})
{
    std::vector<NumeriEstrazione> numeri(size_t(estrazioni) + 1);
    for (int e = 1; e <= estrazioni; ++e) numeri[size_t(e)][BA] = {1, 2, 3, 4, 5};
    for (const Posto &p : posti) numeri[size_t(p.estrazione)][size_t(p.ruota)][size_t(p.posizione - 1)] = p.numero;
    ArchivioEstrazioni a;
    QDate d(1990, 1, 6);
    for (int e = 1; e <= estrazioni; ++e, d = d.addDays(7))
        a.aggiungi(d.toString("dd/MM/yyyy"), numeri[size_t(e)]);
    a.calcolaProgressivi();
    return a;
}

// The number at Bari position 1 of each of the given draws (the filler 1 moves aside).
inline std::vector<Posto> suBari(int numero, std::initializer_list<int> estrazioni)
{
    std::vector<Posto> v;
    for (int e : estrazioni) v.push_back({e, BA, 1, numero});
    return v;
}
