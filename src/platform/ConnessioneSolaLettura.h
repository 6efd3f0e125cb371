#pragma once
// A database file opened read-only on a connection of its own, for reads that all see the file as
// it stood at the first of them (a load counts the records, then reads them). It writes nothing, so
// it reads a file on storage that cannot be written too.
#include "platform/AperturaDatabase.h"
#include "platform/RigaLetta.h"

#include <QString>
#include <QStringList>
#include <functional>

struct sqlite3;

namespace piattaforma {

class ConnessioneSolaLettura
{
public:
    // A database the program holds open is reached where it stands now, the same file, though a
    // folder of its path was renamed since it was opened (ConnessioniAperte::raggiungibile).
    explicit ConnessioneSolaLettura(const QString &percorso);
    ~ConnessioneSolaLettura();
    ConnessioneSolaLettura(const ConnessioneSolaLettura &) = delete;
    ConnessioneSolaLettura &operator=(const ConnessioneSolaLettura &) = delete;

    // One read of the database file at `percorso` on a connection of its own, opened for this read
    // alone: as leggi() on a ConnessioneSolaLettura(percorso).
    static bool leggiFile(const QString &percorso, const QString &sql,
                          const std::function<bool(const RigaLetta &)> &riga, QString *error = nullptr,
                          QStringList *nomiColonne = nullptr);

    // The name the file was opened by, which its messages name: for an open database whose folder
    // was renamed, its name where it stands now.
    const QString &percorso() const { return m_percorso; }
    // False, with the reason and its kind, when the file is missing, a folder, empty, no database, or
    // does not open or read.
    bool aperta(QString *error = nullptr, TipoMotivo *tipo = nullptr) const;
    // SQLite's quick check, a read of every page of the file: Integro when every page holds what
    // SQLite wrote there; otherwise the reason, naming the file, and its kind: Danneggiato for a page
    // that does not, NonLetto for a read that the system failed (the opening of the file
    // included), NonFatto for a check that could not run (a file held by a writer, say).
    EsitoControllo controllaPagine(QString *motivo = nullptr, TipoMotivo *tipo = nullptr);
    // Runs `sql`, handing each row to `riga` (which may return false to stop); `nomiColonne`, when
    // given, receives the names of the result's columns, rows or none. False with the reason, and
    // its kind, when the file is not open or the SQL fails.
    bool leggi(const QString &sql, const std::function<bool(const RigaLetta &)> &riga,
               QString *error = nullptr, QStringList *nomiColonne = nullptr, TipoMotivo *tipo = nullptr);

private:
    sqlite3 *m_h = nullptr;
    QString m_percorso;
    QString m_errore;
    TipoMotivo m_tipo;   // why it did not open
    bool m_lettura = false;   // the read transaction that holds the file as it stood
};

} // namespace piattaforma
