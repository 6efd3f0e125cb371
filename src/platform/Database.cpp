#include "platform/Database.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTime>
#include <atomic>

namespace {

enum class TipoColonna { Altro, Data, Ora };

struct Colonna
{
    QString nome;
    TipoColonna tipo = TipoColonna::Altro;
    bool chiave = false;
};

void imposta(QString *errore, const QString &testo)
{
    if (errore)
        *errore = testo;
}

TipoColonna tipoDichiarato(const QString &tipo)
{
    const QString t = tipo.trimmed().toUpper();
    if (t == QLatin1String("DATE"))
        return TipoColonna::Data;
    if (t == QLatin1String("TIME"))
        return TipoColonna::Ora;
    return TipoColonna::Altro;
}

// Table and column names are spliced into SQL, so only plain identifiers of our own code pass.
bool identificatoreValido(const QString &nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(nome).hasMatch();
}

QString testoOra(const QTime &t) { return t.toString(QStringLiteral("HH:mm:ss")); }

// The stored form of a value of a DATE or TIME column; `ok` false for a text that is neither.
QVariant formaSalvata(TipoColonna tipo, const QVariant &v, bool *ok)
{
    *ok = true;
    if (tipo == TipoColonna::Altro || v.isNull())
        return v;
    const int id = v.metaType().id();
    if (tipo == TipoColonna::Data) {
        if (id == QMetaType::QDate)
            return v.toDate().isValid() ? QVariant(v.toDate().toString(Qt::ISODate)) : QVariant();
        if (id == QMetaType::QDateTime)
            return v.toDateTime().date().toString(Qt::ISODate);
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        QString iso = Database::isoFromDateText(s);
        if (iso.isEmpty() && !Database::dateTextFromIso(s).isEmpty())
            iso = s.left(10);
        *ok = !iso.isEmpty();
        return iso;
    }
    if (id == QMetaType::QTime)
        return v.toTime().isValid() ? QVariant(testoOra(v.toTime())) : QVariant();
    if (id == QMetaType::QDateTime)
        return testoOra(v.toDateTime().time());
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return QVariant();
    const QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
    *ok = t.isValid();
    return testoOra(t);
}

// What a reader sees: dates as "DD/MM/YYYY", times as "HH:MM:SS"; anything else as stored.
QVariant formaLetta(TipoColonna tipo, const QVariant &v)
{
    if (tipo == TipoColonna::Data && !v.isNull()) {
        const QString testo = Database::dateTextFromIso(v.toString());
        return testo.isEmpty() ? v : QVariant(testo);
    }
    return v;
}

// Binds every value; dates and times given as QDate/QTime go in in their stored form.
void vincola(QSqlQuery &q, const QVariantList &params)
{
    for (const QVariant &p : params) {
        const int id = p.metaType().id();
        if (id == QMetaType::QDate)
            q.addBindValue(p.toDate().toString(Qt::ISODate));
        else if (id == QMetaType::QTime)
            q.addBindValue(testoOra(p.toTime()));
        else
            q.addBindValue(p);
    }
}

QString testoErrore(const QSqlError &e)
{
    const QString testo = e.text();
    if (testo.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive))
        return QStringLiteral("Esiste già un record con la stessa chiave (%1)").arg(testo);
    return testo;
}

bool esegui(QSqlQuery &q, const QString &sql, const QVariantList &params, QString *errore)
{
    if (!q.prepare(sql)) {
        imposta(errore, testoErrore(q.lastError()));
        return false;
    }
    vincola(q, params);
    if (!q.exec()) {
        imposta(errore, testoErrore(q.lastError()));
        return false;
    }
    return true;
}

bool intestazioneSqlite(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

std::vector<Colonna> colonneTabella(const QSqlDatabase &db, const QString &tabella)
{
    std::vector<Colonna> colonne;
    if (!identificatoreValido(tabella))
        return colonne;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(tabella)))
        return colonne;
    while (q.next())
        colonne.push_back({q.value(1).toString(), tipoDichiarato(q.value(2).toString()),
                           q.value(5).toInt() > 0});
    return colonne;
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
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen()) {
            // The log is for the time we work on the file: closed, it is a plain database again,
            // which opens even where it cannot be written. Another connection still open on the
            // file keeps the log, and the last to close ends it.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connection);
}

