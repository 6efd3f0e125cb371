#pragma once
// The endings of the files SQLite keeps beside a database file, named after it: the journal of a
// write under way or cut off, the write-ahead log, and the log's index.
#include <QLatin1String>

namespace piattaforma {

inline constexpr QLatin1String CodaGiornale("-journal");
inline constexpr QLatin1String CodaRegistro("-wal");
inline constexpr QLatin1String CodaIndiceRegistro("-shm");

// Every one of them: a file of these names beside a database is its file too.
inline constexpr QLatin1String CodeAccanto[] = {CodaGiornale, CodaRegistro, CodaIndiceRegistro};

} // namespace piattaforma
