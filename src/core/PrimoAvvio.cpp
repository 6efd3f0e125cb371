#include "core/PrimoAvvio.h"
#include "platform/Database.h"
#include "platform/DateIso.h"
#include "platform/FileAccanto.h"
#include "platform/Sguardo.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <functional>

using namespace piattaforma;

namespace {
const char *const RuoteCampi[] = {"Ba", "Ca", "Fi", "Ge", "Mi", "Na", "Pa", "Ro", "To", "Ve", "Nz"};

bool esegui(Database &db, const QString &sql, const QVariantList &p, QString *errore)
{
    return db.execute(sql, p, errore);
}

void imposta(QString *errore, const QString &testo)
{
    if (errore) *errore = testo;
}

// Commits the work of `db`, or says why not and takes it back.
bool conferma(Database &db, QString *errore)
{
    QString motivo;
    if (db.commit(&motivo)) return true;
    imposta(errore, QStringLiteral("salvataggio non riuscito: %1").arg(motivo));
    db.rollback();
    return false;
}

// Closes the database and makes sure that it stands in its file alone, ready to be renamed whole:
// every commit is in the file itself once it is reported done, and a journal left beside the file
// (a write that was not ended) would not follow the rename, so the file is refused.
bool chiudiInUnFile(std::unique_ptr<Database> db, QString *errore)
{
    const QString percorso = db->path();
    db.reset();
    for (const QLatin1String coda : {CodaGiornale, CodaRegistro}) {
        const Sguardo registro = guarda(percorso + coda);
        if (registro.nonVisto()) {
            imposta(errore, registro.testo());
            return false;
        }
        if (registro.presente()) {
            imposta(errore, QStringLiteral("il giornale delle scritture non è stato chiuso"));
            return false;
        }
    }
    return true;
}

void rimuoviConRegistri(const QString &percorso)
{
    QFile::remove(percorso);
    for (const QLatin1String coda : CodeAccanto) QFile::remove(percorso + coda);
}

// Builds the database of `percorso` in a file beside it and renames it into place only when it is
// complete: a start interrupted halfway (the program killed, the disk full) leaves no half-built
// file that every later start would take for a good one, and the next start simply builds anew.
bool creaAParte(const QString &percorso, const std::function<bool(Database &, QString *)> &riempi,
                QString *errore)
{
    const QString provvisorio = percorso + QStringLiteral(".nuovo");
    rimuoviConRegistri(provvisorio);   // left by a start that was interrupted
    QString motivo;
    std::unique_ptr<Database> db = Database::create(provvisorio, &motivo);
    bool ok = db && riempi(*db, &motivo) && chiudiInUnFile(std::move(db), &motivo);
    db.reset();
    if (ok && !QFile::rename(provvisorio, percorso)) {
        ok = false;
        motivo = QStringLiteral("impossibile rinominare %1").arg(provvisorio);
    }
    if (!ok) {
        rimuoviConRegistri(provvisorio);
        QString testo = QStringLiteral("%1 non creato: %2").arg(QFileInfo(percorso).fileName(), motivo);
        // A folder that this user may not write (another user's, the system's, one on a read-only disk):
        // nothing is made there, and the user is told where the program can make its files.
        const QString cartella = QFileInfo(percorso).absolutePath();
        if (scrivibile(cartella).assente())
            testo += QStringLiteral(".\nLa cartella %1 non può essere scritta: avviare il programma da una cartella "
                                    "che l'utente può scrivere, o dare all'utente il permesso di scrivere in questa "
                                    "cartella.")
                         .arg(cartella);
        imposta(errore, testo);
    }
    return ok;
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
    return creaAParte(percorso, [&](Database &db, QString *e) {
        if (!db.transaction(e)) return false;
        bool ok = esegui(db, "CREATE TABLE IF NOT EXISTS ParametriProgramma ("
                             "Parametro TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, "
                             "Valore1 TEXT, Valore2 TEXT)", {}, e)
            && esegui(db, "CREATE TABLE IF NOT EXISTS Ambatadinamica ("
                          "Denominazione TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, "
                          "Estrazione INTEGER, Ruotericavo TEXT, Ruotegioco TEXT, Posizioni TEXT, "
                          "Numerospia TEXT, Presenze REAL, Colpi REAL, Matrice TEXT, "
                          "Utilizzasomme INTEGER, Riga1 TEXT, Riga2 TEXT, Riga3 TEXT, Riga4 TEXT, "
                          "Riga5 TEXT)", {}, e);
        for (const auto &r : righe) {
            if (!ok) break;
            ok = esegui(db, "INSERT OR IGNORE INTO ParametriProgramma (Parametro, Valore1, Valore2) "
                            "VALUES (?, ?, NULL)", {r.first, r.second}, e);
        }
        if (!ok) {
            db.rollback();
            return false;
        }
        return conferma(db, e);
    }, errore);
}

bool creaArchivioDemo(const QString &percorso, QString *errore)
{
    QFile f(QStringLiteral(":/data/archivio-1939-2023.txt"));
    if (!f.open(QIODevice::ReadOnly)) {
        imposta(errore, QStringLiteral("Archivio dimostrativo mancante"));
        return false;
    }
    return creaAParte(percorso, [&](Database &db, QString *e) {
        if (!creaTabellaArchivio(db, e)) return false;
        if (!db.transaction(e)) return false;
        const QString oggi = QDate::currentDate().toString("dd/MM/yyyy");
        const QString ora = QTime::currentTime().toString("HH:mm:ss");
        QString sql = "INSERT INTO EstrazioniLotto (DataEstrazione";
        for (const char *c : RuoteCampi) sql += QStringLiteral(", \"%1\"").arg(QLatin1String(c));
        sql += ", datareg, orareg) VALUES (?" + QString(", ?").repeated(13) + ")";
        // Published layout: the date, a blank, then eleven 14-character wheel fields each followed
        // by a blank (all blanks for a wheel not drawn that day).
        while (!f.atEnd()) {
            const QString riga = QString::fromLatin1(f.readLine()).trimmed();
            if (riga.size() < 10) continue;
            const QString iso = isoFromDateText(riga.left(10));
            if (iso.isEmpty()) continue;
            QVariantList valori{iso};
            // The fields keep the published characters, blanks of a wheel not drawn included, as
            // an update from the same file would store them: a later check then finds nothing to
            // correct.
            for (int k = 0; k < 11; ++k) valori << riga.mid(11 + 15 * k, 14);
            valori << isoFromDateText(oggi) << ora;
            if (!db.execute(sql, valori, e)) {
                db.rollback();
                return false;
            }
        }
        return conferma(db, e);
    }, errore);
}

bool preparaPrimoAvvio(const QString &cartella, QString *errore, bool *nonVisto)
{
    // Only a file that is not there is made: where the system could not look, nothing is made.
    const auto nonVista = [&](const Sguardo &s) {
        imposta(errore, s.testo());
        if (nonVisto) *nonVisto = true;
        return false;
    };
    const QString impostazioni = cartella + '/' + NomeDatabaseImpostazioni;
    const Sguardo giaFatte = guarda(impostazioni);
    if (giaFatte.presente()) return true;
    if (giaFatte.nonVisto()) return nonVista(giaFatte);
    const QString archivio = cartella + '/' + NomeArchivioDemo;
    const Sguardo demo = guarda(archivio);
    if (demo.nonVisto()) return nonVista(demo);
    if (demo.assente() && !creaArchivioDemo(archivio, errore)) return false;
    return creaDatabaseImpostazioni(impostazioni, archivio, errore);
}
