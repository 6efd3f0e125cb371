/*
 * Builds the fixed-size list window that shows one case's colpi and keeps at most one alive
 * through the file's weak pointer. apri passes that pointer to finestraUnica. aperta hands back
 * whatever it holds.
 */
#include "analysis/metodi/ElencoEstrazioni.h"
#include "ui/Principale.h"
#include "platform/Grid.h"
#include "ui/Disposizione.h"
#include <QLabel>
#include <QPointer>

using namespace piattaforma;

namespace metodi {

namespace {
// QPointer turns null by itself when the window is destroyed, so aperta returns nullptr rather
// than a dangling pointer once the list is closed and deleted.
QPointer<ElencoEstrazioni> finestra;
}

ElencoEstrazioni::ElencoEstrazioni(QWidget *parent) : QWidget(parent)
{
    setObjectName("ElencoEstrazioni");
    setWindowTitle("Elenco estrazioni");
    setFixedSize(px(5550), px(5625));
    Label1 = etichetta(this, "Label1", QString(), 120, 60, 5295, 345);
    Fg1 = griglia(this, "Fg1", 90, 480, 5325, 5055, 1, 11, 1, 0,
                  QString::fromUtf8("Prog|Rif|N° Estr|Data estrazione|Ruota|1|2|3|4|5|Gioco"));
    Fg1->setExtendLastCol(true);
    for (int c = 5; c <= 9; ++c) Fg1->setColWidth(c, 300);   // numbers of two digits under "1" .. "5"
    Form_Load();
}

void ElencoEstrazioni::Form_Load()
{
    centraColonne(Fg1);
}

ElencoEstrazioni *ElencoEstrazioni::apri() { return finestraUnica(finestra); }

ElencoEstrazioni *ElencoEstrazioni::aperta() { return finestra; }

} // namespace metodi
