#include "platform/DatabaseInterno.h"
#include "platform/DateIso.h"
#include "platform/FileAccanto.h"
#include "platform/GuastiDelDisco.h"
#include "platform/MotiviSqlite.h"
#include "platform/Sguardo.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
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

std::optional<std::vector<Colonna>> colonneTabella(const QSqlDatabase &db, const QString &tabella, QString *errore,
                                                   TipoMotivo *tipo)
{
    std::vector<Colonna> colonne;
    if (!identificatoreValido(tabella))
        return colonne;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(tabella)))
        while (q.next())
            colonne.push_back({q.value(1).toString(), tipoDichiarato(q.value(2).toString()),
                               q.value(5).toInt() > 0});
    if (q.lastError().isValid()) {
        motivoQuery(q, errore, tipo);
        return std::nullopt;
    }
    return colonne;
}

void motivoQuery(const QSqlQuery &q, QString *errore, TipoMotivo *tipo)
{
    sqlite3 *h = manigliaSqlite(q.driver());
    imposta(errore, motivoErrore(h, q.lastError().text()));
    if (tipo) *tipo = tipoErrore(h);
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
    // A log that could not be looked at may be there: SQLite looks for it itself.
    if (!guarda(percorso + CodaRegistro).assente() ||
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

// SQLite's quick check of the file of `h`. The check reports what it finds as rows, "ok" alone when
// it finds nothing wrong, and fails outright on a file it cannot make sense of at all or whose first
// page does not read. A page that the disk failed to give is reported as a row too, like a damaged
// one: the reads that the system failed meanwhile tell the two apart.
EsitoControllo controlloRapido(sqlite3 *h, const QString &percorso, QString *motivo, TipoMotivo *tipo)
{
    const auto esito = [&](EsitoControllo e, const QString &testo, TipoMotivo t) {
        imposta(motivo, testo);
        if (tipo) *tipo = t;
        return e;
    };
    if (!h)
        return esito(EsitoControllo::NonFatto, QStringLiteral("Il file %1 non è aperto").arg(percorso), {});
    const LettureFallite prima = lettureFallite();
    sqlite3_stmt *s = nullptr;
    int passo = sqlite3_prepare_v2(h, "PRAGMA quick_check", -1, &s, nullptr);
    if (passo == SQLITE_OK)
        passo = sqlite3_step(s);
    const bool integro =
        passo == SQLITE_ROW && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)), "ok") == 0;
    const int codice = passo == SQLITE_ROW ? SQLITE_OK : sqlite3_extended_errcode(h), sistema = sqlite3_system_errno(h);
    sqlite3_finalize(s);
    const LettureFallite dopo = lettureFallite();
    if (dopo.quante != prima.quante)
        return esito(EsitoControllo::NonLetto, motivoNoto(SQLITE_IOERR_READ, percorso, dopo.errore),
                     {TipoMotivo::Sistema, dopo.errore});
    if (integro)
        return EsitoControllo::Integro;
    if (passo == SQLITE_ROW || (codice & 0xff) == SQLITE_CORRUPT || (codice & 0xff) == SQLITE_NOTADB)
        return esito(EsitoControllo::Danneggiato, testoDanneggiato(percorso), {TipoMotivo::Danneggiato});
    const QString noto = motivoNoto(codice, percorso, sistema);
    return esito(tipoNoto(codice, sistema).sistema() ? EsitoControllo::NonLetto : EsitoControllo::NonFatto,
                 noto.isEmpty() ? QStringLiteral("Il file %1 non può essere controllato: %2")
                                      .arg(percorso, QString::fromUtf8(sqlite3_errstr(codice)))
                                : noto,
                 tipoNoto(codice, sistema));
}

} // namespace interno

} // namespace piattaforma
