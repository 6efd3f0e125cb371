#pragma once
// The progress bar of a long operation (`pb1`). The operation sets the maximum once, then the value
// as it goes; the bar keeps every value at once (value() reads it back), but paints by time, never by
// step: nothing in the operation's first AttesaMs, then at most every IntervalloMs, and the last
// value once the operation has returned to the event loop.
//
// Operations never yield to the event loop (no user action may run inside another), so a paint
// scheduled with update() would show only when the operation is over. While one runs, the bar
// therefore paints itself alone, and only when its time has come: an operation that answers within a
// frame pays for no paint of the bar, a long one for one paint every IntervalloMs at most. The paint
// of the last value is scheduled; the event loop makes it as soon as the operation returns.
#include <QElapsedTimer>
#include <QProgressBar>

namespace piattaforma {

class BarraProgresso : public QProgressBar
{
    Q_OBJECT
public:
    static constexpr qint64 AttesaMs = 100;
    static constexpr qint64 IntervalloMs = 50;

    explicit BarraProgresso(QWidget *parent = nullptr);

    // A maximum below 1 is taken as 1 (a bar with no steps would turn into a busy indicator); a
    // maximum below the value brings the value down to it.
    void setMaximum(int massimo);
    // A value above the maximum is the caller's error: it is refused, with a warning, and the bar
    // keeps its value. A value below 0 is shown as 0.
    void setValue(int valore);
    // The value last set. QProgressBar's own, which it paints, takes it at each paint: a step costs
    // no more than storing it.
    int value() const { return m_valore; }

    // For tests: the paints made so far, and the value the last one showed (-1 before any).
    int disegni() const { return m_disegni; }
    int valoreDipinto() const { return m_valoreDipinto; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void passo();
    void mostra(bool subito);
    void fineOperazione();

    int m_valore = 0;
    QElapsedTimer m_operazione;      // from the first step of the operation running; invalid between
    QElapsedTimer m_ultimoDisegno;   // from the bar's last paint inside the operation
    int m_disegni = 0;
    int m_valoreDipinto = -1;
};

} // namespace piattaforma
