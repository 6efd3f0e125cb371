#include "../altroprogramma/altro_programma.h"
#include "../altroprogramma/prova_separata.h"
#include "analysis/metodi/MetodoAmbata.h"
#include "archive/archivio.h"
#include "app/Avvio.h"
#include "app/Container.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/Database.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Servizi.h"
#include "../platform/disco_pieno.h"
#include "impronte.h"
#include "scrittura_interrotta.h"
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <limits>

using namespace piattaforma;

namespace {
struct Avvio : ::testing::Test
{
    QTemporaryDir dir;
    DialoghiProgrammati dialoghi;
    bool terminato = false;
    void SetUp() override
    {
        chiudiConnessioni();   // no archive left open by a test run before in the same process
        impostaFineProgramma([this] { terminato = true; });
    }
    void TearDown() override
    {
        if (Container *c = containerPrincipale()) delete c;
        if (INIZIO *i = finestraIniziale()) delete i;
        impostaFineProgramma({});
    }
    QString testo(const char *nome)
    {
        return containerPrincipale()->findChild<QLabel *>(nome)->text();
    }
};
}

TEST_F(Avvio, PrimoAvvioCaricaL_ArchivioDimostrativo)
{
    ASSERT_TRUE(AvviaProgramma(dir.path()));
    INIZIO *w = finestraIniziale();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Rotondario: Versione 1.0.7");
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_TRUE(programma().EstrazioniLotto);
    EXPECT_EQ(programma().EstrazioneIniziale, 1);
    EXPECT_FALSE(programma().IndirizzoInternet.isEmpty());

    w->Command2_Click();
    Container *c = containerPrincipale();
    ASSERT_TRUE(c);
    EXPECT_EQ(testo("LblInizio"), "07/01/1939");
    EXPECT_EQ(testo("Lbl_inizioNE"), "1");
    EXPECT_EQ(testo("LblFine"), "28/11/2023");
    EXPECT_EQ(testo("Lbl_fineNE"), "6800");
    EXPECT_EQ(testo("Lbl_Ev"), "6800");
    EXPECT_EQ(c->windowTitle(), "Rotondario");

    struct { const char *nome, *suggerimento; } pulsanti[] = {
        {"Command1", "Gestione archivio"},      {"Command10", "Modulo cicli"},
        {"Command3", "Modulo cicli"},           {"Command4", "Sequenza dei ritardi"},
        {"Command5", "Metodo Ambata dinamica"}, {"Command7", "Gli ambi nei cicli"},
        {"Command8", "Il metodo di Ilandro"},   {"Command9", "Il Quadrato Maltese"},
        {"Command2", "Mini elenco estrazioni"}, {"CmDHelp", "Help in linea"},
    };
    for (auto p : pulsanti) {
        auto *b = c->findChild<QToolButton *>(p.nome);
        ASSERT_TRUE(b) << p.nome;
        EXPECT_EQ(b->toolTip(), p.suggerimento);
    }

    // The demo archive is the published file as an update would have stored it: checking it
    // against that same file finds nothing to add or correct.
    const QString pubblicato = dir.filePath("pubblicato.txt");
    ASSERT_TRUE(QFile::copy(":/data/archivio-1939-2023.txt", pubblicato));
    c->Command1_Click();
    auto *finestra = qobject_cast<class archivio *>(c->area()->activeSubWindow()->widget());
    ASSERT_TRUE(finestra);
    dialoghi.risposteFile.push_back(pubblicato);
    finestra->Command21_Click();
    ASSERT_EQ(finestra->List4->count(), 1);
    EXPECT_EQ(finestra->List4->item(0)->text(), "Nessuna anomalia rilevata");

    c->Command45_Click();
    EXPECT_TRUE(terminato);
}

