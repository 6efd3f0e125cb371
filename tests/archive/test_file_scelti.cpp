// Files the user picks that are the program's own open databases: every export, the update from a
// chosen file and the choice of the archive refuse them before anything opens them. The databases
// stay whole, another program can open and close them beside the program, and the saves that
// follow hold.
#include "../app/impronte.h"
#include "../app/programma_avviato.h"
#include "../platform/database_con_il_log.h"
#include "estrazione_salvata.h"
#include "analysis/metodi/MetodoAmbata.h"
#include "app/Avvio.h"
#include "app/INIZIO.h"
#include "archive/Esportazioni.h"
#include "archive/archivio.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Servizi.h"
#include "ui/BarraEstrazione.h"
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QMap>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace piattaforma;

namespace {

// A name the program must refuse, and whether it names the database file itself (not one of its
// logs, nor a link).
struct NomeRifiutato
{
    QString nome;
    bool database;
};

QString rifiuto(const NomeRifiutato &n)
{
    return "Avviso: " + n.nome + (n.database ? " è il database" : " è un file del database") +
           " aperto dal programma: scegliere un altro file";
}

ino_t inode(const QString &file)
{
    struct stat s{};
    EXPECT_EQ(::stat(QFile::encodeName(file).constData(), &s), 0) << file.toStdString();
    return s.st_ino;
}

// The program started on the bundled archive with its archive window open.
struct FileScelti : ProgrammaAvviato
{
    class archivio *w = nullptr;
    QString archivioDb, impostazioni;

    void SetUp() override
    {
        ProgrammaAvviato::SetUp();
        archivioDb = programma().PercorsoArchivio;
        impostazioni = programma().PercorsoImpostazioni;
        w = new class archivio;
        dialoghi.mostrati.clear();
    }
    void TearDown() override
    {
        delete w;
        ProgrammaAvviato::TearDown();
    }

    QStringList messaggi()
    {
        QStringList l;
        for (const MessaggioMostrato &m : dialoghi.mostrati)
            if (m.tipo == "messaggio") l << m.titolo + ": " + m.testo;
        dialoghi.mostrati.clear();
        return l;
    }

    // The names that reach the two open databases: the files, links to them from another folder,
    // their logs (whether SQLite has made them or not), a link to a log not there, and a log named
    // through a link to the program's folder followed by "..", which the text of the path sends
    // to another folder (one that exists).
    std::vector<NomeRifiutato> nomiDeiDatabase()
    {
        const QDir d(cartella.path());
        EXPECT_TRUE(d.mkpath("altrove/sotto/" + d.dirName()));
        EXPECT_TRUE(QFile::link(archivioDb, d.filePath("altrove/archivio.txt")));
        EXPECT_TRUE(QFile::link(impostazioni, d.filePath("altrove/impostazioni.iii")));
        EXPECT_TRUE(QFile::link(archivioDb + "-journal", d.filePath("altrove/registro.txt")));
        EXPECT_TRUE(QFile::link(d.path(), d.filePath("altrove/sotto/l")));
        const QString perLink = d.filePath("altrove/sotto/l/../" + d.dirName() + "/");
        return {{archivioDb, true},
                {impostazioni, true},
                {d.filePath("altrove/archivio.txt"), false},
                {d.filePath("altrove/impostazioni.iii"), false},
                {archivioDb + "-wal", false},
                {impostazioni + "-journal", false},
                {d.filePath("altrove/registro.txt"), false},
                {perLink + NomeArchivioDemo + "-wal", false},
                {perLink + NomeArchivioDemo + "-journal", false},
                {perLink + NomeDatabaseImpostazioni + "-journal", false}};
    }

    // Nothing was put in the place of the databases or of their logs.
    void nessunRegistro()
    {
        for (const QString &file : {archivioDb, impostazioni})
            for (const char *registro : {"-journal", "-wal"})
                EXPECT_FALSE(QFileInfo::exists(file + registro)) << file.toStdString() << registro;
    }

    // Another program opens each file and closes it; both files are whole databases.
    void fileInteri()
    {
        for (const QString &file : {archivioDb, impostazioni})
            EXPECT_EQ(leggeLAltro(file, "PRAGMA integrity_check"), QStringList({"ok"})) << file.toStdString();
    }

