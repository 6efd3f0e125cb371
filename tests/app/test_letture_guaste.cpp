// A start on a disk that fails one read, as a process of its own: the sweep of scripts/letture_guaste.sh
// runs these under strace, which fails the K-th read of the start with an I/O error, and reads what
// the program told the user.
#include "../altroprogramma/altro_programma.h"
#include "impronte.h"
#include "lettura_guasta.h"
#include "programma_avviato.h"
#include "scrittura_interrotta.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include <QDir>
#include <QRegularExpression>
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
    for (const QString &nome : {NomeDatabaseImpostazioni, NomeArchivioDemo})
        ASSERT_TRUE(QFile::copy(cartella + '/' + nome, intatti.filePath(nome)));
    if (caso == QLatin1String("archivio"))
        archivioInterrotto(intatti.filePath(NomeArchivioDemo), cartella + '/' + NomeArchivioDemo);
    else if (caso == QLatin1String("impostazioni"))
        impostazioniInterrotte(intatti.filePath(NomeDatabaseImpostazioni), cartella + '/' + NomeDatabaseImpostazioni);
    else
        ASSERT_EQ(caso, QLatin1String("pulita"));
}

namespace {

// A start on the folder `cartella` as a user makes it, "PROCEDI" pressed when the start window shows
// and the choice of another archive cancelled: what it showed, and whether the main window opened.
struct Avvio
{
    std::vector<MessaggioMostrato> mostrati;
    bool avviato = false;
};

Avvio avvia(const QString &cartella)
{
    DialoghiProgrammati dialoghi;
    Avvio a;
    {
        FineProgramma fine;
        if (AvviaProgramma(cartella) && finestraIniziale()) {
            finestraIniziale()->Command2_Click();
            a.avviato = containerPrincipale() != nullptr;
        }
    }
    a.mostrati = dialoghi.mostrati;
    return a;
}

// The messages of a start on `cartella`, as one text; "AVVIATO" alone when it started without a word.
QString avvio(const QString &cartella)
{
    const Avvio a = avvia(cartella);
    QStringList testi;
    for (const MessaggioMostrato &m : a.mostrati)
        if (m.tipo == QLatin1String("messaggio")) testi << m.testo;
    if (a.avviato && testi.isEmpty()) return QStringLiteral("AVVIATO");
    return testi.join(QStringLiteral(" | "));
}

} // namespace

// Starts the program on the folder ROT_CARTELLA as avvia() does, and prints each message shown on a
// line "MESSAGGIO " (new lines as " / ") and each file dialog on a line "SCELTA", then "AVVIATO" when
// the main window opened, "NON AVVIATO" otherwise.
TEST(LettureGuaste, DISABLED_Avvio)
{
    const QString cartella = qEnvironmentVariable("ROT_CARTELLA");
    ASSERT_FALSE(cartella.isEmpty());
    const Avvio a = avvia(cartella);
    for (const MessaggioMostrato &m : a.mostrati)
        std::printf("%s %s\n", m.tipo == QLatin1String("messaggio") ? "MESSAGGIO" : "SCELTA",
                    qPrintable(QString(m.testo).replace('\n', QLatin1String(" / "))));
    std::printf("%s\n", a.avviato ? "AVVIATO" : "NON AVVIATO");
    std::fflush(stdout);
}

// One read of the settings or of the archive that the disk fails, anywhere in a start: the start
// says that the disk failed to read that file, and leaves the files as they were, or (a read the
// program does again, the load after a failed check) starts. It never says that a file is damaged,
// lacks a table, is another archive, or that this is a first start.
TEST(LettureGuaste, UnaLetturaFallitaSiDiceTale)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(preparaPrimoAvvio(cartella.path()));
    const QRegularExpression detto(QStringLiteral("(Errore del disco|errore del disco)"));
    const QRegularExpression altro(QStringLiteral(
        "danneggiat|non contiene|non esiste|la prima volta|non corrisponde|non è un database|altro archivio"));
    for (const QString nome : {NomeDatabaseImpostazioni, NomeArchivioDemo}) {
        const QByteArray file = QFile::encodeName(cartella.filePath(nome));
        const auto quale = [&](const char *n) { return file == n; };
        const int letture = lettureDi(quale, [&] { ASSERT_EQ(avvio(cartella.path()), "AVVIATO"); });
        ASSERT_GT(letture, 0);
        // Every read of the settings; of the archive's hundreds of pages, some of each part of the
        // start (its open, its check, the load).
        const int passo = nome == NomeDatabaseImpostazioni ? 1 : 23;
        for (int k = 1; k <= letture; k += passo) {
            SCOPED_TRACE(QStringLiteral("%1, lettura %2 di %3").arg(nome).arg(k).arg(letture).toStdString());
            const auto prima = impronte(cartella.path());
            QString esito;
            {
                const LetturaGuasta guasta(quale, k);
                esito = avvio(cartella.path());
            }
            if (esito == QLatin1String("AVVIATO")) continue;
            EXPECT_TRUE(esito.contains(detto)) << esito.toStdString();
            EXPECT_FALSE(esito.contains(altro)) << esito.toStdString();
            EXPECT_EQ(cambiati(prima, impronte(cartella.path())), "");
        }
    }
}

