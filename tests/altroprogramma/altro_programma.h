#pragma once
// Another program on the program's database files, run as a process of its own
// (altro_programma.cpp): it opens the file, runs one SQL text, prints the rows and closes the file.
#include <QProcess>
#include <QString>
#include <QStringList>

struct AltroProgramma
{
    bool riuscito = false;
    QStringList righe;   // one per row of the result, values separated by "|"
    QString errore;      // what went wrong, when not riuscito

    AltroProgramma(const QString &file, const QString &sql)
    {
        QProcess p;
        p.start(QStringLiteral(ROT_ALTRO_PROGRAMMA), {file, sql});
        if (!p.waitForFinished(30000)) {
            errore = QStringLiteral("il programma non è terminato: ") + p.errorString();
            p.kill();
            p.waitForFinished();
            return;
        }
        riuscito = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        righe = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        errore = QString::fromUtf8(p.readAllStandardError()).trimmed();
    }
};
