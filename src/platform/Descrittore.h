#pragma once
// A descriptor owned by the code that opened it: closed once, when its owner goes, whatever path the
// code leaves by, or handed over to an owner that closes it itself.
#include <QByteArray>
#include <utility>

namespace piattaforma {

class Descrittore
{
public:
    Descrittore() = default;
    explicit Descrittore(int fd) : m_fd(fd) {}
    ~Descrittore() { chiudi(); }
    Descrittore(Descrittore &&altro) noexcept : m_fd(altro.rilascia()) {}
    Descrittore &operator=(Descrittore &&altro) noexcept;
    Descrittore(const Descrittore &) = delete;
    Descrittore &operator=(const Descrittore &) = delete;

    int fd() const { return m_fd; }
    bool aperto() const { return m_fd >= 0; }
    // The descriptor given over to whoever closes it now; none is held any more.
    int rilascia() { return std::exchange(m_fd, -1); }
    // Closed now: 0, or -1 with errno set, which a write reads (some file systems tell a failed write
    // only there). None is held any more either way; 0 when none was.
    int chiudi();

private:
    int m_fd = -1;
};

// A name by which the system reaches what `fd` holds, for the calls that take a name and no
// descriptor (a descriptor that only holds a place takes no attribute calls, a file without a name
// has no other).
inline QByteArray viaDescrittore(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

// The path of what `fd` holds as the system shows it, from the root; empty where it shows none.
QByteArray percorsoMostrato(int fd);

} // namespace piattaforma
