// A write that failed, told in one shape by every window: what was not stored, then the reason,
// with the file it concerns, under the warning icon.
#include "platform/Dialoghi.h"
#include "platform/ScritturaFile.h"
#include "ui/ScritturaFallita.h"
#include <gtest/gtest.h>

using namespace piattaforma;

TEST(ScritturaFallita, DiceCosaNonEStatoSalvatoEPercheNominandoIlFile)
{
    const QString file = "/programma/DbRotondario.mdb";
    const struct
    {
        QString motivo, atteso;
    } casi[] = {
        // A reason that names the file is told as it is.
        {"Il file /programma/DbRotondario.mdb non può essere scritto: è in sola lettura",
         "Attenzione: l'impostazione non è stata salvata.\n"
         "Il file /programma/DbRotondario.mdb non può essere scritto: è in sola lettura"},
        // A reason that does not name the file is told as a reason of the file.
        {"il disco è pieno",
         "Attenzione: l'impostazione non è stata salvata.\n"
         "Il file /programma/DbRotondario.mdb non può essere scritto: il disco è pieno"},
        // A "%" in a reason is text, not a place for an argument.
        {"100% pieno",
         "Attenzione: l'impostazione non è stata salvata.\n"
         "Il file /programma/DbRotondario.mdb non può essere scritto: 100% pieno"},
    };
    for (const auto &c : casi) {
        DialoghiProgrammati dialoghi;
        scritturaFallita(nullptr, "l'impostazione non è stata salvata", file, c.motivo);
        ASSERT_EQ(dialoghi.mostrati.size(), 1u);
        EXPECT_EQ(dialoghi.mostrati[0].tipo, "messaggio");
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
        EXPECT_EQ(dialoghi.mostrati[0].icona, IconaMessaggio::Esclamazione);
        EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(), c.atteso.toStdString());
    }
}

// What the writer's result tells the user, one call for every kind of file: nothing for a file
// written; for a refusal, what was not kept and the refusal; for a failure, the file, the reason and
// what became of a file that stood at the name; for a file written that the system did not confirm
// on disk, that it is written and what is not sure. Whether the file is at its name is returned.
TEST(ScritturaFallita, IlRisultatoDelloScrittoreDettoInUnSoloModo)
{
    const QString file = "/dati/esportazione.Txt", cosa = "l'esportazione non è stata salvata";
    using E = EsitoScrittura;
    const struct
    {
        E esito;
        bool scritto;
        QString atteso;
    } casi[] = {
        {{E::Scritto, file}, true, {}},
        {{E::Rifiutato, file, file + " non è un file ma una cartella: scegliere un altro file"}, false,
         "Attenzione: l'esportazione non è stata salvata.\n" + file +
             " non è un file ma una cartella: scegliere un altro file"},
        {{E::Fallito, file, "il disco è pieno"}, false,
         "Attenzione: l'esportazione non è stata salvata.\nIl file " + file + " non può essere scritto: il disco è pieno"},
        {{E::Fallito, file, "il disco è pieno", true}, false,
         "Attenzione: l'esportazione non è stata salvata.\nIl file " + file +
             " non può essere scritto: il disco è pieno\nIl file già presente con lo stesso nome è rimasto com'era."},
        {{E::NonConfermato, file, "errore del disco"}, true,
         "Attenzione: il file " + file + " è stato scritto, ma il sistema non ha confermato che sia registrato sul "
                                         "disco (errore del disco): se il computer si spegnesse ora, potrebbe andare perso."},
    };
    for (const auto &c : casi) {
        DialoghiProgrammati dialoghi;
        EXPECT_EQ(fileScritto(nullptr, c.esito, cosa), c.scritto) << c.esito.tipo;
        if (c.atteso.isEmpty()) {
            EXPECT_TRUE(dialoghi.mostrati.empty());
            continue;
        }
        ASSERT_EQ(dialoghi.mostrati.size(), 1u) << c.esito.tipo;
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
        EXPECT_EQ(dialoghi.mostrati[0].icona, IconaMessaggio::Esclamazione);
        EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(), c.atteso.toStdString());
    }
}
