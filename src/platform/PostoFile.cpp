#include "platform/PostoFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace piattaforma {

namespace {

// The links the system follows for one name before it calls it a loop.
constexpr int MassimoCollegamenti = 40;

// A folder held for what follows: readable, so that it can be synced after a file is put in it;
// only reached, where it may be searched but not read.
int apriCartella(int da, const QByteArray &percorso)
{
    const int fd = ::openat(da, percorso.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES) return fd;
    return ::openat(da, percorso.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// A last name that no file can have: the path names a folder, whatever is there.
bool nomeDiCartella(const QByteArray &nome)
{
    return nome.isEmpty() || nome == "." || nome == "..";
}

} // namespace

PostoFile::PostoFile(const QString &percorso) : m_percorso(percorso)
{
    const QByteArray p = QFile::encodeName(percorso);
    if (p.isEmpty())
        fallisce(ENOENT);
    else if (p.contains('\0'))
        fallisce(EINVAL);
    else
        segui(p);
}

PostoFile::~PostoFile()
{
    if (m_cartella >= 0) ::close(m_cartella);
}

void PostoFile::fallisce(int numero)
{
    if (m_cartella >= 0) ::close(m_cartella);
    m_cartella = -1;
    m_nome.clear();
    m_esiste = false;
    m_errore = numero ? numero : EIO;
}

// One path after another: the name as given, then the target of each link met at the last name.
// Each path's folder part is opened from the folder the path is read in (the current folder for
// the name given, the link's own folder for a target), and its last name looked at there.
void PostoFile::segui(const QByteArray &iniziale)
{
    QByteArray p = iniziale;
    int da = AT_FDCWD;
    bool primo = true;
    for (int salti = 0;; ++salti) {
        const qsizetype barra = p.lastIndexOf('/');
        const QByteArray nome = p.mid(barra + 1);
        int nuova = -1;
        if (nomeDiCartella(nome)) {
            // "x/", "x/.", "x/..": the folder itself, or nothing when it is no folder.
            nuova = apriCartella(da, p);
        } else if (barra < 0) {
            nuova = da == AT_FDCWD ? apriCartella(AT_FDCWD, ".") : ::fcntl(da, F_DUPFD_CLOEXEC, 0);
        } else {
            nuova = apriCartella(da, barra == 0 ? QByteArray("/") : p.left(barra));
        }
        if (nuova < 0) {
            const int numero = errno;
            m_cartellaMancante = primo && numero == ENOENT && !nomeDiCartella(nome);
            fallisce(numero);
            return;
        }
        if (m_cartella >= 0) ::close(m_cartella);
        m_cartella = nuova;
        da = nuova;
        primo = false;
        if (::fstat(m_cartella, &m_statoCartella) != 0) {
            fallisce(errno);
            return;
        }
        if (nomeDiCartella(nome)) {
            m_nome.clear();
            m_esiste = true;
            m_stato = m_statoCartella;
            return;
        }
        if (::fstatat(m_cartella, nome.constData(), &m_stato, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                fallisce(errno);
                return;
            }
            m_nome = nome;
            m_esiste = false;
            return;
        }
        if (!S_ISLNK(m_stato.st_mode)) {
            m_nome = nome;
            m_esiste = true;
            return;
        }
        if (salti >= MassimoCollegamenti) {
            fallisce(ELOOP);
            return;
        }
        QByteArray bersaglio(4096, '\0');
        const ssize_t n = ::readlinkat(m_cartella, nome.constData(), bersaglio.data(), size_t(bersaglio.size()));
        if (n < 0) {
            fallisce(errno);
            return;
        }
        if (n >= bersaglio.size()) {
            fallisce(ENAMETOOLONG);
            return;
        }
        if (n == 0) {
            fallisce(ENOENT);
            return;
        }
        bersaglio.truncate(n);
        m_bersaglio = bersaglio;
        p = bersaglio;
    }
}

QString PostoFile::bersaglio() const { return QFile::decodeName(m_bersaglio); }

bool PostoFile::stessoPosto(const PostoFile &altro) const
{
    return raggiunto() && altro.raggiunto() && !m_nome.isEmpty() && m_nome == altro.m_nome &&
           m_statoCartella.st_dev == altro.m_statoCartella.st_dev &&
           m_statoCartella.st_ino == altro.m_statoCartella.st_ino;
}

bool PostoFile::stessoFile(const PostoFile &altro) const
{
    return m_esiste && altro.m_esiste && m_stato.st_dev == altro.m_stato.st_dev && m_stato.st_ino == altro.m_stato.st_ino;
}

int PostoFile::apriInLettura() const
{
    if (!raggiunto()) {
        errno = m_errore;
        return -1;
    }
    return ::openat(m_cartella, m_nome.isEmpty() ? "." : m_nome.constData(),
                    O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
}

} // namespace piattaforma
