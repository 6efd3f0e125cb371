/*
 * Helpers shared by the square pages: a list in a fixed-width font, the bold square face for a
 * grid, and the outcome count of a case grid taken from the background colours of its column 0.
 */
#include "analysis/quadratomaltese/PagineQuadratoMaltese.h"
#include "core/Colori.h"
#include "platform/Grid.h"
#include "ui/Disposizione.h"
#include <QListWidget>

using namespace piattaforma;

namespace quadratomaltese {

QListWidget *elencoCourier(QWidget *padre, const char *nome, int x, int y, int l, int a)
{
    auto *lista = posa(new QListWidget, padre, nome, x, y, l, a);
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(8);
    lista->setFont(f);
    return lista;
}

void facciaQuadrato(Grid *g)
{
    g->setFontName(QStringLiteral("Verdana"));
    g->setFontSize(15.75);
    g->setFontBold(true);
    g->setScrollBars(GridScrollBars::None);
}

ConteggioEsiti contaEsiti(const Grid &g)
{
    ConteggioEsiti c;
    c.casi = g.rows() - 1;
    for (int r = 1; r < g.rows(); ++r) {
        const Colore colore = g.cellBackColor(r, 0);
        // Any colour other than green or orange, the default included, counts as a loss, so casi
        // always equals positivi + inGioco + negativi.
        if (colore == ColoreVerde)
            ++c.positivi;
        else if (colore == ColoreArancio)
            ++c.inGioco;
        else
            ++c.negativi;
    }
    return c;
}

} // namespace quadratomaltese
