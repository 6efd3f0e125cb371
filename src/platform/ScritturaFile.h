#pragma once
// The one way the program writes a whole file at a name it is given (an export the user names, a
// file whose path is a setting, a printed PDF, the program's own small files): the name is resolved
// once as the system resolves it (PostoFile), what it leads to is checked (no open database nor a
// file SQLite keeps beside one, nothing but a plain file replaced, a name that leads nowhere a file
// can be made refused), then the bytes go into a new file made aside in that same folder, which is
// synced and renamed onto the name there, and the folder synced. A link put at the name after the
// check is replaced by the rename, never followed; on any failure the file aside goes and an older
// file at the name stays as it was.
#include "platform/PostoFile.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace piattaforma {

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

    // Makes the file aside and returns its descriptor, open for reading and writing, which stays
    // the writer's (-1 on failure).
    int prepara();
    // Writes every byte into the file aside (made first when it is not yet).
    bool scrivi(const QByteArray &byte);
    // The file aside synced, with the permissions of the file it replaces, put at the name, and
    // the folder synced.
    bool completa();

    // Why the last step failed: the refusal, or the system's reason alone (causaDiSistema).
    const QString &errore() const { return m_errore; }

private:
    bool fallisce(int numero);

    PostoFile m_posto;
    QString m_rifiuto;
    QString m_errore;
    QByteArray m_temporaneo;   // the name of the file aside in the held folder, while it is there
    int m_fd = -1;
};

// Writes `byte` as the whole file at `percorso` through ScritturaFile. False with the reason in
// `errore`: a refusal as a sentence naming the file, a failure of the system by its reason alone.
bool scriviFile(const QString &percorso, const QByteArray &byte, QString *errore = nullptr);

// Whether `motivo`, why a write at `percorso` failed, is the refusal of the name, which names the
// file itself and is shown as it stands, rather than the system's cause of a failed write.
bool rifiutoNominato(const QString &motivo, const QString &percorso);

// Why no file may be written at `percorso`, as ScritturaFile tells it; empty when one may.
QString rifiutoScrittura(const QString &percorso, const QString &ammesso = {});

// Seam for tests: called with the name as given once a file is written aside and checked, just
// before it takes the name's place (empty: nothing is called).
void impostaPrimaDellaSostituzione(std::function<void(const QString &)> prova);

} // namespace piattaforma
