/*
 * Tests of the draw-selection bar and its search buttons. The fixture fills the archive with 40
 * weekly draws and wires the bar to a label, an int it writes its value into, and a counter of
 * window-step runs; the tests move the bar and read those three. The index and date searches take
 * their answers from the scripted dialogs in `risposteInput` and record each dialog shown in
 * `mostrati`. Tests that change the model archive's indices call archivioModelloTutto() at the
 * end, as archivioDi does after filling.
 */
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "ui/BarraEstrazione.h"
#include <QDate>
#include <QLabel>
#include <gtest/gtest.h>

using namespace piattaforma;

namespace {

// n draws, one every Tuesday, from 07/01/1997 (draw 1), Bari numbers that tell the draws apart.
void archivioDi(int n)
{
    ArchivioEstrazioni &a = programma().estrazioni;
    a.svuota();
    // Draw i falls 7·(i−1) days after this date, so draw 3 is 21/01/1997, as the first bar test
    // expects.
    QDate d(1997, 1, 7);
    for (int i = 1; i <= n; ++i, d = d.addDays(7)) {
        NumeriEstrazione numeri{};
        // Bari's first number is 2 for draw 1 up to 41 for draw 40; it stays distinct for every n
        // below 90.
        numeri[BA] = {1 + i % 90, 2, 3, 4, 5};
        a.aggiungi(d.toString("dd/MM/yyyy"), numeri);
    }
    // The progressives are computed once, after every draw is in.
    a.calcolaProgressivi();
    archivioModelloTutto();
}

struct Barra : ::testing::Test
{
    DialoghiProgrammati dialoghi;
    QLabel etichetta;
    BarraEstrazione barra;
    int variabile = 0;
    int cambi = 0;

    void SetUp() override
    {
        archivioDi(40);
        barra.setEtichetta(&etichetta);
        barra.setVariabile(&variabile);
        barra.setPassiFinestra([this](int) { ++cambi; });
        barra.setMaximum(NumeroEstrazioni());
        barra.setValue(NumeroEstrazioni());
        // Whatever the setup's own calls ran is not counted, so each test counts only the runs it
        // causes.
        cambi = 0;
    }
};

} // namespace

TEST(IndiceDaRisposta, ReadsWholeNumbersOnly)
{
    // Surrounding spaces are dropped and halves round to even (25.5 to 26, 24.5 to 24). An
    // exponent is read. Empty text, trailing letters, dates and values above 32767 give no index.
    struct { const char *risposta; std::optional<int> atteso; } casi[] = {
        {"20", 20}, {" 25.5 ", 26}, {"24.5", 24}, {"1e2", 100}, {"-3", -3}, {"32767", 32767},
        {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"40000", std::nullopt}, {"5/3/1996", std::nullopt}, {"inf", std::nullopt},
    };
    for (auto c : casi) EXPECT_EQ(indiceDaRisposta(c.risposta), c.atteso) << c.risposta;
}

TEST_F(Barra, ChangeStoresValueWritesLabelAndRunsWindowSteps)
{
    barra.setValue(3);
    EXPECT_EQ(variabile, 3);
    EXPECT_EQ(etichetta.text(), "3 21/01/1997");
    EXPECT_EQ(cambi, 1);
    barra.setValue(3);   // the same value runs nothing
    EXPECT_EQ(cambi, 1);
    barra.cambia();      // a window may run the steps itself
    EXPECT_EQ(cambi, 2);
}

TEST_F(Barra, ModelAndDirectDatesDifferWhenTheModelArchiveStartsLater)
{
    DatiProgramma &d = programma();
    // The model holds slot 0 and then draws 11 to 40, so model position 1 is draw 11.
    d.IndiciArchivioModello = {0};
    for (int i = 11; i <= 40; ++i) d.IndiciArchivioModello.push_back(i);
    d.NumeroArchivioModello = 30;
    barra.setValue(1);
    EXPECT_EQ(etichetta.text(), "1 " + archivioInMemoria().data(11));
    barra.setFonteData(FonteData::Diretta);
    barra.cambia();
    EXPECT_EQ(etichetta.text(), "1 07/01/1997");
    archivioModelloTutto();
}

TEST_F(Barra, FollowingBarTakesTheNewMaximumUpAndDown)
{
    barra.setSegueMassimo(true);
    // The archive grows to 45 draws after setup set the bar's maximum to 40.
    archivioDi(45);
    barra.setValue(39);
    EXPECT_EQ(barra.maximum(), 45);
    barra.setValue(45);
    EXPECT_EQ(variabile, 45);

    archivioDi(44);                 // the last draw was deleted
    cambi = 0;
    barra.cambia();
    EXPECT_EQ(barra.maximum(), 44);
    EXPECT_EQ(variabile, 44);
    EXPECT_EQ(etichetta.text(), "44 " + archivioInMemoria().data(44));
    EXPECT_EQ(cambi, 1);            // once, for the new last draw
}

