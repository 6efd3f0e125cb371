// The copy of a database file with the logs beside it: no more than SQLite reads of them, and what
// SQLite reads from the copy is what it reads from the files themselves.
#include "../altroprogramma/altro_programma.h"
#include "database_con_il_log.h"
#include "platform/CopiaDatabase.h"
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace piattaforma;

namespace {

const qint64 Grande = qint64(64) << 30;
const char *const Righe = "SELECT count(*), sum(length(x)), max(hex(x)) FROM T";

// A table of 1,000 rows of 200 bytes in `file`, a database of another program.
void database(const QString &file)
{
    ASSERT_TRUE(AltroProgramma(file, "CREATE TABLE T (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                     "FROM n WHERE i < 1000) INSERT INTO T SELECT randomblob(200) FROM n",
                               AltroProgramma::CreaSeManca)
                    .riuscito);
}

// A write of another program that died in the middle of it: pages of the file written over, the
// journal that holds what they were beside it.
void scritturaInterrotta(const QString &file)
{
    QProcess scrittore;
    scrittore.start(ROT_ALTRO_PROGRAMMA, {"--interrompi", file, "PRAGMA cache_size=2; DELETE FROM T WHERE rowid > 10"});
    ASSERT_TRUE(scrittore.waitForFinished(30000));
    ASSERT_EQ(scrittore.exitCode(), 0) << scrittore.readAllStandardError().toStdString();
    ASSERT_GT(QFileInfo(file + CodaGiornale).size(), 0);
}

// What another program reads of `file` with what lies beside it, from a copy of them all (made by
// `cp`, holes and all), which it may write: a journal goes back into that copy.
QStringList lettoDaUnAltro(const QString &file)
{
    QTemporaryDir altrove;
    const QString copia = altrove.filePath("copia.mdb");
    for (const QString &coda : {QString(), QString(CodaGiornale), QString(CodaRegistro)})
        if (QFileInfo::exists(file + coda) && QProcess::execute("cp", {file + coda, copia + coda}) != 0)
            return {"copia non riuscita"};
    const AltroProgramma lettura(copia, Righe);
    return lettura.riuscito ? lettura.righe : QStringList{lettura.errore};
}

qint64 occupati(const QString &file)
{
    struct stat s{};
    return ::stat(QFile::encodeName(file).constData(), &s) == 0 ? qint64(s.st_blocks) * 512 : -1;
}

} // namespace

// A database with the journal of a write cut off or a write-ahead log beside it, its file then grown
// to 64 GB of hole (as a disk image or a program that died while it grew the file leaves it). The
// copy holds no more than SQLite reads, and SQLite reads from it what it reads from the files. A
// header whose count of pages is not kept (older writers) leaves the whole file to read: its hole
// is copied as a hole.
TEST(CopiaDatabase, CopiaSoloCioCheSQLiteLegge)
{
    enum Log { Giornale, Registro, GiornaleSenzaConteggio };
    for (const Log log : {Giornale, Registro, GiornaleSenzaConteggio}) {
        SCOPED_TRACE(int(log));
        QTemporaryDir cartella, copie;
        const QString file = cartella.filePath("dati.mdb"), copia = copie.filePath("dati.mdb");
        database(file);
        if (log == Registro)
            databaseConIlLog(file, "DELETE FROM T WHERE rowid > 500; INSERT INTO T SELECT randomblob(300) FROM T");
        else
            scritturaInterrotta(file);
        const QStringList atteso = lettoDaUnAltro(file);
        ASSERT_EQ(atteso.size(), 1);
        ASSERT_TRUE(atteso[0].startsWith(log == Registro ? "1000|" : "1000|200000|")) << atteso[0].toStdString();
        if (log == GiornaleSenzaConteggio) {
            const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY);
            ASSERT_EQ(::pwrite(fd, "\xff\xff\xff\xff", 4, 92), 4);
            ::close(fd);
        }
        ASSERT_EQ(::truncate(QFile::encodeName(file).constData(), Grande), 0);

        QElapsedTimer tempo;
        tempo.start();
        QString motivo;
        EXPECT_EQ(copiaDatabase(file, file, copia, &motivo), EsitoCopia::Fatta) << motivo.toStdString();
        EXPECT_LT(tempo.elapsed(), 5000);
        EXPECT_LT(occupati(copia), 4 << 20);
        if (log == GiornaleSenzaConteggio)
            EXPECT_EQ(QFileInfo(copia).size(), Grande);
        else
            EXPECT_LT(QFileInfo(copia).size(), 4 << 20);
        EXPECT_EQ(AltroProgramma(copia, Righe).righe, atteso);
    }
}

// A file whose header is no database's, however large, with a journal beside it: refused as no
// database, and nothing copied.
TEST(CopiaDatabase, UnFileCheNonEUnDatabaseNonSiCopia)
{
    QTemporaryDir cartella, copie;
    const QString file = cartella.filePath("dati.mdb"), vuoto = cartella.filePath("vuoto.mdb");
    database(file);
    scritturaInterrotta(file);
    ASSERT_EQ(QProcess::execute("cp", {file + CodaGiornale, vuoto + CodaGiornale}), 0);
    {
        QFile f(vuoto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Questo non è un database.\r\n");
        ASSERT_TRUE(f.resize(Grande));
    }
    QString motivo;
    EXPECT_EQ(copiaDatabase("scelto.mdb", vuoto, copie.filePath("vuoto.mdb"), &motivo), EsitoCopia::NonDatabase);
    EXPECT_EQ(motivo, "Il file scelto.mdb non è un database");
    EXPECT_EQ(QDir(copie.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}