TEST_F(Avvio, UnPrimoAvvioInterrottoNonLasciaFileAMeta)
{
    const QStringList nessuno;
    // Every file of the folder, the logs SQLite may keep beside a database included: a database
    // that vanished leaves none of them.
    auto fileDellaCartella = [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); };
    QString errore;
    // The disk fills up while the demo archive is written: its commit fails and says why.
    {
        DiscoPieno disco(256 * 1024);
        EXPECT_FALSE(preparaPrimoAvvio(dir.path(), &errore));
    }
    EXPECT_TRUE(errore.startsWith("ArchivioLotto.mdb non creato: ")) << errore.toStdString();
    EXPECT_GT(errore.size(), QString("ArchivioLotto.mdb non creato: ").size() + 3) << errore.toStdString();
    EXPECT_EQ(fileDellaCartella(), nessuno);
    // The same while the settings database is written, the demo archive being there already.
    ASSERT_TRUE(preparaPrimoAvvio(dir.path(), &errore)) << errore.toStdString();
    ASSERT_TRUE(QFile::remove(dir.filePath(NomeDatabaseImpostazioni)));
    {
        DiscoPieno disco(4096);
        errore.clear();
        EXPECT_FALSE(preparaPrimoAvvio(dir.path(), &errore));
    }
    EXPECT_TRUE(errore.startsWith("DbRotondario.mdb non creato: ")) << errore.toStdString();
    EXPECT_EQ(fileDellaCartella(), QStringList{NomeArchivioDemo});
    // A file left half built by a start that was killed is built anew, not taken as it is.
    {
        QFile rimasto(dir.filePath(NomeDatabaseImpostazioni + ".nuovo"));
        ASSERT_TRUE(rimasto.open(QIODevice::WriteOnly));
        rimasto.write("SQLite format 3");
    }

    // Once the disk has room, the next start works without the user deleting anything.
    ASSERT_TRUE(AvviaProgramma(dir.path()));
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(fileDellaCartella(), QStringList({NomeArchivioDemo, NomeDatabaseImpostazioni}));
    finestraIniziale()->Command2_Click();
    ASSERT_TRUE(containerPrincipale());
    EXPECT_EQ(NumeroEstrazioni(), 6800);
}

