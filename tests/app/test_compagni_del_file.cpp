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
#include "cartelle_di_prova.h"
#include "impronte.h"
#include "programma_avviato.h"
#include "scrittura_interrotta.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/CompagniDelFile.h"
#include "platform/Database.h"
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
    archivioAltrove(cartella, mio);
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

// The program started on `cartella` and "PROCEDI" pressed: the main window open, nothing said yet.
void avviatoEProcedi(const QString &cartella, DialoghiProgrammati &dialoghi)
{
    ASSERT_TRUE(AvviaProgramma(cartella));
    finestraIniziale()->Command2_Click();
    ASSERT_TRUE(containerPrincipale());
    dialoghi.mostrati.clear();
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
        ASSERT_NO_FATAL_FAILURE(avviatoEProcedi(cartella.path(), dialoghi));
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

// The same for an archive chosen with "SELEZIONE ARCHIVIO": refused, the archive chosen before stays.
TEST(CompagniDelFile, UnArchivioSceltoConIlRegistroDiUnAltroFileSiRifiuta)
{
    QTemporaryDir cartella, altri;
    const QString scelto = altri.filePath("scelto.mdb");
    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    ASSERT_TRUE(AvviaProgramma(cartella.path()));
    const QString demo = programma().PercorsoArchivio;
    ASSERT_EQ(QProcess::execute("cp", {demo, scelto}), 0);
    ASSERT_NO_FATAL_FAILURE(registroDiUnaCopia(scelto, scelto + "-wal", scritturaSu(Archivio)));
    const auto prima = impronte(altri.path());
    dialoghi.risposteFile.push_back(scelto);
    finestraIniziale()->Command4_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[1].testo.toStdString(),
              ("Attenzione, il file scelto non può essere usato come archivio.\n" +
               testoRegistroNonCorrisponde(scelto, scelto + "-wal", clausolaRegistroNonDelFile(), "sceglierlo di nuovo"))
                  .toStdString());
    EXPECT_EQ(programma().PercorsoArchivio, demo);
    EXPECT_EQ(cambiati(prima, impronte(altri.path())), "");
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

namespace {

// A folder of `base` shared as `modo` says (1777: by all users; 1775: by the group 4000 of root's folder),
// with the archive of the user 4001 ("Mio.mdb", 0644: only that user writes it) and a program folder of
// that user's that keeps it. The archive's name.
QString archivioCondiviso(const QString &base, const QString &programma, mode_t modo, bool conRegistro)
{
    const QString condivisa = base + "/condivisa", mio = condivisa + "/Mio.mdb";
    EXPECT_TRUE(QDir(base).mkdir("condivisa"));
    EXPECT_EQ(::chown(QFile::encodeName(condivisa).constData(), 0, 4000), 0);
    EXPECT_EQ(::chmod(QFile::encodeName(condivisa).constData(), modo), 0);
    EXPECT_TRUE(preparaPrimoAvvio(programma));
    archivioAltrove(programma, mio);
    // Another program left it in write-ahead-log mode.
    if (conRegistro) EXPECT_TRUE(AltroProgramma(mio, "PRAGMA journal_mode=WAL").riuscito);
    EXPECT_EQ(QProcess::execute("chown", {"-R", "4001:4000", programma}), 0);
    EXPECT_EQ(QProcess::execute("chown", {"4001:4000", mio}), 0);
    EXPECT_EQ(::chmod(QFile::encodeName(mio).constData(), 0644), 0);
    return mio;
}

// Makes `nome` the user's `uid`, readable and writable by all, as a user leaves a file of theirs.
void diUtente(const QString &nome, uid_t uid)
{
    ASSERT_EQ(::chown(QFile::encodeName(nome).constData(), uid, 4000), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(nome).constData(), 0666), 0);
}

} // namespace

