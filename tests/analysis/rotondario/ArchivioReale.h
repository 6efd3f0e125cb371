#pragma once
// The real draws 1939-2023 bundled with the program, read straight from the published text layout
// (date at 0, wheel k at 11 + 15k, "nn.nn.nn.nn.nn", blanks when the wheel was not drawn).
#include "core/ArchivioEstrazioni.h"
#include <QFile>

inline ArchivioEstrazioni caricaArchivioReale()
{
    ArchivioEstrazioni a;
    QFile f(":/data/archivio-1939-2023.txt");
    if (!f.open(QIODevice::ReadOnly)) return a;
    while (!f.atEnd()) {
        const QByteArray riga = f.readLine();
        if (riga.size() < 10) continue;
        NumeriEstrazione numeri{};
        for (int r = 0; r < NumeroRuote; ++r)
            for (int p = 0; p < 5; ++p) {
                const int at = 11 + 15 * r + 3 * p;
                numeri[r][p] = at + 2 <= riga.size() ? riga.mid(at, 2).trimmed().toInt() : 0;
            }
        a.aggiungi(QString::fromLatin1(riga.left(10)), numeri);
    }
    a.calcolaProgressivi();
    return a;
}

// One copy for the whole test run: the suites only read it.
inline const ArchivioEstrazioni &archivioRealeCondiviso()
{
    static const ArchivioEstrazioni a = caricaArchivioReale();
    return a;
}