TEST_F(Avvio, ArchivioMancanteChiedeLaSceltaPrimaDiMostrarsi)
{
    ASSERT_TRUE(preparaPrimoAvvio(dir.path()));
    {
        auto db = Database::open(dir.filePath(NomeDatabaseImpostazioni));
        ASSERT_TRUE(db->execute("UPDATE ParametriProgramma SET Valore1 = ? WHERE Parametro = ?",
                                {dir.filePath("non-esiste.mdb"), "PercorsoArchivio"}));
    }
    dialoghi.risposteFile.push_back(std::nullopt);   // the user cancels the choice
    ASSERT_TRUE(AvviaProgramma(dir.path()));
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Selezionare Archivio");
    EXPECT_EQ(dialoghi.mostrati[0].testo,
              QStringLiteral("Attenzione, la prima volta è necessario configurare l'origine dell'archivio"));
    EXPECT_EQ(dialoghi.mostrati[1].tipo, "apri");
    EXPECT_FALSE(programma().EstrazioniLotto);
    EXPECT_FALSE(QFile::exists(dir.filePath("PercorsoDatabase.txt")));
    INIZIO *w = finestraIniziale();
    EXPECT_EQ(w->Lbl_Archivio->text(), dir.filePath("non-esiste.mdb"));

    // "PROCEDI" on a missing archive keeps the start window with its message.
    w->Command2_Click();
    EXPECT_FALSE(containerPrincipale());
    EXPECT_EQ(dialoghi.mostrati.back().titolo, "Avviso");
    EXPECT_EQ(dialoghi.mostrati.back().testo,
              QStringLiteral("Attenzione, probabilmente è stato selezionato un altro archivio. "
                             "Chiudere il programma e riavviarlo\nArchivio non trovato: ") + dir.filePath("non-esiste.mdb"));

    // Choosing the demo archive stores it, writes the path file and reopens the connection.
    const QString scelto = dir.filePath(NomeArchivioDemo);
    dialoghi.risposteFile.push_back(scelto);
    w->Command4_Click();
    EXPECT_EQ(w->Lbl_Archivio->text(), "Database: " + scelto);
    EXPECT_TRUE(programma().EstrazioniLotto);
    QFile f(dir.filePath("PercorsoDatabase.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()), '"' + scelto + "\"\r\n");
    auto db = Database::open(dir.filePath(NomeDatabaseImpostazioni));
    QString salvato;
    db->query("SELECT Valore1 FROM ParametriProgramma WHERE Parametro = 'PercorsoArchivio'", {},
              [&](const QSqlQuery &q) { salvato = q.value(0).toString(); return false; });
    EXPECT_EQ(salvato, scelto);
    w->Command2_Click();
    EXPECT_TRUE(containerPrincipale());
}

TEST_F(Avvio, UnaEstrazioneInizialeEnormeSiFermaAlLimite)
{
    ASSERT_TRUE(preparaPrimoAvvio(dir.path()));
    {
        auto db = Database::open(dir.filePath(NomeDatabaseImpostazioni));
        ASSERT_TRUE(db->execute("UPDATE ParametriProgramma SET Valore1 = '99999999999' "
                                "WHERE Parametro = 'EstrazioneIniziale'"));
    }
    ASSERT_TRUE(AvviaProgramma(dir.path()));
    EXPECT_EQ(programma().EstrazioneIniziale, std::numeric_limits<int>::max());
    // Beyond the last draw: the model archive is empty, and the program goes on.
    finestraIniziale()->Command2_Click();
    ASSERT_TRUE(containerPrincipale());
    EXPECT_EQ(NumeroEstrazioni(), 6800);
    EXPECT_EQ(programma().NumeroArchivioModello, 0);
}

TEST_F(Avvio, IndirizzoConNomeDiversoNelleMaiuscoleNonVieneLetto)
{
    ASSERT_TRUE(preparaPrimoAvvio(dir.path()));
    {
        auto db = Database::open(dir.filePath(NomeDatabaseImpostazioni));
        ASSERT_TRUE(db->execute("UPDATE ParametriProgramma SET Parametro = 'Indirizzointernet' "
                                "WHERE Parametro = 'IndirizzoInternet'"));
    }
    ASSERT_TRUE(AvviaProgramma(dir.path()));
    EXPECT_TRUE(programma().IndirizzoInternet.isEmpty());
}

// A settings file cut short, one that is no database, a folder at its name, another program's
// database: the program closes, and says which file, that it is left as it was, and what to do. Done
// so, the next start makes the settings anew and goes on.
TEST_F(Avvio, ImpostazioniIlleggibiliChiudonoIlProgramma)
{
    const QString impostazioni = dir.filePath(NomeDatabaseImpostazioni);
    const auto scrivi = [&](const QByteArray &byte) {
        QFile f(impostazioni);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(byte);
    };
    struct
    {
        const char *caso;
        std::function<void()> prepara;
        QString motivo;
    } casi[] = {
        {"troncato",
         [&] {
             ASSERT_TRUE(preparaPrimoAvvio(dir.path()));
             ASSERT_TRUE(QFile::resize(impostazioni, QFileInfo(impostazioni).size() / 2));
         },
         "Il file " + impostazioni + " è danneggiato"},
        {"non un database", [&] { scrivi("questo non è un database"); },
         "Il file " + impostazioni + " non è un database"},
        {"cartella", [&] { ASSERT_TRUE(QDir(dir.path()).mkdir(NomeDatabaseImpostazioni)); },
         "Il percorso " + impostazioni + " è una cartella, non un file di database"},
        {"un altro database",
         [&] {
             ASSERT_TRUE(AltroProgramma(impostazioni, "CREATE TABLE Clienti (Nome TEXT)", AltroProgramma::CreaSeManca)
                             .riuscito);
         },
         "Il file " + impostazioni + " non contiene la tabella ParametriProgramma"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        c.prepara();
        const auto prima = impronte(dir.path());
        dialoghi.mostrati.clear();
        EXPECT_FALSE(AvviaProgramma(dir.path()));
        ASSERT_EQ(dialoghi.mostrati.size(), 1u);
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
        EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(),
                  ("Attenzione, impossibile aprire il database delle impostazioni " + impostazioni + ".\n" + c.motivo +
                   "\n" + impostazioni + " è rimasto com'era: per ripartire con le impostazioni iniziali spostarlo in "
                   "un'altra cartella o rinominarlo, poi avviare di nuovo il programma, che ne crea uno nuovo.\nIl "
                   "programma verrà chiuso.")
                      .toStdString());
        EXPECT_FALSE(finestraIniziale());
        EXPECT_EQ(cambiati(prima, impronte(dir.path())), "");

        ASSERT_TRUE(QDir(dir.path()).rename(NomeDatabaseImpostazioni, QStringLiteral("vecchio.mdb")));
        dialoghi.mostrati.clear();
        EXPECT_TRUE(AvviaProgramma(dir.path()));
        EXPECT_TRUE(dialoghi.mostrati.empty());
        EXPECT_TRUE(programma().EstrazioniLotto);
        delete finestraIniziale();
        terminaProgramma();
        for (const QString &f : {impostazioni, dir.filePath("vecchio.mdb")}) QProcess::execute("rm", {"-rf", f});
    }

    // A whole file held by another program's write is no file to put aside: it opens once that
    // write is over.
    ASSERT_TRUE(preparaPrimoAvvio(dir.path()));
    {
        LetturaTenuta scrittura(impostazioni, "SELECT count(*) FROM ParametriProgramma", LetturaTenuta::Esclusiva);
        ASSERT_TRUE(scrittura.aperta()) << scrittura.errore.toStdString();
        dialoghi.mostrati.clear();
        EXPECT_FALSE(AvviaProgramma(dir.path()));
        ASSERT_EQ(dialoghi.mostrati.size(), 1u);
        EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(),
                  ("Attenzione, impossibile aprire il database delle impostazioni " + impostazioni + ".\nIl file " +
                   impostazioni + " è occupato da un'altra scrittura, di questo o di un altro programma: riprovare "
                   "quando sarà terminata\nIl programma verrà chiuso.")
                      .toStdString());
    }
    dialoghi.mostrati.clear();
    EXPECT_TRUE(AvviaProgramma(dir.path()));
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(Avvio, FineNonCaricaNulla)
{
    ASSERT_TRUE(AvviaProgramma(dir.path()));
    programma().estrazioni.svuota();
    finestraIniziale()->Command3_Click();
    EXPECT_TRUE(terminato);
    EXPECT_EQ(NumeroEstrazioni(), 0);
}

TEST_F(Avvio, OgniFinestraPortaLIconaDelProgramma)
{
    ASSERT_TRUE(AvviaProgramma(dir.path()));
    const QImage icona = QIcon(":/images/icona.png").pixmap(32).toImage();
    ASSERT_FALSE(icona.isNull());
    auto iconaDi = [](const QWidget *w) { return w->windowIcon().pixmap(32).toImage(); };
    EXPECT_EQ(iconaDi(finestraIniziale()), icona);
    finestraIniziale()->Command2_Click();
    Container *c = containerPrincipale();
    ASSERT_TRUE(c);
    EXPECT_EQ(iconaDi(c), icona);
    c->Command5_Click();   // a window inside the main one, its frame included
    ASSERT_TRUE(c->area()->activeSubWindow());
    EXPECT_EQ(iconaDi(c->area()->activeSubWindow()), icona);
    EXPECT_EQ(iconaDi(c->area()->activeSubWindow()->widget()), icona);
    QMessageBox avviso(QMessageBox::Information, "Avviso", "testo");
    EXPECT_EQ(iconaDi(&avviso), icona);
}

TEST_F(Avvio, LeFinestreDiMessaggioTengonoIColoriNormali)
{
    ASSERT_TRUE(AvviaProgramma(dir.path()));
    INIZIO *w = finestraIniziale();
    w->show();
    auto coloreTesto = [](QWidget *l) {
        l->ensurePolished();
        return l->palette().color(l->foregroundRole());
    };
    // The captions on the picture are white.
    EXPECT_EQ(coloreTesto(w->findChild<QLabel *>("Label1")), QColor(Qt::white));
    EXPECT_EQ(coloreTesto(w->findChild<QLabel *>("Label2")), QColor(Qt::white));
    // A message box and the file dialog over the window write as they would over no window.
    QMessageBox libero(QMessageBox::Critical, "Avviso", "testo");
    QMessageBox sopra(QMessageBox::Critical, "Avviso", "testo", QMessageBox::Ok, w);
    const QColor normale = coloreTesto(libero.findChild<QLabel *>("qt_msgbox_label"));
    EXPECT_NE(normale, QColor(Qt::white));
    EXPECT_EQ(coloreTesto(sopra.findChild<QLabel *>("qt_msgbox_label")), normale);
    QFileDialog dialogo(w);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    const QList<QLabel *> etichette = dialogo.findChildren<QLabel *>();
    ASSERT_FALSE(etichette.isEmpty());
    for (QLabel *l : etichette) EXPECT_EQ(coloreTesto(l), normale) << l->objectName().toStdString();
    w->hide();
}

TEST_F(Avvio, ProcediDiceIlMotivoPerCuiLArchivioNonSiCarica)
{
    ASSERT_TRUE(AvviaProgramma(dir.path()));
    const auto archivioCon = [&](const char *nome, const QStringList &sql) {
        const QString p = dir.filePath(nome);
        auto db = Database::create(p);
        EXPECT_TRUE(db && creaTabellaArchivio(*db));
        for (const QString &s : sql) EXPECT_TRUE(db->execute(s)) << s.toStdString();
        return p;
    };
    const QString testo = dir.filePath("testo.mdb");
    {
        QFile f(testo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Questo non è un archivio di estrazioni.\r\n");
    }
    // A file read and found no archive of draws that loads (no database at all included) is probably
    // another archive chosen; a file that the engine could not open says why, and only that.
    const auto altroArchivio = [](const QString &motivo) {
        return "Attenzione, probabilmente è stato selezionato un altro archivio. Chiudere il programma e riavviarlo\n" +
               motivo;
    };
    struct
    {
        const char *caso;
        QString archivio;
        int estrazioneIniziale;
        QString messaggio;
    } casi[] = {
        {"archivio mancante", dir.filePath("manca.mdb"), 1,
         altroArchivio("Archivio non trovato: " + dir.filePath("manca.mdb"))},
        {"file di testo", testo, 1, altroArchivio("Il file " + testo + " non è un database")},
        {"cartella", dir.path(), 1,
         altroArchivio("Il percorso " + dir.path() + " è una cartella, non un file di database")},
        {"senza tabella", archivioCon("altro.mdb", {"DROP VIEW Query_AAMMGG", "DROP TABLE EstrazioniLotto"}), 1,
         altroArchivio("Il file " + dir.filePath("altro.mdb") +
                       " non contiene la tabella delle estrazioni (EstrazioniLotto)")},
        {"tabella vuota", archivioCon("vuoto.mdb", {}), 1, altroArchivio("L'archivio non contiene estrazioni")},
        {"diecimila estrazioni",
         archivioCon("troppe.mdb", {"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
                                    "INSERT INTO EstrazioniLotto (DataEstrazione, Ba) "
                                    "SELECT date('1990-01-01', '+' || i || ' days'), '01-02-03-04-05' FROM n"}),
         1, altroArchivio("L'archivio contiene più di 9999 estrazioni")},
        {"estrazione iniziale 0", dir.filePath(NomeArchivioDemo), 0,
         altroArchivio("Estrazione iniziale non valida (0): il valore di EstrazioneIniziale nelle impostazioni deve "
                       "essere almeno 1")},
    };
    for (const auto &c : casi) {
        programma().PercorsoArchivio = c.archivio;
        programma().EstrazioneIniziale = c.estrazioneIniziale;
        dialoghi.mostrati.clear();
        finestraIniziale()->Command2_Click();
        EXPECT_FALSE(containerPrincipale()) << c.caso;
        ASSERT_EQ(dialoghi.mostrati.size(), 1u) << c.caso;
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
        EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(), c.messaggio.toStdString()) << c.caso;
    }
}

// At start the archive is held by another program's write: the start says so, and "PROCEDI" says
// so again, by that reason alone. Once the other program has finished, "PROCEDI" loads.
TEST_F(Avvio, ConLArchivioOccupatoProcediDiceIlMotivoESoloQuello)
{
    ASSERT_TRUE(preparaPrimoAvvio(dir.path()));
    const QString archivio = dir.filePath(NomeArchivioDemo);
    // A write too large for the other program's cache: it holds the file alone until it ends.
    LetturaTenuta scrittura(archivio, "PRAGMA cache_size=2; CREATE TABLE Altro (Dati BLOB); "
                                      "INSERT INTO Altro SELECT randomblob(1000) FROM EstrazioniLotto");
    ASSERT_TRUE(scrittura.aperta()) << scrittura.errore.toStdString();
    dialoghi.risposteFile.push_back(std::nullopt);   // the choice of another archive, cancelled
    ASSERT_TRUE(AvviaProgramma(dir.path()));
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    const QString occupato = dialoghi.mostrati[0].testo.section('\n', 1);
    EXPECT_TRUE(occupato.contains("occupato da un'altra scrittura")) << occupato.toStdString();
    dialoghi.mostrati.clear();

    finestraIniziale()->Command2_Click();
    EXPECT_FALSE(containerPrincipale());
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(),
              ("Attenzione, l'archivio non può essere caricato.\n" + occupato).toStdString());

    ASSERT_TRUE(scrittura.chiudi()) << scrittura.errore.toStdString();
    finestraIniziale()->Command2_Click();
    ASSERT_TRUE(containerPrincipale());
    EXPECT_EQ(NumeroEstrazioni(), 6800);
}

namespace {
// Every file of a folder with its bytes: what a test compares before and after.
QMap<QString, QByteArray> contenuti(const QString &cartella)
{
    QMap<QString, QByteArray> c;
    for (const QString &f : QDir(cartella).entryList(QDir::Files)) {
        QFile file(QDir(cartella).filePath(f));
        c[f] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("illeggibile");
    }
    return c;
}
}

TEST_F(Avvio, UnArchivioCheNonSiApreDiceQualeFileEPerche)
{
    ASSERT_TRUE(preparaPrimoAvvio(dir.path()));
    // Other programs' databases, one left in write-ahead-log mode, and an archive with no draw.
    QTemporaryDir altri;
    const QString estraneo = altri.filePath("estraneo.mdb"), log = altri.filePath("log.mdb"),
                  vuoto = altri.filePath("vuoto.mdb"), testo = altri.filePath("testo.mdb");
    const auto crea = AltroProgramma::CreaSeManca;
    ASSERT_TRUE(
        AltroProgramma(estraneo, "CREATE TABLE Clienti (Nome TEXT); INSERT INTO Clienti VALUES ('Rossi')", crea).riuscito);
    ASSERT_TRUE(AltroProgramma(log, "PRAGMA journal_mode=WAL; CREATE TABLE Clienti (Nome TEXT); "
                                    "INSERT INTO Clienti VALUES ('Rossi')", crea).riuscito);
    ASSERT_TRUE(AltroProgramma(vuoto, "PRAGMA journal_mode=WAL; CREATE TABLE EstrazioniLotto (DataEstrazione DATE "
                                      "PRIMARY KEY, Ba TEXT)", crea).riuscito);
    {
        QFile f(testo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Questo non è un archivio di estrazioni.\r\n");
    }
    ASSERT_TRUE(QDir(altri.path()).mkdir("cartella.mdb"));
    const auto prima = contenuti(altri.path());
    struct { QString archivio, motivo; } casi[] = {
        {estraneo, "Il file " + estraneo + " non contiene la tabella delle estrazioni (EstrazioniLotto)"},
        {log, "Il file " + log + " non contiene la tabella delle estrazioni (EstrazioniLotto)"},
        {vuoto, "L'archivio " + vuoto + " non contiene estrazioni"},
        {testo, "Il file " + testo + " non è un database"},
        {altri.filePath("cartella.mdb"),
         "Il percorso " + altri.filePath("cartella.mdb") + " è una cartella, non un file di database"},
    };
    for (const auto &c : casi) {
        {
            auto db = Database::open(dir.filePath(NomeDatabaseImpostazioni));
            ASSERT_TRUE(db->execute("UPDATE ParametriProgramma SET Valore1 = ? WHERE Parametro = 'PercorsoArchivio'",
                                    {c.archivio}));
        }
        dialoghi.mostrati.clear();
        dialoghi.risposteFile.push_back(std::nullopt);   // the choice offered next is cancelled
        ASSERT_TRUE(AvviaProgramma(dir.path()));
        ASSERT_EQ(dialoghi.mostrati.size(), 2u) << c.archivio.toStdString();
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Selezionare Archivio");
        EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione, l'archivio non può essere aperto.\n" + c.motivo);
        EXPECT_EQ(dialoghi.mostrati[1].tipo, "apri");
        EXPECT_FALSE(programma().EstrazioniLotto);
        // The same file chosen again, then loaded: refused again, with the loader's reason.
        dialoghi.risposteFile.push_back(c.archivio);
        finestraIniziale()->Command4_Click();
        EXPECT_FALSE(programma().EstrazioniLotto);
        finestraIniziale()->Command2_Click();
        EXPECT_FALSE(containerPrincipale());
        delete finestraIniziale();
        terminaProgramma();
    }
    // None of them has been touched, and nothing was left beside them.
    EXPECT_EQ(contenuti(altri.path()), prima);
}

// A journal left beside the archive by a write cut off goes back into the file at the start only
// once a copy shows that the file so taken back is a whole archive: the file now at that name may be
// another copy, put back by the user after the write was cut off, which the journal would destroy.
// That one is left as it was with its journal, and the user is told which journal does not fit
// which file, and what to do; "PROCEDI" says the same. The file the journal was written for opens,
// the journal taken back.
TEST_F(Avvio, UnGiornaleCheNonCorrispondeAllArchivioLoLasciaComEra)
{
    ASSERT_TRUE(preparaPrimoAvvio(dir.path()));
    QTemporaryDir altri, altrove;
    const QString demo = dir.filePath(NomeArchivioDemo), archivio = altri.filePath("archivio.mdb");
    const QString interrotto = altrove.filePath("interrotto.mdb");
    scritturaInterrotta(demo, interrotto, "UPDATE EstrazioniLotto SET Ba = '01-02-03-04-05' WHERE DataEstrazione > "
                                          "'2020'");
    // No shorter than the file the journal was written on, which holds no image of its first page:
    // nothing in the journal tells, the file taken back into a copy does.
    altraDisposizione(demo, archivio, "CREATE TABLE Altro (x); INSERT INTO Altro VALUES (zeroblob(100000))");
    ASSERT_EQ(QProcess::execute("cp", {interrotto + "-journal", archivio + "-journal"}), 0);
    ASSERT_FALSE(riportatoIntero(archivio));
    {
        auto db = Database::open(dir.filePath(NomeDatabaseImpostazioni));
        ASSERT_TRUE(db->execute("UPDATE ParametriProgramma SET Valore1 = ? WHERE Parametro = 'PercorsoArchivio'",
                                {archivio}));
    }
    const auto prima = impronte(altri.path());
    dialoghi.risposteFile.push_back(std::nullopt);   // the choice offered next is cancelled
    ASSERT_TRUE(AvviaProgramma(dir.path()));
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(),
              ("Attenzione, l'archivio non può essere aperto.\nIl giornale " + archivio +
               "-journal, lasciato da una scrittura interrotta, non corrisponde al file " + archivio +
               ": riportato nel file non ne farebbe un database integro (Il file " + archivio +
               " è danneggiato). Il file e il giornale sono rimasti come erano. Se il file è stato rimesso al suo "
               "posto da una copia dopo l'interruzione, spostare il giornale in un'altra cartella e riavviare il "
               "programma; altrimenti scegliere un altro archivio.")
                  .toStdString());
    EXPECT_EQ(dialoghi.mostrati[1].tipo, "apri");
    EXPECT_FALSE(programma().EstrazioniLotto);
    // "PROCEDI" then says what the start said, and reads nothing.
    const QString rifiuto = dialoghi.mostrati[0].testo.section('\n', 1);
    finestraIniziale()->Command2_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 3u);
    EXPECT_EQ(dialoghi.mostrati[2].testo, "Attenzione, l'archivio non può essere caricato.\n" + rifiuto);
    EXPECT_FALSE(containerPrincipale());
    EXPECT_EQ(cambiati(prima, impronte(altri.path())), "");
    delete finestraIniziale();
    terminaProgramma();

    ASSERT_TRUE(QFile::remove(archivio));
    ASSERT_EQ(QProcess::execute("cp", {interrotto, archivio}), 0);
    dialoghi.mostrati.clear();
    ASSERT_TRUE(AvviaProgramma(dir.path()));
    EXPECT_EQ(dialoghi.mostrati.size(), 0u);
    EXPECT_FALSE(QFileInfo::exists(archivio + "-journal"));
    finestraIniziale()->Command2_Click();
    ASSERT_TRUE(containerPrincipale());
    EXPECT_EQ(NumeroEstrazioni(), 6800);
    const AltroProgramma originale(demo, "SELECT Ba FROM EstrazioniLotto WHERE DataEstrazione = '2023-11-28'");
    ASSERT_EQ(originale.righe.size(), 1);
    EXPECT_EQ(archivioInMemoria().numero(6800, 0, 1), originale.righe[0].left(2).toInt());
}

