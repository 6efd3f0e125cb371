#pragma once
// One statement prepared on a connection's own SQLite handle, run again with new values.
#include "platform/DatabaseInterno.h"
#include "platform/MotiviSqlite.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <sqlite3.h>

namespace piattaforma {

namespace interno {

// One statement of a recordset, prepared once on the connection's own SQLite handle and run again
// with new values. Qt's binding spells out a name for every value at every run, which cost more
// than the write itself: an update writes thousands of records, each with fifteen values.
class Istruzione
{
public:
    Istruzione() = default;
    Istruzione(const Istruzione &) = delete;
    Istruzione &operator=(const Istruzione &) = delete;
    ~Istruzione() { sqlite3_finalize(m_stmt); }

    // False with the reason, and its kind in `tipo` when given, when the SQL does not prepare (the
    // schema it reads first may not read).
    bool prepara(sqlite3 *db, const QString &sql, QString *errore, TipoMotivo *tipo = nullptr)
    {
        m_db = db;
        if (sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * sizeof(QChar)), &m_stmt, nullptr) != SQLITE_OK) {
            fallito(errore, tipo);
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            return false;
        }
        return true;
    }

    // Binds the values (as Qt's driver would) and takes the first step: true with a row to read
    // (riga) or with the statement done; false on an error, with its kind in `tipo` when given, the
    // statement then reset.
    bool esegui(const QVariantList &valori, bool *riga, QString *errore, TipoMotivo *tipo = nullptr)
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        for (int i = 0; i < valori.size(); ++i)
            if (!vincola(i + 1, valori[i])) {
                fallito(errore, tipo);
                fine();
                return false;
            }
        const int esito = sqlite3_step(m_stmt);
        if (esito != SQLITE_ROW && esito != SQLITE_DONE) {
            fallito(errore, tipo);
            fine();
            return false;
        }
        if (riga) *riga = esito == SQLITE_ROW;
        return true;
    }

    // The value of column i of the current row, as Qt's driver gives it.
    QVariant valore(int i) const
    {
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(m_stmt, i)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, i));
        case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, i)), sqlite3_column_bytes(m_stmt, i));
        default: {
            const void *testo = sqlite3_column_text16(m_stmt, i);
            return QString(static_cast<const QChar *>(testo), sqlite3_column_bytes16(m_stmt, i) / int(sizeof(QChar)));
        }
        }
    }
    int colonne() const { return sqlite3_column_count(m_stmt); }
    QString nomeColonna(int i) const
    {
        return QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_name16(m_stmt, i)));
    }
    qint64 ultimoInserito() const { return sqlite3_last_insert_rowid(m_db); }
    sqlite3_stmt *stmt() const { return m_stmt; }

    // Done with the statement: it keeps no read of the file open.
    void fine()
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }

    // The reason of the last failure on the connection, and its kind, taken as the failure returns.
    void fallito(QString *errore, TipoMotivo *tipo) const
    {
        imposta(errore, motivoErrore(m_db, QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(m_db)))));
        if (tipo) *tipo = tipoErrore(m_db);
    }

private:
    bool vincola(int posto, const QVariant &v)
    {
        if (v.isNull())
            return sqlite3_bind_null(m_stmt, posto) == SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::QString: {
            // The text lives in the caller's list until the step is taken.
            const QString &t = *static_cast<const QString *>(v.constData());
            return sqlite3_bind_text16(m_stmt, posto, t.utf16(), int(t.size() * sizeof(QChar)), SQLITE_STATIC) == SQLITE_OK;
        }
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return sqlite3_bind_int64(m_stmt, posto, v.toLongLong()) == SQLITE_OK;
        case QMetaType::Double:
            return sqlite3_bind_double(m_stmt, posto, v.toDouble()) == SQLITE_OK;
        case QMetaType::QByteArray: {
            const QByteArray &b = *static_cast<const QByteArray *>(v.constData());
            return sqlite3_bind_blob(m_stmt, posto, b.constData(), int(b.size()), SQLITE_STATIC) == SQLITE_OK;
        }
        default: {
            const QString t = v.toString();
            return sqlite3_bind_text16(m_stmt, posto, t.utf16(), int(t.size() * sizeof(QChar)), SQLITE_TRANSIENT) == SQLITE_OK;
        }
        }
    }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace interno

} // namespace piattaforma
