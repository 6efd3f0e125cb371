/*
 * Reads a file's immutable and append-only flags with statx, without opening the file, and turns
 * them into the Italian words for what they forbid.
 */
#include "platform/AttributiCheVietano.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace piattaforma {

quint64 attributiCheVietano(int cartella, const QByteArray &nome)
{
    struct statx s{};
    // An empty name needs AT_EMPTY_PATH so that statx describes the folder descriptor itself;
    // links are not followed and no automount is triggered.
    const int come = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (nome.isEmpty() ? AT_EMPTY_PATH : 0);
    if (::statx(cartella, nome.constData(), come, STATX_TYPE, &s) != 0) return 0;
    // Masking with stx_attributes_mask keeps only the flags whose support the file system reports,
    // and a failed statx answers 0, as if neither flag were set.
    return s.stx_attributes & s.stx_attributes_mask & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND);
}

QString testoAttributiCheVietano(quint64 attributi, bool cartella)
{
    if (attributi & STATX_ATTR_IMMUTABLE)
        return cartella ? QStringLiteral("la cartella è immutabile: un suo attributo vieta di crearvi, rinominarvi o "
                                         "togliervi file, quali che siano i permessi")
                        : QStringLiteral("il file è immutabile: un suo attributo ne vieta ogni modifica, quali che "
                                         "siano i permessi");
    if (attributi & STATX_ATTR_APPEND)
        return cartella ? QStringLiteral("la cartella è in modalità solo aggiunta: un suo attributo consente di "
                                         "crearvi file ma non di rinominarli né di toglierli, quali che siano i "
                                         "permessi")
                        : QStringLiteral("il file è in modalità solo aggiunta: un suo attributo consente soltanto di "
                                         "aggiungere in fondo, quali che siano i permessi");
    return {};
}

} // namespace piattaforma
