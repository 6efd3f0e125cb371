/*
 * Checks calcolaSequenze on small archives and on the bundled one. For a number, it must list the
 * delays between presences from the end draw backwards, newest first. It must also give the
 * longest delay, the number of draws examined, and the mean and index derived from them. The
 * helpers build parameters for Bari with every position, either for a period from inizio to fine
 * or counting presences back to a limit. A draw counts once however many wheels and positions hold
 * the number, and only the chosen wheels and positions count.
 */
#include "analysis/metodi/StoricoRitardi.h"
#include "ArchivioRitardi.h"
#include "../rotondario/ArchivioReale.h"
#include <gtest/gtest.h>

using namespace metodi;

namespace {

// Selects Bari with every position, ending at draw fine; all other fields keep their defaults.
ParametriSequenze bari(int fine)
{
    ParametriSequenze p;
    p.ruote[BA] = true;
    p.posizioni.fill(true);
    p.fine = fine;
    return p;
}

ParametriSequenze periodo(int inizio, int fine)
{
    ParametriSequenze p = bari(fine);
    p.inizio = inizio;
    return p;
}

// Counts back from fine until n presences are found; the cases show that 0 or less means no limit.
ParametriSequenze presenze(int n, int fine)
{
    ParametriSequenze p = bari(fine);
    p.perPresenze = true;
    p.presenze = n;
    return p;
}

} // namespace

TEST(StoricoRitardi, PresenzeInDraws1000_998_990)
{
    const ArchivioEstrazioni a = archivioRitardi(1003, suBari(77, {1000, 998, 990}));
    struct {
        ParametriSequenze p;
        std::vector<int> ritardi;
        int massimo, esaminate;
        double medio, indice;
    } casi[] = {
        // back from 1003 to the third presence: 1003..990 is 14 draws
        {presenze(3, 1003), {3, 1, 7}, 7, 14, 14.0 / 3, 3 / (14.0 / 3)},
        // the period 991..1003: draw 990 lies outside, and 991..997 form no delay
        {periodo(991, 1003), {3, 1}, 3, 13, 6.5, 3 / 6.5},
    };
    for (const auto &c : casi) {
        const SequenzaNumero s = calcolaSequenze(a, c.p).numeri[77];
        EXPECT_EQ(s.ritardi, c.ritardi);
        EXPECT_EQ(s.presenze, int(c.ritardi.size()));
        EXPECT_EQ(s.ritardoMassimo, c.massimo);
        EXPECT_EQ(s.esaminate, c.esaminate);
        // The mean is draws examined over presences, and the index is the current delay over the
        // mean: 3 / (14/3) and 3 / 6.5.
        EXPECT_DOUBLE_EQ(s.ritardoMedio(), c.medio);
        EXPECT_DOUBLE_EQ(s.indice(), c.indice);
    }
}

TEST(StoricoRitardi, ADrawCountsOnceHoweverManyWheelsAndPositionsHoldTheNumber)
{
    // Draw 8: 77 on Bari and Cagliari, and at two positions of Firenze.
    const ArchivioEstrazioni a = archivioRitardi(10, {{8, BA, 1, 77}, {8, CA, 3, 77}, {8, FI, 2, 77},
                                            {8, FI, 4, 77}, {4, CA, 5, 77}});
    // Going back from draw 10, draws 10 and 9 lack the number and draw 8 closes a delay of 2;
    // draws 7, 6 and 5 lack it and draw 4 closes a delay of 3.
    ParametriSequenze p = presenze(0, 10);
    p.ruote.fill(true);
    const SequenzaNumero s = calcolaSequenze(a, p).numeri[77];
    EXPECT_EQ(s.ritardi, (std::vector<int>{2, 3}));
    EXPECT_EQ(s.presenze, 2);
}

TEST(StoricoRitardi, OnlyTheChosenWheelsAndPositionsCount)
{
    const ArchivioEstrazioni a = archivioRitardi(10, {{9, BA, 2, 77}, {7, CA, 1, 77}, {5, BA, 5, 77}});
    // 77 is at draw 9 (Bari, place 2), draw 7 (Cagliari, place 1) and draw 5 (Bari, place 5). Bari
    // alone gives 1 then 3; both wheels give 1, 1, 1; place 1 alone gives draw 7 after three empty
    // draws.
    struct { std::vector<int> ruote, posizioni, ritardi; } casi[] = {
        {{BA}, {1, 2, 3, 4, 5}, {1, 3}},
        {{BA, CA}, {1, 2, 3, 4, 5}, {1, 1, 1}},
        {{BA, CA}, {1}, {3}},
        {{BA}, {5}, {5}},
        {{CA}, {2, 3, 4, 5}, {}},
        {{}, {1, 2, 3, 4, 5}, {}},
        {{BA, CA}, {}, {}},
    };
    for (const auto &c : casi) {
        ParametriSequenze p = presenze(0, 10);
        // All wheels and positions are cleared first, so only the ones listed count; positions are
        // indexed from 1 to 5.
        p.ruote.fill(false);
        p.posizioni.fill(false);
        for (int r : c.ruote) p.ruote[size_t(r)] = true;
        for (int q : c.posizioni) p.posizioni[size_t(q)] = true;
        EXPECT_EQ(calcolaSequenze(a, p).numeri[77].ritardi, c.ritardi)
            << c.ruote.size() << ' ' << c.posizioni.size();
    }
}

