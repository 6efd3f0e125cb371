/*
 * A pick-only drop-down that is filled with a run of numbers or with codes and left with no entry
 * chosen. It is read back as a number, a position or a leading character.
 */
#include "ui/ParametriCiclo.h"
#include "core/Formato.h"
#include <QSignalBlocker>

ParametriCiclo::ParametriCiclo(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setMaxVisibleItems(20);
}

void ParametriCiclo::riempi(int primo, int ultimo, int passo)
{
    QStringList voci;
    // A passo of 0 or less adds nothing rather than looping without end; 5, 20, 5 gives 5, 10, 15,
    // 20.
    for (int v = primo; passo > 0 && v <= ultimo; v += passo) voci << QString::number(v);
    riempi(voci);
}

void ParametriCiclo::riempi(const QStringList &codici)
{
    // Filling is no choice: the change handler runs only when the window picks the default.
    const QSignalBlocker zitto(this);
    clear();
    addItems(codici);
    // Index -1 leaves no entry chosen, so valore() reads 0 until the window picks one.
    setCurrentIndex(-1);
}

bool ParametriCiclo::scegli(int indice)
{
    if (indice < 0 || indice >= count()) return false;
    setCurrentIndex(indice);
    return true;
}

bool ParametriCiclo::scegliTesto(const QString &testo)
{
    // findText gives -1 when nothing matches, and scegli rejects that.
    return scegli(findText(testo, Qt::MatchExactly));
}

int ParametriCiclo::valore() const
{
    return currentIndex() < 0 ? 0 : interoDaTesto(currentText());
}

QChar ParametriCiclo::segno() const
{
    const QString t = currentText();
    return t.isEmpty() ? QChar() : t[0];
}
