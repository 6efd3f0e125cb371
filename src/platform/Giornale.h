#pragma once
// How a connection keeps its file's journal. Every file of the program keeps SQLite's rollback
// journal, each commit synced into the file itself before it is reported done, and the journal's
// removal, which is the commit, synced into the folder: the file alone holds every write, whatever
// happens afterwards to the process, to the machine's power or to the files beside it, and it can
// be copied, moved or read from storage that cannot be written. A file in write-ahead-log mode
// (left so by an older run of the program, or made by another program) is brought back to the
// rollback journal as it opens; one that another program holds open in that mode keeps its log for
// this connection, which writes the log into the file after each commit as far as that program's
// readers allow, and tries the rollback journal again after each commit.
#include <QString>
#include <functional>

struct sqlite3;

namespace piattaforma {

class Giornale
{
public:
    // The journal of the connection on the file `percorso` (named so to the user).
    explicit Giornale(const QString &percorso) : m_percorso(percorso) {}
    Giornale(const Giornale &) = delete;
    Giornale &operator=(const Giornale &) = delete;

    // Sets the connection `h`, open on the file and taken by its caller, to keep the rollback
    // journal; `this` must outlive the connection.
    void prepara(sqlite3 *h);

    // Whether a commit went to the write-ahead log since the last dopoScrittura().
    bool commitNelLog() const { return m_commitNelLog; }
    // Once the statement that committed is done: a file still in write-ahead-log mode goes back to
    // the rollback journal if no other connection holds it any more, and the user is told, once in
    // the run, of one that another program holds.
    void dopoScrittura(sqlite3 *h);

    // Called once in a run for each file that another program holds open in write-ahead-log mode,
    // found as the file opens or after a commit: the program's writes then go to the log beside
    // the file as well, and may stay there until that program closes the file. The text, naming
    // the file, is for the user. It is called from the application's event loop once the open or
    // the commit has returned, never inside them, so that it may show a dialog; none is called
    // when none is set by then.
    static void impostaAvviso(std::function<void(const QString &)> avviso);

private:
    // After each commit in write-ahead-log mode, as much of the log as no reader still needs is
    // written into the file: a checkpoint that never waits (another program's reader may keep its
    // snapshot for as long as it likes), unlike the automatic one it replaces, which the busy
    // timeout would let block a commit for seconds each time.
    static int dopoCommit(void *giornale, sqlite3 *h, const char *nome, int);

    // Tells the user that another program holds the file in write-ahead-log mode, the first time
    // in the run for this file; another connection of the program's own on it is no other program.
    void avvisaSeDiUnAltro(sqlite3 *h) const;

    QString m_percorso;
    bool m_commitNelLog = false;     // a commit went to the write-ahead log
    bool m_logTrattenuto = false;    // and the log could not be written into the file whole
};

} // namespace piattaforma