// A journal that goes back into a copy whose pages all read whole (SQLite's quick check finds nothing)
// but whose draws do not load (an index that names a draw the table lacks): the copy is damaged, and
// the start says that the journal taken back would not make a whole database. Nothing there is a
// disk that failed.
TEST(LettureGuaste, UnaCopiaCheNonSiCaricaEDanneggiataNonIlDisco)
{
    QTemporaryDir cartella, altrove;
    ASSERT_TRUE(preparaPrimoAvvio(cartella.path()));
    const QString archivio = cartella.filePath(NomeArchivioDemo), intero = altrove.filePath("intero.mdb");
    const QString senza = altrove.filePath("senza.mdb");
    ASSERT_TRUE(QFile::copy(archivio, intero));
    ASSERT_TRUE(QFile::copy(archivio, senza));
    ASSERT_TRUE(AltroProgramma(senza, "DELETE FROM EstrazioniLotto WHERE DataEstrazione = '1980-01-05'").riuscito);
    {
        // The index's pages as they were before the draw went: the index names it, the table does not.
        QFile prima(intero), dopo(senza);
        ASSERT_TRUE(prima.open(QIODevice::ReadOnly) && dopo.open(QIODevice::ReadWrite));
        const QByteArray a = prima.readAll(), b = dopo.readAll();
        ASSERT_EQ(a.size(), b.size());
        int indice = 0;
        for (qsizetype p = 4096; p < a.size(); p += 4096)
            if (a.mid(p, 4096) != b.mid(p, 4096) && a[p] == 10) {   // a leaf page of an index
                dopo.seek(p);
                dopo.write(a.mid(p, 4096));
                ++indice;
            }
        ASSERT_EQ(indice, 1);
    }
    ASSERT_EQ(AltroProgramma(senza, "PRAGMA quick_check").righe, QStringList{"ok"});
    ASSERT_FALSE(AltroProgramma(senza, "SELECT * FROM EstrazioniLotto ORDER BY DataEstrazione").riuscito);
    ASSERT_TRUE(QFile::remove(archivio));
    scritturaInterrotta(senza, archivio, "UPDATE EstrazioniLotto SET Ba = '01-02-03-04-05' WHERE rowid > 6700");
    const auto prima = impronte(cartella.path());
    EXPECT_EQ(avvio(cartella.path()).toStdString(),
              ("Attenzione, l'archivio non può essere aperto.\nIl giornale " + archivio + "-journal, lasciato da una "
               "scrittura interrotta, non corrisponde al file " + archivio + ": riportato nel file non ne farebbe un "
               "database integro (Il file " + archivio + " è danneggiato). Il file e il giornale sono rimasti come "
               "erano. Se il file è stato rimesso al suo posto da una copia dopo l'interruzione, spostare il giornale "
               "in un'altra cartella e riavviare il programma; altrimenti scegliere un altro archivio. | Attenzione, "
               "l'archivio non può essere caricato.\nIl giornale " + archivio + "-journal, lasciato da una scrittura "
               "interrotta, non corrisponde al file " + archivio + ": riportato nel file non ne farebbe un database "
               "integro (Il file " + archivio + " è danneggiato). Il file e il giornale sono rimasti come erano. Se il "
               "file è stato rimesso al suo posto da una copia dopo l'interruzione, spostare il giornale in un'altra "
               "cartella e riavviare il programma; altrimenti scegliere un altro archivio.")
                  .toStdString());
    EXPECT_EQ(cambiati(prima, impronte(cartella.path())), "");
}
