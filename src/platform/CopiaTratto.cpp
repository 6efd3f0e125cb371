/*
 * Copies a stretch of one file into the same offsets of another in blocks of 64 KiB by positional
 * reads and writes, retrying calls that a signal interrupted and finishing short writes.
 */
#include "platform/CopiaTratto.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace piattaforma {

FineTratto copiaTratto(int sorgente, int destinazione, off_t da, off_t a, const ScriviTratto &scrivi)
{
    char blocco[1 << 16];
    while (da < a) {
        const ssize_t letti = ::pread(sorgente, blocco, size_t(std::min<off_t>(a - da, off_t(sizeof blocco))), da);
        if (letti < 0 && errno == EINTR) continue;
        if (letti < 0) return FineTratto::NonLetto;
        // Bytes before the source's end are already written.
        if (letti == 0) return FineTratto::SorgenteFinita;
        for (ssize_t fatti = 0; fatti < letti;) {
            const size_t quanti = size_t(letti - fatti);
            const ssize_t n = scrivi ? scrivi(destinazione, blocco + fatti, quanti, da + fatti)
                                     : ::pwrite(destinazione, blocco + fatti, quanti, da + fatti);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // A write of zero bytes would never advance the loop, so it fails as a full disk.
                if (n == 0) errno = ENOSPC;
                return FineTratto::NonScritto;
            }
            fatti += n;
        }
        da += letti;
    }
    return FineTratto::Copiato;
}

} // namespace piattaforma
