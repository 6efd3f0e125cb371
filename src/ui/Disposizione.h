#pragma once
// Windows are laid out as designed, in twips (15 to a pixel), in the program's one UI font. Every
// window places its controls through these few helpers, so a control's name, place and size read as
// one line. The face travels with the program, and the designed sizes hold every caption whole in
// it as a screen of 96 dots to the inch draws it: there the helpers below leave every control where
// it was placed. They act where the same face comes out wider: other hinting, a screen scale that
// rounds the face's pixel size up, or the face failed to load and the system drew the text in
// another; then a caption that needs more than its designed width takes it from the free room
// beside it. A design number found too small is corrected in its window, not left to them.
#include "platform/Grid.h"
#include <QFont>
#include <QIcon>
#include <QString>
#include <QStyle>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

// The UI font: 8-point Liberation Sans, whose widths match the classic dialog face the layouts were
// measured in. Its first call registers every face the program carries (fonts/, compiled in with
// their licences) and draws the faces some windows ask for by name in the carried ones of the same
// widths: "Courier New" in Liberation Mono, "Verdana" in DejaVu Sans. So the windows look the same
// on every machine, whatever faces its system has.
QFont carattereProgramma();
// Makes it the application's font; the start of the program and every test and bench main call it.
void impostaCarattereProgramma();
// Registers the face in `file` (a font file or resource) for the program; false, after a warning on
// the standard error, when the file is missing or damaged or holds no face of family `famiglia`.
bool registraFaccia(const QString &file, const QString &famiglia);

// Twips to pixels, rounded to the nearest pixel.
constexpr int px(int twips) { return (twips + 7) / 15; }

// The tab pages of a tab control begin under their tabs; a page control's designed top is measured
// from the tab control's own top, so the page subtracts the height of the tabs.
constexpr int AltezzaLinguette = 330;

// Gives `w` its parent, name (objectName) and place; with no size the control takes its natural one.
// A label, check box, option button or drop-down list is then measured when its window first shows
// (on every tab page): one placed past its parent's edge, wholly or in part, first comes back inside;
// one too narrow for its caption (or longest entry), in the face the font is drawn with and by the
// style's own geometry, grows into the free room beside it, to the side its text runs to and then,
// where that is taken, to the other (its text moves), never over a neighbour nor past its parent's
// edge. A text given later by code is not measured again.
QWidget *posaWidget(QWidget *w, QWidget *padre, const char *nome, int x, int y, int l = 0, int a = 0);
template <class W>
W *posa(W *w, QWidget *padre, const char *nome, int x, int y, int l = 0, int a = 0)
{
    posaWidget(w, padre, nome, x, y, l, a);
    return w;
}

// A grid from its design: rows, columns, fixed rows and columns, the "|"-separated headers (empty:
// none) and the least and greatest column widths in twips (0: no bound).
piattaforma::Grid *griglia(QWidget *padre, const char *nome, int x, int y, int l, int a, int righe,
                           int colonne, int fisseR, int fisseC, const QString &formato = {},
                           int minimo = 0, int massimo = 0);
// Every column of the grid centred.
void centraColonne(piattaforma::Grid *g);
// The pickers' strip: one row of `celle` centred cells `larghezza` pixels wide, nothing fixed and
// no scroll bars.
void striscia(piattaforma::Grid *g, int celle, int larghezza);
// Every cell of the grid bold, each header column (griglia's format) as wide as its header in the
// bold face it is drawn in.
void inGrassetto(piattaforma::Grid *g);
// Columns c1..c2 (c2 < 0: c1 alone) at least as wide as `piuLargo`, the widest text their values
// reach at the largest settings, in the grid's face: a big grid is sized without reading its cells.
void colonnePer(piattaforma::Grid *g, int c1, int c2, const QString &piuLargo);
// A grid without scroll bars at least as wide as its shown columns and its frame: when its window
// first shows (at once, on a window shown already), it grows to the left, its right edge where it was
// placed, and where a control on its left stops it, to the right; never over a control beside it nor
// past its parent's edge.
void larghezzaDelleColonne(piattaforma::Grid *g);

// A label; with no size it takes the size of its text. `nome` may be null for a label no code reads.
QLabel *etichetta(QWidget *padre, const char *nome, const QString &testo, int x, int y, int l = 0,
                  int a = 0);
QPushButton *pulsante(QWidget *padre, const char *nome, const QString &testo, int x, int y, int l,
                      int a);
// The pictures of the buttons, each decoded once for the program and shared by every button that
// shows it: the style's standard pictures and the images among the program's resources (":/images/...").
QIcon iconaStandard(QStyle::StandardPixmap immagine);
QIcon iconaRisorsa(const QString &percorso);
// The desktop theme's picture of that name, the style's standard one where the theme has none.
QIcon iconaTema(const QString &nome, QStyle::StandardPixmap riserva);
// Prepares, while the program waits on the user, the standard pictures the windows show: the first
// look into the desktop's picture theme reads the theme's whole index, and each picture is decoded
// once, so that the first window to show them pays for neither.
void preparaFigure();
// A small picture button: a picture and a tooltip, no text (345 x 315 twips unless told).
QPushButton *figura(QWidget *padre, const char *nome, QStyle::StandardPixmap immagine,
                    const QString &suggerimento, int x, int y, int l = 345, int a = 315);
// A frame whose caption stands on its top edge, over the line, with the controls placed in it.
QGroupBox *cornice(QWidget *padre, const char *nome, const QString &titolo, int x, int y, int l, int a);
QCheckBox *casella(QWidget *padre, const char *nome, const QString &testo, int x, int y,
                   bool spunta = false, int l = 0, int a = 0);
// A drop-down list of fixed entries (the parameter lists have their own family, ParametriCiclo).
QComboBox *elenco(QWidget *padre, const char *nome, int x, int y, int l, int a);
// A tab control and its pages, in order; each page's controls are placed with pagina()'s offset.
QTabWidget *schede(QWidget *padre, const char *nome, int x, int y, int l, int a,
                   const QStringList &titoli);
QWidget *pagina(QTabWidget *schede, int indice);
// A tab control whose pages take its whole area, with the tabs drawn over the pages' top strip
// from `xLinguette` twips on: for designs that place page controls in the strip beside the tabs.
// Its pages' controls are placed at their designed tops (no inPagina()). It comes with no page:
// the window's pages, classes of their own, are each built with the tab control as parent (so that
// their controls follow the tabs in the focus order) and added with addTab().
QTabWidget *schedeSovrapposte(QWidget *padre, const char *nome, int x, int y, int l, int a,
                              int xLinguette);
// The designed top of a control on a tab page, in the page's own coordinates.
constexpr int inPagina(int y) { return y - AltezzaLinguette; }
// Tabs that share the tab control's width evenly, for designs that set controls on a page's tab.
void linguetteUguali(QTabWidget *schede);
// A control of page `indice` whose designed top lies in the tab strip, on its page's own tab: made
// with the tab control as its parent at its designed place, it stays over the strip and shows only
// while its page is the current one.
void sullaLinguetta(QTabWidget *schede, int indice, QWidget *w);
// A window's page, a class of its own built with its window and the tab control as parent (so that
// its controls follow the tabs in the focus order), added as the tab control's next tab.
void aggiungiScheda(QTabWidget *schede, QWidget *pagina, const QString &titolo);
template <class Pagina, class Finestra>
Pagina *aggiungiPagina(Finestra &finestra, QTabWidget *schede, const QString &titolo)
{
    auto *p = new Pagina(finestra, schede);
    aggiungiScheda(schede, p, titolo);
    return p;
}

void grassetto(QWidget *w, bool si = true);
