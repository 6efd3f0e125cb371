#include "platform/CompagniDelFile.h"
#include "platform/ConnessioneSolaLettura.h"
#include "platform/ConnessioniAperte.h"
#include "platform/ControlloSuCopia.h"
#include "platform/DataControl.h"
#include "platform/Database.h"
#include "platform/DateIso.h"
#include "platform/FileProtetti.h"
#include "platform/Giornale.h"
#include "platform/Sguardo.h"
#include "../altroprogramma/altro_programma.h"
#include "../altroprogramma/prova_separata.h"
#include "database_con_il_log.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <utility>

using namespace piattaforma;

namespace {

// The first bytes of a file that no connection holds open.
QByteArray intestazione(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.read(100) : QByteArray();
}

// A fresh archive and settings table in a temporary folder, with the program's own schemas.
struct DatabaseDiProva : ::testing::Test
{
    QTemporaryDir cartella;
    std::unique_ptr<Database> db;

    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        QString errore;
        db = Database::create(cartella.filePath(QStringLiteral("prova.mdb")), &errore);
        ASSERT_TRUE(db) << errore.toStdString();
        ASSERT_TRUE(db->execute(QStringLiteral(
            "CREATE TABLE EstrazioniLotto (DataEstrazione DATE PRIMARY KEY, Ba TEXT, Ca TEXT, "
            "Fi TEXT, Ge TEXT, Mi TEXT, Na TEXT, Pa TEXT, Ro TEXT, \"To\" TEXT, Ve TEXT, Nz TEXT, "
            "datareg DATE, orareg TIME)")));
        ASSERT_TRUE(db->execute(QStringLiteral(
            "CREATE TABLE ParametriProgramma (Parametro TEXT COLLATE NOCASE PRIMARY KEY, "
            "Valore1 TEXT, Valore2 TEXT)")));
    }

    void aggiungiEstrazione(Recordset &rs, const QVariant &data, const QString &ba)
    {
        rs.addNew();
        rs.setField(QStringLiteral("DataEstrazione"), data);
        rs.setField(QStringLiteral("Ba"), ba);
        QString errore;
        ASSERT_TRUE(rs.update(&errore)) << errore.toStdString();
    }

    int conta(const QString &tabella)
    {
        int n = -1;
        db->query(QStringLiteral("SELECT count(*) FROM %1").arg(tabella), {},
                  [&](const QSqlQuery &q) { n = q.value(0).toInt(); return true; });
        return n;
    }
};

} // namespace

TEST_F(DatabaseDiProva, SeekAddNewEditUpdateDelete)
{
    auto rs = db->openTable(QStringLiteral("EstrazioniLotto"));
    ASSERT_TRUE(rs);
    aggiungiEstrazione(*rs, QStringLiteral("05/01/2023"), QStringLiteral("05-17-33-48-90"));

    ASSERT_TRUE(rs->seek(QStringLiteral("="), QStringLiteral("05/01/2023")));
    EXPECT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field(QStringLiteral("ba")).toString(), QStringLiteral("05-17-33-48-90"));
    EXPECT_EQ(rs->field(QStringLiteral("DataEstrazione")).toString(), QStringLiteral("05/01/2023"));

    rs->edit();
    rs->setField(QStringLiteral("Ba"), QStringLiteral("01-02-03-04-05"));
    rs->setField(QStringLiteral("orareg"), QTime(21, 5, 7));
    rs->setField(QStringLiteral("datareg"), QDate(2023, 1, 6));
    ASSERT_TRUE(rs->update());
    ASSERT_TRUE(rs->seek(QStringLiteral("="), QDate(2023, 1, 5)));
    EXPECT_EQ(rs->field(QStringLiteral("Ba")).toString(), QStringLiteral("01-02-03-04-05"));
    EXPECT_EQ(rs->field(QStringLiteral("orareg")).toString(), QStringLiteral("21:05:07"));
    EXPECT_EQ(rs->field(QStringLiteral("datareg")).toString(), QStringLiteral("06/01/2023"));

    ASSERT_TRUE(rs->deleteRecord());
    ASSERT_TRUE(rs->seek(QStringLiteral("="), QStringLiteral("05/01/2023")));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(conta(QStringLiteral("EstrazioniLotto")), 0);
}

TEST_F(DatabaseDiProva, DateStoredIsoReadBackAsDayMonthYearInDateOrder)
{
    auto rs = db->openTable(QStringLiteral("EstrazioniLotto"));
    // Inserted out of order, and in an order that text comparison of DD/MM/YYYY would get wrong.
    aggiungiEstrazione(*rs, QStringLiteral("02/01/2024"), QStringLiteral("a"));
    aggiungiEstrazione(*rs, QDate(2023, 12, 30), QStringLiteral("b"));
    aggiungiEstrazione(*rs, QStringLiteral("31/01/2023"), QStringLiteral("c"));

    QStringList date, grezze;
    ASSERT_TRUE(db->query(QStringLiteral("SELECT EstrazioniLotto.DataEstrazione, EstrazioniLotto.Ba "
                                         "From EstrazioniLotto ORDER BY EstrazioniLotto.DataEstrazione"),
                          {}, [&](const QSqlQuery &q) {
                              date << q.value(0).toString() + q.value(1).toString();
                              return true;
                          }));
    EXPECT_EQ(date, (QStringList{"31/01/2023c", "30/12/2023b", "02/01/2024a"}));
    db->query(QStringLiteral("SELECT DataEstrazione || '' FROM EstrazioniLotto ORDER BY 1"), {},
              [&](const QSqlQuery &q) { grezze << q.value(0).toString(); return true; });
    EXPECT_EQ(grezze, (QStringList{"2023-01-31", "2023-12-30", "2024-01-02"}));

    struct { const char *testo, *iso; } casi[] = {
        {"05/01/2023", "2023-01-05"}, {"29/02/2024", "2024-02-29"}, {"29/02/2023", ""},
        {"5/1/2023", ""}, {"2023-01-05", ""}, {"32/01/2023", ""}, {"", ""}, {"abc", ""},
        {"05/01/-023", ""}, {"0a/01/2023", ""}, {" 05/01/2023 ", "2023-01-05"},
    };
    for (auto c : casi)
        EXPECT_EQ(isoFromDateText(QString::fromLatin1(c.testo)), QString::fromLatin1(c.iso)) << c.testo;
    EXPECT_EQ(dateTextFromIso(QStringLiteral("2023-01-05")), QStringLiteral("05/01/2023"));
    EXPECT_EQ(dateTextFromIso(QStringLiteral("2023-02-30")), QString());
    EXPECT_EQ(dateTextFromIso(QStringLiteral("2023-01-05T00:00:00")), QStringLiteral("05/01/2023"));
    EXPECT_EQ(dateTextFromIso(QStringLiteral("-023-01-05")), QString());
}

