#pragma once
// A period of draws chosen with two draw bars, a start bar and an end bar, that always stay in
// order: moving one past the other drags the other to the same draw. Each bar has its label
// ("index date" of the draw at that position of the model archive) and the window may show the
// number of draws in the period in a count label. A window that needs only an end draw builds the
// end bar alone: no start bar, no ordering, no count.
//
// The bars are the draw bars of BarraEstrazione; the window owns them, their labels and the two
// window variables, and hands them to the period, which installs the change steps. The bars never
// read their maximum back: the window sets it (before the value) when it loads, and only the
// buttons that move a bar to the last draw raise it.
#include "ui/BarraEstrazione.h"
#include <QObject>
#include <QPushButton>

class QLabel;

class IntervalloEstrazioni : public QObject
{
    Q_OBJECT
public:
    // `inizio`, `labelInizio` and `indiceInizio` null: the end bar alone. `conteggio` may be null.
    IntervalloEstrazioni(BarraEstrazione *inizio, QLabel *labelInizio, int *indiceInizio,
                         BarraEstrazione *fine, QLabel *labelFine, int *indiceFine,
                         QLabel *conteggio = nullptr, QObject *parent = nullptr);

    // Appends " PM:" and the draw's running number within its month to each label.
    void setProgressivoMese(bool si) { m_progressivoMese = si; }

    // The change steps of each bar: the window variable, the label, the drag of the other bar when
    // it is passed (which runs that bar's steps at once), the count. They run by themselves when a
    // bar's value changes.
    void inizioCambiato();
    void fineCambiato();

    // Sets a bar's maximum, then its value (kept within 1..maximum by the bar); when the value
    // was already there the change steps run all the same, so that the variable, label and count
    // describe the bar from the first load on.
    static void imposta(BarraEstrazione *barra, int massimo, int valore);

    BarraEstrazione *barraInizio() const { return m_inizio; }
    BarraEstrazione *barraFine() const { return m_fine; }

private:
    void inizioSpostato();
    void fineSpostato();
    void scriviEtichetta(QLabel *l, int valore) const;
    void scriviConteggio() const;

    BarraEstrazione *m_inizio;
    QLabel *m_labelInizio;
    int *m_indiceInizio;
    BarraEstrazione *m_fine;
    QLabel *m_labelFine;
    int *m_indiceFine;
    QLabel *m_conteggio;
    bool m_progressivoMese = false;
};

// A picture button beside one bar that moves it to draw 1. On the end bar of a period this drags
// the start bar to draw 1 as well; on the start bar the end bar stays where it is.
class VaiPrimaEstrazione : public QPushButton
{
    Q_OBJECT
public:
    explicit VaiPrimaEstrazione(BarraEstrazione *barra, QWidget *parent = nullptr);
    void premi();

private:
    BarraEstrazione *m_barra;
};
