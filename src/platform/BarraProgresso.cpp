#include "platform/BarraProgresso.h"

#include <QTimer>
#include <QtGlobal>

namespace piattaforma {

namespace {
// QProgressBar paints at once when its value or range moves far enough; the bar paints by time
// instead, so every change it makes to QProgressBar goes through here, without that paint.
template <class F>
void senzaDisegno(QWidget *w, F cambia)
{
    const bool bloccata = w->testAttribute(Qt::WA_UpdatesDisabled);
    w->setAttribute(Qt::WA_UpdatesDisabled, true);
    cambia();
    w->setAttribute(Qt::WA_UpdatesDisabled, bloccata);
}
} // namespace

BarraProgresso::BarraProgresso(QWidget *parent) : QProgressBar(parent)
{
    QProgressBar::setRange(0, 100);
    QProgressBar::setValue(0);
}

// One step of an operation. Its first step starts the operation's clock; the operation is over when
// the event loop runs again. The bar paints itself when its time has come.
void BarraProgresso::passo()
{
    if (!m_operazione.isValid()) {
        m_operazione.start();
        m_ultimoDisegno.invalidate();
        QTimer::singleShot(0, this, &BarraProgresso::fineOperazione);
    }
    if (m_operazione.elapsed() >= AttesaMs
        && (!m_ultimoDisegno.isValid() || m_ultimoDisegno.elapsed() >= IntervalloMs)) {
        m_ultimoDisegno.start();
        mostra(true);
    }
}

// QProgressBar takes the value, then the bar is painted at once or when the event loop next runs.
void BarraProgresso::mostra(bool subito)
{
    if (QProgressBar::value() != m_valore)
        senzaDisegno(this, [this] { QProgressBar::setValue(m_valore); });
    if (subito)
        repaint();
    else
        update();
}

void BarraProgresso::fineOperazione()
{
    m_operazione.invalidate();
    mostra(false);
}

void BarraProgresso::setMaximum(int massimo)
{
    if (massimo < 1) {
        qWarning("BarraProgresso: massimo %d portato a 1", massimo);
        massimo = 1;
    }
    // A lower maximum takes the value down with it, silently (the bar would otherwise empty).
    m_valore = qMin(m_valore, massimo);
    senzaDisegno(this, [&] {
        QProgressBar::setRange(0, massimo);
        QProgressBar::setValue(m_valore);
    });
    passo();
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
    if (valore == m_valore)
        return;
    m_valore = valore;
    passo();
}

void BarraProgresso::paintEvent(QPaintEvent *e)
{
    ++m_disegni;
    m_valoreDipinto = QProgressBar::value();
    QProgressBar::paintEvent(e);
}

} // namespace piattaforma
