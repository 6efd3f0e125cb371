// The runs of the window: the option check, the rows of the cases as the user sees them.
#include "ArchivioCasi.h"
#include "FinestraAmboOltre.h"
#include "core/Tabelle.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

using namespace piattaforma;

namespace {

// Draw 2 holds 12-34 on Bari (positions 1, 4) and Napoli (5, 2); draw 1 holds 1-2 on Roma and
// Torino; draw 3 nothing.
ArchivioEstrazioni dueCasi()
{
    // Each e() call appends one draw, so Roma-Torino is draw 1, Bari-Napoli draw 2, and vuote(1)
    // adds the empty draw 3.
    EstrazioniDiProva e;
    e.e({{RO, {1, 2, 60, 61, 62}}, {TO, {70, 71, 1, 72, 2}}});
    e.e({{BA, {12, 50, 51, 34, 52}}, {NA, {53, 34, 54, 55, 12}}});
    e.vuote(1);
    return e.estrazioni();
}

} // namespace

TEST_F(FinestraAmboOltre, LaRigaDiUnCaso)
{
    apri(dueCasi());
    f->SSTab1->setCurrentIndex(1);
    // A run switches back to the results page.
    premi("Command3");
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    ASSERT_EQ(f->Fg1->rows(), 3);
    EXPECT_EQ(f->ContaCasi, 2);
    const QString d = archivioInMemoria().data(2);
    // Row 1 is the newest case, draw 2: Bari's positions 1 and 4 are columns 9 and 12, Napoli's
    // positions 2 and 5 are columns 19 and 22, and the other number cells stay blank.
    const QString riga1[] = {"1", "2", d, "", "3", "11", "", "0", "BA", "12", "", "", "34", "", "2", d, "5",
                             "NA", "", "34", "", "", "12"};
    for (int c = 0; c < 23; ++c) EXPECT_EQ(cella(f->Fg1, 1, c), riga1[c]) << c;
    for (int c : {9, 12}) EXPECT_EQ(sfondo(f->Fg1, 1, c), GialloPuro) << c;
    for (int c : {19, 22}) EXPECT_EQ(sfondo(f->Fg1, 1, c), VerdePuro) << c;
    for (int c : {10, 11, 13, 18, 20, 21}) EXPECT_EQ(sfondo(f->Fg1, 1, c), Bianco) << c;
    // Row 2 is the older case from draw 1, with Torino's 1 at position 3 in column 20.
    EXPECT_EQ(cella(f->Fg1, 2, 8), "RO");
    EXPECT_EQ(cella(f->Fg1, 2, 17), "TO");
    EXPECT_EQ(cella(f->Fg1, 2, 20), "1");
    EXPECT_EQ(cella(f->Fg1, 2, 5), "10");

    // "Visualizza tutti i numeri": the other numbers of both wheels too.
    f->Check1->setChecked(true);
    premi("Command5");
    ASSERT_EQ(f->Fg1->rows(), 3);
    const QString numeri[] = {"12", "50", "51", "34", "52", "", "", "", "", "53", "34", "54", "55", "12"};
    for (int c = 9; c <= 22; ++c) EXPECT_EQ(cella(f->Fg1, 1, c), c >= 14 && c <= 17 ? cella(f->Fg1, 1, c) : numeri[c - 9]) << c;
    EXPECT_EQ(sfondo(f->Fg1, 1, 10), Bianco);
    EXPECT_EQ(sfondo(f->Fg1, 1, 9), GialloPuro);
}

TEST_F(FinestraAmboOltre, OpzioniIncoerentiLascianoIlRisultatoPrecedente)
{
    apri(dueCasi());
    premi("Command3");
    ASSERT_EQ(f->Fg1->rows(), 3);
    // The exact position together with these order options is refused: a notice is shown and the
    // run stops before reading any option, so the grid and NumeroColpi 9 stay as before.
    f->Ch_PE->setChecked(true);
    f->Ch_NC->setChecked(true);
    f->Ch_X2->setChecked(true);
    f->ComboC->scegliTesto("30");
    premi("Command5");
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo,
              "Attenzione: i check Posizione esatta e numeri crescenti o descescenti R1 e R2 sono "
              "settati erroneamente.");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_EQ(dialoghi.mostrati[0].icona, IconaMessaggio::Informazione);
    EXPECT_EQ(f->Fg1->rows(), 3);
    EXPECT_EQ(f->NumeroColpi, 9);   // the options were not read

    // Both wheels ascending with the exact position is a sound request: it runs.
    f->Ch_X2->setChecked(false);
    f->Ch_X1->setChecked(true);
    premi("Command5");
    EXPECT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(f->NumeroColpi, 30);
    EXPECT_EQ(f->Fg1->rows(), 2);   // Roma-Torino 1-2 only: Bari's 12-34 is 34-12 on Napoli
}

TEST_F(FinestraAmboOltre, SenzaRuoteOSenzaFiltriNessunCaso)
{
    apri(dueCasi());
    // With no wheel chosen, or with every filter cleared by Command6, no case is found; Command2
    // allows the filters again and both cases return.
    f->Label9_Click();
    premi("Command3");
    EXPECT_EQ(f->Fg1->rows(), 1);
    f->Label6_Click();
    f->Command6_Click();
    premi("Command3");
    EXPECT_EQ(f->Fg1->rows(), 1);
    f->Command2_Click();
    premi("Command3");
    EXPECT_EQ(f->Fg1->rows(), 3);

    // Only "Adiacenti": Roma-Torino stays, Bari-Napoli goes.
    f->Ch_RuoteTipo[Tutte]->setChecked(false);
    f->Ch_RuoteTipo[Adiacenti]->setChecked(true);
    premi("Command3");
    ASSERT_EQ(f->Fg1->rows(), 2);
    EXPECT_EQ(cella(f->Fg1, 1, 8), "RO");
}

TEST_F(FinestraAmboOltre, BariVeneziaAdiacentiSeSpuntato)
{
    // One draw with 7 and 8 on both Bari and Venezia.
    EstrazioniDiProva e;
    e.e({{BA, {7, 8, 60, 61, 62}}, {VE, {8, 7, 70, 71, 72}}});
    apri(e.estrazioni());
    f->Ch_RuoteTipo[Tutte]->setChecked(false);
    f->Ch_RuoteTipo[Adiacenti]->setChecked(true);
    premi("Command3");
    // Without Check2 Bari and Venezia are not adjacent, so there is no case; once ticked, the run
    // sets that adjacency and the case appears.
    EXPECT_EQ(f->Fg1->rows(), 1);
    EXPECT_FALSE(f->TipiRuote.RuoteAdiacenti[BA][VE]);
    f->Check2->setChecked(true);
    premi("Command3");
    EXPECT_EQ(f->Fg1->rows(), 2);
    EXPECT_TRUE(f->TipiRuote.RuoteAdiacenti[VE][BA]);
}