TEST(StoricoRitardi, CountsOfEachRun)
{
    // 77 is at draws 50, 44 and 20, which gives delays 0 (at 50), 5 (49..45) and 23 (43..21).
    const ArchivioEstrazioni a = archivioRitardi(50, suBari(77, {50, 44, 20}));
    struct { ParametriSequenze p; int numero; std::vector<int> ritardi; int massimo, esaminate; } casi[] = {
        {presenze(1, 50), 77, {0}, 0, 1},            // drawn in the end draw: delay 0
        {presenze(1, 49), 77, {5}, 5, 6},            // one presence: "N° Est" is C + 1
        {presenze(5, 50), 77, {0, 5, 23}, 23, 50},   // fewer than asked: every draw back to 1
        {presenze(0, 50), 77, {0, 5, 23}, 23, 50},   // 0 never stops early
        {presenze(-4, 50), 77, {0, 5, 23}, 23, 50},
        {presenze(2, 43), 77, {23}, 23, 43},
        {periodo(21, 43), 77, {}, 0, 23},            // no presence inside the period
        {periodo(1, 50), 90, {}, 0, 50},             // a number never drawn
        {presenze(3, 50), 2, {0, 0, 0}, 0, 3},       // present in every draw
    };
    for (const auto &c : casi) {
        const SequenzaNumero s = calcolaSequenze(a, c.p).numeri[size_t(c.numero)];
        EXPECT_EQ(s.ritardi, c.ritardi) << c.p.fine << ' ' << c.p.presenze;
        EXPECT_EQ(s.ritardoMassimo, c.massimo) << c.p.fine << ' ' << c.p.presenze;
        EXPECT_EQ(s.esaminate, c.esaminate) << c.p.fine << ' ' << c.p.presenze;
        EXPECT_EQ(s.haPresenze(), !c.ritardi.empty());
    }
}

TEST(StoricoRitardi, TheLongestSequenceSetsTheColumns)
{
    const ArchivioEstrazioni a = archivioRitardi(30, suBari(77, {30, 10}));
    const RisultatoSequenze r = calcolaSequenze(a, presenze(0, 30));
    // Numbers 2..5 give a delay of 0 in each of the 30 draws, and that longest sequence sets
    // massimoPresenze.
    EXPECT_EQ(r.massimoPresenze, 30);   // 2..5 stand in every draw
    EXPECT_EQ(r.numeri[1].presenze, 28);
    EXPECT_EQ(r.numeri[77].ritardi, (std::vector<int>{0, 19}));
    EXPECT_EQ(r.numeri[1].ritardi.front(), 1);
    EXPECT_EQ(r.numeri[1].ritardoMassimo, 1);
}

// Every number of the real archive, all wheels and positions, against a plain count draw by draw.
TEST(StoricoRitardi, RealArchiveMatchesAPlainCount)
{
    const ArchivioEstrazioni a = caricaArchivioReale();
    // The end is set seven draws before the latest, so a run does not start at the archive's last
    // draw.
    const int fine = a.numeroEstrazioni() - 7;
    for (int n : {0, 25}) {
        ParametriSequenze p = presenze(n, fine);
        p.ruote.fill(true);
        const RisultatoSequenze r = calcolaSequenze(a, p);
        for (int numero = 1; numero <= 90; ++numero) {
            std::vector<int> attesi;
            // c starts at -1 and grows by one each draw, so at a presence it holds the number of
            // absent draws since the previous presence; it is then reset to -1.
            int c = -1, esaminate = 0;
            for (int e = fine; e >= 1; --e) {
                ++esaminate;
                ++c;
                bool presente = false;
                for (int w = 0; w < NumeroRuote; ++w)
                    for (int q = 1; q <= 5; ++q) presente = presente || a.numero(e, w, q) == numero;
                if (!presente) continue;
                attesi.push_back(c);
                c = -1;
                // With n = 0 this never breaks, since the size is at least 1 after a push.
                if (int(attesi.size()) == n) break;
            }
            const SequenzaNumero &s = r.numeri[size_t(numero)];
            ASSERT_EQ(s.ritardi, attesi) << numero;
            EXPECT_EQ(s.esaminate, esaminate) << numero;
            EXPECT_EQ(s.ritardoMassimo, *std::max_element(attesi.begin(), attesi.end()));
        }
        // With 25 asked, a value above 24 means some number reached all 25 presences.
        EXPECT_GT(r.massimoPresenze, n == 0 ? 2500 : 24);
    }
}