TEST_F(Barra, LastDrawRaisesALaggingMaximum)
{
    barra.vaiUltima();              // already there: nothing runs
    EXPECT_EQ(cambi, 0);
    archivioDi(50);
    barra.vaiUltima();
    EXPECT_EQ(barra.maximum(), 50);
    EXPECT_EQ(barra.value(), 50);
    EXPECT_EQ(cambi, 1);
}

TEST_F(Barra, IndexSearchMovesOnlyWithinBoundsAndSilently)
{
    archivioDi(60);                 // a reload added draws the bar has not seen
    // Each case starts where the last one left the bar, which begins at 40. An answer below
    // `limite` or above the 60 draws leaves the value as it was. So do unreadable text, a cancel
    // (nullopt) and "0" with limit 0. " 30.5 " rounds to 30.
    struct { std::optional<QString> risposta; int limite, atteso; } casi[] = {
        {"19", 20, 40}, {"20", 20, 20}, {"1", 1, 1}, {"60", 20, 60}, {"61", 20, 60},
        {"abc", 1, 60}, {"", 1, 60}, {std::nullopt, 1, 60}, {" 30.5 ", 1, 30}, {"0", 0, 30},
    };
    for (auto &c : casi) {
        dialoghi.risposteInput.push_back(c.risposta);
        CercaEstrazionePerIndice pulsante(&barra, c.limite);
        pulsante.click();
        EXPECT_EQ(barra.value(), c.atteso) << c.risposta.value_or("<annullato>").toStdString();
    }
    ASSERT_FALSE(dialoghi.mostrati.empty());
    for (const MessaggioMostrato &m : dialoghi.mostrati) {
        EXPECT_EQ(m.tipo, "input");
        EXPECT_EQ(m.testo, "Inserire il n° indice dell'archivio modello.");
        EXPECT_EQ(m.titolo, "Scelta estrazione");
    }
}

TEST_F(Barra, DateSearchFindsTheExactTextOrSaysSo)
{
    archivioDi(45);
    const QString data42 = archivioInMemoria().data(42);
    // The exact text of draw 42 is found. "7/1/1997" lacks the leading zeros and is not, so the
    // value stays 42. The cancel also ends in the not-found message, which is why dialogs 2 and 4
    // are messages.
    dialoghi.risposteInput = {data42, QString("7/1/1997"), std::nullopt};
    CercaEstrazionePerData pulsante(&barra, RicercaData::ConTitolo);
    pulsante.click();
    EXPECT_EQ(barra.value(), 42);
    EXPECT_EQ(barra.maximum(), 45);
    pulsante.click();
    pulsante.click();
    EXPECT_EQ(barra.value(), 42);

    ASSERT_EQ(dialoghi.mostrati.size(), 5u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Data ?");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Ricerca per data GG/MM/AAAA");
    for (int i : {2, 4}) {
        EXPECT_EQ(dialoghi.mostrati[i].tipo, "messaggio");
        EXPECT_EQ(dialoghi.mostrati[i].testo, "Data non trovata");
        EXPECT_EQ(dialoghi.mostrati[i].titolo, "Cerca data");
        EXPECT_EQ(dialoghi.mostrati[i].icona, IconaMessaggio::Informazione);
    }
}

TEST_F(Barra, DatePromptWithoutTitleComparesDrawsDirectly)
{
    DatiProgramma &d = programma();
    // Model position 1 holds draw 5. Without a title the answer is matched against the draws
    // directly, giving 5; with one it is matched through the model, giving 1.
    d.IndiciArchivioModello = {0, 5, 6};
    d.NumeroArchivioModello = 2;
    dialoghi.risposteInput = {archivioInMemoria().data(5), archivioInMemoria().data(5)};
    CercaEstrazionePerData senzaTitolo(&barra, RicercaData::SenzaTitolo);
    senzaTitolo.click();
    EXPECT_EQ(barra.value(), 5);
    EXPECT_NE(dialoghi.mostrati[0].titolo, "Ricerca per data GG/MM/AAAA");
    CercaEstrazionePerData conTitolo(&barra, RicercaData::ConTitolo);
    conTitolo.click();
    EXPECT_EQ(barra.value(), 1);    // model position 1 holds draw 5
    archivioModelloTutto();
}
