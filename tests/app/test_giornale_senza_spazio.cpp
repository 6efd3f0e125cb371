// At the start, the journal of a write cut off beside the settings or the archive goes back into the
// file only once a copy of the two shows the file so taken back whole. Where the temporary folder
// has no room for that copy, or is no folder, the copy is made beside the file; only where neither
// takes it is the user told, and the file and its journal stay as they were.
#include "../altroprogramma/altro_programma.h"
#include "../altroprogramma/prova_separata.h"
#include "../platform/attributi.h"
#include "../platform/disco_pieno.h"
#include "avvio_senza_copia.h"
#include "cartella_piena.h"
#include "impronte.h"
#include "lettura_guasta.h"
#include "programma_avviato.h"
#include "scrittura_interrotta.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/CartellaDiControllo.h"
#include "platform/CopiaDatabase.h"
#include "platform/Database.h"
#include <QDir>
#include <QRegularExpression>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unistd.h>

using namespace piattaforma;

namespace {

enum Interrotti { Impostazioni = 1, Archivio = 2 };

// A program folder at `cartella` as a program leaves it that was killed while it wrote: the settings
// in the middle of adding configurations, the archive in the middle of deleting the draws after 1999.
// The files as they were before those writes are left in `intatti`.
void programmaInterrotto(const QString &cartella, int interrotti, const QString &intatti)
{
    ASSERT_TRUE(preparaPrimoAvvio(cartella));
    for (const QString &nome : {NomeDatabaseImpostazioni, NomeArchivioDemo})
        ASSERT_TRUE(QFile::copy(cartella + '/' + nome, intatti + '/' + nome));
    if (interrotti & Impostazioni)
        impostazioniInterrotte(intatti + '/' + NomeDatabaseImpostazioni, cartella + '/' + NomeDatabaseImpostazioni);
    if (interrotti & Archivio)
        archivioInterrotto(intatti + '/' + NomeArchivioDemo, cartella + '/' + NomeArchivioDemo);
}

// The texts of the messages shown, for a failure's message.
std::string testi(const DialoghiProgrammati &dialoghi)
{
    QStringList l;
    for (const MessaggioMostrato &m : dialoghi.mostrati) l << m.testo;
    return l.join(" | ").toStdString();
}

// The temporary folder of this process at `cartella` for the life of the object.
class CartellaTemporanea
{
public:
    explicit CartellaTemporanea(const QString &cartella) : m_prima(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(cartella));
    }
    ~CartellaTemporanea()
    {
        if (m_prima.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_prima);
    }
    CartellaTemporanea(const CartellaTemporanea &) = delete;
    CartellaTemporanea &operator=(const CartellaTemporanea &) = delete;

private:
    QByteArray m_prima;
};

