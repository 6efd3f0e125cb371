// SALVA ESTRAZIONE on a disk that fails one call of the save, each told as it is: the sync of the
// archive's folder after the save's journal is removed (the removal is the commit: the draw is
// stored, and the user is told that, and that the disk did not confirm it, as an export is told); the
// opening of the save's journal, and the opening of the archive to write (SQLite then opens it to read
// only), each told by the errno of the call that failed, not by a later call's. The failures are the
// system's own: strace fails that call of a process of its own, which starts the program in a new
// folder and saves a draw.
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

namespace {

// The call failed (ROT_GUASTO), and what the user is then told of the draw of 01/12/2023 saved in the
// program folder `cartella`; whether the draw is stored.
struct Guasto
{
    const char *nome;
    bool memorizzata;
    QString testo(const QString &cartella) const
    {
        const QString archivio = cartella + "/ArchivioLotto.mdb";
        const QString nonMemorizzata = "Attenzione: l'estrazione del 01/12/2023 non è stata memorizzata. Il file " +
                                       archivio + " non può essere scritto: ";
        const QString n = nome;
        if (n == "sincronia")
            return "Attenzione: l'estrazione del 01/12/2023 è stata memorizzata e l'archivio ricaricato, ma il sistema "
                   "non ha confermato che sia registrata sul disco (" + causaDiSistema(EIO) +
                   "): se il computer si spegnesse ora, potrebbe andare persa.";
        if (n == "giornale")
            return nonMemorizzata + "il giornale della scrittura (" + archivio + "-journal) non può essere creato: " +
                   causaDiSistema(EIO);
        if (n == "apertura")
            return nonMemorizzata + "non si è potuto aprire per scrivere (" + causaDiSistema(EIO) + ")";
        return QStringLiteral("Dati salvati correttamente. Archivio ricaricato.");
    }
};

const Guasto Guasti[] = {{"nessuno", true}, {"sincronia", true}, {"giornale", false}, {"apertura", false}};

} // namespace

// The program started in ROT_CARTELLA, a draw saved, told as ROT_GUASTO's case says.
TEST(SalvaEstrazione, DISABLED_Salva)
{
    const QString cartella = qEnvironmentVariable("ROT_CARTELLA"), caso = qEnvironmentVariable("ROT_GUASTO");
    const auto guasto = std::find_if(std::begin(Guasti), std::end(Guasti), [&](const Guasto &g) { return caso == g.nome; });
    ASSERT_FALSE(cartella.isEmpty());
    ASSERT_NE(guasto, std::end(Guasti));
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
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);   // the question, then the outcome
    EXPECT_EQ(dialoghi.mostrati[1].testo.toStdString(), guasto->testo(cartella).toStdString());
    EXPECT_EQ(NumeroEstrazioni(), prima + (guasto->memorizzata ? 1 : 0));
}

// Run once as it is, to count the calls on each file (the failed one is the last of its kind there),
// then once for each failure, in a new folder; the file holds the draw where the user was told so.
TEST(SalvaEstrazione, OgniGuastoDelSalvataggioEDettoComE)
{
    if (QProcess::execute("strace", {"-qq", "-o", "/dev/null", "true"}) != 0)
        GTEST_SKIP() << "strace non c'è o non può seguire un processo qui";
    QTemporaryDir radice;
    // LeakSanitizer cannot look into a process that strace follows: under the sanitizers these runs
    // go without its check (the same steps, unfollowed, have it in the other tests).
    const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
    const QString senzaPerdite = "ASAN_OPTIONS=" + (asan.isEmpty() ? QString() : asan + ':') + "detect_leaks=0";
    const auto esegui = [&](const Guasto &g, const QStringList &strace) {
        const QString cartella = radice.filePath(g.nome);
        EXPECT_TRUE(QDir().mkpath(cartella));
        ProvaSeparata prova("SalvaEstrazione.DISABLED_Salva",
                            {"ROT_CARTELLA=" + cartella, QString("ROT_GUASTO=") + g.nome, senzaPerdite},
                            QStringList{"strace", "-f", "-qq", "-y", "-o", radice.filePath(QString(g.nome) + ".strace")} +
                                strace);
        EXPECT_TRUE(prova.riuscita()) << g.nome << ": " << prova.uscita();
        EXPECT_EQ(leggeLAltro(cartella + "/ArchivioLotto.mdb",
                              "SELECT count(*) FROM EstrazioniLotto WHERE DataEstrazione = '2023-12-01'"),
                  QStringList({g.memorizzata ? "1" : "0"}))
            << g.nome;
    };
    // What each failure fails: the call, the file (from the program folder), and which of its calls
    // on that file in the run as it is (a pattern on strace's line; the last that matches).
    const struct
    {
        const Guasto &guasto;
        const char *chiamata, *file, *quale;
    } casi[] = {
        {Guasti[1], "fdatasync", "", "fdatasync"},
        {Guasti[2], "openat", "/ArchivioLotto.mdb-journal", "openat"},
        {Guasti[3], "openat", "/ArchivioLotto.mdb", "openat.*O_RDWR"},
    };
    QStringList percorsi;
    for (const auto &c : casi) percorsi << "-P" << radice.filePath(Guasti[0].nome) + c.file;
    esegui(Guasti[0], QStringList{"-e", "trace=openat,fdatasync"} + percorsi);
    QFile registro(radice.filePath(QString(Guasti[0].nome) + ".strace"));
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromUtf8(registro.readAll()).split('\n');
    for (const auto &c : casi) {
        // The calls on the file itself, as strace names it (a descriptor's path between < and >).
        const QString file = QRegularExpression::escape(radice.filePath(Guasti[0].nome) + c.file);
        const QRegularExpression suIlFile(QStringLiteral("^\\d+ +%1\\((AT_FDCWD<[^>]*>, \"%2\"|\\d+<%2>\\))")
                                              .arg(c.chiamata, file));
        const QRegularExpression quale(QStringLiteral("^\\d+ +%1").arg(c.quale));
        int n = 0, ultima = 0;
        for (const QString &riga : righe)
            if (suIlFile.match(riga).hasMatch() && ++n && quale.match(riga).hasMatch()) ultima = n;
        if (ultima == 0) {
            ADD_FAILURE() << c.guasto.nome << ": nessuna chiamata " << c.chiamata << " su " << c.file;
            continue;
        }
        esegui(c.guasto, {"-e", QStringLiteral("trace=%1").arg(c.chiamata), "-P", radice.filePath(c.guasto.nome) + c.file,
                          "-e", QStringLiteral("inject=%1:error=EIO:when=%2").arg(c.chiamata).arg(ultima)});
    }
}
