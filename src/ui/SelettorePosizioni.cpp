/*
 * Keeps the choice of positions only in the cells' back colours: scriviPosizioni fills the row and
 * chooses all five, scegli and commuta repaint one cell, and scelta and posizioniScelte read the
 * colours back, so any repaint by other code changes what is reported.
 */
#include "ui/SelettorePosizioni.h"
#include "core/Colori.h"
#include "ui/CommutaSelezione.h"
#include "ui/Disposizione.h"

using namespace piattaforma;

SelettorePosizioni::SelettorePosizioni(QWidget *parent, GridColor selezione, int larghezza)
    : Grid(parent), m_selezione(selezione)
{
    striscia(this, 5, larghezza);
}

void SelettorePosizioni::scriviPosizioni(bool grassetto)
{
    for (int c = 0; c < 5; ++c) {
        setTextMatrix(0, c, QString::number(c + 1));
        setCellBold(0, c, grassetto);
    }
    scegliTutte();
}

void SelettorePosizioni::scegliTutte()
{
    setRangeBackColor(0, 0, 0, 4, m_selezione);
}

void SelettorePosizioni::scegli(int p, bool scelta)
{
    // Positions count from 1 and columns from 0, so position 3 paints column 2; a p outside 1..5
    // changes nothing.
    if (p >= 1 && p <= 5) setCellBackColor(0, p - 1, scelta ? m_selezione : Bianco);
}

void SelettorePosizioni::commuta(int c)
{
    if (c < 0 || c >= 5) return;
    // Column c is made the current one first, because the shared toggle works on the current
    // column of row 0.
    setCol(c);
    CommutaSelezioneRiga0(*this, m_selezione);
}

bool SelettorePosizioni::scelta(int p) const
{
    return p >= 1 && p <= 5 && selezionata(*this, 0, p - 1, m_selezione);
}

std::array<bool, 6> SelettorePosizioni::posizioniScelte() const
{
    std::array<bool, 6> r{};
    // Each index is the position itself, so r[3] is position 3; r[0] stays false from the
    // value-initialisation.
    for (int p = 1; p <= 5; ++p) r[p] = scelta(p);
    return r;
}
