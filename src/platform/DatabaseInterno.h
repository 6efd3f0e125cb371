#pragma once
// What the files of the database layer share among themselves, and nothing outside the layer
// includes: the columns of a table, the stored forms of dates and times, the SQLite handle under a
// Qt connection, the registry of the files open on the program's connections, the checks made on a
// file before it is opened, the journal of a connection and the statements of the recordsets.
#include "platform/Database.h"
#include "platform/MotiviErrore.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <sqlite3.h>
#include <vector>

class QSqlDriver;

namespace piattaforma {

namespace interno {

enum class TipoColonna { Altro, Data, Ora };

struct Colonna
{
    QString nome;
    TipoColonna tipo = TipoColonna::Altro;
    bool chiave = false;
};

inline void imposta(QString *errore, const QString &testo)
{
    if (errore)
        *errore = testo;
}

// Table and column names are spliced into SQL, so only plain identifiers of our own code pass.
bool identificatoreValido(const QString &nome);

// "HH:MM:SS" of a time; "YYYY-MM-DD" of a valid date.
QString testoOra(const QTime &t);
QString testoIso(const QDate &d);

// What a reader sees: dates as "DD/MM/YYYY", times as "HH:MM:SS"; anything else as stored.
QVariant formaLetta(TipoColonna tipo, const QVariant &v);

// The columns of `tabella` as the file declares them; none for a name that is no identifier.
std::vector<Colonna> colonneTabella(const QSqlDatabase &db, const QString &tabella);

// The SQLite handle under a Qt driver, null when the driver is not an open SQLite one.
sqlite3 *manigliaSqlite(const QSqlDriver *driver);
sqlite3 *manigliaSqlite(const QSqlDatabase &db);

// ---------------------------------------------------------------------------------------------
// The registry of the files open on the program's connections (RegistroFileAperti.cpp).

// The files open on the program's connections, each by the name it was opened with: what the
// user chose or the program made, which every message names, whatever name SQLite resolves it to.
struct FileAperto
{
    const void *chi;   // the Database or LetturaFile that holds it
    sqlite3 *h;
    QString percorso;
};

std::vector<FileAperto> &fileAperti();
void dimenticaFile(const void *chi);
void registraFile(const void *chi, sqlite3 *h, const QString &percorso);
// The name the file of `h` was opened with; SQLite's own name of it for a connection not listed.
QString percorsoDi(sqlite3 *h);

// ---------------------------------------------------------------------------------------------
// A file looked at before it is opened, and read as it stands (Database.cpp).

// Whether `percorso` names a file that may be a database, told by the file system alone, without
// opening it: a missing path, a folder and an empty file (what a new database is before its first
// write, which only create() takes) are refused with their reason.
bool fileDaAprire(const QString &percorso, QString *errore);
// Whether the file at `percorso` and its folder, where the journal of each write is made, can both
// be written.
bool scrivibile(const QString &percorso);
// Whether the file of the connection `h`, open and not read yet, is in write-ahead-log mode with no
// log beside it: such a file is read as it stands, under nomeComeSta().
bool modoLogSenzaLog(sqlite3 *h, const QString &percorso);
QString nomeComeSta(const QString &percorso);
// Whether SQLite's quick check, a read of every page of the file of `h`, finds the file damaged;
// a damaged file is told in `error` by its name, `percorso`.
bool controlloRapido(sqlite3 *h, const QString &percorso, QString *error);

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

    bool prepara(sqlite3 *db, const QString &sql, QString *errore)
    {
        m_db = db;
        if (sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * sizeof(QChar)), &m_stmt, nullptr) != SQLITE_OK) {
            imposta(errore, erroreSqlite(db));
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            return false;
        }
        return true;
    }

    // Binds the values (as Qt's driver would) and takes the first step: true with a row to read
    // (riga) or with the statement done; false on an error, the statement then reset.
    bool esegui(const QVariantList &valori, bool *riga, QString *errore)
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        for (int i = 0; i < valori.size(); ++i)
            if (!vincola(i + 1, valori[i])) {
                imposta(errore, erroreSqlite(m_db));
                fine();
                return false;
            }
        const int esito = sqlite3_step(m_stmt);
        if (esito != SQLITE_ROW && esito != SQLITE_DONE) {
            imposta(errore, erroreSqlite(m_db));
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

private:
    static QString erroreSqlite(sqlite3 *db)
    {
        return motivoErrore(db, QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(db))));
    }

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

// Drops the statements of a recordset, before the connection they were prepared on closes.
void liberaIstruzioni(Recordset::Impl *r);

} // namespace interno

// ---------------------------------------------------------------------------------------------

struct Database::RegistroRecordset
{
    std::vector<Recordset::Impl *> aperti;
};

// What the commits of a connection found of its file's journal: the hook of each commit in
// write-ahead-log mode writes down what it did, and the layer acts on it once the statement that
// committed is done, where it may run statements of its own.
struct Database::Giornale
{
    QString percorso;
    bool commitNelLog = false;     // a commit went to the write-ahead log
    bool logTrattenuto = false;    // and the log could not be written into the file whole

    // After each commit in write-ahead-log mode, as much of the log as no reader still needs is
    // written into the file: a checkpoint that never waits (another program's reader may keep its
    // snapshot for as long as it likes), unlike the automatic one it replaces, which the busy
    // timeout would let block a commit for seconds each time.
    static int dopoCommit(void *giornale, sqlite3 *h, const char *nome, int);

    // Once the statement that committed is done: a file still in write-ahead-log mode goes back to
    // the rollback journal if no other connection holds it any more, and the user is told, once in
    // the run, of one that another program holds.
    void dopoScrittura(sqlite3 *h);

    // Tells the user that another program holds the file in write-ahead-log mode, the first time
    // in the run for this file; another connection of the program's own on it is no other program.
    void avvisaSeDiUnAltro(sqlite3 *h) const;
};

} // namespace piattaforma
