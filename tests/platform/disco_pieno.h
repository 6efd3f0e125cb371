#pragma once
// A full disk for the tests: a limit on how long this process's files may grow (a real disk of a few
// pages: disco_piccolo.h).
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