// A file where the temporary folder is expected: nothing can be made in it, for root too.
QString nonCartella(const QTemporaryDir &d)
{
    QFile f(d.filePath("file"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return f.fileName();
}

} // namespace

// The program as a user starts it with the temporary folder that ROT_... and TMPDIR give it: the
// folder's settings and archive both taken back without a word, the other archive refused.
TEST(GiornaleSenzaSpazio, DISABLED_Avvio)
{
    const QString cartella = qEnvironmentVariable("ROT_CARTELLA"), altro = qEnvironmentVariable("ROT_ALTRO_ARCHIVIO");
    ASSERT_FALSE(cartella.isEmpty());
    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    ASSERT_TRUE(AvviaProgramma(cartella));
    EXPECT_EQ(dialoghi.mostrati.size(), 0u) << testi(dialoghi);
    finestraIniziale()->Command2_Click();
    ASSERT_TRUE(containerPrincipale());
    EXPECT_EQ(NumeroEstrazioni(), 6800);
    delete containerPrincipale();
    terminaProgramma();

    {
        auto db = Database::open(cartella + '/' + NomeDatabaseImpostazioni);
        ASSERT_TRUE(db->execute("UPDATE ParametriProgramma SET Valore1 = ? WHERE Parametro = 'PercorsoArchivio'",
                                {altro}));
    }
    dialoghi.mostrati.clear();
    dialoghi.risposteFile.push_back(std::nullopt);   // the choice offered next is cancelled
    ASSERT_TRUE(AvviaProgramma(cartella));
    ASSERT_EQ(dialoghi.mostrati.size(), 2u) << testi(dialoghi);
    const QString atteso = "Attenzione, l'archivio non può essere aperto.\nIl giornale " + altro +
                           "-journal, lasciato da una scrittura interrotta, non corrisponde al file " + altro + ": ";
    EXPECT_TRUE(dialoghi.mostrati[0].testo.startsWith(atteso)) << dialoghi.mostrati[0].testo.toStdString();
    EXPECT_EQ(dialoghi.mostrati[1].tipo, "apri");
    EXPECT_FALSE(programma().EstrazioniLotto);
}

// A temporary folder full, or a file where it should be: the settings and the archive cut off in
// the middle of a write are checked beside themselves and taken back (no journal left, every page
// whole, the cut-off write's rows gone), and nothing of the check stays there. Another archive with
// a journal that is not its own is still refused, and it and its journal stay byte for byte as they
// were. Run in a process of its own, where the temporary folder is so.
TEST(GiornaleSenzaSpazio, LaCopiaSiFaAccantoAlFile)
{
    bool montata = true;
    for (const bool piena : {false, true}) {
        SCOPED_TRACE(piena ? "cartella temporanea piena" : "un file al posto della cartella temporanea");
        QTemporaryDir cartella, intatti, altri, temporanea;
        programmaInterrotto(cartella.path(), Impostazioni | Archivio, intatti.path());
        const QString impostazioni = cartella.filePath(NomeDatabaseImpostazioni);
        const QString archivio = cartella.filePath(NomeArchivioDemo), altro = altri.filePath("archivio.mdb");
        altraDisposizione(intatti.filePath(NomeArchivioDemo), altro);
        ASSERT_EQ(QProcess::execute("cp", {archivio + "-journal", altro + "-journal"}), 0);
        ASSERT_FALSE(riportatoIntero(altro));
        const auto prima = impronte(altri.path());

        QString tmpdir = nonCartella(temporanea);
        QStringList involucro;
        if (piena) {
            const CartellaPiena cartellaPiena(temporanea.path());
            if (!(montata = cartellaPiena.possibile())) break;
            tmpdir = temporanea.path();
            involucro = cartellaPiena.involucro();
        }
        ProvaSeparata prova("GiornaleSenzaSpazio.DISABLED_Avvio",
                            {"ROT_CARTELLA=" + cartella.path(), "ROT_ALTRO_ARCHIVIO=" + altro, "TMPDIR=" + tmpdir},
                            involucro);
        EXPECT_TRUE(prova.riuscita()) << prova.uscita();

        for (const QString &file : {impostazioni, archivio}) {
            EXPECT_FALSE(QFileInfo::exists(file + "-journal")) << file.toStdString();
            EXPECT_EQ(AltroProgramma(file, "PRAGMA integrity_check").righe, QStringList{"ok"}) << file.toStdString();
        }
        EXPECT_EQ(AltroProgramma(impostazioni, "SELECT count(*) FROM Ambatadinamica").righe, QStringList{"0"});
        EXPECT_EQ(AltroProgramma(archivio, "SELECT count(*) FROM EstrazioniLotto").righe, QStringList{"6800"});
        EXPECT_EQ(cambiati(prima, impronte(altri.path())), "");
        EXPECT_EQ(nascosti(cartella.path()), QStringList());
        EXPECT_EQ(nascosti(altri.path()), QStringList());
    }
    if (!montata) GTEST_SKIP() << "nessun tmpfs si può montare qui (né come root né in uno spazio utente)";
}

// No room for the copy in the temporary folder nor beside the file: the start names both folders
// and says to free one of them; the settings close the program, the archive offers the choice of
// another. The file and its journal stay as they were, with nothing left beside them.
TEST(GiornaleSenzaSpazio, SenzaSpazioDaNessunaParteDiceCosaLiberare)
{
    for (const bool archivio : {false, true}) {
        SCOPED_TRACE(archivio ? "archivio" : "impostazioni");
        QTemporaryDir cartella, intatti;
        programmaInterrotto(cartella.path(), archivio ? Archivio : Impostazioni, intatti.path());
        const QString file = cartella.filePath(archivio ? NomeArchivioDemo : NomeDatabaseImpostazioni);
        const auto prima = impronte(cartella.path());
        DialoghiProgrammati dialoghi;
        FineProgramma fine;
        dialoghi.risposteFile.push_back(std::nullopt);   // the choice of another archive, cancelled
        bool avviato;
        {
            DiscoPieno disco(4096);   // every copy stops at its first 4 KB, wherever it is made
            avviato = AvviaProgramma(cartella.path());
        }
        // The limit is the program's own: raising it is the remedy, not room on the disk.
        const QString causa = "il file supera la dimensione che il sistema gli consente";
        ASSERT_FALSE(dialoghi.mostrati.empty());
        EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(),
                  avvioSenzaCopia(archivio, file, QDir::tempPath(), causa, causa,
                                  "alzare il limite alla dimensione dei file del programma (ulimit -f)"));
        EXPECT_EQ(avviato, archivio);
        EXPECT_EQ(dialoghi.mostrati.size(), archivio ? 2u : 1u) << testi(dialoghi);
        EXPECT_EQ(cambiati(prima, impronte(cartella.path())), "");
        EXPECT_EQ(nascosti(cartella.path()), QStringList());
    }
}

