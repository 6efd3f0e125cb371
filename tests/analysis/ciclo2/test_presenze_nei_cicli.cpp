// The cycle module's computations on hand-made archives: the cut of the cycles, the presences, the
// first hit of a formation and the best pairs and triples.
#include "ArchivioCicli.h"
#include "analysis/ciclo2/PresenzeNeiCicli.h"
#include <gtest/gtest.h>

using namespace ciclo2;

namespace {

SceltaRuote ruote(std::initializer_list<int> scelte)
{
    SceltaRuote r{};
    for (int w : scelte) r[w] = true;
    return r;
}

SceltaPosizioni posizioni(std::initializer_list<int> scelte)
{
    SceltaPosizioni p{};
    for (int q : scelte) p[q] = true;
    return p;
}

const SceltaPosizioni Tutte = posizioni({1, 2, 3, 4, 5});

} // namespace

TEST(TagliaCicli, CicliContatiIndietroDalRiferimento)
{
    struct { int r, d, s, c, n; std::vector<FinestraCiclo> attesi; } casi[] = {
        // Six cycles fit before draw 1; the sixth starts at -7 and its window ends on draw 1.
        {100, 18, 0, 9, 15, {{1, 83, 100, 91}, {2, 65, 82, 73}, {3, 47, 64, 55}, {4, 29, 46, 37},
                             {5, 11, 28, 19}, {6, -7, 10, 1}}},
        // A gap of 2: cycles 20 draws apart, and draws R - 1 and R belong to none.
        {100, 18, 2, 9, 3, {{1, 81, 98, 89}, {2, 61, 78, 69}, {3, 41, 58, 49}}},
        // A window longer than the cycle runs past the reference draw.
        {50, 18, 0, 30, 1, {{1, 33, 50, 62}}},
        // "N° Cicli" stops the cut first.
        {1000, 10, 0, 1, 2, {{1, 991, 1000, 991}, {2, 981, 990, 981}}},
        // No reference draw, no cycle.
        {0, 18, 0, 9, 15, {}},
    };
    for (const auto &c : casi) {
        const std::vector<FinestraCiclo> cicli = tagliaCicliConSalto(c.r, c.d, c.s, c.c, c.n);
        ASSERT_EQ(cicli.size(), c.attesi.size()) << c.r << ' ' << c.d;
        for (size_t k = 0; k < cicli.size(); ++k) {
            EXPECT_EQ(cicli[k].numero, c.attesi[k].numero);
            EXPECT_EQ(cicli[k].inizio, c.attesi[k].inizio) << c.r << " ciclo " << k + 1;
            EXPECT_EQ(cicli[k].fine, c.attesi[k].fine) << c.r << " ciclo " << k + 1;
            EXPECT_EQ(cicli[k].gioco, c.attesi[k].gioco) << c.r << " ciclo " << k + 1;
        }
    }
    // "N° Cicli" 100 with a short reference: the cut stops where the attached draw falls below 1.
    EXPECT_EQ(tagliaCicliConSalto(40, 18, 0, 9, 100).size(), 3u);
}

TEST(ContaPresenze, OgniUscitaDellaFinestraContaUnaVolta)
{
    const std::vector<FinestraCiclo> cicli = tagliaCicliConSalto(5, 2, 0, 3, 15);
    ASSERT_EQ(cicli.size(), 3u);
    EXPECT_EQ(cicli[2].inizio, 0);
    struct Conteggio { int ciclo, n, atteso; };
    struct { SceltaRuote r; SceltaPosizioni p; int massimo; std::vector<Conteggio> conteggi; } casi[] = {
        // Bari alone: 2 came out in every window, 1 twice in the oldest one (draws 1 and 2).
        {ruote({BA}), Tutte, 2,
         {{0, 2, 1}, {0, 80, 1}, {0, 1, 0}, {1, 2, 2}, {1, 1, 1}, {1, 40, 1}, {1, 80, 0},
          {2, 1, 2}, {2, 2, 2}, {2, 5, 1}, {2, 20, 1}, {2, 10, 0}, {2, 40, 0}}},
        // Bari and Napoli: a number drawn on both wheels counts twice.
        {ruote({BA, NA}), Tutte, 3,
         {{0, 2, 2}, {0, 1, 1}, {0, 88, 1}, {1, 1, 3}, {1, 2, 3}, {2, 1, 2}, {2, 2, 3}, {2, 10, 1}}},
        // Only the first position: 2 at the fifth place of Bari in draw 2 is not seen.
        {ruote({BA, NA}), posizioni({1}), 2,
         {{0, 2, 1}, {0, 1, 0}, {0, 70, 1}, {1, 2, 2}, {1, 1, 2}, {2, 1, 2}, {2, 2, 1}}},
        // Nothing chosen, nothing counted.
        {ruote({}), Tutte, 0, {{0, 2, 0}, {1, 1, 0}}},
        {ruote({BA}), posizioni({}), 0, {{0, 2, 0}, {2, 1, 0}}},
    };
    for (const auto &c : casi) {
        const PresenzeCicli p = contaPresenzeNeiCicli(archivioCinque(), cicli, c.r, c.p);
        ASSERT_EQ(p.conteggi.size(), 3u);
        EXPECT_EQ(p.massimo, c.massimo);
        for (const Conteggio &k : c.conteggi)
            EXPECT_EQ(p.conteggi[k.ciclo][k.n], k.atteso) << "ciclo " << k.ciclo + 1 << " n " << k.n;
    }
    const PresenzeCicli bari = contaPresenzeNeiCicli(archivioCinque(), cicli, ruote({BA}), Tutte);
    EXPECT_TRUE(bari.inTutti(2));
    EXPECT_FALSE(bari.inTutti(1));
    EXPECT_EQ(bari.cicliCoperti(1), 2);
    EXPECT_EQ(bari.totale(1), 3);
    EXPECT_EQ(bari.cicliCoperti(2), 3);
    EXPECT_EQ(bari.totale(2), 5);
    // Every number is "in every cycle" of no cycle at all.
    EXPECT_TRUE(contaPresenzeNeiCicli(archivioCinque(), {}, ruote({BA}), Tutte).inTutti(90));
}

