#include "platform/Descrittore.h"

#include <unistd.h>

namespace piattaforma {

Descrittore &Descrittore::operator=(Descrittore &&altro) noexcept
{
    if (this != &altro) {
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

} // namespace piattaforma
