/*
 * Opens a database file read-only on a SQLite connection of its own and reads its schema at once,
 * so that a file holding no database is told apart from one that cannot be read. leggi hands each
 * row of a query to a callback through RigaLetta, a view over the statement's current row that
 * copies nothing. The first leggi begins a read transaction that lasts until the object is
 * destroyed, so every later read sees the file as it stood then. Database::leggiFile does a single
 * read of this kind, with its own connection.
 */
#include "platform/LetturaFile.h"
#include "platform/Database.h"
#include "platform/DatabaseInterno.h"
#include "platform/MotiviErrore.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QVariant>
#include <sqlite3.h>

namespace piattaforma {

using namespace interno;

int RigaLetta::colonne() const { return sqlite3_column_count(m_stmt); }

QString RigaLetta::nome(int i) const
{
    return QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_name16(m_stmt, i)));
}

bool RigaLetta::nullo(int i) const { return sqlite3_column_type(m_stmt, i) == SQLITE_NULL; }

QUtf8StringView RigaLetta::testo(int i) const
{
    // SQLite gives a null pointer for a NULL value: that becomes an empty view. The bytes stay
    // valid only until the statement steps or resets.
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
        // The ISO "YYYY-MM-DD" is rearranged into "DD/MM/YYYY" by copying bytes; it is used only
        // once the checks below pass.
        char giorno[10] = {c[8], c[9], '/', c[5], c[6], '/', c[0], c[1], c[2], c[3]};
        const auto numero = [](const char *d, int n) {
            int v = 0;
            for (int k = 0; k < n; ++k) {
                // Any byte that is not a digit gives -1, which QDate::isValid rejects, so the text
                // falls through to the general path.
                if (d[k] < '0' || d[k] > '9') return -1;
                v = v * 10 + (d[k] - '0');
            }
            return v;
        };
        if (c[4] == '-' && c[7] == '-' && QDate::isValid(numero(c, 4), numero(c + 5, 2), numero(c + 8, 2)))
            return QString::fromLatin1(giorno, 10);
    }
    // Texts that are not a ten-byte ISO date go through Database::dateTextFromIso; when that gives
    // nothing, the raw text is shown.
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
    if (!fileDaAprire(percorso, &m_errore)) {
        // A path that exists but cannot be opened counts as no database; a missing path does not.
        m_nonDatabase = QFileInfo::exists(percorso);
        return;
    }
    // The connection lives with this object, on this thread: the engine's locks on every value
    // read would be wasted. The schema is read at once: that is where a file that is no database,
    // or that cannot be read, shows. -1 when the file does not open at all, -2 for a file to read as
    // it stands.
    const auto apri = [&](const QByteArray &nome, int opzioni) {
        // Each attempt closes the previous handle first, so the second attempt replaces the first
        // connection.
        sqlite3_close_v2(m_h);
        m_h = nullptr;
        if (sqlite3_open_v2(nome.constData(), &m_h, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | opzioni,
                            nullptr) != SQLITE_OK) {
            // motivoNoto may have no wording for the code, and m_h may be null when SQLite could
            // not even allocate it; both cases fall back to SQLite's message.
            m_errore = m_h ? motivoNoto(sqlite3_extended_errcode(m_h), percorso, sqlite3_system_errno(m_h))
                           : QString();
            if (m_errore.isEmpty())
                m_errore = QStringLiteral("Impossibile aprire %1: %2")
                               .arg(percorso, QString::fromUtf8(m_h ? sqlite3_errmsg(m_h) : ""));
            return -1;
        }
        registraFile(this, m_h, percorso);
        // The URI attempt skips this test, so a file that is to be read as it stands is tried at
        // most twice.
        if (!(opzioni & SQLITE_OPEN_URI) && modoLogSenzaLog(m_h, percorso))
            return -2;
        // A write in progress on the program's own connection holds the file for a moment.
        sqlite3_busy_timeout(m_h, 5000);
        const int esito = sqlite3_exec(m_h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (esito != SQLITE_OK)
            m_errore = erroreLettura(m_h, esito, percorso);
        // The primary code is the low byte of the extended one.
        m_nonDatabase = (esito & 0xff) == SQLITE_NOTADB;
        return esito;
    };
    int esito = apri(QFile::encodeName(percorso), 0);
    if (esito == -2)
        esito = apri(nomeComeSta(percorso).toUtf8(), SQLITE_OPEN_URI);
    // On any failure m_h is left null, so aperta reports m_errore.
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
    // Ends the read transaction begun by leggi.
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
    // The callback sees the current row before each step. Its returning false stops the loop and
    // still counts as success.
    while (presente && riga(vista)) {
        const int esito = sqlite3_step(q.stmt());
        presente = esito == SQLITE_ROW;
        if (esito != SQLITE_ROW && esito != SQLITE_DONE) {
            imposta(error, motivoErrore(m_h, QString::fromUtf8(sqlite3_errmsg(m_h))));
            ok = false;
            break;
        }
    }
    // Resetting releases the statement's read of the file; the Istruzione destructor then
    // finalizes it.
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

} // namespace piattaforma
