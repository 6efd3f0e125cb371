#include "platform/DatabaseInterno.h"
#include "platform/DateIso.h"
#include "platform/FileAccanto.h"
#include "platform/MotiviSqlite.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QUrl>
#include <sqlite3.h>

namespace piattaforma {

namespace interno {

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

} // namespace

bool identificatoreValido(const QString &nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(nome).hasMatch();
}

QVariant formaLetta(TipoColonna tipo, const QVariant &v)
{
    if (tipo == TipoColonna::Data && !v.isNull()) {
        const QString testo = dateTextFromIso(v.toString());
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

// Whether the file of the connection `h`, open and not read yet, is in write-ahead-log mode with no
// log beside it. A connection that only reads cannot take such a file back to the rollback journal:
// its first read would leave an empty log and its index beside the file (or fail where they cannot
// be made: read-only storage). With no log, the file itself holds everything, and a reader reads it
// as it stands, without log and locks, through nomeComeSta(). The header is read through SQLite's
// own descriptor of the file: no other is ever opened on a database file.
bool modoLogSenzaLog(sqlite3 *h, const QString &percorso)
{
    sqlite3_file *f = nullptr;
    if (QFileInfo::exists(percorso + CodaRegistro) ||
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

} // namespace piattaforma
