#pragma once
// Our small database layer over SQLite (Qt SQL): a database file, table recordsets with a primary-key
// index, seek "=", NoMatch, field reads and writes, AddNew/Edit/Update/Delete, and ordered reads.
// Dates of DATE columns travel as "DD/MM/YYYY" texts and are stored as ISO "YYYY-MM-DD" so that
// ORDER BY is chronological (DateIso.h); TIME columns as "HH:MM:SS". Every value goes in as a bound
// parameter. Beware: the Torino column `To` is an SQL keyword; SQL text must write it "To" (double
// quotes), also after a table name: EstrazioniLotto."To".
// A file read alone, without this connection, is read on a ConnessioneSolaLettura.
#include "platform/AperturaDatabase.h"
#include "platform/Recordset.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace piattaforma {

class Giornale;

class Database
{
public:
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Whether a file opened holds what its caller needs (its tables, say), asked before anything
    // is written to it; false with the reason and its kind refuses the file.
    using Verifica = std::function<bool(Database &, QString *, TipoMotivo *)>;

    // Opens an existing database file; a missing file, a folder or a file that is not a database
    // fails, and so does one that `verifica` refuses, which is then left exactly as it was found.
    // Every file is kept with SQLite's rollback journal, each commit synced into the file itself
    // and the journal's removal synced into its folder, so that the file alone holds all that was
    // written, through a power cut too; a file that another program left in write-ahead-log mode
    // is brought back to the rollback journal here; one that another program holds open in that
    // mode keeps it, and goes back after a commit made once that program no longer holds it (see
    // Giornale); no commit waits to write that log into the file. A file that cannot be written
    // (read-only storage, no write permission on it or on its folder: databaseScrivibile) opens for
    // reading, and each write then fails with motivoSolaLettura().
    // The password is accepted for the stored files' sake and never used or logged. `tipo`, when
    // given, receives the kind of a failure (as `verifica` gives it, for one that it refused).
    static std::unique_ptr<Database> open(const QString &path, const QString &password = {},
                                          QString *error = nullptr, const Verifica &verifica = {},
                                          TipoMotivo *tipo = nullptr);
    // Creates a new empty database file (an existing file is opened as it is).
    static std::unique_ptr<Database> create(const QString &path, QString *error = nullptr);

    QString path() const;
    bool isOpen() const;
    // Empty when the file can be written; otherwise the reason why not, naming the file, as every
    // refused write reports it.
    QString motivoSolaLettura() const;
    // As ConnessioneSolaLettura::controllaPagine, on this connection.
    EsitoControllo controllaPagine(QString *motivo = nullptr, TipoMotivo *tipo = nullptr) const;

    // Runs one statement with bound parameters ("?" placeholders).
    bool execute(const QString &sql, const QVariantList &params = {}, QString *error = nullptr,
                 TipoMotivo *tipo = nullptr);
    // Runs a query and hands each row to `row` (values converted as for recordset fields).
    // Returns false on error, with the reason and its kind; `row` may return false to stop early.
    bool query(const QString &sql, const QVariantList &params,
               const std::function<bool(const QSqlQuery &)> &row, QString *error = nullptr,
               TipoMotivo *tipo = nullptr);

    // Both false, with the reason in the program's words (naming the file), when they fail.
    bool transaction(QString *error = nullptr);
    bool commit(QString *error = nullptr);
    bool rollback();

    // A table recordset, positioned on no record; index "PrimaryKey" (any letter case) by default.
    // Null with the reason and its kind (Contenuto for a table the file lacks) when the table is not
    // there or cannot be read.
    std::unique_ptr<Recordset> openTable(const QString &table, QString *error = nullptr, TipoMotivo *tipo = nullptr);
    // Whether the file holds the table (or view) `table`; nothing, with the reason and its kind, when
    // the file's list of tables could not be read.
    std::optional<bool> hasTable(const QString &table, QString *error = nullptr, TipoMotivo *tipo = nullptr);

    QSqlDatabase connection() const;

private:
    Database() = default;
    static std::unique_ptr<Database> apri(const QString &path, bool crea, QString *error,
                                          const Verifica &verifica, TipoMotivo *tipo);
    QString m_connection;
    QString m_path;
    std::shared_ptr<Recordset::Elenco> m_recordsets;   // whose statements close with the connection
    std::shared_ptr<Giornale> m_giornale;              // what its commits found of the file's journal
};

} // namespace piattaforma
