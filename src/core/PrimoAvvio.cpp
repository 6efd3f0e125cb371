#include "core/PrimoAvvio.h"
#include "platform/Database.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

namespace {
const char *const RuoteCampi[] = {"Ba", "Ca", "Fi", "Ge", "Mi", "Na", "Pa", "Ro", "To", "Ve", "Nz"};

bool esegui(Database &db, const QString &sql, const QVariantList &p, QString *errore)
{
    return db.execute(sql, p, errore);
}
}

bool creaTabellaArchivio(Database &db, QString *errore)
{
    QString campi;
    for (const char *c : RuoteCampi) campi += QStringLiteral(", \"%1\" TEXT").arg(QLatin1String(c));
    return esegui(db, QStringLiteral("CREATE TABLE IF NOT EXISTS EstrazioniLotto ("
                                     "DataEstrazione DATE NOT NULL PRIMARY KEY%1, "
                                     "datareg DATE, orareg TIME)").arg(campi), {}, errore)
        && esegui(db, QStringLiteral(
                          "CREATE VIEW IF NOT EXISTS Query_AAMMGG AS SELECT DataEstrazione, "
                          "CAST(substr(DataEstrazione, 1, 4) AS INTEGER) AS A, "
                          "CAST(substr(DataEstrazione, 6, 2) AS INTEGER) AS M, "
                          "CAST(substr(DataEstrazione, 9, 2) AS INTEGER) AS G "
                          "FROM EstrazioniLotto"), {}, errore);
}

bool creaDatabaseImpostazioni(const QString &percorso, const QString &percorsoArchivio, QString *errore)
{
    std::unique_ptr<Database> db = Database::create(percorso, errore);
    if (!db) return false;
    const QString casa = QDir::homePath();
    const QList<QPair<QString, QString>> righe = {
        {"PercorsoArchivio", QDir::toNativeSeparators(percorsoArchivio)},
        {"EstrazioneIniziale", "1"},
        {"IndirizzoInternet", "http://www.archiviomorgalti.it"},
        {"PercorsoDati.iii", QDir::toNativeSeparators(QFileInfo(percorso).absolutePath() + "/Dati.iii")},
        // Where the published archive is downloaded from (host[:port]) and where the other
        // program's archive file is written: settings, so a user can point them elsewhere.
        {"HostArchivio", "www.archiviomorgalti.it"},
        {"PercorsoDATI32", QDir::toNativeSeparators(casa + "/MRGT3/DATI32.III")},
    };
    if (!db->transaction()) return false;
    bool ok = esegui(*db, "CREATE TABLE IF NOT EXISTS ParametriProgramma ("
                          "Parametro TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, "
                          "Valore1 TEXT, Valore2 TEXT)", {}, errore)
        && esegui(*db, "CREATE TABLE IF NOT EXISTS Ambatadinamica ("
                       "Denominazione TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, "
                       "Estrazione INTEGER, Ruotericavo TEXT, Ruotegioco TEXT, Posizioni TEXT, "
                       "Numerospia TEXT, Presenze REAL, Colpi REAL, Matrice TEXT, "
                       "Utilizzasomme INTEGER, Riga1 TEXT, Riga2 TEXT, Riga3 TEXT, Riga4 TEXT, "
                       "Riga5 TEXT)", {}, errore);
    for (const auto &r : righe) {
        if (!ok) break;
        ok = esegui(*db, "INSERT OR IGNORE INTO ParametriProgramma (Parametro, Valore1, Valore2) "
                         "VALUES (?, ?, NULL)", {r.first, r.second}, errore);
    }
    if (!ok) {
        db->rollback();
        return false;
    }
    return db->commit();
}

bool creaArchivioDemo(const QString &percorso, QString *errore)
{
    QFile f(QStringLiteral(":/data/archivio-1939-2023.txt"));
    if (!f.open(QIODevice::ReadOnly)) {
        if (errore) *errore = QStringLiteral("Archivio dimostrativo mancante");
        return false;
    }
    std::unique_ptr<Database> db = Database::create(percorso, errore);
    if (!db || !creaTabellaArchivio(*db, errore) || !db->transaction()) return false;
    const QString oggi = QDate::currentDate().toString("dd/MM/yyyy");
    const QString ora = QTime::currentTime().toString("HH:mm:ss");
    QString sql = "INSERT INTO EstrazioniLotto (DataEstrazione";
    for (const char *c : RuoteCampi) sql += QStringLiteral(", \"%1\"").arg(QLatin1String(c));
    sql += ", datareg, orareg) VALUES (?" + QString(", ?").repeated(13) + ")";
    // Published layout: the date, a blank, then eleven 14-character wheel fields each followed by
    // a blank (all blanks for a wheel not drawn that day).
    while (!f.atEnd()) {
        const QString riga = QString::fromLatin1(f.readLine()).trimmed();
        if (riga.size() < 10) continue;
        const QString iso = Database::isoFromDateText(riga.left(10));
        if (iso.isEmpty()) continue;
        QVariantList valori{iso};
        // The fields keep the published characters, blanks of a wheel not drawn included, as an
        // update from the same file would store them: a later check then finds nothing to correct.
        for (int k = 0; k < 11; ++k) valori << riga.mid(11 + 15 * k, 14);
        valori << Database::isoFromDateText(oggi) << ora;
        if (!db->execute(sql, valori, errore)) {
            db->rollback();
            return false;
        }
    }
    return db->commit();
}

bool preparaPrimoAvvio(const QString &cartella, QString *errore)
{
    const QString impostazioni = cartella + '/' + NomeDatabaseImpostazioni;
    if (QFileInfo::exists(impostazioni)) return true;
    const QString archivio = cartella + '/' + NomeArchivioDemo;
    if (!QFileInfo::exists(archivio) && !creaArchivioDemo(archivio, errore)) return false;
    return creaDatabaseImpostazioni(impostazioni, archivio, errore);
}
