#pragma once
// A database file checked as SQLite will find it, without a byte of it or of the logs beside it
// changed: the journal of a write that was cut off goes back into a file only on a connection that
// may write, so the check runs on a copy of them all, made in a folder of the check's own. That
// folder is made in the temporary folder or, where the temporary folder cannot take the copy or
// give it back, beside the file, whose folder takes the file's journal at every write anyway.
#include "platform/AperturaDatabase.h"
#include "platform/GuastiDelDisco.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace piattaforma {

// A check of a database file by its name (the copy's): false with the reason, which names the file
// read, and its kind in `tipo`; a failure of the system to read the copy (TipoMotivo::Sistema) is
// the folder's, not the file's.
using LetturaCopia = std::function<bool(const QString &letto, QString *motivo, TipoMotivo *tipo)>;

struct ControlloSuCopia
{
    enum Esito {
        Accettato,   // the file, its logs taken back, passed the caller's check
        Rifiutato,   // it did not, or is no database: `motivo` says why
        Estraneo,    // the journal beside it shows itself written on another state of the file, or on
                     // another file: `motivo`, a clause whose subject is the journal, says what shows it
        DiPiuFile,   // the journal beside it is of a write over several files together: `motivo` is the
                     // name of that write's common journal, which the journal holds at its end; nothing
                     // took the journal back, and no file of that name was opened
        NonLetto,    // the file or a log beside it could not be read, or kept changing: `motivo` says why
        SenzaCopia,  // neither folder could take the copy and give it back: `motivo` names both, each
                     // with its cause, and `rimedio` what to do about them
    };
    Esito esito = Rifiutato;
    // Names the file as the user named it, never its copy. For SenzaCopia, a clause without a capital
    // or a full stop ("la copia non si è potuta fare né nella cartella temporanea ... né ...").
    QString motivo;
    // SenzaCopia: what the user can do so that the check can be made, as a clause without a capital
    // or a full stop ("liberare spazio in una delle due cartelle").
    QString rimedio;
    // Rifiutato: the kind of the reason (damaged, no database, no archive...).
    TipoMotivo tipo;
    // Accettato: the journal that went back into the copy, as it was found beside the file (none: its
    // size -1), which may now go back into the file itself; and the write-ahead log read with it.
    ImprontaGiornale giornale;
    ImprontaGiornale registro;
    // Estraneo: what does not fit the file is the write-ahead log beside it, not a journal.
    bool delRegistro = false;

    bool accettato() const { return esito == Accettato; }
};

// Runs `leggi` on a copy of the database file `file` (`percorso`, as the user named it) and of the
// logs beside it, which shows the file as SQLite will find it: a journal beside the copy is taken
// back first, on a connection that may write, once what it says of the file it was written on
// (GiornaleDelFile) fits the copy. A write-ahead log beside a file whose header says it keeps the
// rollback journal is no log of the file's; one that, read with the file, leaves it damaged or without
// what the caller needs, where the file alone has it, is not either. The files themselves are only read.
// A journal or log accepted so is approved (approvaGiornale): SQLite may then take it into the file.
ControlloSuCopia controllaSuCopia(const QString &percorso, const QString &file, const LetturaCopia &leggi);

// The folder of temporary files as the user knows it: TMPDIR, or /tmp without it.
QString cartellaTemporanea();

// Removes from each of `cartelle` (the temporary folder, the folders of database files) the folders
// that checks left there when the program that made them was killed in the middle.
void rimuoviControlliInterrotti(const QStringList &cartelle);

} // namespace piattaforma
