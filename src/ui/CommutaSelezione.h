#pragma once
// The click that marks and unmarks a cell of a picker grid or number board. What the user picks is
// kept only as the cells' back colour: a window reads its picker back by comparing each cell with
// its selection colour exactly.
#include "core/Colori.h"

namespace piattaforma { class Grid; }

// Cell variant: the grid's current cell (the one the click made current) becomes white when its
// colour equals `selezione` exactly, and `selezione` whatever other colour it had. Nothing else
// changes; a grid without a current cell is left alone.
void CommutaSelezione(piattaforma::Grid &griglia, Colore selezione);

// Row-0 variant, for one-row pickers: the same on the cell of row 0 in the current column,
// whichever row was clicked.
void CommutaSelezioneRiga0(piattaforma::Grid &griglia, Colore selezione);

// Whether a picker cell is chosen.
bool selezionata(const piattaforma::Grid &griglia, int riga, int colonna, Colore selezione);
