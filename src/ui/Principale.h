#pragma once
// The one door from a window to the main window: the shared progress bar, a window held once and
// brought to the front inside the main window's area, and word that the archive changed.
// The main window stands behind it from the moment it is built; without one (a window built alone
// in a test) the bar does nothing and a window opens on its own.
#include <QPointer>
#include <QWidget>

class Principale
{
public:
    // The shared progress bar of long operations (`pb1`).
    virtual void barraMassimo(int massimo) = 0;
    virtual void barraValore(int valore) = 0;
    // Takes a new window into the main window's area; an `ingrandibile` one has a maximize box.
    virtual void accogli(QWidget *finestra, bool ingrandibile) = 0;
    // The archive in memory was reloaded: the main window's summary shows the model archive again.
    virtual void archivioCambiato() = 0;
    // The archive window's own refresh: the summary shows draws `primo` and `ultimo` of the archive,
    // whatever the model archive holds, and keeps its count of draws.
    virtual void estremiArchivio(int primo, int ultimo) = 0;

protected:
    ~Principale() = default;
};

// The main window while the program runs; null before "PROCEDI" and in tests that build none.
Principale *principale();
// Set by the main window when it is built, cleared when it goes.
void impostaPrincipale(Principale *p);

// The shared progress bar, for the long operations of every window.
void barraPrincipaleMassimo(int massimo);
void barraPrincipaleValore(int valore);

// Word to the main window, when there is one (Principale::archivioCambiato, estremiArchivio).
void principaleArchivioCambiato();
void principaleEstremiArchivio(int primo, int ultimo);

// Shows a window and brings it to the front, in the main window's area or on its own.
void portaDavanti(QWidget *finestra);

// A window the program holds once: the one in `finestra`, or a new one with its load step, taken
// into the main window's area when the program runs, on its own otherwise; closed, it is gone.
template <class W>
W *finestraUnica(QPointer<W> &finestra, bool ingrandibile = false)
{
    if (finestra) return finestra;
    finestra = new W;
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    if (Principale *p = principale()) p->accogli(finestra, ingrandibile);
    return finestra;
}

// finestraUnica, then to the front: what a button that opens a window does.
template <class W>
W *apriFinestra(QPointer<W> &finestra, bool ingrandibile = false)
{
    W *w = finestraUnica(finestra, ingrandibile);
    portaDavanti(w);
    return w;
}
