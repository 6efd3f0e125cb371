#include "platform/Database.h"
#include "platform/FileAperti.h"
#include "platform/MotiviErrore.h"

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
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <atomic>
#include <map>
#include <sqlite3.h>

namespace piattaforma {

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

// Digits written one by one: a date and a time go with every record an update writes, and a
// formatted QDate or QTime costs more than the write.
void cifreIn(QChar *c, int valore, int quante)
{
    for (int i = quante - 1; i >= 0; --i, valore /= 10) c[i] = QChar(u'0' + valore % 10);
}

QString testoOra(const QTime &t)
{
    QString s(8, u':');
    cifreIn(s.data(), t.hour(), 2);
    cifreIn(s.data() + 3, t.minute(), 2);
    cifreIn(s.data() + 6, t.second(), 2);
    return s;
}

// "YYYY-MM-DD" of a valid date of the years 1 to 9999.
QString testoIso(const QDate &d)
{
    if (d.year() < 1 || d.year() > 9999) return d.toString(Qt::ISODate);
    QString s(10, u'-');
    cifreIn(s.data(), d.year(), 4);
    cifreIn(s.data() + 5, d.month(), 2);
    cifreIn(s.data() + 8, d.day(), 2);
    return s;
}

// The stored form of a value of a DATE or TIME column; `ok` false for a text that is neither.
QVariant formaSalvata(TipoColonna tipo, const QVariant &v, bool *ok)
{
    *ok = true;
    if (tipo == TipoColonna::Altro || v.isNull())
        return v;
    const int id = v.metaType().id();
    if (tipo == TipoColonna::Data) {
        if (id == QMetaType::QDate)
            return v.toDate().isValid() ? QVariant(testoIso(v.toDate())) : QVariant();
        if (id == QMetaType::QDateTime)
            return testoIso(v.toDateTime().date());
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
            q.addBindValue(testoIso(p.toDate()));
        else if (id == QMetaType::QTime)
            q.addBindValue(testoOra(p.toTime()));
        else
            q.addBindValue(p);
    }
}

// The SQLite handle under a Qt driver, null when the driver is not an open SQLite one.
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

// The files open on the program's connections, each by the name it was opened with: what the
// user chose or the program made, which every message names, whatever name SQLite resolves it to.
struct FileAperto
{
    const void *chi;   // the Database or LetturaFile that holds it
    sqlite3 *h;
    QString percorso;
};

std::vector<FileAperto> &fileAperti()
{
    // Never destroyed: a database that the program's data still holds at exit leaves the list
    // after the list's own static objects would have gone.
    static auto *aperti = new std::vector<FileAperto>;
    return *aperti;
}

void dimenticaFile(const void *chi)
{
    auto &a = fileAperti();
    a.erase(std::remove_if(a.begin(), a.end(), [&](const FileAperto &f) { return f.chi == chi; }), a.end());
}

void registraFile(const void *chi, sqlite3 *h, const QString &percorso)
{
    dimenticaFile(chi);
    fileAperti().push_back({chi, h, percorso});
}

// The name the file of `h` was opened with; SQLite's own name of it for a connection not listed.
QString percorsoDi(sqlite3 *h)
{
    for (const FileAperto &f : fileAperti())
        if (f.h == h)
            return f.percorso;
    return h ? QString::fromUtf8(sqlite3_db_filename(h, "main")) : QString();
}

// Why nothing can be written to the file at `percorso`: the file itself cannot be written, or its
// folder, where the journal of every write is made beside it.
QString testoSolaLettura(const QString &percorso, bool cartella = false)
{
    const QFileInfo file(percorso);
    if (cartella || (file.isWritable() && !QFileInfo(file.absolutePath()).isWritable()))
        return QStringLiteral("Il file %1 non può essere scritto: la sua cartella è in sola lettura").arg(percorso);
    return QStringLiteral("Il file %1 non può essere scritto: è in sola lettura").arg(percorso);
}

QString testoDanneggiato(const QString &percorso) { return QStringLiteral("Il file %1 è danneggiato").arg(percorso); }

// The program's words for an engine failure `codice` (an extended result code) on the file at
// `percorso`, naming the file; `sistema` is the errno of the system call that failed, when one did.
// Empty for a failure with no words of its own here (an SQL statement the file's tables do not
// fit, say): the engine's text then says what it is.
QString motivoNoto(int codice, const QString &percorso, int sistema = 0)
{
    const QString causa = causaDiSistema(sistema);
    const bool discoPieno = (codice & 0xff) == SQLITE_FULL ||
                            ((codice & 0xff) == SQLITE_IOERR && (sistema == ENOSPC || sistema == EDQUOT));
    if (discoPieno)
        return QStringLiteral("Il file %1 non può essere scritto: il disco è pieno").arg(percorso);
    switch (codice & 0xff) {
    case SQLITE_IOERR:
        if (sistema == EFBIG)
            return QStringLiteral("Il file %1 non può essere scritto: non può crescere oltre la dimensione che il "
                                  "sistema gli consente")
                .arg(percorso);
        return QStringLiteral("Errore del disco leggendo o scrivendo il file %1%2")
            .arg(percorso, causa.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(causa));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Il file %1 è occupato da un'altra scrittura, di questo o di un altro programma: "
                              "riprovare quando sarà terminata")
            .arg(percorso);
    case SQLITE_CANTOPEN:
        return QStringLiteral("Il file %1 non può essere aperto%2")
            .arg(percorso, causa.isEmpty() ? QString() : QStringLiteral(": %1").arg(causa));
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("Il file %1 non può essere usato: accesso negato").arg(percorso);
    case SQLITE_NOMEM:
        return QStringLiteral("Memoria insufficiente per leggere o scrivere il file %1").arg(percorso);
    }
    switch (codice) {
    case SQLITE_READONLY:
        return testoSolaLettura(percorso);
    case SQLITE_READONLY_DIRECTORY:
        return testoSolaLettura(percorso, true);
    case SQLITE_READONLY_DBMOVED:
        return QStringLiteral("Il file %1 è stato spostato, rinominato o cancellato mentre il programma lo usava")
            .arg(percorso);
    case SQLITE_READONLY_ROLLBACK:
        return QStringLiteral("Il file %1 ha accanto il giornale di una scrittura interrotta (%2), che va "
                              "riportato nel file prima di leggerlo, ma il file è in sola lettura: aprirlo "
                              "dove può essere scritto")
            .arg(percorso, percorso + QLatin1String("-journal"));
    case SQLITE_READONLY_RECOVERY:
        return QStringLiteral("Il registro del file %1 (%2) va ripristinato, ma il file è aperto in sola lettura")
            .arg(percorso, percorso + QLatin1String("-wal"));
    case SQLITE_READONLY_CANTLOCK:
    case SQLITE_READONLY_CANTINIT:
        return QStringLiteral("Il file %1 non può essere usato: l'indice del suo registro (%2) non può essere "
                              "preparato o bloccato in sola lettura")
            .arg(percorso, percorso + QLatin1String("-shm"));
    case SQLITE_NOTADB:
        return QStringLiteral("Il file %1 non è un database").arg(percorso);
    }
    if ((codice & 0xff) == SQLITE_CORRUPT)
        return testoDanneggiato(percorso);
    return {};
}

