#pragma once
// Whether the journal of a write cut off, beside a database file, was written on that file as it
// stands, by the evidence the journal itself carries: the size the file had when the write began,
// and the image of the file's first page from before it, whose header holds the file's change
// counter. A journal taken back into another state of the file, or into another file, can make a
// database that checks whole and never existed.
#include "platform/FormatoSqlite.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace piattaforma {

enum class Appartenenza {
    Propria,      // its first page's image is of this state of the file, before or during the write
    SenzaProve,   // nothing in it tells: no image of the first page goes back, the file is not shorter
    Estranea,     // written on another state of the file, or on another file
    NonLetta,     // the file or the journal could not be read
    DiPiuFile,    // of a write over several files together: it names that write's common journal
};

struct GiornaleDelFile
{
    Appartenenza appartenenza = Appartenenza::SenzaProve;
    // For Estranea, what shows it: a clause in Italian whose subject is the journal ("è stato
    // scritto su un file più lungo (...)"); for NonLetta, the file and the system's cause; for
    // DiPiuFile, the name of the common journal as the journal holds it.
    QString motivo;
    int errore = 0;   // NonLetta: the errno
};

// Reads the journal beside the database file `file` (its name with "-journal") and the file. Only
// the records SQLite takes back count: those its journal's headers count, up to the first whose
// checksum fails, whose page number is 0, or that the journal cuts short. A file shorter than the
// journal says it was is another's, but where the file's header (or the journal's image of it)
// shows auto-vacuum, whose commits cut files short. No journal, or a file or journal that SQLite
// would not take (a header that is not one), is SenzaProve: nothing here tells, the check on a copy
// does. A journal that names a common journal at its end is DiPiuFile whatever the file: SQLite,
// taking it back, deletes the file so named once it holds no other journal of the write, or throws
// the journal away untaken when no file has that name. Nothing is written; call it on copies of the
// two, never on a file that a connection of this process holds (closing a descriptor of it drops
// SQLite's locks).
GiornaleDelFile giornaleDelFile(const QString &file);

// The name that a journal of `lunghezza` bytes holds at its end, as SQLite reads it when it takes the
// journal back: the common journal of a write over several files, which SQLite then opens and may
// delete. `leggi(dove, quanti, da)` reads bytes of the journal. Empty where it names none; nothing
// where a read failed (errno set) or the journal ended before its length (errno 0: it changed).
std::optional<QByteArray> giornaleComune(qint64 lunghezza,
                                         const std::function<Letto(unsigned char *, int, qint64)> &leggi);

} // namespace piattaforma
