/*
 * Tests the control panel logic on a small ArchivioDiProva built draw by draw. verificaControllo
 * scans the draws after a reference draw for each control row's numbers and records a coloured
 * result per match. contaRitardi merges equal (delay, wheel) pairs and sorts them.
 * contaPresenzeRecenti counts, per number and wheel, the outings in a window that ends at the
 * reference draw. colorePresenze maps such a count to a cell colour.
 */
#include "analysis/rotondario/PannelloControllo.h"
#include <gtest/gtest.h>

using namespace rotondario;

namespace {

RigaControllo riga(const char *formula, int n1, int n2, int n3, int n4, int rr = BA)
{
    // The last argument chooses the wheel the row is checked on; without it the row is checked on
    // Bari.
    return {formula, n1, n2, n3, n4, "BA", rr};
}

}   // namespace

TEST(PannelloControllo, VerificaDopoIlRiferimento)
{
    ArchivioDiProva a;
    a.estrazione("01/01/2023", {{BA, {1, 2, 3, 4, 5}}})
        .estrazione("03/01/2023", {{BA, {10, 20, 30, 40, 50}}, {RO, {11, 12, 13, 14, 15}}})
        .estrazione("05/01/2023", {{RO, {20, 21, 22, 23, 24}}})   // Bari not drawn: zeros
        .estrazione("07/01/2023", {{BA, {40, 30, 20, 10, 60}}});
    // The first control row has an empty N4 (0), which must not match the zeros of draw 3.
    const std::vector<RigaControllo> elenco = {riga("4", 10, 20, 30, 0), riga("7", 14, 0, 0, 0, RO)};

    // With reference draw 1, draws 2 to 4 are scanned, and results come out in draw order. Colpo
    // is the distance from the reference, so draw 4 is colpo 3.
    const auto righe = verificaControllo(a, elenco, 1, 5, {});
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0].formula, "4");
    EXPECT_EQ(righe[0].colpo, 1);
    EXPECT_EQ(righe[0].estrazione, 2);
    EXPECT_EQ(righe[0].data, "03/01/2023");
    EXPECT_EQ(righe[0].numeri, (std::array<int, 5>{10, 20, 30, 40, 50}));
    // Colours follow the draw positions. 10 is the row's N1 and turns orange, 20 and 30 turn
    // medium green, and 40 is not in the row and gets no colour.
    EXPECT_EQ(righe[0].colori[0], ColoreArancio);
    EXPECT_EQ(righe[0].colori[1], ColoreVerdeMedio);
    EXPECT_EQ(righe[0].colori[2], ColoreVerdeMedio);
    EXPECT_FALSE(righe[0].colori[3].has_value());
    EXPECT_EQ(righe[1].formula, "7");
    EXPECT_EQ(righe[1].ruota, RO);
    // 14 is row "7"'s N1 and sits at Roma's fourth position, so index 3 turns orange.
    EXPECT_EQ(righe[1].colori[3], ColoreArancio);
    EXPECT_EQ(righe[2].estrazione, 4);          // draw 3 had nothing for either row
    EXPECT_EQ(righe[2].colpo, 3);

    // Only the ambata tested: draw 4 still has 10.
    EXPECT_EQ(verificaControllo(a, elenco, 1, 5, {true, false, false}).size(), 3u);
    // Testing only the third option finds no draw for either row.
    EXPECT_EQ(verificaControllo(a, elenco, 1, 5, {false, false, true}).size(), 0u);
    EXPECT_TRUE(verificaControllo(a, elenco, 4, 9, {}).empty());   // no draw after the last
    EXPECT_TRUE(verificaControllo(a, elenco, 1, 0, {}).empty());   // before any search
    EXPECT_TRUE(verificaControllo(a, {}, 1, 5, {}).empty());
}

TEST(PannelloControllo, QuartinaRidipingeLaCella)
{
    ArchivioDiProva a;
    a.estrazione("01/01/2023", {{BA, {1, 2, 3, 4, 5}}}).estrazione("03/01/2023", {{BA, {7, 8, 9, 10, 11}}});
    const auto righe = verificaControllo(a, {riga("1", 7, 7, 0, 7)}, 1, 1, {});
    ASSERT_EQ(righe.size(), 1u);
    // The row repeats 7 as N1, N2 and N4, and the cell holding 7 turns light blue instead of
    // orange.
    EXPECT_EQ(righe[0].colori[0], ColoreBluChiaro);
}

TEST(PannelloControllo, RitardiInOrdineDiRitardoPoiRuota)
{
    // Pairs are (delay, wheel). Duplicates merge into one row with a count, and rows sort by
    // delay, then by wheel. That gives BA 0 twice, BA 7, RO 7 twice and NZ 512.
    const auto righe = contaRitardi({{7, RO}, {7, RO}, {0, BA}, {7, BA}, {512, NZ}, {0, BA}});
    ASSERT_EQ(righe.size(), 4u);
    const RitardoRuota attese[] = {{BA, 0, 2}, {BA, 7, 1}, {RO, 7, 2}, {NZ, 512, 1}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(righe[k].ruota, attese[k].ruota) << k;
        EXPECT_EQ(righe[k].ritardo, attese[k].ritardo) << k;   // a delay above 400 is kept
        EXPECT_EQ(righe[k].quante, attese[k].quante) << k;
    }
}

TEST(PannelloControllo, PresenzeNellaFinestraRetro)
{
    ArchivioDiProva a;
    for (int i = 1; i <= 6; ++i)
        a.estrazione("01/01/2023", {{BA, {i, 50, 51, 52, 53}}, {RO, {50, 60, 61, 62, 63}}});
    // The window runs from the reference draw 5 back through up to ten earlier draws. Here it
    // stops at draw 1, and draw 6 lies outside it.
    const Presenze p = contaPresenzeRecenti(a, 5, 10);   // draws 1..5 only
    EXPECT_EQ(p[50][BA], 5);
    EXPECT_EQ(p[50][RO], 5);
    EXPECT_EQ(p[6][BA], 0);
    EXPECT_EQ(p[1][BA], 1);
    EXPECT_EQ(p[0][NZ], 0);                        // the empty wheels count nothing
    const Presenze solo = contaPresenzeRecenti(a, 6, 0);  // the reference draw alone
    EXPECT_EQ(solo[6][BA], 1);
    EXPECT_EQ(solo[5][BA], 0);
}

TEST(PannelloControllo, ColoriDellePresenze)
{
    // Zero presences give no colour, and four or more, 11 included, share cyan.
    EXPECT_FALSE(colorePresenze(0).has_value());
    EXPECT_EQ(colorePresenze(1), ColoreGialloMedio);
    EXPECT_EQ(colorePresenze(2), ColoreVerdeMedio);
    EXPECT_EQ(colorePresenze(3), ColoreArancioMedio);
    EXPECT_EQ(colorePresenze(4), Ciano);
    EXPECT_EQ(colorePresenze(11), Ciano);
}