TEST_F(DatabaseDiProva, SeekOrWriteOfTextThatIsNoDateIsAnError)
{
    auto rs = db->openTable(QStringLiteral("EstrazioniLotto"));
    aggiungiEstrazione(*rs, QStringLiteral("05/01/2023"), QStringLiteral("x"));
    for (const char *testo : {"31/02/2023", "ieri", "", "05-01-2023"}) {
        QString errore;
        EXPECT_FALSE(rs->seek(QStringLiteral("="), QString::fromLatin1(testo), &errore)) << testo;
        EXPECT_FALSE(errore.isEmpty()) << testo;
    }
    rs->addNew();
    rs->setField(QStringLiteral("DataEstrazione"), QStringLiteral("99/99/2023"));
    QString errore;
    EXPECT_FALSE(rs->update(&errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_EQ(conta(QStringLiteral("EstrazioniLotto")), 1);
}

TEST_F(DatabaseDiProva, ParametroFoundWithoutLetterCaseAndWrittenBack)
{
    auto rs = db->openTable(QStringLiteral("ParametriProgramma"));
    ASSERT_TRUE(rs->setIndex(QStringLiteral("primarykey")));
    EXPECT_FALSE(rs->setIndex(QStringLiteral("Denominazione")));
    ASSERT_TRUE(rs->setIndex(QStringLiteral("PrimaryKey")));
    rs->addNew();
    rs->setField(QStringLiteral("Parametro"), QStringLiteral("IndirizzoInternet"));
    rs->setField(QStringLiteral("Valore1"), QStringLiteral("http://vecchio"));
    ASSERT_TRUE(rs->update());

    ASSERT_TRUE(rs->seek(QStringLiteral("="), QStringLiteral("Indirizzointernet")));
    ASSERT_FALSE(rs->noMatch());
    rs->edit();
    rs->setField(QStringLiteral("Valore1"), QStringLiteral("http://nuovo"));
    ASSERT_TRUE(rs->update());
    ASSERT_TRUE(rs->seek(QStringLiteral("="), QStringLiteral("INDIRIZZOINTERNET")));
    EXPECT_EQ(rs->field(QStringLiteral("Valore1")).toString(), QStringLiteral("http://nuovo"));
    EXPECT_TRUE(rs->field(QStringLiteral("Valore2")).isNull());
    ASSERT_TRUE(rs->seek(QStringLiteral("="), QStringLiteral("PercorsoArchivio")));
    EXPECT_TRUE(rs->noMatch());
}

TEST_F(DatabaseDiProva, DuplicateKeyRefusedAndTableUnchanged)
{
    auto rs = db->openTable(QStringLiteral("ParametriProgramma"));
    rs->addNew();
    rs->setField(QStringLiteral("Parametro"), QStringLiteral("Config"));
    rs->setField(QStringLiteral("Valore1"), QStringLiteral("primo"));
    ASSERT_TRUE(rs->update());
    rs->addNew();
    rs->setField(QStringLiteral("Parametro"), QStringLiteral("CONFIG"));
    rs->setField(QStringLiteral("Valore1"), QStringLiteral("secondo"));
    // Refused in the program's words, by a recordset and by a statement alike.
    const QString doppia = "Esiste già un record con la stessa chiave (ParametriProgramma.Parametro)";
    QString errore;
    EXPECT_FALSE(rs->update(&errore));
    EXPECT_EQ(errore, doppia) << errore.toStdString();
    errore.clear();
    EXPECT_FALSE(db->execute("INSERT INTO ParametriProgramma (Parametro) VALUES (?)", {"config"}, &errore));
    EXPECT_EQ(errore, doppia) << errore.toStdString();
    EXPECT_EQ(conta(QStringLiteral("ParametriProgramma")), 1);
    ASSERT_TRUE(rs->seek(QStringLiteral("="), QStringLiteral("config")));
    EXPECT_EQ(rs->field(QStringLiteral("Valore1")).toString(), QStringLiteral("primo"));
}

TEST_F(DatabaseDiProva, QuotesInValuesAreDataNotSql)
{
    const QString valori[] = {QStringLiteral("O'Brien"), QStringLiteral("\"; DROP TABLE ParametriProgramma; --"),
                              QStringLiteral("x'); DELETE FROM EstrazioniLotto; --")};
    auto rs = db->openTable(QStringLiteral("ParametriProgramma"));
    for (const QString &v : valori) {
        rs->addNew();
        rs->setField(QStringLiteral("Parametro"), v);
        rs->setField(QStringLiteral("Valore1"), v);
        ASSERT_TRUE(rs->update()) << v.toStdString();
    }
    for (const QString &v : valori) {
        ASSERT_TRUE(rs->seek(QStringLiteral("="), v));
        ASSERT_FALSE(rs->noMatch()) << v.toStdString();
        EXPECT_EQ(rs->field(QStringLiteral("Valore1")).toString(), v);
    }
    EXPECT_EQ(conta(QStringLiteral("ParametriProgramma")), 3);
    int n = 0;
    db->query(QStringLiteral("SELECT Valore1 FROM ParametriProgramma WHERE Parametro = ?"), {valori[1]},
              [&](const QSqlQuery &q) { n += q.value(0).toString() == valori[1]; return true; });
    EXPECT_EQ(n, 1);
    // Names go into SQL text, so anything but an identifier is refused.
    EXPECT_FALSE(db->openTable(QStringLiteral("ParametriProgramma; DROP TABLE x")));
    EXPECT_FALSE(db->openTable(QStringLiteral("Inesistente")));
}

// A write whose journal would be made at a name that is a link to nothing there: SQLite follows no link
// at a journal's name, and the refusal says that the name is a link and what to do, never a loop of
// links; nothing is written, and the link stays as it was, leading nowhere.
TEST_F(DatabaseDiProva, UnGiornaleDaFareSuUnCollegamentoSiDiceTale)
{
    const QString file = cartella.filePath("prova.mdb"), giornale = file + "-journal";
    ASSERT_TRUE(QFile::link(cartella.filePath("altrove"), giornale));
    QString errore;
    EXPECT_FALSE(db->execute("INSERT INTO ParametriProgramma (Parametro) VALUES ('Nuovo')", {}, &errore));
    EXPECT_EQ(errore.toStdString(),
              ("Il file " + file + " non può essere scritto: il giornale della scrittura (" + giornale + ") non può "
               "essere creato: il suo nome è un collegamento, che il programma non segue per il giornale di un "
               "database: togliere il collegamento o spostarlo in un'altra cartella").toStdString());
    EXPECT_EQ(conta("ParametriProgramma"), 0);
    EXPECT_EQ(QFileInfo(giornale).symLinkTarget(), cartella.filePath("altrove"));
    EXPECT_FALSE(QFileInfo::exists(cartella.filePath("altrove")));
}

TEST(Database, OpenOfMissingOrNonDatabaseFileFails)
{
    QTemporaryDir cartella;
    const QString testo = cartella.filePath(QStringLiteral("testo.mdb"));
    QFile f(testo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Questo non è un database, ma un file di testo qualunque.\r\n");
    f.close();
    const QString vuoto = cartella.filePath(QStringLiteral("vuoto.mdb"));
    QFile(vuoto).open(QIODevice::WriteOnly);

    // Names that lead to no plain file, told by what they are, by the name given, and never
    // opened: a queue with no writer would hold the open for ever, a device would be read without
    // end.
    QTemporaryDir speciali;
    const QString coda = speciali.filePath("coda.mdb"), versoZero = speciali.filePath("zero.mdb");
    ASSERT_EQ(::mkfifo(QFile::encodeName(coda).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", versoZero));

    // Told apart by SQLite's own answer (or by the file's size), with the same reason for a
    // connection of the program and for a read of a list.
    QDir(cartella.path()).mkdir(QStringLiteral("cartella.mdb"));
    struct { QString percorso; QString motivo; } casi[] = {
        {cartella.filePath(QStringLiteral("manca.mdb")), "non esiste"},
        {cartella.filePath(QStringLiteral("cartella.mdb")), "è una cartella"},
        {testo, "non è un database"},
        {vuoto, "non è un database"},
        {coda, "Il percorso " + coda + " non è un file ma una coda (FIFO)"},
        {"/dev/zero", "Il percorso /dev/zero non è un file ma un dispositivo"},
        {versoZero, "Il percorso " + versoZero + " non è un file ma un dispositivo"},
    };
    for (const auto &c : casi) {
        QString errore;
        EXPECT_FALSE(Database::open(c.percorso, QStringLiteral("segreta"), &errore)) << c.percorso.toStdString();
        EXPECT_TRUE(errore.contains(c.motivo)) << errore.toStdString();
        EXPECT_FALSE(errore.contains(QStringLiteral("segreta")));
        errore.clear();
        EXPECT_FALSE(ConnessioneSolaLettura::leggiFile(c.percorso, QStringLiteral("SELECT count(*) FROM sqlite_master"), [](const RigaLetta &) { return true; },
                                         &errore));
        EXPECT_TRUE(errore.contains(c.motivo)) << errore.toStdString();
    }
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("manca.mdb"))));
    EXPECT_FALSE(Database::create(testo));
    QDir(cartella.path()).rmdir(QStringLiteral("cartella.mdb"));

    // A created file is a database the next open accepts, with what was written in it.
    const QString nuovo = cartella.filePath(QStringLiteral("nuovo.mdb"));
    {
        auto db = Database::create(nuovo);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->execute(QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT)")));
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO T (K, V) VALUES (?, ?)"), {7, QStringLiteral("sette")}));
    }
    // Closed, the file stands alone, with the rollback journal of SQLite's own files.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList({"nuovo.mdb", "testo.mdb", "vuoto.mdb"}));
    EXPECT_EQ(intestazione(nuovo).mid(18, 2), QByteArray("\x01\x01"));
    auto db = Database::open(nuovo);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->hasTable(QStringLiteral("t")), true);
    auto rs = db->openTable(QStringLiteral("T"));
    ASSERT_TRUE(rs->seek(QStringLiteral("="), 7));
    EXPECT_EQ(rs->field(QStringLiteral("V")).toString(), QStringLiteral("sette"));
}

TEST_F(DatabaseDiProva, RollbackUndoesAndCommitKeeps)
{
    ASSERT_TRUE(db->transaction());
    db->execute(QStringLiteral("INSERT INTO ParametriProgramma (Parametro) VALUES (?)"), {QStringLiteral("a")});
    ASSERT_TRUE(db->rollback());
    EXPECT_EQ(conta(QStringLiteral("ParametriProgramma")), 0);
    ASSERT_TRUE(db->transaction());
    db->execute(QStringLiteral("INSERT INTO ParametriProgramma (Parametro) VALUES (?)"), {QStringLiteral("b")});
    ASSERT_TRUE(db->commit());
    // Another connection on the same file sees it, as the lists bound to a query do.
    auto altro = Database::open(db->path());
    int n = 0;
    altro->query(QStringLiteral("SELECT count(*) FROM ParametriProgramma"), {},
                 [&](const QSqlQuery &q) { n = q.value(0).toInt(); return true; });
    EXPECT_EQ(n, 1);
}

TEST_F(DatabaseDiProva, DataControlListsFieldsAndTextsOnItsOwnConnection)
{
    auto rs = db->openTable(QStringLiteral("EstrazioniLotto"));
    aggiungiEstrazione(*rs, QStringLiteral("07/01/1939"), QStringLiteral("58-22-47-49-69"));
    aggiungiEstrazione(*rs, QStringLiteral("05/01/2023"), QStringLiteral("05-17-33-48-90"));

    DataControl data1;
    data1.setDatabaseName(db->path());
    data1.setRecordSource(QStringLiteral("SELECT EstrazioniLotto.DataEstrazione, EstrazioniLotto.Ba, "
                                         "EstrazioniLotto.Nz From EstrazioniLotto ORDER BY EstrazioniLotto.DataEstrazione"));
    ASSERT_TRUE(data1.refresh());
    EXPECT_EQ(data1.fields(), (QStringList{"DataEstrazione", "Ba", "Nz"}));
    ASSERT_EQ(data1.recordCount(), 2);
    EXPECT_EQ(data1.rows()[0], (QStringList{"07/01/1939", "58-22-47-49-69", ""}));
    EXPECT_EQ(data1.rows()[1][0], QStringLiteral("05/01/2023"));

    data1.setRecordSource(QStringLiteral("SELECT Parametro, Valore1 FROM ParametriProgramma ORDER BY Parametro"));
    ASSERT_TRUE(data1.refresh());
    EXPECT_EQ(data1.recordCount(), 0);
    EXPECT_EQ(data1.fields(), (QStringList{"Parametro", "Valore1"}));   // headers of an empty list

    // Numbers as a list shows them, whatever the column's type.
    data1.setRecordSource(QStringLiteral("SELECT 9.0, 2.5, 12, NULL, 'testo'"));
    ASSERT_TRUE(data1.refresh());
    EXPECT_EQ(data1.rows()[0], (QStringList{"9", "2.5", "12", "", "testo"}));

    data1.setRecordSource(QStringLiteral("SELECT Inesistente FROM ParametriProgramma"));
    QString errore;
    EXPECT_FALSE(data1.refresh(&errore));
    EXPECT_FALSE(errore.isEmpty());
    data1.setDatabaseName(cartella.filePath(QStringLiteral("manca.mdb")));
    EXPECT_FALSE(data1.refresh());
}

TEST_F(DatabaseDiProva, AnotherProgramWritingTheFileLosesNothingOfOurs)
{
    auto rs = db->openTable(QStringLiteral("ParametriProgramma"));
    ASSERT_TRUE(rs);
    DataControl elenco;   // a list read on each refresh by a connection of its own, as ELENCO does
    elenco.setDatabaseName(db->path());
    elenco.setRecordSource(QStringLiteral("SELECT Parametro FROM ParametriProgramma ORDER BY Parametro"));
    QStringList attesi;
    const auto elencati = [&] {
        QString errore;
        EXPECT_TRUE(elenco.refresh(&errore)) << errore.toStdString();
        QStringList nomi;
        for (const QStringList &r : elenco.rows()) nomi << r.value(0);
        return nomi;
    };
    // Round after round: we save one name and delete the one of the round before, the list is
    // read, then another program adds a name of its own and closes the file.
    for (int giro = 1; giro <= 3; ++giro) {
        const QString nostro = QStringLiteral("nostro%1").arg(giro);
        QString errore;
        rs->addNew();
        rs->setField(QStringLiteral("Parametro"), nostro);
        ASSERT_TRUE(rs->update(&errore)) << errore.toStdString();
        attesi << nostro;
        if (giro > 1) {
            const QString prima = QStringLiteral("nostro%1").arg(giro - 1);
            ASSERT_TRUE(rs->seek(QStringLiteral("="), prima));
            ASSERT_FALSE(rs->noMatch()) << giro;
            ASSERT_TRUE(rs->deleteRecord(&errore)) << errore.toStdString();
            attesi.removeAll(prima);
        }
        attesi.sort();
        EXPECT_EQ(elencati(), attesi) << giro;

        const QString suo = QStringLiteral("suo%1").arg(giro);
        const AltroProgramma scrittura(db->path(),
                                       QStringLiteral("INSERT INTO ParametriProgramma (Parametro) VALUES ('%1')").arg(suo));
        ASSERT_TRUE(scrittura.riuscito) << scrittura.errore.toStdString();
        attesi << suo;
        attesi.sort();
        // The file as another program reads it holds everything, ours and its own.
        const AltroProgramma lettura(db->path(), QStringLiteral("SELECT Parametro FROM ParametriProgramma ORDER BY Parametro"));
        ASSERT_TRUE(lettura.riuscito) << lettura.errore.toStdString();
        EXPECT_EQ(lettura.righe, attesi) << giro;
        EXPECT_EQ(elencati(), attesi) << giro;
    }
}

namespace {
// The files of a folder, each with its bytes and the time it was last written.
QMap<QString, QPair<QByteArray, QDateTime>> fileDellaCartella(const QString &cartella)
{
    QMap<QString, QPair<QByteArray, QDateTime>> c;
    for (const QFileInfo &f : QDir(cartella).entryInfoList(QDir::Files)) {
        QFile file(f.filePath());
        c[f.fileName()] = {file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), f.lastModified()};
    }
    return c;
}

int righe(const QString &file, const char *tabella)
{
    const AltroProgramma conta(file, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabella)));
    return conta.riuscito ? conta.righe.value(0).toInt() : -1;
}
} // namespace

