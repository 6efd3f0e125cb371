#include "platform/ComeIlPrecedente.h"
#include "platform/Descrittore.h"
#include "platform/ProveScrittura.h"

#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace piattaforma {

namespace {

// The names of the extended attributes of `fd`; nullopt, with the reason in `numero`, when they
// cannot be read. A file system without attributes has none.
std::optional<QList<QByteArray>> nomiAttributi(int fd, int &numero)
{
    QByteArray nomi(4096, '\0');
    for (;;) {
        const ssize_t n = ::flistxattr(fd, nomi.data(), size_t(nomi.size()));
        if (n >= 0) {
            nomi.truncate(n);
            break;
        }
        if (errno == ENOTSUP) return QList<QByteArray>();
        if (errno != ERANGE || nomi.size() > (1 << 20)) {
            numero = errno;
            return std::nullopt;
        }
        nomi.resize(nomi.size() * 4);
    }
    QList<QByteArray> elenco = nomi.split('\0');
    elenco.removeAll(QByteArray());
    return elenco;
}

// The flags that a file's owner gives it to say how the file is kept, which the file that takes its
// place keeps: no dump, no access time, synchronous writes, journaled data, secure deletion,
// undeletion, compression or none, no tail merging, no copy on write, direct access. The flags the
// file system sets for itself (extents, inline data, encryption, verity, huge file) say how it
// stores this one file, and the new file gets its own. Immutable and append-only are not carried: such
// a file is refused before anything is written. The flags of folders alone are not a file's.
// Not carried either, and given by the folder instead: what xfs keeps beside these flags and shows
// through another call (FS_IOC_FSGETXATTR), its no-defrag flag and the project id that its quotas
// count by. Extended attributes of the trusted. namespace are carried only where root writes: the
// system lists them to its administrator alone, so a user's writer does not see them.
constexpr int attributiDelFile = FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL | FS_JOURNAL_DATA_FL | FS_SECRM_FL |
                                 FS_UNRM_FL | FS_COMPR_FL | FS_NOCOMP_FL | FS_NOTAIL_FL | FS_NOCOW_FL | FS_DAX_FL;

// Whether a call that gives the file aside something of the old file's failed because this user, or
// this file system, may not give it, rather than because the system failed.
bool nonConcesso(int numero)
{
    switch (numero) {
    case EPERM:
    case EACCES:
    case EINVAL:       // an owner, a group or an entry of a list that cannot be given here
    case EOPNOTSUPP:   // an attribute or a flag this file system does not keep on this file
    case ERANGE:       // an attribute longer than the writer reads
        return true;
    }
    return false;
}

Somiglianza nonData(int numero)
{
    return {nonConcesso(numero) ? Somiglianza::NonConcessa : Somiglianza::Fallita, numero};
}

} // namespace

Somiglianza rendiComeIlPrecedente(int fd, const PostoFile &posto)
{
    const struct stat &vecchio = posto.stato();
    struct stat nuovo{};
    if (::fstat(fd, &nuovo) != 0) return nonData(errno);
    if ((nuovo.st_uid != vecchio.st_uid || nuovo.st_gid != vecchio.st_gid) &&
        (chiamata::guasto(PassoAParte::Proprietario) || ::fchown(fd, vecchio.st_uid, vecchio.st_gid) != 0))
        return nonData(errno);
    // The old file, held by a descriptor that only holds it (the very file checked, not a link put at
    // the name since), then opened for reading through that one: its flags are read from an open file.
    const Descrittore qui(::openat(posto.cartella(), posto.nome().constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat s{};
    if (!qui.aperto() && errno != ENOENT) return nonData(errno);
    if (qui.aperto() && ::fstat(qui.fd(), &s) != 0) return nonData(errno);
    if (!qui.aperto() || s.st_dev != vecchio.st_dev || s.st_ino != vecchio.st_ino) return {Somiglianza::Sostituita};
    const Descrittore precedente(chiamata::guasto(PassoAParte::Riapertura)
                                     ? -1
                                     : ::open(viaDescrittore(qui.fd()).constData(),
                                              O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!precedente.aperto()) return nonData(errno);
    int numero = 0;
    const std::optional<QList<QByteArray>> suoi = nomiAttributi(precedente.fd(), numero);
    if (!suoi) return nonData(numero);
    const std::optional<QList<QByteArray>> ereditati = nomiAttributi(fd, numero);
    if (!ereditati) return nonData(numero);
    // What the file aside got from its folder (a default access list) and the old file lacks goes.
    for (const QByteArray &nome : *ereditati)
        if (!suoi->contains(nome) && ::fremovexattr(fd, nome.constData()) != 0) return nonData(errno);
    for (const QByteArray &nome : *suoi) {
        QByteArray valore(4096, '\0');
        ssize_t n;
        while ((n = ::fgetxattr(precedente.fd(), nome.constData(), valore.data(), size_t(valore.size()))) < 0 &&
               errno == ERANGE && valore.size() < (1 << 20))
            valore.resize(valore.size() * 4);
        if (n < 0 || chiamata::guasto(PassoAParte::AttributoEsteso) ||
            ::fsetxattr(fd, nome.constData(), valore.constData(), size_t(n), 0) != 0)
            return nonData(errno);
    }
    // The flags on the file aside while it is empty: some (no copy on write, compression) hold only
    // for bytes written after them. Those it got from its folder and the old file lacks go.
    int attributiVecchi = 0, attributiNuovi = 0;
    if (chiamata::guasto(PassoAParte::LetturaFlag) || ::ioctl(precedente.fd(), FS_IOC_GETFLAGS, &attributiVecchi) != 0) {
        if (errno == ENOTTY || errno == EOPNOTSUPP) return {};   // a file system without flags
        return nonData(errno);
    }
    attributiVecchi &= attributiDelFile;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &attributiNuovi) != 0) return nonData(errno);
    if ((attributiNuovi & attributiDelFile) == attributiVecchi) return {};
    int voluti = (attributiNuovi & ~attributiDelFile) | attributiVecchi;
    if (chiamata::guasto(PassoAParte::ScritturaFlag) || ::ioctl(fd, FS_IOC_SETFLAGS, &voluti) != 0 ||
        ::ioctl(fd, FS_IOC_GETFLAGS, &attributiNuovi) != 0)
        return nonData(errno);
    // A flag the file system takes without keeping it is not given either.
    if ((attributiNuovi & attributiDelFile) != attributiVecchi) return {Somiglianza::NonConcessa};
    return {};
}

} // namespace piattaforma
