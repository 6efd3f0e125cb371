// Files the user picks that are the program's own open databases: every export, the update from a
// chosen file and the choice of the archive refuse them before anything opens them. The databases
// stay whole, another program can open and close them beside the program, and the saves that
// follow hold.
#include "../app/impronte.h"
#include "../app/programma_avviato.h"
#include "../platform/database_con_il_log.h"
#include "../platform/disco_piccolo.h"
#include "../platform/risposte_modali.h"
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
#include "platform/CauseDiSistema.h"
#include "platform/ProveScrittura.h"
#include "platform/ScritturaFile.h"
#include "platform/Servizi.h"
#include "platform/Stampante.h"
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
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

using namespace piattaforma;

namespace {

// A name the program must refuse, and whether it names the database file itself (not one of its
// logs, nor a link).
struct NomeRifiutato
{
    QString nome;
    bool database;
};

// The refusal of `n` as told: after `apertura`, what was not kept, where a write is refused once its
// name can no longer be changed (a dialog that stays open says the refusal alone).
QString rifiuto(const NomeRifiutato &n, const QString &apertura = {})
{
    return "Avviso: " + apertura + n.nome + (n.database ? " è il database" : " è un file del database") +
           " aperto dal programma: scegliere un altro file";
}

const QString EsportazioneNonSalvata = "Attenzione: l'esportazione non è stata salvata.\n";
const QString StampaNonSalvata = "Attenzione: la stampa non è stata salvata.\n";

ino_t inode(const QString &file)
{
    struct stat s{};
    EXPECT_EQ(::stat(QFile::encodeName(file).constData(), &s), 0) << file.toStdString();
    return s.st_ino;
}

// The messages shown so far, as "title: text", which are then forgotten.
QStringList messaggiMostrati(DialoghiProgrammati &dialoghi)
{
    QStringList l;
    for (const MessaggioMostrato &m : dialoghi.mostrati)
        if (m.tipo == "messaggio") l << m.titolo + ": " + m.testo;
    dialoghi.mostrati.clear();
    return l;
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

    QStringList messaggi() { return messaggiMostrati(dialoghi); }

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
        QString apertura;
    } esportazioni[] = {
        {"Dati.iii", [&](const QString &f) { dialoghi.risposteFile = {f, std::nullopt}; w->Command10_Click(); }, {}},
        {"Nazionale", [&](const QString &f) { dialoghi.risposteFile = {f, std::nullopt}; w->Command34_Click(); }, {}},
        {"DATI32.III", [&](const QString &f) {
             ASSERT_TRUE(scriviParametro(QLatin1String(ParametroPercorsoDati32), f));
             w->Command7_Click();
         }, EsportazioneNonSalvata},
    };
    for (const auto &e : esportazioni)
        for (const NomeRifiutato &n : nomi) {
            e.esporta(n.nome);
            EXPECT_EQ(messaggi(), QStringList({rifiuto(n, e.apertura)})) << e.nome << " su " << n.nome.toStdString();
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

namespace {

// The dialogs of a test whose save dialogs are the real ones, answered as a user answers them (the
// refusal they show over themselves included, which goes through the program's dialogs); every
// other dialog goes to the scripted double.
class SalvaConIlDialogoVero : public Dialoghi
{
public:
    explicit SalvaConIlDialogoVero(DialoghiProgrammati &doppio) : m_doppio(doppio)
    {
        impostaDialoghi(nullptr);
        m_veri = &piattaforma::dialoghi();
        impostaDialoghi(this);
    }
    ~SalvaConIlDialogoVero() override { impostaDialoghi(&m_doppio); }

    void messaggio(QWidget *p, const QString &testo, const QString &titolo, IconaMessaggio icona) override
    {
        m_doppio.messaggio(p, testo, titolo, icona);
    }
    bool domanda(QWidget *p, const QString &testo, const QString &titolo, IconaMessaggio icona,
                 RispostaPredefinita predefinita) override
    {
        return m_doppio.domanda(p, testo, titolo, icona, predefinita);
    }
    std::optional<QString> input(QWidget *p, const QString &prompt, const QString &titolo,
                                 const QString &predefinito) override
    {
        return m_doppio.input(p, prompt, titolo, predefinito);
    }
    std::optional<QString> apriFile(QWidget *p, const OpzioniFile &o) override { return m_doppio.apriFile(p, o); }
    std::optional<QString> salvaFile(QWidget *p, const OpzioniFile &o) override { return m_veri->salvaFile(p, o); }

private:
    DialoghiProgrammati &m_doppio;
    Dialoghi *m_veri = nullptr;
};

// A user in the save dialog: goes to `cartella`, types `nome` in the name box and presses Save;
// cancels the dialog if it is still open. `restaAperto` tells whether it was.
RisposteModali::Risposta digitaESalva(const QString &cartella, const QString &nome, bool &restaAperto)
{
    return [cartella, nome, &restaAperto](QWidget *modale) {
        auto *box = qobject_cast<QFileDialog *>(modale);
        auto *campo = box ? box->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        auto *pulsanti = box ? box->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")) : nullptr;
        ASSERT_TRUE(campo && pulsanti) << "nessun dialogo dei file";
        box->setDirectory(cartella);
        box->activateWindow();
        if (!QTest::qWaitForWindowActive(box)) ADD_FAILURE() << "il dialogo dei file non è la finestra attiva";
        campo->setFocus();
        campo->setText(nome);
        pulsanti->button(QDialogButtonBox::Save)->click();
        restaAperto = box->isVisible();
        if (restaAperto) box->reject();
    };
}

// Opens the FIFO `coda` for reading if the step under way has not returned within a few seconds,
// and reads what comes to its end, so that a step that waits on the FIFO for a reader returns and
// the test fails instead of hanging. bloccato() tells whether it had to.
class SbloccaCoda
{
public:
    explicit SbloccaCoda(const QString &coda)
        : m_filo([this, nome = QFile::encodeName(coda)] {
              for (int i = 0; i < 200 && !m_fatto; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
              if (m_fatto) return;
              m_bloccato = true;
              const int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK);
              char b[4096];
              while (fd >= 0 && (::read(fd, b, sizeof b) != 0 || !m_fatto))
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              if (fd >= 0) ::close(fd);
          })
    {
    }
    ~SbloccaCoda() { fine(); }
    // The step has returned.
    bool fine()
    {
        m_fatto = true;
        if (m_filo.joinable()) m_filo.join();
        return m_bloccato;
    }

private:
    std::atomic<bool> m_fatto{false}, m_bloccato{false};
    std::thread m_filo;
};

// What a user can write the archive to from the archive window, and the print of a table.
struct Esportazione
{
    enum Nome { Dialogo, Impostazione, Stampa };
    const char *nome;
    Nome come;                     // where the name comes from: a save dialog, a setting, the print's
    std::function<void()> premi;   // what the user presses
};

// The program started as FileScelti starts it, and a folder of the user's beside it, in which
// "prog" is a link to the program's folder.
struct NomiCollegati : FileScelti
{
    QTemporaryDir radice;
    std::optional<SalvaConIlDialogoVero> salvaVero;

    void SetUp() override
    {
        FileScelti::SetUp();
        ASSERT_TRUE(QFile::link(QFileInfo(archivioDb).absolutePath(), radice.filePath("prog")));
    }

    QString percorso(const QString &relativo) const { return radice.filePath(relativo); }

    std::vector<Esportazione> esportazioni()
    {
        return {
            {"Dati.iii", Esportazione::Dialogo, [this] { w->Command10_Click(); }},
            {"Nazionale", Esportazione::Dialogo, [this] { w->Command34_Click(); }},
            {"DATI32.III", Esportazione::Impostazione, [this] { w->Command7_Click(); }},
            {"PDF", Esportazione::Stampa, [] {
                 Grid g;
                 g.setRows(3);
                 g.setCols(3);
                 g.printGrid("Prova", true);
             }},
        };
    }

    // What a refusal is told after: nothing in a save dialog, which stays open for another name; what
    // was not kept where the name comes from a setting or the print's.
    static QString apertura(const Esportazione &e)
    {
        return e.come == Esportazione::Dialogo ? QString()
               : e.come == Esportazione::Stampa ? StampaNonSalvata
                                                : EsportazioneNonSalvata;
    }

    // What comes before the export: the setting that names the file.
    void prepara(const Esportazione &e, const QString &scelto)
    {
        if (e.come == Esportazione::Impostazione)
            ASSERT_TRUE(scriviParametro(QLatin1String(ParametroPercorsoDati32), scelto));
    }

    // The export into `scelto`: named in the real save dialog by typing `digitato` in the user's
    // folder when the real dialogs are in use (the dialog must stay open), else given by the scripted
    // double (a refusal is followed by a cancel).
    void esporta(const Esportazione &e, const QString &scelto, const QString &digitato = {})
    {
        switch (e.come) {
        case Esportazione::Dialogo:
            if (salvaVero) {
                bool restaAperto = false;
                RisposteModali risposta(digitaESalva(radice.path(), digitato, restaAperto));
                e.premi();
                if (!restaAperto) ADD_FAILURE() << e.nome << ": il dialogo si è chiuso su " << digitato.toStdString();
                return;
            }
            dialoghi.risposteFile = {scelto, std::nullopt};
            return e.premi();
        case Esportazione::Impostazione:
            return e.premi();
        case Esportazione::Stampa:
            Stampante::stampaSuPdf(scelto);
            e.premi();
            Stampante::stampaSuPdf({});
            return;
        }
    }

    // Each database file, its checksum and inode as another process reads them, and which logs
    // stand beside either.
    QString impronta()
    {
        QString s;
        for (const QString &file : {archivioDb, impostazioni}) s += somma(file) + QString::number(inode(file)) + ' ';
        for (const QString &file : {archivioDb, impostazioni})
            for (const char *registro : {"-journal", "-wal", "-shm"})
                if (QFileInfo::exists(file + registro)) s += file + registro + " c'è ";
        return s;
    }

    // A draw and a configuration saved, then the two files copied alone and read by another program:
    // whole, with both. Empty when so, otherwise what is wrong.
    QString salvatiNeiFileDaSoli(const QDate &data, const QString &configurazione)
    {
        salvataggiRiusciti(data, configurazione);
        const QStringList archivio = nelFileDaSolo(archivioDb, "PRAGMA integrity_check; SELECT count(*) FROM EstrazioniLotto "
                                                               "WHERE DataEstrazione = '" + data.toString(Qt::ISODate) + "'");
        const QStringList config = nelFileDaSolo(impostazioni, "PRAGMA integrity_check; SELECT count(*) FROM Ambatadinamica "
                                                               "WHERE Denominazione = '" + configurazione + "'");
        if (archivio == QStringList({"ok", "1"}) && config == QStringList({"ok", "1"})) return {};
        return "archivio: " + archivio.join(", ") + "; impostazioni: " + config.join(", ");
    }
};

const QDate DateSalvate[] = {QDate(2023, 12, 1), QDate(2023, 12, 2), QDate(2023, 12, 5), QDate(2023, 12, 7)};

} // namespace

// The name typed leads, through links, where the system finds no file (a folder reached by a link
// and then left by "..", a target ending in "/" or "/."), while the text of the links leads to a
// database or to a log beside it: each export, named in the real save dialog, by its setting or as
// the print's file, is refused with a message and writes nothing there; both files, copied alone
// after the saves that follow, are whole with them.
TEST_F(NomiCollegati, OgniFormaDiCollegamentoVersoIDatabaseERifiutata)
{
    salvaVero.emplace(dialoghi);
    const QDir r(radice.path());
    ASSERT_TRUE(r.mkpath("o/deep") && r.mkpath("z/sub"));
    ASSERT_TRUE(QFile::link("o/deep", r.filePath("x")) && QFile::link("z/sub", r.filePath("l")));
    const QString nomi[] = {NomeArchivioDemo, NomeDatabaseImpostazioni, NomeArchivioDemo + "-wal",
                            NomeDatabaseImpostazioni + "-journal"};
    struct Forma { const char *lettera; QString collegamento, bersaglio, digitato; };
    std::vector<std::pair<QString, std::vector<Forma>>> casi;
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i), nome = nomi[i];
        const std::vector<Forma> forme = {
            {"a", "o/deep/a" + n + ".txt", "../prog/" + nome, "x/a" + n + ".txt"},
            {"b", "b" + n + ".txt", "l/../prog/" + nome, "b" + n + ".txt"},
            {"c", "c" + n + ".txt", "prog/" + nome + "/", "c" + n + ".txt"},
            {"d", "d" + n + ".txt", "prog/" + nome + "/.", "d" + n + ".txt"},
        };
        for (const Forma &f : forme) ASSERT_TRUE(QFile::link(f.bersaglio, r.filePath(f.collegamento)));
        casi.emplace_back(nome, forme);
    }

