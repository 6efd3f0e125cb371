#pragma once
// The progress bar of a long operation (`pb1`). The operation sets the maximum once, then the
// value as it goes; since operations never yield to the event loop, setting the value paints the
// bar at once, though no more often than the eye can follow.
#include <QElapsedTimer>
#include <QProgressBar>

class BarraProgresso : public QProgressBar
{
    Q_OBJECT
public:
    explicit BarraProgresso(QWidget *parent = nullptr);

    // A maximum below 1 is taken as 1 (a bar with no steps would turn into a busy indicator); a
    // maximum below the value brings the value down to it.
    void setMaximum(int massimo);
    // A value above the maximum is the caller's error: it is refused, with a warning, and the bar
    // keeps its value. A value below 0 is shown as 0.
    void setValue(int valore);

    int ridisegni() const { return m_ridisegni; }   // paints made at once, for tests

private:
    QElapsedTimer m_ultimoRidisegno;
    int m_percentuale = -1;
    int m_ridisegni = 0;
};
