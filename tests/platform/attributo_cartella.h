#pragma once
// A folder with a flag of chattr's (append-only, immutable...), for the tests that show what the
// program does in such a folder.
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// A folder given a flag (chattr's) for the life of the object, where the file system and this
// process allow.
class AttributoCartella
{
public:
    AttributoCartella(const QString &cartella, int attributo) : m_cartella(cartella), m_attributo(attributo)
    {
        m_dato = cambia(true);
    }
    ~AttributoCartella()
    {
        if (m_dato) cambia(false);
    }
    AttributoCartella(const AttributoCartella &) = delete;
    AttributoCartella &operator=(const AttributoCartella &) = delete;
    bool dato() const { return m_dato; }

private:
    bool cambia(bool dare)
    {
        const int fd = ::open(QFile::encodeName(m_cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int f = 0;
        bool fatto = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &f) == 0;
        f = dare ? f | m_attributo : f & ~m_attributo;
        fatto = fatto && ::ioctl(fd, FS_IOC_SETFLAGS, &f) == 0;
        if (fd >= 0) ::close(fd);
        return fatto;
    }

    QString m_cartella;
    int m_attributo;
    bool m_dato = false;
};

