#pragma once
// The one way the program writes a whole file at a name it is given (an export the user names, a
// file whose path is a setting, a printed PDF, the program's own small files): the name is resolved
// once as the system resolves it (PostoFile), what it leads to is checked (no open database nor a
// file SQLite keeps beside one, nothing but a plain file written over, nothing the system would not
// let the user write), then the bytes are written aside and put at the name only once complete.
//
// Aside means, where it changes nothing about the file for anyone else, a new file in the same
// folder, made without a name (O_TMPFILE), never wider than the file it replaces while its bytes are
// written (0600 for a new name), given the old file's owner, group, access list, extended attributes
// and flags (chattr's) before its bytes (ComeIlPrecedente), synced, then given a hidden name and
// renamed onto the name there, and the folder synced: a link put at the name after the check is
// replaced, never followed. Only between that naming and the rename does the file have a name of its
// own: a write that stops at any other moment, the program killed included, leaves the folder as it
// was or the new file at the name. A file system that makes no file without a name gets the file
// aside under its hidden name from the start, which a failure removes but a kill leaves.
// Where a rename would change what the file is to others (another owner, a group, an attribute or a
// flag this user cannot give or read, a second name, a folder the user may not write), the bytes are
// gathered in memory and then written into the file itself, which is opened without following a link
// and must be the very file checked: its room is reserved first, so a full disk is met before an old
// byte is overwritten, and the file synced. Only that reason sends the bytes into the file itself: a
// failure of the system while the file aside is made ends the write. On any failure before the
// rename, or before an old byte is changed in place, nothing new is left and an older file at the
// name stays as it was.
//
// The folder's own flags are read before anything is made in it. One that lets names be added but
// never renamed nor removed (append-only, chattr's a) would keep a file aside for good: there the file
// at the name is written in place, and a new name is given to the file aside itself, made without a
// name and written and synced whole first, so that a write that fails (a disk without room for it)
// leaves nothing at the name. Where its disk makes no file without a name, a new name there is
// refused, with the folder's flag named, before anything is made. Nothing in an immutable folder
// (chattr's i) is written, a new name nor a file already there: it is refused, with the folder's flag
// named. The seams through which tests look in are in ProveScrittura.
#include "platform/Descrittore.h"
#include "platform/PostoFile.h"

#include <QByteArray>
#include <QString>

namespace piattaforma {

// How a write ended, and the words for it.
struct EsitoScrittura
{
    enum Tipo {
        Scritto,         // the file is at the name, and on disk
        Rifiutato,       // the name was refused before anything was written
        Fallito,         // the system failed the write: nothing new is at the name
        NonConfermato,   // the file is at the name, but the system did not confirm that it is on disk
        InCorso,         // not ended: the write is under way, or none was made
    };
    Tipo tipo = InCorso;
    QString percorso;   // the name as given
    // Rifiutato: the refusal, a sentence that names the file; otherwise the system's reason alone.
    QString motivo;
    // Fallito: whether a file stood at the name, and whether its bytes were already being written
    // over (in place) when the write failed.
    bool precedente = false;
    bool precedenteToccato = false;

    // Whether the new bytes are at the name.
    bool scritto() const { return tipo == Scritto || tipo == NonConfermato; }
    explicit operator bool() const { return scritto(); }

    // What the user is told: empty for Scritto. `cosa` says what was not kept, as a sentence without
    // its full stop ("la stampa non è stata salvata"), and opens the message of a refusal or a failure;
    // the rest names the file and says why, and what became of a file that stood at the name.
    QString testo(const QString &cosa) const;
};

class ScritturaFile
{
public:
    // Resolves and checks `percorso`; nothing is made yet. `ammesso` as for fileDiDatabase.
    explicit ScritturaFile(const QString &percorso, const QString &ammesso = {});
    const QString &percorso() const { return m_posto.percorso(); }   // as given
    // A write not completed leaves nothing behind: the file aside goes.
    ~ScritturaFile();
    ScritturaFile(const ScritturaFile &) = delete;
    ScritturaFile &operator=(const ScritturaFile &) = delete;

    // Empty when the name may be written; otherwise why not, as a sentence for the user that
    // names the name as given.
    const QString &rifiuto() const { return m_rifiuto; }

    // Makes the file aside (or, for a write in place, the room in memory) and returns its
    // descriptor, open for reading and writing, which stays the writer's. -1 once the write has
    // ended, refused, failed, abandoned or complete: esito() says how, and nothing is held.
    int prepara();
    // Writes every byte aside (made first when it is not yet).
    bool scrivi(const QByteArray &byte);
    // Puts what was written aside at the name: the file aside, synced and given its permissions,
    // renamed onto it (in an append-only folder, given it as a new name) and the folder synced; or the
    // bytes in memory written into the file there.
    EsitoScrittura completa();
    // The write given up for a reason of the caller's (a print that failed): nothing is put at the
    // name, and the file aside goes. A write already ended stays as it ended, and that is returned.
    EsitoScrittura abbandona(const QString &motivo);

    // How the write stands: InCorso until it ends, then how it ended.
    const EsitoScrittura &esito() const { return m_esito; }

private:
    // Where the bytes go: aside, then put at the name; into the file itself; nowhere, the write having
    // ended.
    enum class Via { AParte, AlPosto, Nessuna };

    void libera();
    bool fallisce(int numero);
    bool sostituito();
    EsitoScrittura &termina(EsitoScrittura::Tipo tipo, const QString &motivo = {});
    void confermaCartella();
    bool sostituibile() const;
    Via apriAParte();
    bool scriviAlPosto();
    bool nominaAParte();
    EsitoScrittura nominaAlPosto();

    PostoFile m_posto;
    QString m_rifiuto;
    EsitoScrittura m_esito;
    Descrittore m_file;          // the file aside, or the bytes in memory, while the write is under way
    QByteArray m_temporaneo;     // the name of the file aside in the held folder, while it has one
    bool m_senzaNome = false;    // the file aside was made without a name
    bool m_soloAggiunta = false; // the folder lets names be added, and nothing else
    bool m_alPosto = false;      // written into the file at the name, from memory
    mode_t m_modo = 0600;        // the permissions the file aside is given before it takes the name
};

// Writes `byte` as the whole file at `percorso` through ScritturaFile.
EsitoScrittura scriviFile(const QString &percorso, const QByteArray &byte);

// Why no file may be written at `percorso`, as ScritturaFile tells it; empty when one may.
QString rifiutoScrittura(const QString &percorso, const QString &ammesso = {});

} // namespace piattaforma
