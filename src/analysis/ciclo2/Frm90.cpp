/*
 * Builds the single board window and paints a given set of the numbers 1 to 90 on it.
 */
#include "analysis/ciclo2/Frm90.h"
#include "core/Colori.h"
#include "ui/Principale.h"
#include "ui/Disposizione.h"
#include "ui/TabelloneNumeri.h"
#include <QPointer>

using namespace piattaforma;

namespace ciclo2 {

namespace {
// Holds the one instance. QPointer turns null when the window is destroyed, so aperta then returns
// nullptr.
QPointer<Frm90> finestra;
}

Frm90::Frm90(QWidget *parent) : QWidget(parent)
{
    setObjectName("Frm90");
    setFixedSize(px(4680), px(3075));
    Fg1 = posa(new TabelloneNumeri, this, "Fg1", 60, 90, 4515, 2865);
    Fg1->setFontSize(12);
    Fg1->setFontBold(true);
    Fg1->setScrollBars(GridScrollBars::None);
    for (int c = 0; c < Fg1->colonne(); ++c) Fg1->setColWidth(c, 450);
    for (int r = 0; r < Fg1->righe(); ++r) Fg1->setRowHeight(r, 315);
    // Form_Load runs last, after the board has been placed and sized.
    Form_Load();
}

void Frm90::Form_Load()
{
    for (int c = 0; c < Fg1->colonne(); ++c) Fg1->setColAlignment(c, GridAlignment::Center);
}

Frm90 *Frm90::apri() { return finestraUnica(finestra); }

Frm90 *Frm90::aperta() { return finestra; }

void Frm90::mostra(const QString &titolo, const std::vector<int> &numeri)
{
    setWindowTitle(titolo);
    {
        // Every change to the board is made while the batch object lives, and its scope closes
        // before portaDavanti.
        Grid::Batch lotto(*Fg1);
        // Every cell is reset to white first, which removes the cyan left by the previous call.
        Fg1->setRangeBackColor(0, 0, Fg1->righe() - 1, Fg1->colonne() - 1, Bianco);
        Fg1->riempi(false);
        for (int n : numeri) Fg1->segna(n, Ciano, true);
    }
    portaDavanti(this);
}

} // namespace ciclo2
