#pragma once
// A database file as the file system shows it before SQLite opens it: whether it may be a database
// at all, and whether it would be opened to be written or only to be read; and the words, with their
// kind, for a file that is no database or is damaged, wherever that shows.
#include "platform/TipoMotivo.h"

#include <QString>
#include <optional>

namespace piattaforma {

struct Sguardo;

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
