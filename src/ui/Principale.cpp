/*
 * Holds the main window in one file-local pointer and forwards each free function to it. Each
 * forward does nothing while the pointer is null.
 */
#include "ui/Principale.h"
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
Principale *attuale = nullptr;
}

Principale *principale()
{
    return attuale;
}

void impostaPrincipale(Principale *p)
{
    attuale = p;
}

void barraPrincipaleMassimo(int massimo)
{
    if (attuale) attuale->barraMassimo(massimo);
}

void barraPrincipaleValore(int valore)
{
    if (attuale) attuale->barraValore(valore);
}

void principaleArchivioCambiato()
{
    if (attuale) attuale->archivioCambiato();
}

void principaleEstremiArchivio(int primo, int ultimo)
{
    if (attuale) attuale->estremiArchivio(primo, ultimo);
}

void portaDavanti(QWidget *finestra)
{
    // A window taken into the main area sits inside a QMdiSubWindow, so that frame is the one
    // shown, made active and raised.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(finestra->parentWidget())) {
        sub->show();
        if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
        sub->raise();
    } else {
        finestra->show();
        finestra->raise();
    }
}
