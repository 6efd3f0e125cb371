// The ambetti of the chosen numbers and their hits, on hand-made and random archives.
#include "ArchivioCasuale.h"
#include "analysis/ciclo2/Ambetti.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <random>

using namespace ciclo2;

namespace {

SceltaRuote ruote(std::initializer_list<int> scelte)
{
    SceltaRuote r{};
    for (int w : scelte) r[size_t(w)] = true;
    return r;
}

SceltaPosizioni posizioni(std::initializer_list<int> scelte)
{
    SceltaPosizioni p{};
    for (int q : scelte) p[size_t(q)] = true;
    return p;
}

std::string testo(const std::vector<Ambetto> &ambetti)
{
    std::string s;
    for (const Ambetto &a : ambetti) {
        if (!s.empty()) s += ' ';
        s += std::to_string(a.primo) + '-' + std::to_string(a.secondo) + ':' + std::to_string(a.n1) +
             '-' + std::to_string(a.n2);
    }
    return s;
}

} // namespace

TEST(Ambetti, VicinoSulCerchioDeiNovanta)
{
    struct { int n, dopo, prima; } casi[] = {{1, 2, 90}, {2, 3, 1}, {45, 46, 44}, {89, 90, 88}, {90, 1, 89}};
    for (const auto &c : casi) {
        EXPECT_EQ(successivo(c.n), c.dopo) << c.n;
        EXPECT_EQ(precedente(c.n), c.prima) << c.n;
    }
}

TEST(Ambetti, CostruitiDaiNumeriScelti)
{
    struct { std::vector<int> scelti; std::string attesi; } casi[] = {
        {{10, 20}, "1-2:10-21 1-2:10-19 1-2:20-11 1-2:20-9"},
        // 1 beside 90 + 1 and 90 beside 1 - 1 would pair a number with itself.
        {{1, 90}, "1-2:1-89 1-2:90-2"},
        {{5, 6}, "1-2:5-7 1-2:6-4"},
        // 5-7, 5-6 and 6-7 are pairs of chosen numbers.
        {{5, 6, 7}, "1-2:6-4 1-3:5-8 1-3:7-4 2-3:6-8"},
        // 10-21 comes again under 1-3 and is not listed twice.
        {{10, 20, 22}, "1-2:10-21 1-2:10-19 1-2:20-11 1-2:20-9 1-3:10-23 1-3:22-11 1-3:22-9 "
                       "2-3:20-23 2-3:20-21 2-3:22-21 2-3:22-19"},
        {{44}, ""},
        {{}, ""},
    };
    for (const auto &c : casi) EXPECT_EQ(testo(costruisciAmbetti(c.scelti)), c.attesi);

    // Ten numbers far apart: 45 pairs of four ambetti each.
    std::vector<int> dieci;
    for (int i = 0; i < 10; ++i) dieci.push_back(1 + 9 * i);
    EXPECT_EQ(costruisciAmbetti(dieci).size(), 180u);
}

TEST(Ambetti, UnColpoVuoleEntrambiINumeriSullaStessaRuota)
{
    ArchivioDiProva p;
    p.estrazione("01/01/2020", {{BA, {6, 30, 4, 31, 32}}, {NA, {5, 8, 40, 41, 42}}, {RO, {7, 50, 51, 52, 53}}});
    p.estrazione("02/01/2020", {{BA, {7, 60, 61, 62, 63}}, {NA, {4, 64, 65, 66, 67}}});
    const std::vector<Ambetto> ambetti = costruisciAmbetti({5, 6, 7});   // 6-4 5-8 7-4 6-8
    const std::vector<Maschera90> coppie = coppieAmbetti(ambetti);
    struct { int e; SceltaRuote r; SceltaPosizioni p; std::vector<std::pair<int, int>> attesi; } casi[] = {
        // Ambetti in order, then wheels: 6-4 on Bari, 5-8 on Napoli.
        {1, ruote({BA, NA, RO}), posizioni({1, 2, 3, 4, 5}), {{0, BA}, {1, NA}}},
        // 4 drawn third on Bari: with positions 1 and 2 only, 6-4 is no hit.
        {1, ruote({BA, NA}), posizioni({1, 2}), {{1, NA}}},
        {1, ruote({RO}), posizioni({1, 2, 3, 4, 5}), {}},
        // 7 and 4 on two different wheels.
        {2, ruote({BA, NA}), posizioni({1, 2, 3, 4, 5}), {}},
        // Draws outside the archive.
        {0, ruote({BA, NA}), posizioni({1, 2, 3, 4, 5}), {}},
        {3, ruote({BA, NA}), posizioni({1, 2, 3, 4, 5}), {}},
    };
    for (const auto &c : casi) {
        std::vector<ColpoAmbetto> colpi;
        ambettiUsciti(p, c.e, 4, c.r, c.p, coppie, colpi);
        ASSERT_EQ(colpi.size(), c.attesi.size()) << c.e;
        for (size_t i = 0; i < colpi.size(); ++i) {
            EXPECT_EQ(colpi[i].ambetto, c.attesi[i].first);
            EXPECT_EQ(colpi[i].ruota, c.attesi[i].second);
            EXPECT_EQ(colpi[i].estrazione, c.e);
            EXPECT_EQ(colpi[i].colpo, 4);
        }
    }
    // A pair that is not two distinct numbers never comes out.
    std::vector<ColpoAmbetto> colpi;
    ambettiUsciti(p, 1, 1, ruote({BA}), posizioni({1, 2, 3, 4, 5}),
                  coppieAmbetti({{0, 0, 6, 6}, {0, 0, 6, 0}, {0, 0, 6, 91}}), colpi);
    EXPECT_TRUE(colpi.empty());

    // The same two numbers listed twice, in either order: each listing is a hit of its own.
    std::vector<ColpoAmbetto> doppi;
    ambettiUsciti(p, 1, 1, ruote({BA, NA}), posizioni({1, 2, 3, 4, 5}),
                  coppieAmbetti({{0, 0, 6, 4}, {0, 0, 5, 8}, {0, 0, 4, 6}}), doppi);
    const std::pair<int, int> attesi[] = {{0, BA}, {1, NA}, {2, BA}};
    ASSERT_EQ(doppi.size(), std::size(attesi));
    for (size_t i = 0; i < doppi.size(); ++i) {
        EXPECT_EQ(doppi[i].ambetto, attesi[i].first);
        EXPECT_EQ(doppi[i].ruota, attesi[i].second);
    }
}

