#pragma once
// What the files of the database layer share among themselves, and nothing outside the layer
// includes: the columns of a table and the forms their values are read in, the SQLite handle under
// a Qt connection, and the reads made on a connection's file as it stands.
#include "platform/AperturaDatabase.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

class QSqlDriver;
class QSqlQuery;
struct sqlite3;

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

// What a reader sees: dates as "DD/MM/YYYY", times as "HH:MM:SS"; anything else as stored.
QVariant formaLetta(TipoColonna tipo, const QVariant &v);

// The columns of `tabella` as the file declares them; none for a name that is no identifier or a
// table that is not there. Nothing, with the reason and its kind, when the file could not be read.
std::optional<std::vector<Colonna>> colonneTabella(const QSqlDatabase &db, const QString &tabella,
                                                   QString *errore = nullptr, TipoMotivo *tipo = nullptr);

// The reason of the failure of `q`, and its kind, taken as the failure returns.
void motivoQuery(const QSqlQuery &q, QString *errore, TipoMotivo *tipo);

// The SQLite handle under a Qt driver, null when the driver is not an open SQLite one.
sqlite3 *manigliaSqlite(const QSqlDriver *driver);
sqlite3 *manigliaSqlite(const QSqlDatabase &db);

// Whether the file of the connection `h`, open and not read yet, is in write-ahead-log mode with no
// log beside it: such a file is read as it stands, under nomeComeSta().
bool modoLogSenzaLog(sqlite3 *h, const QString &percorso);
QString nomeComeSta(const QString &percorso);
// SQLite's quick check, a read of every page of the file of `h`; what it found other than whole
// pages is told in `motivo`, naming the file by `percorso`, and its kind in `tipo`.
EsitoControllo controlloRapido(sqlite3 *h, const QString &percorso, QString *motivo, TipoMotivo *tipo);

} // namespace interno

} // namespace piattaforma
