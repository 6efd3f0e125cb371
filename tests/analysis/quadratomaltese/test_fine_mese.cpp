#include "analysis/quadratomaltese/CinquineFineMese.h"
#include "ArchiviQuadrato.h"
#include <gtest/gtest.h>

using namespace quadratomaltese;

TEST(CasiFineMese, UltimeEstrazioniDelMeseDallaSceltaIndietro)
{
    const ArchivioEstrazioni a = archivioQuattroMesi();
    struct { int scelta, maxCasi; bool ultimaDelMese; std::vector<int> attesi; } casi[] = {
        {8, 100, false, {2, 4, 6}},
        {8, 100, true, {2, 4, 6, 8}},     // the latest draw, said to close its month
        {7, 100, true, {2, 4, 6}},        // ...only when it is the chosen draw
        {6, 100, false, {2, 4, 6}},       // the chosen draw closes its month: the first case found
        {5, 100, false, {2, 4}},
        {8, 2, false, {4, 6}},            // newest first until the count is reached, listed oldest first
        {8, 2, true, {6, 8}},             // the latest draw counts towards the cases
        {8, 1, true, {8}},
        {1, 100, false, {}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(casiFineMese(a, c.scelta, BA, c.maxCasi, c.ultimaDelMese), c.attesi)
            << c.scelta << ' ' << c.maxCasi << ' ' << c.ultimaDelMese;
}

// A month end in which the wheel holds no number is no case, nor is the latest draw then: neither
// counts, and the search goes on back.
TEST(CasiFineMese, UnaFineMeseSenzaNumeriNonEUnCaso)
{
    const ArchivioEstrazioni a = archivioQuattroMesi(28, {4, 8});
    struct { int scelta, maxCasi; bool ultimaDelMese; std::vector<int> attesi; } casi[] = {
        {8, 100, true, {2, 6}},
        {8, 1, true, {6}},      // the latest draw, said to close its month, holds nothing on Bari
        {8, 2, false, {2, 6}},  // two cases reach back past February
        {5, 100, false, {2}},
        {4, 100, false, {2}},   // the chosen draw closes its month without numbers
    };
    for (const auto &c : casi)
        EXPECT_EQ(casiFineMese(a, c.scelta, BA, c.maxCasi, c.ultimaDelMese), c.attesi)
            << c.scelta << ' ' << c.maxCasi << ' ' << c.ultimaDelMese;
    EXPECT_EQ(casiFineMese(a, 8, NZ, 100, true), std::vector<int>{});
}

TEST(CinquinaDiFineMese, IRipetutiSonoTolti)
{
    struct { Cinquina giocata, attesa; } casi[] = {
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {{12, 30, 12, 30, 12}, {12, 30, 0, 0, 0}},
        {{7, 7, 7, 7, 7}, {7, 0, 0, 0, 0}},
        {{9, 27, 57, 12, 27}, {9, 27, 57, 12, 0}},
    };
    for (const auto &c : casi) EXPECT_EQ(togliRipetuti(c.giocata), c.attesa);
}

// Case draw 1; the play 10, 20, 30, 40, 50 tested over the draws after it.
TEST(CinquinaDiFineMese, DueNumeriOPiuInUnaEstrazione)
{
    const NumeriRuota caso{1, 2, 3, 4, 5}, uno{10, 61, 62, 63, 64}, due{10, 20, 61, 62, 63},
        tre{10, 20, 30, 61, 62}, niente{61, 62, 63, 64, 65}, vuota{};
    const Cinquina giocata{10, 20, 30, 40, 50};
    struct { const char *caso; std::vector<NumeriRuota> draws; int colpi, colpo, quanti; bool inGioco; } casi[] = {
        {"one number is no hit", {caso, uno, uno, niente}, 3, 0, 0, false},
        {"hit in the next draw", {caso, due, niente}, 2, 1, 2, false},
        {"the first draw with two wins over a later one with three", {caso, uno, due, tre}, 3, 2, 2, false},
        {"three in the latest draw", {caso, niente, tre}, 2, 2, 3, false},
        {"beyond the window", {caso, niente, niente, tre}, 2, 0, 0, false},
        {"fewer draws than colpi", {caso, uno, niente}, 3, 0, 0, true},
        {"the case draw is the latest", {caso}, 3, 0, 0, true},
        {"a draw without numbers is no colpo", {caso, vuota, uno, vuota, due}, 2, 2, 2, false},
        {"gaps leave fewer colpi than asked", {caso, niente, vuota, vuota, uno}, 3, 0, 0, true},
    };
    for (const auto &c : casi) {
        const ArchivioEstrazioni a = archivioBari(c.draws);
        const CasoFineMese r = verificaCinquina(a, 1, BA, caso, giocata, c.colpi);
        EXPECT_EQ(r.esito.colpo, c.colpo) << c.caso;
        EXPECT_EQ(r.esito.quanti, c.quanti) << c.caso;
        EXPECT_EQ(r.esito.inGioco, c.inGioco) << c.caso;
    }
    // A repeated number counts once, and its blank place matches nothing.
    const ArchivioEstrazioni a = archivioBari({caso, {10, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {10, 61, 62, 63, 64}});
    const CasoFineMese r = verificaCinquina(a, 1, BA, caso, {10, 10, 10, 10, 10}, 3);
    EXPECT_EQ(r.giocata, (Cinquina{10, 0, 0, 0, 0}));
    EXPECT_FALSE(r.esito.positivo());
}

TEST(CinquinaDiFineMese, IlMeseEIDivisori)
{
    EXPECT_EQ(meseDiData("28/02/2023"), 2);
    EXPECT_EQ(meseDiData(""), 0);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(moltiplicatoreMese(m), 2 * m);
        EXPECT_EQ(divisoreMese(m), m == 12 ? 2 : 2 * (m + 1));
    }
    EXPECT_EQ(complemento90(90), 90);
    EXPECT_EQ(complemento90(45), 45);
    EXPECT_EQ(complemento90(12), 78);
}
