#pragma once
// The flags of chattr's on files and folders (append-only, immutable, no dump...), for the tests that
// show what the program does with them.
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

// A file's attribute flags, as lsattr shows them; nullopt where they cannot be read.
inline std::optional<int> attributi(const QString &percorso)
{
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int f = 0;
    const bool letti = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &f) == 0;
    if (fd >= 0) ::close(fd);
    return letti ? std::optional<int>(f) : std::nullopt;
}

// Gives a file (or a folder) the flags `aggiunti` and takes `tolti` away, as chattr does; false where
// the file system, or this process, does not keep them so.
inline bool cambiaAttributi(const QString &percorso, int aggiunti, int tolti = 0)
{
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int f = 0;
    bool fatto = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &f) == 0;
    f = (f | aggiunti) & ~tolti;
    fatto = fatto && ::ioctl(fd, FS_IOC_SETFLAGS, &f) == 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &f) == 0 &&
            (f & aggiunti) == aggiunti && (f & tolti) == 0;
    if (fd >= 0) ::close(fd);
    return fatto;
}

// A folder given a flag for the life of the object, where the file system and this process allow.
class AttributoCartella
{
public:
    AttributoCartella(const QString &cartella, int attributo)
        : m_cartella(cartella), m_attributo(attributo), m_dato(cambiaAttributi(cartella, attributo))
    {
    }
    ~AttributoCartella()
    {
        if (m_dato) cambiaAttributi(m_cartella, 0, m_attributo);
    }
    AttributoCartella(const AttributoCartella &) = delete;
    AttributoCartella &operator=(const AttributoCartella &) = delete;
    bool dato() const { return m_dato; }

private:
    QString m_cartella;
    int m_attributo;
    bool m_dato;
};
