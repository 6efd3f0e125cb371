// The counts of "Gli ambi nei cicli" on archives small enough to work every count by hand, and
// against the rule read literally on a random archive.
#include "analysis/cicliambi/AmbiNeiCicli.h"
#include "analysis/cicliambi/EsitiAmbi.h"
#include <gtest/gtest.h>
#include <random>

using namespace cicliambi;

namespace {

struct Atteso
{
    int numero, inizio, fine;
};

std::vector<Atteso> comeTabella(const std::vector<CicloAmbi> &cicli)
{
    std::vector<Atteso> t;
    for (const CicloAmbi &c : cicli) t.push_back({c.numero, c.inizio, c.fine});
    return t;
}

bool operator==(const Atteso &a, const Atteso &b)
{
    return a.numero == b.numero && a.inizio == b.inizio && a.fine == b.fine;
}

void PrintTo(const Atteso &a, std::ostream *os) { *os << a.numero << ':' << a.inizio << '-' << a.fine; }

InsiemeNumeri insieme(std::initializer_list<int> numeri)
{
    InsiemeNumeri s{};
    for (int n : numeri) s[size_t(n)] = true;
    return s;
}

InsiemeNumeri tutti()
{
    InsiemeNumeri s{};
    s.fill(true);
    s[0] = false;
    return s;
}

std::array<bool, NumeroRuote> ruote(std::initializer_list<int> scelte)
{
    std::array<bool, NumeroRuote> r{};
    for (int w : scelte) r[size_t(w)] = true;
    return r;
}

// Four draws: the ambo 1-2 on Bari and Roma in draw 1 and on Bari in draw 2, on Napoli in draw 3;
// 3-4 on Bari in draw 1 and on Bari and Roma in draw 4; 1-3 and 1-4 on Bari in draw 1 and on Roma
// in draw 4.
const ArchivioEstrazioni &quattroEstrazioni()
{
    static const ArchivioEstrazioni a = ArchivioDiProva()
                                  .estrazione("02/01/2020", {{BA, {1, 2, 3, 4, 5}}, {RO, {1, 2, 10, 11, 12}}})
                                  .estrazione("04/01/2020", {{BA, {1, 2, 30, 31, 32}}, {RO, {40, 41, 42, 43, 44}}})
                                  .estrazione("07/01/2020", {{BA, {50, 51, 52, 53, 54}}, {NA, {1, 2, 60, 61, 62}}})
                                  .estrazione("09/01/2020", {{BA, {3, 4, 70, 71, 72}}, {RO, {3, 4, 1, 80, 81}}})
                                  .estrazioni();
    return a;
}

} // namespace

