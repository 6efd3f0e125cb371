#pragma once
// A real disk of a few pages for a test run in a process of its own, mounted on a folder in a mount
// namespace of that process alone (`unshare -m`): nobody else sees it, and it goes with the process,
// a crash included. Either a file system in memory (tmpfs; where root may not mount, in a user
// namespace of its own too, `unshare -r -m`), or an ext4 in an image file, mounted through a loop
// device (root's alone), which keeps a part of its blocks for root (mkfs.ext4 -m): a disk with room
// for root and none for a user. Or, through a FUSE driver that runs as a process of its own until
// the disk is unmounted once the test has run, an exFAT in an image file (the disk of many USB
// sticks), which compares names without letter case and gives each spelling of a name an inode of
// its own, or a vfat, which keeps no permissions. Once filled, whatever needs room fails there as on
// a full disk: a write into a hole of a file, a new file. A limit on the size of files (DiscoPieno)
// cannot show that, since such a write does not make the file longer.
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

    // An exFAT of `byte` bytes, through its FUSE driver.
    struct ExFat
    {
        qint64 byte;
    };
    explicit DiscoPiccolo(ExFat disco)
        : DiscoPiccolo(disco.byte, "mkfs.exfat", "mount.exfat-fuse",
                       "nessun exFAT si può montare qui: servono mkfs.exfat e mount.exfat-fuse (exfatprogs, "
                       "exfat-fuse), /dev/fuse, e root fuori da uno spazio utente con un dispositivo loop libero")
    {
    }

    // A vfat of `byte` bytes, through its FUSE driver, which keeps no permissions, owner nor group:
    // a call to give them fails as one the driver lacks (ENOSYS).
    struct Vfat
    {
        qint64 byte;
    };
    explicit DiscoPiccolo(Vfat disco)
        : DiscoPiccolo(disco.byte, "mkfs.vfat", "fusefat -o rw+",
                       "nessun vfat si può montare qui: servono mkfs.vfat e fusefat (dosfstools, fusefat), "
                       "/dev/fuse, e root fuori da uno spazio utente con un dispositivo loop libero")
    {
    }

    // Runs the disabled test `prova` ("Gruppo.DISABLED_Nome") with the disk mounted, `ambiente` added
    // to its environment: a failure of it fails the calling test, and a skip skips it, with what the
    // test printed. Where no disk can be mounted, the calling test is skipped, saying so.
    void esegui(const QString &prova, const QStringList &ambiente = {})
    {
        if (m_spazi.isEmpty()) GTEST_SKIP() << m_senza;
        ProvaSeparata separata(prova, QStringList{"ROT_DISCO_PICCOLO=" + cartella()} + ambiente, involucro());
        if (separata.riuscita()) return;
        const std::string uscita = separata.uscita();
        // A skip says why between gtest's "Skipped" and its summary line.
        const size_t saltato = uscita.find(": Skipped\n"), fine = uscita.find("\n[  SKIPPED ]", saltato);
        if (saltato != std::string::npos && fine != std::string::npos)
            GTEST_SKIP() << uscita.substr(saltato + 10, fine - saltato - 10);
        ADD_FAILURE() << uscita;
    }

private:
    // A disk of `byte` bytes made by `mkfs` in an image, mounted by its FUSE driver `driver` (the
    // device and the folder follow) through a loop device.
    DiscoPiccolo(qint64 byte, const char *mkfs, const char *driver, const char *senza) : m_senza(senza)
    {
        const QString immagine = m_radice.filePath("disco.img");
        if (m_radice.isValid() && QFile(immagine).open(QIODevice::WriteOnly) && QFile::resize(immagine, byte) &&
            QProcess::execute("sh", {"-c", QString(mkfs) + " \"$1\" >/dev/null 2>&1", "sh", immagine}) == 0) {
            // The loop device is let go at once: the system frees it when the driver closes it.
            m_monta = "l=$(losetup -f --show \"" + QFile::encodeName(immagine) + "\") || exit 1; " + driver +
                      " \"$l\" \"$1\" >/dev/null 2>&1; r=$?; losetup -d \"$l\"; [ $r = 0 ]";
            // The driver ends once its disk is unmounted, and the mount namespace with it.
            m_smonta = "umount \"$1\"";
        }
        prepara();
    }

    // The mount point, which every user reaches, and the namespaces in which the disk mounts there.
    void prepara()
    {
        const QByteArray prova = m_smonta.isEmpty() ? m_monta : m_monta + " && " + m_smonta;
        if (m_radice.isValid() && !m_monta.isEmpty() && QDir(m_radice.path()).mkdir("disco") &&
            ::chmod(QFile::encodeName(m_radice.path()).constData(), 0755) == 0)
            m_spazi = spaziPerMontare(prova.constData(), cartella());
    }

    // What runs the test's binary with the disk mounted; a disk with a driver of its own is unmounted
    // after, however the test ended.
    QStringList involucro() const
    {
        if (m_smonta.isEmpty()) return involucroMontato(m_spazi, m_monta.constData(), cartella());
        return QStringList{QStringLiteral("unshare")} + m_spazi +
               QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                           QLatin1String(m_monta + " || exit 1; d=$1; shift; \"$@\"; r=$?; set -- \"$d\"; " + m_smonta +
                                         "; exit $r"),
                           QStringLiteral("sh"), cartella()};
    }

    QString cartella() const { return m_radice.filePath("disco"); }

    QTemporaryDir m_radice;   // the mount point, and beside it the image of a disk
    QByteArray m_monta;       // the shell command that mounts the disk on its $1; empty where none can be
    QByteArray m_smonta;      // the one that unmounts it from its $1, where the end of the process does not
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
               (s.f_type == TMPFS_MAGIC || s.f_type == EXT4_SUPER_MAGIC || s.f_type == FUSE_SUPER_MAGIC);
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
