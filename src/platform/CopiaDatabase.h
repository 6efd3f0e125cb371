#pragma once
// A database file copied with the logs SQLite keeps beside it, so that what SQLite makes of them
// (a journal taken back into the file, a log read) can be seen on the copy while the files
// themselves stay exactly as they were.
#include "platform/FileAccanto.h"
#include "platform/GuastiDelDisco.h"

#include <QString>
#include <functional>

namespace piattaforma {

enum class EsitoCopia {
    Fatta,
    NonDatabase,   // the file's header is no database's: nothing was copied
    NonScritta,    // the copy could not be written where it was to be made (its disk full, say)
    NonLetta,      // the file or a log beside it could not be read, or another program kept writing
};

// Copies the database file `file` to the new file `copia`, and each log beside it to `copia` with
// the log's ending. No more is copied than SQLite would read: the pages the file's header counts,
// or that a journal beside it brings the file back to; the frames of a write-ahead log up to the
// first that SQLite would not take. Holes stay holes. The files are read without a lock, as the
// program that keeps them may go on writing: a copy made while it wrote over them is made once
// more, and refused with its reason when that one too was written over. Anything but a plain
// file, at the file's name or at a log's, is refused without being opened. `percorso` is the
// name the user gave the file, which the reason (`motivo`, in Italian) names; for NonScritta the
// reason is the system's cause alone ("il disco è pieno"), the folder being the caller's, and its
// errno goes to `nonScritta` when given. The journal copied, as it was found, goes to `giornale` when
// given, and the write-ahead log to `registro` (none: its size -1).
EsitoCopia copiaDatabase(const QString &percorso, const QString &file, const QString &copia, QString *motivo,
                         int *nonScritta = nullptr, ImprontaGiornale *giornale = nullptr,
                         ImprontaGiornale *registro = nullptr);

// The database file `file` alone, as it stands without the logs beside it, copied to `copia` as
// copiaDatabase copies it.
EsitoCopia copiaFileDaSolo(const QString &percorso, const QString &file, const QString &copia, QString *motivo,
                           int *nonScritta = nullptr);

// For the tests: what runs between the copy of the file and the copies of its logs, where another
// program's write falls when it changes them under the copy; nothing when empty.
void impostaTraLeCopie(std::function<void()> traLeCopie);

} // namespace piattaforma
