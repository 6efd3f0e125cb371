// The control panel, the worked formula and the last five delays written into their grids.
#include "analysis/rotondario/GriglieAnalisi.h"
#include "platform/Grid.h"
#include <gtest/gtest.h>

using namespace piattaforma;

using namespace rotondario;

namespace {

// Rows 1..3 hold formulas (Roma, Roma, Bari), row 4 is empty as before a search.
void elencoFormule(Grid &FgY)
{
    // The functions under test read by index: 1 detection wheel, 3 position, 4 value, 5 operation
    // sign, 6 and 7 play wheel name and code, 12 to 15 the four numbers, 16 delay, 21 UP.
    FgY.setFormatString("  |R1||E1|Val|Op|R2|r|R3|r|P1  |P2  |AAA|AB1|AB2|ABQ|1   |AB1|AB2|Q   |S Rit|UP");
    FgY.setRows(5);
    const QStringList righe[] = {
        {"1", "BA", "0", "2", "45", "-", "RO", "7", "", "", "5", "6", "9", "50", "12", "", "7"},
        {"2", "BA", "0", "1", "30", "F", "RO", "7", "", "", "5", "6", "71", "12", "", "33", "7"},
        {"3", "BA", "0", "3", "0", "+", "BA", "0", "", "", "5", "6", "90", "8", "5", "12", "512"},
    };
    // Only the listed columns are filled, so column 21 (UP) starts empty.
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < righe[r - 1].size(); ++c) FgY.setTextMatrix(r, c, righe[r - 1][c]);
}

}   // namespace

TEST(PannelloGriglie, SpostaNumero)
{
    Grid FgY, Fg13;
    elencoFormule(FgY);
    Fg13.setFormatString("  |N1|N2|N3|N4|Ruota|RR");
    Fg13.setRows(1);
    // A move appends the formula number, columns 12 to 15 and the play wheel. With false, the rows
    // already listed are kept.
    spostaNelControllo(Fg13, FgY, 1, false);
    spostaNelControllo(Fg13, FgY, 1, false);   // the same formula goes in once
    spostaNelControllo(Fg13, FgY, 4, false);   // a row without formula adds nothing
    spostaNelControllo(Fg13, FgY, 2, false);
    // One header row plus formulas 1 and 2.
    ASSERT_EQ(Fg13.rows(), 3);
    QStringList riga;
    for (int c = 0; c < 7; ++c) riga << Fg13.textMatrix(2, c);
    // Row 2's empty column 14 is carried over as an empty N3. The wheel appears both as its name
    // and as its code "7".
    EXPECT_EQ(riga, (QStringList{"2", "71", "12", "", "33", "RO", "7"}));
    const std::vector<RigaControllo> elenco = leggiElencoControllo(Fg13);
    EXPECT_EQ(elenco[1].n1, 71);
    // The empty N3 cell reads back as 0, and the code "7" reads back as RO.
    EXPECT_EQ(elenco[1].n3, 0);
    EXPECT_EQ(elenco[1].rr, RO);

    spostaNelControllo(Fg13, FgY, 3, true);    // "X": the moved formula alone
    ASSERT_EQ(Fg13.rows(), 2);
    EXPECT_EQ(Fg13.textMatrix(1, 0), "3");

    Fg13.setRows(11);                          // full: nothing added or emptied, even with "X"
    spostaNelControllo(Fg13, FgY, 1, true);
    EXPECT_EQ(Fg13.rows(), 11);
    EXPECT_EQ(Fg13.textMatrix(1, 0), "3");
}

TEST(PannelloGriglie, RiscontriColorati)
{
    Grid FgUU;
    FgUU.setFormatString("N°P|Colpo|N° Est|Data Estraz   |Ruota|1|2|3|4|5");
    FgUU.setRows(50);
    Riscontro x{"4", 2, 120, "03/01/2023", RO, {10, 20, 30, 40, 50}, {}};
    x.colori[1] = ColoreArancio;
    scriviRiscontri(FgUU, {x});
    ASSERT_EQ(FgUU.rows(), 2);
    QStringList riga;
    for (int c = 0; c < 10; ++c) riga << FgUU.textMatrix(1, c);
    EXPECT_EQ(riga, (QStringList{"4", "2", "120", "03/01/2023", "RO", "10", "20", "30", "40", "50"}));
    // Colour index 1 lands in grid column 6, because the five numbers start at column 5.
    EXPECT_EQ(FgUU.cellBackColor(1, 6), ColoreArancio);
    EXPECT_NE(FgUU.cellBackColor(1, 5), ColoreArancio);
    // An empty list shrinks the grid back to its header row, dropping the earlier result.
    scriviRiscontri(FgUU, {});
    EXPECT_EQ(FgUU.rows(), 1);
}

