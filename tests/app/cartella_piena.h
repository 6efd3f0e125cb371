#pragma once
// A folder with no room left, for the program that a ProvaSeparata runs: a small tmpfs mounted on the
// folder in a mount namespace of the test's own and filled up, so that every file written in it fails
// as on a full disk, and gone with the process. As root (`unshare -m`), or where root may not mount,
// in a user namespace of its own too (`unshare -r -m`). False from `possibile` when neither can be
// had here.
#include <QProcess>
#include <QString>
#include <QStringList>

class CartellaPiena
{
public:
    explicit CartellaPiena(const QString &cartella) : m_cartella(cartella)
    {
        const QStringList comeRoot{QStringLiteral("-m")}, inUnUtente{QStringLiteral("-r"), QStringLiteral("-m")};
        for (const QStringList &spazi : {comeRoot, inUnUtente}) {
            QProcess prova;
            prova.start(QStringLiteral("unshare"), spazi + QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                                                      QLatin1String(Riempi), QStringLiteral("sh"),
                                                                      m_cartella});
            if (prova.waitForFinished(30000) && prova.exitStatus() == QProcess::NormalExit && prova.exitCode() == 0) {
                m_spazi = spazi;
                return;
            }
        }
    }

    bool possibile() const { return !m_spazi.isEmpty(); }
    // What runs the program with the folder full.
    QStringList involucro() const
    {
        return QStringList{QStringLiteral("unshare")} + m_spazi +
               QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                           QLatin1String(Riempi) + QStringLiteral(" && shift && exec \"$@\""), QStringLiteral("sh"),
                           m_cartella};
    }

private:
    // Filled until a write fails, and shown full: not even a byte more goes in.
    static constexpr const char *Riempi =
        "mount -t tmpfs -o size=64k tmpfs \"$1\" && { cat /dev/zero > \"$1/pieno\"; true; } 2>/dev/null && "
        "! { echo x > \"$1/ancora\"; } 2>/dev/null";

    QString m_cartella;
    QStringList m_spazi;   // the namespaces that unshare makes
};
