/*
 * Marks and unmarks picker cells, and tests them, using only the grid's cell back colours.
 */
#include "ui/CommutaSelezione.h"
#include "platform/Grid.h"

using namespace piattaforma;

static void commuta(Grid &g, int r, int c, Colore selezione)
{
    // Negative or too-large coordinates change nothing, for example a grid that has no current
    // cell.
    if (r < 0 || c < 0 || r >= g.rows() || c >= g.cols()) return;
    g.setCellBackColor(r, c, g.cellBackColor(r, c) == selezione ? Bianco : selezione);
}

void CommutaSelezione(Grid &griglia, Colore selezione)
{
    commuta(griglia, griglia.row(), griglia.col(), selezione);
}

void CommutaSelezioneRiga0(Grid &griglia, Colore selezione)
{
    commuta(griglia, 0, griglia.col(), selezione);
}

bool selezionata(const Grid &griglia, int riga, int colonna, Colore selezione)
{
    return griglia.cellBackColor(riga, colonna) == selezione;
}
