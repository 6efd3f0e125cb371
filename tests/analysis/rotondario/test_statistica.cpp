#include "analysis/rotondario/StatisticaFormula.h"
#include <gtest/gtest.h>

using namespace rotondario;

namespace {

// Bari drives everything; draw 5 has only Roma, so its Bari cells hold no number.
ArchivioDiProva fixture()
{
    ArchivioDiProva a;
    a.estrazione("01/01/2023", {{BA, {5, 61, 62, 63, 64}}})      // 1: detection, x = 5 + 10
        .estrazione("03/01/2023", {{BA, {50, 71, 72, 73, 74}}})  // 2: detection, x = 60
        .estrazione("05/01/2023", {{BA, {1, 2, 3, 4, 6}}})       // 3
        .estrazione("07/01/2023", {{BA, {7, 20, 8, 15, 9}}})     // 4: 15 and 20
        .estrazione("10/01/2023", {{RO, {15, 20, 30, 40, 60}}})  // 5: Bari not drawn
        .estrazione("12/01/2023", {{BA, {11, 12, 13, 14, 16}}})  // 6
        .estrazione("14/01/2023", {{BA, {40, 1, 30, 2, 3}}})     // 7: 40 and 30
        .estrazione("17/01/2023", {{BA, {60, 20, 30, 40, 1}}});  // 8
    return a;
}

FormulaElenco formula()
{
    FormulaElenco f;
    f.formula = {BA, 1, 10, indiceOperazione('+'), BA};
    f.compagni = {20, 30, 40};
    f.valida = true;
    return f;
}

std::vector<Ciclo> cicli()
{
    return {
        {1, 1, 2, 1, 3},   // plays 3..5: ambata, ambo 1 and quartina at 4
        {2, 2, 5, 2, 6},   // plays 6..8: only AB2 and ABQ at 7
        {3, 5, 5, 5, 6},   // detection wheel not drawn: no forecast
        {4, 8, 8, 8, 9},   // plays after the archive
    };
}

}   // namespace

TEST(Statistica, OgniCicloAlPrimoColpoVincente)
{
    const ArchivioDiProva a = fixture();
    const auto esiti = valutaFormula(a, cicli(), formula(), 3, 8);
    ASSERT_EQ(esiti.size(), 4u);

    EXPECT_EQ(esiti[0].valore, 15);
    EXPECT_EQ(esiti[0].colpo, 2);
    EXPECT_EQ(esiti[0].estrazione, 4);
    EXPECT_TRUE(esiti[0].ambata);
    EXPECT_EQ(esiti[0].ambo1.testo(), " 20 15");     // drawn order
    EXPECT_EQ(esiti[0].ambo2.testo(), "");
    EXPECT_EQ(esiti[0].quartina.testo(), " 20 15");

    EXPECT_EQ(esiti[1].valore, 60);
    EXPECT_EQ(esiti[1].colpo, 2);
    EXPECT_FALSE(esiti[1].ambata);
    EXPECT_EQ(esiti[1].ambo2.testo(), "");           // 60 itself was not drawn at 7
    EXPECT_EQ(esiti[1].quartina.testo(), " 40 30");

    EXPECT_EQ(esiti[2].valore, 0);           // no number at the detection draw, no forecast
    EXPECT_FALSE(esiti[2].positivo());
    EXPECT_FALSE(esiti[3].positivo());       // nothing comes out after the last draw
}

TEST(Statistica, StopRiferimentoEscludeLeEstrazioniSuccessive)
{
    const ArchivioDiProva a = fixture();
    // Reference at 3: with the stop, draw 4 is never tested and cycle 1 is negative.
    EXPECT_FALSE(valutaFormula(a, cicli(), formula(), 3, limiteFinestra(a, true, 3))[0].positivo());
    EXPECT_EQ(valutaFormula(a, cicli(), formula(), 3, limiteFinestra(a, false, 3))[0].colpo, 2);
    // A play window of 1 ends before the hit.
    EXPECT_FALSE(valutaFormula(a, cicli(), formula(), 1, 8)[0].positivo());
}

