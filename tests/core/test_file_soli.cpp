// What the program reports saved is in the database files themselves: killed right after an update
// and a configuration save (the program run as a process of its own, ended as a logout or a crash
// ends it), it leaves two .mdb files that, copied alone (without anything beside them), hold both;
// a disk that fills up during an update leaves the file whole, with the draws reported added.
// A kill shows what the process left in the system's file cache, which outlives it: that a commit
// reported done is in the file and not only in a journal or a log beside it. It cannot show what
// reaches the disk itself, which only a power cut tells: there the commit holds when its journal's
// removal was synced into the folder too, which each connection of the program asks of SQLite
// (synchronous EXTRA), as the last test reads back.
#include "../altroprogramma/altro_programma.h"
#include "../altroprogramma/prova_separata.h"
#include "../app/programma_avviato.h"
#include "../platform/disco_pieno.h"
#include "analysis/metodi/MetodoAmbata.h"
#include "app/Avvio.h"
#include "app/Container.h"
#include "app/INIZIO.h"
#include "archive/archivio.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Servizi.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QLineEdit>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace piattaforma;

TEST(FileSoli, IlProgrammaUccisoLasciaNeiFileCioCheHaSalvato)
{
    for (const int segnale : {SIGKILL, SIGTERM}) {
        QTemporaryDir cartella, copie;
        const QString nuove = copie.filePath("nuove.txt");
        {
            QFile f(nuove);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            for (const char *data : {"01/12/2023", "02/12/2023"}) {
                QString riga = QString::fromLatin1(data) + ' ';
                for (int k = 0; k < 11; ++k) riga += "10.20.30.40.50 ";
                f.write((riga + "pr\r\n").toLatin1());
            }
        }
        ProvaSeparata prova("FileSoli.DISABLED_AggiornaSalvaEAttende",
                            {"ROT_CARTELLA_PROGRAMMA=" + cartella.path(), "ROT_AGGIORNAMENTO=" + nuove});
        ASSERT_TRUE(prova.attendi("SALVATO")) << prova.uscita();
        ASSERT_EQ(::kill(pid_t(prova.pid()), segnale), 0);
        prova.fine();

        // The two files alone, as a backup or a move takes them, without what lay beside them.
        for (const QString &nome : {NomeArchivioDemo, NomeDatabaseImpostazioni})
            ASSERT_TRUE(QFile::copy(cartella.filePath(nome), copie.filePath(nome))) << nome.toStdString();
        const AltroProgramma archivio(copie.filePath(NomeArchivioDemo),
                                      "PRAGMA integrity_check; SELECT count(*) FROM EstrazioniLotto; "
                                      "SELECT DataEstrazione FROM EstrazioniLotto ORDER BY DataEstrazione DESC LIMIT 2");
        EXPECT_TRUE(archivio.riuscito) << archivio.errore.toStdString();
        EXPECT_EQ(archivio.righe, QStringList({"ok", "6802", "2023-12-02", "2023-12-01"})) << segnale;
        const AltroProgramma impostazioni(copie.filePath(NomeDatabaseImpostazioni),
                                          "PRAGMA integrity_check; SELECT Denominazione, Numerospia FROM Ambatadinamica");
        EXPECT_TRUE(impostazioni.riuscito) << impostazioni.errore.toStdString();
        EXPECT_EQ(impostazioni.righe, QStringList({"ok", "Prima dell'uscita|20"})) << segnale;
    }
}

// The program of the test above: started in its folder, it updates the archive from a file and
// saves a configuration of the dynamic ambata, then says so and waits for its end.
TEST(FileSoli, DISABLED_AggiornaSalvaEAttende)
{
    const QString cartella = qEnvironmentVariable("ROT_CARTELLA_PROGRAMMA");
    ASSERT_FALSE(cartella.isEmpty());
    DialoghiProgrammati dialoghi;
    impostaFineProgramma([] {});
    Orologio::fissa(QDate(2024, 3, 12), QTime(21, 15, 0));
    ASSERT_TRUE(AvviaProgramma(cartella));
    finestraIniziale()->Command2_Click();
    ASSERT_TRUE(containerPrincipale());
    QStringList mostrati;
    {
        class archivio w;
        dialoghi.risposteFile.push_back(qEnvironmentVariable("ROT_AGGIORNAMENTO"));
        w.Command21_Click();   // "AGGIORNA DA FILE"
        w.Command28_Click();   // "AGGIORNAMENTO"
        metodi::MetodoAmbata f;
        f.Txt_Denominazione->setText("Prima dell'uscita");
        f.Command6_Click();    // "SALVA"
        for (const MessaggioMostrato &m : dialoghi.mostrati)
            if (m.tipo == "messaggio") mostrati << m.testo;
    }
    ASSERT_EQ(mostrati, QStringList({"Dati salvati correttamente.", "Salvataggio effettuato, ricaricare l'elenco."}));
    ASSERT_EQ(NumeroEstrazioni(), 6802);
    std::printf("\nSALVATO\n");
    std::fflush(stdout);
    for (;;) pause();
}

