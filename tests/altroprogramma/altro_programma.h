#pragma once
// Another program on the program's database files, run as a process of its own
// (altro_programma.cpp): it opens the file, runs one SQL text, prints the rows and closes the file.
// A file that is not there is an error, unless the test asks for it to be made.
#include "attendi_riga.h"
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

struct AltroProgramma
{
    enum Apertura { FileEsistente, CreaSeManca };

    bool riuscito = false;
    QStringList righe;   // one per row of the result, values separated by "|"
    QString errore;      // what went wrong, when not riuscito

    AltroProgramma(const QString &file, const QString &sql, Apertura apertura = FileEsistente)
    {
        QProcess p;
        QStringList argomenti{file, sql};
        if (apertura == CreaSeManca) argomenti.prepend(QStringLiteral("--crea"));
        p.start(QStringLiteral(ROT_ALTRO_PROGRAMMA), argomenti);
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

// What the file alone holds, without the log or the journal beside it, as another program reads it:
// a copy made by another process (a descriptor of this one, closed again, would drop SQLite's locks
// on the file), the rows of `sql` on it, or what went wrong.
inline QStringList nelFileDaSolo(const QString &file, const QString &sql)
{
    const QString copia = file + QStringLiteral(".copia");
    QFile::remove(copia);
    if (QProcess::execute(QStringLiteral("cp"), {file, copia}) != 0) return {QStringLiteral("copia non riuscita")};
    const AltroProgramma lettura(copia, sql);
    QFile::remove(copia);
    return lettura.riuscito ? lettura.righe : QStringList{lettura.errore};
}

// Another program that reads the file inside a transaction and keeps the transaction open, with
// the view of the file its reads took (in write-ahead-log mode, a snapshot that no checkpoint may
// write over), until chiudi() or the end of the object. An exclusive transaction (Esclusiva) holds
// the file so that no other connection reads or writes it meanwhile.
class LetturaTenuta
{
public:
    enum Presa { Lettura, Esclusiva };

    LetturaTenuta(const QString &file, const QString &sql, Presa presa = Lettura)
    {
        const QByteArray pronta = presa == Esclusiva ? "SCRITTURA TENUTA" : "LETTURA APERTA";
        m_processo.start(QStringLiteral(ROT_ALTRO_PROGRAMMA),
                         {presa == Esclusiva ? QStringLiteral("--esclusiva") : QStringLiteral("--tieni"), file, sql});
        QByteArray uscita;
        if (!attendiRiga(m_processo, uscita, pronta, 30000)) {
            errore = QString::fromUtf8(m_processo.readAllStandardError()).trimmed();
            return;
        }
        righe = QString::fromUtf8(uscita).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        righe.removeAll(QString::fromLatin1(pronta));
        m_aperta = true;
    }
    ~LetturaTenuta() { chiudi(); }

    bool aperta() const { return m_aperta; }
    // Ends the transaction and closes the file; true when the program ended well.
    bool chiudi()
    {
        if (m_processo.state() != QProcess::NotRunning) {
            m_processo.closeWriteChannel();
            if (!m_processo.waitForFinished(30000)) {
                m_processo.kill();
                m_processo.waitForFinished();
            }
            errore = QString::fromUtf8(m_processo.readAllStandardError()).trimmed();
        }
        return m_aperta && m_processo.exitStatus() == QProcess::NormalExit && m_processo.exitCode() == 0;
    }

    QStringList righe;   // the rows its reads gave
    QString errore;

private:
    QProcess m_processo;
    bool m_aperta = false;
};
