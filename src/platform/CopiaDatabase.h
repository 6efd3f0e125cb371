#pragma once
// A database file copied with the logs SQLite keeps beside it, so that what SQLite makes of them
// (a journal taken back into the file, a log read) can be seen on the copy while the files
// themselves stay exactly as they were; and the folder beside the file that takes such a copy when
// the temporary folder cannot.
#include "platform/FileAccanto.h"

#include <QString>
#include <functional>

namespace piattaforma {

enum class EsitoCopia {
    Fatta,
    NonDatabase,   // the file's header is no database's: nothing was copied
    NonScritta,    // the copy could not be written where it was to be made (its disk full, say)
    Fallita,       // a file could not be read, or another program kept writing
};

// Copies the database file `file` to the new file `copia`, and each log beside it to `copia` with
// the log's ending. No more is copied than SQLite would read: the pages the file's header counts,
// or that a journal beside it brings the file back to; the frames of a write-ahead log up to the
// first that SQLite would not take. Holes stay holes. The files are read without a lock, as the
// program that keeps them may go on writing: a copy made while it wrote over them is made once
// more, and refused with its reason when that one too was written over. Anything but a plain
// file, at the file's name or at a log's, is refused without being opened. `percorso` is the
// name the user gave the file, which the reason (`motivo`, in Italian) names; for NonScritta the
// reason is the system's cause alone ("il disco è pieno"), the folder being the caller's.
EsitoCopia copiaDatabase(const QString &percorso, const QString &file, const QString &copia, QString *motivo);

// A folder of the program's own in the folder `cartella`, beside the database files there, for a
// copy of one to be checked where the temporary folder has no room. Its name is hidden and tells it
// for the program's; it is held while the object lives, and removed with all in it when it goes. A
// program killed meanwhile leaves it held by no one: rimuoviCartelleDiControllo() removes it then.
class CartellaDiControllo
{
public:
    explicit CartellaDiControllo(const QString &cartella);
    ~CartellaDiControllo();
    CartellaDiControllo(const CartellaDiControllo &) = delete;
    CartellaDiControllo &operator=(const CartellaDiControllo &) = delete;

    // False when the folder could not be made, with the system's cause in `causa`.
    bool fatta(QString *causa = nullptr) const;
    QString percorso() const { return m_percorso; }

private:
    QString m_percorso;
    int m_fd = -1;   // the folder, held while this lives
    int m_errore = 0;
};

// Removes from `cartella` the folders of checks that no program holds any longer (left by a program
// killed in the middle of a check); a check under way, of this program or another, keeps its own.
void rimuoviCartelleDiControllo(const QString &cartella);

// For the tests: what runs between the copy of the file and the copies of its logs, where another
// program's write falls when it changes them under the copy; nothing when empty.
void impostaTraLeCopie(std::function<void()> traLeCopie);

} // namespace piattaforma