TEST(Database, UnFileRifiutatoRestaComEra)
{
    QTemporaryDir cartella;
    // Other programs' databases, one of them in write-ahead-log mode.
    const QString semplice = cartella.filePath("semplice.mdb"), conLog = cartella.filePath("log.mdb");
    ASSERT_TRUE(AltroProgramma(semplice, "CREATE TABLE Clienti (Nome TEXT); INSERT INTO Clienti VALUES ('Rossi')",
                               AltroProgramma::CreaSeManca)
                    .riuscito);
    ASSERT_TRUE(AltroProgramma(conLog, "PRAGMA journal_mode=WAL; CREATE TABLE Clienti (Nome TEXT); "
                                       "INSERT INTO Clienti VALUES ('Rossi')", AltroProgramma::CreaSeManca)
                    .riuscito);
    // One whose writes are still in its log, beside it: the last connection to close on such a
    // file would write the log into it and delete the log.
    const QString conRegistro = cartella.filePath("registro.mdb");
    databaseConIlLog(conRegistro, "CREATE TABLE Clienti (Nome TEXT); INSERT INTO Clienti VALUES ('Rossi')");
    QTest::qWait(20);   // a write now would show in the times
    // The log's index ("-shm") is shared memory of whoever has the file open: it is left out.
    const auto senzaIndice = [](QMap<QString, QPair<QByteArray, QDateTime>> m) {
        m.remove(QStringLiteral("registro.mdb-shm"));
        return m;
    };
    // A log beside the file goes in once a check approved it, as at the start.
    ASSERT_TRUE(controllaSuCopia(conRegistro, conRegistro, [](const QString &, QString *, TipoMotivo *) {
                    return true;
                }).accettato());
    const auto prima = senzaIndice(fileDellaCartella(cartella.path()));
    for (const QString &file : {semplice, conLog, conRegistro}) {
        QString errore;
        bool scritto = true;
        // The check sees the file on a connection that writes nothing, whatever the check tries.
        auto db = Database::open(file, {}, &errore, [&](Database &d, QString *motivo, TipoMotivo *) {
            EXPECT_EQ(d.hasTable(QStringLiteral("Clienti")), true);
            scritto = d.execute(QStringLiteral("CREATE TABLE Intrusa (x)"));
            *motivo = QStringLiteral("non è un archivio");
            return false;
        });
        EXPECT_FALSE(db);
        EXPECT_FALSE(scritto);
        EXPECT_EQ(errore, QStringLiteral("non è un archivio"));
    }
    EXPECT_EQ(senzaIndice(fileDellaCartella(cartella.path())), prima);

    // Accepted, the same file opens for writing, in the rollback journal.
    auto db = Database::open(conLog, {}, nullptr, [](Database &, QString *, TipoMotivo *) { return true; });
    ASSERT_TRUE(db);
    EXPECT_TRUE(db->execute(QStringLiteral("INSERT INTO Clienti VALUES ('Bianchi')")));
    EXPECT_EQ(db->motivoSolaLettura(), QString());
    db.reset();
    EXPECT_EQ(intestazione(conLog).mid(18, 2), QByteArray("\x01\x01"));
    EXPECT_EQ(righe(conLog, "Clienti"), 2);
}

