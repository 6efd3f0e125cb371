#pragma once
// A database file as the file system shows it before SQLite opens it: whether it may be a database
// at all, and whether it would be opened to be written or only to be read; and the words, with their
// kind, for a file that is no database or is damaged, wherever that shows.
#include <QString>

namespace piattaforma {

// Of what kind the reason is why a database file did not open or read, for the callers that act on
// the kind rather than on the words: the file as it stands will never open (not a plain file, no
// database, damaged); the system failed to reach or read it (`errore`, its errno: a disk error, no
// room, no memory), which may not happen elsewhere or later; or another reason (a missing file,
// another program's write holding it, a table the caller needs missing).
struct TipoMotivo
{
    enum Genere { Altro, NonFile, NonDatabase, Danneggiato, Sistema };
    Genere genere = Altro;
    int errore = 0;   // Sistema: the errno, EIO where the system told none

    bool inservibile() const { return genere == NonFile || genere == NonDatabase || genere == Danneggiato; }
};

// Whether a database file at `percorso` would be opened to be written: the file and its folder,
// where the journal of each write is made, can both be written. Any other file is opened to be
// read.
bool databaseScrivibile(const QString &percorso);

// Whether `percorso` names a file that may be a database, told by the file system alone, without
// opening it: a missing path, a folder, a device, a queue and an empty file (what a new database is
// before its first write, which only Database::create takes) are refused with their reason and, in
// `tipo` when given, its kind.
bool fileDaAprire(const QString &percorso, QString *errore, TipoMotivo *tipo = nullptr);

// The words for a file that is no database at all: an empty one, or one whose bytes SQLite does not
// take for a database's.
QString testoNonDatabase(const QString &percorso);
// The words for a database file of which a page does not hold what SQLite wrote there.
QString testoDanneggiato(const QString &percorso);

} // namespace piattaforma
