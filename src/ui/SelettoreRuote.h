#pragma once
// The wheel picker: one row of 11 cells showing the wheel codes "BA" .. "NZ" (no header row), each
// chosen when its back colour is exactly the picker's selection colour and not chosen when white.
// Nothing else records the choice; a click on a cell toggles it.
#include "core/ArchivioEstrazioni.h"
#include "platform/Grid.h"
#include <array>

class SelettoreRuote : public piattaforma::Grid
{
    Q_OBJECT
public:
    // Columns `larghezza` twips wide; `selezione` is the window's selection colour.
    explicit SelettoreRuote(QWidget *parent = nullptr, piattaforma::GridColor selezione = 0x00FF00,
                            int larghezza = 320);

    piattaforma::GridColor coloreSelezione() const { return m_selezione; }

    // What the load step does: the codes into the cells.
    void scriviSigle();
    // Paints wheel w chosen or white.
    void scegli(int w, bool scelta);
    // Toggles wheel w, as a click on its cell does: chosen becomes white, any other colour chosen.
    void commuta(int w);

    // Whether wheel w's colour is exactly the selection colour.
    bool scelta(int w) const;
    std::array<bool, NumeroRuote> ruoteScelte() const;

private:
    piattaforma::GridColor m_selezione;
};