    // A draw saved and a configuration saved, each seen by another program in the file.
    void salvataggiRiusciti(const QDate &data, const QString &configurazione)
    {
        const int prima = NumeroEstrazioni();
        salva(*w, data);
        EXPECT_EQ(messaggi(), QStringList({"Salvataggio estrazione: Dati salvati correttamente. Archivio ricaricato."}))
            << data.toString().toStdString();
        EXPECT_EQ(NumeroEstrazioni(), prima + 1);
        EXPECT_EQ(leggeLAltro(archivioDb, "SELECT count(*) FROM EstrazioniLotto"),
                  QStringList({QString::number(prima + 1)}));

        metodi::MetodoAmbata f;
        f.Txt_Denominazione->setText(configurazione);
        f.Command6_Click();
        EXPECT_EQ(messaggi(), QStringList({"Salvataggio: Salvataggio effettuato, ricaricare l'elenco."}));
        EXPECT_EQ(leggeLAltro(impostazioni, "SELECT Denominazione FROM Ambatadinamica WHERE Denominazione = '" +
                                                configurazione + "'"),
                  QStringList({configurazione}));
    }
};

// The program started on the bundled archive, its start window open before "PROCEDI".
struct SceltaArchivio : ::testing::Test
{
    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    INIZIO *w = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(AvviaProgramma(cartella.path()));
        w = finestraIniziale();
        ASSERT_TRUE(w);
    }
};

} // namespace

TEST_F(FileScelti, NessunaEsportazioneScriveSuUnDatabaseAperto)
{
    const std::vector<NomeRifiutato> nomi = nomiDeiDatabase();
    const ino_t archivioPrima = inode(archivioDb), impostazioniPrima = inode(impostazioni);
    const QString sommaArchivio = somma(archivioDb);
    const QString etichetta = w->Label13->text();
    // The file dialogs refuse the name as the user accepts it and stay open: the user cancels.
    const struct
    {
        const char *nome;
        std::function<void(const QString &)> esporta;
    } esportazioni[] = {
        {"Dati.iii", [&](const QString &f) { dialoghi.risposteFile = {f, std::nullopt}; w->Command10_Click(); }},
        {"Nazionale", [&](const QString &f) { dialoghi.risposteFile = {f, std::nullopt}; w->Command34_Click(); }},
        {"DATI32.III", [&](const QString &f) {
             ASSERT_TRUE(scriviParametro(QLatin1String(ParametroPercorsoDati32), f));
             w->Command7_Click();
         }},
    };
    for (const auto &e : esportazioni)
        for (const NomeRifiutato &n : nomi) {
            e.esporta(n.nome);
            EXPECT_EQ(messaggi(), QStringList({rifiuto(n)})) << e.nome << " su " << n.nome.toStdString();
            EXPECT_TRUE(dialoghi.risposteFile.empty()) << e.nome << " su " << n.nome.toStdString();
        }
    EXPECT_EQ(w->Label13->text(), etichetta);
    // Nothing was put in the files' place, nothing written into them, no log made by a link.
    EXPECT_EQ(inode(archivioDb), archivioPrima);
    EXPECT_EQ(inode(impostazioni), impostazioniPrima);
    EXPECT_EQ(somma(archivioDb), sommaArchivio);
    nessunRegistro();
    fileInteri();
    salvataggiRiusciti(QDate(2023, 12, 1), "Dopo le esportazioni");

    // Any other file is written as before; one typed after a refusal, in the dialog still open, too.
    const QString dati = cartella.filePath("Dati.iii");
    dialoghi.risposteFile.push_back(dati);
    w->Command10_Click();
    EXPECT_EQ(QFile(dati).size(), 6801 * LunghezzaRecordDati);
    EXPECT_EQ(w->Label13->text(), dati);
    EXPECT_TRUE(messaggi().isEmpty());
    const QString nazionale = cartella.filePath("Nazionale.txt");
    dialoghi.risposteFile = {nomi.back().nome, nazionale};
    w->Command34_Click();
    EXPECT_EQ(messaggi(), QStringList({rifiuto(nomi.back())}));
    EXPECT_GT(QFile(nazionale).size(), 0);
    nessunRegistro();
}

