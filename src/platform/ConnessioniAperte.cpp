#include "platform/ConnessioniAperte.h"

#include <QFile>
#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace piattaforma {

namespace {

std::vector<std::unique_ptr<ConnessioniAperte::Connessione>> &aperte()
{
    // Never destroyed: a database that the program's data still holds at exit leaves the list
    // after the list's own static objects would have gone.
    static auto *aperte = new std::vector<std::unique_ptr<ConnessioniAperte::Connessione>>;
    return *aperte;
}

// The folder part and the last name of a path, as the system splits it when it opens the path.
std::pair<QByteArray, QByteArray> cartellaENome(const QByteArray &percorso)
{
    const qsizetype barra = percorso.lastIndexOf('/');
    if (barra < 0) return {QByteArrayLiteral("."), percorso};
    return {barra == 0 ? QByteArrayLiteral("/") : percorso.left(barra), percorso.mid(barra + 1)};
}

// Holds the folder of `percorso`, reached as the system reaches it (through links and ".."), with
// the file's name in it; nothing when the name is no file's or the folder cannot be reached, or
// when the connection holds that place already. Only the folder is opened, never the file:
// closing a descriptor of a database file would drop the locks SQLite holds on it.
void tieniCartella(ConnessioniAperte::Connessione &c, const QByteArray &percorso, bool comeAperto)
{
    const auto [cartella, nome] = cartellaENome(percorso);
    if (nome.isEmpty() || nome == "." || nome == "..") return;
    const int fd = ::open(cartella.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat s;
    if (::fstat(fd, &s) != 0) {
        ::close(fd);
        return;
    }
    for (ConnessioniAperte::Posto &p : c.posti)
        if (p.dispositivo == s.st_dev && p.inode == s.st_ino && p.nome == nome) {
            p.comeAperto = p.comeAperto || comeAperto;
            ::close(fd);
            return;
        }
    c.posti.push_back({fd, s.st_dev, s.st_ino, nome, comeAperto});
}

} // namespace

ConnessioniAperte::Connessione::~Connessione()
{
    for (const Posto &p : posti) ::close(p.cartella);
}

void ConnessioniAperte::dimentica(const void *chi)
{
    auto &a = aperte();
    a.erase(std::remove_if(a.begin(), a.end(), [&](const auto &c) { return c->chi == chi; }), a.end());
}

void ConnessioniAperte::registra(const void *chi, sqlite3 *h, const QString &percorso)
{
    dimentica(chi);
    auto c = std::make_unique<Connessione>();
    c->chi = chi;
    c->h = h;
    c->percorso = percorso;
    // SQLite's own name of the file, links resolved: its logs lie beside it. Asked right after
    // SQLite opened the file, so the file found there is the one the connection holds.
    const char *risolto = h ? sqlite3_db_filename(h, "main") : nullptr;
    if (risolto && *risolto) tieniCartella(*c, QByteArray(risolto), false);
    tieniCartella(*c, QFile::encodeName(percorso), true);
    for (const Posto &p : c->posti) {
        struct stat s;
        if (::fstatat(p.cartella, p.nome.constData(), &s, 0) == 0 && S_ISREG(s.st_mode)) {
            c->noto = true;
            c->dispositivo = s.st_dev;
            c->inode = s.st_ino;
            break;
        }
    }
    aperte().push_back(std::move(c));
}

const std::vector<std::unique_ptr<ConnessioniAperte::Connessione>> &ConnessioniAperte::elenco() { return aperte(); }

QStringList ConnessioniAperte::percorsi()
{
    QStringList percorsi;
    for (const auto &c : aperte())
        if (!c->percorso.isEmpty() && !percorsi.contains(c->percorso))
            percorsi << c->percorso;
    return percorsi;
}

QString ConnessioniAperte::percorsoDi(sqlite3 *h)
{
    for (const auto &c : aperte())
        if (c->h == h)
            return c->percorso;
    return h ? QString::fromUtf8(sqlite3_db_filename(h, "main")) : QString();
}

bool ConnessioniAperte::altraSulloStessoFile(sqlite3 *h)
{
    const auto &a = aperte();
    const auto questa = std::find_if(a.begin(), a.end(), [&](const auto &c) { return c->h == h; });
    if (questa == a.end() || !(*questa)->noto) return false;
    return std::any_of(a.begin(), a.end(), [&](const auto &c) {
        return c->h != h && c->stessoFile((*questa)->dispositivo, (*questa)->inode);
    });
}

QString ConnessioniAperte::raggiungibile(const QString &percorso)
{
    if (percorso.isEmpty()) return percorso;
    const QByteArray nome = QFile::encodeName(percorso);
    const QByteArray cartella = cartellaENome(nome).first;
    for (const auto &c : aperte()) {
        if (c->percorso != percorso) continue;
        for (const Posto &p : c->posti) {
            if (!p.comeAperto) continue;
            // The name still leads into the folder it was opened in: it is reached as it is.
            struct stat s;
            if (::stat(cartella.constData(), &s) == 0 && s.st_dev == p.dispositivo && s.st_ino == p.inode)
                return percorso;
            // Where the folder stands now, as the system knows it: the text is checked to lead to
            // the folder held, which a folder removed meanwhile ("... (deleted)") does not.
            char testo[PATH_MAX];
            const QByteArray fd = "/proc/self/fd/" + QByteArray::number(p.cartella);
            const ssize_t n = ::readlink(fd.constData(), testo, sizeof testo);
            if (n <= 0 || n >= ssize_t(sizeof testo)) return percorso;
            const QByteArray ora(testo, n);
            if (!ora.startsWith('/') || ::stat(ora.constData(), &s) != 0 || s.st_dev != p.dispositivo ||
                s.st_ino != p.inode)
                return percorso;
            return QFile::decodeName(ora == "/" ? "/" + p.nome : ora + '/' + p.nome);
        }
    }
    return percorso;
}

} // namespace piattaforma
