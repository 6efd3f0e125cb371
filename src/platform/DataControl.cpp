/*
 * Builds the list's headers and text rows from rows taken one at a time, whether read here by
 * refresh or handed in by a caller reading the same source.
 */
#include "platform/DataControl.h"

#include "platform/ConnessioneSolaLettura.h"

namespace piattaforma {

void DataControl::svuota()
{
    m_campi.clear();
    m_righe.clear();
    m_date.clear();
}

void DataControl::accogli(const RigaLetta &r)
{
    // The first row fixes the headers and the date columns, which every later row follows.
    if (m_date.empty())
        for (int i = 0; i < r.colonne(); ++i) {
            m_campi << r.nome(i);
            m_date.push_back(r.colonnaData(i));
        }
    QStringList riga;
    riga.reserve(m_campi.size());
    for (int i = 0; i < m_campi.size(); ++i)
        riga << r.testoMostrato(i, m_date[size_t(i)]);
    m_righe.push_back(std::move(riga));
}

bool DataControl::refresh(QString *error)
{
    svuota();
    QStringList nomi;
    const bool ok = ConnessioneSolaLettura::leggiFile(m_database, m_recordSource, [&](const RigaLetta &r) {
        accogli(r);
        return true;
    }, error, &nomi);
    // Rows taken before a failure are dropped.
    if (!ok) {
        svuota();
        return false;
    }
    m_campi = nomi;   // an empty result still has its headers
    return true;
}

} // namespace piattaforma
