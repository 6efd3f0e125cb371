#pragma once
// The data control behind a list bound to a query: on each refresh it opens its own connection
// on the database file (no password), runs its record source and keeps the result as the bound
// list shows it: the field names as headers, one row of texts per record, dates as "DD/MM/YYYY",
// an empty field as an empty text. A list window writes these into its grid.
#include <QString>
#include <QStringList>
#include <vector>

namespace piattaforma {

class RigaLetta;

class DataControl
{
public:
    void setDatabaseName(const QString &path) { m_database = path; }
    QString databaseName() const { return m_database; }
    void setRecordSource(const QString &sql) { m_recordSource = sql; }
    QString recordSource() const { return m_recordSource; }

    // Reads the record source afresh. On failure (file missing or no database, SQL refused) the
    // result is empty and the message says why.
    bool refresh(QString *error = nullptr);

    // The result of a read made by someone else on the same record source (the loads read the
    // archive table once, for memory and for the list): empties it, then takes each row in order.
    void svuota();
    void accogli(const RigaLetta &riga);

    const QStringList &fields() const { return m_campi; }
    const std::vector<QStringList> &rows() const { return m_righe; }
    int recordCount() const { return int(m_righe.size()); }

private:
    QString m_database;
    QString m_recordSource;
    QStringList m_campi;
    std::vector<QStringList> m_righe;
    std::vector<bool> m_date;   // which columns are dates, shown as "DD/MM/YYYY"
};

} // namespace piattaforma
