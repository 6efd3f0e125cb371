#include "platform/FileProtetti.h"
#include "platform/ConnessioniAperte.h"
#include "platform/Descrittore.h"
#include "platform/FileAccanto.h"
#include "platform/PostoFile.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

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

// Whether the disk of the folder open at `cartella` may take two names that differ only in letter
// case for one: exFAT and vfat do, and so does a folder given the casefold flag. Known to keep case:
// ext2, ext3 and ext4, and tmpfs, in a folder without that flag; xfs and btrfs. Any other disk, and one
// that cannot be looked at, is taken to be one that does not.
bool confondeMaiuscole(int cartella)
{
    struct statfs disco{};
    if (::fstatfs(cartella, &disco) != 0) return true;
    switch (disco.f_type) {
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
        return false;
    case EXT4_SUPER_MAGIC:
    case TMPFS_MAGIC: {
        // A folder held only as a place takes no ioctl: it is opened again, to be read.
        const Descrittore aperta(::open(viaDescrittore(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        int flag = 0;
        if (aperta.aperto() && ::ioctl(aperta.fd(), FS_IOC_GETFLAGS, &flag) == 0) return flag & FS_CASEFOLD_FL;
        // A disk that keeps no flags at all keeps none that folds case either.
        return !aperta.aperto() || (errno != ENOTTY && errno != EOPNOTSUPP);
    }
    }
    return true;
}

// Whether two folders of one disk that folds case are one: the same inode, or the same path but for
// letter case, since such a disk's driver may give each spelling of a folder's name an inode of its
// own (exFAT through FUSE does). A path that cannot be read is no proof of another folder.
bool stessaCartellaSenzaMaiuscole(int a, ino_t inodeA, int b, ino_t inodeB)
{
    if (inodeA == inodeB) return true;
    const QString da = QFile::decodeName(percorsoMostrato(a)), db = QFile::decodeName(percorsoMostrato(b));
    return da.isEmpty() || db.isEmpty() || da.compare(db, Qt::CaseInsensitive) == 0;
}

// Whether `scelto` names, in a folder held by `c`, the file's name followed by `coda` ("" for the
// file itself, a log's ending): the same folder, by device and inode, and the same name, letter case
// included; on a disk that takes names without letter case, the same folder and name as that disk
// takes them, whatever inodes it gives them; or, for a log that exists, the same file by another name.
bool alPosto(const PostoFile &scelto, const Connessione &c, QLatin1String coda)
{
    struct stat cartella;
    const bool conNome = !scelto.nome().isEmpty() && ::fstat(scelto.cartella(), &cartella) == 0;
    const QString scritto = QFile::decodeName(scelto.nome());
    for (const ConnessioniAperte::Posto &p : c.posti) {
        const QByteArray nome = p.nome + coda.latin1();
        if (conNome && cartella.st_dev == p.dispositivo) {
            if (cartella.st_ino == p.inode && scelto.nome() == nome) return true;
            if (scritto.compare(QFile::decodeName(nome), Qt::CaseInsensitive) == 0 &&
                confondeMaiuscole(scelto.cartella()) &&
                stessaCartellaSenzaMaiuscole(scelto.cartella(), cartella.st_ino, p.cartella, p.inode))
                return true;
        }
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
        const bool dbAmmesso = !ammesso.isEmpty() && (eIlFile(ammessoPosto, *c) || alPosto(ammessoPosto, *c, {}));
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
