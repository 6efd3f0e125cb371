// A start on a disk that fails one read, as a process of its own: the sweep of scripts/letture_guaste.sh
// runs these under strace, which fails the K-th read of the start with an I/O error, and reads what
// the program told the user.
#include "../altroprogramma/altro_programma.h"
#include "programma_avviato.h"
#include "scrittura_interrotta.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

using namespace piattaforma;

// Makes the program folder ROT_CARTELLA as ROT_CASO says: "pulita" as a first start leaves it,
// "archivio" or "impostazioni" with that file cut off in the middle of a write, its journal beside it.
TEST(LettureGuaste, DISABLED_Prepara)
{
    const QString cartella = qEnvironmentVariable("ROT_CARTELLA"), caso = qEnvironmentVariable("ROT_CASO");
    ASSERT_FALSE(cartella.isEmpty());
    ASSERT_TRUE(preparaPrimoAvvio(cartella));
    QTemporaryDir intatti;
    const auto interrompi = [&](const QString &nome, const char *scrittura) {
        ASSERT_TRUE(QFile::copy(cartella + '/' + nome, intatti.filePath(nome)));
        scritturaInterrotta(intatti.filePath(nome), cartella + '/' + nome, scrittura);
    };
    if (caso == QLatin1String("archivio"))
        interrompi(NomeArchivioDemo, "DELETE FROM EstrazioniLotto WHERE DataEstrazione > '2000'");
    else if (caso == QLatin1String("impostazioni"))
        interrompi(NomeDatabaseImpostazioni,
                   "INSERT INTO Ambatadinamica (Denominazione) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
                   "i + 1 FROM n WHERE i < 500) SELECT hex(randomblob(100)) FROM n");
    else
        ASSERT_EQ(caso, QLatin1String("pulita"));
}

// Starts the program on the folder ROT_CARTELLA as a user does, "PROCEDI" pressed when the start
// window shows and the choice of another archive cancelled, and prints each message shown on a line
// "MESSAGGIO " (new lines as " / ") and each file dialog on a line "SCELTA", then "AVVIATO" when the main window opened, "NON AVVIATO"
// otherwise.
TEST(LettureGuaste, DISABLED_Avvio)
{
    const QString cartella = qEnvironmentVariable("ROT_CARTELLA");
    ASSERT_FALSE(cartella.isEmpty());
    DialoghiProgrammati dialoghi;
    bool avviato = false;
    {
        FineProgramma fine;
        if (AvviaProgramma(cartella) && finestraIniziale()) {
            finestraIniziale()->Command2_Click();
            avviato = containerPrincipale() != nullptr;
        }
    }
    for (const MessaggioMostrato &m : dialoghi.mostrati)
        std::printf("%s %s\n", m.tipo == QLatin1String("messaggio") ? "MESSAGGIO" : "SCELTA",
                    qPrintable(QString(m.testo).replace('\n', QLatin1String(" / "))));
    std::printf("%s\n", avviato ? "AVVIATO" : "NON AVVIATO");
    std::fflush(stdout);
}
