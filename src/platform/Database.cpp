#include "platform/Database.h"
#include "platform/DatabaseInterno.h"
#include "platform/FileAperti.h"
#include "platform/MotiviErrore.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTime>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <sqlite3.h>
#include <sys/stat.h>
#include <vector>

namespace piattaforma {

using namespace interno;

namespace {

TipoColonna tipoDichiarato(const QString &tipo)
{
    const QString t = tipo.trimmed().toUpper();
    if (t == QLatin1String("DATE"))
        return TipoColonna::Data;
    if (t == QLatin1String("TIME"))
        return TipoColonna::Ora;
    return TipoColonna::Altro;
}

// Digits written one by one: a date and a time go with every record an update writes, and a
// formatted QDate or QTime costs more than the write.
void cifreIn(QChar *c, int valore, int quante)
{
    for (int i = quante - 1; i >= 0; --i, valore /= 10) c[i] = QChar(u'0' + valore % 10);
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

bool esegui(QSqlQuery &q, const QString &sql, const QVariantList &params, QString *errore)
{
    if (!q.prepare(sql)) {
        imposta(errore, testoErrore(q));
        return false;
    }
    vincola(q, params);
    if (!q.exec()) {
        imposta(errore, testoErrore(q));
        return false;
    }
    return true;
}

// The journal mode of the connection's file, as SQLite names it ("delete", "wal").
QByteArray modoGiornale(sqlite3 *h)
{
    QByteArray modo;
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(h, "PRAGMA journal_mode", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        modo = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))).toLower();
    sqlite3_finalize(s);
    return modo;
}

// Takes the file of `h` from the write-ahead log back to the rollback journal: SQLite writes the log
// into the file and removes it, and does so only when no other connection holds the file open, so
// the journal never changes under a connection at work. It asks for that once, without waiting:
// SQLITE_OK when the file keeps the rollback journal now, SQLITE_BUSY when another connection holds
// it, another code when the switch failed for another reason.
int tornaAlGiornale(sqlite3 *h)
{
    sqlite3_stmt *s = nullptr;
    int esito = sqlite3_prepare_v2(h, "PRAGMA journal_mode=DELETE", -1, &s, nullptr);
    if (esito == SQLITE_OK) {
        esito = sqlite3_step(s);
        if (esito == SQLITE_ROW)
            esito = qstricmp(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)), "delete") == 0 ? SQLITE_OK
                                                                                                     : SQLITE_BUSY;
    }
    sqlite3_finalize(s);
    return esito;
}

std::function<void(const QString &)> &avvisoRegistro()
{
    static std::function<void(const QString &)> avviso;
    return avviso;
}

