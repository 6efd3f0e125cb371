/*
 * Ties a start bar and an end bar, or the end bar alone, into one period. The constructor gives
 * each bar its window variable, a label writer and a window step. The steps keep start ≤ end and
 * refresh the count. When the start passes the end, the start step sets the end bar, and the end
 * bar's own step runs before the count is written. imposta forces the steps when a load leaves a
 * bar's value unchanged.
 */
#include "ui/IntervalloEstrazioni.h"
#include "core/Programma.h"
#include "ui/Disposizione.h"
#include <QLabel>
#include <QStyle>

IntervalloEstrazioni::IntervalloEstrazioni(BarraEstrazione *inizio, QLabel *labelInizio,
                                           int *indiceInizio, BarraEstrazione *fine,
                                           QLabel *labelFine, int *indiceFine, QLabel *conteggio,
                                           QObject *parent)
    : QObject(parent), m_inizio(inizio), m_labelInizio(labelInizio), m_indiceInizio(indiceInizio),
      m_fine(fine), m_labelFine(labelFine), m_indiceFine(indiceFine), m_conteggio(conteggio)
{
    // The bars' own steps write variable and label; the period adds the drag and the count.
    auto prepara = [this](BarraEstrazione *b, QLabel *l, int *variabile, void (IntervalloEstrazioni::*dopo)()) {
        b->setFonteData(FonteData::Modello);
        b->setSegueMassimo(false);
        b->setVariabile(variabile);
        b->setScrittoreEtichetta([this, l](int v) { scriviEtichetta(l, v); });
        b->setPassiFinestra([this, dopo](int) { (this->*dopo)(); });
    };
    // With no start bar only the end bar is prepared; fineSpostato then finds no start to drag,
    // and scriviConteggio writes nothing because it needs the start variable.
    if (m_inizio) prepara(m_inizio, m_labelInizio, m_indiceInizio, &IntervalloEstrazioni::inizioSpostato);
    prepara(m_fine, m_labelFine, m_indiceFine, &IntervalloEstrazioni::fineSpostato);
}

void IntervalloEstrazioni::scriviEtichetta(QLabel *l, int valore) const
{
    if (!l) return;
    QString testo = testoEstrazione(valore, FonteData::Modello);
    // The month's running number is looked up on the archive entry that the model position maps
    // to.
    if (m_progressivoMese)
        testo += " PM:" + QString::number(archivioInMemoria().progressivoMese(indiceArchivioModello(valore)));
    l->setText(testo);
}

void IntervalloEstrazioni::scriviConteggio() const
{
    if (m_conteggio && m_indiceInizio)
        m_conteggio->setText(QString::number(*m_indiceFine - *m_indiceInizio + 1));
}

void IntervalloEstrazioni::inizioCambiato()
{
    if (m_inizio) m_inizio->cambia();
}
void IntervalloEstrazioni::fineCambiato() { m_fine->cambia(); }

void IntervalloEstrazioni::inizioSpostato()
{
    // Setting the other bar runs its steps at once, before the count below.
    if (*m_indiceInizio > *m_indiceFine) m_fine->setValue(*m_indiceInizio);
    scriviConteggio();
}

void IntervalloEstrazioni::fineSpostato()
{
    if (m_inizio && *m_indiceFine < *m_indiceInizio) m_inizio->setValue(*m_indiceFine);
    scriviConteggio();
}

void IntervalloEstrazioni::imposta(BarraEstrazione *barra, int massimo, int valore)
{
    // A maximum under 1, as for an empty archive, becomes 1.
    barra->setMaximum(qMax(1, massimo));
    const int prima = barra->value();
    barra->setValue(valore);
    // Setting the same value, or one the bar's range brings back to it, fires no change, so cambia
    // runs the steps by hand.
    if (barra->value() == prima) barra->cambia();
}

VaiPrimaEstrazione::VaiPrimaEstrazione(BarraEstrazione *barra, QWidget *parent)
    : QPushButton(parent), m_barra(barra)
{
    setIcon(iconaStandard(QStyle::SP_MediaSkipBackward));
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, &VaiPrimaEstrazione::premi);
}

// On an end bar, fineSpostato then pulls the start bar down to draw 1 as well.
void VaiPrimaEstrazione::premi() { m_barra->setValue(1); }