// The same for the settings database: a journal that does not fit the file now at its name stays
// beside it with the file as it was, and the program says so before it closes. The journal was
// written on a longer file, and says so.
TEST_F(Avvio, UnGiornaleCheNonCorrispondeAlleImpostazioniLeLasciaComErano)
{
    ASSERT_TRUE(preparaPrimoAvvio(dir.path()));
    QTemporaryDir altrove;
    const QString impostazioni = dir.filePath(NomeDatabaseImpostazioni);
    const QString interrotto = altrove.filePath("interrotto.mdb");
    scritturaInterrotta(impostazioni, interrotto,
                        "INSERT INTO Ambatadinamica (Denominazione) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                        "SELECT i + 1 FROM n WHERE i < 500) SELECT hex(randomblob(100)) FROM n");
    const qint64 scritto = QFileInfo(impostazioni).size();
    altraDisposizione(impostazioni, altrove.filePath("altro.mdb"));
    for (const QString &coda : {QString(), QStringLiteral("-journal")})
        ASSERT_EQ(QProcess::execute("cp", {(coda.isEmpty() ? altrove.filePath("altro.mdb") : interrotto) + coda,
                                           impostazioni + coda}),
                  0);
    ASSERT_FALSE(riportatoIntero(impostazioni));
    const auto prima = impronte(dir.path());
    EXPECT_FALSE(AvviaProgramma(dir.path()));
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(),
              ("Attenzione, impossibile aprire il database delle impostazioni " + impostazioni +
               ".\nIl giornale " + impostazioni + "-journal, lasciato da una scrittura interrotta, non corrisponde "
               "al file " + impostazioni + ": è stato scritto su un file più lungo (di " + QString::number(scritto) +
               " byte; il file ne ha " + QString::number(QFileInfo(impostazioni).size()) +
               "). Il file e il giornale sono rimasti come erano. Se il file è stato "
               "rimesso al suo posto da una copia dopo l'interruzione, spostare il giornale in un'altra cartella e "
               "riavviare il programma; altrimenti spostare in un'altra cartella anche il file: al prossimo avvio il "
               "programma ne crea uno nuovo.\nIl programma verrà chiuso.")
                  .toStdString());
    EXPECT_EQ(cambiati(prima, impronte(dir.path())), "");
}