TEST_F(FileScelti, AggiornaDaFileNonApreIDatabase)
{
    const std::vector<NomeRifiutato> nomi = nomiDeiDatabase();
    w->List4->addItem("riga precedente");
    for (const NomeRifiutato &n : nomi) {
        dialoghi.risposteFile = {n.nome, std::nullopt};   // refused in the dialog, then cancelled
        w->Command21_Click();
        const QStringList l = messaggi();
        ASSERT_FALSE(l.isEmpty()) << n.nome.toStdString();
        EXPECT_EQ(l.first(), rifiuto(n));
    }
    EXPECT_EQ(w->List4->count(), 1);
    nessunRegistro();
    // Another program opens both files and closes them: the program's locks tell it that the files
    // are in use, so it leaves their logs alone, and every save that follows holds.
    EXPECT_EQ(leggeLAltro(archivioDb, "SELECT count(*) FROM EstrazioniLotto"), QStringList({"6800"}));
    EXPECT_FALSE(leggeLAltro(impostazioni, "SELECT count(*) FROM ParametriProgramma").isEmpty());
    salvataggiRiusciti(QDate(2023, 12, 1), "Prima");
    salvataggiRiusciti(QDate(2023, 12, 5), "Seconda");
    EXPECT_EQ(archivioInMemoria().data(6802), "05/12/2023");
    fileInteri();
}

TEST_F(SceltaArchivio, NonPrendeUnAltroDatabaseApertoNeIRegistri)
{
    const QString archivioDb = programma().PercorsoArchivio, impostazioni = programma().PercorsoImpostazioni;
    const QString etichetta = w->Lbl_Archivio->text();
    const QString percorsoTesto = cartella.filePath("PercorsoDatabase.txt");
    const bool testoPresente = QFile::exists(percorsoTesto);
    ASSERT_TRUE(QFile::link(impostazioni, cartella.filePath("collegamento.mdb")));
    ASSERT_TRUE(QFile::link(archivioDb, cartella.filePath("archivio-collegato.mdb")));

    for (const NomeRifiutato &n : std::vector<NomeRifiutato>{{impostazioni, true},
                                                             {cartella.filePath("collegamento.mdb"), false},
                                                             {archivioDb + "-wal", false},
                                                             {archivioDb + "-journal", false},
                                                             {impostazioni + "-shm", false}}) {
        dialoghi.risposteFile.push_back(n.nome);
        w->Command4_Click();
        ASSERT_EQ(dialoghi.mostrati.size(), 2u) << n.nome.toStdString();   // the dialog, then the refusal
        EXPECT_EQ(dialoghi.mostrati[1].titolo + ": " + dialoghi.mostrati[1].testo, rifiuto(n));
        dialoghi.mostrati.clear();
        EXPECT_EQ(programma().PercorsoArchivio, archivioDb);
        EXPECT_EQ(w->Lbl_Archivio->text(), etichetta);
        EXPECT_EQ(QFile::exists(percorsoTesto), testoPresente);
    }
    // The archive already open may be chosen again, by its name or through a link.
    for (const QString &nome : {cartella.filePath("archivio-collegato.mdb"), archivioDb}) {
        dialoghi.risposteFile.push_back(nome);
        w->Command4_Click();
        EXPECT_EQ(dialoghi.mostrati.size(), 1u);
        dialoghi.mostrati.clear();
        EXPECT_EQ(w->Lbl_Archivio->text(), "Database: " + nome);
    }
    w->Command2_Click();
    EXPECT_TRUE(containerPrincipale());
}

