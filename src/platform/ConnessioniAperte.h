#pragma once
// The registry of the database files open on the program's connections: every Database and every
// read-only connection registers its file as it opens it and leaves as it closes. Each file is known
// by what it is, not by the path it was opened with: its device and inode, and the folders it was
// opened in, held open from that moment. A folder of the program renamed while it runs (the
// program's own, or one above it) leaves every path the program was given leading nowhere, while
// the files stay open and whole under their new names.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <sys/types.h>
#include <vector>

struct sqlite3;

namespace piattaforma {

class ConnessioniAperte
{
public:
    // A folder held open since the file was opened in it, and the file's name there.
    struct Posto
    {
        int cartella = -1;   // descriptor of the folder (O_PATH)
        dev_t dispositivo = 0;
        ino_t inode = 0;
        QByteArray nome;
        bool comeAperto = false;   // the folder of the name the connection was given
    };

    // One connection's file.
    struct Connessione
    {
        Connessione() = default;
        Connessione(const Connessione &) = delete;
        Connessione &operator=(const Connessione &) = delete;
        ~Connessione();

        const void *chi = nullptr;   // the Database or read-only connection that holds it
        sqlite3 *h = nullptr;
        // The name it was opened with: what the user chose or the program made, which every
        // message names, whatever name SQLite resolves it to.
        QString percorso;
        // The file itself, as it was when the connection opened it; `noto` false when it could not
        // be told (a database in memory, a folder that cannot be reached).
        bool noto = false;
        dev_t dispositivo = 0;
        ino_t inode = 0;
        // Where SQLite keeps the file's logs, beside the file its name resolves to; and, where it
        // differs, the name as opened, beside which an older SQLite kept them.
        std::vector<Posto> posti;

        bool stessoFile(dev_t d, ino_t i) const { return noto && dispositivo == d && inode == i; }
    };

    // `chi` holds the file `percorso` on `h` (in place of what it held before).
    static void registra(const void *chi, sqlite3 *h, const QString &percorso);
    static void dimentica(const void *chi);

    static const std::vector<std::unique_ptr<Connessione>> &elenco();
    // The names the open files were opened with, each once.
    static QStringList percorsi();
    // The name the file of `h` was opened with; SQLite's own name of it for a connection not listed.
    static QString percorsoDi(sqlite3 *h);
    // Whether another connection than `h` holds the file that `h` holds.
    static bool altraSulloStessoFile(sqlite3 *h);

    // The name through which the file an open connection was opened as `percorso` is reached now:
    // `percorso` itself while its folder is still the one the file was opened in; after that folder
    // (or one above it) was renamed, the same name in that folder where it stands now. Any other
    // name is returned as it is. Whatever reopens an open database by its name (a read of its own,
    // a check) reaches it through here.
    static QString raggiungibile(const QString &percorso);
};

} // namespace piattaforma
