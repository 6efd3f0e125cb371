// Which names reach a database file the program holds open, or a file SQLite keeps beside it.
#include "../altroprogramma/prova_separata.h"
#include "disco_piccolo.h"
#include "platform/ConnessioneSolaLettura.h"
#include "platform/DataControl.h"
#include "platform/Database.h"
#include "platform/FileProtetti.h"
#include "platform/PostoFile.h"
#include "platform/ScritturaFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace piattaforma;

namespace {

// Whether the disk of `cartella` is one known to keep letter case in names (a name that differs from
// a database's only in case is then another file's): ext2-4 and tmpfs (the tests make no casefold
// folder), xfs, btrfs.
bool tieneLeMaiuscole(const QString &cartella)
{
    struct statfs s{};
    if (::statfs(QFile::encodeName(cartella).constData(), &s) != 0) return false;
    return s.f_type == EXT4_SUPER_MAGIC || s.f_type == TMPFS_MAGIC || s.f_type == XFS_SUPER_MAGIC ||
           s.f_type == BTRFS_SUPER_MAGIC;
}

} // namespace

TEST(FileProtetti, OgniNomeDelDatabaseApertoEDeiSuoiRegistri)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    const QString db = d.filePath("dati/archivio.mdb");
    ASSERT_TRUE(d.mkdir("dati"));
    auto aperto = Database::create(db);
    ASSERT_TRUE(aperto);
    ASSERT_TRUE(aperto->execute("CREATE TABLE t (x)"));
    ASSERT_TRUE(QFile::copy(db, d.filePath("dati/copia.mdb")));
    ASSERT_EQ(::link(QFile::encodeName(db).constData(), QFile::encodeName(d.filePath("fisso.mdb")).constData()), 0);
    ASSERT_TRUE(QFile::link(db, d.filePath("collegamento.txt")));
    ASSERT_TRUE(QFile::link(d.filePath("collegamento.txt"), d.filePath("catena.txt")));
    ASSERT_TRUE(QFile::link("dati/archivio.mdb-journal", d.filePath("registro.txt")));   // relative, not there
    ASSERT_TRUE(QFile::link(d.filePath("dati"), d.filePath("cartella")));
    // A link to the folder from deeper down, and one to a folder inside it: ".." after either is
    // taken by the system from where the link leads, where the text of the path points elsewhere.
    ASSERT_TRUE(d.mkpath("altrove/sotto/dati"));
    ASSERT_TRUE(d.mkpath("dati/interna"));
    ASSERT_TRUE(QFile::link(d.filePath("dati"), d.filePath("altrove/sotto/l")));
    ASSERT_TRUE(QFile::link(d.filePath("dati/interna"), d.filePath("altrove/i")));
    const QString perLink = d.filePath("altrove/sotto/l/../dati/");
    ASSERT_TRUE(QFile::link(perLink + "archivio.mdb-wal", d.filePath("registro-per-link.txt")));
    // Names that differ only in letter case are the database's files where the disk may take them so.
    const bool altraGrafia = !tieneLeMaiuscole(d.path());
    const struct
    {
        QString nome;
        bool aperto;
    } casi[] = {
        {db, true},
        {db + "-journal", true},
        {db + "-wal", true},
        {db + "-shm", true},
        {d.filePath("dati/../dati/./archivio.mdb"), true},
        {d.filePath("fisso.mdb"), true},            // a second name of the same file
        {d.filePath("collegamento.txt"), true},
        {d.filePath("catena.txt"), true},           // a link to a link
        {d.filePath("registro.txt"), true},         // a link to a log SQLite has not made
        {d.filePath("cartella/archivio.mdb"), true},
        {d.filePath("cartella/archivio.mdb-wal"), true},
        {perLink + "archivio.mdb-wal", true},   // as text: altrove/sotto/dati
        {perLink + "archivio.mdb-journal", true},
        {d.filePath("altrove/i/../archivio.mdb-shm"), true},              // as text: altrove/archivio.mdb-shm
        {d.filePath("altrove/i/../archivio.mdb"), true},
        {d.filePath("registro-per-link.txt"), true},   // a link to a log by way of link/..
        {d.filePath("altrove/sotto/dati/archivio.mdb-wal"), false},   // where the text alone would lead
        {d.filePath("altrove/i/archivio.mdb-wal"), false},
        {db + "-WAL", altraGrafia},   // names differ by letter case
        {d.filePath("dati/Archivio.mdb-journal"), altraGrafia},
        {d.filePath("dati/copia.mdb"), false},
        {db + ".txt", false},
        {db + "-journal.bak", false},
        {d.filePath("dati/archivio.MDB"), altraGrafia},
        {d.filePath("dati"), false},
        {QString(), false},
    };
    for (const auto &c : casi) EXPECT_EQ(fileDiDatabaseAperto(c.nome), c.aperto) << c.nome.toStdString();

    // The open archive may be named itself, by any of its names; its logs may not.
    for (const QString &nome : {db, d.filePath("collegamento.txt"), d.filePath("fisso.mdb")})
        EXPECT_FALSE(fileDiDatabaseAperto(nome, db)) << nome.toStdString();
    EXPECT_FALSE(fileDiDatabaseAperto(db, d.filePath("cartella/archivio.mdb")));
    EXPECT_TRUE(fileDiDatabaseAperto(db + "-journal", db));
    EXPECT_TRUE(fileDiDatabaseAperto(d.filePath("registro.txt"), db));
    EXPECT_TRUE(fileDiDatabaseAperto(db, d.filePath("dati/copia.mdb")));

    // The database named as it is, by a second name or a path of its own; its logs, and any link.
    const QString ilDatabase = " è il database aperto dal programma: scegliere un altro file";
    const QString unSuoFile = " è un file del database aperto dal programma: scegliere un altro file";
    for (const QString &nome : {db, d.filePath("fisso.mdb"), d.filePath("dati/../dati/./archivio.mdb"),
                                d.filePath("altrove/i/../archivio.mdb"), d.filePath("cartella/archivio.mdb")})
        EXPECT_EQ(messaggioDatabaseAperto(nome), nome + ilDatabase);
    for (const QString &nome : {db + "-journal", d.filePath("cartella/archivio.mdb-wal"), d.filePath("collegamento.txt"),
                                d.filePath("registro.txt"), d.filePath("registro-per-link.txt")})
        EXPECT_EQ(messaggioDatabaseAperto(nome), nome + unSuoFile);

    // Closed, it is a file like any other.
    aperto.reset();
    EXPECT_FALSE(fileDiDatabaseAperto(db));
    EXPECT_FALSE(fileDiDatabaseAperto(d.filePath("registro.txt")));
}

