#pragma once
// A real disk of a few pages for a test run in a process of its own: a file system in memory (tmpfs)
// mounted on a folder in a mount namespace of that process alone (`unshare -m`; where root may not
// mount, in a user namespace of its own too, `unshare -r -m`). Nobody else sees it, and it goes with
// the process, a crash included. Once filled, whatever needs room fails there as on a full disk: a
// write into a hole of a file, a new file. A limit on the size of files (DiscoPieno) cannot show
// that, since such a write does not make the file longer.
#include "../altroprogramma/prova_separata.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

// In the test that starts the process: a disk of `byte` bytes and `file` entries at most (its own
// folder among them), on which esegui() runs a disabled test.
class DiscoPiccolo
{
public:
    DiscoPiccolo(qint64 byte, int file)
        : m_monta("mount -t tmpfs -o size=" + QByteArray::number(byte) + ",nr_inodes=" + QByteArray::number(file) +
                  ",mode=0755 rotondario-prove \"$1\""),
          m_spazi(m_cartella.isValid() ? spaziPerMontare(m_monta.constData(), m_cartella.path()) : QStringList())
    {
    }

    // Runs the disabled test `prova` ("Gruppo.DISABLED_Nome") with the disk mounted, `ambiente` added
    // to its environment: a failure of it fails the calling test, and a skip skips it, with what the
    // test printed. Where no disk can be mounted, the calling test is skipped, saying so.
    void esegui(const QString &prova, const QStringList &ambiente = {})
    {
        if (m_spazi.isEmpty())
            GTEST_SKIP() << "nessun tmpfs si può montare qui, né come root in uno spazio dei mount proprio "
                            "(unshare -m) né in uno spazio utente (unshare -r -m)";
        ProvaSeparata separata(prova, QStringList{"ROT_DISCO_PICCOLO=" + m_cartella.path()} + ambiente,
                               involucroMontato(m_spazi, m_monta.constData(), m_cartella.path()));
        if (separata.riuscita()) return;
        const std::string uscita = separata.uscita();
        // A skip says why between gtest's "Skipped" and its summary line.
        const size_t saltato = uscita.find(": Skipped\n"), fine = uscita.find("\n[  SKIPPED ]", saltato);
        if (saltato != std::string::npos && fine != std::string::npos)
            GTEST_SKIP() << uscita.substr(saltato + 10, fine - saltato - 10);
        ADD_FAILURE() << uscita;
    }

private:
    QTemporaryDir m_cartella;
    QByteArray m_monta;    // the shell command that mounts the disk on its $1
    QStringList m_spazi;   // the namespaces that unshare makes
};

// In the test run on the disk: the folder the disk is mounted on.
class SulDiscoPiccolo
{
public:
    SulDiscoPiccolo() : m_cartella(qEnvironmentVariable("ROT_DISCO_PICCOLO")) {}

    // Whether the folder is a disk in memory: one run by hand elsewhere fills no real disk.
    bool montato() const
    {
        struct statfs s{};
        return !m_cartella.isEmpty() && ::statfs(QFile::encodeName(m_cartella).constData(), &s) == 0 &&
               s.f_type == TMPFS_MAGIC;
    }
    QString filePath(const QString &nome) const { return m_cartella + '/' + nome; }

    // Takes every byte left, one file grown until the disk refuses, and then, with `voci`, every entry
    // left, empty files until no more can be made. True when each ended on a full disk.
    bool riempi(bool voci = true) const
    {
        const int fd =
            ::open(QFile::encodeName(filePath(".riempimento")).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const QByteArray pagina(4096, 'r');
        ssize_t n;
        while ((n = ::write(fd, pagina.constData(), size_t(pagina.size()))) > 0) {}
        const bool byte = n < 0 && errno == ENOSPC;
        ::close(fd);
        if (!voci) return byte;
        for (int i = 0;; ++i) {
            const int vuoto = ::open(QFile::encodeName(filePath(".vuoto" + QString::number(i))).constData(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (vuoto < 0) return byte && errno == ENOSPC;
            ::close(vuoto);
        }
    }

private:
    QString m_cartella;
};
