// A journal that names, at its end, the common journal of a write over several files: SQLite, taking
// it back, opens the file so named and deletes it, or throws the journal away untaken where no file
// has that name. The program tells such a journal by its bytes as SQLite reads them, and below SQLite
// no file is opened as a common journal nor removed but a database's own journal or log. And an
// approval of a journal serves one taking back: a copy of it put back later, where the disk gives it
// the same inode, is not taken back over later saves.
#include "../altroprogramma/altro_programma.h"
#include "../app/giornale_comune.h"
#include "../app/impronte.h"
#include "disco_piccolo.h"
#include "platform/ControlloSuCopia.h"
#include "platform/Database.h"
#include "platform/GiornaleDelFile.h"
#include "platform/GuastiDelDisco.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace piattaforma;

namespace {

// The database `file` with rows 1 and 2, beside it the journal of a write cut off by the death of its
// program (the pages it wrote in the file, what they were in the journal). The journal's page size.
quint32 interrotto(const QString &file)
{
    EXPECT_TRUE(AltroProgramma(file, "CREATE TABLE T (K); INSERT INTO T VALUES (1), (2)", AltroProgramma::CreaSeManca)
                    .riuscito);
    QProcess scrittore;
    scrittore.start(ROT_ALTRO_PROGRAMMA,
                    {"--interrompi", file,
                     "PRAGMA cache_size=2; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                     "2000) INSERT INTO T SELECT randomblob(200) FROM n"});
    EXPECT_TRUE(scrittore.waitForFinished(30000));
    EXPECT_EQ(scrittore.exitCode(), 0) << scrittore.readAllStandardError().toStdString();
    QFile giornale(file + "-journal");
    EXPECT_TRUE(giornale.open(QIODevice::ReadOnly));
    const QByteArray testa = giornale.read(28);
    return testa.size() == 28 ? qFromBigEndian<quint32>(testa.constData() + 24) : 0;
}

void copia(const QString &da, const QString &a)
{
    QFile::remove(a);
    ASSERT_EQ(QProcess::execute("cp", {da, a}), 0) << da.toStdString();
}

// What the program's connection says of a journal that no check approved.
QString nonProvato(const QString &file)
{
    return "Il giornale " + file + "-journal, lasciato da una scrittura interrotta, va provato su una copia prima di "
           "essere riportato nel file " + file + ": il file e il giornale sono rimasti come erano. Chiudere il "
           "programma e avviarlo di nuovo: all'avvio il giornale viene provato e, se corrisponde al file, riportato "
           "nel file";
}

} // namespace

// Ends spoilt as a crash or a hand may leave them, each beside the same genuine journal, naming a file
// of the user's. The program reads a name exactly where SQLite, taking the journal back in another
// process, deletes that file.
TEST(GiornaleComune, SiRiconosceDoveSQLiteLoLegge)
{
    QTemporaryDir fonti;
    const QString fonte = fonti.filePath("dati.mdb");
    const quint32 pagina = interrotto(fonte);
    ASSERT_GT(pagina, 0u);
    QTemporaryDir utente;
    const QByteArray vittima = QFile::encodeName(utente.filePath("tesi già scritta.odt"));
    // The same file by a name of `byte` bytes.
    const auto lungo = [&](int byte) {
        const QByteArray cartella = QFile::encodeName(utente.path()), base = vittima.mid(cartella.size());
        const int n = int(byte - cartella.size() - base.size());
        return cartella + QByteArray("/.").repeated(n / 2) + QByteArray(n % 2, '/') + base;
    };
    ASSERT_EQ(lungo(512).size(), 512);
    ASSERT_EQ(lungo(513).size(), 513);
    const QByteArray coda = codaComune(vittima, pagina);
    const auto cambia = [](QByteArray c, int daFine, quint32 valore) {
        qToBigEndian(valore, c.data() + c.size() - daFine);
        return c;
    };
    quint32 senzaSegno = 0;
    for (const char c : vittima) senzaSegno += quint8(c);

    const struct
    {
        const char *caso;
        QByteArray coda;
        QByteArray nome;   // what SQLite opens, and deletes; empty where it names none
    } casi[] = {
        {"come SQLite la scrive", coda, vittima},
        {"un nome di 512 byte", codaComune(lungo(512), pagina), lungo(512)},
        {"uno zero in mezzo al nome", codaComune(vittima + QByteArray("\0altro", 6), pagina), vittima},
        {"la somma dei byte senza segno", cambia(coda, 12, senzaSegno), {}},
        {"la firma cambiata", cambia(coda, 4, 0x20a163d8), {}},
        {"lunghezza zero", cambia(coda, 16, 0), {}},
        {"lunghezza oltre il giornale", cambia(coda, 16, 0x7fffffff), {}},
        {"il nome comincia con uno zero", codaComune(QByteArray(1, '\0') + vittima, pagina), {}},
        {"un nome di 513 byte", codaComune(lungo(513), pagina), {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QFile scritto(QFile::decodeName(vittima));
        ASSERT_TRUE(scritto.open(QIODevice::WriteOnly));
        ASSERT_EQ(scritto.write("appunti dell'utente\n"), 20);
        scritto.close();
        QTemporaryDir letta, presa;
        const QString dati = letta.filePath("dati.mdb"), preso = presa.filePath("dati.mdb");
        for (const QString &f : {dati, preso}) {
            ASSERT_NO_FATAL_FAILURE(copia(fonte, f));
            ASSERT_NO_FATAL_FAILURE(copia(fonte + "-journal", f + "-journal"));
            QFile g(f + "-journal");
            ASSERT_TRUE(g.open(QIODevice::Append));
            ASSERT_EQ(g.write(c.coda), c.coda.size());
        }

        const GiornaleDelFile g = giornaleDelFile(dati);
        EXPECT_EQ(g.appartenenza == Appartenenza::DiPiuFile, !c.nome.isEmpty()) << int(g.appartenenza);
        EXPECT_EQ(g.motivo.toStdString(), c.nome.isEmpty() ? "" : QFile::decodeName(c.nome).toStdString());
        EXPECT_TRUE(AltroProgramma(preso, "PRAGMA quick_check").riuscito);
        EXPECT_EQ(!QFileInfo::exists(QFile::decodeName(vittima)), !c.nome.isEmpty()) << "il file dell'utente";
    }
}

// Below SQLite, whatever the check: a journal approved that names a common journal is refused as one
// no check approved, and the file it names stays; the program's own write over two files fails whole,
// without a common journal; SQLite's removal of a name other than a journal's or a log's is refused.
TEST(GiornaleComune, SottoSQLiteNessunFileNominatoSiApreNeSiToglie)
{
    QTemporaryDir cartella, utente;
    const QString file = cartella.filePath("dati.mdb"), vittima = utente.filePath("appunti.txt");
    ASSERT_GT(interrotto(file), 0u);
    ASSERT_NO_FATAL_FAILURE(nominaUnComune(file + "-journal", QFile::encodeName(vittima)));
    {
        QFile f(vittima);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("appunti\n") == 8);
    }
    // Its fingerprint is the journal's own beginning, which the name at its end leaves as it was.
    const std::optional<ImprontaGiornale> giornale = improntaGiornale(file + "-journal");
    ASSERT_TRUE(giornale);
    approvaGiornale(*giornale);
    const auto prima = impronte(cartella.path()), primaUtente = impronte(utente.path());
    QString errore;
    EXPECT_FALSE(Database::open(file, {}, &errore));
    EXPECT_EQ(errore.toStdString(), nonProvato(file).toStdString());
    EXPECT_EQ(cambiati(prima, impronte(cartella.path())), "");
    EXPECT_EQ(cambiati(primaUtente, impronte(utente.path())), "");

    QTemporaryDir due;
    const QString a = due.filePath("a.mdb"), b = due.filePath("b.mdb");
    for (const QString &f : {a, b})
        ASSERT_TRUE(AltroProgramma(f, "CREATE TABLE T (K)", AltroProgramma::CreaSeManca).riuscito);
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(a).constData(), &h), SQLITE_OK);
    const QByteArray sql = "ATTACH '" + QFile::encodeName(b) +
                           "' AS b; BEGIN; INSERT INTO main.T VALUES (1); INSERT INTO b.T VALUES (1); COMMIT";
    EXPECT_NE(sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
    EXPECT_EQ(QDir(due.path()).entryList({"*-mj*"}, QDir::Files), QStringList());
    for (const QString &f : {a, b})
        EXPECT_EQ(AltroProgramma(f, "SELECT count(*) FROM T").righe.join(' ').toStdString(), "0");

    sqlite3_vfs *strato = sqlite3_vfs_find(nullptr);
    EXPECT_EQ(strato->xDelete(strato, QFile::encodeName(vittima).constData(), 0), SQLITE_IOERR_DELETE);
    EXPECT_EQ(cambiati(primaUtente, impronte(utente.path())), "");
}

// Run on an ext4 of a DiscoPiccolo, which gives a file made after a removal the inode just freed: the
// journal of a write cut off, checked and taken back; a save; a copy of the journal written back at
// the same inode, as another program or a backup may put it; a save again. The copy is no journal
// the check approved: the save is refused, and the file keeps the first save but not the second. The
// program's own connection removes the journal it took back, and the copy lands at the inode freed; a
// connection that keeps its journals wipes the journal's header, and the copy is written into it.
TEST(ApprovazioneGiornale, DISABLED_UnaCopiaAlloStessoInode)
{
    const SulDiscoPiccolo disco;
    if (!disco.montato()) GTEST_SKIP() << "si esegue su un disco ext4, da ApprovazioneGiornale";
    const struct
    {
        const char *caso;
        bool tenuto;   // the journal kept after the taking back (PRAGMA journal_mode=PERSIST)
    } casi[] = {{"il giornale tolto dopo il riporto", false}, {"il giornale tenuto, la sua testa azzerata", true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(QDir(disco.filePath("")).mkdir(c.caso));
        const QString file = disco.filePath(QString(c.caso) + "/dati.mdb"), giornale = file + "-journal";
        ASSERT_GT(interrotto(file), 0u);
        QFile letto(giornale);
        ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
        const QByteArray copiaDelGiornale = letto.readAll();
        letto.close();
        struct stat s{};
        ASSERT_EQ(::stat(QFile::encodeName(giornale).constData(), &s), 0);
        const ino_t inode = s.st_ino;

        const LetturaCopia conT = [](const QString &l, QString *motivo, TipoMotivo *tipo) {
            return Database::open(l, {}, motivo, {}, tipo) != nullptr;
        };
        ASSERT_TRUE(controllaSuCopia(file, file, conT).accettato());
        // A save: on the program's connection, or on one that keeps its journals; the reason of a failure.
        std::unique_ptr<Database> db;
        sqlite3 *h = nullptr;
        QString errore;
        const auto salva = [&](int k) -> std::string {
            const QString sql = QStringLiteral("INSERT INTO T VALUES (%1)").arg(k);
            if (!c.tenuto) return db->execute(sql, {}, &errore) ? "" : errore.toStdString();
            const int esito = sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
            if (esito == SQLITE_OK) return "";
            return giornaleNonProvato(sqlite3_extended_errcode(h)) ? "non provato" : sqlite3_errmsg(h);
        };
        if (c.tenuto) {
            // The mode is set with the journal aside (the pragma reads the file), then the journal goes back.
            ASSERT_TRUE(QFile::rename(giornale, file + ".da-parte"));
            ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &h), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(h, "PRAGMA journal_mode=PERSIST", nullptr, nullptr, nullptr), SQLITE_OK);
            ASSERT_TRUE(QFile::rename(file + ".da-parte", giornale));
            ASSERT_EQ(sqlite3_exec(h, "SELECT count(*) FROM T", nullptr, nullptr, nullptr), SQLITE_OK);
        } else {
            db = Database::open(file, {}, &errore);
            ASSERT_TRUE(db) << errore.toStdString();
        }
        ASSERT_EQ(QFileInfo::exists(giornale), c.tenuto);
        ASSERT_EQ(salva(3), "");

        // Copies written until the disk gives one the journal's inode; that one takes the journal's name.
        QStringList altre;
        bool stessoInode = false;
        for (int i = 0; i < 64 && !stessoInode; ++i) {
            QFile copia(c.tenuto ? giornale : file + ".copia" + QString::number(i));
            ASSERT_TRUE(copia.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(copia.write(copiaDelGiornale), copiaDelGiornale.size());
            copia.close();
            ASSERT_EQ(::stat(QFile::encodeName(copia.fileName()).constData(), &s), 0);
            stessoInode = s.st_ino == inode;
            if (stessoInode && !c.tenuto)
                ASSERT_TRUE(QFile::rename(copia.fileName(), giornale));
            else if (!stessoInode)
                altre << copia.fileName();
        }
        for (const QString &a : altre) QFile::remove(a);
        if (!stessoInode) GTEST_SKIP() << "il disco non ha ridato al giornale copiato l'inode del giornale";

        EXPECT_EQ(salva(4), c.tenuto ? "non provato" : nonProvato(file).toStdString());
        db.reset();
        sqlite3_close(h);
        EXPECT_TRUE(QFileInfo::exists(giornale));
        EXPECT_EQ(nelFileDaSolo(file, "PRAGMA integrity_check; SELECT group_concat(K) FROM T").join(' ').toStdString(),
                  "ok 1,2,3");
    }
}

TEST(ApprovazioneGiornale, UnaCopiaMessaAlPostoDelGiornaleRiportatoSiRifiuta)
{
    DiscoPiccolo(DiscoPiccolo::Ext4{16 * 1024 * 1024, 0})
        .esegui("ApprovazioneGiornale.DISABLED_UnaCopiaAlloStessoInode");
}
