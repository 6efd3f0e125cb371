// A write that failed, told in one shape by every window: what was not stored, then the reason,
// with the file it concerns, under the warning icon.
#include "platform/Dialoghi.h"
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
