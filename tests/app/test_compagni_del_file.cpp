// Only a database's own companions go into it. A write-ahead log beside a file whose header says it
// keeps the rollback journal is another file's; one beside a file in that mode that, read with it,
// leaves it damaged where the file alone is whole, was written on another copy; and a journal, log or
// log's index that another user, who could not write the file, put in a folder others may write could
// only carry what that user may not write. Each is refused by its name, at the start and while the
// program runs, for the archive wherever it is kept and for the settings, and the files stay byte for
// byte as they were.
#include "../altroprogramma/altro_programma.h"
#include "../archive/estrazione_salvata.h"
#include "../platform/come_utente.h"
#include "../platform/database_con_il_log.h"
#include "impronte.h"
#include "programma_avviato.h"
#include "scrittura_interrotta.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/CompagniDelFile.h"
#include <QDir>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace piattaforma;

namespace {

enum Dove { Archivio, Impostazioni, ArchivioProprio };

// A program folder as the first start leaves it; for ArchivioProprio the archive is kept in a folder of
// its own ("archivi/Mio.mdb"). The file that the case is about.
QString preparaDove(const QString &cartella, Dove dove)
{
    EXPECT_TRUE(preparaPrimoAvvio(cartella));
    const QString impostazioni = cartella + '/' + NomeDatabaseImpostazioni, archivio = cartella + '/' + NomeArchivioDemo;
    if (dove == Impostazioni) return impostazioni;
    if (dove == Archivio) return archivio;
    const QString mio = cartella + "/archivi/Mio.mdb";
    EXPECT_TRUE(QDir(cartella).mkdir("archivi"));
    EXPECT_TRUE(AltroProgramma(archivio, "VACUUM INTO '" + mio + "'").riuscito);
    EXPECT_TRUE(QFile::remove(archivio));
    EXPECT_TRUE(AltroProgramma(impostazioni, "UPDATE ParametriProgramma SET Valore1 = '" + mio +
                                                 "' WHERE Parametro = 'PercorsoArchivio'")
                    .riuscito);
    return mio;
}

// What another program writes on a copy of the file: every Bari row of the archive, every setting.
const char *scritturaSu(Dove dove)
{
    return dove == Impostazioni ? "UPDATE ParametriProgramma SET Valore2 = 'altro'"
                                : "UPDATE EstrazioniLotto SET Ba = '01.02.03.04.05'";
}

// The write-ahead log that another program left on a copy of `file` (in that mode on the copy, a write,
// ended before it wrote the log into the copy), put at `registro`.
void registroDiUnaCopia(const QString &file, const QString &registro, const char *scrittura)
{
    QTemporaryDir altrove;
    const QString copia = altrove.filePath("copia.mdb");
    ASSERT_EQ(QProcess::execute("cp", {file, copia}), 0);
    ASSERT_NO_FATAL_FAILURE(databaseConIlLog(copia, scrittura));
    ASSERT_EQ(QProcess::execute("cp", {copia + "-wal", registro}), 0);
}

// The messages of a start on `cartella`, "PROCEDI" pressed and another archive's choice cancelled, as
// one text; "AVVIATO" alone when the main window opened without a word.
QString avvio(const QString &cartella)
{
    DialoghiProgrammati dialoghi;
    bool avviato = false;
    {
        FineProgramma fine;
        dialoghi.risposteFile.push_back(std::nullopt);
        if (AvviaProgramma(cartella) && finestraIniziale()) {
            finestraIniziale()->Command2_Click();
            avviato = containerPrincipale() != nullptr;
        }
    }
    QStringList testi;
    for (const MessaggioMostrato &m : dialoghi.mostrati)
        if (m.tipo == QLatin1String("messaggio")) testi << m.testo;
    return avviato && testi.isEmpty() ? QStringLiteral("AVVIATO") : testi.join(QStringLiteral(" | "));
}

// What a start says of `file` refused with `motivo`.
QString allAvvio(Dove dove, const QString &file, const QString &motivo)
{
    if (dove == Impostazioni)
        return "Attenzione, impossibile aprire il database delle impostazioni " + file + ".\n" + motivo +
               "\nIl programma verrà chiuso.";
    return "Attenzione, l'archivio non può essere aperto.\n" + motivo +
           " | Attenzione, l'archivio non può essere caricato.\n" + motivo;
}

} // namespace

