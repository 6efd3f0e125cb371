#pragma once
// What a user sees of a window, checked the way one would by eye: every caption whole inside its
// control, the mark of every check box and option button whole, every entry of a drop-down list
// whole in the list's box, every text of a grid (headers and the cells of its first rows, all
// columns) whole inside its column, every row of a grid without scroll bars in view. The captions of
// labels, check boxes, option buttons and drop-down lists, and the marks, are read by their ink,
// drawn by the controls themselves: the check shares no rule with the layout helper that sizes them. With ROT_SCATTI set to a folder, scatta() also leaves a PNG of the window
// there to look at.
#include <QMap>
#include <QString>
#include <QStringList>
#include <ostream>

class QWidget;

// The data rows of each grid the check reads: enough for every value a run writes at its largest.
constexpr int RigheLette = 300;

// The controls of `finestra` (tab pages not shown included) whose text does not fit, one line each
// ("Label3: 'testo' 120 > 98 px": for a caption, the columns of pixels its ink takes whole against
// those in view; for a grid column, its widest cut text and how many cells are cut); empty when
// everything fits. With `griglie`, of the grids only those named are read.
QStringList testiTagliati(QWidget *finestra, int righe = RigheLette, const QStringList *griglie = nullptr);

// The scroll bars the grids of a window show, by grid, with the grid's shape: a run that only
// changes a grid's values must not give it a scroll bar its layout did not have.
struct BarreGriglia
{
    int righe = 0, colonne = 0;
    bool orizzontale = false, verticale = false;
    int largo = 0, alto = 0;   // pixels of the shown columns and rows
};
using BarreGriglie = QMap<QString, BarreGriglia>;
BarreGriglie barreGriglie(QWidget *finestra);
// The grids of `finestra` that now show a scroll bar they did not show in `prima`: a horizontal one
// over the same columns, a vertical one over the same rows; one line each.
QStringList barreComparse(const BarreGriglie &prima, QWidget *finestra);

// Saves `w` as <ROT_SCATTI>/<nome>.png when ROT_SCATTI is set; does nothing otherwise.
void scatta(QWidget *w, const QString &nome);

// A list of faults printed one a line when a check compares it with an empty list.
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '\n' << l.join('\n').toStdString();
}
