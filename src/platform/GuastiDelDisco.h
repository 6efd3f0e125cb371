#pragma once
// SQLite's files as the program opens them: through a layer of its own over the system's (a VFS, the
// default of the whole process from its start), which counts the reads that the system failed. SQLite
// tells most failures of the system by its result code; a check of every page (the quick check)
// reports an unreadable page as a finding of its own, like a damaged one: the count tells them apart.
#include <QtGlobal>
#include <functional>

namespace piattaforma {

// The reads of SQLite's files that the system failed on this thread so far (a file cut short is no
// failure: SQLite reads what is missing as zeros), and the errno of the last of them.
struct LettureFallite
{
    quint64 quante = 0;
    int errore = 0;
};
LettureFallite lettureFallite();

// Seams for tests: asked before each read, or write, of a file that SQLite opened, with the file's
// name as SQLite gave it; an errno returned fails the call as the system would fail it with that
// errno (ENOSPC and EDQUOT as a full disk), 0 lets it run. Empty: every call runs.
void impostaGuastoLettura(std::function<int(const char *nome)> guasto);
void impostaGuastoScrittura(std::function<int(const char *nome)> guasto);

} // namespace piattaforma