std::unique_ptr<Database> Database::apri(const QString &path, bool crea, QString *error)
{
    static std::atomic<int> contatore{0};
    const QFileInfo info(path);
    if (!crea && !info.isFile()) {
        imposta(error, QStringLiteral("Il file %1 non esiste").arg(path));
        return nullptr;
    }
    // An empty file is what a new database is before its first write; only create() takes it.
    const bool nuovo = crea && (!info.exists() || info.size() == 0);
    if (!nuovo && !intestazioneSqlite(path)) {
        imposta(error, QStringLiteral("Il file %1 non è un database").arg(path));
        return nullptr;
    }
    const QString nome = QStringLiteral("rotondario_db_%1").arg(++contatore);
    std::unique_ptr<Database> d(new Database);
    d->m_connection = nome;
    d->m_path = path;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    db.setDatabaseName(path);
    if (!db.open()) {
        imposta(error, QStringLiteral("Impossibile aprire %1: %2").arg(path, db.lastError().text()));
        return nullptr;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        imposta(error, QStringLiteral("Il file %1 non è un database: %2")
                           .arg(path, q.lastError().text()));
        return nullptr;
    }
    q.finish();
    // A write-ahead log lets a read in progress on one connection stand beside writes on another,
    // and makes each of the thousands of commits of an archive update cheap. A file or folder that
    // cannot take it keeps its journal.
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.finish();
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    return d;
}

std::unique_ptr<Database> Database::open(const QString &path, const QString &password,
                                         QString *error)
{
    Q_UNUSED(password)   // SQLite files carry no password
    return apri(path, false, error);
}

std::unique_ptr<Database> Database::create(const QString &path, QString *error)
{
    return apri(path, true, error);
}

QString Database::path() const { return m_path; }

bool Database::isOpen() const { return connection().isOpen(); }

QSqlDatabase Database::connection() const { return QSqlDatabase::database(m_connection, false); }

bool Database::execute(const QString &sql, const QVariantList &params, QString *error)
{
    QSqlQuery q(connection());
    return esegui(q, sql, params, error);
}

bool Database::query(const QString &sql, const QVariantList &params,
                     const std::function<bool(const QSqlQuery &)> &row, QString *error)
{
    const QSqlDatabase db = connection();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!esegui(q, sql, params, error))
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
        if (t == tabelle.end())
            t = tabelle.insert(tabelle.end(), {f.tableName(), colonneTabella(db, f.tableName())});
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
        imposta(error, testoErrore(q.lastError()));
        return false;
    }
    return true;
}

bool Database::transaction() { return connection().transaction(); }
bool Database::commit() { return connection().commit(); }
bool Database::rollback() { return connection().rollback(); }

bool Database::hasTable(const QString &table)
{
    bool trovata = false;
    query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') "
                         "AND name = ? COLLATE NOCASE"),
          {table}, [&](const QSqlQuery &) { trovata = true; return false; });
    return trovata;
}

// Reads the digits of `s` at [inizio, inizio + n); -1 when one of them is no digit.
static int cifre(QStringView s, int inizio, int n)
{
    int v = 0;
    for (int i = inizio; i < inizio + n; ++i) {
        if (!s[i].isDigit() || s[i].unicode() > '9')
            return -1;
        v = v * 10 + (s[i].unicode() - '0');
    }
    return v;
}

// The day written in `s` with its year, month and day digits at these places; invalid otherwise.
static QDate giorno(QStringView s, int anno, int mese, int giorno)
{
    const int a = cifre(s, anno, 4), m = cifre(s, mese, 2), g = cifre(s, giorno, 2);
    return a < 0 || m < 0 || g < 0 ? QDate() : QDate(a, m, g);
}

