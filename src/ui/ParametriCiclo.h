#pragma once
// A parameter list: a drop-down list the user can only pick from, filled by its window's load step
// with a run of whole numbers or a short list of codes, and read when an analysis starts.
// Choosing an entry from code runs the list's change handler as the user's choice would (only when
// the choice changes): connect the handler to currentIndexChanged.
#include <QComboBox>
#include <QStringList>

class ParametriCiclo : public QComboBox
{
    Q_OBJECT
public:
    explicit ParametriCiclo(QWidget *parent = nullptr);

    // Empties the list, then adds primo..ultimo in steps of `passo`, each as a plain whole number.
    void riempi(int primo, int ultimo, int passo = 1);
    // Empties the list, then adds the codes in the window's order.
    void riempi(const QStringList &codici);

    // The entry at `indice` becomes the choice; false (and nothing changes) outside the entries.
    bool scegli(int indice);
    // The first entry whose text is `testo` becomes the choice; false when there is none.
    bool scegliTesto(const QString &testo);

    // The number at the start of the chosen entry's text, as a whole number; 0 with no choice.
    int valore() const;
    // The chosen entry's position (0 for the first, -1 with no choice).
    int indice() const { return currentIndex(); }
    // The first character of the chosen entry, for lists of codes.
    QChar segno() const;
};