// The message of a start with the settings cut off in the middle of a write, on a disk that fills
// up at 4 KB where ROT_DISCO_PIENO says so, with folders whose hold fails with the errno that
// ROT_BLOCCO_FALLITO gives: written to the file ROT_MESSAGGIO.
TEST(GiornaleSenzaSpazio, DISABLED_MessaggioDellAvvio)
{
    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    if (const int numero = qEnvironmentVariableIntValue("ROT_BLOCCO_FALLITO"))
        impostaBloccoCartella([numero](int, int) {
            errno = numero;
            return -1;
        });
    {
        std::optional<DiscoPieno> disco;
        if (qEnvironmentVariableIsSet("ROT_DISCO_PIENO")) disco.emplace(4096);
        AvviaProgramma(qEnvironmentVariable("ROT_CARTELLA"));
    }
    impostaBloccoCartella({});
    QFile messaggio(qEnvironmentVariable("ROT_MESSAGGIO"));
    ASSERT_TRUE(messaggio.open(QIODevice::WriteOnly));
    messaggio.write(QByteArray::fromStdString(testi(dialoghi)));
}

// Where neither folder can take the copy, the remedy follows each cause as the user can act on it:
// for a temporary folder that is a file, is missing or cannot be written, TMPDIR set to one that can;
// for folders that cannot be held, a disk that lets files be locked; for the program's own limits
// (on how large a file may grow, on how many files it may hold open), a higher limit: neither room
// nor fewer programs would help. The settings stay as they were.
TEST(GiornaleSenzaSpazio, IlRimedioSegueLaCausa)
{
    enum Temporanea { UnFile, Mancante, SolaLettura, Cartella };
    const QString scrivibile = "impostare TMPDIR su una cartella che si possa scrivere, oppure alzare il limite alla "
                               "dimensione dei file del programma (ulimit -f)";
    const QString oltre = "il file supera la dimensione che il sistema gli consente";
    const QString senzaBlocchi = "il disco non consente di bloccare i file";
    const struct
    {
        Temporanea temporanea;
        bool discoPieno;
        int bloccoFallito;
        QString causaTemporanea, causaAccanto, rimedio;
    } casi[] = {
        {UnFile, true, 0, "una parte del percorso non è una cartella", oltre, scrivibile},
        {Mancante, true, 0, "il file o la sua cartella non esistono", oltre, scrivibile},
        {SolaLettura, true, 0, ::geteuid() == 0 ? "il disco è in sola lettura" : "accesso negato", oltre,
         scrivibile},
        {Cartella, false, ENOLCK, senzaBlocchi, senzaBlocchi,
         "impostare TMPDIR su una cartella di un disco che consenta di bloccare i file"},
        {Cartella, false, EMFILE, "troppi file aperti", "troppi file aperti",
         "alzare il limite ai file aperti del programma (ulimit -n)"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.causaTemporanea.toStdString());
        QTemporaryDir cartella, intatti, temporanea, altrove;
        programmaInterrotto(cartella.path(), Impostazioni, intatti.path());
        const QString file = cartella.filePath(NomeDatabaseImpostazioni), messaggio = altrove.filePath("messaggio");
        QString tmpdir = temporanea.path();
        if (c.temporanea == UnFile) tmpdir = nonCartella(temporanea);
        if (c.temporanea == Mancante) tmpdir = temporanea.filePath("mancante");
        std::optional<CartellaProtetta> protetta;
        QStringList involucro;
        if (c.temporanea == SolaLettura) {
            protetta.emplace(temporanea.path());
            if (!protetta->possibile()) {
                ADD_FAILURE() << "la cartella temporanea non si può rendere di sola lettura qui";
                continue;
            }
            involucro = protetta->involucro();
        }
        const auto prima = impronte(cartella.path());
        QStringList ambiente{"ROT_CARTELLA=" + cartella.path(), "ROT_MESSAGGIO=" + messaggio, "TMPDIR=" + tmpdir};
        if (c.discoPieno) ambiente << "ROT_DISCO_PIENO=1";
        if (c.bloccoFallito) ambiente << "ROT_BLOCCO_FALLITO=" + QString::number(c.bloccoFallito);
        ProvaSeparata prova("GiornaleSenzaSpazio.DISABLED_MessaggioDellAvvio", ambiente, involucro);
        ASSERT_TRUE(prova.riuscita()) << prova.uscita();
        protetta.reset();
        QFile letto(messaggio);
        ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(letto.readAll()).toStdString(),
                  avvioSenzaCopia(false, file, tmpdir, c.causaTemporanea, c.causaAccanto, c.rimedio));
        EXPECT_EQ(cambiati(prima, impronte(cartella.path())), "");
        EXPECT_EQ(nascosti(cartella.path()), QStringList());
        EXPECT_EQ(nascosti(temporanea.path()), QStringList());
    }
}