// A file that is no archive is refused at the choice, with its reason, and read only: it stays as
// it was to the byte and the nanosecond, its log included (a database left in write-ahead-log mode
// keeps its writes there), and the archive chosen before stays chosen, open and stored.
TEST_F(SceltaArchivio, UnFileRifiutatoRestaComEraELArchivioPrecedenteResta)
{
    QTemporaryDir altri;
    const QString archivioDb = programma().PercorsoArchivio;
    const QString etichetta = w->Lbl_Archivio->text();
    const auto memorizzato = [&] {
        return leggeLAltro(programma().PercorsoImpostazioni,
                           "SELECT Valore1 FROM ParametriProgramma WHERE Parametro = 'PercorsoArchivio'");
    };
    ASSERT_EQ(memorizzato(), QStringList{archivioDb});

    const QDir d(altri.path());
    databaseConIlLog(d.filePath("clienti.mdb"), "CREATE TABLE Clienti (Nome TEXT); INSERT INTO Clienti VALUES ('Rossi')");
    databaseConIlLog(d.filePath("vuoto.mdb"), "CREATE TABLE EstrazioniLotto (DataEstrazione DATE PRIMARY KEY, Ba TEXT, "
                                              "Ca TEXT, Fi TEXT, Ge TEXT, Mi TEXT, Na TEXT, Pa TEXT, Ro TEXT, "
                                              "\"To\" TEXT, Ve TEXT, Nz TEXT)");
    {
        QFile f(d.filePath("testo.mdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Questo non è un archivio di estrazioni.\r\n");
        QFile zero(d.filePath("zero.mdb"));
        ASSERT_TRUE(zero.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(d.mkdir("cartella.mdb"));
    // One log without its index: reading the two in place would make the index beside them.
    ASSERT_TRUE(QFile::remove(d.filePath("clienti.mdb-shm")));
    const auto prima = impronte(d.path()), programmaPrima = impronte(cartella.path());
    ASSERT_TRUE(prima.contains("vuoto.mdb-shm"));
    ASSERT_TRUE(prima.contains("clienti.mdb-wal") && prima.contains("vuoto.mdb-wal"));

    const struct
    {
        QString file, motivo;
    } casi[] = {
        {d.filePath("clienti.mdb"),
         "Il file " + d.filePath("clienti.mdb") + " non contiene la tabella delle estrazioni (EstrazioniLotto)"},
        {d.filePath("vuoto.mdb"), "L'archivio " + d.filePath("vuoto.mdb") + " non contiene estrazioni"},
        {d.filePath("testo.mdb"), "Il file " + d.filePath("testo.mdb") + " non è un database"},
        {d.filePath("zero.mdb"), "Il file " + d.filePath("zero.mdb") + " non è un database"},
        {d.filePath("cartella.mdb"),
         "Il percorso " + d.filePath("cartella.mdb") + " è una cartella, non un file di database"},
    };
    for (const auto &c : casi) {
        dialoghi.mostrati.clear();
        dialoghi.risposteFile.push_back(c.file);
        w->Command4_Click();
        ASSERT_EQ(dialoghi.mostrati.size(), 2u) << c.file.toStdString();
        EXPECT_EQ(dialoghi.mostrati[1].titolo, "Avviso");
        EXPECT_EQ(dialoghi.mostrati[1].icona, IconaMessaggio::Esclamazione);
        EXPECT_EQ(dialoghi.mostrati[1].testo.toStdString(),
                  ("Attenzione, il file scelto non può essere usato come archivio.\n" + c.motivo).toStdString());
        EXPECT_EQ(programma().PercorsoArchivio, archivioDb);
        ASSERT_TRUE(programma().archivioDb && programma().EstrazioniLotto) << c.file.toStdString();
        EXPECT_EQ(programma().archivioDb->path(), archivioDb);
        EXPECT_EQ(w->Lbl_Archivio->text(), etichetta);
    }
    EXPECT_EQ(cambiati(prima, impronte(d.path())), "");
    EXPECT_EQ(cambiati(programmaPrima, impronte(cartella.path())), "");   // PercorsoDatabase.txt and the settings too
    EXPECT_EQ(memorizzato(), QStringList{archivioDb});
    // The other program finds its writes where it left them.
    EXPECT_EQ(leggeLAltro(d.filePath("clienti.mdb"), "SELECT Nome FROM Clienti"), QStringList{"Rossi"});

    w->Command2_Click();
    ASSERT_TRUE(containerPrincipale());
    EXPECT_EQ(NumeroEstrazioni(), 6800);
}
