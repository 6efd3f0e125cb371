#include "platform/BarraProgresso.h"

#include <QTimer>
#include <QtGlobal>

BarraProgresso::BarraProgresso(QWidget *parent) : QProgressBar(parent)
{
    QProgressBar::setRange(0, 100);
    QProgressBar::setValue(0);
}

// One step of an operation: `cambia` moves the bar without the paint QProgressBar makes at once for
// most values, then the bar paints itself if its time has come. The first step of an operation
// starts its clock; the operation is over when the event loop runs again.
template <class F>
void BarraProgresso::passo(F cambia)
{
    if (!m_operazione.isValid()) {
        m_operazione.start();
        m_ultimoDisegno.invalidate();
        QTimer::singleShot(0, this, &BarraProgresso::fineOperazione);
    }
    const bool bloccata = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    cambia();
    setAttribute(Qt::WA_UpdatesDisabled, bloccata);
    if (m_operazione.elapsed() >= AttesaMs
        && (!m_ultimoDisegno.isValid() || m_ultimoDisegno.elapsed() >= IntervalloMs)) {
        m_ultimoDisegno.start();
        repaint();
    }
}

void BarraProgresso::fineOperazione()
{
    m_operazione.invalidate();
    update();
}

void BarraProgresso::setMaximum(int massimo)
{
    if (massimo < 1) {
        qWarning("BarraProgresso: massimo %d portato a 1", massimo);
        massimo = 1;
    }
    passo([&] {
        const int prima = value();
        QProgressBar::setRange(0, massimo);
        // A lower maximum takes the value down with it, silently (the bar would otherwise empty).
        if (prima > massimo) QProgressBar::setValue(massimo);
    });
}

void BarraProgresso::setValue(int valore)
{
    if (valore > maximum()) {
        qWarning("BarraProgresso: valore %d oltre il massimo %d, rifiutato", valore, maximum());
        return;
    }
    if (valore < 0) {
        qWarning("BarraProgresso: valore %d portato a 0", valore);
        valore = 0;
    }
    if (valore == value())
        return;
    passo([&] { QProgressBar::setValue(valore); });
}

void BarraProgresso::paintEvent(QPaintEvent *e)
{
    ++m_disegni;
    m_valoreDipinto = value();
    QProgressBar::paintEvent(e);
}
