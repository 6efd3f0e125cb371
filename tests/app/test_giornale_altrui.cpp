// At the start, the journal of a write cut off goes back into the file only where it was written on
// that file: one written on another state of it (a copy put back after the crash) or on another
// file is refused as one that would break it, though either would come out a whole database, and
// both files stay byte for byte as they were. The file's own journal, and one beside an exact copy
// of the state it was written on, are still taken back.
#include "../altroprogramma/altro_programma.h"
#include "giornali_altrui.h"
#include "impronte.h"
#include "programma_avviato.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include <QFileInfo>
#include <QTemporaryDir>

using namespace piattaforma;

namespace {

const QString RimedioArchivio =
    "Se il file è stato rimesso al suo posto da una copia dopo l'interruzione, spostare il giornale in un'altra "
    "cartella e riavviare il programma; altrimenti scegliere un altro archivio.";
const QString RimedioImpostazioni =
    "Se il file è stato rimesso al suo posto da una copia dopo l'interruzione, spostare il giornale in un'altra "
    "cartella e riavviare il programma; altrimenti spostare in un'altra cartella anche il file: al prossimo avvio il "
    "programma ne crea uno nuovo.";

QString nonCorrisponde(const QString &file, const QString &perche, const QString &rimedio)
{
    return "Il giornale " + file + "-journal, lasciato da una scrittura interrotta, non corrisponde al file " + file +
           ": " + perche + ". Il file e il giornale sono rimasti come erano. " + rimedio;
}

} // namespace

