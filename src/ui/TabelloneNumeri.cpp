/*
 * Turns numbers into cells through rigaDi and colonnaDi and back through numero, so each method
 * works in numbers 1..90 while the grid works in cells; a cell's colour is the only record of a
 * choice, which scelti reads and commutaEntro changes.
 */
#include "ui/TabelloneNumeri.h"
#include "core/Colori.h"
#include "ui/CommutaSelezione.h"

using namespace piattaforma;

TabelloneNumeri::TabelloneNumeri(QWidget *parent, FormaTabellone forma) : Grid(parent), m_forma(forma)
{
    setFixedRows(0);
    setFixedCols(0);
    setRows(righe());
    setCols(colonne());
}

void TabelloneNumeri::riempi(bool centra)
{
    Batch lotto(*this);
    for (int n = 1; n <= 90; ++n) setTextMatrix(rigaDi(n), colonnaDi(n), QString::number(n));
    if (centra)
        for (int c = 0; c < colonne(); ++c) setColAlignment(c, GridAlignment::Center);
}

int TabelloneNumeri::numero(int r, int c) const
{
    if (r < 0 || r >= righe() || c < 0 || c >= colonne()) return 0;
    // On the 9x10 board cell (2, 4) gives 2*10 + 4 + 1 = 25; on the 2x45 board cell (1, 0) gives
    // 46.
    return r * colonne() + c + 1;
}

void TabelloneNumeri::segna(int n, GridColor colore, bool grassetto)
{
    // A number outside 1..90 is ignored, so no cell off the board is touched.
    if (n < 1 || n > 90) return;
    setCellBackColor(rigaDi(n), colonnaDi(n), colore);
    setCellBold(rigaDi(n), colonnaDi(n), grassetto);
}

void TabelloneNumeri::pulisci()
{
    Batch lotto(*this);
    setRangeBackColor(0, 0, righe() - 1, colonne() - 1, Bianco);
    setRangeBold(0, 0, righe() - 1, colonne() - 1, false);
}

bool TabelloneNumeri::scelto(int n, GridColor selezione) const
{
    return n >= 1 && n <= 90 && selezionata(*this, rigaDi(n), colonnaDi(n), selezione);
}

std::vector<int> TabelloneNumeri::scelti(GridColor selezione) const
{
    std::vector<int> r;
    for (int n = 1; n <= 90; ++n)
        if (scelto(n, selezione)) r.push_back(n);
    return r;
}

bool TabelloneNumeri::commutaEntro(GridColor selezione, int massimo, bool grassetto)
{
    // The marks are counted before the click: with massimo 5 and five marked, a click on a marked
    // cell clears it and a click on an unmarked one changes nothing.
    const int segnati = int(scelti(selezione).size());
    if (segnati > massimo) return false;
    const int n = numero(row(), col());
    // A current cell off the board gives 0 and counts as handled without painting anything.
    if (n == 0) return true;
    if (scelto(n, selezione))
        segna(n, Bianco, false);
    else if (segnati < massimo)
        segna(n, selezione, grassetto);
    return true;
}
