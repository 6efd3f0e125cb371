// The archive chosen with "SELEZIONE ARCHIVIO" as other programs leave it: cut off in the middle of
// a write, written while the program checks it, or no file at all.
#include "../altroprogramma/altro_programma.h"
#include "../altroprogramma/prova_separata.h"
#include "../platform/database_con_il_log.h"
#include "../platform/disco_pieno.h"
#include "impronte.h"
#include "scrittura_interrotta.h"
#include "programma_avviato.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/CopiaDatabase.h"
#include "platform/Database.h"
#include <QElapsedTimer>
#include <QLabel>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace piattaforma;

namespace {

// The program started on the bundled archive, its start window open before "PROCEDI".
struct SceltaDellArchivio : ::testing::Test
{
    QTemporaryDir cartella, altri;
    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    INIZIO *w = nullptr;
    QString demo;

    void SetUp() override
    {
        ASSERT_TRUE(AvviaProgramma(cartella.path()));
        w = finestraIniziale();
        ASSERT_TRUE(w);
        demo = programma().PercorsoArchivio;
    }

    // `file` chosen with "SELEZIONE ARCHIVIO": the texts of the messages shown after the dialog.
    QStringList scegli(const QString &file)
    {
        dialoghi.mostrati.clear();
        dialoghi.risposteFile.push_back(file);
        w->Command4_Click();
        QStringList l;
        for (const MessaggioMostrato &m : dialoghi.mostrati)
            if (m.tipo == "messaggio") l << m.testo;
        return l;
    }
    // The choice was refused: the archive chosen before stays chosen and open.
    void restaLArchivioPrecedente()
    {
        EXPECT_EQ(programma().PercorsoArchivio.toStdString(), demo.toStdString());
        ASSERT_TRUE(programma().archivioDb);
        EXPECT_EQ(programma().archivioDb->path().toStdString(), demo.toStdString());
    }
};

QString rifiutato(const QString &motivo)
{
    return "Attenzione, il file scelto non può essere usato come archivio.\n" + motivo;
}

} // namespace

// An archive cut off in the middle of a write, in a folder that can be written: taken, and loaded
// with the draws it held before that write. Another program's database cut off the same way is
// refused for what it holds, and stays as it was with its journal: the journal went back into a
// copy only.
TEST_F(SceltaDellArchivio, UnArchivioConIlGiornaleDiUnaScritturaInterrottaSiPrende)
{
    const QString clienti = altri.filePath("clienti.mdb"), interrotto = altri.filePath("interrotto.mdb");
    {
        QTemporaryDir altrove;
        ASSERT_TRUE(AltroProgramma(altrove.filePath("clienti.mdb"),
                                   "CREATE TABLE Clienti (Nome TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                   "SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO Clienti SELECT hex(randomblob(50)) "
                                   "FROM n",
                                   AltroProgramma::CreaSeManca)
                        .riuscito);
        scritturaInterrotta(altrove.filePath("clienti.mdb"), clienti, "DELETE FROM Clienti WHERE rowid > 10");
    }
    const auto prima = impronte(altri.path());
    EXPECT_EQ(scegli(clienti),
              QStringList{rifiutato("Il file " + clienti + " non contiene la tabella delle estrazioni (EstrazioniLotto)")});
    restaLArchivioPrecedente();
    EXPECT_EQ(cambiati(prima, impronte(altri.path())), "");

    archivioInterrotto(demo, interrotto);
    EXPECT_EQ(scegli(interrotto), QStringList());
    EXPECT_EQ(w->Lbl_Archivio->text().toStdString(), ("Database: " + interrotto).toStdString());
    EXPECT_EQ(programma().PercorsoArchivio.toStdString(), interrotto.toStdString());
    w->Command2_Click();
    ASSERT_TRUE(containerPrincipale());
    EXPECT_EQ(NumeroEstrazioni(), 6800);
    EXPECT_EQ(archivioInMemoria().data(6800), "28/11/2023");
    EXPECT_FALSE(QFileInfo::exists(interrotto + "-journal"));
}

