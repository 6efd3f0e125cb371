/*
 * Turns an errno value or a file mode into a short Italian phrase for messages shown to the user;
 * both are plain lookups that share no state.
 */
#include "platform/CauseDiSistema.h"

#include <cerrno>
#include <sys/stat.h>

namespace piattaforma {

QString causaDiSistema(int numero)
{
    switch (numero) {
    // Zero means no error and gives an empty string, so a caller can pass an errno left at 0
    // without a cause appearing.
    case 0: return {};
    // Running out of quota (EDQUOT) is worded like a full disk.
    case ENOSPC:
    case EDQUOT: return QStringLiteral("il disco è pieno");
    case EROFS: return QStringLiteral("il disco è in sola lettura");
    // EPERM is worded the same as EACCES; CartellaDiControllo sets EPERM when a folder flag
    // forbids, but its causa then shows the flag's own text instead.
    case EACCES:
    case EPERM: return QStringLiteral("accesso negato");
    case EIO: return QStringLiteral("errore del disco");
    case ENOENT: return QStringLiteral("il file o la sua cartella non esistono");
    case ENOTDIR: return QStringLiteral("una parte del percorso non è una cartella");
    case EISDIR: return QStringLiteral("è una cartella");
    case ELOOP: return QStringLiteral("il percorso passa per troppi collegamenti (forse un ciclo)");
    case ENAMETOOLONG: return QStringLiteral("il nome è troppo lungo");
    case EEXIST: return QStringLiteral("esiste già un file con quel nome");
    case EBUSY: return QStringLiteral("il file è in uso");
    case ETXTBSY: return QStringLiteral("il file è un programma in esecuzione");
    case EFBIG: return QStringLiteral("il file supera la dimensione che il sistema gli consente");
    case EMFILE:
    case ENFILE: return QStringLiteral("troppi file aperti");
    case ENOMEM: return QStringLiteral("memoria insufficiente");
    case EXDEV: return QStringLiteral("il file e la sua destinazione sono su dischi diversi");
    case ENXIO:
    case ENODEV: return QStringLiteral("il dispositivo non è disponibile");
    case EAGAIN: return QStringLiteral("la risorsa è momentaneamente occupata");
    case ESTALE: return QStringLiteral("il file non è più raggiungibile sul disco di rete");
    case EINVAL: return QStringLiteral("operazione non valida per questo file");
    case EINTR: return QStringLiteral("operazione interrotta");
    case ENOTEMPTY: return QStringLiteral("la cartella non è vuota");
    case EMLINK: return QStringLiteral("troppi collegamenti");
    case ENOLCK: return QStringLiteral("il disco non consente di bloccare i file");
    // What a write or a save meets beyond the usual: disks through a driver of their own (FUSE) or
    // the network, whose driver may lack a call, refuse a name or go away while a file is written.
    case ENOSYS:
    case EOPNOTSUPP: return QStringLiteral("il disco non consente questa operazione");
    case EILSEQ: return QStringLiteral("il nome contiene caratteri che il disco non accetta");
    case ECONNABORTED:
    case ENOTCONN:
    case ESHUTDOWN:
    case ECONNRESET: return QStringLiteral("il disco non è più collegato");
    case ETIMEDOUT: return QStringLiteral("il disco non ha risposto in tempo");
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNREFUSED: return QStringLiteral("il disco di rete non è raggiungibile");
    case EREMOTEIO: return QStringLiteral("errore del disco di rete");
    case ENOMEDIUM: return QStringLiteral("nel lettore non c'è un disco");
    // EUCLEAN and EBADMSG are grouped as file system damage and told to the user as something to
    // check.
    case EUCLEAN:
    case EBADMSG: return QStringLiteral("il file system del disco è danneggiato: va controllato");
    case EOVERFLOW: return QStringLiteral("il file è troppo grande per questa operazione");
    case ENOKEY: return QStringLiteral("la cartella è cifrata e la sua chiave non è disponibile");
    // ERANGE, E2BIG and ENODATA are grouped as attribute failures, the meaning they take in
    // extended-attribute calls.
    case ERANGE:
    case E2BIG:
    case ENODATA: return QStringLiteral("un attributo del file non può essere letto o dato");
    case ECANCELED: return QStringLiteral("operazione annullata");
    case EBADF: return QStringLiteral("il file non è aperto nel modo richiesto");
    case EDEADLK: return QStringLiteral("il file è bloccato da un altro programma");
    }
    // Any errno not listed falls through to its bare number, e.g. "errore di sistema n. 71".
    return QStringLiteral("errore di sistema n. %1").arg(numero);
}

// Names a mode's file type, article included, for sentences such as fileDaAprire's "is not a file
// but …".
QString tipoDiFile(mode_t modo)
{
    if (S_ISREG(modo)) return QStringLiteral("un file");
    if (S_ISDIR(modo)) return QStringLiteral("una cartella");
    // Character and block devices share one name.
    if (S_ISCHR(modo) || S_ISBLK(modo)) return QStringLiteral("un dispositivo");
    if (S_ISFIFO(modo)) return QStringLiteral("una coda (FIFO)");
    if (S_ISSOCK(modo)) return QStringLiteral("un socket");
    // S_ISLNK matches only a mode read without following links, such as one from lstat.
    if (S_ISLNK(modo)) return QStringLiteral("un collegamento");
    // A mode of no known type still gets a generic phrase, never an empty one.
    return QStringLiteral("un oggetto di sistema");
}

} // namespace piattaforma
