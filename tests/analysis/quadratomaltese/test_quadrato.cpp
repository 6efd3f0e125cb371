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

// The pair (d, d + 1) gives A1 = 30, A3 = 45, C1 = 12 and so the ambata 42.
TEST(QuadratoMaltese, LAmbataDallaSecondaEstrazioneInPoi)
{
    const NumeriRuota prima{1, 2, 3, 4, 30}, seconda{45, 5, 6, 7, 12}, conAmbata{45, 42, 6, 7, 12};
    const NumeriRuota esce{42, 8, 9, 10, 11}, neutra{1, 2, 3, 4, 5};
    struct { const char *caso; std::vector<NumeriRuota> draws; int colpi, colpo; bool inGioco; } casi[] = {
        {"in the later draw itself: colpo 1", {prima, conAmbata, neutra, neutra}, 3, 1, false},
        {"in the latest draw, inside the window", {prima, seconda, neutra, esce}, 3, 3, false},
        {"just past the window", {prima, seconda, neutra, neutra, esce}, 3, 0, false},
        {"window ending on the latest draw", {prima, seconda, neutra, neutra}, 3, 0, false},
        {"fewer draws than colpi", {prima, seconda, neutra}, 3, 0, true},
        {"the latest draw is the pair's later draw", {prima, seconda}, 10, 0, true},
        {"open case still hit", {prima, seconda, esce}, 10, 2, false},
    };
    for (const auto &c : casi) {
        const ArchivioEstrazioni a = archivioBari(c.draws);
        const auto r = elaboraQuadrato(a, {2, BA, c.colpi, 1});
        ASSERT_EQ(r.size(), 1u) << c.caso;
        EXPECT_EQ(r[0].quadrato[C3], 42) << c.caso;
        EXPECT_EQ(r[0].esito.colpo, c.colpo) << c.caso;
        EXPECT_EQ(r[0].esito.estrazione, c.colpo ? 1 + c.colpo : 0) << c.caso;
        EXPECT_EQ(r[0].esito.inGioco, c.inGioco) << c.caso;
    }
}

TEST(QuadratoMaltese, UnaRuotaNonEstrattaNonDaUscite)
{
    // The Nazionale before it was drawn holds zeros: the square reads them, nothing comes out.
    const ArchivioEstrazioni a = archivioBari(estrazioniNeutre(20));
    const auto r = elaboraQuadrato(a, {20, NZ, 5, 19});
    ASSERT_EQ(r.size(), 19u);
    for (const CasoQuadrato &c : r) {
        EXPECT_EQ(c.quadrato[C3], 90);
        EXPECT_FALSE(c.esito.positivo());
    }
}
