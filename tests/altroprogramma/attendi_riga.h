#pragma once
// The wait for a line that a process of the tests prints when it has got where the test wants it.
#include <QByteArray>
#include <QProcess>

// Reads the standard output of `processo` into `uscita` until a line of its own is `riga`; false
// when the process ends, or prints nothing for `millisecondi`, first.
inline bool attendiRiga(QProcess &processo, QByteArray &uscita, const QByteArray &riga, int millisecondi)
{
    while (!uscita.split('\n').contains(riga)) {
        if (!processo.waitForReadyRead(millisecondi)) return false;
        uscita += processo.readAllStandardOutput();
    }
    return true;
}