// Another program's writer ended in the middle of a transaction: its pages are in the file, and the
// journal that undoes them lies beside it. A read alone, which cannot put the journal back, says so;
// the program's own connection puts back only the journal that the check on a copy approved, and then
// finds the file as it was before the transaction. Any other journal at that name, before the check
// or put there after it, leaves the file and the journal as they were.
TEST(Database, UnGiornaleTornaNelFileSoloDopoIlControllo)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath("interrotto.mdb"), altro = cartella.filePath("altro.mdb");
    ASSERT_TRUE(AltroProgramma(file, "CREATE TABLE T (K); INSERT INTO T VALUES (1), (2)", AltroProgramma::CreaSeManca)
                    .riuscito);
    ASSERT_TRUE(QFile::copy(file, altro));
    const auto interrompi = [](const QString &f, const char *sql) {
        QProcess scrittore;
        scrittore.start(ROT_ALTRO_PROGRAMMA, {"--interrompi", f, sql});
        ASSERT_TRUE(scrittore.waitForFinished(30000));
        ASSERT_EQ(scrittore.exitCode(), 0) << scrittore.readAllStandardError().toStdString();
        ASSERT_GT(QFileInfo(f + "-journal").size(), 0);
    };
    ASSERT_NO_FATAL_FAILURE(interrompi(file, "PRAGMA cache_size=2; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                             "SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO T SELECT randomblob(200) "
                                             "FROM n"));
    ASSERT_NO_FATAL_FAILURE(interrompi(altro, "PRAGMA cache_size=2; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                              "SELECT i + 1 FROM n WHERE i < 1000) INSERT INTO T SELECT randomblob(300) "
                                              "FROM n"));
    const QString giornale = file + "-journal", nonProvato = cartella.filePath("non-provato");
    ASSERT_TRUE(QFile::rename(altro + "-journal", nonProvato));
    ASSERT_TRUE(QFile::remove(altro));
    const QString parcheggiato = cartella.filePath("proprio");
    const auto scambia = [&](const QString &via, const QString &al) {
        ASSERT_TRUE(QFile::rename(giornale, via));
        ASSERT_TRUE(QFile::rename(al, giornale));
    };
    const auto prima = fileDellaCartella(cartella.path());
    const QString rifiuto = "Il giornale " + giornale + ", lasciato da una scrittura interrotta, va provato su una "
                            "copia prima di essere riportato nel file " + file + ": il file e il giornale sono rimasti "
                            "come erano. Chiudere il programma e avviarlo di nuovo: all'avvio il giornale viene provato "
                            "e, se corrisponde al file, riportato nel file";

    QString errore;
    {
        // A look at the journal's name that the system fails tells nothing of it: the file is not read
        // as if no journal were there.
        bool guasto = true;
        impostaGuastoSguardo([&](const QByteArray &nome) {
            return nome == QFile::encodeName(giornale) && std::exchange(guasto, false) ? EIO : 0;
        });
        EXPECT_FALSE(ConnessioneSolaLettura(file).aperta(&errore));
        impostaGuastoSguardo({});
        EXPECT_EQ(errore, "Errore del disco leggendo o scrivendo il file " + file + " (errore del disco)");
    }
    EXPECT_FALSE(ConnessioneSolaLettura(file).aperta(&errore));
    EXPECT_EQ(errore, "Il file " + file + " ha accanto il giornale di una scrittura interrotta (" + giornale +
                          "), che va provato su una copia e riportato nel file prima di leggerlo: chiudere il programma "
                          "e avviarlo di nuovo, che lo fa all'avvio")
        << errore.toStdString();
    EXPECT_FALSE(Database::open(file, {}, &errore));
    EXPECT_EQ(errore, rifiuto) << errore.toStdString();
    EXPECT_EQ(fileDellaCartella(cartella.path()), prima);

    const LetturaCopia conT = [](const QString &letto, QString *motivo, TipoMotivo *tipo) {
        return Database::open(letto, {}, motivo, {}, tipo) != nullptr;
    };
    ASSERT_TRUE(controllaSuCopia(file, file, conT).accettato());
    EXPECT_EQ(fileDellaCartella(cartella.path()), prima);
    // Another journal put in the place of the one approved is not.
    ASSERT_NO_FATAL_FAILURE(scambia(parcheggiato, nonProvato));
    const auto scambiati = fileDellaCartella(cartella.path());
    EXPECT_FALSE(Database::open(file, {}, &errore));
    EXPECT_EQ(errore, rifiuto) << errore.toStdString();
    EXPECT_EQ(fileDellaCartella(cartella.path()), scambiati);
    ASSERT_NO_FATAL_FAILURE(scambia(nonProvato, parcheggiato));

    auto db = Database::open(file, {}, &errore);
    ASSERT_TRUE(db) << errore.toStdString();
    EXPECT_EQ(db->motivoSolaLettura(), QString());
    int n = 0;
    db->query("SELECT count(*) FROM T", {}, [&](const QSqlQuery &q) { n = q.value(0).toInt(); return true; });
    EXPECT_EQ(n, 2);
    db.reset();
    EXPECT_FALSE(QFile::exists(giornale));
    EXPECT_EQ(righe(file, "T"), 2);
}