TEST(PannelloGriglie, RitardiDelleAmbate)
{
    Grid FgY, FgRit;
    elencoFormule(FgY);
    FgRit.setFormatString(" |Ruota|Rit  |Qu ");
    FgY.setRows(6);
    // Row 5 copies row 3's first sixteen columns (Bari, ambata 90) but has no delay, so it must
    // add nothing.
    for (int c = 0; c < 16; ++c) FgY.setTextMatrix(5, c, FgY.textMatrix(3, c));
    FgY.setTextMatrix(5, 16, "");   // an ambata never out on its wheel: no delay
    scriviRitardiAmbate(FgRit, FgY);
    // The empty fourth row and the fifth without delay count nothing; 512 has its row.
    ASSERT_EQ(FgRit.rows(), 3);
    // Rows 1 and 2 both give Roma with delay 7, hence count 2. Rows are ordered by delay, so
    // Bari's 512 follows.
    EXPECT_EQ(QStringList({FgRit.textMatrix(1, 1), FgRit.textMatrix(1, 2), FgRit.textMatrix(1, 3)}),
              (QStringList{"RO", "7", "2"}));
    EXPECT_EQ(QStringList({FgRit.textMatrix(2, 1), FgRit.textMatrix(2, 2), FgRit.textMatrix(2, 3)}),
              (QStringList{"BA", "512", "1"}));
}

TEST(PannelloGriglie, UltimePresenzeEFiltro)
{
    Grid FgY, FgPres;
    elencoFormule(FgY);
    // The stale text in row 3's UP must be overwritten, because 90 has no presences on Bari.
    FgY.setTextMatrix(3, 21, "vecchio");
    FgPres.setFormatString("Num|BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ");
    FgPres.setFixedCols(1);
    // Presenze is indexed [number][wheel]. In the grid each wheel has its own column in header
    // order, with BA at 1 and RO at 8.
    Presenze p{};
    p[9][RO] = 1;
    p[71][RO] = 4;
    p[71][BA] = 2;
    p[8][BA] = 3;
    scriviUltimePresenze(FgPres, FgY, p);
    // A header plus one row for each number from 1 to 90.
    ASSERT_EQ(FgPres.rows(), 91);
    EXPECT_EQ(FgPres.textMatrix(71, 0), "71");
    EXPECT_TRUE(FgPres.cellBold(71, 0));
    EXPECT_EQ(FgPres.textMatrix(71, 8), "4");
    // Counts take colorePresenze's colours, so 4 shows cyan and 2 on Bari shows medium green. A
    // zero count leaves the cell empty.
    EXPECT_EQ(FgPres.cellBackColor(71, 8), Ciano);
    EXPECT_EQ(FgPres.cellBackColor(71, 1), ColoreVerdeMedio);
    EXPECT_EQ(FgPres.textMatrix(71, 2), "");
    // "UP": the ambata's presences on the formula's own wheel.
    EXPECT_EQ(FgY.textMatrix(1, 21), "1");
    EXPECT_EQ(FgY.cellBackColor(1, 21), ColoreGialloMedio);
    EXPECT_EQ(FgY.textMatrix(2, 21), "4");
    EXPECT_EQ(FgY.textMatrix(3, 21), "");     // 90 never came out on Bari
    EXPECT_EQ(FgY.cellBackColor(3, 21), Bianco);

    filtraNumeriAmbata(FgPres, FgY);          // AB1 of the list: 50, 12, 8
    // Only the three listed numbers stay visible.
    for (int n = 1; n <= 90; ++n) EXPECT_EQ(FgPres.rowHidden(n), n != 50 && n != 12 && n != 8) << n;
    scriviUltimePresenze(FgPres, FgY, p);     // all rows again
    for (int n = 1; n <= 90; ++n) EXPECT_FALSE(FgPres.rowHidden(n)) << n;
}

