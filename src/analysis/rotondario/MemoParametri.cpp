/*
 * Names a memo slot's file and writes or reads its five list indices, one a line; reading stops at
 * the first line whose number would not fit in 16 bits.
 */
#include "analysis/rotondario/MemoParametri.h"
#include "core/Formato.h"
#include "platform/FileTesto.h"

using namespace piattaforma;

namespace rotondario {

QString percorsoMemo(const QString &cartella, int slot)
{
    return cartella + "/Memo" + QString::number(slot) + ".Txt";
}

bool scriviMemo(const QString &percorso, const std::array<int, VociMemo> &indici)
{
    // One blank where a minus sign would stand, the digits, one trailing blank.
    QStringList righe;
    // A negative index gets no leading blank, its minus sign taking that place: 3 is written " 3
    // ", -1 as "-1 ".
    for (int i : indici) righe << (i < 0 ? QString() : QString(" ")) + QString::number(i) + ' ';
    return scriviFileTesto(percorso, righe).scritto();
}

std::vector<int> leggiMemo(const QString &percorso)
{
    std::vector<int> numeri;
    const std::optional<QStringList> righe = leggiFileTesto(percorso);
    if (!righe) return numeri;
    for (int i = 0; i < VociMemo && i < righe->size(); ++i) {
        const double n = numeroIniziale(righe->at(i));
        if (n < -32768.5 || n > 32767.5) break;
        numeri.push_back(interoPari(n));
    }
    return numeri;
}

} // namespace rotondario
