#include "analysis/rotondario/Accoppiamenti.h"
#include <gtest/gtest.h>
#include <set>

using namespace rotondario;

namespace {

NumeriUsciti numeri(std::initializer_list<int> n)
{
    NumeriUsciti u;
    for (int x : n) u.numeri[u.quanti++] = x;
    return u;
}

EsitoCiclo esito(int colpo, bool ambata = false, NumeriUsciti ambo1 = {}, NumeriUsciti ambo2 = {},
                 NumeriUsciti quartina = {})
{
    EsitoCiclo e;
    e.colpo = colpo;
    e.ambata = ambata;
    e.ambo1 = ambo1;
    e.ambo2 = ambo2;
    e.quartina = quartina;
    return e;
}

}   // namespace

TEST(Accoppiamenti, ContaSoloLaFormulaUscitaPrima)
{
    // Cycle 1: the second comes out first. Cycle 2: same draw, each with its ambata.
    // Cycle 3: both negative. Cycle 4: only the first, ambata and ambo 1 in the same draw.
    const FormulaValutata f1{1, {esito(3, true, {}, {}, numeri({5, 6})), esito(2, true), esito(0),
                                 esito(1, true, numeri({7, 8}), {}, numeri({7, 8}))}};
    const FormulaValutata f2{2, {esito(1, false, {}, numeri({9, 10}), numeri({9, 10})), esito(2, true), esito(0),
                                 esito(0)}};
    const auto coppie = accoppiaFormule({f1, f2});
    ASSERT_EQ(coppie.size(), 1u);
    const Coppia &c = coppie[0];
    EXPECT_EQ(c.prima, 1);
    EXPECT_EQ(c.seconda, 2);
    EXPECT_EQ(c.presenze, 3);
    EXPECT_EQ(c.ambate, 3);      // 2 in the shared draw + 1 in cycle 4
    EXPECT_EQ(c.ambi, 2);        // ambo 2 of the second in cycle 1, ambo 1 of the first in cycle 4
    EXPECT_EQ(c.quartine, 2);
}

TEST(Accoppiamenti, OgniCoppiaUnaVoltaOrdinataPerPresenze)
{
    std::vector<FormulaValutata> formule;
    for (int riga = 1; riga <= 100; ++riga) {
        FormulaValutata f{riga, std::vector<EsitoCiclo>(50)};
        // Formula r comes out in its first r % 7 cycles.
        for (int k = 0; k < riga % 7; ++k) f.esiti[k] = esito(1, true);
        formule.push_back(f);
    }
    std::vector<int> avanzamenti;
    const auto coppie = accoppiaFormule(formule, [&](int v) { avanzamenti.push_back(v); });
    ASSERT_EQ(coppie.size(), 4950u);
    EXPECT_EQ(avanzamenti.size(), 99u);
    EXPECT_EQ(avanzamenti.back(), 99);
    std::set<std::pair<int, int>> viste;
    for (size_t k = 0; k < coppie.size(); ++k) {
        EXPECT_LT(coppie[k].prima, coppie[k].seconda);
        EXPECT_TRUE(viste.insert({coppie[k].prima, coppie[k].seconda}).second);
        EXPECT_EQ(coppie[k].presenze, std::max(coppie[k].prima % 7, coppie[k].seconda % 7));
        if (k > 0) {
            EXPECT_GE(coppie[k - 1].presenze, coppie[k].presenze);
            // equal keys keep the order in which the pairs were formed
            if (coppie[k - 1].presenze == coppie[k].presenze)
                EXPECT_LT(std::pair(coppie[k - 1].prima, coppie[k - 1].seconda),
                          std::pair(coppie[k].prima, coppie[k].seconda));
        }
    }
}

TEST(Accoppiamenti, MenoDiDueFormuleNessunaCoppia)
{
    EXPECT_TRUE(accoppiaFormule({}).empty());
    EXPECT_TRUE(accoppiaFormule({FormulaValutata{1, {esito(1, true)}}}).empty());
}