// In a folder others may write, the user 4002, who may only read the archive of the user 4001, puts
// beside it a journal of a write of theirs on a copy (one that would go back whole), a log of theirs, or
// the log's index: the start of 4001 refuses it by its name and owner, says what can be done, and every
// later start says the same; the files stay as they were. The system would refuse 4002 any write to the
// archive itself.
TEST(CompagniDelFile, QuelloCheUnAltroUtenteMetteAccantoNonEntra)
{
    if (!Utente::possibile()) GTEST_SKIP() << "solo root può far girare l'avvio come un altro utente";
    const Utente utente{4001, 4000, {4000}};
    const struct
    {
        const char *caso;
        mode_t cartella;
        const char *compagno;
    } casi[] = {
        {"un giornale in una cartella di tutti", 01777, "-journal"},
        {"un registro in una cartella di tutti", 01777, "-wal"},
        {"l'indice del registro in una cartella di tutti", 01777, "-shm"},
        {"un giornale nella cartella di un gruppo", 01775, "-journal"},
        {"un registro nella cartella di un gruppo", 01775, "-wal"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir base, altrove;
        ASSERT_EQ(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
        const QString programma = base.filePath("programma");
        ASSERT_TRUE(QDir(base.path()).mkdir("programma"));
        const QString coda = c.compagno;
        const QString mio = archivioCondiviso(base.path(), programma, c.cartella, coda != "-journal");
        const QString compagno = mio + coda;
        if (coda == "-journal") {
            // A write of theirs on a copy, cut off: its journal would go back whole into the archive.
            const QString copia = altrove.filePath("copia.mdb");
            ASSERT_EQ(QProcess::execute("cp", {mio, copia}), 0);
            scritturaInterrotta(copia, altrove.filePath("interrotto.mdb"), scritturaSu(Archivio));
            ASSERT_EQ(QProcess::execute("cp", {altrove.filePath("interrotto.mdb-journal"), compagno}), 0);
        } else {
            // Their log of a copy of the archive as it stands; the index beside the user's own log.
            ASSERT_NO_FATAL_FAILURE(registroDiUnaCopia(mio, mio + "-wal", scritturaSu(Archivio)));
            if (coda == "-shm") {
                ASSERT_EQ(QProcess::execute("chown", {"4001:4000", mio + "-wal"}), 0);
                QFile indice(compagno);
                ASSERT_TRUE(indice.open(QIODevice::WriteOnly));
                indice.write(QByteArray(32768, '\0'));
            }
        }
        ASSERT_NO_FATAL_FAILURE(diUtente(compagno, 4002));
        EsameCompagno esame;
        esame.esito = EsameCompagno::Altrui;
        esame.proprietario = 4002;
        esame.proprietarioCartella = 0;
        esame.cartellaProtetta = true;
        esame.cartella = base.filePath("condivisa");
        const QString detto = allAvvio(ArchivioProprio, mio, testoCompagnoAltrui(mio, compagno, esame));
        const auto prima = impronte(base.filePath("condivisa"));
        for (int volta = 1; volta <= 2; ++volta) {
            SCOPED_TRACE(volta);
            EXPECT_EQ(QString::fromUtf8(utente.esegue([&] { return avvio(programma).toUtf8(); }).value_or("?"))
                          .toStdString(),
                      detto.toStdString());
        }
        EXPECT_EQ(cambiati(prima, impronte(base.filePath("condivisa"))), "");
    }
}

// The same while the program runs: a journal of another user's write, put beside the archive in a folder
// all may write, is refused at the next save, which stores nothing; the files stay as they were.
TEST(CompagniDelFile, UnGiornaleAltruiMessoMentreIlProgrammaLavoraNonEntra)
{
    QTemporaryDir cartella, altrove;
    ASSERT_EQ(::chmod(QFile::encodeName(cartella.path()).constData(), 01777), 0);
    const QString archivio = preparaDove(cartella.path(), Archivio), giornale = archivio + "-journal";
    ASSERT_EQ(::chmod(QFile::encodeName(archivio).constData(), 0644), 0);   // only its owner writes it
    FineProgramma fine;
    DialoghiProgrammati dialoghi;
    ASSERT_NO_FATAL_FAILURE(avviatoEProcedi(cartella.path(), dialoghi));
    scritturaInterrotta(archivio, altrove.filePath("interrotto.mdb"), scritturaSu(Archivio));
    ASSERT_EQ(QProcess::execute("cp", {altrove.filePath("interrotto.mdb-journal"), giornale}), 0);
    ASSERT_NO_FATAL_FAILURE(diUtente(giornale, 4002));
    const auto prima = impronte(cartella.path());
    class archivio w;
    salva(w, QDate(2023, 12, 1));
    EsameCompagno esame;
    esame.esito = EsameCompagno::Altrui;
    esame.proprietario = 4002;
    esame.cartella = cartella.path();
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);   // the question, then the outcome
    EXPECT_EQ(dialoghi.mostrati[1].testo.toStdString(),
              ("Attenzione: l'estrazione del 01/12/2023 non è stata memorizzata. " +
               testoCompagnoAltrui(archivio, giornale, esame))
                  .toStdString());
    EXPECT_EQ(NumeroEstrazioni(), 6800);
    EXPECT_EQ(cambiati(prima, impronte(cartella.path())), "");
}

// A log that another program holds open, writing it as it goes, is that program's: the file opens with it
// without a check, and reads what that program wrote, as it always did.
TEST(CompagniDelFile, UnRegistroCheUnAltroProgrammaTieneApertoSiLeggeConIlFile)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath("altro.mdb");
    sqlite3 *altro = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &altro, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              "unix"),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(altro, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE T (K); "
                                  "INSERT INTO T VALUES (1), (2)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_GT(QFileInfo(file + "-wal").size(), 0);
    QString errore;
    auto db = Database::open(file, {}, &errore);
    ASSERT_TRUE(db) << errore.toStdString();
    int n = 0;
    EXPECT_TRUE(db->query(QStringLiteral("SELECT count(*) FROM T"), {}, [&](const QSqlQuery &q) {
        n = q.value(0).toInt();
        return true;
    }));
    EXPECT_EQ(n, 2);
    db.reset();
    sqlite3_close(altro);
}
