#pragma once
// The program as a process of its own, for what only a real process shows (a kill, a folder that
// cannot be written): this test binary started again to run one disabled test, which does what a
// user does in the program while the test that started it watches from outside.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class ProvaSeparata
{
public:
    // `prova`: the disabled test's full name ("Gruppo.DISABLED_Nome"); `ambiente`: variables added
    // to the environment; `involucro`: a command that runs the binary (its arguments follow), none
    // when empty.
    ProvaSeparata(const QString &prova, const QStringList &ambiente, const QStringList &involucro = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &v : ambiente) env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        m_processo.setProcessEnvironment(env);
        QStringList argomenti = involucro.mid(1);
        argomenti << QCoreApplication::applicationFilePath() << QStringLiteral("--gtest_also_run_disabled_tests")
                  << QStringLiteral("--gtest_filter=") + prova;
        m_processo.start(involucro.isEmpty() ? argomenti.takeFirst() : involucro.first(), argomenti);
    }
    ~ProvaSeparata()
    {
        if (m_processo.state() != QProcess::NotRunning) {
            m_processo.kill();
            m_processo.waitForFinished();
        }
    }

    // Waits until the test prints `riga` on a line of its own; false when it ends first.
    bool attendi(const QByteArray &riga, int millisecondi = 120000)
    {
        while (!m_uscita.split('\n').contains(riga)) {
            if (!m_processo.waitForReadyRead(millisecondi)) return false;
            m_uscita += m_processo.readAllStandardOutput();
        }
        return true;
    }
    qint64 pid() const { return m_processo.processId(); }
    // Waits for the end; true when the test ran and passed.
    bool riuscita(int millisecondi = 300000)
    {
        m_processo.waitForFinished(millisecondi);
        m_uscita += m_processo.readAllStandardOutput();
        return m_processo.exitStatus() == QProcess::NormalExit && m_processo.exitCode() == 0 &&
               m_uscita.contains("[  PASSED  ] 1 test");
    }
    void fine() { m_processo.waitForFinished(); }
    // What it printed, for a failure's message.
    std::string uscita() { return (m_uscita + m_processo.readAllStandardError()).toStdString(); }

private:
    QProcess m_processo;
    QByteArray m_uscita;
};