// Files of 64 GB that are mostly hole, with a journal beside them (a file grown by a program that
// died, a disk image): only what SQLite reads of them is copied, so the answer comes at once and no
// file of the program grows past what a small temporary folder holds. A file whose first bytes are
// no database's is refused without a copy; the archive is taken, its journal taken back.
TEST_F(SceltaDellArchivio, UnFileGrandeConIlGiornaleSiControllaSubito)
{
    const qint64 grandezza = qint64(64) << 30;
    const QString archivio = altri.filePath("grande.mdb"), vuoto = altri.filePath("vuoto.mdb");
    archivioInterrotto(demo, archivio);
    ASSERT_EQ(::truncate(QFile::encodeName(archivio).constData(), grandezza), 0);
    {
        QFile f(vuoto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(grandezza));
    }
    ASSERT_EQ(QProcess::execute("cp", {archivio + "-journal", vuoto + "-journal"}), 0);
    const struct
    {
        QString file;
        QStringList messaggi;
    } casi[] = {
        {vuoto, {rifiutato("Il file " + vuoto + " non è un database")}},
        {archivio, {}},
    };
    for (const auto &c : casi) {
        DiscoPieno cartellaPiccola(64 << 20);
        QElapsedTimer tempo;
        tempo.start();
        EXPECT_EQ(scegli(c.file), c.messaggi) << c.file.toStdString();
        EXPECT_LT(tempo.elapsed(), 5000) << c.file.toStdString();
    }
    EXPECT_EQ(programma().PercorsoArchivio.toStdString(), archivio.toStdString());
    EXPECT_FALSE(QFileInfo::exists(archivio + "-journal"));
    w->Command2_Click();
    ASSERT_TRUE(containerPrincipale());
    EXPECT_EQ(NumeroEstrazioni(), 6800);
}

// The same in a folder that cannot be written: nothing can take the journal back into the file,
// so it is refused for that reason, and the file and its journal stay as they were. Run in a
// process of its own, where the folder is protected.
TEST(SceltaArchivioProtetta, UnGiornaleCheNonSiPuoRiportareNelFileSiRifiuta)
{
    FineProgramma fine;
    QTemporaryDir programma, protetta;
    ASSERT_TRUE(preparaPrimoAvvio(programma.path()));
    archivioInterrotto(programma.filePath(NomeArchivioDemo), protetta.filePath("interrotto.mdb"));
    const auto prima = impronte(protetta.path());
    ASSERT_EQ(prima.keys(), QStringList({"interrotto.mdb", "interrotto.mdb-journal"}));
    CartellaProtetta cartella(protetta.path());
    if (!cartella.possibile()) GTEST_SKIP() << "come root senza il diritto di montare una cartella in sola lettura";
    ProvaSeparata prova("SceltaArchivioProtetta.DISABLED_NellaCartellaProtetta",
                        {"ROT_CARTELLA_PROTETTA=" + protetta.path(), "ROT_CARTELLA_PROGRAMMA=" + programma.path()},
                        cartella.involucro());
    EXPECT_TRUE(prova.riuscita()) << prova.uscita();
    EXPECT_EQ(cambiati(prima, impronte(protetta.path())), "");
}

TEST(SceltaArchivioProtetta, DISABLED_NellaCartellaProtetta)
{
    const QString interrotto = qEnvironmentVariable("ROT_CARTELLA_PROTETTA") + "/interrotto.mdb";
    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    ASSERT_TRUE(AvviaProgramma(qEnvironmentVariable("ROT_CARTELLA_PROGRAMMA")));
    const QString demo = programma().PercorsoArchivio;
    dialoghi.risposteFile.push_back(interrotto);
    finestraIniziale()->Command4_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[1].testo,
              rifiutato("Il file " + interrotto + " ha accanto il giornale di una scrittura interrotta (" + interrotto +
                        "-journal), che va riportato nel file prima di leggerlo, ma il file è in sola lettura: "
                        "aprirlo dove può essere scritto"));
    EXPECT_EQ(programma().PercorsoArchivio.toStdString(), demo.toStdString());
}

