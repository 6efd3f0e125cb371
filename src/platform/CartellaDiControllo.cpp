#include "platform/CartellaDiControllo.h"
#include "platform/AttributiCheVietano.h"
#include "platform/CauseDiSistema.h"
#include "platform/Descrittore.h"
#include "platform/FileAccanto.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace piattaforma {

namespace {

std::function<int(int, int)> bloccoCartella;

int blocca(int fd, int operazione)
{
    return bloccoCartella ? bloccoCartella(fd, operazione) : ::flock(fd, operazione);
}

// A check's folder is named ".rotondario-controllo-", twelve characters drawn at random, "-" and the
// mark: the first eight hexadecimal digits of a digest of the drawn characters, which no name chosen
// by hand carries.
constexpr char Inizio[] = ".rotondario-controllo-";
constexpr int Estratti = 12, Marchio = 8;
constexpr char NomeCopia[] = "copia.mdb";

QByteArray marchio(const QByteArray &estratti)
{
    return QCryptographicHash::hash("rotondario-controllo/" + estratti, QCryptographicHash::Sha256)
        .toHex()
        .left(Marchio);
}

QByteArray nuovoNome()
{
    static const char cifre[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray estratti;
    for (int i = 0; i < Estratti; ++i) estratti += cifre[QRandomGenerator::system()->bounded(36)];
    return Inizio + estratti + '-' + marchio(estratti);
}

// Whether `nome` is the name of a check's folder, mark and all.
bool nomeDiControllo(const char *nome)
{
    const size_t inizio = sizeof Inizio - 1;
    if (std::strlen(nome) != inizio + Estratti + 1 + Marchio || std::strncmp(nome, Inizio, inizio) != 0 ||
        nome[inizio + Estratti] != '-')
        return false;
    const QByteArray estratti(nome + inizio, Estratti);
    return marchio(estratti) == QByteArray(nome + inizio + Estratti + 1);
}

// The names a check writes in its folder: the copy, and the files SQLite keeps beside it.
std::vector<std::string> nomiScritti()
{
    std::vector<std::string> nomi{NomeCopia};
    for (const QLatin1String &coda : CodeAccanto) nomi.push_back(NomeCopia + std::string(coda.data(), coda.size()));
    return nomi;
}

// Removes what a check wrote in the folder open at `fd`, then the folder (`nome` in the folder open
// at `sopra`), which goes only once nothing else is left in it.
void rimuovi(int sopra, const QByteArray &nome, int fd)
{
    for (const std::string &scritto : nomiScritti()) ::unlinkat(fd, scritto.c_str(), 0);
    ::unlinkat(sopra, nome.constData(), AT_REMOVEDIR);
}

} // namespace

CartellaDiControllo::CartellaDiControllo(const QString &cartella)
{
    Descrittore sopra(::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!sopra.aperto()) {
        m_errore = errno;
        return;
    }
    m_vieta = testoAttributiCheVietano(attributiCheVietano(sopra.fd(), {}), true);
    if (!m_vieta.isEmpty()) {
        m_errore = EPERM;
        return;
    }
    const auto disfa = [&](const QByteArray &nome, int numero) {
        ::unlinkat(sopra.fd(), nome.constData(), AT_REMOVEDIR);
        m_errore = numero;
    };
    for (int volta = 0; volta < 16; ++volta) {
        const QByteArray nome = nuovoNome();
        if (::mkdirat(sopra.fd(), nome.constData(), 0700) != 0) {
            if (errno == EEXIST) continue;
            m_errore = errno;
            break;
        }
        // Another start's sweep may take the folder between its making and its hold (it holds it
        // then, or it is gone): another is made. Any other failure leaves the folder made for
        // nothing, and it goes at once.
        Descrittore fd(::openat(sopra.fd(), nome.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.aperto()) {
            if (errno == ENOENT) continue;
            disfa(nome, errno);
            break;
        }
        // A folder that cannot be held (a file system without locks) could be emptied by another
        // start while the check runs, and would never be swept after a kill: it is not used.
        if (blocca(fd.fd(), LOCK_EX | LOCK_NB) != 0) {
            const int numero = errno;
            fd.chiudi();
            if (numero == EWOULDBLOCK) continue;
            disfa(nome, numero);
            break;
        }
        struct stat s{};
        if (::fstat(fd.fd(), &s) != 0 || s.st_nlink == 0) continue;
        m_fd = fd.rilascia();
        m_sopra = sopra.rilascia();
        m_nome = nome;
        m_percorso = cartella + '/' + QFile::decodeName(nome);
        m_errore = 0;
        return;
    }
    if (!m_errore) m_errore = EEXIST;
}

CartellaDiControllo::~CartellaDiControllo()
{
    const Descrittore sopra(m_sopra), dentro(m_fd);
    // Removed while still held, so that no sweep meets it half emptied.
    if (dentro.aperto()) rimuovi(sopra.fd(), m_nome, dentro.fd());
}

QString CartellaDiControllo::causa() const
{
    return m_vieta.isEmpty() ? causaDiSistema(m_errore) : m_vieta;
}

QString CartellaDiControllo::copia() const
{
    return m_percorso + '/' + QLatin1String(NomeCopia);
}

void rimuoviCartelleDiControllo(const QString &cartella)
{
    const Descrittore sopra(::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!sopra.aperto()) return;
    std::vector<QByteArray> nomi;
    Descrittore elenco(::dup(sopra.fd()));   // the listing closes its own descriptor
    if (DIR *d = elenco.aperto() ? ::fdopendir(elenco.fd()) : nullptr) {
        elenco.rilascia();
        while (const dirent *e = ::readdir(d))
            if (nomeDiControllo(e->d_name)) nomi.emplace_back(e->d_name);
        ::closedir(d);
    }
    for (const QByteArray &nome : nomi) {
        const Descrittore fd(::openat(sopra.fd(), nome.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.aperto()) continue;
        // This user's, and held by no one: the program that made it is gone. Another user's, in a
        // temporary folder they share, is theirs to remove.
        struct stat s{};
        if (::fstat(fd.fd(), &s) == 0 && s.st_uid == ::geteuid() && blocca(fd.fd(), LOCK_EX | LOCK_NB) == 0)
            rimuovi(sopra.fd(), nome, fd.fd());
    }
}

void impostaBloccoCartella(std::function<int(int, int)> f)
{
    bloccoCartella = std::move(f);
}

} // namespace piattaforma
