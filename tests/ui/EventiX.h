#pragma once
// Real X events, for the faults that only show when the clicks and keys go through the X server as
// a user's do (focus taken by a popup, windows activated by the window manager): xdotool sends them
// and the program reads them from its X connection. These tests run on a virtual X server with a
// window manager, as tests/eventi_x.sh starts them from ctest; elsewhere they are skipped.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace piattaforma { class Grid; }
class QComboBox;
class QWidget;

namespace EventiX {
// Empty when real events can be sent here; otherwise why they cannot.
QString mancano();
// Waits with the event loop running until `condizione` holds; false when `ms` pass first.
bool attendi(const std::function<bool()> &condizione, int ms = 5000);
// Shows the window and waits until the window manager has made it the active one.
bool attiva(QWidget *finestra);
// Where the window manager has put the window, frame included, once it stands in its frame where the
// X server holds it (and, with `dimensione`, at that inside size). When that does not come within
// 10 s the test fails, and the rect is null.
QRect cornice(QWidget *finestra, QSize dimensione = {});
// A click of the left button on `punto` of `w` (two: a double click).
bool clic(QWidget *w, QPoint punto, int volte = 1);
// A key ("Escape", "Return", "a"), to the window that has the keyboard.
bool tasto(const QString &nome);
// The list whose popup is open, or nullptr.
QComboBox *elencoAperto();
// Waits until no popup is open and no list editor is left on `finestra`.
bool attendiChiuso(QWidget *finestra);
// Two clicks on cell (r, c) of a grid on screen, apart by more than a double click takes, as a user
// opens a cell's list: the first makes the cell current, the second opens its list (the first alone
// when the cell was current already). The list whose popup opened, or nullptr.
QComboBox *apriElencoConDueClic(piattaforma::Grid *g, int r, int c);
}

namespace EventiX {
// What Qt's item views report of their editors while this lives ("commitData called with an editor
// that does not belong to this view"): faults that only the terminal sees. Every message still
// reaches the terminal as before.
class AvvisiDelleViste
{
public:
    AvvisiDelleViste();
    ~AvvisiDelleViste();
    AvvisiDelleViste(const AvvisiDelleViste &) = delete;
    AvvisiDelleViste &operator=(const AvvisiDelleViste &) = delete;
    QStringList elenco;
};
}

// At the top of a test that needs real X events.
#define RICHIEDE_EVENTI_X()                                                                                  \
    if (const QString motivo = EventiX::mancano(); !motivo.isEmpty()) GTEST_SKIP() << motivo.toStdString()
