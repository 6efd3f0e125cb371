#pragma once
// The program's words for why the system refused a read or a write, whatever language the system
// itself speaks: one text for each cause, used wherever a failure reaches the user.
#include <QString>
#include <sys/types.h>

class QSqlDatabase;
class QSqlQuery;
struct sqlite3;

namespace piattaforma {

// What the system said of a failed call on a file (its errno), in Italian; empty for 0. A cause
// without words of its own here is told by its number.
QString causaDiSistema(int numero);

// What a path that is no ordinary file leads to, as the messages that refuse it say it: "una
// cartella", "un dispositivo", "una coda (FIFO)", "un socket", "un collegamento"; "un file" for
// an ordinary file.
QString tipoDiFile(mode_t modo);

// The database's reasons: why SQLite refused to read or write a file, each naming the file.

// Why nothing can be written to the file at `percorso`: the file itself cannot be written, or its
// folder (`cartella`), where the journal of every write is made beside it.
QString testoSolaLettura(const QString &percorso, bool cartella = false);
QString testoDanneggiato(const QString &percorso);
// The program's words for an engine failure `codice` (an extended result code) on the file at
// `percorso`, naming the file; `sistema` is the errno of the system call that failed, when one did.
// Empty for a failure with no words of its own here (an SQL statement the file's tables do not
// fit, say): the engine's text then says what it is.
QString motivoNoto(int codice, const QString &percorso, int sistema = 0);
// The reason of the last error of the engine on `h`, whose own text is `testo`, in the program's
// words where it has them: a write that the file refuses, or a file that cannot be read, names the
// file and why.
QString motivoErrore(sqlite3 *h, const QString &testo);
// The reason of the last failure on the connection `db`, or of the query `q`, as motivoErrore
// words it.
QString motivoConnessione(const QSqlDatabase &db);
QString testoErrore(const QSqlQuery &q);
// Empty when the file of the connection `h` can be written; otherwise why not.
QString solaLettura(sqlite3 *h);
// What a file that SQLite could not read (`esito`, the failed call's result) says about itself.
QString erroreLettura(sqlite3 *h, int esito, const QString &percorso);

} // namespace piattaforma
