#pragma once
// The files that no file the user names may be: the database files open on the program's connections
// and the logs SQLite keeps beside them. Written, such a file is a destroyed database; opened and
// closed again beside SQLite, even only to be read, it loses the locks SQLite holds on it, and the
// next program that shares the file takes the log from under the open connection.
#include <QString>

namespace piattaforma {

class PostoFile;

// What a name is among the files of the program's open databases.
enum class FileDiDatabase { Nessuno, Database, Registro };

// Whether the name resolved in `scelto` reaches a database file open on one of the program's
// connections (Database) or one of the files SQLite keeps beside it, "-journal", "-wal", "-shm"
// (Registro). A file that exists is compared by device and inode; a name of a file not there (yet)
// by the folder the system reaches for it (device and inode: through links, "..", bind mounts) and
// its file name, letter case included. `ammesso`, when given, is a database whose own file may be
// named (choosing the archive already open); its companion files may not.
FileDiDatabase fileDiDatabase(const PostoFile &scelto, const QString &ammesso = {});

// The same for a name not yet resolved.
bool fileDiDatabaseAperto(const QString &percorso, const QString &ammesso = {});

// What the user is told when a file picked is one of those: the database file named as it is, or
// a file of that database (one of its logs, or a link to any of them).
QString messaggioDatabaseAperto(const QString &percorso);
QString messaggioDatabaseAperto(const PostoFile &scelto, FileDiDatabase cosa);

} // namespace piattaforma
