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
// connections (Database) or one of the files SQLite keeps beside it, CodeAccanto (Registro). The
// open files are known as ConnessioniAperte records them when they open, never by the paths they
// were opened with: a file that exists is compared by device and inode with the
// file opened (or the one at its name now); a log's name, and a file's name not there (yet), by the
// folder held since the file was opened (device and inode, wherever that folder has been moved
// since, and however the system reaches it: links, "..", bind mounts) and the name in it, letter
// case included where the disk keeps it (ext2-4 and tmpfs without casefold, xfs, btrfs); on any other
// disk a name that differs only in letter case in that folder is the file's too, whatever inodes the
// disk gives the two spellings. `ammesso`, when given, is a database whose own file may be named (choosing the
// archive already open), by the name it was opened with or any other; its companion files may not.
FileDiDatabase fileDiDatabase(const PostoFile &scelto, const QString &ammesso = {});

// The same for a name not yet resolved.
bool fileDiDatabaseAperto(const QString &percorso, const QString &ammesso = {});

// What the user is told when a file picked is one of those: the database file named as it is, or
// a file of that database (one of its logs, or a link to any of them).
QString messaggioDatabaseAperto(const QString &percorso);
QString messaggioDatabaseAperto(const PostoFile &scelto, FileDiDatabase cosa);

} // namespace piattaforma
