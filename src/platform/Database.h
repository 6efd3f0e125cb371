#pragma once
// Our small database layer over SQLite (Qt SQL): a database file, table recordsets with a primary-key
// index, seek "=", NoMatch, field reads and writes, AddNew/Edit/Update/Delete, and ordered reads.
// Dates of DATE columns travel as "DD/MM/YYYY" texts and are stored as ISO "YYYY-MM-DD" so that
// ORDER BY is chronological; TIME columns as "HH:MM:SS". Every value goes in as a bound parameter.
// Beware: the Torino column `To` is an SQL keyword; SQL text must write it "To" (double quotes),
// also after a table name: EstrazioniLotto."To".
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class Recordset;

class Database
{
public:
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens an existing database file; a missing file or one that is not a database fails.
    // The password is accepted for the stored files' sake and never used or logged.
    static std::unique_ptr<Database> open(const QString &path, const QString &password = {},
                                          QString *error = nullptr);
    // Creates a new empty database file (an existing file is opened as it is).
    static std::unique_ptr<Database> create(const QString &path, QString *error = nullptr);

    QString path() const;
    bool isOpen() const;

    // Runs one statement with bound parameters ("?" placeholders).
    bool execute(const QString &sql, const QVariantList &params = {}, QString *error = nullptr);
    // Runs a query and hands each row to `row` (values converted as for recordset fields).
    // Returns false on error; `row` may return false to stop early.
    bool query(const QString &sql, const QVariantList &params,
               const std::function<bool(const QSqlQuery &)> &row, QString *error = nullptr);

    bool transaction();
    bool commit();
    bool rollback();

    // A table recordset, positioned on no record; index "PrimaryKey" (any letter case) by default.
    std::unique_ptr<Recordset> openTable(const QString &table, QString *error = nullptr);
    bool hasTable(const QString &table);

    QSqlDatabase connection() const;

    // "DD/MM/YYYY" <-> "YYYY-MM-DD"; an invalid text gives an empty result.
    static QString isoFromDateText(const QString &ddmmyyyy);
    static QString dateTextFromIso(const QString &iso);

    // The recordsets opened on this database, whose statements close with it.
    struct RegistroRecordset;

private:
    Database() = default;
    static std::unique_ptr<Database> apri(const QString &path, bool crea, QString *error);
    QString m_connection;
    QString m_path;
    std::shared_ptr<RegistroRecordset> m_recordsets;
};

class Recordset
{
public:
    ~Recordset();

    QString table() const;
    // Only the primary-key index exists; the name is matched without regard to letter case.
    bool setIndex(const QString &name);

    // Seek "=" on the primary key. Sets noMatch(). A key that cannot be a value of the key column
    // (a text that is not a valid date for a date key) is an error: returns false, error set.
    bool seek(const QString &op, const QVariant &key, QString *error = nullptr);
    bool noMatch() const;

    // Field of the current record (after a successful seek, or the pending one after addNew/edit).
    QVariant field(const QString &name) const;
    void setField(const QString &name, const QVariant &value);

    void addNew();   // starts a new record with every field empty
    void edit();     // starts editing the current record
    // Writes the pending addNew/edit. Fails on a duplicate key, a bad date or any engine error,
    // leaving the table unchanged.
    bool update(QString *error = nullptr);
    // Deletes the current record.
    bool deleteRecord(QString *error = nullptr);

    struct Impl;

private:
    friend class Database;
    Recordset() = default;
    std::unique_ptr<Impl> d;
};
