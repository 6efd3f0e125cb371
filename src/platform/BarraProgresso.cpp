#include "platform/BarraProgresso.h"

#include <QtGlobal>

BarraProgresso::BarraProgresso(QWidget *parent) : QProgressBar(parent)
{
    QProgressBar::setRange(0, 100);
    QProgressBar::setValue(0);
}

void BarraProgresso::setMaximum(int massimo)
{
    if (massimo < 1) {
        qWarning("BarraProgresso: massimo %d portato a 1", massimo);
        massimo = 1;
    }
    const int prima = value();
    QProgressBar::setRange(0, massimo);
    // A lower maximum takes the value down with it, silently (the bar would otherwise empty).
    if (prima > massimo) QProgressBar::setValue(massimo);
    m_percentuale = -1;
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
    // QProgressBar only schedules a paint for most steps; the event loop does not run while an
    // operation works, so the bar is painted here, when its percentage moves or 30 ms have passed.
    QProgressBar::setValue(valore);
    const int percentuale = int(qint64(valore) * 100 / qMax(1, maximum()));
    if (percentuale != m_percentuale || !m_ultimoRidisegno.isValid()
        || m_ultimoRidisegno.elapsed() >= 30) {
        m_percentuale = percentuale;
        m_ultimoRidisegno.start();
        ++m_ridisegni;
        repaint();
    }
}
