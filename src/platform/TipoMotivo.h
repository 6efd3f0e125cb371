#pragma once
// The kind of a failure to open, read or use a database file, apart from where it was found: the
// look at a name (Sguardo) and the opening of a database (AperturaDatabase) both tell it.

namespace piattaforma {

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

} // namespace piattaforma
