#include "platform/FileProtetti.h"
#include "platform/ConnessioniAperte.h"
#include "platform/FileAccanto.h"
#include "platform/PostoFile.h"

#include <QDir>
#include <fcntl.h>
#include <sys/stat.h>

namespace piattaforma {

namespace {

using Connessione = ConnessioniAperte::Connessione;

// Whether `scelto` exists and is the file of `c`: the file the connection opened, or the one at its
// name in the folder held now (a file put in its place since).
bool eIlFile(const PostoFile &scelto, const Connessione &c)
{
    if (!scelto.esiste()) return false;
    const struct stat &s = scelto.stato();
    if (c.stessoFile(s.st_dev, s.st_ino)) return true;
    for (const ConnessioniAperte::Posto &p : c.posti) {
        struct stat ora;
        if (::fstatat(p.cartella, p.nome.constData(), &ora, 0) == 0 && ora.st_dev == s.st_dev && ora.st_ino == s.st_ino)
            return true;
    }
    return false;
}

// Whether `scelto` names, in a folder held by `c`, the file's name followed by `coda` ("" for the
// file itself, a log's ending): the same folder, by device and inode, and the same name, letter
// case included; or, for a log that exists, the same file by another name.
bool alPosto(const PostoFile &scelto, const Connessione &c, QLatin1String coda)
{
    struct stat cartella;
    const bool conNome = !scelto.nome().isEmpty() && ::fstat(scelto.cartella(), &cartella) == 0;
    for (const ConnessioniAperte::Posto &p : c.posti) {
        const QByteArray nome = p.nome + coda.latin1();
        if (conNome && cartella.st_dev == p.dispositivo && cartella.st_ino == p.inode && scelto.nome() == nome)
            return true;
        struct stat s;
        if (!coda.isEmpty() && scelto.esiste() && ::fstatat(p.cartella, nome.constData(), &s, AT_SYMLINK_NOFOLLOW) == 0 &&
            s.st_dev == scelto.stato().st_dev && s.st_ino == scelto.stato().st_ino)
            return true;
    }
    return false;
}

} // namespace

FileDiDatabase fileDiDatabase(const PostoFile &scelto, const QString &ammesso)
{
    if (!scelto.raggiunto()) return FileDiDatabase::Nessuno;
    // The database allowed is the open file its name leads to, its folder renamed since included.
    const PostoFile ammessoPosto(ammesso.isEmpty() ? QString() : ConnessioniAperte::raggiungibile(ammesso));
    for (const auto &c : ConnessioniAperte::elenco()) {
        const bool dbAmmesso = !ammesso.isEmpty() && eIlFile(ammessoPosto, *c);
        if (!dbAmmesso && (eIlFile(scelto, *c) || alPosto(scelto, *c, {})))
            return FileDiDatabase::Database;
        for (const QLatin1String registro : CodeAccanto)
            if (alPosto(scelto, *c, registro))
                return FileDiDatabase::Registro;
    }
    return FileDiDatabase::Nessuno;
}

bool fileDiDatabaseAperto(const QString &percorso, const QString &ammesso)
{
    return fileDiDatabase(PostoFile(percorso), ammesso) != FileDiDatabase::Nessuno;
}

QString messaggioDatabaseAperto(const PostoFile &scelto, FileDiDatabase cosa)
{
    // The database file named as it is; its logs, and any link, are files of it.
    const bool database = cosa == FileDiDatabase::Database && !scelto.collegamento();
    return QDir::toNativeSeparators(scelto.percorso()) +
           (database ? QStringLiteral(" è il database aperto dal programma: scegliere un altro file")
                     : QStringLiteral(" è un file del database aperto dal programma: scegliere un altro file"));
}

QString messaggioDatabaseAperto(const QString &percorso)
{
    const PostoFile scelto(percorso);
    return messaggioDatabaseAperto(scelto, fileDiDatabase(scelto));
}

} // namespace piattaforma
