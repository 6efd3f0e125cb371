#pragma once
// A table recordset of a Database (Database::openTable): a record sought on the primary key, its
// fields read and written, records added, edited and deleted.
#include "platform/AperturaDatabase.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace piattaforma {

class Giornale;

class Recordset
{
public:
    ~Recordset();

    QString table() const;
    // Only the primary-key index exists; the name is matched without regard to letter case.
    bool setIndex(const QString &name);

    // Seek "=" on the primary key. Sets noMatch(). A key that cannot be a value of the key column
    // (a text that is not a valid date for a date key) is an error: returns false, error set; so is
    // a read that fails, with its kind in `tipo`.
    bool seek(const QString &op, const QVariant &key, QString *error = nullptr, TipoMotivo *tipo = nullptr);
    bool noMatch() const;

    // Field of the current record (after a successful seek, or the pending one after addNew/edit).
    QVariant field(const QString &name) const;
    // The same, false with the reason and its kind when the record could not be read.
    bool field(const QString &name, QVariant *value, QString *error = nullptr, TipoMotivo *tipo = nullptr) const;
    void setField(const QString &name, const QVariant &value);

    void addNew();   // starts a new record with every field empty
    void edit();     // starts editing the current record
    // Writes the pending addNew/edit. Fails on a duplicate key, a bad date or any engine error,
    // leaving the table unchanged. A write that is in the file but that the system did not confirm on
    // disk succeeds, and nonConfermato() tells it.
    bool update(QString *error = nullptr);
    // Empty unless the last update() wrote its record into the file but the system did not confirm
    // that it is on disk: then the system's reason. The record stays there as long as the machine
    // does; a power cut before the disk has it may take it back.
    const QString &nonConfermato() const;
    // Deletes the current record.
    bool deleteRecord(QString *error = nullptr);
    // As Database::motivoSolaLettura, for the file of this table.
    QString motivoSolaLettura() const;

    struct Impl;

    // The recordsets opened on one connection, whose statements go before the connection closes,
    // even where a recordset outlives its database.
    class Elenco
    {
    public:
        void chiudiTutti();

    private:
        friend struct Recordset::Impl;
        friend class Recordset;
        std::vector<Impl *> m_aperti;
    };

private:
    friend class Database;
    Recordset() = default;
    // The recordset on `tabella`, a table of the open connection `connessione` (listed in `elenco`,
    // its writes followed by `giornale`); null with the reason and its kind when the table cannot be
    // read.
    static std::unique_ptr<Recordset> apri(const QString &connessione, const QString &tabella,
                                           std::shared_ptr<Elenco> elenco, std::shared_ptr<Giornale> giornale,
                                           QString *error, TipoMotivo *tipo);
    std::unique_ptr<Impl> d;
};

} // namespace piattaforma
