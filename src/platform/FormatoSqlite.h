#pragma once
// What the program reads of SQLite's own files where SQLite gives no call for it (how much of a file
// a journal or a log brings back, what a journal says of the file it was written on): numbers as
// the files store them, the marks that tell a journal and a page size, and the reads themselves,
// made as SQLite makes them, so that every reader takes what SQLite would take.
#include <QtGlobal>

namespace piattaforma {

// A 32-bit number as SQLite's files store it, most significant byte first.
inline quint32 be32(const unsigned char *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// The first bytes of a rollback journal's header; a journal without them goes back into nothing.
inline constexpr unsigned char FirmaGiornale[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

// Whether `n` is a power of two from `minimo` to `massimo`, as page and sector sizes are.
inline bool potenzaDiDue(quint32 n, quint32 minimo, quint32 massimo)
{
    return n >= minimo && n <= massimo && (n & (n - 1)) == 0;
}

// Whether `byte` is a size SQLite gives a page.
inline bool paginaValida(quint32 byte)
{
    return potenzaDiDue(byte, 512, 65536);
}

// A database file's page size as its header (`testa`, its first 100 bytes) stores it, 1 standing for
// 65536; not checked.
inline quint32 paginaDiTesta(const unsigned char *testa)
{
    return quint32(testa[16]) << 8 | quint32(testa[17]) << 16;
}

// Whether a database file's header (`testa`, at least its first 20 bytes) says the file keeps a
// write-ahead log, as SQLite decides it when it reads the file: by the version to read it with.
inline bool testaConRegistro(const unsigned char *testa)
{
    return testa[19] == 2;
}

// How a read ended: every byte read; the file ended first (SQLite stops there, or reads zeros); or
// the system failed the read, with errno set.
enum class Letto { Intero, Corto, Errore };

// Reads `quanti` bytes at `da` of the file open at `fd`, as SQLite's own reads: again where a
// signal cut the call short.
Letto leggiTratto(int fd, unsigned char *dove, qint64 quanti, qint64 da);

// The first header of a rollback journal, as SQLite reads it when it takes the journal back.
struct TestaGiornale
{
    quint32 record = 0;   // the records of its first segment; 0xFFFFFFFF: as many as its length holds
    quint32 seme = 0;     // the seed of the records' checksums
    quint32 pagine = 0;   // the pages the file had when the write began
    quint32 settore = 0;  // where each segment's header stands: at a multiple of this
    quint32 pagina = 0;   // the page size

    // The size the file had when the write began, which taking the journal back gives it.
    qint64 byteIniziali() const { return qint64(pagine) * pagina; }
};

// Reads the first header of the journal open at `fd`, `lunghezza` bytes long, beside a database file
// whose header stores the page size `paginaDelFile`: a journal that leaves its own out (as older
// writers did) is taken back with the file's. Intero with the header where SQLite takes the journal
// back; Corto where it takes nothing back from it (no signature, a page or sector size out of range,
// shorter than a sector); Errore with errno set.
Letto leggiTestaGiornale(int fd, qint64 lunghezza, quint32 paginaDelFile, TestaGiornale *testa);

} // namespace piattaforma
