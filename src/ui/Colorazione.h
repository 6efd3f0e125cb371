#pragma once
// Plain colours of labels, buttons and text boxes, given as the grids' colour values.
#include "core/Colori.h"

class QWidget;

// Fills the control's background with `sfondo` and writes its text in `testo`, whatever its kind.
void coloraWidget(QWidget *w, Colore sfondo, Colore testo);
// Only the text colour; the background stays the control's own.
void coloraTesto(QWidget *w, Colore testo);