// The program's folder, or a folder above it, renamed while the databases are open: the files are
// known where they stand now, by what they are, and the name they were opened with still reaches
// them for a read of its own; a new file made at the old name is another file.
TEST(FileProtetti, UnaCartellaRinominataLasciaIDatabaseRiconosciuti)
{
    for (const bool genitore : {false, true}) {
        QTemporaryDir cartella;
        const QDir d(cartella.path());
        ASSERT_TRUE(d.mkpath("base/prog"));
        const QString db = d.filePath("base/prog/ArchivioLotto.mdb");
        auto aperto = Database::create(db);
        ASSERT_TRUE(aperto);
        ASSERT_TRUE(aperto->execute("CREATE TABLE t (x)") && aperto->execute("INSERT INTO t VALUES (7)"));
        // A read under way, on a connection of its own, is an open database too.
        ConnessioneSolaLettura lettura(db);
        ASSERT_TRUE(lettura.aperta());

        const QString da = d.filePath(genitore ? "base" : "base/prog");
        const QString a = d.filePath(genitore ? "base2" : "base/prog2");
        const QString nuovo = d.filePath(genitore ? "base2/prog" : "base/prog2") + "/ArchivioLotto.mdb";
        ASSERT_TRUE(QDir().rename(da, a));
        ASSERT_TRUE(QFile::link(nuovo + "-wal", d.filePath("al-registro.txt")));
        // A new folder at the old name, with a file of its own under the database's old name.
        ASSERT_TRUE(d.mkpath("base/prog"));
        QFile altro(db);
        ASSERT_TRUE(altro.open(QIODevice::WriteOnly) && altro.write("altro") == 5);
        altro.close();
        const struct
        {
            QString nome;
            bool aperto;
        } casi[] = {
            {nuovo, true},
            {nuovo + "-journal", true},
            {nuovo + "-wal", true},
            {nuovo + "-shm", true},
            {d.filePath("al-registro.txt"), true},
            {nuovo + ".txt", false},
            {db, false},
            {db + "-journal", false},
        };
        for (const auto &c : casi) EXPECT_EQ(fileDiDatabaseAperto(c.nome), c.aperto) << genitore << c.nome.toStdString();
        EXPECT_EQ(messaggioDatabaseAperto(nuovo), nuovo + " è il database aperto dal programma: scegliere un altro file");
        // Named as the archive already open, its file may be chosen by its old name or its new one.
        EXPECT_FALSE(fileDiDatabaseAperto(nuovo, db));
        EXPECT_TRUE(fileDiDatabaseAperto(nuovo + "-journal", db));

        // The name it was opened with reaches the same file, read by a list of its own.
        DataControl elenco;
        elenco.setDatabaseName(aperto->path());
        elenco.setRecordSource("SELECT x FROM t");
        QString errore;
        ASSERT_TRUE(elenco.refresh(&errore)) << errore.toStdString();
        EXPECT_EQ(elenco.rows(), std::vector<QStringList>{{"7"}});
        EXPECT_EQ(ConnessioneSolaLettura(db).percorso(), nuovo);

        aperto.reset();
        EXPECT_TRUE(fileDiDatabaseAperto(nuovo));   // still read
    }
}