// The files already told to be kept in another program's log in this run.
QStringList &registriDetti()
{
    static QStringList detti;
    return detti;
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

namespace interno {

bool identificatoreValido(const QString &nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(nome).hasMatch();
}

QString testoOra(const QTime &t)
{
    QString s(8, u':');
    cifreIn(s.data(), t.hour(), 2);
    cifreIn(s.data() + 3, t.minute(), 2);
    cifreIn(s.data() + 6, t.second(), 2);
    return s;
}

QString testoIso(const QDate &d)
{
    if (d.year() < 1 || d.year() > 9999) return d.toString(Qt::ISODate);
    QString s(10, u'-');
    cifreIn(s.data(), d.year(), 4);
    cifreIn(s.data() + 5, d.month(), 2);
    cifreIn(s.data() + 8, d.day(), 2);
    return s;
}

QVariant formaLetta(TipoColonna tipo, const QVariant &v)
{
    if (tipo == TipoColonna::Data && !v.isNull()) {
        const QString testo = Database::dateTextFromIso(v.toString());
        return testo.isEmpty() ? v : QVariant(testo);
    }
    return v;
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

sqlite3 *manigliaSqlite(const QSqlDriver *driver)
{
    if (!driver || !driver->isOpen())
        return nullptr;
    const QVariant h = driver->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(h.constData());
}

sqlite3 *manigliaSqlite(const QSqlDatabase &db) { return db.isOpen() ? manigliaSqlite(db.driver()) : nullptr; }

bool fileDaAprire(const QString &percorso, QString *errore)
{
    // Asked of the name, links followed, as the system finds it: a device or a queue (FIFO) is
    // never opened, since opening or reading one may not end.
    struct stat s;
    if (::stat(QFile::encodeName(percorso).constData(), &s) != 0) {
        const int numero = errno;
        if (numero == ENOENT || numero == ENOTDIR)
            imposta(errore, QStringLiteral("Il file %1 non esiste").arg(percorso));
        else
            imposta(errore,
                    QStringLiteral("Il file %1 non può essere aperto: %2").arg(percorso, causaDiSistema(numero)));
        return false;
    }
    if (S_ISDIR(s.st_mode))
        imposta(errore, QStringLiteral("Il percorso %1 è una cartella, non un file di database").arg(percorso));
    else if (!S_ISREG(s.st_mode))
        imposta(errore, QStringLiteral("Il percorso %1 non è un file ma %2").arg(percorso, tipoDiFile(s.st_mode)));
    else if (s.st_size == 0)
        imposta(errore, QStringLiteral("Il file %1 non è un database").arg(percorso));
    return S_ISREG(s.st_mode) && s.st_size > 0;
}

bool scrivibile(const QString &percorso)
{
    const QFileInfo file(percorso);
    return file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
}

// Whether the file of the connection `h`, open and not read yet, is in write-ahead-log mode with no
// log beside it. A connection that only reads cannot take such a file back to the rollback journal:
// its first read would leave an empty log and its index beside the file (or fail where they cannot
// be made: read-only storage). With no log, the file itself holds everything, and a reader reads it
// as it stands, without log and locks, through nomeComeSta(). The header is read through SQLite's
// own descriptor of the file: no other is ever opened on a database file.
bool modoLogSenzaLog(sqlite3 *h, const QString &percorso)
{
    sqlite3_file *f = nullptr;
    if (QFileInfo::exists(percorso + QStringLiteral("-wal")) ||
        sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
        return false;
    unsigned char intestazione[20] = {};
    return f->pMethods->xRead(f, intestazione, sizeof intestazione, 0) == SQLITE_OK && intestazione[18] == 2 &&
           intestazione[19] == 2;
}

QString nomeComeSta(const QString &percorso)
{
    return QUrl::fromLocalFile(QFileInfo(percorso).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           QStringLiteral("?immutable=1");
}

// Whether SQLite's quick check, a read of every page of the file of `h`, finds the file damaged. The
// check reports what it finds as rows, "ok" alone when it finds nothing wrong, and fails outright on
// a file it cannot make sense of at all; a check that could not run (no connection, the file held
// by a writer too long) finds nothing. A damaged file is told in `error` by its name, `percorso`.
bool controlloRapido(sqlite3 *h, const QString &percorso, QString *error)
{
    if (!h)
        return false;
    sqlite3_stmt *s = nullptr;
    int esito = sqlite3_prepare_v2(h, "PRAGMA quick_check", -1, &s, nullptr);
    if (esito == SQLITE_OK)
        esito = sqlite3_step(s);
    const bool integro =
        esito == SQLITE_ROW && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)), "ok") == 0;
    sqlite3_finalize(s);
    const bool danneggiato =
        !integro && (esito == SQLITE_ROW || (esito & 0xff) == SQLITE_CORRUPT || (esito & 0xff) == SQLITE_NOTADB);
    if (danneggiato)
        imposta(error, testoDanneggiato(percorso));
    return danneggiato;
}

} // namespace interno

// ---------------------------------------------------------------------------------------------

int Database::Giornale::dopoCommit(void *giornale, sqlite3 *h, const char *nome, int)
{
    auto *g = static_cast<Giornale *>(giornale);
    int nelLog = 0, scritte = 0;
    const int esito = sqlite3_wal_checkpoint_v2(h, nome, SQLITE_CHECKPOINT_PASSIVE, &nelLog, &scritte);
    g->commitNelLog = true;
    g->logTrattenuto = esito != SQLITE_OK || scritte < nelLog;
    return SQLITE_OK;
}

void Database::Giornale::dopoScrittura(sqlite3 *h)
{
    if (!commitNelLog || !h)
        return;
    commitNelLog = false;
    // A log that a reader still needs cannot leave the file: the switch would be refused.
    const int esito = logTrattenuto ? SQLITE_BUSY : tornaAlGiornale(h);
    if (esito == SQLITE_BUSY)
        avvisaSeDiUnAltro(h);
}

void Database::Giornale::avvisaSeDiUnAltro(sqlite3 *h) const
{
    for (const FileAperto &f : fileAperti())
        if (f.h != h && stessoFileSuDisco(f.percorso, percorso))
            return;
    const QString assoluto = QFileInfo(percorso).absoluteFilePath();
    if (registriDetti().contains(assoluto))
        return;
    registriDetti() << assoluto;
    const QString testo = QStringLiteral("Attenzione: il file %1 è aperto da un altro programma, che lo tiene nel "
                                         "modo WAL. Finché quel programma non lo chiude, le modifiche salvate "
                                         "restano anche nel registro %2 accanto al file, e il file copiato da solo "
                                         "può non contenerle.")
                              .arg(percorso, percorso + QLatin1String("-wal"));
    // Told once the open or the commit that found the log has returned: a dialog shown from here
    // would run the event loop inside the commit, between the batches of an update, or inside the
    // opens at start. Whoever is set to tell it by then tells it.
    const auto avvisa = [testo] {
        if (avvisoRegistro())
            avvisoRegistro()(testo);
    };
    if (QCoreApplication *applicazione = QCoreApplication::instance())
        QMetaObject::invokeMethod(applicazione, avvisa, Qt::QueuedConnection);
    else
        avvisa();   // no event loop to wait for, none to run inside a write
}

namespace {

// Every file of the program keeps SQLite's rollback journal, each commit synced into the file
// itself before it is reported done, and the journal's removal, which is the commit, synced into
// the folder: the file alone holds every write, whatever happens afterwards to the process, to the
// machine's power or to the files beside it, and it can be copied, moved or read from storage that
// cannot be written. A file in write-ahead-log mode (left so by an older run of the program, or
// made by another program) is brought back to the rollback journal here, as it opens; one that
// another program holds open in that mode keeps its log for this connection, which writes the log
// into the file after each commit as far as that program's readers allow, and tries the rollback
// journal again after each commit (Giornale).
void preparaGiornale(sqlite3 *h, Database::Giornale *giornale)
{
    sqlite3_exec(h, "PRAGMA synchronous=EXTRA", nullptr, nullptr, nullptr);
    if (sqlite3_db_readonly(h, "main") == 1)
        return;
    // Another program may turn the file to write-ahead-log mode while the program runs.
    sqlite3_wal_hook(h, &Database::Giornale::dopoCommit, giornale);
    if (modoGiornale(h) == "wal" && tornaAlGiornale(h) == SQLITE_BUSY)
        giornale->avvisaSeDiUnAltro(h);
}

} // namespace

// ---------------------------------------------------------------------------------------------

Database::~Database()
{
    // A recordset may outlive its database: its statements go now, while the connection is open.
    if (m_recordsets) {
        for (Recordset::Impl *r : m_recordsets->aperti) liberaIstruzioni(r);
        m_recordsets->aperti.clear();
    }
    dimenticaFile(this);
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

std::unique_ptr<Database> Database::apri(const QString &path, bool crea, QString *error,
                                         const Verifica &verifica)
{
    static std::atomic<int> contatore{0};
    if (crea && QFileInfo(path).isDir()) {
        fileDaAprire(path, error);   // says it is a folder
        return nullptr;
    }
    if (!crea && !fileDaAprire(path, error))
        return nullptr;
    const QString nome = QStringLiteral("rotondario_db_%1").arg(++contatore);
    std::unique_ptr<Database> d(new Database);
    d->m_connection = nome;
    d->m_path = path;
    d->m_recordsets = std::make_shared<RegistroRecordset>();
    d->m_giornale = std::make_shared<Giornale>();
    d->m_giornale->percorso = path;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    // A file that cannot be written, or whose folder cannot take its journal, is opened for
    // reading: every write is then refused by SQLite, with the reason the program gives for it.
    const bool lettura = !crea && !scrivibile(path);
    const auto connetti = [&](const QString &nomeFile, const QString &opzioni) {
        db.close();
        db.setDatabaseName(nomeFile);
        db.setConnectOptions(opzioni);
        if (db.open() && manigliaSqlite(db))
            return true;
        // The driver leaves no connection to ask when the file does not open: its code says why.
        const QString noto = motivoNoto(db.lastError().nativeErrorCode().toInt(), path);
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
    registraFile(d.get(), h, path);
    // Until the file is taken, closing this connection writes nothing into it: the last connection
    // to close on a file in write-ahead-log mode would otherwise write a log found beside it into
    // the file and delete the log. A log made by this connection alone is empty, and goes on close.
    if (QFileInfo::exists(path + QStringLiteral("-wal")))
        sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The schema is read here: that is where a file that is no database, or cannot be read, shows.
    if (const int esito = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        esito != SQLITE_OK) {
        imposta(error, erroreLettura(h, esito, path));
        return nullptr;
    }
    // The caller's check runs on a connection that refuses to write: a file refused is closed
    // exactly as it was found, its journal mode included.
    if (verifica) {
        sqlite3_exec(h, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
        const bool accettato = verifica(*d, error);
        sqlite3_exec(h, "PRAGMA query_only=0", nullptr, nullptr, nullptr);
        if (!accettato)
            return nullptr;
    }
    sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    preparaGiornale(h, d->m_giornale.get());
    return d;
}

std::unique_ptr<Database> Database::open(const QString &path, const QString &password,
                                         QString *error, const Verifica &verifica)
{
    Q_UNUSED(password)   // SQLite files carry no password
    return apri(path, false, error, verifica);
}

std::unique_ptr<Database> Database::create(const QString &path, QString *error)
{
    return apri(path, true, error, {});
}

QString Database::path() const { return m_path; }

void Database::impostaAvvisoRegistro(std::function<void(const QString &)> avviso)
{
    avvisoRegistro() = std::move(avviso);
}

QString Database::motivoSolaLettura() const { return solaLettura(manigliaSqlite(connection())); }

bool Database::danneggiato(QString *error) const
{
    return controlloRapido(manigliaSqlite(connection()), m_path, error);
}

bool Database::isOpen() const { return connection().isOpen(); }

QSqlDatabase Database::connection() const { return QSqlDatabase::database(m_connection, false); }

bool Database::execute(const QString &sql, const QVariantList &params, QString *error)
{
    bool ok = false;
    {
        QSqlQuery q(connection());
        ok = esegui(q, sql, params, error);
    }
    m_giornale->dopoScrittura(manigliaSqlite(connection()));
    return ok;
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
        imposta(error, testoErrore(q));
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

// Whether `s` holds a real day with its year, month and day digits at these places.
static bool giorno(QStringView s, int anno, int mese, int giorno)
{
    const int a = cifre(s, anno, 4), m = cifre(s, mese, 2), g = cifre(s, giorno, 2);
    return a >= 0 && m >= 0 && g >= 0 && QDate::isValid(a, m, g);
}

// The texts are rearranged character by character once the day is known to be real: every draw
// of a load or an update passes through here, and a formatted QDate costs more than the read.
QString Database::isoFromDateText(const QString &ddmmyyyy)
{
    const QStringView s = QStringView(ddmmyyyy).trimmed();
    if (s.size() != 10 || s[2] != u'/' || s[5] != u'/' || !giorno(s, 6, 3, 0))
        return {};
    QString iso(10, u'-');
    QChar *c = iso.data();
    for (int i = 0; i < 4; ++i) c[i] = s[6 + i];
    c[5] = s[3], c[6] = s[4], c[8] = s[0], c[9] = s[1];
    return iso;
}

bool Database::scrivibile(const QString &path)
{
    return interno::scrivibile(path);
}

QString Database::dateTextFromIso(const QString &iso)
{
    // A time part, as a date written by another program may carry, is no part of the day.
    const QStringView s = QStringView(iso).trimmed();
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-' || (s.size() > 10 && s[10] != u'T' && s[10] != u' '))
        return {};
    if (!giorno(s, 0, 5, 8))
        return {};
    QString testo(10, u'/');
    QChar *c = testo.data();
    c[0] = s[8], c[1] = s[9], c[3] = s[5], c[4] = s[6];
    for (int i = 0; i < 4; ++i) c[6 + i] = s[i];
    return testo;
}

} // namespace piattaforma
