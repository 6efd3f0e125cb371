#pragma once
// A database file as the file system shows it before SQLite opens it: whether it may be a database
// at all, and whether it would be opened to be written or only to be read; and the words, with their
// kind, for a file that is no database or is damaged, wherever that shows.
#include <QString>
#include <optional>

namespace piattaforma {

struct Sguardo;

// Of what kind the reason is why a database file did not open, read or serve, taken where the
// failure happened (the system's errno, SQLite's result code, what the schema holds), for the callers
// that act on the kind rather than on the words:
// - the file as it stands will never serve: not a plain file, no database, damaged (a page does not
//   hold what SQLite wrote there), or a database that reads whole without what the caller needs (a
//   table, the draws: `Contenuto`);
// - no file at the name (`Mancante`);
// - the system failed to reach, read or write it (`errore`, its errno: a disk error, no room, no
//   memory), which may not happen elsewhere or later: nothing is known then of what the file holds;
// - another reason (another program's write holding it, say).
struct TipoMotivo
{
    enum Genere { Altro, Mancante, NonFile, NonDatabase, Danneggiato, Contenuto, Sistema };
    Genere genere = Altro;
    int errore = 0;   // Sistema: the errno, EIO where the system told none

    bool inservibile() const
    {
        return genere == NonFile || genere == NonDatabase || genere == Danneggiato || genere == Contenuto;
    }
    bool sistema() const { return genere == Sistema; }
};

// What SQLite's quick check, a read of every page of a database file, found: every page whole, a page
// that does not hold what SQLite wrote there, a read that the system failed (the pages are then not
// known to be whole or not), or no check made (no connection, the file held by a writer too long).
enum class EsitoControllo { Integro, Danneggiato, NonLetto, NonFatto };

// Whether a check lets the file through: its pages whole, or no check made (nothing found against it).
inline bool controlloSuperato(EsitoControllo e)
{
    return e == EsitoControllo::Integro || e == EsitoControllo::NonFatto;
}

// Whether a database file at `percorso` would be opened to be written: the file and its folder,
// where the journal of each write is made, can both be written. Any other file is opened to be
// read. Nothing where the system could not tell for the file or its folder, with that look in
// `nonVisto` when given: such a file is neither.
std::optional<bool> databaseScrivibile(const QString &percorso, Sguardo *nonVisto = nullptr);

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
