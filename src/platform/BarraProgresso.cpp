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
    QProgressBar::setRange(0, massimo);
    m_percentuale = -1;
}

void BarraProgresso::setValue(int valore)
{
    if (valore > maximum() || valore < 0) {
        qWarning("BarraProgresso: valore %d fuori da 0..%d", valore, maximum());
        valore = qBound(0, valore, maximum());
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
