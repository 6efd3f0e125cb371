#include "platform/FileProtetti.h"
#include "platform/ConnessioniAperte.h"
#include "platform/PostoFile.h"

#include <QDir>
#include <QFileInfo>

namespace piattaforma {

namespace {

// The names SQLite gives a database's files: the database itself and the logs it keeps beside it.
constexpr const char *Compagni[] = {"", "-journal", "-wal", "-shm"};

} // namespace

FileDiDatabase fileDiDatabase(const PostoFile &scelto, const QString &ammesso)
{
    if (!scelto.raggiunto()) return FileDiDatabase::Nessuno;
    const PostoFile ammessoPosto(ammesso);
    // The files by the names they were opened with: a file read as it stands is opened under a name
    // of SQLite's own, which is not the file's.
    for (const QString &db : ConnessioniAperte::percorsi()) {
        const bool dbAmmesso = !ammesso.isEmpty() && PostoFile(db).stessoFile(ammessoPosto);
        // SQLite names its logs after the file the links lead to; an older one after the name as
        // opened: either counts (the same name once).
        const QString reale = QFileInfo(db).canonicalFilePath();
        const QString basi[] = {reale, reale == db ? QString() : db};
        for (const char *compagno : Compagni) {
            if (!*compagno && dbAmmesso) continue;
            for (const QString &base : basi) {
                if (base.isEmpty()) continue;
                // A file there is the same file by any name (a second name, a bind mount); a name
                // of a file not there (yet) is the same folder and the same name in it.
                const PostoFile file(base + QLatin1String(compagno));
                if (!scelto.stessoFile(file) && !scelto.stessoPosto(file)) continue;
                return *compagno ? FileDiDatabase::Registro : FileDiDatabase::Database;
            }
        }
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
