#pragma once
// The position picker: one row of five cells "1" .. "5" (no fixed row or column); cell (0, p - 1)
// stands for position p, the place of a number among the five of a wheel in the order drawn. A
// position is chosen when its cell's back colour is exactly the picker's selection colour; a click
// toggles the cell of row 0 in the clicked column.
#include "platform/Grid.h"
#include <array>

class SelettorePosizioni : public piattaforma::Grid
{
    Q_OBJECT
public:
    // Columns `larghezza` twips wide; `selezione` is the window's selection colour (green unless the
    // window says otherwise).
    explicit SelettorePosizioni(QWidget *parent = nullptr, piattaforma::GridColor selezione = 0x00FF00,
                                int larghezza = 300);

    piattaforma::GridColor coloreSelezione() const { return m_selezione; }

    // What the load step does: "1" .. "5" in the cells (bold when asked) and all five chosen.
    void scriviPosizioni(bool grassetto = true);
    void scegliTutte();
    // Paints position p (1..5) chosen or white.
    void scegli(int p, bool scelta);
    // Toggles the position in column c (0..4), as a click there does.
    void commuta(int c);

    // Whether position p (1..5) is chosen; entry 0 of posizioniScelte() is always false.
    bool scelta(int p) const;
    std::array<bool, 6> posizioniScelte() const;

private:
    piattaforma::GridColor m_selezione;
};