    int interi = 0, k = 0;
    for (const Esportazione &e : esportazioni()) {
        int riusciti = 0;
        for (const auto &[nome, forme] : casi)
            for (const Forma &f : forme) {
                const QString scelto = percorso(f.digitato);
                const std::string caso = std::string(e.nome) + " " + f.lettera + " " + nome.toStdString();
                prepara(e, scelto);
                messaggi();
                const QString prima = impronta();
                esporta(e, scelto, f.digitato);
                const QStringList l = messaggi();
                const bool detto = l.size() == 1 && l[0].startsWith("Avviso: " + apertura(e) + scelto + " ");
                const bool nienteScritto = impronta() == prima;
                EXPECT_TRUE(detto) << caso << ": " << l.join(" | ").toStdString();
                EXPECT_TRUE(nienteScritto) << caso << ": " << prima.toStdString() << " -> " << impronta().toStdString();
                riusciti += detto && nienteScritto;
            }
        const QString danno = salvatiNeiFileDaSoli(DateSalvate[k++], QStringLiteral("Dopo %1").arg(e.nome));
        EXPECT_EQ(danno, "") << e.nome;
        if (danno.isEmpty()) interi += riusciti;
    }
    EXPECT_EQ(interi, 64);
}

// A link put at the name after the name was checked, as the file is about to take its place: the
// file replaces the link, and the database it leads to stays as it was.
TEST_F(NomiCollegati, UnCollegamentoMessoDopoIlControlloNonPortaAiDatabase)
{
    int interi = 0, k = 0;
    for (const Esportazione &e : esportazioni()) {
        const QString scelto = percorso(QStringLiteral("corsa%1.txt").arg(k));
        const QString database = k % 2 ? impostazioni : archivioDb;
        prepara(e, scelto);
        const QString prima = impronta();
        int messi = 0;
        impostaProveScrittura({.primaDellaSostituzione = [&](const QString &) {
            QFile::remove(scelto);
            messi += QFile::link(database, scelto);
        }});
        esporta(e, scelto);
        impostaProveScrittura({});
        EXPECT_EQ(messi, 1) << e.nome;
        EXPECT_EQ(messaggi(), QStringList()) << e.nome;
        struct stat s{};
        EXPECT_EQ(::lstat(QFile::encodeName(scelto).constData(), &s), 0);
        EXPECT_TRUE(S_ISREG(s.st_mode) && s.st_size > 0) << e.nome;
        const bool intatti = impronta() == prima;
        EXPECT_TRUE(intatti) << e.nome << ": " << prima.toStdString() << " -> " << impronta().toStdString();
        const QString danno = salvatiNeiFileDaSoli(DateSalvate[k++], QStringLiteral("Corsa %1").arg(e.nome));
        EXPECT_EQ(danno, "") << e.nome;
        interi += intatti && danno.isEmpty();
    }
    EXPECT_EQ(interi, 4);
}

