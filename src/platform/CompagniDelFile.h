#pragma once
// Who may have put a file beside a database file: the journal of a write, the write-ahead log and its
// index go into the file with it, and can carry only what their owner could write into the file. In a
// folder that other users may write, one of them can place a file of theirs beside a database they may
// only read; the system lets them, and SQLite would take it in as the file's own.
#include <QString>
#include <sys/stat.h>
#include <sys/types.h>

namespace piattaforma {

struct EsameCompagno
{
    enum Esito {
        Ammesso,    // this user's own, its owner could write the file, or the folder is not shared
        Altrui,     // another user's, who could not write the file, in a folder others may write
        NonVisto,   // the file or its folder could not be looked at: `errore`
    };
    Esito esito = Ammesso;
    int errore = 0;
    uid_t proprietario = 0;             // Altrui: the companion's owner
    uid_t proprietarioCartella = 0;     // Altrui: the folder's
    bool cartellaProtetta = false;      // Altrui: sticky, so that this user cannot remove it there
    QString cartella;                   // Altrui: the folder, as the companion's name has it

    bool altrui() const { return esito == Altrui; }
};

// Whether the companion at `compagno` (its name, and what a look at it found: `stato`) of the database
// file `file` may go into it: not when another user owns it who could not write the file itself (by the
// file's owner and mode, root excepted), in a folder that users other than this one may write.
EsameCompagno esaminaCompagno(const QString &file, const QString &compagno, const struct stat &stato);

// The words for a companion refused so: which file it is, whose, and what can be done about it.
QString testoCompagnoAltrui(const QString &file, const QString &compagno, const EsameCompagno &esame);

// The words refusing the first companion beside the database file `file` (named `percorso` to the user)
// that esaminaCompagno refuses; empty where there is none. A look that the system fails here refuses
// nothing: the caller's own look at each companion tells it, and SQLite's opening refuses it.
QString compagnoDaRifiutare(const QString &percorso, const QString &file);

// The words for a write-ahead log `registro` that does not fit the database file `file`, `clausola` (whose
// subject is the log) saying why, and what to do: move it away, then `poi` where given ("riavviare il
// programma").
QString testoRegistroNonCorrisponde(const QString &file, const QString &registro, const QString &clausola,
                                    const QString &poi = {});

// The clause for a write-ahead log beside a file whose header says it keeps the rollback journal: the log
// is another file's, or another copy's of this one.
QString clausolaRegistroNonDelFile();

// The words for a write-ahead log beside `file` that SQLite was to read with it before a check on a
// copy approved it.
QString testoRegistroNonProvato(const QString &file, const QString &registro);

// What a companion of a database is, by its name, as the subject of a sentence: "Il giornale",
// "Il registro", "L'indice del registro".
QString soggettoCompagno(const QString &compagno);

} // namespace piattaforma
