#pragma once
// The program started in a temporary program folder, as a user starts it the first time: the
// bundled archive (6,800 draws, 07/01/1939 to 28/11/2023) is built, "PROCEDI" has loaded it and
// the main window is open. Dialogs are answered by the scripted double; the clock stands still.
#include "app/Avvio.h"
#include "app/Container.h"
#include "app/INIZIO.h"
#include "platform/Dialoghi.h"
#include "platform/Servizi.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct ProgrammaAvviato : ::testing::Test
{
    QTemporaryDir cartella;
    piattaforma::DialoghiProgrammati dialoghi;

    explicit ProgrammaAvviato(const QDate &oggi = QDate(2024, 3, 12)) : m_oggi(oggi) {}

    void SetUp() override
    {
        impostaFineProgramma([] {});
        piattaforma::Orologio::fissa(m_oggi, QTime(21, 15, 0));
        ASSERT_TRUE(AvviaProgramma(cartella.path()));
        finestraIniziale()->Command2_Click();
        ASSERT_TRUE(containerPrincipale());
        dialoghi.mostrati.clear();
    }
    void TearDown() override
    {
        delete containerPrincipale();
        terminaProgramma();   // closes the databases before the program's data goes
        piattaforma::Orologio::libera();
        impostaFineProgramma({});
    }

private:
    QDate m_oggi;
};
