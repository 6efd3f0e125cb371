#include "platform/FileAperti.h"
#include "platform/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStringList>
#include <sys/stat.h>
#include <unistd.h>

namespace piattaforma {

namespace {

// The path a file is written at when `percorso` is opened: links followed, a dangling one too (a
// link to a log that SQLite has not made yet leads where it will make it), in folders reached
// without links. Names that cannot be resolved stay as they are, made absolute.
QString percorsoReale(const QString &percorso)
{
    QString p = QFileInfo(percorso).absoluteFilePath();
    for (int salti = 0; salti < 40; ++salti) {
        const QFileInfo info(p);
        const QString cartella = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (cartella.isEmpty()) break;
        p = cartella == QLatin1String("/") ? cartella + info.fileName() : cartella + u'/' + info.fileName();
        struct stat s;
        if (::lstat(QFile::encodeName(p).constData(), &s) != 0 || !S_ISLNK(s.st_mode)) break;
        QByteArray destinazione(4096, '\0');
        const ssize_t n = ::readlink(QFile::encodeName(p).constData(), destinazione.data(), destinazione.size());
        if (n <= 0 || n >= destinazione.size()) break;
        const QString bersaglio = QFile::decodeName(destinazione.left(n));
        p = QDir::cleanPath(QDir::isAbsolutePath(bersaglio) ? bersaglio : cartella + u'/' + bersaglio);
    }
    return p;
}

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

Identita identita(const QString &percorso)
{
    struct stat s;
    Identita i;
    if (::stat(QFile::encodeName(percorso).constData(), &s) == 0) {
        i.esiste = true;
        i.dispositivo = s.st_dev;
        i.inode = s.st_ino;
    }
    return i;
}

// The files of the databases the program holds open, by the names they were opened with: a file
// read as it stands is opened under a name of SQLite's own, which is not the file's.
QStringList databaseAperti()
{
    return Database::percorsiAperti();
}

} // namespace

bool fileDiDatabaseAperto(const QString &percorso, const QString &ammesso)
{
    if (percorso.isEmpty()) return false;
    const QString scelto = percorsoReale(percorso);
    const Identita sceltoId = identita(percorso);
    const QString ammessoReale = ammesso.isEmpty() ? QString() : percorsoReale(ammesso);
    const Identita ammessoId = ammesso.isEmpty() ? Identita() : identita(ammesso);
    for (const QString &db : databaseAperti()) {
        const QString reale = percorsoReale(db);
        const Identita dbId = identita(db);
        const bool dbAmmesso = !ammesso.isEmpty() && (reale == ammessoReale || dbId.stessoFile(ammessoId));
        for (const char *compagno : {"", "-journal", "-wal", "-shm"}) {
            if (!*compagno && dbAmmesso) continue;
            // SQLite names its logs after the file the links lead to; an older one after the name
            // as opened: either counts.
            for (const QString &file : {reale + QLatin1String(compagno), percorsoReale(db + QLatin1String(compagno))}) {
                if (scelto == file) return true;
                if (sceltoId.stessoFile(identita(file))) return true;
            }
        }
    }
    return false;
}

QString messaggioDatabaseAperto(const QString &percorso)
{
    return QDir::toNativeSeparators(percorso) +
           QStringLiteral(" è il database aperto dal programma: scegliere un altro file");
}

} // namespace piattaforma
