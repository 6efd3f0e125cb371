// Another program on the program's database files, for the tests: it opens the file named by its
// first argument with SQLite (making it when there is none, as the tools of other programs do), runs
// the SQL of its second argument, prints each row of the result (values separated by "|") and
// closes the file, as any other tool that shares a file would.
// Exit status 0 when everything ran, 1 with the reason on stderr otherwise.
#include <cstdio>
#include <sqlite3.h>

static int riga(void *, int colonne, char **valori, char **)
{
    for (int i = 0; i < colonne; ++i) std::printf("%s%s", i ? "|" : "", valori[i] ? valori[i] : "");
    std::printf("\n");
    return 0;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s file.mdb \"SQL\"\n", argv[0]);
        return 1;
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", db ? sqlite3_errmsg(db) : "memoria esaurita");
        sqlite3_close(db);
        return 1;
    }
    sqlite3_busy_timeout(db, 5000);
    char *errore = nullptr;
    const int esito = sqlite3_exec(db, argv[2], riga, nullptr, &errore);
    if (esito != SQLITE_OK) std::fprintf(stderr, "%s\n", errore ? errore : sqlite3_errmsg(db));
    sqlite3_free(errore);
    if (sqlite3_close(db) != SQLITE_OK) {
        std::fprintf(stderr, "chiusura non riuscita\n");
        return 1;
    }
    return esito == SQLITE_OK ? 0 : 1;
}