// The rule as written: every draw of every window, every ambetto, every chosen wheel, counting the
// chosen positions that hold either number; a count above 1 is a hit.
TEST(Ambetti, ComeIlConteggioLetteraleSuArchiviCasuali)
{
    std::mt19937 caso(12);
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
    for (int prova = 0; prova < 25; ++prova) {
        const ArchivioEstrazioni a = archivioCasuale(caso, tra(1, 50), 14);
        const int n = a.numeroEstrazioni();
        const auto cicli = tagliaCicliConSalto(tra(1, n), tra(1, 6), tra(0, 2), tra(1, 9), tra(1, 8));
        SceltaRuote r{};
        for (bool &w : r) w = tra(0, 2) > 0;
        SceltaPosizioni p{};
        for (int q = 1; q <= 5; ++q) p[size_t(q)] = tra(0, 3) > 0;
        std::vector<int> scelti;
        for (int i = 0, quanti = tra(1, 10); i < quanti; ++i) {
            const int x = tra(1, 15);
            if (std::find(scelti.begin(), scelti.end(), x) == scelti.end()) scelti.push_back(x);
        }
        std::sort(scelti.begin(), scelti.end());
        const std::vector<Ambetto> ambetti = costruisciAmbetti(scelti);
        const auto colpi = verificaAmbetti(a, cicli, r, p, ambetti);

        ASSERT_EQ(colpi.size(), cicli.size());
        for (size_t k = 0; k < cicli.size(); ++k) {
            std::vector<ColpoAmbetto> attesi;
            for (int d = cicli[k].inizio; d <= cicli[k].gioco; ++d)
                for (int i = 0; i < int(ambetti.size()); ++i)
                    for (int w = 0; w < NumeroRuote; ++w) {
                        if (!r[size_t(w)]) continue;
                        int quanti = 0;
                        for (int q = 1; q <= 5; ++q) {
                            const int x = a.numero(d, w, q);
                            if (p[size_t(q)] && x != 0 && (x == ambetti[size_t(i)].n1 || x == ambetti[size_t(i)].n2))
                                ++quanti;
                        }
                        if (quanti > 1) attesi.push_back({d, d - cicli[k].inizio + 1, w, i});
                    }
            ASSERT_EQ(colpi[k].size(), attesi.size()) << "prova " << prova << " ciclo " << k;
            for (size_t i = 0; i < attesi.size(); ++i) {
                EXPECT_EQ(colpi[k][i].estrazione, attesi[i].estrazione);
                EXPECT_EQ(colpi[k][i].colpo, attesi[i].colpo);
                EXPECT_EQ(colpi[k][i].ruota, attesi[i].ruota);
                EXPECT_EQ(colpi[k][i].ambetto, attesi[i].ambetto);
            }
        }

        // After the reference: draws past the last one are passed over, their places counted.
        const int da = tra(1, n + 3), fino = da + tra(0, 5);
        const auto dopo = ambettiNelleEstrazioni(a, da, fino, r, p, ambetti);
        int attesi = 0;
        for (const auto &c : dopo) {
            EXPECT_GE(c.estrazione, da);
            EXPECT_LE(c.estrazione, std::min(fino, n));
            EXPECT_EQ(c.colpo, c.estrazione - da + 1);
        }
        for (int d = da; d <= std::min(fino, n); ++d) {
            std::vector<ColpoAmbetto> v;
            ambettiUsciti(a, d, d - da + 1, r, p, coppieAmbetti(ambetti), v);
            attesi += int(v.size());
        }
        EXPECT_EQ(int(dopo.size()), attesi);
    }
}
