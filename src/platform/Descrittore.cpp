/*
 * Closes an owned descriptor at most once, and reads back through its /proc name the path the
 * system shows for what a descriptor holds.
 */
#include "platform/Descrittore.h"

#include <climits>
#include <unistd.h>

namespace piattaforma {

Descrittore &Descrittore::operator=(Descrittore &&altro) noexcept
{
    if (this != &altro) {
        // The held descriptor is closed before the other's is taken, so none is left open.
        chiudi();
        m_fd = altro.rilascia();
    }
    return *this;
}

int Descrittore::chiudi()
{
    const int fd = rilascia();
    return fd >= 0 ? ::close(fd) : 0;
}

QByteArray percorsoMostrato(int fd)
{
    QByteArray dove(PATH_MAX, '\0');
    const ssize_t n = ::readlink(viaDescrittore(fd).constData(), dove.data(), size_t(dove.size()));
    // A link that fills the buffer may be cut short, and one not starting at the root names no
    // path: both give empty.
    if (n <= 0 || n >= dove.size() || dove[0] != '/') return {};
    dove.truncate(n);
    return dove;
}

} // namespace piattaforma