// A copy of the check that, once made, cannot be read back (a disk that fails under the folder where
// it was made) is a failure of that folder, not a journal that does not fit: the check is made beside
// the file then, and the journal taken back. Where the copy cannot be read back there either, the
// user is told which folders failed and why, and the file and its journal stay as they were.
TEST(GiornaleSenzaSpazio, UnaCopiaCheNonSiRileggeNonDiceCheIlGiornaleNonCorrisponde)
{
    for (const bool ovunque : {false, true}) {
        SCOPED_TRACE(ovunque ? "in ogni cartella" : "nella cartella temporanea");
        QTemporaryDir cartella, intatti, temporanea;
        programmaInterrotto(cartella.path(), Impostazioni, intatti.path());
        const QString file = cartella.filePath(NomeDatabaseImpostazioni);
        const auto prima = impronte(cartella.path());
        const CartellaTemporanea cartellaTemporanea(temporanea.path());
        const QByteArray sotto = QFile::encodeName(temporanea.path()) + '/';
        DialoghiProgrammati dialoghi;
        FineProgramma fine;
        bool avviato;
        {
            const LetturaGuasta guasta([&](const char *nome) {
                return std::strncmp(nome, sotto.constData(), size_t(sotto.size())) == 0 ||
                       (ovunque && std::strstr(nome, "/.rotondario-controllo-"));
            });
            avviato = AvviaProgramma(cartella.path());
        }
        if (!ovunque) {
            EXPECT_TRUE(avviato);
            EXPECT_EQ(dialoghi.mostrati.size(), 0u) << testi(dialoghi);
            EXPECT_FALSE(QFileInfo::exists(file + "-journal"));
        } else {
            const QString causa = "la copia non si rilegge: errore del disco";
            EXPECT_FALSE(avviato);
            EXPECT_EQ(testi(dialoghi),
                      avvioSenzaCopia(false, file, temporanea.path(), causa, causa,
                                             "impostare TMPDIR su una cartella di un altro disco"));
            EXPECT_EQ(cambiati(prima, impronte(cartella.path())), "");
        }
        EXPECT_EQ(nascosti(cartella.path()), QStringList());
        EXPECT_EQ(nascosti(temporanea.path()), QStringList());
    }
}

