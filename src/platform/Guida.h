#pragma once
// The program's help: short Italian pages, one per topic number, shown in one help window.
// A window carries its current topic; F1 pressed in it opens that topic, and a help button sets
// the topic first, so a later F1 opens the topic of the last button pressed.

class QWidget;
class QTextBrowser;

namespace piattaforma {

namespace Guida {
// Shows the page of the topic in the help window (created once, then reused and raised).
void apri(int argomento);
int ultimoArgomento();            // the last topic opened (0: none yet)
QTextBrowser *finestra();         // the help window's page viewer, once opened; else nullptr

// Makes F1 in `finestra` (or in any of its controls) open its current topic, `argomento` at first.
void installa(QWidget *finestra, int argomento);
void impostaArgomento(QWidget *finestra, int argomento);
int argomento(const QWidget *finestra);
// What a help button does: the window takes the button's topic, then its help opens.
void pulsante(QWidget *finestra, int argomento);
}

} // namespace piattaforma