TEST(Database, UnFileConIlLogDiUnAltraVoltaTornaAlGiornaleConTuttiIDati)
{
    QTemporaryDir cartella;
    const QString vecchio = cartella.filePath("vecchio.mdb"), rimasto = cartella.filePath("rimasto.mdb");
    // A file of an older run of the program, which kept a write-ahead log and was killed with its
    // last writes still in the log: the file and its log as the run left them.
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(vecchio).constData(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, "CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT); PRAGMA journal_mode=WAL; "
                              "PRAGMA wal_autocheckpoint=0; INSERT INTO T VALUES (1, 'uno'), (2, 'due')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    for (const char *coda : {"", "-wal"})
        ASSERT_EQ(QProcess::execute("cp", {vecchio + coda, rimasto + coda}), 0);
    sqlite3_close(h);
    ASSERT_EQ(intestazione(rimasto).mid(18, 2), QByteArray("\x02\x02"));

    {
        // Not before a check on a copy found the file whole with it, as the start makes it.
        QString errore;
        EXPECT_FALSE(Database::open(rimasto, {}, &errore));
        EXPECT_EQ(errore, testoRegistroNonProvato(rimasto, rimasto + "-wal"));
        ASSERT_TRUE(controllaSuCopia(rimasto, rimasto, [](const QString &letto, QString *motivo, TipoMotivo *tipo) {
                        return Database::open(letto, {}, motivo, {}, tipo) != nullptr;
                    }).accettato());
        auto db = Database::open(rimasto);
        ASSERT_TRUE(db);
        // A second connection of ours finds the rollback journal and switches nothing.
        auto seconda = Database::open(rimasto);
        ASSERT_TRUE(seconda);
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO T VALUES (3, 'tre')")));
        int n = 0;
        seconda->query(QStringLiteral("SELECT count(*) FROM T"), {},
                       [&](const QSqlQuery &q) { n = q.value(0).toInt(); return true; });
        EXPECT_EQ(n, 3);
        // The file alone, copied while the program works on it, holds all of it.
        EXPECT_EQ(nelFileDaSolo(rimasto, "SELECT count(*) FROM T"), QStringList({"3"}));
    }
    EXPECT_EQ(intestazione(rimasto).mid(18, 2), QByteArray("\x01\x01"));
    EXPECT_FALSE(QFile::exists(rimasto + "-wal"));
    EXPECT_FALSE(QFile::exists(rimasto + "-shm"));
}

namespace {
// Every notice of a file held in another program's log, for the time of a test, with the call of
// the database that the test had under way when it came (none: the call had returned).
struct AvvisiRegistro
{
    QStringList testi;
    QStringList durante;
    const char *inCorso = "";
    AvvisiRegistro()
    {
        Giornale::impostaAvviso([this](const QString &t) {
            testi << t;
            durante << inCorso;
        });
    }
    ~AvvisiRegistro()
    {
        QCoreApplication::processEvents();
        Giornale::impostaAvviso({});
    }
    // The notices once the program is back in its event loop, where they are shown.
    const QStringList &mostrati()
    {
        QCoreApplication::processEvents();
        return testi;
    }
};

// A database file that another program made in write-ahead-log mode, with an empty table T.
QString fileNelModoWal(const QTemporaryDir &cartella)
{
    const QString file = cartella.filePath("condiviso.mdb");
    EXPECT_TRUE(AltroProgramma(file, "PRAGMA journal_mode=WAL; CREATE TABLE T (K INTEGER PRIMARY KEY)",
                               AltroProgramma::CreaSeManca)
                    .riuscito);
    return file;
}
} // namespace

TEST(Database, UnFileCheUnAltroProgrammaTieneNelLogSiScriveNelFileAOgniCommit)
{
    QTemporaryDir cartella;
    const QString file = fileNelModoWal(cartella);
    // Another program holds the file open in write-ahead-log mode: the journal cannot change.
    sqlite3 *altro = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &altro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(altro, "SELECT count(*) FROM T", nullptr, nullptr, nullptr), SQLITE_OK);
    AvvisiRegistro avvisi;
    auto db = Database::open(file);
    ASSERT_TRUE(db);
    for (int k = 1; k <= 3; ++k) ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO T VALUES (?)"), {k}));
    EXPECT_EQ(nelFileDaSolo(file, "SELECT count(*) FROM T"), QStringList({"3"}));
    EXPECT_EQ(avvisi.mostrati().size(), 1);
    db.reset();
    sqlite3_close(altro);
}

