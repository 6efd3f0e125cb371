#include "platform/CauseDiSistema.h"

#include <cerrno>
#include <sys/stat.h>

namespace piattaforma {

QString causaDiSistema(int numero)
{
    switch (numero) {
    case 0: return {};
    case ENOSPC:
    case EDQUOT: return QStringLiteral("il disco è pieno");
    case EROFS: return QStringLiteral("il disco è in sola lettura");
    case EACCES:
    case EPERM: return QStringLiteral("accesso negato");
    case EIO: return QStringLiteral("errore del disco");
    case ENOENT: return QStringLiteral("il file o la sua cartella non esistono");
    case ENOTDIR: return QStringLiteral("una parte del percorso non è una cartella");
    case EISDIR: return QStringLiteral("è una cartella");
    case ELOOP: return QStringLiteral("il percorso passa per troppi collegamenti (forse un ciclo)");
    case ENAMETOOLONG: return QStringLiteral("il nome è troppo lungo");
    case EEXIST: return QStringLiteral("esiste già un file con quel nome");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("il file è in uso");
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
    }
    return QStringLiteral("errore di sistema n. %1").arg(numero);
}

QString tipoDiFile(mode_t modo)
{
    if (S_ISREG(modo)) return QStringLiteral("un file");
    if (S_ISDIR(modo)) return QStringLiteral("una cartella");
    if (S_ISCHR(modo) || S_ISBLK(modo)) return QStringLiteral("un dispositivo");
    if (S_ISFIFO(modo)) return QStringLiteral("una coda (FIFO)");
    if (S_ISSOCK(modo)) return QStringLiteral("un socket");
    if (S_ISLNK(modo)) return QStringLiteral("un collegamento");
    return QStringLiteral("un oggetto di sistema");
}

} // namespace piattaforma
