#include "platform/DataControl.h"

#include "platform/Database.h"

#include <QSqlRecord>

static QStringList nomiCampi(const QSqlRecord &r)
{
    QStringList nomi;
    for (int i = 0; i < r.count(); ++i)
        nomi << r.fieldName(i);
    return nomi;
}

bool DataControl::refresh(QString *error)
{
    m_campi.clear();
    m_righe.clear();
    auto db = Database::open(m_database, {}, error);
    if (!db)
        return false;
    const bool ok = db->query(m_recordSource, {}, [&](const QSqlQuery &q) {
        if (m_campi.isEmpty())
            m_campi = nomiCampi(q.record());
        QStringList riga;
        riga.reserve(m_campi.size());
        for (int i = 0; i < m_campi.size(); ++i)
            riga << q.value(i).toString();
        m_righe.push_back(std::move(riga));
        return true;
    }, error);
    if (!ok) {
        m_campi.clear();
        m_righe.clear();
        return false;
    }
    if (m_righe.empty()) {
        // No record: the list still shows its headers.
        QSqlQuery q(db->connection());
        if (q.exec(m_recordSource))
            m_campi = nomiCampi(q.record());
    }
    return true;
}
