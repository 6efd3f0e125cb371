#pragma once
// A folder of the program's own for a check made on a copy of a database file: in the temporary
// folder, or beside the file where that one cannot take the copy. Its name is hidden and carries a
// mark that only the program makes, so that no folder of the user's is ever taken for one; it is
// held (flock) while the check runs, and goes with the copy when the check ends. A program killed
// meanwhile leaves it held by no one, and the next start removes it (rimuoviCartelleDiControllo).
// Only the names the check writes there are ever removed from it: a file the user put in it stays,
// and so does the folder then. Nothing is made in a folder whose flags would keep it there for good
// (append-only: what is made there can never be removed; immutable).
#include <QByteArray>
#include <QString>
#include <functional>

namespace piattaforma {

class CartellaDiControllo
{
public:
    // Makes the folder in `cartella`.
    explicit CartellaDiControllo(const QString &cartella);
    ~CartellaDiControllo();
    CartellaDiControllo(const CartellaDiControllo &) = delete;
    CartellaDiControllo &operator=(const CartellaDiControllo &) = delete;

    // False when the folder could not be made and held; nothing of it is left then. `errore` says
    // why (the errno), and `causa` in words.
    bool fatta() const { return m_fd >= 0; }
    int errore() const { return m_errore; }
    QString causa() const;
    QString percorso() const { return m_percorso; }
    // Where the check puts its copy: the one file it writes there, with the logs SQLite keeps
    // beside it.
    QString copia() const;

private:
    QString m_percorso;
    QByteArray m_nome;   // the folder's own name in `m_sopra`
    int m_sopra = -1;    // the folder it stands in, held open while this lives
    int m_fd = -1;       // the folder itself, held (locked) while this lives
    int m_errore = 0;
    QString m_vieta;     // the flag of the folder above that forbids making the check's folder there
};

// Removes from `cartella` the folders of checks that no program holds any longer (left by a program
// killed in the middle of a check), of this user's: what the check wrote in them, and each folder
// once empty. A check under way, of this program or another, keeps its own; a folder without the
// program's mark is not touched.
void rimuoviCartelleDiControllo(const QString &cartella);

// Seam for tests: how a check's folder is locked, as flock (empty: flock).
void impostaBloccoCartella(std::function<int(int fd, int operazione)> blocca);

} // namespace piattaforma
