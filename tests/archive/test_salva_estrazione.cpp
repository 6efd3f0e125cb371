// SALVA ESTRAZIONE on a disk that fails the sync of the archive's folder after the save's journal is
// removed: the removal is the commit, so the draw is stored, and the user is told that, and that the
// disk did not confirm it, as an export is told. The failure is the system's own: strace fails that
// call of a process of its own, which starts the program in a new folder and saves a draw.
#include "../altroprogramma/prova_separata.h"
#include "../app/programma_avviato.h"
#include "estrazione_salvata.h"
#include "core/Programma.h"
#include "platform/CauseDiSistema.h"
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace piattaforma;

// The program started in ROT_CARTELLA, a draw saved; the message must be the one that ROT_SINCRONIA
// says: "riuscita" a save told done, "guasta" one told stored and not confirmed on disk.
TEST(SalvaEstrazione, DISABLED_Salva)
{
    const QString cartella = qEnvironmentVariable("ROT_CARTELLA");
    ASSERT_FALSE(cartella.isEmpty());
    FineProgramma fine;
    DialoghiProgrammati dialoghi;
    Orologio::fissa(QDate(2024, 3, 12), QTime(21, 15, 0));
    ASSERT_TRUE(AvviaProgramma(cartella));
    finestraIniziale()->Command2_Click();
    ASSERT_TRUE(containerPrincipale());
    dialoghi.mostrati.clear();
    class archivio w;
    const int prima = NumeroEstrazioni();
    salva(w, QDate(2023, 12, 1));
    const QString atteso = qEnvironmentVariable("ROT_SINCRONIA") == QLatin1String("guasta")
                               ? "Attenzione: l'estrazione del 01/12/2023 è stata memorizzata e l'archivio ricaricato, ma "
                                 "il sistema non ha confermato che sia registrata sul disco (" +
                                     causaDiSistema(EIO) + "): se il computer si spegnesse ora, potrebbe andare persa."
                               : QStringLiteral("Dati salvati correttamente. Archivio ricaricato.");
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);   // the question, then the outcome
    EXPECT_EQ(dialoghi.mostrati[1].testo.toStdString(), atteso.toStdString());
    EXPECT_EQ(NumeroEstrazioni(), prima + 1);
}

// Run once to count the syncs of the program's folder (the last is the one after the save's journal
// is removed), then again, in a new folder, with that sync failed; the draw is in the file after both.
TEST(SalvaEstrazione, UnaCartellaNonSincronizzataDiceCheLEstrazioneEMemorizzata)
{
    if (QProcess::execute("strace", {"-qq", "-o", "/dev/null", "true"}) != 0)
        GTEST_SKIP() << "strace non c'è o non può seguire un processo qui";
    QTemporaryDir radice;
    const auto esegui = [&](const QString &nome, const QStringList &guasto) {
        const QString cartella = radice.filePath(nome);
        EXPECT_TRUE(QDir().mkpath(cartella));
        ProvaSeparata prova("SalvaEstrazione.DISABLED_Salva",
                            {"ROT_CARTELLA=" + cartella, "ROT_SINCRONIA=" + QString(guasto.isEmpty() ? "riuscita" : "guasta")},
                            QStringList{"strace", "-f", "-qq", "-y", "-o", radice.filePath(nome + ".strace"),
                                        "-e", "trace=fdatasync", "-P", cartella} + guasto);
        EXPECT_TRUE(prova.riuscita()) << prova.uscita();
        EXPECT_EQ(leggeLAltro(cartella + "/ArchivioLotto.mdb",
                              "SELECT count(*) FROM EstrazioniLotto WHERE DataEstrazione = '2023-12-01'"),
                  QStringList({"1"}));
        return cartella;
    };
    const QString prima = esegui("prova", {});
    QFile registro(radice.filePath("prova.strace"));
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    const int sincronie = int(QString::fromUtf8(registro.readAll()).count(
        QRegularExpression("fdatasync\\(\\d+<" + QRegularExpression::escape(prima) + ">\\)")));
    if (sincronie == 0) GTEST_SKIP() << "SQLite qui non sincronizza la cartella con fdatasync";
    esegui("guasta", {"-e", QStringLiteral("inject=fdatasync:error=EIO:when=%1").arg(sincronie)});
}
