#pragma once
// The registry of the database files open on the program's connections: every Database and every
// read-only connection registers its file as it opens it and leaves as it closes.
#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;

namespace piattaforma {

class ConnessioniAperte
{
public:
    // One connection's file, by the name it was opened with: what the user chose or the program
    // made, which every message names, whatever name SQLite resolves it to.
    struct Connessione
    {
        const void *chi;   // the Database or read-only connection that holds it
        sqlite3 *h;
        QString percorso;
    };

    // `chi` holds the file `percorso` on `h` (in place of what it held before).
    static void registra(const void *chi, sqlite3 *h, const QString &percorso);
    static void dimentica(const void *chi);

    static const std::vector<Connessione> &elenco();
    // The names the open files were opened with, each once.
    static QStringList percorsi();
    // The name the file of `h` was opened with; SQLite's own name of it for a connection not listed.
    static QString percorsoDi(sqlite3 *h);
};

} // namespace piattaforma