QString Database::isoFromDateText(const QString &ddmmyyyy)
{
    const QStringView s = QStringView(ddmmyyyy).trimmed();
    if (s.size() != 10 || s[2] != u'/' || s[5] != u'/')
        return {};
    const QDate d = giorno(s, 6, 3, 0);
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString Database::dateTextFromIso(const QString &iso)
{
    // A time part, as a date written by another program may carry, is no part of the day.
    const QStringView s = QStringView(iso).trimmed();
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-' || (s.size() > 10 && s[10] != u'T' && s[10] != u' '))
        return {};
    const QDate d = giorno(s, 0, 5, 8);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// ---------------------------------------------------------------------------------------------

struct Recordset::Impl
{
    enum class Modo { Nessuno, Nuovo, Modifica };

    QString connessione;
    QString tabella;
    std::vector<Colonna> colonne;
    int chiave = -1;          // the primary-key column, -1 when the table has none
    bool indice = false;      // "PrimaryKey" chosen
    bool noMatch = false;
    bool corrente = false;
    qint64 rowid = 0;
    std::vector<QVariant> valori;   // stored form of the current record
    Modo modo = Modo::Nessuno;
    std::vector<QVariant> pendenti;
    std::vector<bool> toccati;
    QString erroreCampo;      // a value refused by setField, reported by update()

    int colonna(const QString &nome) const
    {
        for (size_t i = 0; i < colonne.size(); ++i)
            if (colonne[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    bool database(QSqlDatabase &db, QString *errore) const
    {
        db = QSqlDatabase::database(connessione, false);
        if (!db.isOpen()) {
            imposta(errore, QStringLiteral("Il database di %1 è chiuso").arg(tabella));
            return false;
        }
        return true;
    }

    // Reads the record with this rowid into `valori`.
    bool leggi(qint64 id, QString *errore)
    {
        QSqlDatabase db;
        if (!database(db, errore))
            return false;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = ?").arg(tabella));
        q.addBindValue(id);
        if (!q.exec()) {
            imposta(errore, testoErrore(q.lastError()));
            return false;
        }
        corrente = q.next();
        if (corrente) {
            rowid = id;
            const QSqlRecord r = q.record();
            valori.assign(colonne.size(), QVariant());
            for (size_t i = 0; i < colonne.size(); ++i)
                valori[i] = q.value(r.indexOf(colonne[i].nome));
        }
        return true;
    }

    void chiudiModifica()
    {
        modo = Modo::Nessuno;
        pendenti.clear();
        toccati.clear();
        erroreCampo.clear();
    }
};

std::unique_ptr<Recordset> Database::openTable(const QString &table, QString *error)
{
    if (!identificatoreValido(table) || !hasTable(table)) {
        imposta(error, QStringLiteral("La tabella %1 non esiste").arg(table));
        return nullptr;
    }
    std::unique_ptr<Recordset> rs(new Recordset);
    rs->d = std::make_unique<Recordset::Impl>();
    rs->d->connessione = m_connection;
    rs->d->tabella = table;
    rs->d->colonne = colonneTabella(connection(), table);
    if (rs->d->colonne.empty()) {
        imposta(error, QStringLiteral("Impossibile leggere la tabella %1").arg(table));
        return nullptr;
    }
    int chiavi = 0;
    for (size_t i = 0; i < rs->d->colonne.size(); ++i)
        if (rs->d->colonne[i].chiave) {
            rs->d->chiave = int(i);
            ++chiavi;
        }
    if (chiavi != 1)
        rs->d->chiave = -1;   // a key of several columns is no key we seek on
    rs->d->indice = rs->d->chiave >= 0;
    return rs;
}

Recordset::~Recordset() = default;

QString Recordset::table() const { return d->tabella; }

bool Recordset::setIndex(const QString &name)
{
    d->indice = d->chiave >= 0 && name.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0;
    return d->indice;
}

bool Recordset::seek(const QString &op, const QVariant &key, QString *error)
{
    d->noMatch = true;
    if (op.trimmed() != QLatin1String("=")) {
        imposta(error, QStringLiteral("Ricerca \"%1\" non prevista").arg(op));
        return false;
    }
    if (!d->indice) {
        imposta(error, QStringLiteral("La tabella %1 non ha un indice di ricerca").arg(d->tabella));
        return false;
    }
    const Colonna &c = d->colonne[size_t(d->chiave)];
    bool ok = true;
    const QVariant valore = formaSalvata(c.tipo, key, &ok);
    if (!ok || (c.tipo != TipoColonna::Altro && valore.isNull())) {
        imposta(error, QStringLiteral("Valore non valido per %1: %2").arg(c.nome, key.toString()));
        return false;
    }
    QSqlDatabase db;
    if (!d->database(db, error))
        return false;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The key column's own collation applies, so a NOCASE key matches without letter case.
    q.prepare(QStringLiteral("SELECT rowid FROM \"%1\" WHERE \"%2\" = ? LIMIT 1").arg(d->tabella, c.nome));
    q.addBindValue(valore);
    if (!q.exec()) {
        imposta(error, testoErrore(q.lastError()));
        return false;
    }
    if (!q.next()) {
        d->corrente = false;
        return true;
    }
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    if (!d->leggi(id, error))
        return false;
    d->noMatch = !d->corrente;
    return true;
}

bool Recordset::noMatch() const { return d->noMatch; }

QVariant Recordset::field(const QString &name) const
{
    const int i = d->colonna(name);
    if (i < 0) {
        qWarning("Recordset %s: campo %s inesistente", qPrintable(d->tabella), qPrintable(name));
        return {};
    }
    const TipoColonna tipo = d->colonne[size_t(i)].tipo;
    if (d->modo != Impl::Modo::Nessuno)
        return formaLetta(tipo, d->pendenti[size_t(i)]);
    if (!d->corrente)
        return {};
    return formaLetta(tipo, d->valori[size_t(i)]);
}

void Recordset::setField(const QString &name, const QVariant &value)
{
    const int i = d->colonna(name);
    if (i < 0 || d->modo == Impl::Modo::Nessuno) {
        qWarning("Recordset %s: scrittura del campo %s fuori da addNew/edit o campo inesistente",
                 qPrintable(d->tabella), qPrintable(name));
        if (d->modo != Impl::Modo::Nessuno)
            d->erroreCampo = QStringLiteral("Il campo %1 non esiste").arg(name);
        return;
    }
    const Colonna &c = d->colonne[size_t(i)];
    bool ok = true;
    d->pendenti[size_t(i)] = formaSalvata(c.tipo, value, &ok);
    d->toccati[size_t(i)] = true;
    if (!ok)
        d->erroreCampo = QStringLiteral("Valore non valido per %1: %2").arg(c.nome, value.toString());
}

void Recordset::addNew()
{
    d->chiudiModifica();
    d->modo = Impl::Modo::Nuovo;
    d->pendenti.assign(d->colonne.size(), QVariant());
    d->toccati.assign(d->colonne.size(), false);
}

void Recordset::edit()
{
    d->chiudiModifica();
    if (!d->corrente) {
        qWarning("Recordset %s: edit senza record corrente", qPrintable(d->tabella));
        return;
    }
    d->modo = Impl::Modo::Modifica;
    d->pendenti = d->valori;
    d->toccati.assign(d->colonne.size(), false);
}

bool Recordset::update(QString *error)
{
    if (d->modo == Impl::Modo::Nessuno) {
        imposta(error, QStringLiteral("Nessun record in modifica su %1").arg(d->tabella));
        return false;
    }
    // The pending record is dropped whatever happens: a failed write leaves the table as it was.
    const Impl::Modo modo = d->modo;
    const std::vector<QVariant> valori = d->pendenti;
    const std::vector<bool> toccati = d->toccati;
    const QString erroreCampo = d->erroreCampo;
    d->chiudiModifica();
    if (!erroreCampo.isEmpty()) {
        imposta(error, erroreCampo);
        return false;
    }
    QSqlDatabase db;
    if (!d->database(db, error))
        return false;
    QStringList nomi;
    QVariantList parametri;
    for (size_t i = 0; i < d->colonne.size(); ++i)
        if (toccati[i]) {
            nomi << d->colonne[i].nome;
            parametri << valori[i];
        }
    QSqlQuery q(db);
    if (modo == Impl::Modo::Nuovo) {
        if (nomi.isEmpty())
            q.prepare(QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(d->tabella));
        else
            q.prepare(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                          .arg(d->tabella, nomi.join(QStringLiteral("\", \"")),
                               QStringList(nomi.size(), QStringLiteral("?")).join(QLatin1Char(','))));
    } else {
        if (nomi.isEmpty())
            return true;
        q.prepare(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE rowid = ?")
                      .arg(d->tabella, nomi.join(QStringLiteral("\" = ?, \""))));
        parametri << d->rowid;
    }
    for (const QVariant &p : parametri)
        q.addBindValue(p);
    if (!q.exec()) {
        imposta(error, testoErrore(q.lastError()));
        return false;
    }
    // The written record becomes the current one.
    const qint64 id = modo == Impl::Modo::Nuovo ? q.lastInsertId().toLongLong() : d->rowid;
    q.finish();
    return d->leggi(id, error);
}

bool Recordset::deleteRecord(QString *error)
{
    d->chiudiModifica();
    if (!d->corrente) {
        imposta(error, QStringLiteral("Nessun record corrente da eliminare in %1").arg(d->tabella));
        return false;
    }
    QSqlDatabase db;
    if (!d->database(db, error))
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM \"%1\" WHERE rowid = ?").arg(d->tabella));
    q.addBindValue(d->rowid);
    if (!q.exec()) {
        imposta(error, testoErrore(q.lastError()));
        return false;
    }
    d->corrente = false;
    return true;
}
