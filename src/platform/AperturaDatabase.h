#pragma once
// A database file as the file system shows it before SQLite opens it: whether it may be a database
// at all, and whether it would be opened to be written or only to be read.
#include <QString>

namespace piattaforma {

// Whether a database file at `percorso` would be opened to be written: the file and its folder,
// where the journal of each write is made, can both be written. Any other file is opened to be
// read.
bool databaseScrivibile(const QString &percorso);

// Whether `percorso` names a file that may be a database, told by the file system alone, without
// opening it: a missing path, a folder, a device, a queue and an empty file (what a new database is
// before its first write, which only Database::create takes) are refused with their reason.
bool fileDaAprire(const QString &percorso, QString *errore);

// The words for a file that is no database at all: an empty one, or one whose bytes SQLite does not
// take for a database's.
QString testoNonDatabase(const QString &percorso);

} // namespace piattaforma
