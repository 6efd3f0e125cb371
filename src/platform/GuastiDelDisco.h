#pragma once
// SQLite's files as the program opens them: through a layer of its own over the system's (a VFS, the
// default of the whole process from its start), which counts the reads that the system failed. SQLite
// tells most failures of the system by its result code; a check of every page (the quick check)
// reports an unreadable page as a finding of its own, like a damaged one: the count tells them apart.
//
// The layer answers SQLite's own looks at its files' names (is a journal there?) with the three
// answers of a look (Sguardo): one the system could not make is a failed call, never a file not there.
// And it takes back into a file only a journal that the check on a copy approved: SQLite opens the
// journal of a write cut off to take it back into the file as soon as a connection that may write
// finds it, whatever the journal was written on. A journal that names at its end the common journal of
// a write over several files is never taken back, nor is such a common journal ever opened: SQLite
// would delete the file so named. And SQLite removes through this layer only a database's journal or
// write-ahead log, never a file of another name. A write-ahead log, which SQLite reads with any file it
// finds beside and writes into it when the file goes back to the rollback journal, goes in as a journal
// does: only beside a file whose header says it keeps one, once a check approved it (or while another
// program holds the file open in that mode, as its own). And no journal, log or log's index goes in
// that another user, who could not write the file, placed in a shared folder.
#include "platform/CompagniDelFile.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

struct sqlite3;

namespace piattaforma {

// The reads of SQLite's files that the system failed on this thread so far (a file cut short is no
// failure: SQLite reads what is missing as zeros), and the errno of the last of them.
struct LettureFallite
{
    quint64 quante = 0;
    int errore = 0;
};
LettureFallite lettureFallite();

// A journal as the check on a copy found it: the file (device and inode), its size and its first bytes
// (its header: the nonce of the write that made it, the pages the file had before it).
struct ImprontaGiornale
{
    dev_t dispositivo = 0;
    ino_t inode = 0;
    qint64 dimensione = -1;
    QByteArray testa;
    bool operator==(const ImprontaGiornale &) const = default;
};

// What the journal at `nome` is now, or the one open at `fd` that fstat described as `stato`: its first
// bytes as many as it holds, up to 32. Nothing, with errno set, when it cannot be looked at or read,
// or is no plain file.
std::optional<ImprontaGiornale> improntaGiornale(const QString &nome);
std::optional<ImprontaGiornale> improntaGiornale(int fd, const struct stat &stato);

// The journal `giornale` may go back into its file: the check on a copy approved it (or it is the
// check's own copy of one). Every other journal found beside a file that SQLite opens to write is left
// where it is, with the file, and the statement fails with a code that giornaleNonProvato() tells. The
// approval serves one taking back: it ends once SQLite removes the journal, or leaves it changed, after
// taking it back; a taking back broken off, the journal left as it was, keeps it.
void approvaGiornale(const ImprontaGiornale &giornale);

// Whether `codice` (an extended result code) is SQLite's failure on a journal that no check approved.
bool giornaleNonProvato(int codice);

// The journal, log or log's index whose opening by SQLite on this thread failed (or was refused), when
// that opening was the last one of a file SQLite made here: its name as SQLite gave it, and the errno
// (0 where it was refused, or opened only to be read).
struct GiornaleNonAperto
{
    QString nome;
    int errore = 0;
    bool nonProvato = false;
    bool nuovo = false;        // to be made for a write under way, not one left by a write cut off
    bool nonDelFile = false;   // a log beside a file whose header says it keeps the rollback journal
    EsameCompagno altrui;      // Altrui: another user's, who could not write the file
};
std::optional<GiornaleNonAperto> giornaleNonAperto();

// The errno of the failed opening to write of the database file of the connection `h`, which SQLite
// then opened only to read (the errno of that opening, never of a later call); 0 where it opened the
// file to write, or was asked only to read it.
int aperturaPerScrivereNegata(sqlite3 *h);

// The errno of the last opening to write that SQLite's layer made on this thread, where it failed and
// was of the file at `percorso` (known by its last name, since SQLite may give the folder otherwise);
// 0 otherwise.
int aperturaPerScrivereFallita(const QString &percorso);

// Seams for tests: asked before each read, or write, of a file that SQLite opened, with the file's
// name as SQLite gave it; an errno returned fails the call as the system would fail it with that
// errno (ENOSPC and EDQUOT as a full disk), 0 lets it run. Empty: every call runs.
void impostaGuastoLettura(std::function<int(const char *nome)> guasto);
void impostaGuastoScrittura(std::function<int(const char *nome)> guasto);

} // namespace piattaforma
