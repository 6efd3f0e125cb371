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
#include <optional>

// The end of a program that a test starts, on every way out of the test: from its making the
// program's ending is the test's; at its end the window the program has open (the main one after
// "PROCEDI", the start one before) goes, the databases close, the clock runs again and the ending
// is given back.
class FineProgramma
{
public:
    FineProgramma() { impostaFineProgramma([] {}); }
    ~FineProgramma()
    {
        if (Container *c = containerPrincipale())
            delete c;
        else
            delete finestraIniziale();
        terminaProgramma();   // closes the databases before the program's data goes
        piattaforma::Orologio::libera();
        impostaFineProgramma({});
    }
    FineProgramma(const FineProgramma &) = delete;
    FineProgramma &operator=(const FineProgramma &) = delete;
};

struct ProgrammaAvviato : ::testing::Test
{
    QTemporaryDir cartella;
    piattaforma::DialoghiProgrammati dialoghi;

    explicit ProgrammaAvviato(const QDate &oggi = QDate(2024, 3, 12)) : m_oggi(oggi) {}

    void SetUp() override
    {
        m_fine.emplace();
        piattaforma::Orologio::fissa(m_oggi, QTime(21, 15, 0));
        ASSERT_TRUE(AvviaProgramma(cartella.path()));
        finestraIniziale()->Command2_Click();
        ASSERT_TRUE(containerPrincipale());
        dialoghi.mostrati.clear();
    }
    void TearDown() override { m_fine.reset(); }

private:
    QDate m_oggi;
    std::optional<FineProgramma> m_fine;
};
