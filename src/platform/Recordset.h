#pragma once
// A table recordset of a Database (Database::openTable): a record sought on the primary key, its
// fields read and written, records added, edited and deleted.
#include <QString>
#include <QVariant>
#include <memory>

namespace piattaforma {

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
    // As Database::motivoSolaLettura, for the file of this table.
    QString motivoSolaLettura() const;

    struct Impl;

private:
    friend class Database;
    Recordset() = default;
    std::unique_ptr<Impl> d;
};

} // namespace piattaforma
