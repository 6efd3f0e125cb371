#pragma once
// Full disks for the tests: a limit on how long this process's files may grow, and a real disk of a
// few pages.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// A disk that fills up, for the life of the object: no file of this process can grow beyond
// `byte` bytes, and a write past that fails as on a full disk (the signal such a write raises is
// ignored meanwhile, so the write just fails).
class DiscoPieno
{
public:
    explicit DiscoPieno(rlim_t byte)
    {
        getrlimit(RLIMIT_FSIZE, &m_prima);
        m_segnale = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nuovo = m_prima;
        nuovo.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &nuovo);
    }
    ~DiscoPieno()
    {
        setrlimit(RLIMIT_FSIZE, &m_prima);
        std::signal(SIGXFSZ, m_segnale);
    }
    DiscoPieno(const DiscoPieno &) = delete;
    DiscoPieno &operator=(const DiscoPieno &) = delete;

private:
    rlimit m_prima{};
    void (*m_segnale)(int) = SIG_DFL;
};

// A real disk of a few pages, for the life of the object: a file system in memory (tmpfs) of `byte`
// bytes and `file` entries at most (its own folder among them), mounted on a folder of its own.
// Once riempi() has taken what is left, whatever needs room fails there as on a full disk: a write
// into a hole of a file, a new file. A limit on the size of files cannot show that, since such a
// write does not make the file longer. Mounting takes root: elsewhere montato() is false.
class DiscoPiccolo
{
public:
    DiscoPiccolo(qint64 byte, int file)
    {
        const QByteArray opzioni = "size=" + QByteArray::number(byte) + ",nr_inodes=" + QByteArray::number(file) +
                                   ",mode=0755";
        m_montato = m_cartella.isValid() && ::mount("rotondario-prove", QFile::encodeName(m_cartella.path()).constData(),
                                                    "tmpfs", MS_NOSUID | MS_NODEV, opzioni.constData()) == 0;
    }
    ~DiscoPiccolo()
    {
        if (m_montato) ::umount2(QFile::encodeName(m_cartella.path()).constData(), MNT_DETACH);
    }
    DiscoPiccolo(const DiscoPiccolo &) = delete;
    DiscoPiccolo &operator=(const DiscoPiccolo &) = delete;

    bool montato() const { return m_montato; }
    QString filePath(const QString &nome) const { return m_cartella.filePath(nome); }

    // Takes every byte and every entry left: one file grown until the disk refuses, then empty files
    // until no more can be made. True when both ended on a full disk.
    bool riempi()
    {
        const int fd =
            ::open(QFile::encodeName(filePath(".riempimento")).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const QByteArray pagina(4096, 'r');
        ssize_t n;
        while ((n = ::write(fd, pagina.constData(), size_t(pagina.size()))) > 0) {}
        const bool byte = n < 0 && errno == ENOSPC;
        ::close(fd);
        for (int i = 0;; ++i) {
            const int vuoto = ::open(QFile::encodeName(filePath(".vuoto" + QString::number(i))).constData(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (vuoto < 0) return byte && errno == ENOSPC;
            ::close(vuoto);
        }
    }

private:
    QTemporaryDir m_cartella;
    bool m_montato = false;
};