namespace {
// The program on the bundled archive on a day of 2030, so that draws of the years after it can
// be added.
struct ProgrammaNel2030 : ProgrammaAvviato
{
    ProgrammaNel2030() : ProgrammaAvviato(QDate(2030, 1, 15)) {}
};
} // namespace

// The disk fills up in the middle of an update: what was committed stays, reported, and the file
// alone is whole; what was not is not there.
TEST_F(ProgrammaNel2030, UnDiscoPienoDuranteUnAggiornamentoLasciaIlFileIntero)
{
    const QString archivioDb = programma().PercorsoArchivio;
    const QString nuove = cartella.filePath("nuove.txt");
    {
        QFile f(nuove);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < 800; ++i) {
            QString riga = QDate(2024, 1, 2).addDays(2 * i).toString("dd/MM/yyyy") + ' ';
            for (int k = 0; k < 11; ++k) riga += "10.20.30.40.50 ";
            f.write((riga + "pr\r\n").toLatin1());
        }
    }
    class archivio w;
    dialoghi.risposteFile.push_back(nuove);
    w.Command21_Click();   // "AGGIORNA DA FILE"
    {
        DiscoPieno disco(QFileInfo(archivioDb).size() + 100 * 1024);
        w.Command28_Click();   // "AGGIORNAMENTO"
    }
    QStringList avvisi;
    for (const MessaggioMostrato &m : dialoghi.mostrati)
        if (m.tipo == "messaggio") avvisi << m.testo;
    ASSERT_EQ(avvisi.size(), 1);
    // The message first, then the reason the disk gave, on a line of its own.
    const QStringList righe = avvisi[0].split('\n');
    ASSERT_GE(righe.size(), 2) << avvisi[0].toStdString();
    EXPECT_TRUE(righe[0].startsWith("Attenzione, l'aggiornamento si è interrotto per un errore."))
        << avvisi[0].toStdString();
    EXPECT_TRUE(righe[1].startsWith("Il file " + archivioDb + " non può essere scritto: ")) << avvisi[0].toStdString();
    // The count of the draws added, as the list reports it, is what the file holds, alone.
    const QList<QListWidgetItem *> conteggio = w.List4->findItems("aggiunti N° ", Qt::MatchStartsWith);
    ASSERT_EQ(conteggio.size(), 1);
    const int aggiunte = conteggio[0]->text().section(' ', 2, 2).toInt();
    EXPECT_GT(aggiunte, 0);
    EXPECT_LT(aggiunte, 800);
    EXPECT_EQ(NumeroEstrazioni(), 6800 + aggiunte);
    EXPECT_EQ(nelFileDaSolo(archivioDb, "PRAGMA integrity_check; SELECT count(*) FROM EstrazioniLotto"),
              QStringList({"ok", QString::number(6800 + aggiunte)}));
}

// Each commit of the program is synced into the folder too, where the removal of its journal ends
// it: both connections read back SQLite's setting for that, EXTRA (3).
TEST_F(ProgrammaNel2030, OgniCommitSiSincronizzaAncheNellaCartella)
{
    for (Database *db : {programma().impostazioni.get(), programma().archivioDb.get()}) {
        ASSERT_TRUE(db);
        int livello = -1;
        ASSERT_TRUE(db->query("PRAGMA synchronous", {}, [&](const QSqlQuery &q) {
            livello = q.value(0).toInt();
            return false;
        }));
        EXPECT_EQ(livello, 3) << db->path().toStdString();
    }
}
