#pragma once
// The outcome summary that closes a verification: a small grid with a fixed header row and a fixed
// label column (or, in some windows, no fixed cells at all); column 1 holds the counts, column 2
// their share of the cases tested, with a bar drawn behind the share where the window wants one.
// Each window gives its labels, its percentage pattern and its bar colours.
#include "core/Colori.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace piattaforma { class Grid; }
class QListWidget;

class RiepilogoEsiti
{
public:
    // formato: the pattern of the shares ("#.0", "##0.0").
    RiepilogoEsiti(piattaforma::Grid &griglia, const QString &formato);

    // The layout: the header row (corner, counts, shares) and the labels of rows 1.. .
    void prepara(const QStringList &intestazioni, const QStringList &etichette);
    // The layout of a summary with no fixed cells: the labels in rows 0.. of column 0.
    void preparaSenzaIntestazione(const QStringList &etichette);
    // Empties the texts and the bars of columns 1 and 2, from the first row under the header (row 0
    // when there is none) to the last.
    void svuota();
    // A count as a plain whole number, or a text copied as it stands; both bold.
    void conteggio(int riga, int valore);
    void conteggio(int riga, const QString &testo);
    // valore x 100 / totale in the window's pattern, bold, with a bar filled to that share taken to
    // a whole number, halves to the even one (full above 100), when a colour is given. With no cases (totale 0) there is no share to show and
    // nothing is written.
    void quota(int riga, double valore, int totale, std::optional<Colore> barra = std::nullopt);

    piattaforma::Grid &griglia() const { return m_griglia; }

private:
    piattaforma::Grid &m_griglia;
    QString m_formato;
};

// The summary as lines of a list box: each label padded to ten characters and followed by its
// count as a plain whole number ("N° Casi   100", "Positivi  7", "Negativi  91", "In gioco  2"),
// added below what the list holds.
void riepilogoInElenco(QListWidget &elenco, int casi, int positivi, int negativi, int inGioco);
