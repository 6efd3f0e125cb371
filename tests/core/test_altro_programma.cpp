// The program with another program on its database files: the other one opens the settings
// database or the archive while the program holds them, writes and closes them. Nothing the
// program saves afterwards may be lost, and its lists and loads keep reading the files.
#include "../altroprogramma/altro_programma.h"
#include "../app/programma_avviato.h"
#include "../archive/estrazione_salvata.h"
#include "analysis/metodi/MetodoAmbata.h"
#include "archive/archivio.h"
#include "app/Avvio.h"
#include "app/Container.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Servizi.h"
#include "ui/BarraEstrazione.h"
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace piattaforma;

using namespace metodi;

namespace {
struct AltroProgrammaSuiFile : ProgrammaAvviato
{
    QStringList messaggi()
    {
        QStringList l;
        for (const MessaggioMostrato &m : dialoghi.mostrati)
            if (m.tipo == "messaggio" || m.tipo == "domanda") l << m.testo;
        dialoghi.mostrati.clear();
        return l;
    }
    static void scriveLAltro(const QString &file, const QString &sql)
    {
        const AltroProgramma scrittura(file, sql);
        EXPECT_TRUE(scrittura.riuscito) << scrittura.errore.toStdString();
    }
};
} // namespace

TEST_F(AltroProgrammaSuiFile, LeConfigurazioniDellAmbataDinamicaRestano)
{
    const QString impostazioni = programma().PercorsoImpostazioni;
    MetodoAmbata f;
    const auto elenco = [&] {
        f.Command11_Click();   // "ELENCO"
        QStringList nomi;
        for (int r = 1; r < f.FgMemo->rows(); ++r) nomi << f.FgMemo->textMatrix(r, 1);
        return nomi;
    };
    const auto salva = [&](const QString &nome) {
        f.Txt_Denominazione->setText(nome);
        f.Command6_Click();   // "SALVA"
        EXPECT_EQ(messaggi(), QStringList({"Salvataggio effettuato, ricaricare l'elenco."})) << nome.toStdString();
    };
    const QString tutti = QStringLiteral("SELECT Denominazione FROM Ambatadinamica ORDER BY Denominazione");

    salva("Prima");
    EXPECT_EQ(elenco(), QStringList({"Prima"}));
    // Another program adds a configuration of its own and closes the file.
    scriveLAltro(impostazioni, "INSERT INTO Ambatadinamica (Denominazione, Estrazione) VALUES ('Esterna', 1)");
    salva("Seconda");
    EXPECT_EQ(elenco(), QStringList({"Esterna", "Prima", "Seconda"}));
    f.FgMemo->setRow(2);   // "Prima"
    f.Cmd_elimina_Click();
    EXPECT_EQ(messaggi(), QStringList({"Confermi la cancellazione della configurazione Prima ?"}));
    EXPECT_EQ(elenco(), QStringList({"Esterna", "Seconda"}));
    EXPECT_EQ(leggeLAltro(impostazioni, tutti), QStringList({"Esterna", "Seconda"}));

    // And once more: every ELENCO reads the file, every save and deletion stays in it.
    scriveLAltro(impostazioni, "DELETE FROM Ambatadinamica WHERE Denominazione = 'Esterna'");
    salva("Terza");
    EXPECT_EQ(elenco(), QStringList({"Seconda", "Terza"}));
    EXPECT_EQ(messaggi(), QStringList());
    EXPECT_EQ(leggeLAltro(impostazioni, tutti), QStringList({"Seconda", "Terza"}));
}