TEST(PannelloGriglie, FormulaSvoltaSulDisegno)
{
    Grid FgY, FgE, FgTr;
    elencoFormule(FgY);
    FgE.setFormatString("Ruota|1|2|3|4|5");
    FgE.setRows(12);
    // Row 1 is Bari and column 2 is position 2, which is where formula 1 (Bari, position 2) reads
    // its 45.
    FgE.setTextMatrix(1, 2, "45");     // Bari, position 2
    // A leftover highlight elsewhere must be reset to white by the next call.
    FgE.setCellBackColor(5, 5, VerdePuro);
    FgTr.setRows(6);
    FgTr.setCols(2);
    evidenziaFormula(FgE, FgTr, FgY, 1);   // BA 2, "-", 45
    EXPECT_EQ(FgE.cellBackColor(1, 2), VerdePuro);
    EXPECT_EQ(FgE.cellBackColor(5, 5), Bianco);
    QStringList valori;
    for (int r = 1; r <= 5; ++r) valori << FgTr.textMatrix(r, 1);
    // Column 1 shows, in order: the drawn number, the operation name, the value, the absolute
    // difference, and the result. |45 - 45| = 0 is shown as 90.
    EXPECT_EQ(valori, (QStringList{"45", "Sottrazione", "45", "ABS (45 - 45)", "90"}));

    evidenziaFormula(FgE, FgTr, FgY, 4);   // no formula on that row: nothing changes
    EXPECT_EQ(FgE.cellBackColor(1, 2), VerdePuro);
    EXPECT_EQ(FgTr.textMatrix(5, 1), "90");
}

TEST(RitardiGriglie, NovantaRigheConMediaEIndici)
{
    std::array<UltimiRitardiNumero, 91> r{};
    // The middle field is how many delays are shown: 5 shows all of row 7, zeros included, 2 shows
    // only 12 and 3, and 0 leaves row 1 empty.
    r[7] = {{0, 2, 2, 1, 0}, 5, {false, false, true, false, false}};
    r[8] = {{12, 3, 0, 0, 0}, 2, {}};
    Grid Fg5R;
    Fg5R.setFormatString("N° |1|2|3|4|5|Media|NE    |IC");
    Fg5R.setFixedCols(1);
    scriviUltimiRitardi(Fg5R, r);
    ASSERT_EQ(Fg5R.rows(), 91);
    auto riga = [&](int n) {
        QStringList t;
        for (int c = 0; c < 9; ++c) t << Fg5R.textMatrix(n, c);
        return t;
    };
    // Media averages over all five slots: (0+2+2+1+0)/5 = 1.0, and for 8, (12+3)/5 = 3.0, printed
    // with one decimal.
    EXPECT_EQ(riga(7), (QStringList{"7", "0", "2", "2", "1", "0", "1.0", "9", "0.0"}));
    EXPECT_EQ(riga(8), (QStringList{"8", "12", "3", "", "", "", "3.0", "19", "3.2"}));
    EXPECT_EQ(riga(1), (QStringList{"1", "", "", "", "", "", "0.0", "4", "0.0"}));
    // The true flag at index 2 marks grid column 3 red and bold.
    EXPECT_EQ(Fg5R.cellForeColor(7, 3), RossoPuro);
    EXPECT_TRUE(Fg5R.cellBold(7, 3));
    EXPECT_FALSE(Fg5R.cellBold(7, 2));
    EXPECT_EQ(Fg5R.cellBackColor(8, 4), ColoreGialloChiaro);
    EXPECT_EQ(Fg5R.cellBackColor(8, 7), ColoreVerdeChiaro);
    EXPECT_EQ(Fg5R.cellForeColor(8, 6), BluPuro);
    EXPECT_EQ(Fg5R.cellForeColor(8, 8), RossoPuro);
    EXPECT_TRUE(Fg5R.cellBold(8, 0));
}
