/*
 * Sets plain colours through each widget's palette, covering the text and background roles used by
 * labels, buttons and text boxes.
 */
#include "ui/Colorazione.h"
#include <QPalette>
#include <QWidget>

void coloraTesto(QWidget *w, Colore testo)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole ruolo : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(ruolo, qcolore(testo));
    w->setPalette(p);
}

void coloraWidget(QWidget *w, Colore sfondo, Colore testo)
{
    coloraTesto(w, testo);
    QPalette p = w->palette();
    for (QPalette::ColorRole ruolo : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(ruolo, qcolore(sfondo));
    w->setPalette(p);
    // Without auto-fill, a widget such as a label does not paint its Window colour, so the
    // background would not show.
    w->setAutoFillBackground(true);
}
