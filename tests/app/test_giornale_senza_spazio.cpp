// At the start, the journal of a write cut off beside the settings or the archive goes back into the
// file only once a copy of the two shows the file so taken back whole. Where the temporary folder
// has no room for that copy, or is no folder, the copy is made beside the file; only where neither
// takes it is the user told, and the file and its journal stay as they were.
#include "../altroprogramma/altro_programma.h"
#include "../altroprogramma/prova_separata.h"
#include "../platform/disco_pieno.h"
#include "cartella_piena.h"
#include "impronte.h"
#include "programma_avviato.h"
#include "scrittura_interrotta.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/CopiaDatabase.h"
#include "platform/Database.h"
#include <QDir>
#include <QRegularExpression>
#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace piattaforma;

namespace {

const char *const AggiunteAlleConfigurazioni =
    "INSERT INTO Ambatadinamica (Denominazione) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
    "WHERE i < 500) SELECT hex(randomblob(100)) FROM n";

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
        scritturaInterrotta(intatti + '/' + NomeDatabaseImpostazioni, cartella + '/' + NomeDatabaseImpostazioni,
                            AggiunteAlleConfigurazioni);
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

// What a folder holds under a hidden name (one that begins with a dot).
QStringList nascosti(const QString &cartella)
{
    return QDir(cartella)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .filter(QRegularExpression(QStringLiteral("^\\.")));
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
        const QString causa = "il file supera la dimensione che il sistema gli consente";
        const QString motivo = "Il giornale " + file + "-journal, lasciato da una scrittura interrotta, va provato su "
                               "una copia prima di essere riportato nel file " + file + ", ma la copia non si è "
                               "potuta fare né nella cartella temporanea " + QDir::tempPath() + " (" + causa +
                               ") né nella cartella del file, " + cartella.path() + " (" + causa + "). Il file e il "
                               "giornale sono rimasti come erano: liberare spazio in una delle due cartelle e "
                               "riavviare il programma.";
        ASSERT_FALSE(dialoghi.mostrati.empty());
        EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(),
                  (archivio ? "Attenzione, l'archivio non può essere aperto.\n" + motivo
                            : "Attenzione, impossibile aprire il database delle impostazioni " + file + ".\n" + motivo +
                                  "\nIl programma verrà chiuso.")
                      .toStdString());
        EXPECT_EQ(avviato, archivio);
        EXPECT_EQ(dialoghi.mostrati.size(), archivio ? 2u : 1u) << testi(dialoghi);
        EXPECT_EQ(cambiati(prima, impronte(cartella.path())), "");
        EXPECT_EQ(nascosti(cartella.path()), QStringList());
    }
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

// A check beside the file cut off by a kill leaves its copy there, in a hidden folder of its own. A
// start while that check is still under way leaves the folder alone and makes its own; the next
// start, once the killed program is gone, removes it.
TEST(GiornaleSenzaSpazio, UnControlloInterrottoNonLasciaNulla)
{
    QTemporaryDir cartella, intatti, temporanea;
    programmaInterrotto(cartella.path(), Impostazioni, intatti.path());
    const QString impostazioni = cartella.filePath(NomeDatabaseImpostazioni), tmpdir = nonCartella(temporanea);
    ProvaSeparata fermato("GiornaleSenzaSpazio.DISABLED_ControlloFermato",
                          {"ROT_CARTELLA=" + cartella.path(), "TMPDIR=" + tmpdir});
    ASSERT_TRUE(fermato.attendi("COPIA FATTA")) << fermato.uscita();
    const QStringList suo = nascosti(cartella.path());
    ASSERT_EQ(suo.size(), 1);
    const QFileInfoList copie = QDir(cartella.filePath(suo[0])).entryInfoList(QDir::Files);
    ASSERT_EQ(copie.size(), 1);
    EXPECT_GT(copie[0].size(), 0);

    const CartellaTemporanea senzaTemporanea(tmpdir);
    const auto avvio = [&] {
        DialoghiProgrammati dialoghi;
        FineProgramma fine;
        EXPECT_TRUE(AvviaProgramma(cartella.path()));
        EXPECT_EQ(dialoghi.mostrati.size(), 0u) << testi(dialoghi);
    };
    avvio();
    EXPECT_FALSE(QFileInfo::exists(impostazioni + "-journal"));
    EXPECT_EQ(AltroProgramma(impostazioni, "SELECT count(*) FROM Ambatadinamica").righe, QStringList{"0"});
    EXPECT_EQ(nascosti(cartella.path()), suo);

    ASSERT_EQ(::kill(pid_t(fermato.pid()), SIGKILL), 0);
    fermato.fine();
    EXPECT_EQ(nascosti(cartella.path()), suo);
    avvio();
    EXPECT_EQ(nascosti(cartella.path()), QStringList());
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
    EXPECT_EQ(messaggi, QStringList{"Attenzione, il file scelto non può essere usato come archivio.\nIl file " +
                                    scelto + " va controllato su una copia con ciò che ha accanto, ma la copia non si "
                                    "è potuta fare né nella cartella temporanea " + QDir::tempPath() + " (" + causa +
                                    ") né nella cartella del file, " + altri.path() + " (" + causa + "). Il file è "
                                    "rimasto com'era: liberare spazio in una delle due cartelle e sceglierlo di "
                                    "nuovo."});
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
