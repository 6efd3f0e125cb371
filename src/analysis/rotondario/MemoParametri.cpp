#include "analysis/rotondario/MemoParametri.h"
#include "core/Formato.h"
#include <QFile>
#include <QSaveFile>

QString percorsoMemo(const QString &cartella, int slot)
{
    return cartella + "/Memo" + QString::number(slot) + ".Txt";
}

bool scriviMemo(const QString &percorso, const std::array<int, VociMemo> &indici)
{
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray testo;
    // One blank where a minus sign would stand, the digits, one trailing blank.
    for (int i : indici)
        testo += (i < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(i) + " \r\n";
    f.write(testo);
    return f.commit();
}

std::vector<int> leggiMemo(const QString &percorso)
{
    std::vector<int> numeri;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return numeri;
    const QList<QByteArray> righe = f.readAll().split('\n');
    for (int i = 0; i < VociMemo && i < righe.size(); ++i) {
        QByteArray riga = righe[i];
        if (riga.endsWith('\r')) riga.chop(1);
        // The last split piece after a final line end is no line.
        if (i == righe.size() - 1 && riga.isEmpty()) break;
        const double n = numeroIniziale(QString::fromLatin1(riga));
        if (n < -32768.5 || n > 32767.5) break;
        numeri.push_back(interoPari(n));
    }
    return numeri;
}