// The folder of the database reached by another path through a bind mount of it: the same folder,
// so its logs are refused there too. The mount is made in a mount namespace of the check's own
// (`unshare -m`, as root), where this binary runs the disabled test below.
TEST(FileProtetti, LaCartellaMontataAltroveEQuellaDelDatabase)
{
    if (geteuid() != 0) GTEST_SKIP() << "montare una cartella richiede root";
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    ASSERT_TRUE(d.mkdir("programma") && d.mkdir("montata"));
    const QString programma = d.filePath("programma"), montata = d.filePath("montata");
    const QString monta = "mount --bind \"$1\" \"$2\"";
    QProcess prova;
    prova.start("unshare", {"-m", "sh", "-c", monta, "sh", programma, montata});
    if (!prova.waitForFinished(30000) || prova.exitStatus() != QProcess::NormalExit || prova.exitCode() != 0)
        GTEST_SKIP() << "unshare -m non può montare qui: " << prova.readAllStandardError().toStdString();
    ProvaSeparata separata("FileProtetti.DISABLED_AttraversoLaCartellaMontata",
                           {"ROT_CARTELLA_PROGRAMMA=" + programma, "ROT_CARTELLA_MONTATA=" + montata},
                           {"unshare", "-m", "sh", "-c", monta + " && shift 2 && exec \"$@\"", "sh", programma, montata});
    EXPECT_TRUE(separata.riuscita()) << separata.uscita();
    // The mount lived only in that namespace.
    EXPECT_TRUE(QDir(montata).isEmpty());
}

TEST(FileProtetti, DISABLED_AttraversoLaCartellaMontata)
{
    const QString programma = qEnvironmentVariable("ROT_CARTELLA_PROGRAMMA");
    const QString montata = qEnvironmentVariable("ROT_CARTELLA_MONTATA");
    ASSERT_FALSE(programma.isEmpty() || montata.isEmpty());
    auto aperto = Database::create(programma + "/ArchivioLotto.mdb");
    ASSERT_TRUE(aperto);
    ASSERT_TRUE(aperto->execute("CREATE TABLE t (x)"));
    ASSERT_TRUE(QFileInfo::exists(montata + "/ArchivioLotto.mdb"));   // the mount is there
    const struct
    {
        QString nome;
        bool aperto;
    } casi[] = {
        {montata + "/ArchivioLotto.mdb", true},
        {montata + "/ArchivioLotto.mdb-wal", true},
        {montata + "/ArchivioLotto.mdb-journal", true},
        {montata + "/ArchivioLotto.mdb-shm", true},
        {montata + "/../montata/ArchivioLotto.mdb-wal", true},
        {montata + "/ArchivioLotto.mdb-WAL", !tieneLeMaiuscole(montata)},
        {montata + "/Altro.mdb-wal", false},
    };
    for (const auto &c : casi) EXPECT_EQ(fileDiDatabaseAperto(c.nome), c.aperto) << c.nome.toStdString();
    EXPECT_EQ(messaggioDatabaseAperto(montata + "/ArchivioLotto.mdb-wal"),
              montata + "/ArchivioLotto.mdb-wal è un file del database aperto dal programma: scegliere un altro file");
}