// The reason of the last error of the engine on `h`, whose own text is `testo`, in the program's
// words where it has them: a write that the file refuses, or a file that cannot be read, names the
// file and why.
QString motivoErrore(sqlite3 *h, const QString &testo)
{
    const QString noto =
        h ? motivoNoto(sqlite3_extended_errcode(h), percorsoDi(h), sqlite3_system_errno(h)) : QString();
    if (!noto.isEmpty())
        return noto;
    if (testo.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive))
        return QStringLiteral("Esiste già un record con la stessa chiave (%1)").arg(testo);
    // A table or a column that the file lacks: a database of another shape than the program's.
    static const QRegularExpression manca(QStringLiteral("no such (table|column): (\\S+)"));
    if (const QRegularExpressionMatch m = manca.match(testo); m.hasMatch() && h)
        return QStringLiteral("Nel file %1 manca %2 %3")
            .arg(percorsoDi(h),
                 m.captured(1) == QLatin1String("table") ? QStringLiteral("la tabella") : QStringLiteral("la colonna"),
                 m.captured(2));
    return testo;
}

// The reason of the last failure on the connection `db`, as motivoErrore words it.
QString motivoConnessione(const QSqlDatabase &db)
{
    return motivoErrore(manigliaSqlite(db), db.lastError().databaseText());
}

// Empty when the file of the connection `h` can be written; otherwise why not.
QString solaLettura(sqlite3 *h)
{
    if (!h || sqlite3_db_readonly(h, "main") != 1)
        return {};
    return testoSolaLettura(QString::fromUtf8(sqlite3_db_filename(h, "main")));
}

