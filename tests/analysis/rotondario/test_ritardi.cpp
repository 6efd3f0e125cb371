/*
 * Tests for ultimiRitardi, which builds, for each number 1..90, its last five gaps between
 * appearances on the chosen wheels, counting back from a reference draw. The tests read that
 * result through the per-number UltimiRitardiNumero and its derived values somma, media, ne and
 * ic. They also cover the piuRuote marks for gaps closed by a draw with the number on more than
 * one wheel, fewer than five appearances, and an empty wheel selection.
 */
#include "analysis/rotondario/UltimiRitardi.h"
#include <gtest/gtest.h>

using namespace rotondario;

namespace {

// Turns a list of wheel indices into the per-wheel flag array that ultimiRitardi takes; ruote({})
// leaves every wheel unchosen.
std::array<bool, NumeroRuote> ruote(std::initializer_list<int> scelte)
{
    std::array<bool, NumeroRuote> r{};
    for (int w : scelte) r[w] = true;
    return r;
}

// Draws 1..10; 7 comes out at 1, 2, 4 (on Bari and Roma), 7 and 10.
ArchivioDiProva fixture()
{
    ArchivioDiProva a;
    const std::array<std::array<int, 2>, 10> numeri = {{
        {7, 1}, {7, 2}, {3, 3}, {7, 7}, {5, 5}, {6, 6}, {7, 8}, {8, 9}, {9, 10}, {7, 11},
    }};
    // Each row is one draw: its first number goes on Bari and its second on Roma, and the fixed
    // companions 20..23 and 30..33 never hold 7.
    for (const auto &n : numeri)
        a.estrazione("01/01/2023", {{BA, {n[0], 20, 21, 22, 23}}, {RO, {n[1], 30, 31, 32, 33}}});
    return a;
}

}   // namespace

TEST(UltimiRitardi, CinqueRitardiConMediaEIndici)
{
    // With reference 10 the gaps of 7, newest first, are 10 (0 draws after), 7..10 (8, 9: 2), 4..7
    // (5, 6: 2), 2..4 (3: 1) and 1..2 (0).
    const auto r = ultimiRitardi(fixture(), 10, ruote({BA, RO}));
    const UltimiRitardiNumero &s = r[7];
    EXPECT_EQ(s.trovati, 5);
    EXPECT_EQ(s.ritardi, (std::array<int, 5>{0, 2, 2, 1, 0}));
    // the draw 4 had 7 on two wheels: the gap it closed (the third) is marked
    EXPECT_EQ(s.piuRuote, (std::array<bool, 5>{false, false, true, false, false}));
    EXPECT_EQ(s.somma(), 5);
    EXPECT_DOUBLE_EQ(s.media(), 1.0);
    EXPECT_EQ(s.ne(), 9);             // draws after the fifth appearance up to the reference
    // The current gap is 0, so the index is 0 whatever ne gives.
    EXPECT_DOUBLE_EQ(s.ic(), 0.0);
}

TEST(UltimiRitardi, MenoDiCinqueApparizioni)
{
    // With reference 9 and only Bari, draw 10 is outside and 7 appears just four times.
    const auto r = ultimiRitardi(fixture(), 9, ruote({BA}));
    const UltimiRitardiNumero &s = r[7];   // on Bari up to 9: 7, 4, 2, 1
    EXPECT_EQ(s.trovati, 4);
    EXPECT_EQ(s.ritardi[0], 2);
    EXPECT_EQ(s.ritardi[1], 2);
    EXPECT_EQ(s.ritardi[2], 1);
    EXPECT_EQ(s.ritardi[3], 0);
    EXPECT_EQ(s.ne(), 9);
    // The expected index is the current gap divided by a fifth of ne: 2 / (9 / 5) ≈ 1.11.
    EXPECT_DOUBLE_EQ(s.ic(), 2 / (9 / 5.0));
    EXPECT_EQ(r[4].trovati, 0);            // never drawn on Bari
}

TEST(UltimiRitardi, QuintaApparizioneMaiSegnata)
{
    ArchivioDiProva a;
    for (int i = 1; i <= 5; ++i)
        a.estrazione("01/01/2023", {{BA, {7, 1, 2, 3, 4}}, {RO, {7, 1, 2, 3, 4}}});
    // The same draw repeated five times gives five zero gaps, each closed on both wheels except
    // the fifth, which closes no gap.
    const UltimiRitardiNumero s = ultimiRitardi(a, 5, ruote({BA, RO}))[7];
    EXPECT_EQ(s.trovati, 5);
    EXPECT_EQ(s.piuRuote, (std::array<bool, 5>{true, true, true, true, false}));
}

TEST(UltimiRitardi, NessunaRuotaNessunRitardo)
{
    const auto r = ultimiRitardi(fixture(), 10, ruote({}));
    for (int n = 1; n <= 90; ++n) {
        EXPECT_EQ(r[n].trovati, 0);
        // With no wheels no number is found, and ne still comes out at 4 for every number.
        EXPECT_EQ(r[n].ne(), 4);
        EXPECT_DOUBLE_EQ(r[n].media(), 0.0);
        EXPECT_DOUBLE_EQ(r[n].ic(), 0.0);
    }
}