// On a disk that takes names without letter case (exFAT, through its FUSE driver, which gives each
// spelling of a name an inode of its own), a name that differs from the database's, or from one of its
// logs', only in letter case is that file, in its folder however the folder is spelled: no export is
// written there, and the database stays whole. The same name in another folder is another file. Run
// on an exFAT disk, in a process of its own.
TEST(FileProtetti, SuUnDiscoSenzaMaiuscoleOgniGrafiaEQuellaDelDatabase)
{
    DiscoPiccolo(DiscoPiccolo::ExFat{32 << 20}).esegui("FileProtetti.DISABLED_SullExFat");
}

TEST(FileProtetti, DISABLED_SullExFat)
{
    const SulDiscoPiccolo disco;
    ASSERT_TRUE(disco.montato());
    ASSERT_TRUE(QDir().mkpath(disco.filePath("Prog")) && QDir().mkpath(disco.filePath("altra")));
    auto aperto = Database::create(disco.filePath("Prog/ArchivioLotto.mdb"));
    ASSERT_TRUE(aperto);
    ASSERT_TRUE(aperto->execute("CREATE TABLE t (x)") && aperto->execute("INSERT INTO t VALUES (7)"));
    const struct
    {
        const char *nome;
        FileDiDatabase atteso;
    } casi[] = {
        {"Prog/ArchivioLotto.mdb", FileDiDatabase::Database},
        {"Prog/archiviolotto.mdb", FileDiDatabase::Database},
        {"prog/ARCHIVIOLOTTO.MDB", FileDiDatabase::Database},
        {"Prog/archiviolotto.mdb-JOURNAL", FileDiDatabase::Registro},
        {"PROG/ArchivioLotto.mdb-Wal", FileDiDatabase::Registro},
        {"Prog/archivioLotto.MDB-shm", FileDiDatabase::Registro},
        {"altra/archiviolotto.mdb", FileDiDatabase::Nessuno},
        {"altra/ArchivioLotto.mdb-journal", FileDiDatabase::Nessuno},
        {"Prog/archiviolotto.mdb.txt", FileDiDatabase::Nessuno},
        {"Prog/Archivio.mdb-journal", FileDiDatabase::Nessuno},
    };
    for (const auto &c : casi) {
        const QString nome = disco.filePath(c.nome);
        EXPECT_EQ(int(fileDiDatabase(PostoFile(nome))), int(c.atteso)) << c.nome;
        const EsitoScrittura esito = scriviFile(nome, "esportazione");
        if (c.atteso == FileDiDatabase::Nessuno) {
            EXPECT_EQ(esito.tipo, EsitoScrittura::Scritto) << c.nome << ": " << esito.motivo.toStdString();
            continue;
        }
        EXPECT_EQ(esito.tipo, EsitoScrittura::Rifiutato) << c.nome;
        EXPECT_EQ(esito.motivo.toStdString(),
                  (nome + (c.atteso == FileDiDatabase::Database ? " è il database" : " è un file del database") +
                   " aperto dal programma: scegliere un altro file")
                      .toStdString());
    }
    // The database is whole and goes on: written, and read back by another connection.
    ASSERT_TRUE(aperto->execute("INSERT INTO t VALUES (8)"));
    aperto.reset();
    auto riaperto = Database::open(disco.filePath("Prog/ArchivioLotto.mdb"));
    ASSERT_TRUE(riaperto);
    QString errore;
    int somma = 0;
    ASSERT_TRUE(riaperto->query("SELECT sum(x) FROM t", {}, [&](const QSqlQuery &q) {
        somma = q.value(0).toInt();
        return true;
    }, &errore)) << errore.toStdString();
    EXPECT_EQ(somma, 15);
    EXPECT_EQ(QDir(disco.filePath("Prog")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Archivio.mdb-journal", "ArchivioLotto.mdb", "archiviolotto.mdb.txt"}));
}