QString testoErrore(const QSqlQuery &q)
{
    return motivoErrore(manigliaSqlite(q.driver()), q.lastError().text());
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

// What a file that SQLite could not read says about itself. SQLite alone tells a database from
// anything else (SQLITE_NOTADB on reading the schema): no other descriptor is ever opened on a
// database file, since closing one would drop every lock that SQLite holds on the file, and another
// program's connection would then take the file for its own alone.
QString erroreLettura(sqlite3 *h, int esito, const QString &percorso)
{
    const int codice = (esito & 0xff) == SQLITE_NOTADB ? SQLITE_NOTADB : sqlite3_extended_errcode(h);
    const QString noto = motivoNoto(codice, percorso, sqlite3_system_errno(h));
    if (!noto.isEmpty())
        return noto;
    return QStringLiteral("Impossibile leggere %1: %2").arg(percorso, QString::fromUtf8(sqlite3_errmsg(h)));
}

// Whether `percorso` names a file that may be a database, told by the file system alone, without
// opening it: a missing path, a folder and an empty file (what a new database is before its first
// write, which only create() takes) are refused with their reason.
bool fileDaAprire(const QString &percorso, QString *errore)
{
    const QFileInfo info(percorso);
    if (info.isDir())
        imposta(errore, QStringLiteral("Il percorso %1 è una cartella, non un file di database").arg(percorso));
    else if (!info.isFile())
        imposta(errore, QStringLiteral("Il file %1 non esiste").arg(percorso));
    else if (info.size() == 0)
        imposta(errore, QStringLiteral("Il file %1 non è un database").arg(percorso));
    return info.isFile() && info.size() > 0;
}

// Whether the file at `percorso` and its folder, where the journal of each write is made, can both
// be written.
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

} // namespace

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
    static int dopoCommit(void *giornale, sqlite3 *h, const char *nome, int)
    {
        auto *g = static_cast<Giornale *>(giornale);
        int nelLog = 0, scritte = 0;
        const int esito = sqlite3_wal_checkpoint_v2(h, nome, SQLITE_CHECKPOINT_PASSIVE, &nelLog, &scritte);
        g->commitNelLog = true;
        g->logTrattenuto = esito != SQLITE_OK || scritte < nelLog;
        return SQLITE_OK;
    }

    // Once the statement that committed is done: a file still in write-ahead-log mode goes back to
    // the rollback journal if no other connection holds it any more, and the user is told, once in
    // the run, of one that another program holds.
    void dopoScrittura(sqlite3 *h)
    {
        if (!commitNelLog || !h)
            return;
        commitNelLog = false;
        // A log that a reader still needs cannot leave the file: the switch would be refused.
        const int esito = logTrattenuto ? SQLITE_BUSY : tornaAlGiornale(h);
        if (esito == SQLITE_BUSY)
            avvisaSeDiUnAltro(h);
    }

    // Tells the user that another program holds the file in write-ahead-log mode, the first time
    // in the run for this file; another connection of the program's own on it is no other program.
    void avvisaSeDiUnAltro(sqlite3 *h) const
    {
        for (const FileAperto &f : fileAperti())
            if (f.h != h && stessoFileSuDisco(f.percorso, percorso))
                return;
        const QString assoluto = QFileInfo(percorso).absoluteFilePath();
        if (registriDetti().contains(assoluto))
            return;
        registriDetti() << assoluto;
        if (avvisoRegistro())
            avvisoRegistro()(QStringLiteral("Attenzione: il file %1 è aperto da un altro programma, che lo tiene "
                                            "nel modo WAL. Finché quel programma non lo chiude, le modifiche "
                                            "salvate restano anche nel registro %2 accanto al file, e il file "
                                            "copiato da solo può non contenerle.")
                                 .arg(percorso, percorso + QLatin1String("-wal")));
    }
};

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

struct Database::RegistroRecordset
{
    std::vector<Recordset::Impl *> aperti;
};

static void liberaIstruzioni(Recordset::Impl *r);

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

QStringList Database::percorsiAperti()
{
    QStringList percorsi;
    for (const FileAperto &f : fileAperti())
        if (!f.percorso.isEmpty() && !percorsi.contains(f.percorso))
            percorsi << f.percorso;
    return percorsi;
}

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

// ---------------------------------------------------------------------------------------------

namespace {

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

} // namespace

// ---------------------------------------------------------------------------------------------

int RigaLetta::colonne() const { return sqlite3_column_count(m_stmt); }