TEST_F(AltroProgrammaSuiFile, LeScrittureDellArchivioRestano)
{
    const QString archivioDb = programma().PercorsoArchivio;
    class archivio w;
    const auto contaFuori = [&] {
        return leggeLAltro(archivioDb, "SELECT count(*) FROM EstrazioniLotto").value(0).toInt();
    };
    // Another program adds a draw and closes the file; the next save reloads both.
    scriveLAltro(archivioDb, "INSERT INTO EstrazioniLotto (DataEstrazione, Ba) VALUES ('2023-12-02', '10-20-30-40-50')");
    salva(w, QDate(2023, 12, 1));
    EXPECT_EQ(messaggi(), QStringList({"Confermi il salvataggio dell'estrazione del 01/12/2023 ?",
                                       "Dati salvati correttamente. Archivio ricaricato."}));
    EXPECT_EQ(NumeroEstrazioni(), 6802);
    EXPECT_EQ(archivioInMemoria().data(6802), "02/12/2023");
    EXPECT_EQ(contaFuori(), 6802);

    // Its draw taken out again by the other program; ours modified, then deleted.
    scriveLAltro(archivioDb, "DELETE FROM EstrazioniLotto WHERE DataEstrazione = '2023-12-02'");
    w.HScrestrazione->setValue(6801);
    w.txtin[1]->setText("90");
    w.Command3_Click();
    EXPECT_EQ(messaggi(), QStringList({"Confermi la modifica dell'estrazione del 01/12/2023 ?  La modifica è relativa "
                                       "agli estratti e viene mantenuta la stessa data.",
                                       "Modifica effettuata. Archivio ricaricato."}));
    EXPECT_EQ(NumeroEstrazioni(), 6801);
    EXPECT_EQ(leggeLAltro(archivioDb, "SELECT Ba FROM EstrazioniLotto WHERE DataEstrazione = '2023-12-01'"),
              QStringList({"90-02-03-04-05"}));
    w.HScrestrazione->setValue(6801);
    w.Command2_Click();
    EXPECT_EQ(messaggi(), QStringList({"Attenzione: sarà eliminata l'estrazione del 01/12/2023.  Confermi ?",
                                       "Estrazione cancellata. Archivio ricaricato."}));
    EXPECT_EQ(NumeroEstrazioni(), 6800);
    EXPECT_EQ(contaFuori(), 6800);
}

TEST_F(AltroProgrammaSuiFile, UnaScritturaSuUnFileSpostatoOCancellatoDiceQualeEPerche)
{
    const QString archivioDb = programma().PercorsoArchivio, impostazioni = programma().PercorsoImpostazioni;
    const auto spostato = [](const QString &file) {
        return "Il file " + file + " è stato spostato, rinominato o cancellato mentre il programma lo usava: chiudere "
               "il programma e avviarlo di nuovo da dove si trovano ora i file";
    };
    class archivio w;
    dialoghi.mostrati.clear();
    // Both files renamed under the program, then deleted: every write after it names the file and
    // says what became of it.
    for (const char *caso : {"rinominati", "cancellati"}) {
        for (const QString &file : {archivioDb, impostazioni})
            ASSERT_TRUE(caso[0] == 'r' ? QFile::rename(file, file + ".vecchio") : QFile::remove(file + ".vecchio"));
        salva(w, QDate(2023, 12, 1));
        w.Text2->setText("http://altro.indirizzo");
        w.Command15_Click();   // "RENDE PREDEFINITO", a setting written
        const QStringList m = messaggi();
        ASSERT_EQ(m.size(), 3) << caso << ": " << m.join('|').toStdString();
        EXPECT_TRUE(m[1].endsWith(spostato(archivioDb))) << caso << ": " << m[1].toStdString();
        EXPECT_TRUE(m[2].endsWith(spostato(impostazioni))) << caso << ": " << m[2].toStdString();
        EXPECT_EQ(NumeroEstrazioni(), 6800);
    }
}

