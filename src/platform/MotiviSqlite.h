#pragma once
// The database's reasons: why SQLite refused to open, read or write a file, in the program's words,
// each naming the file.
#include "platform/AperturaDatabase.h"

#include <QString>

struct sqlite3;

namespace piattaforma {

// Why nothing can be written to the file at `percorso`: the file itself cannot be written, or its
// folder (`cartella`), where the journal of every write is made beside it.
QString testoSolaLettura(const QString &percorso, bool cartella = false);
// The program's words for an engine failure `codice` (an extended result code) on the file at
// `percorso`, naming the file; `sistema` is the errno of the system call that failed, when one did.
// Empty for a failure with no words of its own here (an SQL statement the file's tables do not
// fit, say): the engine's text then says what it is.
QString motivoNoto(int codice, const QString &percorso, int sistema = 0);
// The kind of the same failure, as motivoNoto words it.
TipoMotivo tipoNoto(int codice, int sistema = 0);
// The kind of the last failure of the engine on `h`, by its code and the errno of the system call
// that failed.
TipoMotivo tipoErrore(sqlite3 *h);
// The reason of the last error of the engine on `h`, whose own text is `testo`, in the program's
// words where it has them: a write that the file refuses, or a file that cannot be read, names the
// file and why.
QString motivoErrore(sqlite3 *h, const QString &testo);
// Empty when the file of the connection `h` can be written; otherwise why not.
QString solaLettura(sqlite3 *h);
// What a file that SQLite could not read (`esito`, the failed call's result) says about itself, and
// in `tipo`, when given, of what kind that is.
QString erroreLettura(sqlite3 *h, int esito, const QString &percorso, TipoMotivo *tipo = nullptr);

} // namespace piattaforma