TEST(GiornaleAltrui, SiRiportaSoloNelFileSuCuiEStatoScritto)
{
    QTemporaryDir fonti;
    const auto f = [&](const QString &nome) { return fonti.filePath(nome); };
    ASSERT_NO_FATAL_FAILURE(statiDellArchivio(fonti.path()));
    ASSERT_NO_FATAL_FAILURE(impostazioniGrandiInterrotte(fonti.path()));
    const QString s0 = f(NomeArchivioDemo), s1 = f("s1.mdb");

    enum File { Archivio, Impostazioni };
    const struct
    {
        const char *caso;
        File quale;
        QString file;       // put at the file's name; none leaves the first start's own
        QString giornale;   // put beside it
        QString perche;     // empty where the journal goes back
    } casi[] = {
        {"una copia di prima rimessa al suo posto", Archivio, s0, f("interrotto.mdb-journal"),
         QStringLiteral("è stato scritto su un altro stato del file (alla modifica n. %1; il file è alla "
                        "modifica n. %2)")
             .arg(modifica(s1))
             .arg(modifica(s0))},
        {"il giornale di altre impostazioni", Impostazioni, {}, f("grandi.mdb-journal"),
         QStringLiteral("è stato scritto su un file più lungo (di %1 byte; il file ne ha 20480)")
             .arg(QFileInfo(f("grandi-intere.mdb")).size())},
        {"il file della scrittura interrotta", Archivio, f("interrotto.mdb"), f("interrotto.mdb-journal"), {}},
        {"una copia esatta dello stato su cui è stato scritto", Archivio, s1, f("interrotto.mdb-journal"), {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir cartella;
        ASSERT_TRUE(preparaPrimoAvvio(cartella.path()));
        const QString file = cartella.filePath(c.quale == Archivio ? NomeArchivioDemo : NomeDatabaseImpostazioni);
        if (!c.file.isEmpty()) {
            ASSERT_TRUE(QFile::remove(file));
            ASSERT_EQ(QProcess::execute("cp", {c.file, file}), 0);
        }
        ASSERT_EQ(QProcess::execute("cp", {c.giornale, file + "-journal"}), 0);
        const auto prima = impronte(cartella.path());

        DialoghiProgrammati dialoghi;
        FineProgramma fine;
        dialoghi.risposteFile.push_back(std::nullopt);   // the choice of another archive, cancelled
        const bool avviato = AvviaProgramma(cartella.path());
        QStringList messaggi;
        for (const MessaggioMostrato &m : dialoghi.mostrati)
            if (m.tipo == "messaggio") messaggi << m.testo;

        if (!c.perche.isEmpty()) {
            const QString motivo =
                nonCorrisponde(file, c.perche, c.quale == Archivio ? RimedioArchivio : RimedioImpostazioni);
            EXPECT_EQ(messaggi.join(" | ").toStdString(),
                      (c.quale == Archivio ? "Attenzione, l'archivio non può essere aperto.\n" + motivo
                                           : "Attenzione, impossibile aprire il database delle impostazioni " + file +
                                                 ".\n" + motivo + "\nIl programma verrà chiuso.")
                          .toStdString());
            EXPECT_EQ(avviato, c.quale == Archivio);
            EXPECT_EQ(cambiati(prima, impronte(cartella.path())), "");
            continue;
        }
        // S1 taken back: the update cut off is gone, the first and last draws are S1's.
        EXPECT_EQ(messaggi, QStringList());
        EXPECT_FALSE(QFileInfo::exists(file + "-journal"));
        EXPECT_EQ(AltroProgramma(file, "PRAGMA integrity_check").righe, QStringList{"ok"});
        ASSERT_TRUE(avviato);
        finestraIniziale()->Command2_Click();
        ASSERT_TRUE(containerPrincipale());
        EXPECT_EQ(NumeroEstrazioni(), 6800);
        EXPECT_EQ(archivioInMemoria().numero(1, 0, 1), 1);
        EXPECT_EQ(archivioInMemoria().numero(6800, 0, 1), 1);
    }
}

// The same for an archive chosen with "SELEZIONE ARCHIVIO": a copy put back beside the journal of an
// update cut off on a later state is refused, the archive chosen before stays, and the file and the
// journal stay as they were.
TEST(GiornaleAltrui, UnArchivioSceltoConIlGiornaleDiUnAltroStatoSiRifiuta)
{
    QTemporaryDir cartella, fonti, altri;
    ASSERT_NO_FATAL_FAILURE(statiDellArchivio(fonti.path()));
    const QString scelto = altri.filePath("scelto.mdb"), s0 = fonti.filePath(NomeArchivioDemo);
    ASSERT_EQ(QProcess::execute("cp", {s0, scelto}), 0);
    ASSERT_EQ(QProcess::execute("cp", {fonti.filePath("interrotto.mdb-journal"), scelto + "-journal"}), 0);
    const auto prima = impronte(altri.path());

    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    ASSERT_TRUE(AvviaProgramma(cartella.path()));
    const QString demo = programma().PercorsoArchivio;
    dialoghi.risposteFile.push_back(scelto);
    finestraIniziale()->Command4_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[1].testo.toStdString(),
              ("Attenzione, il file scelto non può essere usato come archivio.\nIl giornale " + scelto +
               "-journal, lasciato da una scrittura interrotta, non corrisponde al file " + scelto +
               ": è stato scritto su un altro stato del file (alla modifica n. " +
               QString::number(modifica(fonti.filePath("s1.mdb"))) + "; il file è alla modifica n. " +
               QString::number(modifica(s0)) + "). Il file e il giornale sono rimasti come erano.")
                  .toStdString());
    EXPECT_EQ(programma().PercorsoArchivio, demo);
    EXPECT_EQ(cambiati(prima, impronte(altri.path())), "");
}

// A journal that, taken back, leaves a whole database without the table of draws, beside an archive
// that has it as it stands (both files at their first change, so nothing in the journal tells them
// apart): the journal is named as the one that does not fit the file, wherever the archive stands.
TEST(GiornaleAltrui, UnGiornaleCheToglieLArchivioNonCorrispondeAlFile)
{
    QTemporaryDir cartella, fonti, altri;
    ASSERT_TRUE(preparaPrimoAvvio(fonti.path()));
    const QString scelto = altri.filePath("Mio.mdb"), altro = fonti.filePath("altro.mdb");
    ASSERT_TRUE(AltroProgramma(fonti.filePath(NomeArchivioDemo), "VACUUM INTO '" + scelto + "'").riuscito);
    // A database of one page, with no table: its journal gives that page back, and the file its size.
    ASSERT_TRUE(AltroProgramma(altro, "PRAGMA user_version = 1", AltroProgramma::CreaSeManca).riuscito);
    ASSERT_EQ(modifica(scelto), modifica(altro));
    scritturaInterrotta(altro, fonti.filePath("interrotto.mdb"),
                        "CREATE TABLE Nuova (y); INSERT INTO Nuova WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                        "SELECT i + 1 FROM n WHERE i < 20) SELECT randomblob(3000) FROM n");
    ASSERT_EQ(QProcess::execute("cp", {fonti.filePath("interrotto.mdb-journal"), scelto + "-journal"}), 0);
    const auto prima = impronte(altri.path());

    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    ASSERT_TRUE(AvviaProgramma(cartella.path()));
    dialoghi.risposteFile.push_back(scelto);
    finestraIniziale()->Command4_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[1].testo.toStdString(),
              ("Attenzione, il file scelto non può essere usato come archivio.\nIl giornale " + scelto +
               "-journal, lasciato da una scrittura interrotta, non corrisponde al file " + scelto +
               ": riportato nel file lo renderebbe inutilizzabile (Il file " + scelto + " non contiene la tabella "
               "delle estrazioni (EstrazioniLotto)). Il file e il giornale sono rimasti come erano.")
                  .toStdString());
    EXPECT_EQ(cambiati(prima, impronte(altri.path())), "");
}