// The program folder on storage that cannot be written (a CD, a read-only share or mount), with the
// files of an older run: the archive still in write-ahead-log mode, a configuration saved. The
// program starts and loads, lists and analyses; every write says that its file cannot be written,
// and nothing in the folder changes. Run in a process of its own, where the folder is protected.
TEST(AvvioProtetto, IlProgrammaLeggeEDiceCheNonPuoScrivere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(preparaPrimoAvvio(dir.path()));
    ASSERT_TRUE(AltroProgramma(dir.filePath(NomeArchivioDemo), "PRAGMA journal_mode=WAL").riuscito);
    ASSERT_TRUE(AltroProgramma(dir.filePath(NomeDatabaseImpostazioni),
                               "INSERT INTO Ambatadinamica (Denominazione, Estrazione) VALUES ('Salvata', 6800)")
                    .riuscito);
    const auto prima = contenuti(dir.path());
    CartellaProtetta protetta(dir.path());
    if (!protetta.possibile()) GTEST_SKIP() << "come root senza il diritto di montare una cartella in sola lettura";
    ProvaSeparata prova("AvvioProtetto.DISABLED_NellaCartellaProtetta", {"ROT_CARTELLA_PROTETTA=" + dir.path()},
                        protetta.involucro());
    EXPECT_TRUE(prova.riuscita()) << prova.uscita();
    EXPECT_EQ(contenuti(dir.path()), prima);
}