TEST(TaglioCicli, IndietroDalRiferimentoFinoAllIndiceZero)
{
    struct { int riferimento, durata, cicli; std::vector<Atteso> attesi; } casi[] = {
        {100, 18, 3, {{1, 83, 100}, {2, 65, 82}, {3, 47, 64}}},
        // Reference 35: the second cycle begins on index 0, which holds no draw.
        {35, 18, 15, {{1, 18, 35}, {2, 0, 17}}},
        // A cycle that would begin below index 0 begins on it.
        {30, 18, 15, {{1, 13, 30}, {2, 0, 12}}},
        {1, 60, 100, {{1, 0, 1}}},
        {18, 18, 5, {{1, 1, 18}}},
        // Durata 1: cycle k is the draw Riferimento - k + 1.
        {5, 1, 3, {{1, 5, 5}, {2, 4, 4}, {3, 3, 3}}},
        {2, 1, 15, {{1, 2, 2}, {2, 1, 1}}},
        {0, 18, 15, {}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(comeTabella(tagliaCicliContigui(c.riferimento, c.durata, c.cicli)), c.attesi)
            << c.riferimento << ' ' << c.durata << ' ' << c.cicli;
}

TEST(ColpiAmbi, UnColpoPerEstrazioneERuotaScelta)
{
    const auto cicli = tagliaCicliContigui(4, 2, 3);   // 3..4, 1..2, and no third cycle
    struct { std::array<bool, NumeroRuote> ruote; Ambo ambo; std::array<int, 3> colpi; int cc, np; } casi[] = {
        // Bari and Roma in the same draw count 2; Napoli is not chosen.
        {ruote({BA, RO}), {1, 2}, {0, 3, 0}, 1, 3},
        {ruote({BA, RO, NA}), {1, 2}, {1, 3, 0}, 2, 4},
        {ruote({BA, RO}), {1, 3}, {1, 1, 0}, 2, 2},
        {ruote({BA, RO}), {1, 4}, {1, 1, 0}, 2, 2},
        {ruote({BA, RO}), {2, 3}, {0, 1, 0}, 1, 1},
        {ruote({BA, RO}), {3, 4}, {2, 1, 0}, 2, 3},
        {ruote({RO}), {3, 4}, {1, 0, 0}, 1, 1},
        {ruote({}), {1, 2}, {0, 0, 0}, 0, 0},
    };
    for (const auto &c : casi) {
        const ColpiAmbi r = contaColpi(quattroEstrazioni(), cicli, 3, c.ruote, {c.ambo});
        ASSERT_EQ(r.ambi.size(), 1u);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(r.colpo(0, k), c.colpi[size_t(k - 1)]) << c.ambo.n1 << '-' << c.ambo.n2 << ' ' << k;
        EXPECT_EQ(r.cc[0], c.cc) << c.ambo.n1 << '-' << c.ambo.n2;
        EXPECT_EQ(r.np[0], c.np) << c.ambo.n1 << '-' << c.ambo.n2;
    }
}

TEST(ColpiAmbi, DurataUnoContaEstrazionePerEstrazione)
{
    const ColpiAmbi r = contaColpi(quattroEstrazioni(), tagliaCicliContigui(4, 1, 5), 5, ruote({BA, RO}),
                                   ambiDeiNumeri(insieme({1, 2, 3, 4})));
    ASSERT_EQ(r.ambi.size(), 6u);
    EXPECT_EQ(r.ambi[0], (Ambo{1, 2}));
    EXPECT_EQ(r.ambi[5], (Ambo{3, 4}));
    // (1, 2): draw 2 is cycle 3, draw 1 cycle 4; the fifth cycle has no draw.
    const std::array<int, 5> unoDue{0, 0, 1, 2, 0}, treQuattro{2, 0, 0, 1, 0};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(r.colpo(0, k), unoDue[size_t(k - 1)]) << k;
        EXPECT_EQ(r.colpo(5, k), treQuattro[size_t(k - 1)]) << k;
    }
}

TEST(ColpiAmbi, LeEstrazioniDopoIlRiferimentoNonContano)
{
    const ColpiAmbi r = contaColpi(quattroEstrazioni(), tagliaCicliContigui(3, 3, 2), 2, ruote({BA, RO}), {{3, 4}});
    EXPECT_EQ(r.colpo(0, 1), 1);   // draw 1 only; draw 4 lies after the reference
    EXPECT_EQ(r.np[0], 1);
}

TEST(ColpiAmbi, UnaRuotaCheRipeteUnNumeroSiContaAllaLettera)
{
    // Exactly two of the five numbers must be one of the ambo's numbers.
    const ArchivioEstrazioni a = ArchivioDiProva().estrazione("02/01/2020", {{BA, {5, 5, 7, 8, 9}}});
    const ColpiAmbi r = contaColpi(a, tagliaCicliContigui(1, 1, 1), 1, ruote({BA}),
                                   {{5, 7}, {5, 6}, {5, 90}, {7, 8}, {8, 9}, {1, 2}, {1, 5}});
    const int attesi[] = {0, 1, 1, 1, 1, 0, 1};
    for (size_t i = 0; i < r.ambi.size(); ++i)
        EXPECT_EQ(r.np[i], attesi[i]) << r.ambi[i].n1 << '-' << r.ambi[i].n2;
}

TEST(InsiemiDiAmbi, NumeriCapogiocoEDueElenchi)
{
    EXPECT_EQ(ambiDeiNumeri(insieme({50, 5, 7})), (std::vector<Ambo>{{5, 7}, {5, 50}, {7, 50}}));
    EXPECT_TRUE(ambiDeiNumeri(insieme({5})).empty());
    EXPECT_EQ(ambiDeiNumeri(tutti()).size(), 4005u);

    const std::vector<Ambo> cg = ambiDelCapogioco(7);
    ASSERT_EQ(cg.size(), 89u);
    EXPECT_EQ(cg.front(), (Ambo{1, 7}));
    EXPECT_EQ(cg[5], (Ambo{6, 7}));
    EXPECT_EQ(cg[6], (Ambo{7, 8}));
    EXPECT_EQ(cg.back(), (Ambo{7, 90}));
    EXPECT_EQ(std::count(cg.begin(), cg.end(), Ambo{7, 50}), 1);
    EXPECT_EQ(ambiDelCapogioco(1).front(), (Ambo{1, 2}));
    EXPECT_TRUE(ambiDelCapogioco(0).empty());

    struct { InsiemeNumeri primo, secondo; std::vector<Ambo> attesi; } casi[] = {
        {insieme({5}), insieme({5, 7}), {{5, 7}}},
        {insieme({7}), insieme({5}), {{5, 7}}},
        {insieme({5, 7}), insieme({5, 7}), {{5, 7}}},
        {insieme({5, 7}), insieme({}), {}},
        {insieme({1, 90}), insieme({2, 89}), {{1, 2}, {1, 89}, {2, 90}, {89, 90}}},
    };
    for (const auto &c : casi) EXPECT_EQ(ambiDeiDueElenchi(c.primo, c.secondo), c.attesi);
    EXPECT_EQ(ambiDeiDueElenchi(tutti(), tutti()), ambiDeiNumeri(tutti()));

    std::vector<int> passi;
    ambiDelCapogioco(7, [&](int a) { passi.push_back(a); });
    ASSERT_EQ(passi.size(), 89u);
    EXPECT_EQ(passi.front(), 1);
    EXPECT_EQ(passi.back(), 89);
}

TEST(InsiemiDiAmbi, Formazioni)
{
    struct { char tipo; int valore; std::vector<int> attesi; } casi[] = {
        {'D', 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 90}},
        {'D', 3, {30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
        {'D', 9, {}},
        {'C', 0, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {'C', 7, {7, 17, 27, 37, 47, 57, 67, 77, 87}},
        {'F', 0, {}},
        {'F', 4, {4, 13, 22, 31, 40, 49, 58, 67, 76, 85}},
        {'F', 9, {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}},
        {'X', 1, {}},
    };
    for (const auto &c : casi) {
        const InsiemeNumeri s = numeriFormazione(c.tipo, c.valore);
        std::vector<int> scelti;
        for (int n = 1; n <= 90; ++n)
            if (s[size_t(n)]) scelti.push_back(n);
        EXPECT_EQ(scelti, c.attesi) << c.tipo << c.valore;
    }
}

// The rule as the counting was first written: every ambo, every cycle, every draw, every chosen
// wheel, counting the numbers equal to either of the ambo's; for every ambo and for a short list,
// and for one wheel at a time.
TEST(ColpiAmbi, ComeIlConteggioLetteraleSuUnArchivioCasuale)
{
    std::mt19937 caso(14);
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
    for (int prova = 0; prova < 20; ++prova) {
        ArchivioEstrazioni a;
        const int estrazioni = tra(1, 40);
        for (int d = 1; d <= estrazioni; ++d) {
            NumeriEstrazione numeri{};
            for (int w = 0; w < NumeroRuote; ++w) {
                const int dado = tra(0, 9);
                for (int p = 0; p < 5; ++p)
                    // Small numbers so that ambi repeat; now and then a wheel not drawn or a repeat.
                    numeri[size_t(w)][size_t(p)] = dado == 0 ? 0 : dado == 1 && p == 1 ? numeri[size_t(w)][0]
                                                                                     : tra(1, 12);
            }
            a.aggiungi(QStringLiteral("01/01/2000"), numeri);
        }
        const int riferimento = tra(1, estrazioni), durata = tra(1, 7), numeroCicli = tra(1, 9);
        std::array<bool, NumeroRuote> scelte{};
        for (bool &w : scelte) w = tra(0, 2) > 0;
        const auto cicli = tagliaCicliContigui(riferimento, durata, numeroCicli);
        // Every ambo, and a short list as a selection brings (an ambo listed twice now and then).
        std::vector<Ambo> pochi;
        for (int k = tra(1, 32); k > 0; --k) {
            const int n1 = tra(1, 12);
            pochi.push_back(!pochi.empty() && tra(0, 5) == 0 ? pochi.front() : Ambo{n1, tra(n1 + 1, 13)});
        }
        for (const std::vector<Ambo> &elenco : {ambiDeiNumeri(tutti()), pochi}) {
            const ColpiAmbi r = contaColpi(a, cicli, numeroCicli, scelte, elenco);

            ASSERT_EQ(r.ambi, elenco);
            for (size_t i = 0; i < r.ambi.size(); ++i) {
                const Ambo x = r.ambi[i];
                int cc = 0, np = 0;
                for (int k = 1; k <= numeroCicli; ++k) {
                    int colpi = 0;
                    if (k <= int(cicli.size()))
                        for (int d = cicli[size_t(k - 1)].inizio; d <= cicli[size_t(k - 1)].fine; ++d)
                            for (int w = 0; w < NumeroRuote; ++w) {
                                if (!scelte[size_t(w)]) continue;
                                int uguali = 0;
                                for (int p = 1; p <= 5; ++p) {
                                    const int n = a.numero(d, w, p);
                                    uguali += n == x.n1 || n == x.n2;
                                }
                                colpi += uguali == 2;
                            }
                    ASSERT_EQ(r.colpo(int(i), k), colpi) << "prova " << prova << ' ' << x.n1 << '-' << x.n2 << " ciclo " << k;
                    cc += colpi > 0;
                    np += colpi;
                }
                ASSERT_EQ(r.cc[i], cc);
                ASSERT_EQ(r.np[i], np);
            }
        }

        // One wheel of one draw, for every pair of small numbers, a number with itself, and a
        // number outside 1..90.
        for (int d = 1; d <= estrazioni; ++d)
            for (int w = 0; w < NumeroRuote; ++w)
                for (int n1 = 0; n1 <= 13; ++n1)
                    for (int n2 : {n1, n1 + 1, n1 + 2, 91}) {
                        int uguali = 0;
                        for (int p = 1; p <= 5; ++p) {
                            const int n = a.numero(d, w, p);
                            uguali += n != 0 && (n == n1 || n == n2);
                        }
                        ASSERT_EQ(amboEsce(a, d, w, {n1, n2}), uguali == 2) << "prova " << prova << ' ' << n1 << '-' << n2;
                    }
    }
}