TEST(Database, LAltroProgrammaNonCreaUnFileCheManca)
{
    // A check that another program reads a file must fail when the file is not there.
    QTemporaryDir cartella;
    const QString manca = cartella.filePath("manca.mdb");
    const AltroProgramma lettura(manca, "PRAGMA integrity_check");
    EXPECT_FALSE(lettura.riuscito);
    EXPECT_FALSE(QFile::exists(manca));
    EXPECT_TRUE(AltroProgramma(manca, "PRAGMA integrity_check", AltroProgramma::CreaSeManca).riuscito);
    EXPECT_TRUE(QFile::exists(manca));
}

TEST(Database, UnLettoreCheTieneIlLogNonFermaICommitENeSiAvvisaUnaVolta)
{
    QTemporaryDir cartella;
    const QString file = fileNelModoWal(cartella);
    // Another program reads the file in write-ahead-log mode and keeps its snapshot.
    LetturaTenuta lettore(file, "SELECT count(*) FROM T");
    ASSERT_TRUE(lettore.aperta()) << lettore.errore.toStdString();
    EXPECT_EQ(lettore.righe, QStringList({"0"}));

    AvvisiRegistro avvisi;
    auto db = Database::open(file);
    ASSERT_TRUE(db);
    ASSERT_EQ(avvisi.mostrati().size(), 1);
    EXPECT_EQ(avvisi.testi[0], "Attenzione: il file " + file + " è aperto da un altro programma, che lo tiene nel "
                               "modo WAL. Finché quel programma non lo chiude, le modifiche salvate restano anche "
                               "nel registro " + file + "-wal accanto al file, e il file copiato da solo può non "
                               "contenerle.");
    // Writes of every kind, each a commit, and one transaction of several: each is done, and the
    // user was told once.
    auto rs = db->openTable("T");
    ASSERT_TRUE(rs);
    ASSERT_TRUE(db->execute("INSERT INTO T VALUES (1)"));
    rs->addNew();
    rs->setField("K", 2);
    ASSERT_TRUE(rs->update());
    ASSERT_TRUE(db->transaction());
    ASSERT_TRUE(db->execute("INSERT INTO T VALUES (3)"));
    ASSERT_TRUE(db->execute("INSERT INTO T VALUES (4)"));
    ASSERT_TRUE(db->commit());
    ASSERT_TRUE(rs->seek("=", 4));
    ASSERT_TRUE(rs->deleteRecord());
    EXPECT_EQ(avvisi.mostrati().size(), 1);
    // The writes are in the log, safe, as another program reading the file sees; not yet in the
    // file alone, which the reader still needs as it stood.
    const AltroProgramma conIlLog(file, "SELECT group_concat(K) FROM T");
    EXPECT_EQ(conIlLog.righe, QStringList({"1,2,3"})) << conIlLog.errore.toStdString();
    EXPECT_EQ(nelFileDaSolo(file, "SELECT count(*) FROM T"), QStringList({"0"}));
    EXPECT_TRUE(QFile::exists(file + "-wal"));

    // The reader ends its snapshot, which it kept whole, and closes the file: the next commit writes
    // the log into the file and takes the file back to the rollback journal.
    EXPECT_TRUE(lettore.chiudi()) << lettore.errore.toStdString();
    ASSERT_TRUE(db->execute("INSERT INTO T VALUES (5)"));
    EXPECT_EQ(nelFileDaSolo(file, "SELECT group_concat(K) FROM T"), QStringList({"1,2,3,5"}));
    EXPECT_FALSE(QFile::exists(file + "-wal"));
    QString modo;
    db->query("PRAGMA journal_mode", {}, [&](const QSqlQuery &q) { modo = q.value(0).toString(); return false; });
    EXPECT_EQ(modo, "delete");
    EXPECT_EQ(avvisi.mostrati().size(), 1);
}

