#include "platform/FileAperti.h"
#include "platform/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace piattaforma {

namespace {

struct Identita
{
    bool esiste = false;
    dev_t dispositivo = 0;
    ino_t inode = 0;
    bool stessoFile(const Identita &altro) const
    {
        return esiste && altro.esiste && dispositivo == altro.dispositivo && inode == altro.inode;
    }
};

// The file a name in the system's bytes reaches, as the folder holds it (no text can stand for it).
Identita identita(const QByteArray &percorso)
{
    struct stat s;
    if (::stat(percorso.constData(), &s) != 0) return {};
    return {true, s.st_dev, s.st_ino};
}

Identita identita(const QString &percorso) { return identita(QFile::encodeName(percorso)); }

// Where a file is made when a name is opened for writing: the folder the system reaches and the
// name in it. Two names lead to the same place whatever the text of their paths (a link followed
// by "..", a bind mount of the folder, a second name of a folder), which a path cleaned as text
// cannot tell: the system takes ".." from the folder a link leads to, not from the link.
struct Posto
{
    Identita cartella;
    QByteArray nome;   // as the folder holds it: names differ by letter case
    bool operator==(const Posto &altro) const
    {
        return cartella.stessoFile(altro.cartella) && nome == altro.nome;
    }
};

// The place of `percorso`: its folder part is handed to the system as it stands, and a link in the
// last part (one that leads nowhere yet too: a link to a log SQLite has not made) is followed to
// where the system would make the file. None for a name no file can take (a folder that is not
// there, a name ending in "/", a loop of links).
std::optional<Posto> posto(const QString &percorso)
{
    if (percorso.isEmpty()) return std::nullopt;
    QByteArray p = QFile::encodeName(percorso);
    if (!p.startsWith('/')) p = QFile::encodeName(QDir::currentPath()) + '/' + p;
    for (int salti = 0; salti < 40; ++salti) {
        const qsizetype barra = p.lastIndexOf('/');
        const QByteArray cartella = barra == 0 ? QByteArray("/") : p.left(barra);
        const QByteArray nome = p.mid(barra + 1);
        if (nome.isEmpty() || nome == "." || nome == "..") return std::nullopt;
        struct stat s;
        if (::lstat(p.constData(), &s) != 0 || !S_ISLNK(s.st_mode)) {
            const Identita c = identita(cartella);
            if (!c.esiste) return std::nullopt;
            return Posto{c, nome};
        }
        QByteArray bersaglio(4096, '\0');
        const ssize_t n = ::readlink(p.constData(), bersaglio.data(), size_t(bersaglio.size()));
        if (n <= 0 || n >= bersaglio.size()) return std::nullopt;
        bersaglio.truncate(n);
        // A relative target is taken from the folder that holds the link, as the system takes it.
        p = bersaglio.startsWith('/') ? bersaglio : cartella + '/' + bersaglio;
    }
    return std::nullopt;
}

// The names SQLite gives a database's files: the database itself and the logs it keeps beside it.
constexpr const char *Compagni[] = {"", "-journal", "-wal", "-shm"};

// Whether the name `scelto` reaches the file `file` (there or not yet made).
bool stessoFile(const Identita &sceltoId, const std::optional<Posto> &sceltoPosto, const QString &file)
{
    if (sceltoId.stessoFile(identita(file))) return true;
    return sceltoPosto && posto(file) == sceltoPosto;
}

// What `percorso` is among the program's open databases.
enum class Corrispondenza { Nessuna, Database, Compagno };

Corrispondenza corrispondenza(const QString &percorso, const QString &ammesso)
{
    if (percorso.isEmpty()) return Corrispondenza::Nessuna;
    const Identita sceltoId = identita(percorso);
    const std::optional<Posto> sceltoPosto = posto(percorso);
    const Identita ammessoId = ammesso.isEmpty() ? Identita() : identita(ammesso);
    // The files by the names they were opened with: a file read as it stands is opened under a name
    // of SQLite's own, which is not the file's.
    for (const QString &db : Database::percorsiAperti()) {
        const Identita dbId = identita(db);
        const bool dbAmmesso = dbId.stessoFile(ammessoId);
        // SQLite names its logs after the file the links lead to; an older one after the name as
        // opened: either counts.
        const QString reale = QFileInfo(db).canonicalFilePath();
        for (const char *compagno : Compagni) {
            if (!*compagno && dbAmmesso) continue;
            for (const QString &base : {reale, db}) {
                if (base.isEmpty() || !stessoFile(sceltoId, sceltoPosto, base + QLatin1String(compagno))) continue;
                return *compagno ? Corrispondenza::Compagno : Corrispondenza::Database;
            }
        }
    }
    return Corrispondenza::Nessuna;
}

} // namespace

bool stessoFileSuDisco(const QString &uno, const QString &altro)
{
    return identita(uno).stessoFile(identita(altro));
}

bool fileDiDatabaseAperto(const QString &percorso, const QString &ammesso)
{
    return corrispondenza(percorso, ammesso) != Corrispondenza::Nessuna;
}

QString messaggioDatabaseAperto(const QString &percorso)
{
    // The database file named as it is; its logs, and any link, are files of it.
    struct stat s;
    const bool collegamento = ::lstat(QFile::encodeName(percorso).constData(), &s) == 0 && S_ISLNK(s.st_mode);
    const bool database = !collegamento && corrispondenza(percorso, {}) == Corrispondenza::Database;
    return QDir::toNativeSeparators(percorso) +
           (database ? QStringLiteral(" è il database aperto dal programma: scegliere un altro file")
                     : QStringLiteral(" è un file del database aperto dal programma: scegliere un altro file"));
}

} // namespace piattaforma