// A log of another copy beside a file that keeps the rollback journal, found at the start or put there
// while the program runs, before a save of a draw or a read of the settings: refused, named, and the
// files as they were. Without the guard the log is read with the file and then written into it.
TEST(CompagniDelFile, UnRegistroDiUnAltroFileNonEntra)
{
    const struct
    {
        const char *caso;
        Dove dove;
        bool durante;
    } casi[] = {
        {"archivio, all'avvio", Archivio, false},
        {"impostazioni, all'avvio", Impostazioni, false},
        {"archivio in una cartella sua, all'avvio", ArchivioProprio, false},
        {"archivio, mentre il programma lavora", Archivio, true},
        {"impostazioni, mentre il programma lavora", Impostazioni, true},
        {"archivio in una cartella sua, mentre il programma lavora", ArchivioProprio, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir cartella;
        const QString file = preparaDove(cartella.path(), c.dove), registro = file + "-wal";
        const QString cartellaDelFile = QFileInfo(file).absolutePath();
        if (!c.durante) {
            ASSERT_NO_FATAL_FAILURE(registroDiUnaCopia(file, registro, scritturaSu(c.dove)));
            const auto prima = impronte(cartellaDelFile);
            const QString motivo = testoRegistroNonCorrisponde(file, registro, clausolaRegistroNonDelFile(),
                                                               QStringLiteral("riavviare il programma"));
            EXPECT_EQ(avvio(cartella.path()).toStdString(), allAvvio(c.dove, file, motivo).toStdString());
            EXPECT_EQ(cambiati(prima, impronte(cartellaDelFile)), "");
            continue;
        }
        FineProgramma fine;
        DialoghiProgrammati dialoghi;
        ASSERT_TRUE(AvviaProgramma(cartella.path()));
        finestraIniziale()->Command2_Click();
        ASSERT_TRUE(containerPrincipale());
        dialoghi.mostrati.clear();
        ASSERT_NO_FATAL_FAILURE(registroDiUnaCopia(file, registro, scritturaSu(c.dove)));
        const auto prima = impronte(cartellaDelFile);
        const QString motivo = testoRegistroNonCorrisponde(file, registro, clausolaRegistroNonDelFile());
        if (c.dove == Impostazioni) {
            QString errore;
            EXPECT_FALSE(leggiParametro(QStringLiteral("EstrazioneIniziale"), &errore));
            EXPECT_EQ(errore.toStdString(), motivo.toStdString());
        } else {
            class archivio w;
            salva(w, QDate(2023, 12, 1));
            ASSERT_EQ(dialoghi.mostrati.size(), 2u);   // the question, then the outcome
            EXPECT_EQ(dialoghi.mostrati[1].testo.toStdString(),
                      ("Attenzione: l'estrazione del 01/12/2023 non è stata memorizzata. " + motivo).toStdString());
            EXPECT_EQ(NumeroEstrazioni(), 6800);
        }
        EXPECT_EQ(cambiati(prima, impronte(cartellaDelFile)), "");
    }
}

// An archive that another program left in write-ahead-log mode, beside it the log of a write on an older
// copy of it: read with the file it makes a damaged database, while the file alone is whole. The log is
// refused by its name, not the archive; the files stay as they were.
TEST(CompagniDelFile, UnRegistroScrittoSuUnAltraCopiaNonEntra)
{
    QTemporaryDir cartella, altrove;
    const QString archivio = preparaDove(cartella.path(), Archivio), copia = altrove.filePath("copia.mdb");
    ASSERT_TRUE(AltroProgramma(archivio, "PRAGMA journal_mode=WAL").riuscito);
    ASSERT_EQ(QProcess::execute("cp", {archivio, copia}), 0);
    ASSERT_TRUE(AltroProgramma(archivio, "DELETE FROM EstrazioniLotto WHERE rowid % 3 = 0; VACUUM").riuscito);
    ASSERT_NO_FATAL_FAILURE(databaseConIlLog(copia, scritturaSu(Archivio)));
    ASSERT_EQ(QProcess::execute("cp", {copia + "-wal", archivio + "-wal"}), 0);
    const auto prima = impronte(cartella.path());
    const QString motivo =
        testoRegistroNonCorrisponde(archivio, archivio + "-wal",
                                    "letto con il file lo fa risultare danneggiato, mentre il file da solo è integro",
                                    "riavviare il programma");
    EXPECT_EQ(avvio(cartella.path()).toStdString(), allAvvio(Archivio, archivio, motivo).toStdString());
    EXPECT_EQ(cambiati(prima, impronte(cartella.path())), "");
}