// The notice of another program's log comes once the open or the commit that found the log has
// returned, never from inside them: a dialog there would run the event loop in the middle of the
// program's writes. Once for each file in the run.
TEST(Database, LAvvisoDelRegistroArrivaAAperturaECommitFiniti)
{
    QTemporaryDir cartella;
    AvvisiRegistro avvisi;
    // Found as the file opens: another program reads it in its log and keeps its snapshot.
    const QString file = fileNelModoWal(cartella);
    LetturaTenuta lettore(file, "SELECT count(*) FROM T");
    ASSERT_TRUE(lettore.aperta()) << lettore.errore.toStdString();
    avvisi.inCorso = "apertura";
    auto db = Database::open(file);
    avvisi.inCorso = "";
    ASSERT_TRUE(db);
    EXPECT_EQ(avvisi.testi.size(), 0);
    EXPECT_EQ(avvisi.mostrati().size(), 1);

    // Found by a commit: the file was in the rollback journal when it opened, and another program
    // turned it to its log and keeps reading it in there.
    const QString secondo = cartella.filePath("secondo.mdb");
    ASSERT_TRUE(
        AltroProgramma(secondo, "CREATE TABLE T (K INTEGER PRIMARY KEY)", AltroProgramma::CreaSeManca).riuscito);
    auto db2 = Database::open(secondo);
    ASSERT_TRUE(db2);
    ASSERT_TRUE(AltroProgramma(secondo, "PRAGMA journal_mode=WAL").riuscito);
    LetturaTenuta lettore2(secondo, "SELECT count(*) FROM T");
    ASSERT_TRUE(lettore2.aperta()) << lettore2.errore.toStdString();
    ASSERT_TRUE(db2->transaction());
    ASSERT_TRUE(db2->execute("INSERT INTO T VALUES (1)"));
    avvisi.inCorso = "commit";
    ASSERT_TRUE(db2->commit());
    avvisi.inCorso = "";
    EXPECT_EQ(avvisi.testi.size(), 1);
    ASSERT_EQ(avvisi.mostrati().size(), 2);
    EXPECT_TRUE(avvisi.testi[1].contains(secondo));

    // Neither file is told again, by another commit or another open.
    ASSERT_TRUE(db2->execute("INSERT INTO T VALUES (2)"));
    EXPECT_TRUE(Database::open(file));
    EXPECT_EQ(avvisi.mostrati().size(), 2);
    EXPECT_EQ(avvisi.durante, QStringList({"", ""})) << avvisi.durante.join(' ').toStdString();
}

