/*
 * Tests the fixed tables of core/Tabelle and the palette of core/Colori against hand-made cases.
 * The per-number arrays are read after CaricaFormazioniNumeri fills them. IndiceRuota updates the
 * shared IndiceRuotaCorrente, and colours after SettaValoriBase.
 */
#include "core/Colori.h"
#include "core/Tabelle.h"
#include <gtest/gtest.h>

TEST(Tabelle, ClassiDeiNumeri)
{
    CaricaFormazioniNumeri();
    // Read from the rows: cadenza is the last digit and figura the repeated digit sum, so 47 gives
    // cadenza 7, 4+7=11, 1+1=2, figura 2, decina 4, partner 74.
    struct { int n, cadenza, figura, decina, vertibile, gruppo; } casi[] = {
        {1, 1, 1, 0, 10, 1},   {10, 0, 1, 1, 1, 1},  {11, 1, 2, 1, 19, 1}, {19, 9, 1, 1, 11, 1},
        {9, 9, 9, 0, 90, 0},   {90, 0, 9, 0, 9, 0},  {18, 8, 9, 1, 81, 0}, {45, 5, 9, 4, 54, 0},
        {47, 7, 2, 4, 74, 0},  {88, 8, 7, 8, 89, 8}, {89, 9, 8, 8, 88, 8}, {5, 5, 5, 0, 50, 5},
        {12, 2, 3, 1, 21, 0},  {80, 0, 8, 8, 8, 8},
    };
    for (auto c : casi) {
        EXPECT_EQ(CadenzaNumero[c.n], c.cadenza) << c.n;
        EXPECT_EQ(FiguraNumero[c.n], c.figura) << c.n;
        EXPECT_EQ(DecinaNumero[c.n], c.decina) << c.n;
        EXPECT_EQ(VertibileNumero[c.n], c.vertibile) << c.n;
        EXPECT_EQ(GruppoNumero[c.n], c.gruppo) << c.n;
    }
    // Indexes past 90 and index 0 are in the arrays and hold 0.
    EXPECT_EQ(GruppoNumero[99], 0);
    EXPECT_EQ(VertibileNumero[0], 0);
    // Every partner lies in 1..90 and gives the number back.
    for (int n = 1; n <= 90; ++n) {
        ASSERT_GE(VertibileNumero[n], 1) << n;
        ASSERT_LE(VertibileNumero[n], 90) << n;
        EXPECT_EQ(VertibileNumero[VertibileNumero[n]], n) << n;
    }
}

TEST(Tabelle, IndiceRuotaTieneL_UltimoTrovato)
{
    // The state is global and kept between calls, so it is reset first.
    IndiceRuotaCorrente = {};
    QString codice = "xx";
    // An unknown code on a fresh state gives an empty text and 0.
    IndiceRuota(codice);
    EXPECT_EQ(IndiceRuotaCorrente.testo(), "");
    EXPECT_EQ(IndiceRuotaCorrente.numero(), 0);
    codice = "ro";
    IndiceRuota(codice);
    EXPECT_EQ(codice, "RO");
    EXPECT_EQ(IndiceRuotaCorrente.numero(), 7);
    codice = "TU";
    IndiceRuota(codice);
    // "TU" is not matched, so the wheel found before, 7, stays.
    EXPECT_EQ(IndiceRuotaCorrente.numero(), 7);
    // Only the first two letters count: "nazionale" reads as NA, Napoli.
    codice = "nazionale";
    IndiceRuota(codice);
    EXPECT_EQ(IndiceRuotaCorrente.numero(), 5);
    codice = "nz";
    IndiceRuota(codice);
    EXPECT_EQ(IndiceRuotaCorrente.numero(), 10);
    codice = "Bari";
    IndiceRuota(codice);
    EXPECT_EQ(IndiceRuotaCorrente.testo(), "0");
}

TEST(Colori, ValoriEsattiDellaTavolozza)
{
    // Fills the colour values; the constants are read after it.
    SettaValoriBase();
    struct { Colore c; quint32 atteso; } casi[] = {
        {ColoreGialloChiaro, 12648447}, {ColoreGialloMedio, 8454143}, {ColoreGiallo, 65535},
        {ColoreVerdeChiaro, 12648384},  {ColoreVerdeMedio, 8454016},  {ColoreVerde, 65280},
        {ColoreVerdeScuro, 49152},      {ColoreVerdeBosco, 32768},    {ColoreMagenta, 16711935},
        {ColoreArancioChiaro, 12640511}, {ColoreArancioMedio, 8438015}, {ColoreArancio, 33023},
        {ColoreRossoChiaro, 12632319},  {ColoreRossoMedio, 8421631},  {ColoreRosso, 255},
        {ColoreBluChiaro, 16761024},    {ColoreBluMedio, 16744576},   {ColoreAzzurroChiaro, 16777152},
        {ColoreAzzurroMedio, 16777088},
    };
    for (auto c : casi) {
        // Each constant must equal its number and come back unchanged through qcolore and
        // valoreColore.
        EXPECT_EQ(c.c, c.atteso);
        EXPECT_EQ(valoreColore(qcolore(c.c)), c.atteso);
    }
}
