#pragma once
// What a user sees of a window, checked the way one would by eye: every caption whole inside its
// control, every header whole inside its column, every row of a grid without scroll bars in view.
// With ROT_SCATTI set to a folder, scatta() also leaves a PNG of the window there to look at.
#include <QString>
#include <QStringList>

class QWidget;

// The controls of `finestra` (tab pages not shown included) whose text does not fit, one line each
// ("Label3: 'testo' 120 > 98 px"); empty when everything fits.
QStringList testiTagliati(QWidget *finestra);

// Saves `w` as <ROT_SCATTI>/<nome>.png when ROT_SCATTI is set; does nothing otherwise.
void scatta(QWidget *w, const QString &nome);
