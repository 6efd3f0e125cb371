// A journal that names, at its end, the common journal of a write over several files, beside the
// archive, the settings or an archive chosen with "SELEZIONE ARCHIVIO": another program's write over
// its files and one of the program's, cut off, made to name a file of the user's. Taken back, either
// would have SQLite delete the file it names, or throw the journal away and leave the file half
// written. Each is refused with its name and what to do, "PROCEDI" repeats it, and every file stays
// byte for byte as it was, the one named included.
#include "../altroprogramma/altro_programma.h"
#include "giornale_comune.h"
#include "impronte.h"
#include "programma_avviato.h"
#include "scrittura_interrotta.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include <QFileInfo>
#include <QTemporaryDir>

using namespace piattaforma;

namespace {

QString diPiuFile(const QString &file, const QString &comune, const QString &poi)
{
    return "Il giornale " + file + "-journal, lasciato da una scrittura interrotta, viene da una scrittura su più "
           "file insieme fatta da un altro programma (nomina alla fine il giornale comune di quella scrittura, " +
           comune + "): non può essere riportato nel file " + file + ". Il file e il giornale sono rimasti come "
           "erano: completare quella scrittura con il programma che l'ha fatta, oppure spostare il giornale in "
           "un'altra cartella, e " + poi + ".";
}

} // namespace

TEST(GiornaleComune, UnGiornaleCheNominaUnGiornaleComuneSiRifiuta)
{
    enum File { Archivio, Impostazioni, Scelto };
    enum Giornale {
        DiUnAltroProgramma,   // another program's write over the file and one of the user's, killed at its end
        FileUtente,       // the program's own write cut off, made to name a file of the user's
    };
    const struct
    {
        const char *caso;
        File quale;
        Giornale giornale;
    } casi[] = {
        {"l'archivio, da una scrittura su più file", Archivio, DiUnAltroProgramma},
        {"l'archivio, che nomina un file dell'utente", Archivio, FileUtente},
        {"le impostazioni, da una scrittura su più file", Impostazioni, DiUnAltroProgramma},
        {"le impostazioni, che nominano un file dell'utente", Impostazioni, FileUtente},
        {"un archivio scelto, da una scrittura su più file", Scelto, DiUnAltroProgramma},
        {"un archivio scelto, che nomina un file dell'utente", Scelto, FileUtente},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir cartella, utente, altri, intatti;
        ASSERT_TRUE(preparaPrimoAvvio(cartella.path()));
        const QString file = c.quale == Archivio     ? cartella.filePath(NomeArchivioDemo)
                             : c.quale == Impostazioni ? cartella.filePath(NomeDatabaseImpostazioni)
                                                       : altri.filePath("scelto.mdb");
        if (c.quale == Scelto) ASSERT_TRUE(QFile::copy(cartella.filePath(NomeArchivioDemo), file));
        QString comune;
        if (c.giornale == DiUnAltroProgramma) {
            const QString suo = utente.filePath("suo.mdb");
            ASSERT_TRUE(AltroProgramma(suo, "CREATE TABLE T (x)", AltroProgramma::CreaSeManca).riuscito);
            comune = scritturaSuPiuFile(file, "ATTACH '" + QFile::encodeName(suo) +
                                                  "' AS suo; BEGIN; CREATE TABLE main.Altrui (x); INSERT INTO "
                                                  "main.Altrui VALUES (1); INSERT INTO suo.T VALUES (1); COMMIT");
            ASSERT_FALSE(comune.isEmpty());
        } else {
            comune = utente.filePath("tesi già scritta.odt");
            QFile f(comune);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("appunti dell'utente\n") == 20);
            f.close();
            const QString intatto = intatti.filePath("intatto.mdb");
            ASSERT_TRUE(QFile::copy(file, intatto));
            if (c.quale == Impostazioni)
                impostazioniInterrotte(intatto, file);
            else
                archivioInterrotto(intatto, file);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_NO_FATAL_FAILURE(nominaUnComune(file + "-journal", QFile::encodeName(comune)));
        }
        const auto prima = impronte(cartella.path()), primaUtente = impronte(utente.path()),
                   primaAltri = impronte(altri.path());

        DialoghiProgrammati dialoghi;
        FineProgramma fine;
        const auto ultimo = [&] {
            QString testo;
            for (const MessaggioMostrato &m : dialoghi.mostrati)
                if (m.tipo == "messaggio") testo = m.testo;
            return testo.toStdString();
        };
        if (c.quale == Archivio) dialoghi.risposteFile.push_back(std::nullopt);   // no other archive chosen
        const bool avviato = AvviaProgramma(cartella.path());
        switch (c.quale) {
        case Archivio: {
            const QString motivo = diPiuFile(file, comune, "riavviare il programma");
            EXPECT_EQ(ultimo(), ("Attenzione, l'archivio non può essere aperto.\n" + motivo).toStdString());
            ASSERT_TRUE(avviato);
            finestraIniziale()->Command2_Click();   // "PROCEDI"
            EXPECT_FALSE(containerPrincipale());
            EXPECT_EQ(ultimo(), ("Attenzione, l'archivio non può essere caricato.\n" + motivo).toStdString());
            break;
        }
        case Impostazioni:
            EXPECT_FALSE(avviato);
            EXPECT_EQ(ultimo(), ("Attenzione, impossibile aprire il database delle impostazioni " + file + ".\n" +
                                 diPiuFile(file, comune, "riavviare il programma") + "\nIl programma verrà chiuso.")
                                    .toStdString());
            break;
        case Scelto:
            ASSERT_TRUE(avviato);
            dialoghi.risposteFile.push_back(file);
            finestraIniziale()->Command4_Click();   // "SELEZIONE ARCHIVIO"
            EXPECT_EQ(ultimo(), ("Attenzione, il file scelto non può essere usato come archivio.\n" +
                                 diPiuFile(file, comune, "sceglierlo di nuovo"))
                                    .toStdString());
            EXPECT_EQ(programma().PercorsoArchivio, cartella.filePath(NomeArchivioDemo));
            break;
        }
        EXPECT_EQ(cambiati(prima, impronte(cartella.path())), "");
        EXPECT_EQ(cambiati(primaUtente, impronte(utente.path())), "");
        EXPECT_EQ(cambiati(primaAltri, impronte(altri.path())), "");
        EXPECT_TRUE(QFileInfo::exists(comune));
    }
}
