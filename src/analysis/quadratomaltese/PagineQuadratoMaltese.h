#pragma once
// What the pages of the Maltese square window build and read alike: the summary lists in Courier,
// the grids in the square's face, the outcome count of a case grid read back from its colours, the
// caption of a case row.
#include "analysis/quadratomaltese/Giocate.h"
#include <QString>

namespace piattaforma { class Grid; }
class QListWidget;
class QWidget;

namespace quadratomaltese {

// Between the index and the date of a case in the captions over the working tables.
inline const QString TreSpazi = QStringLiteral("   ");


// A list in Courier New 8, placed as designed.
QListWidget *elencoCourier(QWidget *padre, const char *nome, int x, int y, int l, int a);

// A grid in the square's face: Verdana 15.75 points bold, no scroll bars.
void facciaQuadrato(piattaforma::Grid *g);

// Column 0 of the case rows records each outcome by its colour; the summary reads them back.
ConteggioEsiti contaEsiti(const piattaforma::Grid &g);

} // namespace quadratomaltese