// A FIFO or a device at the name: refused with what it is, and left there. A FIFO is never opened
// (nobody reads it: an open for writing would wait for ever); a PDF into a folder that is not there
// is told.
TEST_F(NomiCollegati, UnFileSpecialeNonVieneSostituito)
{
    const struct { QString file; mode_t tipo; } speciali[] = {{percorso("coda.txt"), S_IFIFO}, {percorso("nulla.txt"), S_IFCHR}};
    for (const Esportazione &e : esportazioni())
        for (const auto &[file, tipo] : speciali) {
            // Made again for each export: one replaced by an export before must not hide the next.
            const QByteArray nome = QFile::encodeName(file);
            ::unlink(nome.constData());
            if (tipo == S_IFIFO) ASSERT_EQ(::mkfifo(nome.constData(), 0600), 0);
            else if (::mknod(nome.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) continue;   // needs root
            prepara(e, file);
            const QString prima = impronta();
            SbloccaCoda guardia(speciali[0].file);
            esporta(e, file);
            EXPECT_FALSE(guardia.fine()) << e.nome << ": il passo attendeva sulla coda";
            EXPECT_EQ(messaggi(), QStringList({"Avviso: " + apertura(e) + file + " non è un file ma " + tipoDiFile(tipo) +
                                               ": scegliere un altro file"}))
                << e.nome << " " << file.toStdString();
            struct stat s{};
            EXPECT_EQ(::lstat(nome.constData(), &s), 0);
            EXPECT_EQ(s.st_mode & S_IFMT, tipo) << e.nome << " " << file.toStdString();
            EXPECT_EQ(impronta(), prima) << e.nome << " " << file.toStdString();
        }

    // A PDF into a folder that is not there.
    const QString manca = percorso("manca/stampa.pdf");
    esporta(esportazioni().back(), manca);
    EXPECT_EQ(messaggi(), QStringList({"Avviso: " + StampaNonSalvata + manca + " non porta a un file che si possa "
                                       "scrivere (" + causaDiSistema(ENOENT) + "): scegliere un altro file"}));
}

// The folder cannot be synced once the new file has its name (a disk that fails): every export and
// the PDF are at their names, and the user is told so, and that the system did not confirm them on
// disk; nothing says that they were not saved or that the old file stayed.
TEST_F(NomiCollegati, UnaCartellaNonSincronizzataDiceCheIlFileEScritto)
{
    int k = 0;
    for (const Esportazione &e : esportazioni()) {
        const QString scelto = percorso(QStringLiteral("sincronia%1.txt").arg(k++));
        {
            QFile f(scelto);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("vecchio");
        }
        prepara(e, scelto);
        messaggi();
        impostaProveScrittura({.sincroniaCartella = [](int) {
            errno = EIO;
            return -1;
        }});
        esporta(e, scelto);
        impostaProveScrittura({});
        EXPECT_EQ(messaggi(), QStringList({"Avviso: Attenzione: il file " + scelto + " è stato scritto, ma il sistema "
                                           "non ha confermato che sia registrato sul disco (" + causaDiSistema(EIO) +
                                           "): se il computer si spegnesse ora, potrebbe andare perso."}))
            << e.nome;
        EXPECT_GT(QFileInfo(scelto).size(), 100) << e.nome;
        if (e.come == Esportazione::Dialogo && QLatin1String(e.nome) == QLatin1String("Dati.iii"))
            EXPECT_EQ(w->Label13->text(), scelto);
    }
}

// The program's folder on an exFAT disk (through its FUSE driver, which gives each spelling of a name
// an inode of its own): SALVA NAZIONALE FORMATO TESTO to the archive's name or to its journal's name
// (or the settings') in other letters, given to the scripted save dialog or typed in the real one,
// is refused with the open database's words and writes nothing; at the next start the archive is
// there, whole, with every draw, and no journal of another file is taken for its own. Run on an
// exFAT disk, in a process of its own.
TEST(FileSceltiSullExFat, UnAltraGrafiaDelNomeNonToccaLArchivio)
{
    DiscoPiccolo(DiscoPiccolo::ExFat{64 << 20}).esegui("FileSceltiSullExFat.DISABLED_Esportazioni");
}

TEST(FileSceltiSullExFat, DISABLED_Esportazioni)
{
    const SulDiscoPiccolo disco;
    ASSERT_TRUE(disco.montato());
    const QString cartella = disco.filePath("Programma");
    ASSERT_TRUE(QDir().mkpath(cartella));
    DialoghiProgrammati dialoghi;
    const auto messaggi = [&] { return messaggiMostrati(dialoghi); };
    const auto avvia = [&] {
        Orologio::fissa(QDate(2024, 3, 12), QTime(21, 15, 0));
        ASSERT_TRUE(AvviaProgramma(cartella));
        finestraIniziale()->Command2_Click();
        ASSERT_TRUE(containerPrincipale());
    };
    {
        FineProgramma fine;
        avvia();
        const int estrazioni = NumeroEstrazioni();
        const QString sommaArchivio = somma(programma().PercorsoArchivio);
        const QStringList prima = QDir(cartella).entryList(QDir::Files | QDir::Hidden);
        class archivio w;
        messaggi();
        const NomeRifiutato nomi[] = {{cartella + "/archiviolotto.mdb", true},
                                      {cartella + "/ARCHIVIOLOTTO.MDB-journal", false},
                                      {cartella + "/archiviolotto.mdb-JOURNAL", false},
                                      {cartella + "/dbrotondario.MDB", true}};
        for (const NomeRifiutato &n : nomi) {
            dialoghi.risposteFile = {n.nome, std::nullopt};
            w.Command34_Click();
            EXPECT_EQ(messaggi(), QStringList({rifiuto(n)})) << n.nome.toStdString();
        }
        {
            SalvaConIlDialogoVero salvaVero(dialoghi);
            bool restaAperto = false;
            RisposteModali risposta(digitaESalva(cartella, "archiviolotto.mdb", restaAperto));
            w.Command34_Click();
            EXPECT_TRUE(restaAperto);
            EXPECT_EQ(messaggi(), QStringList({rifiuto(nomi[0])}));
        }
        EXPECT_EQ(QDir(cartella).entryList(QDir::Files | QDir::Hidden), prima);
        EXPECT_EQ(somma(programma().PercorsoArchivio), sommaArchivio);
        EXPECT_EQ(NumeroEstrazioni(), estrazioni);
    }
    FineProgramma fine;
    avvia();
    EXPECT_EQ(messaggi(), QStringList());
    EXPECT_EQ(NumeroEstrazioni(), 6800);
    EXPECT_EQ(leggeLAltro(programma().PercorsoArchivio, "PRAGMA integrity_check"), QStringList({"ok"}));
}
