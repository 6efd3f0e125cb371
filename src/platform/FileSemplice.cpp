/*
 * Opens a named file for reading only after the name's place is examined as a plain file, then
 * re-checks the open descriptor, so the constructor leaves either an open descriptor or a reason
 * with what was found.
 */
#include "platform/FileSemplice.h"
#include "platform/CauseDiSistema.h"
#include "platform/PostoFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace piattaforma {

FileSemplice::FileSemplice(const PostoFile &posto)
{
    if (!posto.raggiunto() || !posto.esiste()) {
        // A name that could not be resolved gives its own errno; one resolved to nothing gives
        // ENOENT.
        m_errore = posto.raggiunto() ? ENOENT : posto.errore();
        return;
    }
    m_stato = posto.stato();
    if (!S_ISREG(m_stato.st_mode)) return;
    const int fd = posto.apriInLettura();
    if (fd < 0) {
        m_errore = errno;
        return;
    }
    // The name may have been given to another file between the look and the open.
    if (::fstat(fd, &m_stato) != 0 || !S_ISREG(m_stato.st_mode)) {
        // fstat succeeded on something that is no plain file: errno stays 0, so causa() names the
        // kind found in m_stato.
        m_errore = S_ISREG(m_stato.st_mode) ? errno : 0;
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
}

FileSemplice::~FileSemplice()
{
    if (m_fd >= 0) ::close(m_fd);
}

QString FileSemplice::causa() const
{
    if (aperto()) return {};
    return m_errore ? causaDiSistema(m_errore) : QStringLiteral("è %1").arg(tipoDiFile(m_stato.st_mode));
}

} // namespace piattaforma
