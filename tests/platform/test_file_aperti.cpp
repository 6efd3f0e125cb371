// Which names reach a database file the program holds open, or a file SQLite keeps beside it.
#include "platform/Database.h"
#include "platform/FileAperti.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace piattaforma;

TEST(FileAperti, OgniNomeDelDatabaseApertoEDeiSuoiRegistri)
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
        {d.filePath("dati/copia.mdb"), false},
        {db + ".txt", false},
        {db + "-journal.bak", false},
        {d.filePath("dati/archivio.MDB"), false},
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

    EXPECT_EQ(messaggioDatabaseAperto(db), db + " è il database aperto dal programma: scegliere un altro file");

    // Closed, it is a file like any other.
    aperto.reset();
    EXPECT_FALSE(fileDiDatabaseAperto(db));
    EXPECT_FALSE(fileDiDatabaseAperto(d.filePath("registro.txt")));
}
