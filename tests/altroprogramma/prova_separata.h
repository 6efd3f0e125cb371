#pragma once
// The program as a process of its own, for what only a real process shows (a kill, a folder that
// cannot be written): this test binary started again to run one disabled test, which does what a
// user does in the program while the test that started it watches from outside. A kill ends the
// process, not the machine: what the process wrote stays in the system's file cache, so a kill
// shows what the files hold, never whether it reached the disk.
#include "attendi_riga.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <unistd.h>

class ProvaSeparata
{
public:
    // `prova`: the disabled test's full name ("Gruppo.DISABLED_Nome"); `ambiente`: variables added
    // to the environment; `involucro`: a command that runs the binary (its arguments follow), none
    // when empty.
    ProvaSeparata(const QString &prova, const QStringList &ambiente, const QStringList &involucro = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &v : ambiente)
            env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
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
        return attendiRiga(m_processo, m_uscita, riga, millisecondi);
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

// The options of `unshare` under which the shell command `monta` (the folder `cartella` its $1) may
// mount: as root a mount namespace of its own (`-m`), or where root may not mount, a user namespace
// of its own too (`-r -m`). Empty when `monta` fails under both.
inline QStringList spaziPerMontare(const char *monta, const QString &cartella)
{
    const QStringList comeRoot{QStringLiteral("-m")}, inUnUtente{QStringLiteral("-r"), QStringLiteral("-m")};
    for (const QStringList &spazi : {comeRoot, inUnUtente}) {
        QProcess prova;
        prova.start(QStringLiteral("unshare"), spazi + QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                                                  QLatin1String(monta), QStringLiteral("sh"),
                                                                  cartella});
        if (prova.waitForFinished(30000) && prova.exitStatus() == QProcess::NormalExit && prova.exitCode() == 0)
            return spazi;
    }
    return {};
}

// What runs a program (its command line follows) in the namespaces `spazi`, once `monta` has mounted
// there what it mounts on `cartella`.
inline QStringList involucroMontato(const QStringList &spazi, const char *monta, const QString &cartella)
{
    return QStringList{QStringLiteral("unshare")} + spazi +
           QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                       QLatin1String(monta) + QStringLiteral(" && shift && exec \"$@\""), QStringLiteral("sh"),
                       cartella};
}

// A folder that the program run by a ProvaSeparata sees as it would on read-only storage. As root,
// which writes any file it likes, through a read-only bind mount of the folder in a mount namespace
// of the test's own (`unshare -m`; where root may not mount, in a user namespace of its own too,
// `unshare -r -m`); as a user, through the folder and its files without write permission. False
// from `possibile` when neither can be had here.
class CartellaProtetta
{
public:
    explicit CartellaProtetta(const QString &cartella) : m_cartella(cartella)
    {
        if (geteuid() != 0) {
            m_possibile = true;
            return;
        }
        m_spazi = spaziPerMontare(Monta, m_cartella);
        m_possibile = !m_spazi.isEmpty();
    }
    ~CartellaProtetta() { permessi(true); }

    bool possibile() const { return m_possibile; }
    // What runs the program with the folder protected; for a user, the folder is protected now.
    QStringList involucro()
    {
        if (geteuid() != 0) {
            permessi(false);
            return {};
        }
        return involucroMontato(m_spazi, Monta, m_cartella);
    }

private:
    static constexpr const char *Monta = "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\"";

    void permessi(bool scrittura)
    {
        if (geteuid() == 0) return;
        using P = QFileDevice;
        const P::Permissions lettura = P::ReadOwner | P::ReadGroup | P::ReadOther;
        const P::Permissions scrive = scrittura ? P::WriteOwner : P::Permissions();
        const P::Permissions cartella = P::ExeOwner | P::ExeGroup | P::ExeOther;
        QFile::setPermissions(m_cartella, lettura | cartella | scrive);
        for (const QString &f : QDir(m_cartella).entryList(QDir::Files))
            QFile::setPermissions(QDir(m_cartella).filePath(f), lettura | scrive);
    }

    QString m_cartella;
    QStringList m_spazi;   // the namespaces that unshare makes
    bool m_possibile = false;
};