// A temporary folder in which files can be made but never removed (append-only) takes no copy: it
// would stay there for good. The check is made beside the file, and the temporary folder stays empty.
TEST(GiornaleSenzaSpazio, UnaCartellaTemporaneaSoloAggiuntaRestaVuota)
{
    QTemporaryDir cartella, intatti, temporanea;
    programmaInterrotto(cartella.path(), Impostazioni, intatti.path());
    const QString file = cartella.filePath(NomeDatabaseImpostazioni);
    const AttributoCartella soloAggiunta(temporanea.path(), FS_APPEND_FL);
    if (!soloAggiunta.dato()) GTEST_SKIP() << "serve root, su un file system che tiene l'attributo a (chattr)";
    const CartellaTemporanea cartellaTemporanea(temporanea.path());
    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    EXPECT_TRUE(AvviaProgramma(cartella.path()));
    EXPECT_EQ(dialoghi.mostrati.size(), 0u) << testi(dialoghi);
    EXPECT_FALSE(QFileInfo::exists(file + "-journal"));
    EXPECT_EQ(QDir(temporanea.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_EQ(nascosti(cartella.path()), QStringList());
}

// The program stopped in the middle of a check beside the settings, with the copy of the file made:
// it says so and waits to be killed.
TEST(GiornaleSenzaSpazio, DISABLED_ControlloFermato)
{
    impostaTraLeCopie([] {
        std::puts("COPIA FATTA");
        std::fflush(stdout);
        ::pause();
    });
    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    AvviaProgramma(qEnvironmentVariable("ROT_CARTELLA"));
    impostaTraLeCopie({});
}

// A check cut off by a kill leaves its copy in a hidden folder of its own, beside the file or in the
// temporary folder. A start while that check is still under way leaves the folder alone and makes
// its own; the next start, once the killed program is gone, removes it, wherever it is. A folder of
// the user's with a name like a check's stays through every start, with what it holds.
TEST(GiornaleSenzaSpazio, UnControlloInterrottoNonLasciaNulla)
{
    for (const bool accanto : {true, false}) {
        SCOPED_TRACE(accanto ? "accanto al file" : "nella cartella temporanea");
        QTemporaryDir cartella, intatti, temporanea;
        programmaInterrotto(cartella.path(), Impostazioni, intatti.path());
        const QString impostazioni = cartella.filePath(NomeDatabaseImpostazioni);
        const QString tmpdir = accanto ? nonCartella(temporanea) : temporanea.path();
        const QString dove = accanto ? cartella.path() : temporanea.path();
        const QString dellUtente = ".rotondario-controllo-mie";
        for (const QString &c : {cartella.path(), temporanea.path()}) {
            ASSERT_TRUE(QDir(c).mkdir(dellUtente));
            QFile note(c + '/' + dellUtente + "/note.txt");
            ASSERT_TRUE(note.open(QIODevice::WriteOnly));
            note.write("appunti");
        }
        ProvaSeparata fermato("GiornaleSenzaSpazio.DISABLED_ControlloFermato",
                              {"ROT_CARTELLA=" + cartella.path(), "TMPDIR=" + tmpdir});
        ASSERT_TRUE(fermato.attendi("COPIA FATTA")) << fermato.uscita();
        QStringList suo = nascosti(dove);
        suo.removeAll(dellUtente);
        ASSERT_EQ(suo.size(), 1);
        const QFileInfoList copie = QDir(dove + '/' + suo[0]).entryInfoList(QDir::Files);
        ASSERT_EQ(copie.size(), 1);
        EXPECT_GT(copie[0].size(), 0);

        const CartellaTemporanea cartellaTemporanea(tmpdir);
        const auto avvio = [&] {
            DialoghiProgrammati dialoghi;
            FineProgramma fine;
            EXPECT_TRUE(AvviaProgramma(cartella.path()));
            EXPECT_EQ(dialoghi.mostrati.size(), 0u) << testi(dialoghi);
        };
        avvio();
        EXPECT_FALSE(QFileInfo::exists(impostazioni + "-journal"));
        EXPECT_EQ(AltroProgramma(impostazioni, "SELECT count(*) FROM Ambatadinamica").righe, QStringList{"0"});
        QStringList attesi = suo + QStringList{dellUtente};
        attesi.sort();
        EXPECT_EQ(nascosti(dove), attesi);

        ASSERT_EQ(::kill(pid_t(fermato.pid()), SIGKILL), 0);
        fermato.fine();
        avvio();
        for (const QString &c : {cartella.path(), temporanea.path()}) {
            EXPECT_EQ(nascosti(c), QStringList{dellUtente}) << c.toStdString();
            EXPECT_EQ(QDir(c + '/' + dellUtente).entryList(QDir::Files), QStringList{"note.txt"});
        }
    }
}

// An archive chosen with "SELEZIONE ARCHIVIO" with the journal of a write cut off beside it: with no
// room for the copy anywhere it is refused, naming both folders, and the archive chosen before
// stays; with a file where the temporary folder should be, it is checked beside itself and taken.
TEST(GiornaleSenzaSpazio, UnArchivioSceltoSiControllaAccanto)
{
    QTemporaryDir cartella, altri, temporanea;
    ASSERT_TRUE(preparaPrimoAvvio(cartella.path()));
    const QString scelto = altri.filePath("scelto.mdb");
    archivioInterrotto(cartella.filePath(NomeArchivioDemo), scelto);
    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    ASSERT_TRUE(AvviaProgramma(cartella.path()));
    const QString demo = programma().PercorsoArchivio;
    const auto prima = impronte(altri.path());
    const auto scegli = [&] {
        dialoghi.mostrati.clear();
        dialoghi.risposteFile.push_back(scelto);
        finestraIniziale()->Command4_Click();
        QStringList l;
        for (const MessaggioMostrato &m : dialoghi.mostrati)
            if (m.tipo == "messaggio") l << m.testo;
        return l;
    };

    QStringList messaggi;
    {
        DiscoPieno disco(4096);
        messaggi = scegli();
    }
    const QString causa = "il file supera la dimensione che il sistema gli consente";
    EXPECT_EQ(messaggi, QStringList{"Attenzione, il file scelto non può essere usato come archivio.\nIl giornale " +
                                    scelto + "-journal, lasciato da una scrittura interrotta, va provato su una copia "
                                    "prima di essere riportato nel file " + scelto + ", ma la copia non si è potuta "
                                    "fare né nella cartella temporanea " + QDir::tempPath() + " (" + causa + ") né "
                                    "nella cartella del file, " + altri.path() + " (" + causa + "). Il file e il "
                                    "giornale sono rimasti come erano: alzare il limite alla dimensione dei file del "
                                    "programma (ulimit -f) e sceglierlo di nuovo."});
    EXPECT_EQ(programma().PercorsoArchivio, demo);
    EXPECT_EQ(cambiati(prima, impronte(altri.path())), "");
    EXPECT_EQ(nascosti(altri.path()), QStringList());

    {
        const CartellaTemporanea senzaTemporanea(nonCartella(temporanea));
        messaggi = scegli();
    }
    EXPECT_EQ(messaggi, QStringList());
    EXPECT_EQ(programma().PercorsoArchivio, scelto);
    EXPECT_FALSE(QFileInfo::exists(scelto + "-journal"));
    EXPECT_EQ(nascosti(altri.path()), QStringList());
    finestraIniziale()->Command2_Click();
    ASSERT_TRUE(containerPrincipale());
    EXPECT_EQ(NumeroEstrazioni(), 6800);
}