// A folder on storage that cannot be written, holding a file left in write-ahead-log mode without
// its log, a file in the rollback journal, and a file with the journal of a write that was cut off
// beside it. Each opens or is refused with its own reason, every open one is known by its name,
// and nothing in the folder changes.
TEST(Database, InSolaLetturaOgniFileApertoSiRiconosceEOgniRifiutoDiceIlPerche)
{
    QTemporaryDir dir;
    const QString c = dir.path();
    ASSERT_TRUE(AltroProgramma(c + "/log.mdb", "PRAGMA journal_mode=WAL; CREATE TABLE T (K); INSERT INTO T VALUES (1)",
                               AltroProgramma::CreaSeManca)
                    .riuscito);
    ASSERT_TRUE(AltroProgramma(c + "/intero.mdb", "CREATE TABLE T (K); INSERT INTO T VALUES (1)",
                               AltroProgramma::CreaSeManca)
                    .riuscito);
    {
        // A write too large for the cache has reached the file, its journal synced beside it, when
        // the files are copied: the copies are a file with a hot journal.
        QTemporaryDir altrove;
        sqlite3 *h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(altrove.filePath("t.mdb")).constData(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, "PRAGMA cache_size=2; CREATE TABLE T (K); INSERT INTO T VALUES (1); BEGIN; "
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                  "INSERT INTO T SELECT randomblob(200) FROM n",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        for (const char *coda : {"", "-journal"})
            ASSERT_EQ(QProcess::execute("cp", {altrove.filePath("t.mdb") + coda, c + "/interrotto.mdb" + coda}), 0);
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    }
    ASSERT_TRUE(QFile::link("log.mdb", c + "/collegamento.mdb"));
    const auto prima = fileDellaCartella(c);
    ASSERT_EQ(prima.keys(), QStringList({"collegamento.mdb", "intero.mdb", "interrotto.mdb", "interrotto.mdb-journal",
                                         "log.mdb"}));
    CartellaProtetta protetta(c);
    if (!protetta.possibile()) GTEST_SKIP() << "come root senza il diritto di montare una cartella in sola lettura";
    ProvaSeparata prova("Database.DISABLED_NellaCartellaProtetta", {"ROT_CARTELLA_PROTETTA=" + c},
                        protetta.involucro());
    EXPECT_TRUE(prova.riuscita()) << prova.uscita();
    EXPECT_EQ(fileDellaCartella(c), prima);
}

TEST(Database, DISABLED_NellaCartellaProtetta)
{
    const QString c = qEnvironmentVariable("ROT_CARTELLA_PROTETTA");
    ASSERT_FALSE(c.isEmpty());
    const QString log = c + "/log.mdb", intero = c + "/intero.mdb", interrotto = c + "/interrotto.mdb";
    {
        // The file in write-ahead-log mode, opened through a link, is read as it stands, under a
        // name of SQLite's own: the program knows it by the name it opened, and so the file and
        // the logs that SQLite would keep beside it.
        const QString collegamento = c + "/collegamento.mdb";
        auto db = Database::open(collegamento);
        ASSERT_TRUE(db);
        EXPECT_EQ(ConnessioniAperte::percorsi(), QStringList({collegamento}));
        for (const char *coda : {"", "-wal", "-shm", "-journal"})
            EXPECT_TRUE(fileDiDatabaseAperto(log + coda)) << coda;
        // So is a file read by a load, while the load reads it, here by a name that climbs out of
        // the folder and back.
        const QString giro = c + "/../" + QFileInfo(c).fileName() + "/intero.mdb";
        ConnessioneSolaLettura lettura(giro);
        ASSERT_TRUE(lettura.aperta());
        EXPECT_EQ(ConnessioniAperte::percorsi(), QStringList({collegamento, giro}));
        EXPECT_TRUE(fileDiDatabaseAperto(intero));
        EXPECT_TRUE(fileDiDatabaseAperto(intero + "-journal"));
        QString errore;
        EXPECT_FALSE(db->execute("INSERT INTO T VALUES (2)", {}, &errore));
        EXPECT_EQ(errore, "Il file " + collegamento + " non può essere scritto: è in sola lettura");
    }
    EXPECT_EQ(ConnessioniAperte::percorsi(), QStringList());
    EXPECT_FALSE(fileDiDatabaseAperto(log));

    // A file that cannot be written refuses the write; a journal that cannot be taken back into
    // its file is no file that cannot be written: it says what it is, for the program's connection
    // and for a load alike.
    auto db = Database::open(intero);
    ASSERT_TRUE(db);
    QString errore;
    EXPECT_FALSE(db->execute("INSERT INTO T VALUES (2)", {}, &errore));
    EXPECT_EQ(errore, "Il file " + intero + " non può essere scritto: è in sola lettura");
    const QString giornale = "Il file " + interrotto + " ha accanto il giornale di una scrittura interrotta (" +
                             interrotto + "-journal), che va riportato nel file prima di leggerlo, ma il file è "
                                          "in sola lettura: aprirlo dove può essere scritto";
    errore.clear();
    EXPECT_FALSE(Database::open(interrotto, {}, &errore));
    EXPECT_EQ(errore, giornale);
    errore.clear();
    EXPECT_FALSE(ConnessioneSolaLettura(interrotto).aperta(&errore));
    EXPECT_EQ(errore, giornale);
}
