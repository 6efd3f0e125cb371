#pragma once
// A plain file opened to be read, and nothing else: whatever a name leads to is looked at before
// it is opened, so that a FIFO is never opened (that alone would let a program waiting to write
// into it go on) and a device never does what it does on an open.
#include <QString>
#include <sys/stat.h>

namespace piattaforma {

class PostoFile;

class FileSemplice
{
public:
    // Opens what the name resolved in `posto` leads to, only when it is a plain file: the place is
    // looked at first, then what stands there is opened without following a link put there since,
    // and looked at again. The descriptor reads as usual (it is a plain file: a read never waits
    // on another program).
    explicit FileSemplice(const PostoFile &posto);
    ~FileSemplice();
    FileSemplice(const FileSemplice &) = delete;
    FileSemplice &operator=(const FileSemplice &) = delete;

    bool aperto() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // What was opened; when the file was refused for what it is, what the name led to.
    const struct stat &stato() const { return m_stato; }
    // Why it did not open: the system's reason (an errno), or 0 when the name leads to something
    // that is no plain file (stato() says what).
    int errore() const { return m_errore; }
    // The same in words, to follow a file's name: "è una coda (FIFO)", or the system's reason.
    QString causa() const;

private:
    int m_fd = -1;
    int m_errore = 0;
    struct stat m_stato{};
};

} // namespace piattaforma
