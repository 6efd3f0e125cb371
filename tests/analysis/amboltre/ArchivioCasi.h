#pragma once
// Small archives for the same-pair method: draws given wheel by wheel (the wheels not given were
// not drawn, so they hold no number and make no case), two days apart from 2 January 2020.
#include "analysis/amboltre/RicercaCasi.h"
#include <QDate>

using namespace amboltre;

inline QString giornoDiProva(int k)
{
    return QDate(2020, 1, 2).addDays(2 * k).toString("dd/MM/yyyy");
}

struct EstrazioniDiProva
{
    ArchivioDiProva prova;
    int quante = 0;
    EstrazioniDiProva &e(std::initializer_list<ArchivioDiProva::Ruote> ruote)
    {
        prova.estrazione(giornoDiProva(quante++), ruote);
        return *this;
    }
    // `n` draws in which nothing came out.
    EstrazioniDiProva &vuote(int n)
    {
        for (int k = 0; k < n; ++k) e({});
        return *this;
    }
    const ArchivioEstrazioni &estrazioni() const { return prova.estrazioni(); }
};

// Every wheel and position chosen, "Tutte" ticked, every filter open, the scan from `fine`.
inline ParametriCasi parametriAperti(int fine, Versione v = Versione::Prima)
{
    ParametriCasi p;
    p.versione = v;
    p.fine = fine;
    p.ruote.fill(true);
    p.posizioni.fill(true);
    p.posizioni[0] = false;
    p.tipiRuote[Tutte] = true;
    return p;
}
