/*
 * Positioned reads of SQLite's files, and the check of a rollback journal's first header before it
 * is used.
 */
#include "platform/FormatoSqlite.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace piattaforma {

Letto leggiTratto(int fd, unsigned char *dove, qint64 quanti, qint64 da)
{
    for (qint64 fatti = 0; fatti < quanti;) {
        const ssize_t n = ::pread(fd, dove + fatti, size_t(quanti - fatti), off_t(da + fatti));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Letto::Errore;
        // A zero-byte read means the file ended before `quanti` bytes: Corto, whatever was already
        // read.
        if (n == 0) return Letto::Corto;
        fatti += n;
    }
    return Letto::Intero;
}

Letto leggiTestaGiornale(int fd, qint64 lunghezza, quint32 paginaDelFile, TestaGiornale *testa)
{
    unsigned char h[28];
    const Letto letto = leggiTratto(fd, h, sizeof h, 0);
    if (letto != Letto::Intero) return letto;
    // Without the signature the journal is treated like a short one: nothing is taken back from
    // it.
    if (std::memcmp(h, FirmaGiornale, sizeof FirmaGiornale) != 0) return Letto::Corto;
    TestaGiornale t{be32(h + 8), be32(h + 12), be32(h + 16), be32(h + 20), be32(h + 24)};
    // A page size of 0 in the journal falls back to the file's own.
    if (t.pagina == 0) t.pagina = paginaDelFile;
    if (!paginaValida(t.pagina) || !potenzaDiDue(t.settore, 32, 65536) || t.settore > lunghezza) return Letto::Corto;
    *testa = t;
    return Letto::Intero;
}

} // namespace piattaforma