TEST(PrimaUscita, LaPrimaEstrazioneDellaFinestraConUnNumeroSuUnaRuotaScelta)
{
    const std::vector<FinestraCiclo> cicli = tagliaCicliConSalto(5, 2, 0, 3, 15);
    struct Atteso { int estrazione, colpo; std::vector<std::pair<int, std::vector<int>>> ruote; };
    struct { std::vector<int> formazione; SceltaPosizioni p; std::vector<Atteso> attesi; } casi[] = {
        // Number 1: Napoli in draw 4, Bari in draw 2, Bari in draw 1 (colpo 2: draw 0 holds nothing).
        {{1}, Tutte, {{4, 1, {{NA, {1}}}}, {2, 1, {{BA, {1}}}}, {1, 2, {{BA, {1}}}}}},
        // Number 2 on both wheels of draw 2; the later hits of the window are not looked at.
        {{2}, Tutte, {{4, 1, {{BA, {2}}}}, {2, 1, {{BA, {2}}, {NA, {2}}}}, {1, 2, {{BA, {2}}}}}},
        // A pair, its numbers in the order drawn on each wheel.
        {{1, 2}, Tutte, {{4, 1, {{BA, {2}}, {NA, {1}}}}, {2, 1, {{BA, {1, 2}}, {NA, {2}}}},
                         {1, 2, {{BA, {1, 2}}}}}},
        // Position 5 only: 1 at Napoli's fifth place in draw 4, 2 at Bari's fifth place in draw 2.
        {{1, 2}, posizioni({5}), {{4, 1, {{NA, {1}}}}, {2, 1, {{BA, {2}}}}, {2, 3, {{BA, {2}}}}}},
        // A number that never came out in the windows; an empty formation.
        {{90}, Tutte, {{0, 0, {}}, {0, 0, {}}, {0, 0, {}}}},
        {{}, Tutte, {{0, 0, {}}, {0, 0, {}}, {0, 0, {}}}},
    };
    for (const auto &c : casi) {
        Maschera90 m = 0;
        for (int n : c.formazione) m |= bitNumero(n);
        const std::vector<UscitaCiclo> u =
            verificaFormazione(archivioCinque(), cicli, ruote({BA, NA}), c.p, m);
        ASSERT_EQ(u.size(), 3u);
        for (size_t k = 0; k < 3; ++k) {
            const Atteso &a = c.attesi[k];
            EXPECT_EQ(u[k].estrazione, a.estrazione) << "ciclo " << k + 1;
            EXPECT_EQ(u[k].colpo, a.colpo) << "ciclo " << k + 1;
            EXPECT_EQ(u[k].positivo(), a.estrazione != 0);
            EXPECT_EQ(u[k].ruoteUscite(), int(a.ruote.size())) << "ciclo " << k + 1;
            for (const auto &[w, numeri] : a.ruote) {
                ASSERT_EQ(u[k].quanti[w], int(numeri.size())) << "ciclo " << k + 1 << " ruota " << w;
                for (size_t i = 0; i < numeri.size(); ++i) EXPECT_EQ(u[k].numeri[w][i], numeri[i]);
            }
        }
    }
    // A window past the last draw: draw 6 holds nothing and never gives a hit.
    EXPECT_FALSE(
        primaUscita(archivioCinque(), {1, 6, 7, 8}, ruote({BA, NA}), Tutte, bitNumero(1)).positivo());
}
