#include "platform/Database.h"
#include "platform/AperturaDatabase.h"
#include "platform/Sguardo.h"
#include "platform/ConnessioniAperte.h"
#include "platform/DatabaseInterno.h"
#include "platform/DateIso.h"
#include "platform/FileAccanto.h"
#include "platform/Giornale.h"
#include "platform/MotiviSqlite.h"

#include <QDate>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTime>
#include <algorithm>
#include <atomic>
#include <sqlite3.h>
#include <vector>

namespace piattaforma {

using namespace interno;

namespace {

// The reason of the last failure on the connection `db`, or of the query `q`, as motivoErrore
// words it.
QString motivoConnessione(const QSqlDatabase &db)
{
    return motivoErrore(manigliaSqlite(db), db.lastError().databaseText());
}


// Binds every value; dates and times given as QDate/QTime go in in their stored form.
void vincola(QSqlQuery &q, const QVariantList &params)
{
    for (const QVariant &p : params) {
        const int id = p.metaType().id();
        if (id == QMetaType::QDate)
            q.addBindValue(testoIso(p.toDate()));
        else if (id == QMetaType::QTime)
            q.addBindValue(testoOra(p.toTime()));
        else
            q.addBindValue(p);
    }
}

bool esegui(QSqlQuery &q, const QString &sql, const QVariantList &params, QString *errore, TipoMotivo *tipo)
{
    if (!q.prepare(sql)) {
        motivoQuery(q, errore, tipo);
        return false;
    }
    vincola(q, params);
    if (!q.exec()) {
        motivoQuery(q, errore, tipo);
        return false;
    }
    return true;
}

// A result that shows the rows of another query with the DATE and TIME columns of its tables
// converted as recordset fields are, so that a loader reads dates as "DD/MM/YYYY" texts.
class RisultatoConvertito : public QSqlResult
{
public:
    RisultatoConvertito(QSqlQuery &interna, std::vector<TipoColonna> tipi)
        : QSqlResult(interna.driver()), m_interna(interna), m_tipi(std::move(tipi))
    {
        setSelect(true);
        setForwardOnly(true);
        setActive(true);
    }
    void posiziona() { setAt(m_interna.at()); }

protected:
    QVariant data(int i) override
    {
        const QVariant v = m_interna.value(i);
        return i >= 0 && i < int(m_tipi.size()) ? formaLetta(m_tipi[size_t(i)], v) : v;
    }
    bool isNull(int i) override { return m_interna.isNull(i); }
    bool reset(const QString &) override { return false; }
    bool fetch(int) override { return false; }
    bool fetchFirst() override { return false; }
    bool fetchLast() override { return false; }
    int size() override { return m_interna.size(); }
    int numRowsAffected() override { return m_interna.numRowsAffected(); }
    QSqlRecord record() const override { return m_interna.record(); }

private:
    QSqlQuery &m_interna;
    std::vector<TipoColonna> m_tipi;
};

} // namespace

// ---------------------------------------------------------------------------------------------

Database::~Database()
{
    // A recordset may outlive its database: its statements go now, while the connection is open.
    if (m_recordsets)
        m_recordsets->chiudiTutti();
    ConnessioniAperte::dimentica(this);
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

std::unique_ptr<Database> Database::apri(const QString &path, bool crea, QString *error,
                                         const Verifica &verifica, TipoMotivo *tipo)
{
    static std::atomic<int> contatore{0};
    TipoMotivo nessuno;
    TipoMotivo &genere = tipo ? *tipo : nessuno;
    genere = {};
    if (crea && QFileInfo(path).isDir()) {
        fileDaAprire(path, error, &genere);   // says it is a folder
        return nullptr;
    }
    if (!crea && !fileDaAprire(path, error, &genere))
        return nullptr;
    const QString nome = QStringLiteral("rotondario_db_%1").arg(++contatore);
    std::unique_ptr<Database> d(new Database);
    d->m_connection = nome;
    d->m_path = path;
    d->m_recordsets = std::make_shared<Recordset::Elenco>();
    d->m_giornale = std::make_shared<Giornale>(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    // A file that cannot be written, or whose folder cannot take its journal, is opened for
    // reading: every write is then refused by SQLite, with the reason the program gives for it. One
    // that the system could not tell is not opened at all: opened to be written, it would take back
    // the journal of a write cut off beside it.
    Sguardo nonVisto;
    const std::optional<bool> scrivibile = crea ? std::optional<bool>(true) : databaseScrivibile(path, &nonVisto);
    if (!scrivibile) {
        imposta(error, nonVisto.testo());
        genere = nonVisto.tipo();
        return nullptr;
    }
    const bool lettura = !*scrivibile;
    const auto connetti = [&](const QString &nomeFile, const QString &opzioni) {
        db.close();
        db.setDatabaseName(nomeFile);
        db.setConnectOptions(opzioni);
        if (db.open() && manigliaSqlite(db))
            return true;
        // The driver leaves no connection to ask when the file does not open: its code says why.
        const int codice = db.lastError().nativeErrorCode().toInt();
        const QString noto = motivoNoto(codice, path);
        genere = tipoNoto(codice);
        imposta(error, !noto.isEmpty() ? noto
                                       : QStringLiteral("Impossibile aprire %1: %2").arg(path, db.lastError().text()));
        return false;
    };
    if (!connetti(path, lettura ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString()))
        return nullptr;
    if (sqlite3_db_readonly(manigliaSqlite(db), "main") == 1 && modoLogSenzaLog(manigliaSqlite(db), path) &&
        !connetti(nomeComeSta(path), QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI")))
        return nullptr;
    sqlite3 *h = manigliaSqlite(db);
    ConnessioniAperte::registra(d.get(), h, path);
    // Until the file is taken, closing this connection writes nothing into it: the last connection
    // to close on a file in write-ahead-log mode would otherwise write a log found beside it into
    // the file and delete the log. A log made by this connection alone is empty, and goes on close.
    if (!guarda(path + CodaRegistro).assente())
        sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The schema is read here: that is where a file that is no database, or cannot be read, shows.
    if (const int esito = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        esito != SQLITE_OK) {
        imposta(error, erroreLettura(h, esito, path, &genere));
        return nullptr;
    }
    // The caller's check runs on a connection that refuses to write: a file refused is closed
    // exactly as it was found, its journal mode included.
    if (verifica) {
        sqlite3_exec(h, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
        const bool accettato = verifica(*d, error, &genere);
        sqlite3_exec(h, "PRAGMA query_only=0", nullptr, nullptr, nullptr);
        if (!accettato)
            return nullptr;
    }
    sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    d->m_giornale->prepara(h);
    return d;
}

std::unique_ptr<Database> Database::open(const QString &path, const QString &password,
                                         QString *error, const Verifica &verifica, TipoMotivo *tipo)
{
    Q_UNUSED(password)   // SQLite files carry no password
    return apri(path, false, error, verifica, tipo);
}

std::unique_ptr<Database> Database::create(const QString &path, QString *error)
{
    return apri(path, true, error, {}, nullptr);
}

QString Database::path() const { return m_path; }

QString Database::motivoSolaLettura() const { return solaLettura(manigliaSqlite(connection())); }

EsitoControllo Database::controllaPagine(QString *motivo, TipoMotivo *tipo) const
{
    return controlloRapido(manigliaSqlite(connection()), m_path, motivo, tipo);
}

bool Database::isOpen() const { return connection().isOpen(); }

QSqlDatabase Database::connection() const { return QSqlDatabase::database(m_connection, false); }

bool Database::execute(const QString &sql, const QVariantList &params, QString *error, TipoMotivo *tipo)
{
    bool ok = false;
    {
        QSqlQuery q(connection());
        ok = esegui(q, sql, params, error, tipo);
    }
    m_giornale->dopoScrittura(manigliaSqlite(connection()));
    return ok;
}

bool Database::query(const QString &sql, const QVariantList &params,
                     const std::function<bool(const QSqlQuery &)> &row, QString *error, TipoMotivo *tipo)
{
    const QSqlDatabase db = connection();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!esegui(q, sql, params, error, tipo))
        return false;
    // Which result columns come from DATE or TIME columns of a table.
    const QSqlRecord rec = q.record();
    std::vector<TipoColonna> tipi(size_t(rec.count()), TipoColonna::Altro);
    bool daConvertire = false;
    std::vector<std::pair<QString, std::vector<Colonna>>> tabelle;
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        if (f.tableName().isEmpty())
            continue;
        auto t = std::find_if(tabelle.begin(), tabelle.end(), [&](const auto &e) {
            return e.first.compare(f.tableName(), Qt::CaseInsensitive) == 0;
        });
        if (t == tabelle.end()) {
            // Without its columns' types a date would reach the reader in its stored form.
            std::optional<std::vector<Colonna>> colonne = colonneTabella(db, f.tableName(), error, tipo);
            if (!colonne)
                return false;
            t = tabelle.insert(tabelle.end(), {f.tableName(), std::move(*colonne)});
        }
        for (const Colonna &c : t->second)
            if (c.nome.compare(f.name(), Qt::CaseInsensitive) == 0 && c.tipo != TipoColonna::Altro) {
                tipi[size_t(i)] = c.tipo;
                daConvertire = true;
            }
    }
    if (!daConvertire) {
        while (q.next())
            if (!row(q))
                break;
    } else {
        auto *risultato = new RisultatoConvertito(q, std::move(tipi));
        const QSqlQuery vista(risultato);   // takes the result over
        while (q.next()) {
            risultato->posiziona();
            if (!row(vista))
                break;
        }
    }
    if (q.lastError().isValid()) {
        motivoQuery(q, error, tipo);
        return false;
    }
    return true;
}

bool Database::transaction(QString *error)
{
    QSqlDatabase db = connection();
    const bool ok = db.transaction();
    if (!ok)
        imposta(error, motivoConnessione(db));
    return ok;
}

bool Database::commit(QString *error)
{
    QSqlDatabase db = connection();
    const bool ok = db.commit();
    if (!ok)
        imposta(error, motivoConnessione(db));
    m_giornale->dopoScrittura(manigliaSqlite(db));
    return ok;
}

bool Database::rollback() { return connection().rollback(); }

std::optional<bool> Database::hasTable(const QString &table, QString *error, TipoMotivo *tipo)
{
    bool trovata = false;
    if (!query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') "
                              "AND name = ? COLLATE NOCASE"),
               {table}, [&](const QSqlQuery &) { trovata = true; return false; }, error, tipo))
        return std::nullopt;
    return trovata;
}

std::unique_ptr<Recordset> Database::openTable(const QString &table, QString *error, TipoMotivo *tipo)
{
    const std::optional<bool> presente = identificatoreValido(table) ? hasTable(table, error, tipo) : false;
    if (!presente)
        return nullptr;
    if (!*presente) {
        imposta(error, QStringLiteral("La tabella %1 non esiste").arg(table));
        if (tipo) *tipo = {TipoMotivo::Contenuto};
        return nullptr;
    }
    return Recordset::apri(m_connection, table, m_recordsets, m_giornale, error, tipo);
}

} // namespace piattaforma
