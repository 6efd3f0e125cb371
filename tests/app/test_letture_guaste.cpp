// A start on a disk that fails one read, or on a system that fails one look at a name, as a process of
// its own: the sweeps of scripts/letture_guaste.sh and scripts/sguardi_guasti.sh run these under
// strace, which fails the K-th such call of the start, and read what the program told the user. And
// the same in this process, through the seams below SQLite and below the program's looks.
#include "../altroprogramma/altro_programma.h"
#include "cartelle_di_prova.h"
#include "impronte.h"
#include "../platform/come_utente.h"
#include "lettura_guasta.h"
#include "programma_avviato.h"
#include "scrittura_interrotta.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/CauseDiSistema.h"
#include "platform/Sguardo.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/stat.h>

using namespace piattaforma;

// Makes the program folder ROT_CARTELLA as ROT_CASO says (cartelle_di_prova.h).
TEST(LettureGuaste, DISABLED_Prepara)
{
    const QString cartella = qEnvironmentVariable("ROT_CARTELLA");
    ASSERT_FALSE(cartella.isEmpty());
    preparaCartella(cartella, qEnvironmentVariable("ROT_CASO"));
}

namespace {

// A start on the folder `cartella` as a user makes it, "PROCEDI" pressed when the start window shows
// and the choice of another archive cancelled: what it showed, and whether the main window opened.
struct Avvio
{
    std::vector<MessaggioMostrato> mostrati;
    bool avviato = false;
    int estrazioni = 0;   // the draws loaded, when it started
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
            if (a.avviato) a.estrazioni = NumeroEstrazioni();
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
// the main window opened (and the draws loaded, on a line "ESTRAZIONI"), "NON AVVIATO" otherwise.
TEST(LettureGuaste, DISABLED_Avvio)
{
    const QString cartella = qEnvironmentVariable("ROT_CARTELLA");
    ASSERT_FALSE(cartella.isEmpty());
    const Avvio a = avvia(cartella);
    for (const MessaggioMostrato &m : a.mostrati)
        std::printf("%s %s\n", m.tipo == QLatin1String("messaggio") ? "MESSAGGIO" : "SCELTA",
                    qPrintable(QString(m.testo).replace('\n', QLatin1String(" / "))));
    std::printf("%s\n", a.avviato ? "AVVIATO" : "NON AVVIATO");
    if (a.avviato) std::printf("ESTRAZIONI %d\n", a.estrazioni);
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

// One read of a journal that the disk fails while a start takes back the archive's, cut off in a write
// (on the check's copy or on the file: SQLite's look at it, the look at which journal it is, its taking
// back): the start says that the disk failed to read, never that the journal is one no check approved,
// nor damage or another file's journal; and the next start, without the fault, starts.
TEST(LettureGuaste, UnaLetturaFallitaDelGiornaleSiDiceTale)
{
    // Made where every start finds it (the settings name the archive by its path), and put back from
    // the model before each start.
    QTemporaryDir cartella, modello;
    ASSERT_NO_FATAL_FAILURE(preparaCartella(cartella.path(), "archivio"));
    const QStringList nomi = QDir(cartella.path()).entryList(QDir::Files);
    ASSERT_TRUE(nomi.contains(NomeArchivioDemo + QStringLiteral("-journal")));
    for (const QString &nome : nomi) ASSERT_TRUE(QFile::copy(cartella.filePath(nome), modello.filePath(nome)));
    const auto rimetti = [&] {
        for (const QString &nome : QDir(cartella.path()).entryList(QDir::Files)) ASSERT_TRUE(QFile::remove(cartella.filePath(nome)));
        for (const QString &nome : nomi) ASSERT_TRUE(QFile::copy(modello.filePath(nome), cartella.filePath(nome)));
    };
    const QByteArray delFile = QFile::encodeName(cartella.filePath(NomeArchivioDemo + QStringLiteral("-journal")));
    const QRegularExpression detto(QStringLiteral("(Errore del disco|errore del disco)"));
    const QRegularExpression altro(QStringLiteral("all'avvio il giornale viene provato|danneggiat|non contiene|"
                                                  "non corrisponde|la prima volta|non è un database"));
    // The journal of the check's copy, then the file's own: the first reads of each (SQLite's look at
    // whether it is to be taken back, which journal it is), and some of the taking back.
    for (const bool copia : {true, false}) {
        const auto giornale = [&](const char *nome) {
            return QByteArray(nome).endsWith("-journal") && (nome == delFile) != copia;
        };
        ASSERT_NO_FATAL_FAILURE(rimetti());
        const int letture = lettureDi(giornale, [&] { ASSERT_EQ(avvio(cartella.path()), "AVVIATO"); });
        ASSERT_GT(letture, 0);
        for (int k = 1; k <= letture; k += k < 4 ? 1 : 37) {
            SCOPED_TRACE(QStringLiteral("%1, lettura %2 di %3")
                             .arg(copia ? "copia" : "file")
                             .arg(k)
                             .arg(letture)
                             .toStdString());
            ASSERT_NO_FATAL_FAILURE(rimetti());
            QString esito;
            {
                const LetturaGuasta guasta(giornale, k);
                esito = avvio(cartella.path());
            }
            if (esito == QLatin1String("AVVIATO")) continue;
            EXPECT_TRUE(esito.contains(detto)) << esito.toStdString();
            EXPECT_FALSE(esito.contains(altro)) << esito.toStdString();
            EXPECT_EQ(avvio(cartella.path()), "AVVIATO");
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

namespace {

// Every file under `cartella` (a folder of its own included), as impronte() takes them.
QMap<QString, QString> improntePiene(const QString &cartella)
{
    QMap<QString, QString> m = impronte(cartella);
    for (const QString &sotto : QDir(cartella).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (auto [nome, impronta] : impronte(cartella + '/' + sotto).asKeyValueRange()) m[sotto + '/' + nome] = impronta;
    return m;
}

// What a start said that the same start without a fault does not: a first start, a missing table or
// file, damage, an archive not found or that cannot be made.
QString dettoATorto(const QString &detto, const QString &senzaGuasti)
{
    static const QRegularExpression vietate(
        QStringLiteral("la prima volta|non contiene|danneggiat|Archivio non trovato|non creat|impossibile creare|non esiste"));
    QStringList torto;
    for (auto m = vietate.globalMatch(detto); m.hasNext();)
        if (const QString parola = m.next().captured(); !senzaGuasti.contains(parola)) torto << parola;
    return torto.join(", ");
}

} // namespace

// One look at a name that the system fails (EIO), anywhere in a start, on each folder a user may have
// (as a first start leaves it; the archive or the settings cut off in a write, their journal beside
// them; a journal of another file beside the archive or beside the settings; an archive in a folder of
// its own with such a journal): the files stay byte for byte as they were, or become what the start
// without the fault makes of them; the start says that it could not look where it says anything else,
// loads what the start without the fault loads, and never says that this is a first start, or that a
// file is missing, damaged or lacks a table, where the start without the fault does not. The next
// start, without the fault, is the same as one that never had it.
TEST(LettureGuaste, UnoSguardoFallitoNonDecideNulla)
{
    // What a start said, and the draws it loaded.
    const auto avvioCompleto = [](const QString &cartella) {
        const Avvio a = avvia(cartella);
        QStringList detto;
        for (const MessaggioMostrato &m : a.mostrati)
            if (m.tipo == QLatin1String("messaggio")) detto << m.testo;
        if (a.avviato) detto << QStringLiteral("avviato con %1 estrazioni").arg(a.estrazioni);
        return detto.join(QStringLiteral(" | "));
    };
    // The bytes of each file, without the times.
    const auto contenuti = [](QMap<QString, QString> impronte) {
        for (QString &impronta : impronte) impronta = impronta.section(' ', 1);
        return impronte;
    };
    for (const char *caso : CartelleDiProva) {
        // Made where each start finds it (the settings name the archive by its path), and kept aside.
        // The check's copies are made in a temporary folder of the test's, whose looks fail too.
        QTemporaryDir cartella, altrove, temporanea;
        const QByteArray tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporanea.path()));
        const auto nostro = [radici = QList<QByteArray>{QFile::encodeName(cartella.path()),
                                                         QFile::encodeName(temporanea.path())}](const QByteArray &nome) {
            return nome.startsWith(radici[0]) || nome.startsWith(radici[1]);
        };
        ASSERT_NO_FATAL_FAILURE(preparaCartella(cartella.path(), caso));
        const QString modello = altrove.filePath("modello");
        ASSERT_EQ(QProcess::execute("cp", {"-a", cartella.path(), modello}), 0);
        const auto rimetti = [&] {
            ASSERT_TRUE(QDir(cartella.path()).removeRecursively());
            ASSERT_EQ(QProcess::execute("cp", {"-a", modello, cartella.path()}), 0);
        };
        int sguardi = 0;
        impostaGuastoSguardo([&](const QByteArray &nome) {
            sguardi += nostro(nome);
            return 0;
        });
        const auto prima = improntePiene(cartella.path());
        const QString senzaGuasti = avvioCompleto(cartella.path());
        impostaGuastoSguardo({});
        const auto fatto = contenuti(improntePiene(cartella.path()));
        ASSERT_GT(sguardi, 0) << caso;
        for (int k = 1; k <= sguardi; ++k) {
            SCOPED_TRACE(QStringLiteral("%1, sguardo %2 di %3").arg(caso).arg(k).arg(sguardi).toStdString());
            ASSERT_NO_FATAL_FAILURE(rimetti());
            int n = 0;
            impostaGuastoSguardo([&](const QByteArray &nome) { return nostro(nome) && ++n == k ? EIO : 0; });
            const QString esito = avvioCompleto(cartella.path());
            impostaGuastoSguardo({});
            const auto dopo = improntePiene(cartella.path());
            if (contenuti(dopo) != fatto) EXPECT_EQ(cambiati(prima, dopo), "");
            EXPECT_EQ(dettoATorto(esito, senzaGuasti), "") << esito.toStdString();
            if (esito != senzaGuasti) EXPECT_TRUE(esito.contains(causaDiSistema(EIO))) << esito.toStdString();
            EXPECT_EQ(avvioCompleto(cartella.path()), senzaGuasti);
        }
        if (tmpdir.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", tmpdir);
    }
}

// A journal's name that cannot be looked at (a link that leads back to itself, a loop the system
// gives up on) beside the archive: the start cannot tell whether a journal is there, says so, and
// leaves everything as it was; "PROCEDI" says the same.
TEST(LettureGuaste, UnGiornaleCheNonSiPuoGuardareFermaLArchivio)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(preparaPrimoAvvio(cartella.path()));
    const QString archivio = cartella.filePath(NomeArchivioDemo), giornale = archivio + "-journal";
    ASSERT_TRUE(QFile::link(giornale, giornale));
    const auto prima = impronte(cartella.path());
    const QString rifiuto = "Impossibile vedere se accanto al file " + archivio + " c'è il giornale di una scrittura "
                            "interrotta (" + giornale + "): " + causaDiSistema(ELOOP);
    EXPECT_EQ(avvio(cartella.path()), "Attenzione, l'archivio non può essere aperto.\n" + rifiuto +
                                          " | Attenzione, l'archivio non può essere caricato.\n" + rifiuto);
    EXPECT_EQ(cambiati(prima, impronte(cartella.path())), "");
}

// A journal's name that is a link, beside the archive or the settings, to the very journal of a write
// cut off on that file: SQLite follows no link at a journal's name, and the start says that the name is
// a link, naming the journal and what to do, never a loop of links; the files and the link stay.
TEST(LettureGuaste, UnGiornaleCheEUnCollegamentoSiDiceTale)
{
    const QString collegamento = "il suo nome è un collegamento, che il programma non segue per il giornale di un "
                                 "database: togliere il collegamento o spostarlo in un'altra cartella";
    struct { QString nome; void (*interrompi)(const QString &, const QString &); QString detto; } casi[] = {
        {NomeArchivioDemo, archivioInterrotto,
         "Attenzione, l'archivio non può essere aperto.\n%1 | Attenzione, l'archivio non può essere caricato.\n%1"},
        {NomeDatabaseImpostazioni, impostazioniInterrotte,
         "Attenzione, impossibile aprire il database delle impostazioni %2.\n%1\nIl programma verrà chiuso."},
    };
    for (const auto &c : casi) {
        QTemporaryDir cartella, altrove;
        ASSERT_TRUE(preparaPrimoAvvio(cartella.path()));
        const QString file = cartella.filePath(c.nome), giornale = file + "-journal";
        const QString interrotto = altrove.filePath(c.nome);
        ASSERT_NO_FATAL_FAILURE(c.interrompi(file, interrotto));
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QFile::copy(interrotto, file));
        ASSERT_TRUE(QFile::link(interrotto + "-journal", giornale));
        const auto prima = impronte(cartella.path());
        const QString motivo = "Il giornale " + giornale + ", lasciato da una scrittura interrotta, non può essere "
                               "aperto per essere riportato nel file " + file + ": " + collegamento;
        EXPECT_EQ(avvio(cartella.path()).toStdString(),
                  QString(c.detto).replace("%1", motivo).replace("%2", file).toStdString());
        EXPECT_EQ(cambiati(prima, impronte(cartella.path())), "");
        EXPECT_EQ(QFileInfo(giornale).symLinkTarget(), interrotto + "-journal");
    }
}

// As a user of the machine, not root: a first start in a program folder that the user may not write
// (root's, mode 755; the user's own on a read-only disk) says which file could not be made, the
// system's cause, and where the program can make its files; nothing is left in the folder.
TEST(LettureGuaste, UnPrimoAvvioDoveLUtenteNonScriveDiceIlPerche)
{
    if (!Utente::possibile()) GTEST_SKIP() << "solo root può far girare l'avvio come un altro utente";
    const Utente utente{4001, 4000, {4000}};
    QTemporaryDir base;
    ASSERT_EQ(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
    struct { QString nome, proprietario; bool solaLettura; int causa; } casi[] = {
        {"di-root", "0:0", false, EACCES},
        {"su-disco-in-sola-lettura", "4001:4000", true, EROFS},
    };
    for (const auto &c : casi) {
        const QString cartella = base.filePath(c.nome);
        ASSERT_TRUE(QDir(base.path()).mkdir(c.nome));
        ASSERT_EQ(QProcess::execute("chown", {c.proprietario, cartella}), 0);
        const std::optional<QByteArray> detto =
            utente.esegue([&] { return avvio(cartella).toUtf8(); }, c.solaLettura ? cartella : QString());
        ASSERT_TRUE(detto) << c.nome.toStdString();
        EXPECT_EQ(detto->toStdString(),
                  ("Attenzione, impossibile creare il database delle impostazioni DbRotondario.mdb nella cartella del "
                  "programma.\n" + NomeArchivioDemo + " non creato: Il file " + cartella + '/' + NomeArchivioDemo +
                      ".nuovo non può essere aperto: " + causaDiSistema(c.causa) + ".\nLa cartella " + cartella +
                      " non può essere scritta: avviare il programma da una cartella che l'utente può scrivere, o "
                      "dare all'utente il permesso di scrivere in questa cartella.\nIl programma verrà chiuso.")
                      .toStdString());
        EXPECT_EQ(QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}

// As a user of the machine, not root: a program folder, or the archive's own folder, that the user
// may not search (a look there fails with "accesso negato") is told so, never as a first start or an
// archive not found, and nothing is made. A journal that the user may read but not write (mode 444)
// beside the settings cannot go back into them: the start names the journal, not the settings.
TEST(LettureGuaste, UnaCartellaChiusaAllUtenteSiDiceTale)
{
    if (!Utente::possibile()) GTEST_SKIP() << "solo root può far girare l'avvio come un altro utente";
    const Utente utente{4001, 4000, {4000}};
    QTemporaryDir base;
    ASSERT_EQ(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
    const auto cartellaDi = [&](const QString &nome, const char *caso) {
        const QString cartella = base.filePath(nome);
        EXPECT_TRUE(QDir(base.path()).mkdir(nome));
        preparaCartella(cartella, caso);
        EXPECT_EQ(QProcess::execute("chown", {"-R", "4001:4000", cartella}), 0);
        return cartella;
    };
    const auto avvioDellUtente = [&](const QString &cartella) {
        return QString::fromUtf8(utente.esegue([&] { return avvio(cartella).toUtf8(); }).value_or("<non avviato>"));
    };
    const auto chiudi = [](const QString &cartella, mode_t modo) {
        ASSERT_EQ(::chmod(QFile::encodeName(cartella).constData(), modo), 0);
    };

    const QString programma = cartellaDi("programma", "pulita");
    const QString impostazioni = programma + '/' + NomeDatabaseImpostazioni;
    chiudi(programma, 0600);
    const QStringList prima = QDir(programma).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(avvioDellUtente(programma), "Attenzione, impossibile aprire il database delle impostazioni " +
                                              impostazioni + ".\nImpossibile accedere a " + impostazioni + ": " +
                                              causaDiSistema(EACCES) + "\nIl programma verrà chiuso.");
    EXPECT_EQ(QDir(programma).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), prima);

    const QString propria = cartellaDi("propria", "cartella-propria");
    const QString mio = propria + "/archivi/Mio.mdb";
    chiudi(propria + "/archivi", 0600);
    const QString chiusa = "Impossibile accedere a " + mio + ": " + causaDiSistema(EACCES);
    EXPECT_EQ(avvioDellUtente(propria), "Attenzione, l'archivio non può essere aperto.\n" + chiusa +
                                            " | Attenzione, l'archivio non può essere caricato.\n" + chiusa);
    chiudi(propria + "/archivi", 0755);

    const QString interrotte = cartellaDi("interrotte", "impostazioni");
    const QString giornale = interrotte + '/' + NomeDatabaseImpostazioni + "-journal";
    ASSERT_EQ(QProcess::execute("chown", {"0:0", giornale}), 0);
    chiudi(giornale, 0444);
    const auto primaDelGiornale = impronte(interrotte);
    EXPECT_EQ(avvioDellUtente(interrotte),
              "Attenzione, impossibile aprire il database delle impostazioni " + interrotte + '/' +
                  NomeDatabaseImpostazioni + ".\nIl giornale " + giornale + ", lasciato da una scrittura interrotta, "
                  "non può essere aperto per essere riportato nel file " + interrotte + '/' + NomeDatabaseImpostazioni +
                  ": " + causaDiSistema(EACCES) + "\nIl programma verrà chiuso.");
    EXPECT_EQ(cambiati(primaDelGiornale, impronte(interrotte)), "");
}
