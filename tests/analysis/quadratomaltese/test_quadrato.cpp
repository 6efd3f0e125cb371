#include "analysis/quadratomaltese/QuadratoMaltese.h"
#include "ArchiviQuadrato.h"
#include <gtest/gtest.h>

using namespace quadratomaltese;

TEST(QuadratoMaltese, LaFormulaDelQuadrato)
{
    struct { int a1, a3, c1; Quadrato atteso; } casi[] = {
        //          A1  A2  A3  B1  B2  B3  C1  C2  C3
        {30, 45, 12, {30, 75, 45, 72, 15, 87, 12, 90, 42}},
        {17, 17, 80, {17, 90, 17, 63, 90, 63, 80, 90, 80}},   // A1 equal to A3: A2 is 90
        {90, 90, 90, {90, 90, 90, 90, 90, 90, 90, 90, 90}},
        {1, 2, 3, {1, 89, 2, 2, 89, 1, 3, 88, 3}},
        {0, 0, 0, {0, 90, 0, 90, 90, 90, 0, 90, 90}},         // an empty row: every computed cell 90
    };
    for (const auto &c : casi) EXPECT_EQ(costruisciQuadrato(c.a1, c.a3, c.c1), c.atteso) << c.a1 << ' ' << c.a3 << ' ' << c.c1;
    EXPECT_EQ(riduci90(8100), 90);
    EXPECT_EQ(riduci90(91), 1);
}

TEST(QuadratoMaltese, CasiContatiIndietroDallEstrazioneScelta)
{
    const ArchivioEstrazioni a = archivioBari(estrazioniNeutre(500));
    struct { int scelta, maxCasi, quanti, primaPiuVecchia; } casi[] = {
        {500, 10, 10, 490}, {2, 100, 1, 1}, {5, 100, 4, 1}, {1, 100, 0, 0}, {500, 500, 499, 1},
    };
    for (const auto &c : casi) {
        const auto r = elaboraQuadrato(a, {c.scelta, BA, 10, c.maxCasi});
        ASSERT_EQ(int(r.size()), c.quanti) << c.scelta << ' ' << c.maxCasi;
        for (int i = 0; i < c.quanti; ++i) EXPECT_EQ(r[size_t(i)].prima, c.primaPiuVecchia + i);
        if (c.quanti) EXPECT_EQ(r.back().prima + 1, c.scelta);   // the newest pair ends at the chosen draw
    }
}

// The pair (d, d + 1) gives A1 = 30, A3 = 45, C1 = 12 and so the ambata 42. The colpi are the
// draws after d in which the wheel holds numbers: a draw without them (five zeros) is passed over
// and not counted, so the play window reaches past it.
TEST(QuadratoMaltese, LAmbataDallaSecondaEstrazioneInPoi)
{
    const NumeriRuota prima{1, 2, 3, 4, 30}, seconda{45, 5, 6, 7, 12}, conAmbata{45, 42, 6, 7, 12};
    const NumeriRuota esce{42, 8, 9, 10, 11}, neutra{1, 2, 3, 4, 5}, vuota{}, unoSolo{0, 0, 0, 0, 61};
    struct { const char *caso; std::vector<NumeriRuota> draws; int colpi, colpo, estrazione; bool inGioco; } casi[] = {
        {"in the later draw itself: colpo 1", {prima, conAmbata, neutra, neutra}, 3, 1, 2, false},
        {"in the latest draw, inside the window", {prima, seconda, neutra, esce}, 3, 3, 4, false},
        {"just past the window", {prima, seconda, neutra, neutra, esce}, 3, 0, 0, false},
        {"window ending on the latest draw", {prima, seconda, neutra, neutra}, 3, 0, 0, false},
        {"fewer draws than colpi", {prima, seconda, neutra}, 3, 0, 0, true},
        {"the latest draw is the pair's later draw", {prima, seconda}, 10, 0, 0, true},
        {"open case still hit", {prima, seconda, esce}, 10, 2, 3, false},
        {"a hit after a gap: the second colpo", {prima, seconda, vuota, vuota, esce, neutra}, 3, 2, 5, false},
        {"the window reaches past the gaps", {prima, seconda, vuota, neutra, vuota, esce, neutra}, 3, 3, 6, false},
        {"a hit past the last colpo", {prima, seconda, neutra, vuota, neutra, esce}, 3, 0, 0, false},
        {"gaps leave fewer colpi than asked", {prima, seconda, vuota, neutra, vuota, vuota}, 3, 0, 0, true},
        {"nothing but gaps after the pair", {prima, seconda, vuota, vuota, vuota, vuota}, 3, 0, 0, true},
        {"a single number drawn is a colpo", {prima, seconda, unoSolo, vuota, neutra, esce}, 3, 0, 0, false},
    };
    for (const auto &c : casi) {
        const ArchivioEstrazioni a = archivioBari(c.draws);
        const auto r = elaboraQuadrato(a, {2, BA, c.colpi, 1});
        ASSERT_EQ(r.size(), 1u) << c.caso;
        EXPECT_EQ(r[0].quadrato[C3], 42) << c.caso;
        EXPECT_EQ(r[0].esito.colpo, c.colpo) << c.caso;
        EXPECT_EQ(r[0].esito.estrazione, c.estrazione) << c.caso;
        EXPECT_EQ(r[0].esito.inGioco, c.inGioco) << c.caso;
    }
}

// A pair is a case only when the wheel holds numbers in both its draws; the pairs touching draws 4
// and 7 are passed over uncounted and the run goes on back.
TEST(QuadratoMaltese, LeEstrazioniSenzaNumeriNonFannoCasi)
{
    const ArchivioEstrazioni a = archivioBariConVuoti();
    struct { int scelta, ruota, maxCasi; std::vector<int> prime; } casi[] = {
        {10, BA, 100, {1, 2, 5, 8, 9}},
        {10, BA, 3, {5, 8, 9}},    // three cases reach back past the gap of draw 7
        {8, BA, 2, {2, 5}},        // the chosen draw's own pair (7, 8) is no case
        {7, BA, 100, {1, 2, 5}},
        {4, BA, 100, {1, 2}},
        {10, NZ, 100, {}},         // a wheel never drawn gives no case at all
    };
    for (const auto &c : casi) {
        const auto r = elaboraQuadrato(a, {c.scelta, c.ruota, 10, c.maxCasi});
        std::vector<int> prime;
        for (const CasoQuadrato &q : r) prime.push_back(q.prima);
        EXPECT_EQ(prime, c.prime) << c.scelta << ' ' << c.ruota << ' ' << c.maxCasi;
    }
    // The case ending at the single number: C1 = 30 and A3 = 0 as drawn.
    const auto r = elaboraQuadrato(a, {9, BA, 10, 1});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].quadrato[C1], 30);
    EXPECT_EQ(r[0].quadrato[A3], 0);
}