TEST_F(AltroProgrammaSuiFile, UnaRicercaCheIlFileRifiutaDiceIlMotivo)
{
    const QString impostazioni = programma().PercorsoImpostazioni;
    // A row that is not there is no failure of the file: nothing is written, and nothing said.
    QString errore;
    EXPECT_FALSE(scriviParametro("NessunParametro", "x", &errore));
    EXPECT_EQ(errore, QString());
    // Another program renames the table of the settings: the seek itself fails, with its reason.
    scriveLAltro(impostazioni, "ALTER TABLE ParametriProgramma RENAME TO Altri");
    EXPECT_FALSE(scriviParametro("IndirizzoInternet", "x", &errore));
    EXPECT_TRUE(errore.contains("ParametriProgramma")) << errore.toStdString();
    scriveLAltro(impostazioni, "ALTER TABLE Altri RENAME TO ParametriProgramma");
    errore.clear();
    EXPECT_TRUE(scriviParametro("IndirizzoInternet", "x", &errore)) << errore.toStdString();
}

// Another program keeps the archive open in write-ahead-log mode, reading it inside a transaction,
// while the program starts and saves draws: every save is done without waiting for it and the user
// is told once; the draws are safe in the log, and in the file itself once that program is gone.
TEST(AltroProgrammaTieneIlLog, IlProgrammaSalvaSenzaAttendereEAvvisaUnaVolta)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(preparaPrimoAvvio(cartella.path()));
    const QString archivioDb = cartella.filePath(NomeArchivioDemo);
    const QString conta = "SELECT count(*) FROM EstrazioniLotto";
    ASSERT_TRUE(AltroProgramma(archivioDb, "PRAGMA journal_mode=WAL").riuscito);
    LetturaTenuta lettore(archivioDb, conta);
    ASSERT_TRUE(lettore.aperta()) << lettore.errore.toStdString();

    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    Orologio::fissa(QDate(2024, 3, 12), QTime(21, 15, 0));
    ASSERT_TRUE(AvviaProgramma(cartella.path()));
    // Told once the start has returned, from the event loop.
    EXPECT_TRUE(dialoghi.mostrati.empty());
    QCoreApplication::processEvents();
    const QString avviso = "Attenzione: il file " + archivioDb + " è aperto da un altro programma, che lo tiene "
                           "nel modo WAL. Finché quel programma non lo chiude, le modifiche salvate restano anche "
                           "nel registro " + archivioDb + "-wal accanto al file, e il file copiato da solo può "
                           "non contenerle.";
    const auto avvisi = [&] {
        int n = 0;
        for (const MessaggioMostrato &m : dialoghi.mostrati) {
            n += m.testo == avviso;
            EXPECT_NE(m.titolo, "Anomalia archivio") << m.testo.toStdString();
        }
        return n;
    };
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_EQ(avvisi(), 1);
    finestraIniziale()->Command2_Click();   // "PROCEDI"
    ASSERT_TRUE(containerPrincipale());
    const auto salvaDaUnaFinestra = [](const QDate &data) {
        class archivio w;
        salva(w, data);
    };
    for (const QDate &data : {QDate(2023, 12, 1), QDate(2023, 12, 2), QDate(2023, 12, 5)}) salvaDaUnaFinestra(data);
    EXPECT_EQ(NumeroEstrazioni(), 6803);
    EXPECT_EQ(avvisi(), 1);
    // The draws are in the log, which another program reads with the file; the file alone is as
    // the reader still sees it.
    EXPECT_EQ(AltroProgramma(archivioDb, conta).righe, QStringList({"6803"}));
    EXPECT_EQ(nelFileDaSolo(archivioDb, conta), QStringList({"6800"}));
    EXPECT_EQ(lettore.righe, QStringList({"6800"}));

    // The other program ends its read and closes the file: the next save leaves everything in the
    // file, back in the rollback journal.
    EXPECT_TRUE(lettore.chiudi()) << lettore.errore.toStdString();
    salvaDaUnaFinestra(QDate(2023, 12, 7));
    EXPECT_EQ(NumeroEstrazioni(), 6804);
    EXPECT_EQ(nelFileDaSolo(archivioDb, conta), QStringList({"6804"}));
    EXPECT_FALSE(QFile::exists(archivioDb + "-wal"));
    EXPECT_EQ(avvisi(), 1);
}