TEST(Statistica, CompagnoVuotoOUgualeAllAmbataNonFaAmbo)
{
    const ArchivioDiProva a = fixture();
    FormulaElenco f = formula();
    f.compagni = {15, 0, 0};   // AB1 equal to the cycle's ambata, AB2 and ABQ empty
    const auto esiti = valutaFormula(a, cicli(), f, 3, 8);
    EXPECT_TRUE(esiti[0].ambata);
    EXPECT_EQ(esiti[0].ambo1.testo(), "");
    EXPECT_EQ(esiti[0].ambo2.testo(), "");
    EXPECT_EQ(esiti[0].quartina.testo(), "");        // only one quartina number came out
    // 30 and 40 are no longer companions: the cycle waits for its ambata in draw 8.
    EXPECT_EQ(esiti[1].colpo, 3);
    EXPECT_TRUE(esiti[1].ambata);
    EXPECT_EQ(esiti[1].quartina.testo(), "");
}

TEST(Statistica, RigaSenzaFormulaNonValutaNulla)
{
    const ArchivioDiProva a = fixture();
    const auto esiti = valutaFormula(a, cicli(), FormulaElenco{}, 3, 8);
    ASSERT_EQ(esiti.size(), 4u);
    for (const EsitoCiclo &e : esiti) {
        EXPECT_EQ(e.valore, 0);
        EXPECT_FALSE(e.positivo());
    }
}

TEST(Statistica, UltimeNegativeContaSoloICicliPiuRecenti)
{
    auto esiti = [](std::initializer_list<int> colpi) {
        std::vector<EsitoCiclo> v;
        for (int c : colpi) v.push_back(EsitoCiclo{.colpo = c});
        return v;
    };
    struct { std::vector<EsitoCiclo> e; int n; bool atteso; } casi[] = {
        {esiti({0, 0, 3, 1}), 2, true},
        {esiti({0, 2, 0, 0}), 2, false},
        {esiti({0, 0, 0, 0}), 4, false},    // the oldest cycle is never counted
        {esiti({0, 0, 0, 0}), 3, true},
        {esiti({5, 5}), 0, true},
        {esiti({5, 5}), -3, true},
        {esiti({}), 1, false},
    };
    for (const auto &c : casi) EXPECT_EQ(ultimeNegative(c.e, c.n), c.atteso) << c.n;
}

TEST(Statistica, FormulaSvolta)
{
    struct { char op; int n, f; const char *numero, *operazione, *formula, *risultato; } casi[] = {
        {'+', 12, 30, "12", "Somma", "12 + 30", "42"},
        {'-', 45, 45, "45", "Sottrazione", "ABS (45 - 45)", "90"},
        {'X', 45, 2, "45", "Moltiplicazione", "45 X 2", "90"},
        {'F', 12, 30, "12", "Somma + Figura", "12 + 30 +3", "45"},
        {'C', 12, 30, "12", "Somma + Cadenza", "12 + 30 +2", "44"},
        {'V', 12, 30, "12", "Somma + Vertibile", "12 + 30 +21", "63"},
        {'+', 0, 30, "", "Somma", "", ""},    // the shown draw holds no number there
        {'?', 12, 30, "", "?", "", ""},       // no operation: nothing worked out
    };
    for (auto c : casi) {
        const FormulaSvolta s = svolgiFormula(QChar(c.op), c.n, c.f);
        EXPECT_EQ(s.numero, c.numero);
        EXPECT_EQ(s.operazione, c.operazione);
        EXPECT_EQ(s.fisso, QString::number(c.f));
        EXPECT_EQ(s.formula, c.formula);
        EXPECT_EQ(s.risultato, c.risultato);
    }
}