QString RigaLetta::nome(int i) const
{
    return QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_name16(m_stmt, i)));
}

bool RigaLetta::nullo(int i) const { return sqlite3_column_type(m_stmt, i) == SQLITE_NULL; }

QUtf8StringView RigaLetta::testo(int i) const
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
    if (!t)
        return {};
    return QUtf8StringView(t, sqlite3_column_bytes(m_stmt, i));
}

bool RigaLetta::colonnaData(int i) const
{
    const char *tipo = sqlite3_column_decltype(m_stmt, i);
    return tipo && qstricmp(tipo, "DATE") == 0;
}

QString RigaLetta::testoMostrato(int i, bool data) const
{
    // A number with a fraction as a list shows it: 9, not the engine's own 9.0.
    if (sqlite3_column_type(m_stmt, i) == SQLITE_FLOAT)
        return QVariant(sqlite3_column_double(m_stmt, i)).toString();
    const QUtf8StringView u = testo(i);
    if (data && u.size() == 10) {
        // The ISO date the program stores, turned around in place.
        const char *c = u.data();
        char giorno[10] = {c[8], c[9], '/', c[5], c[6], '/', c[0], c[1], c[2], c[3]};
        const auto numero = [](const char *d, int n) {
            int v = 0;
            for (int k = 0; k < n; ++k) {
                if (d[k] < '0' || d[k] > '9') return -1;
                v = v * 10 + (d[k] - '0');
            }
            return v;
        };
        if (c[4] == '-' && c[7] == '-' && QDate::isValid(numero(c, 4), numero(c + 5, 2), numero(c + 8, 2)))
            return QString::fromLatin1(giorno, 10);
    }
    const QString t = QString::fromUtf8(u.data(), u.size());
    if (data) {
        const QString giorno = Database::dateTextFromIso(t);
        if (!giorno.isEmpty())
            return giorno;
    }
    return t;
}

qint64 RigaLetta::intero(int i) const { return sqlite3_column_int64(m_stmt, i); }