// A name that leads to no plain file is refused for what it is, and nothing opens it: a program
// waiting to write into the FIFO waits still. The same for a log beside an archive.
TEST_F(SceltaDellArchivio, UnFileCheNonESempliceSiRifiutaSenzaAprirlo)
{
    const QDir d(altri.path());
    const QString coda = d.filePath("coda.mdb"), archivio = d.filePath("archivio.mdb");
    ASSERT_EQ(::mkfifo(QFile::encodeName(coda).constData(), 0600), 0);
    ASSERT_EQ(QProcess::execute("cp", {demo, archivio}), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(archivio + "-wal").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", d.filePath("zero.mdb")));
    ASSERT_TRUE(QFile::link(coda, d.filePath("collegamento.mdb")));
    // Another program waits to write into each FIFO: opening one to read would let it go on.
    QProcess scrittori;
    scrittori.start("sh", {"-c", "(echo x > \"$1\" && echo aperta $1) & (echo x > \"$2\" && echo aperta $2) & wait",
                           "sh", coda, archivio + "-wal"});
    ASSERT_TRUE(scrittori.waitForStarted());

    const struct
    {
        QString file, motivo;
    } casi[] = {
        {"/dev/zero", "Il percorso /dev/zero è un dispositivo, non un file di database"},
        {d.filePath("zero.mdb"), "Il percorso " + d.filePath("zero.mdb") + " è un dispositivo, non un file di database"},
        {coda, "Il percorso " + coda + " è una coda (FIFO), non un file di database"},
        {d.filePath("collegamento.mdb"),
         "Il percorso " + d.filePath("collegamento.mdb") + " è una coda (FIFO), non un file di database"},
        {archivio, "Impossibile leggere il file " + archivio + " con il suo registro " + archivio +
                       "-wal: è una coda (FIFO)"},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(scegli(c.file), QStringList{rifiutato(c.motivo)}) << c.file.toStdString();
        restaLArchivioPrecedente();
    }
    EXPECT_FALSE(scrittori.waitForFinished(200));
    EXPECT_EQ(scrittori.readAllStandardOutput(), QByteArray());
    // The test opens them itself now, so that the writers end.
    std::vector<int> lettori;
    for (const QString &f : {coda, archivio + "-wal"})
        lettori.push_back(::open(QFile::encodeName(f).constData(), O_RDONLY | O_NONBLOCK));
    EXPECT_TRUE(scrittori.waitForFinished(30000));
    for (const int fd : lettori) ::close(fd);
}

// An archive in write-ahead-log mode that another program writes while the program copies it: its
// pages go from the log into the file and the log starts over between the copy of the file and
// the copy of the log. The copies are made again; when the other program writes again meanwhile,
// the archive is refused for that, never said to be damaged.
TEST_F(SceltaDellArchivio, UnArchivioScrittoDaUnAltroProgrammaMentreSiCopiaNonSembraDanneggiato)
{
    for (const int scritture : {1, 2}) {
        const QString archivio = altri.filePath(QStringLiteral("archivio%1.mdb").arg(scritture));
        ASSERT_EQ(QProcess::execute("cp", {demo, archivio}), 0);
        databaseConIlLog(archivio, "CREATE TABLE Note (Testo TEXT); INSERT INTO Note VALUES ('prima')");
        int volte = 0;
        impostaTraLeCopie([&] {
            if (++volte > scritture) return;
            // A table that needs new pages, all of it written into the file, then the log begun
            // again with the next write.
            const QByteArray n = QByteArray::number(volte);
            const QByteArray sql = "CREATE TABLE Altro" + n + " (Dati BLOB); WITH RECURSIVE n(i) AS (SELECT 1 "
                                   "UNION ALL SELECT i + 1 FROM n WHERE i < 200) INSERT INTO Altro" + n +
                                   " SELECT randomblob(500) FROM n; PRAGMA wal_checkpoint(TRUNCATE); "
                                   "CREATE TABLE Dopo" + n + " (x)";
            databaseConIlLog(archivio, sql.constData());
        });
        const QStringList messaggi = scegli(archivio);
        impostaTraLeCopie({});
        if (scritture == 1)
            EXPECT_EQ(messaggi, QStringList());
        else
            EXPECT_EQ(messaggi, QStringList{rifiutato("Il file " + archivio + " non può essere controllato mentre un "
                                                      "altro programma lo sta scrivendo: riprovare quando avrà finito")});
        EXPECT_EQ(programma().PercorsoArchivio.toStdString(), altri.filePath("archivio1.mdb").toStdString());
    }
    w->Command2_Click();
    ASSERT_TRUE(containerPrincipale());
    EXPECT_EQ(NumeroEstrazioni(), 6800);
}
