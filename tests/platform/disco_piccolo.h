#pragma once
// A real disk of a few pages for a test run in a process of its own, mounted on a folder in a mount
// namespace of that process alone (`unshare -m`): nobody else sees it, and it goes with the process,
// a crash included. Either a file system in memory (tmpfs; where root may not mount, in a user
// namespace of its own too, `unshare -r -m`), or an ext4 in an image file, mounted through a loop
// device (root's alone), which keeps a part of its blocks for root (mkfs.ext4 -m): a disk with room
// for root and none for a user. Once filled, whatever needs room fails there as on a full disk: a
// write into a hole of a file, a new file. A limit on the size of files (DiscoPieno) cannot show
// that, since such a write does not make the file longer.
#include "../altroprogramma/prova_separata.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

// In the test that starts the process: a disk, on which esegui() runs a disabled test.
class DiscoPiccolo
{
public:
    // A disk in memory of `byte` bytes and `file` entries at most (its own folder among them).
    DiscoPiccolo(qint64 byte, int file)
        : m_monta("mount -t tmpfs -o size=" + QByteArray::number(byte) + ",nr_inodes=" + QByteArray::number(file) +
                  ",mode=0755 rotondario-prove \"$1\""),
          m_senza("nessun tmpfs si può montare qui, né come root in uno spazio dei mount proprio (unshare -m) né in "
                  "uno spazio utente (unshare -r -m)")
    {
        prepara();
    }

    // An ext4 of `byte` bytes, `riservati` per cent of its blocks kept for root.
    struct Ext4
    {
        qint64 byte;
        int riservati;
    };
    explicit DiscoPiccolo(Ext4 disco)
        : m_senza("nessun ext4 si può montare qui: serve mkfs.ext4, e root fuori da uno spazio utente con un "
                  "dispositivo loop libero")
    {
        // The image beside the mount point.
        const QString immagine = m_radice.filePath("disco.img");
        if (m_radice.isValid() && QFile(immagine).open(QIODevice::WriteOnly) && QFile::resize(immagine, disco.byte) &&
            QProcess::execute("mkfs.ext4", {"-q", "-F", "-m", QString::number(disco.riservati), immagine}) == 0)
            m_monta = "mount -o loop \"" + QFile::encodeName(immagine) + "\" \"$1\"";
        prepara();
    }

    // Runs the disabled test `prova` ("Gruppo.DISABLED_Nome") with the disk mounted, `ambiente` added
    // to its environment: a failure of it fails the calling test, and a skip skips it, with what the
    // test printed. Where no disk can be mounted, the calling test is skipped, saying so.
    void esegui(const QString &prova, const QStringList &ambiente = {})
    {
        if (m_spazi.isEmpty()) GTEST_SKIP() << m_senza;
        ProvaSeparata separata(prova, QStringList{"ROT_DISCO_PICCOLO=" + cartella()} + ambiente,
                               involucroMontato(m_spazi, m_monta.constData(), cartella()));
        if (separata.riuscita()) return;
        const std::string uscita = separata.uscita();
        // A skip says why between gtest's "Skipped" and its summary line.
        const size_t saltato = uscita.find(": Skipped\n"), fine = uscita.find("\n[  SKIPPED ]", saltato);
        if (saltato != std::string::npos && fine != std::string::npos)
            GTEST_SKIP() << uscita.substr(saltato + 10, fine - saltato - 10);
        ADD_FAILURE() << uscita;
    }

private:
    // The mount point, which every user reaches, and the namespaces in which the disk mounts there.
    void prepara()
    {
        if (m_radice.isValid() && !m_monta.isEmpty() && QDir(m_radice.path()).mkdir("disco") &&
            ::chmod(QFile::encodeName(m_radice.path()).constData(), 0755) == 0)
            m_spazi = spaziPerMontare(m_monta.constData(), cartella());
    }

    QString cartella() const { return m_radice.filePath("disco"); }

    QTemporaryDir m_radice;   // the mount point, and beside it the image of an ext4
    QByteArray m_monta;       // the shell command that mounts the disk on its $1; empty where none can be
    const char *m_senza;      // why a test is skipped where no disk can be mounted
    QStringList m_spazi;      // the namespaces that unshare makes
};

// In the test run on the disk: the folder the disk is mounted on.
class SulDiscoPiccolo
{
public:
    SulDiscoPiccolo() : m_cartella(qEnvironmentVariable("ROT_DISCO_PICCOLO")) {}

    // Whether the folder is a disk of its own, in memory or in an image: one run by hand elsewhere
    // fills no real disk.
    bool montato() const
    {
        struct statfs s{};
        return !m_cartella.isEmpty() && ::statfs(QFile::encodeName(m_cartella).constData(), &s) == 0 &&
               (s.f_type == TMPFS_MAGIC || s.f_type == EXT4_SUPER_MAGIC);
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