LetturaFile::LetturaFile(const QString &percorso) : m_percorso(percorso)
{
    if (!fileDaAprire(percorso, &m_errore))
        return;
    // The connection lives with this object, on this thread: the engine's locks on every value
    // read would be wasted. The schema is read at once: that is where a file that is no database,
    // or that cannot be read, shows. -1 when the file does not open at all, -2 for a file to read as
    // it stands.
    const auto apri = [&](const QByteArray &nome, int opzioni) {
        sqlite3_close_v2(m_h);
        m_h = nullptr;
        if (sqlite3_open_v2(nome.constData(), &m_h, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | opzioni,
                            nullptr) != SQLITE_OK) {
            m_errore = m_h ? motivoNoto(sqlite3_extended_errcode(m_h), percorso, sqlite3_system_errno(m_h))
                           : QString();
            if (m_errore.isEmpty())
                m_errore = QStringLiteral("Impossibile aprire %1: %2")
                               .arg(percorso, QString::fromUtf8(m_h ? sqlite3_errmsg(m_h) : ""));
            return -1;
        }
        registraFile(this, m_h, percorso);
        if (!(opzioni & SQLITE_OPEN_URI) && modoLogSenzaLog(m_h, percorso))
            return -2;
        // A write in progress on the program's own connection holds the file for a moment.
        sqlite3_busy_timeout(m_h, 5000);
        const int esito = sqlite3_exec(m_h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (esito != SQLITE_OK)
            m_errore = erroreLettura(m_h, esito, percorso);
        return esito;
    };
    int esito = apri(QFile::encodeName(percorso), 0);
    if (esito == -2)
        esito = apri(nomeComeSta(percorso).toUtf8(), SQLITE_OPEN_URI);
    if (esito != SQLITE_OK) {
        dimenticaFile(this);
        sqlite3_close_v2(m_h);
        m_h = nullptr;
        return;
    }
    m_errore.clear();
}

LetturaFile::~LetturaFile()
{
    if (m_lettura)
        sqlite3_exec(m_h, "COMMIT", nullptr, nullptr, nullptr);
    dimenticaFile(this);
    sqlite3_close_v2(m_h);
}

bool LetturaFile::danneggiato(QString *error) { return controlloRapido(m_h, m_percorso, error); }

bool LetturaFile::aperta(QString *error) const
{
    if (!m_h)
        imposta(error, m_errore);
    return m_h != nullptr;
}

bool LetturaFile::leggi(const QString &sql, const std::function<bool(const RigaLetta &)> &riga,
                        QString *error, QStringList *nomiColonne)
{
    if (!aperta(error))
        return false;
    if (!m_lettura)
        m_lettura = sqlite3_exec(m_h, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    Istruzione q;
    bool presente = false;
    if (!q.prepara(m_h, sql, error) || !q.esegui({}, &presente, error))
        return false;
    if (nomiColonne) {
        nomiColonne->clear();
        for (int i = 0; i < q.colonne(); ++i)
            *nomiColonne << q.nomeColonna(i);
    }
    const RigaLetta vista(q.stmt());
    bool ok = true;
    while (presente && riga(vista)) {
        const int esito = sqlite3_step(q.stmt());
        presente = esito == SQLITE_ROW;
        if (esito != SQLITE_ROW && esito != SQLITE_DONE) {
            imposta(error, motivoErrore(m_h, QString::fromUtf8(sqlite3_errmsg(m_h))));
            ok = false;
            break;
        }
    }
    q.fine();
    return ok;
}

bool Database::leggiFile(const QString &percorso, const QString &sql,
                         const std::function<bool(const RigaLetta &)> &riga, QString *error,
                         QStringList *nomiColonne)
{
    LetturaFile lettura(percorso);
    return lettura.leggi(sql, riga, error, nomiColonne);
}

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
    std::vector<QVariant> valori;   // stored form of the current record, once read
    // The current record is read when a field of it is first wanted: a seek that only asks
    // whether a key is stored, or a write followed by the next one, reads nothing back.
    bool letto = false;
    Modo modo = Modo::Nessuno;
    std::vector<QVariant> pendenti;
    std::vector<bool> toccati;
    QString erroreCampo;      // a value refused by setField, reported by update()

    // The statements, each prepared at its first use; the writes kept by the set of columns
    // they touch.
    std::unique_ptr<Istruzione> cerca, leggiRiga, elimina;
    std::vector<int> posizioni;     // column i of the table at this place of "SELECT *"
    std::map<std::vector<bool>, std::unique_ptr<Istruzione>> inserimenti, modifiche;
    // The statements of the recordsets of a connection go before the connection closes.
    std::shared_ptr<Database::RegistroRecordset> registro;
    std::shared_ptr<Database::Giornale> giornale;

    ~Impl();

    void liberaIstruzioni()
    {
        cerca.reset();
        leggiRiga.reset();
        elimina.reset();
        inserimenti.clear();
        modifiche.clear();
        posizioni.clear();
    }

    int colonna(const QString &nome) const
    {
        // The program writes the names as the table has them; any letter case is found too.
        for (size_t i = 0; i < colonne.size(); ++i)
            if (colonne[i].nome == nome)
                return int(i);
        for (size_t i = 0; i < colonne.size(); ++i)
            if (colonne[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    // The statement in `q`, prepared from `sql` when it is not yet; null with the error when the
    // connection is closed or the SQL does not prepare.
    Istruzione *istruzione(std::unique_ptr<Istruzione> &q, const std::function<QString()> &sql,
                           QString *errore)
    {
        sqlite3 *h = manigliaSqlite(QSqlDatabase::database(connessione, false));
        if (!h) {
            imposta(errore, QStringLiteral("Il database di %1 è chiuso").arg(tabella));
            return nullptr;
        }
        if (!q) {
            auto nuova = std::make_unique<Istruzione>();
            if (!nuova->prepara(h, sql(), errore))
                return nullptr;
            q = std::move(nuova);
        }
        return q.get();
    }

    Istruzione *istruzione(std::map<std::vector<bool>, std::unique_ptr<Istruzione>> &cache,
                           const std::vector<bool> &chiave, const std::function<QString()> &sql,
                           QString *errore)
    {
        return istruzione(cache[chiave], sql, errore);
    }

    // Reads the record with this rowid into `valori`.
    bool leggi(qint64 id, QString *errore)
    {
        Istruzione *q = istruzione(leggiRiga, [&] {
            return QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = ?").arg(tabella);
        }, errore);
        bool riga = false;
        if (!q || !q->esegui({id}, &riga, errore))
            return false;
        if (posizioni.empty())
            for (const Colonna &c : colonne) {
                int trovata = -1;
                for (int i = 0; i < q->colonne() && trovata < 0; ++i)
                    if (q->nomeColonna(i).compare(c.nome, Qt::CaseInsensitive) == 0)
                        trovata = i;
                posizioni.push_back(trovata);
            }
        corrente = riga;
        letto = corrente;
        if (corrente) {
            rowid = id;
            valori.assign(colonne.size(), QVariant());
            for (size_t i = 0; i < colonne.size(); ++i)
                if (posizioni[i] >= 0)
                    valori[i] = q->valore(posizioni[i]);
        }
        q->fine();
        return true;
    }

    // The current record with its fields read; false when there is none (any more).
    bool assicuraLettura(QString *errore)
    {
        if (corrente && !letto && !leggi(rowid, errore))
            return false;
        return corrente;
    }

    // A write outside a transaction is a commit of its own.
    void dopoScrittura()
    {
        if (giornale->commitNelLog)
            giornale->dopoScrittura(manigliaSqlite(QSqlDatabase::database(connessione, false)));
    }

    void chiudiModifica()
    {
        modo = Modo::Nessuno;
        pendenti.clear();
        toccati.clear();
        erroreCampo.clear();
    }
};

static void liberaIstruzioni(Recordset::Impl *r) { r->liberaIstruzioni(); }

Recordset::Impl::~Impl()
{
    if (registro) {
        auto &a = registro->aperti;
        a.erase(std::remove(a.begin(), a.end(), this), a.end());
    }
}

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
    rs->d->registro = m_recordsets;
    rs->d->giornale = m_giornale;
    m_recordsets->aperti.push_back(rs->d.get());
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
    // The key column's own collation applies, so a NOCASE key matches without letter case.
    Istruzione *q = d->istruzione(d->cerca, [&] {
        return QStringLiteral("SELECT rowid FROM \"%1\" WHERE \"%2\" = ? LIMIT 1").arg(d->tabella, c.nome);
    }, error);
    bool riga = false;
    if (!q || !q->esegui({valore}, &riga, error))
        return false;
    d->corrente = riga;
    d->letto = false;
    d->noMatch = !riga;
    if (riga)
        d->rowid = q->valore(0).toLongLong();
    q->fine();
    return true;
}

bool Recordset::noMatch() const { return d->noMatch; }

QString Recordset::motivoSolaLettura() const
{
    return solaLettura(manigliaSqlite(QSqlDatabase::database(d->connessione, false)));
}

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
    if (!d->assicuraLettura(nullptr))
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
    if (!d->assicuraLettura(nullptr)) {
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
    const std::vector<QVariant> valori = std::move(d->pendenti);
    const std::vector<bool> toccati = std::move(d->toccati);
    const QString erroreCampo = d->erroreCampo;
    d->chiudiModifica();
    if (!erroreCampo.isEmpty()) {
        imposta(error, erroreCampo);
        return false;
    }
    QStringList nomi;
    QVariantList parametri;
    for (size_t i = 0; i < d->colonne.size(); ++i)
        if (toccati[i]) {
            nomi << d->colonne[i].nome;
            parametri << valori[i];
        }
    Istruzione *q = nullptr;
    if (modo == Impl::Modo::Nuovo) {
        q = d->istruzione(d->inserimenti, toccati, [&] {
            if (nomi.isEmpty())
                return QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(d->tabella);
            return QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                .arg(d->tabella, nomi.join(QStringLiteral("\", \"")),
                     QStringList(nomi.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        }, error);
    } else {
        if (nomi.isEmpty())
            return true;
        q = d->istruzione(d->modifiche, toccati, [&] {
            return QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE rowid = ?")
                .arg(d->tabella, nomi.join(QStringLiteral("\" = ?, \"")));
        }, error);
        parametri << d->rowid;
    }
    if (!q || !q->esegui(parametri, nullptr, error))
        return false;
    // The written record becomes the current one, read back when a field of it is wanted.
    if (modo == Impl::Modo::Nuovo)
        d->rowid = q->ultimoInserito();
    q->fine();
    d->dopoScrittura();
    d->corrente = true;
    d->letto = false;
    return true;
}

bool Recordset::deleteRecord(QString *error)
{
    d->chiudiModifica();
    if (!d->corrente) {
        imposta(error, QStringLiteral("Nessun record corrente da eliminare in %1").arg(d->tabella));
        return false;
    }
    Istruzione *q = d->istruzione(d->elimina, [&] {
        return QStringLiteral("DELETE FROM \"%1\" WHERE rowid = ?").arg(d->tabella);
    }, error);
    if (!q || !q->esegui({d->rowid}, nullptr, error))
        return false;
    q->fine();
    d->dopoScrittura();
    d->corrente = false;
    d->letto = false;
    return true;
}

} // namespace piattaforma
