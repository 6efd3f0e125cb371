/*
 * Keeps the choice of wheels only in the cells' back colours, with the wheel index also the
 * column: scriviSigle writes the codes, scegli and commuta repaint one cell, and scelta and
 * ruoteScelte read the colours back.
 */
#include "ui/SelettoreRuote.h"
#include "core/Colori.h"
#include "core/Tabelle.h"
#include "ui/CommutaSelezione.h"
#include "ui/Disposizione.h"

using namespace piattaforma;

SelettoreRuote::SelettoreRuote(QWidget *parent, GridColor selezione, int larghezza)
    : Grid(parent), m_selezione(selezione)
{
    striscia(this, NumeroRuote, larghezza);
}

void SelettoreRuote::scriviSigle()
{
    // Writes only the texts and paints nothing, so the cells keep whatever colour they had.
    for (int w = 0; w < NumeroRuote; ++w) setTextMatrix(0, w, SigleRuote[w]);
}

void SelettoreRuote::scegli(int w, bool scelta)
{
    if (w >= 0 && w < NumeroRuote) setCellBackColor(0, w, scelta ? m_selezione : Bianco);
}

void SelettoreRuote::commuta(int w)
{
    if (w < 0 || w >= NumeroRuote) return;
    // The toggle works on the current column, so wheel w's column is made current first.
    setCol(w);
    CommutaSelezioneRiga0(*this, m_selezione);
}

bool SelettoreRuote::scelta(int w) const
{
    return w >= 0 && w < NumeroRuote && selezionata(*this, 0, w, m_selezione);
}

std::array<bool, NumeroRuote> SelettoreRuote::ruoteScelte() const
{
    std::array<bool, NumeroRuote> r{};
    // r[w] is column w, in the same order as SigleRuote.
    for (int w = 0; w < NumeroRuote; ++w) r[w] = scelta(w);
    return r;
}
