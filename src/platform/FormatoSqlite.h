#pragma once
// What the program reads of SQLite's own files where SQLite gives no call for it (how much of a file
// a journal or a log brings back, what a journal says of the file it was written on): numbers as
// the files store them, and the marks that tell a journal and a page size.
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

} // namespace piattaforma