TEST(AvvioProtetto, DISABLED_NellaCartellaProtetta)
{
    const QString cartella = qEnvironmentVariable("ROT_CARTELLA_PROTETTA");
    ASSERT_FALSE(cartella.isEmpty());
    const QString archivioDb = cartella + '/' + NomeArchivioDemo;
    const QString impostazioni = cartella + '/' + NomeDatabaseImpostazioni;
    const auto nonScrivibile = [](const QString &file) {
        return "Il file " + file + " non può essere scritto: è in sola lettura";
    };
    DialoghiProgrammati dialoghi;
    const auto messaggi = [&] {
        QStringList l;
        for (const MessaggioMostrato &m : dialoghi.mostrati) l << m.testo;
        dialoghi.mostrati.clear();
        return l;
    };
    impostaFineProgramma([] {});
    Orologio::fissa(QDate(2024, 3, 12), QTime(21, 15, 0));
    ASSERT_TRUE(AvviaProgramma(cartella));
    EXPECT_EQ(messaggi(), QStringList());
    ASSERT_TRUE(programma().EstrazioniLotto);

    // "SELEZIONE ARCHIVIO": the choice cannot be kept in the folder.
    dialoghi.risposteFile.push_back(archivioDb);
    finestraIniziale()->Command4_Click();
    const QStringList scelta = messaggi();
    ASSERT_EQ(scelta.size(), 2);
    EXPECT_EQ(scelta[1], "Attenzione: la scelta dell'archivio non è stata memorizzata.\n" + cartella +
                             "/PercorsoDatabase.txt non può essere creato nella sua cartella (il disco è in sola "
                             "lettura): scegliere un altro file");

    finestraIniziale()->Command2_Click();   // "PROCEDI"
    ASSERT_TRUE(containerPrincipale());
    EXPECT_EQ(NumeroEstrazioni(), 6800);
    EXPECT_EQ(archivioInMemoria().data(6800), "28/11/2023");

    {
        metodi::MetodoAmbata f;   // its load step lists the saved configurations
        ASSERT_EQ(f.FgMemo->rows(), 2);
        EXPECT_EQ(f.FgMemo->textMatrix(1, 1), "Salvata");
        f.Command1_Click();   // "RILEVAZIONE", an analysis of the loaded archive
        EXPECT_GT(f.Fg1->rows(), 1);
        f.Txt_Denominazione->setText("Nuova");
        f.Command6_Click();   // "SALVA"
        EXPECT_EQ(messaggi(), QStringList({"Attenzione: la configurazione non è stata salvata.\n" +
                                           nonScrivibile(impostazioni)}));
        f.FgMemo->setRow(1);
        f.Cmd_elimina_Click();
        EXPECT_EQ(messaggi(), QStringList({"Confermi la cancellazione della configurazione Salvata ?",
                                           "Attenzione: la configurazione non è stata eliminata.\n" +
                                               nonScrivibile(impostazioni)}));
    }

    class archivio w;
    w.MonthView1->setSelectedDate(QDate(2023, 12, 1));
    for (int i = 1; i <= 55; ++i) w.txtin[i]->setText(QString::number(i).rightJustified(2, '0'));
    w.Command8_Click();   // "SALVA"
    EXPECT_EQ(messaggi(), QStringList({"Confermi il salvataggio dell'estrazione del 01/12/2023 ?",
                                       "Attenzione: l'estrazione del 01/12/2023 non è stata memorizzata. " +
                                           nonScrivibile(archivioDb)}));
    w.Text2->setText("http://altro.indirizzo");
    w.Command15_Click();   // "RENDE PREDEFINITO"
    EXPECT_EQ(messaggi(),
              QStringList({"Attenzione: l'impostazione non è stata salvata.\n" + nonScrivibile(impostazioni)}));

    // An update from a file beside the folder: checked, then refused with the same reason.
    QTemporaryDir altrove;
    {
        QFile f(altrove.filePath("nuove.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QString riga = "01/12/2023 ";
        for (int k = 0; k < 11; ++k) riga += "10.20.30.40.50 ";
        f.write((riga + "pr\r\n").toLatin1());
    }
    dialoghi.risposteFile.push_back(altrove.filePath("nuove.txt"));
    w.Command21_Click();   // "AGGIORNA DA FILE"
    w.Command28_Click();   // "AGGIORNAMENTO"
    const QStringList aggiornamento = messaggi();
    ASSERT_FALSE(aggiornamento.isEmpty());
    EXPECT_TRUE(aggiornamento.last().contains(nonScrivibile(archivioDb))) << aggiornamento.join('|').toStdString();
    EXPECT_EQ(NumeroEstrazioni(), 6800);

    delete containerPrincipale();
    terminaProgramma();
    Orologio::libera();
    impostaFineProgramma({});
}
