// Another program on the program's database files, for the tests: it opens the file named by its
// argument with SQLite, runs the SQL of the next argument, prints each row of the result (values
// separated by "|") and closes the file, as any other tool that shares a file would.
// Options, before the file:
//   --crea   makes the file when there is none; without it a missing file is an error, so that a
//            file that vanished is never read as an empty database;
//   --tieni  runs the SQL inside a transaction and keeps it open, with the view of the file its
//            reads took, until its standard input is closed: it prints the line "LETTURA APERTA"
//            once the rows are out, and then ends the transaction and closes the file;
//   --interrompi  runs the SQL inside a transaction and ends at once, neither committing nor
//            closing the file, as a writer killed in the middle of its write: what the SQL wrote
//            beyond the cache is in the file, and the journal that undoes it lies beside it.
//   --esclusiva  as --tieni, in an exclusive transaction: no other connection reads or writes the
//            file meanwhile. It prints "SCRITTURA TENUTA" once it holds the file and the rows are out.
// Exit status 0 when everything ran, 1 with the reason on stderr otherwise.
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

static int riga(void *, int colonne, char **valori, char **)
{
    for (int i = 0; i < colonne; ++i) std::printf("%s%s", i ? "|" : "", valori[i] ? valori[i] : "");
    std::printf("\n");
    return 0;
}

int main(int argc, char **argv)
{
    bool crea = false, tieni = false, interrompi = false, esclusiva = false;
    int a = 1;
    for (; a < argc && argv[a][0] == '-' && argv[a][1] == '-'; ++a) {
        if (std::strcmp(argv[a], "--crea") == 0)
            crea = true;
        else if (std::strcmp(argv[a], "--tieni") == 0)
            tieni = true;
        else if (std::strcmp(argv[a], "--interrompi") == 0)
            interrompi = true;
        else if (std::strcmp(argv[a], "--esclusiva") == 0)
            tieni = esclusiva = true;
        else
            break;
    }
    if (argc - a != 2) {
        std::fprintf(stderr, "uso: %s [--crea] [--tieni | --esclusiva | --interrompi] file.mdb \"SQL\"\n", argv[0]);
        return 1;
    }
    const char *file = argv[a], *sql = argv[a + 1];
    sqlite3 *db = nullptr;
    const int modo = SQLITE_OPEN_READWRITE | (crea ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(file, &db, modo, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", db ? sqlite3_errmsg(db) : "memoria esaurita");
        sqlite3_close(db);
        return 1;
    }
    sqlite3_busy_timeout(db, 5000);
    char *errore = nullptr;
    int esito = tieni || interrompi
                    ? sqlite3_exec(db, esclusiva ? "BEGIN EXCLUSIVE" : "BEGIN", nullptr, nullptr, &errore)
                    : SQLITE_OK;
    if (esito == SQLITE_OK) esito = sqlite3_exec(db, sql, riga, nullptr, &errore);
    if (interrompi) {
        if (esito != SQLITE_OK) std::fprintf(stderr, "%s\n", errore ? errore : sqlite3_errmsg(db));
        std::fflush(nullptr);
        _exit(esito == SQLITE_OK ? 0 : 1);
    }
    if (esito == SQLITE_OK && tieni) {
        std::printf(esclusiva ? "SCRITTURA TENUTA\n" : "LETTURA APERTA\n");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        esito = sqlite3_exec(db, "COMMIT", nullptr, nullptr, &errore);
    }
    if (esito != SQLITE_OK) std::fprintf(stderr, "%s\n", errore ? errore : sqlite3_errmsg(db));
    sqlite3_free(errore);
    if (sqlite3_close(db) != SQLITE_OK) {
        std::fprintf(stderr, "chiusura non riuscita\n");
        return 1;
    }
    return esito == SQLITE_OK ? 0 : 1;
}
