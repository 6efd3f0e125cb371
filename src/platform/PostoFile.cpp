#include "platform/PostoFile.h"
#include "platform/Descrittore.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace piattaforma {

namespace {

// The links the system follows for one whole name before it calls it a loop.
constexpr int MassimoCollegamenti = 40;
// The inode of /proc itself, whose links (self, thread-self, mounts, net) are plain text.
constexpr ino_t RadiceProc = 1;

// A folder reached on the way: held, but not opened for reading, which needs no permission but the
// search that reaching it takes. A link put there since it was looked at is not followed.
int raggiungiCartella(int da, const char *nome)
{
    return ::openat(da, nome, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A last name that no file can have: the path names a folder, whatever is there.
bool nomeDiCartella(const QByteArray &nome)
{
    return nome.isEmpty() || nome == "." || nome == "..";
}

// One part of a name still to be looked at; `ultimaData` marks the last part of the name as given.
struct Parte
{
    QByteArray nome;
    bool ultimaData = false;
};

// Puts the parts of `percorso` before those still to be looked at. A path ending in "/" names a
// folder, as if it ended in "/.".
void mettiDavanti(std::deque<Parte> &resto, const QByteArray &percorso, bool dato)
{
    std::vector<Parte> parti;
    for (const QByteArray &nome : percorso.split('/'))
        if (!nome.isEmpty()) parti.push_back({nome});
    if (percorso.endsWith('/')) parti.push_back({"."});
    if (dato && !parti.empty()) parti.back().ultimaData = true;
    resto.insert(resto.begin(), parti.begin(), parti.end());
}

// Whether a link in `cartella` is one of a process folder's (/proc/PID/fd/N, cwd, root, exe...):
// a link of /proc's, outside /proc itself.
bool cartellaDiProcesso(int cartella)
{
    struct statfs sistema{};
    struct stat s{};
    return ::fstatfs(cartella, &sistema) == 0 && sistema.f_type == PROC_SUPER_MAGIC && ::fstat(cartella, &s) == 0 &&
           s.st_ino != RadiceProc;
}

// The path of `nome` in the folder open at `cartella`, as the system shows the folder; the name
// alone where it does not.
QString percorsoDi(int cartella, const QByteArray &nome)
{
    const QByteArray dove = percorsoMostrato(cartella);
    if (dove.isEmpty()) return QFile::decodeName(nome);
    return QFile::decodeName(dove == "/" ? '/' + nome : dove + '/' + nome);
}

} // namespace

bool cartellaCondivisa(const struct stat &cartella, CondivisaPer per)
{
    const mode_t altri = per == CondivisaPer::File ? S_IWOTH | S_IWGRP : S_IWOTH;
    return (cartella.st_mode & S_ISVTX) && (cartella.st_mode & altri);
}

PostoFile::PostoFile(const QString &percorso, Condivise condivise) : m_percorso(percorso), m_condivise(condivise)
{
    const QByteArray p = QFile::encodeName(percorso);
    if (p.isEmpty())
        fallisce(ENOENT);
    else if (p.contains('\0'))
        fallisce(EINVAL);
    else if (p.size() >= PATH_MAX)
        fallisce(ENAMETOOLONG);   // the system takes no longer name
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

// The folder `cartella` (a descriptor, or -1 with errno set) is now the one held.
bool PostoFile::entra(int cartella)
{
    if (cartella < 0) return false;
    if (m_cartella >= 0) ::close(m_cartella);
    m_cartella = cartella;
    return true;
}

// The end of the way: `nome` in the folder held, as `stato` describes it (nullptr: nothing there),
// or, for an empty name, the folder itself. The folder is opened again for reading where the user
// may read it, so that it can be synced after a file is put in it.
void PostoFile::raggiunge(const QByteArray &nome, const struct stat *stato)
{
    const int leggibile = ::openat(m_cartella, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (leggibile >= 0) entra(leggibile);
    if (::fstat(m_cartella, &m_statoCartella) != 0) return fallisce(errno);
    m_nome = nome;
    m_esiste = nome.isEmpty() || stato;
    if (nome.isEmpty()) m_stato = m_statoCartella;
    else if (stato) m_stato = *stato;
}

// Part after part, from the current folder (or "/"), as the system walks a name: "." stays, ".."
// goes up from the folder held (the system's own "..": out of a bind mount too), a link puts its
// target's parts in its place (from "/" when absolute), a folder is entered, and the last part is
// the name. A name that is not there ends the way only as the last part, which a file can be made
// at; a folder missing on the way is a failure.
void PostoFile::segui(const QByteArray &dato)
{
    std::deque<Parte> resto;
    mettiDavanti(resto, dato, true);
    const bool nomeDiFile = !resto.empty() && !nomeDiCartella(resto.back().nome);
    if (!entra(raggiungiCartella(AT_FDCWD, dato.startsWith('/') ? "/" : "."))) return fallisce(errno);
    bool oltre = false;   // the last part of the name as given has been reached
    int collegamenti = 0;
    const auto manca = [&](int numero) {
        m_cartellaMancante = !oltre && numero == ENOENT && nomeDiFile;
        fallisce(numero);
    };
    while (!resto.empty()) {
        const Parte parte = resto.front();
        resto.pop_front();
        oltre = oltre || parte.ultimaData;
        const bool ultima = resto.empty();
        if (parte.nome == "." || parte.nome == "..") {
            if (parte.nome == ".." && !entra(raggiungiCartella(m_cartella, ".."))) return manca(errno);
            if (ultima) return raggiunge({}, nullptr);
            continue;
        }
        struct stat s{};
        if (::fstatat(m_cartella, parte.nome.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && ultima) return raggiunge(parte.nome, nullptr);
            return manca(errno);
        }
        if (S_ISLNK(s.st_mode)) {
            if (cartellaDiProcesso(m_cartella)) {
                m_perProcesso = true;
                return fallisce(EPERM);
            }
            // Another user's link in a shared folder may lead wherever that user chose: it is not
            // followed, unless it is the folder owner's. A folder that cannot be looked at is not
            // taken for one that is not shared.
            if (m_condivise == Condivise::SoloFidati && s.st_uid != ::geteuid()) {
                struct stat qui{};
                if (::fstat(m_cartella, &qui) != 0) return fallisce(errno);
                if (cartellaCondivisa(qui, CondivisaPer::Collegamenti) && s.st_uid != qui.st_uid) {
                    m_collegamentoAltrui = percorsoDi(m_cartella, parte.nome);
                    return fallisce(EACCES);
                }
            }
            if (collegamenti++ >= MassimoCollegamenti) return fallisce(ELOOP);
            QByteArray bersaglio(PATH_MAX, '\0');
            const ssize_t n = ::readlinkat(m_cartella, parte.nome.constData(), bersaglio.data(), size_t(bersaglio.size()));
            if (n < 0) return manca(errno);
            if (n >= bersaglio.size()) return fallisce(ENAMETOOLONG);
            if (n == 0) return manca(ENOENT);
            bersaglio.truncate(n);
            if (ultima) m_bersaglio = bersaglio;
            mettiDavanti(resto, bersaglio, false);
            if (bersaglio.startsWith('/') && !entra(raggiungiCartella(AT_FDCWD, "/"))) return fallisce(errno);
            continue;
        }
        if (ultima) return raggiunge(parte.nome, &s);
        if (!S_ISDIR(s.st_mode)) return manca(ENOTDIR);
        if (!entra(raggiungiCartella(m_cartella, parte.nome.constData()))) return manca(errno);
    }
    // "/" alone: the root folder itself.
    raggiunge({}, nullptr);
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
