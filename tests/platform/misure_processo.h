#pragma once
// What this process has done, as the system counts it (/proc/self): the bytes its read calls
// returned and the most memory it has held. A check of "nothing read, no memory taken" measured
// from outside the code under test.
#include <QFile>
#include <QString>

namespace misure {

// The value of the line "nome: valore" of a /proc file; -1 when missing.
inline qint64 valore(const char *file, const char *nome)
{
    QFile f(QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &riga : f.readAll().split('\n'))
        if (riga.startsWith(QByteArray(nome) + ':')) return riga.mid(int(qstrlen(nome)) + 1).trimmed().split(' ')[0].toLongLong();
    return -1;
}
// Bytes returned by the process's read calls so far (the reading of this count included).
inline qint64 byteLetti() { return valore("/proc/self/io", "rchar"); }
// The most resident memory the process has held, in kB.
inline qint64 piccoMemoriaKb() { return valore("/proc/self/status", "VmHWM"); }

} // namespace misure
