#pragma once
// What a test compares of files it must leave as they were: the checksum, taken by another process
// (a descriptor of this one, closed again, would take SQLite's locks away from a database the
// program holds open), and the modification time to the nanosecond.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

// The checksum of a file, read by another process.
inline QString somma(const QString &file)
{
    QProcess p;
    p.start("cksum", {file});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromLatin1(p.readAllStandardOutput());
}

// The checksum and the modification time (to the nanosecond) of each file of a folder, the index
// SQLite keeps beside a log ("-shm") included.
inline QMap<QString, QString> impronte(const QString &cartella)
{
    QMap<QString, QString> m;
    for (const QString &f : QDir(cartella).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString percorso = QDir(cartella).filePath(f);
        struct stat s{};
        EXPECT_EQ(::stat(QFile::encodeName(percorso).constData(), &s), 0) << percorso.toStdString();
        m[f] = QStringLiteral("%1.%2 ").arg(s.st_mtim.tv_sec).arg(s.st_mtim.tv_nsec, 9, 10, QLatin1Char('0')) +
               (S_ISDIR(s.st_mode) ? QStringLiteral("cartella") : somma(percorso).section(' ', 0, 1));
    }
    return m;
}

// The files whose checksum or time differ between two impronte(), for a failure's message.
inline std::string cambiati(const QMap<QString, QString> &prima, const QMap<QString, QString> &dopo)
{
    QStringList c;
    for (const QString &f : prima.keys() + dopo.keys())
        if (prima.value(f) != dopo.value(f) && !c.contains(f)) c << f + " (" + prima.value(f) + " -> " + dopo.value(f) + ")";
    return c.join("; ").toStdString();
}

// What a folder holds under a hidden name (one that begins with a dot).
inline QStringList nascosti(const QString &cartella)
{
    return QDir(cartella)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .filter(QRegularExpression(QStringLiteral("^\\.")));
}
