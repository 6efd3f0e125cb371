#include "analysis/rotondario/RicercaFormule.h"
#include "ArchivioReale.h"
#include <gtest/gtest.h>

using namespace rotondario;

namespace {

Formula bari(int posizione, int valore, int operazione = 0, int gioco = BA)
{
    return {BA, posizione, valore, operazione, gioco};
}

ParametriRicerca soloBari()
{
    ParametriRicerca p;
    p.ruoteRilevazione[BA] = true;
    p.ruoteGioco[BA] = true;
    return p;
}

} // namespace

TEST(RicercaFormule, OperazioniRiduconoA1_90)
{
    // n, v, operation -> result; an archive 0 gives no result at all.
    struct { int op, n, v, atteso; } casi[] = {
        {0, 89, 1, 90}, {0, 45, 50, 5},  {1, 7, 7, 90},  {1, 3, 80, 77}, {2, 45, 2, 90},
        {2, 17, 0, 90}, {2, 13, 7, 1},   {3, 9, 0, 18},  {3, 10, 5, 16}, {4, 28, 3, 39},
        {5, 11, 0, 30}, {5, 12, 1, 34},  {5, 90, 0, 9},  {0, 0, 5, 0},   {2, 0, 0, 0},
    };
    for (auto c : casi)
        EXPECT_EQ(applicaOperazione(c.op, c.n, c.v), c.atteso) << c.op << ' ' << c.n << ' ' << c.v;
    for (int o = 0; o < NumeroOperazioni; ++o) EXPECT_EQ(indiceOperazione(segnoOperazione(o)), o);
    EXPECT_EQ(indiceOperazione('?'), -1);
}

TEST(RicercaFormule, CicliContatiAllIndietroDalRiferimento)
{
    const auto c = costruisciCicli(100, 18, 20, 3);   // Considera beyond Durata: the last draw
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].numero, 1);
    EXPECT_EQ(c[0].inizio, 83);
    EXPECT_EQ(c[0].fine, 100);
    EXPECT_EQ(c[0].considera, 100);
    EXPECT_EQ(c[0].inizioGioco, 101);
    EXPECT_EQ(c[2].inizio, 47);
    EXPECT_EQ(c[2].considera, 64);

    EXPECT_EQ(costruisciCicli(100, 18, 1, 15).size(), 5u);   // the sixth would begin at draw -7
    const auto esatti = costruisciCicli(54, 18, 1, 15);      // a multiple of Durata reaches draw 1
    ASSERT_EQ(esatti.size(), 3u);
    EXPECT_EQ(esatti.back().inizio, 1);
    EXPECT_TRUE(costruisciCicli(10, 18, 1, 15).empty());
}

// One detection draw (1, Bari 10 at position 1) and a play window from draw 2.
class ValutaCiclo : public ::testing::Test
{
protected:
    ArchivioDiProva a = ArchivioDiProva()
                            .estrazione("01/01/2020", {{BA, {10, 20, 30, 40, 50}}})
                            .estrazione("02/01/2020", {{BA, {1, 2, 3, 4, 5}}})
                            .estrazione("03/01/2020", {{BA, {20, 30, 6, 7, 8}}})
                            .estrazione("04/01/2020", {{BA, {9, 15, 20, 1, 2}}});
    Ciclo ciclo{1, 1, 1, 1, 2};
};

TEST_F(ValutaCiclo, PrimaEstrazioneVincenteNellaFinestra)
{
    // Bari position 1 (10) + 5 = 15 on Bari.
    struct {
        Compagni compagni;
        int colpi, limite, colpo;
        bool ambata;
        const char *ambo1, *ambo2, *quartina;
    } casi[] = {
        {{0, 0, 0}, 9, 99, 3, true, "", "", ""},               // 15 alone at draw 4
        {{20, 30, 40}, 9, 99, 2, false, "", "", " 20 30"},     // two of the quartina at draw 3
        {{20, 0, 0}, 9, 99, 3, true, " 15 20", "", " 15 20"},  // one companion alone is no hit
        {{0, 0, 0}, 2, 99, 0, false, "", "", ""},              // the window ends at draw 3
        {{0, 0, 0}, 9, 3, 0, false, "", "", ""},               // draws after the reference skipped
    };
    for (const auto &c : casi) {
        const EsitoCiclo e = valutaCiclo(a, ciclo, bari(1, 5), c.compagni, c.colpi, c.limite);
        EXPECT_EQ(e.valore, 15);
        EXPECT_EQ(e.colpo, c.colpo) << c.compagni[0] << ' ' << c.colpi << ' ' << c.limite;
        EXPECT_EQ(e.estrazione, c.colpo ? c.colpo + 1 : 0);
        EXPECT_EQ(e.ambata, c.ambata);
        EXPECT_EQ(e.ambo1.testo(), c.ambo1);
        EXPECT_EQ(e.ambo2.testo(), c.ambo2);
        EXPECT_EQ(e.quartina.testo(), c.quartina);
    }
}

TEST_F(ValutaCiclo, NienteOltreLArchivioENessunNumeroDaUnoZero)
{
    // A window past the last draw: nothing comes out there.
    EXPECT_FALSE(valutaCiclo(a, {1, 4, 4, 4, 5}, bari(1, 0), {9, 15, 20}, 9, 99).positivo());
    // Cagliari was not drawn: its 0 gives no number, even with companions that came out.
    Formula cagliari{CA, 1, 15, 0, BA};
    const EsitoCiclo e = valutaCiclo(a, ciclo, cagliari, {20, 30, 40}, 9, 99);
    EXPECT_EQ(e.valore, 0);
    EXPECT_FALSE(e.positivo());
    // Played on Cagliari, whose zeros are no numbers: empty companions (0) never match them.
    EXPECT_FALSE(valutaCiclo(a, ciclo, bari(1, 5, 0, CA), {0, 0, 0}, 9, 99).positivo());
}

// Five draws on Bari; Durata 1, Colpi 1, reference draw 4 with "Stop riferimento":
// cycle 1 (draw 4) plays draw 5, which is after the reference and never counts; cycle 2 (draw 3)
// plays draw 4, cycle 3 (draw 2) plays draw 3.
class RicercaPiccola : public ::testing::Test
{
protected:
    ArchivioDiProva a = ArchivioDiProva()
                            .estrazione("01/02/2020", {{BA, {1, 2, 3, 4, 5}}})
                            .estrazione("02/02/2020", {{BA, {10, 11, 12, 13, 14}}})
                            .estrazione("03/02/2020", {{BA, {20, 21, 22, 23, 24}}})
                            .estrazione("04/02/2020", {{BA, {30, 31, 32, 33, 34}}})
                            .estrazione("05/02/2020", {{BA, {40, 41, 42, 43, 44}}});
    ParametriRicerca p = [] {
        ParametriRicerca q = soloBari();
        q.riferimento = 4;
        q.numeroCicli = 3;
        q.durata = 1;
        q.considera = 1;
        q.numeroColpi = 1;
        q.elenco = 3;
        return q;
    }();
};

TEST_F(RicercaPiccola, ElencoDeiMiglioriConIlPariCheSostituisceLUltimo)
{
    // Position p with value v scores both counted cycles when 11 - p <= v <= 15 - p: 25 formulas
    // score 2. The first three tried enter; each later one replaces the last listed.
    const RisultatoRicerca r = cercaFormule(a, p);
    ASSERT_TRUE(r.ruoteScelte);
    ASSERT_EQ(r.cicli.size(), 3u);
    ASSERT_EQ(r.formule.size(), 3u);
    struct { int pos, v; } attese[] = {{5, 6}, {4, 7}, {1, 14}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.formule[i].numero, i + 1);
        EXPECT_EQ(r.formule[i].positivi, 2);
        EXPECT_EQ(r.formule[i].formula.posizione, attese[i].pos);
        EXPECT_EQ(r.formule[i].formula.valore, attese[i].v);
    }

    // 30 + 14 = 44 on draw 4 is the ambata; its hits 34 (draw 4) and 24 (draw 3) came with
    // 30..33 and 20..23, once each: the smallest numbers of equal count are the companions.
    const RigaElenco &f = r.formule[2];
    EXPECT_EQ(f.ambata, 44);
    EXPECT_EQ(f.compagni, (Compagni{20, 21, 22}));
    EXPECT_EQ(f.positiviEstesi, 2);
    // 44 never came out up to draw 4; 20, 21, 22 came out at draw 3.
    EXPECT_EQ(f.ritardi, (std::array<int, 4>{-1, 1, 1, 1}));
    EXPECT_EQ(f.sommaRitardi, 3);
    // Draw 5 brings 44: the ambata is marked, the companions are not.
    EXPECT_EQ(f.uscitoDopo, (std::array<bool, 4>{true, false, false, false}));

    // 34 + 6 and 33 + 7 both give 40; 44 once.
    ASSERT_EQ(r.previsioni.size(), 2u);
    EXPECT_EQ(r.previsioni[0].numero, 40);
    EXPECT_EQ(r.previsioni[0].formule, 2);
    EXPECT_EQ(r.previsioni[0].ritardo, 0);   // never drawn: shown as 0
    EXPECT_EQ(r.previsioni[1].numero, 44);
    EXPECT_EQ(r.previsioni[1].formule, 1);
}

TEST_F(RicercaPiccola, SenzaStopIlPrimoCicloContaELeCompagneSiVuotano)
{
    p.stopRiferimento = false;
    p.elenco = 20;
    const RisultatoRicerca r = cercaFormule(a, p);
    // Now draw 5 counts for cycle 1 too: the best formulas score all three cycles.
    EXPECT_EQ(r.formule[0].positivi, 3);
    for (const RigaElenco &f : r.formule) {
        EXPECT_GE(f.positiviEstesi, f.positivi);
        for (int c : f.compagni) EXPECT_NE(c, f.ambata);
    }
}

TEST_F(RicercaPiccola, PariSenzaCicliRestanoIPrimiEdEntraLUltimoProvato)
{
    p.riferimento = 0;   // no cycle at all: every formula scores 0
    p.elenco = 20;
    const RisultatoRicerca r = cercaFormule(a, p);
    EXPECT_TRUE(r.cicli.empty());
    ASSERT_EQ(r.formule.size(), 20u);
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(r.formule[i].formula.valore, i / 5);
        EXPECT_EQ(r.formule[i].formula.posizione, i % 5 + 1);
    }
    EXPECT_EQ(r.formule[19].formula.valore, 89);
    EXPECT_EQ(r.formule[19].formula.posizione, 5);
    EXPECT_EQ(r.formule[19].ambata, 0);
    EXPECT_TRUE(r.previsioni.empty());
}

TEST_F(RicercaPiccola, RuotaDiRilevazioneNonEstrattaNonDaPrevisioni)
{
    p.ruoteRilevazione = {};
    p.ruoteRilevazione[NZ] = true;
    const RisultatoRicerca r = cercaFormule(a, p);
    for (const RigaElenco &f : r.formule) {
        EXPECT_EQ(f.positivi, 0);
        EXPECT_EQ(f.positiviEstesi, 0);
        EXPECT_EQ(f.ambata, 0);
        EXPECT_EQ(f.ritardi[0], -1);
    }
    EXPECT_TRUE(r.previsioni.empty());
}

TEST_F(RicercaPiccola, SenzaRuoteSiCostruisconoSoloICicli)
{
    p.ruoteGioco = {};
    int chiamate = 0;
    const RisultatoRicerca r = cercaFormule(a, p, [&](int) { ++chiamate; });
    EXPECT_FALSE(r.ruoteScelte);
    EXPECT_EQ(r.cicli.size(), 3u);
    EXPECT_TRUE(r.formule.empty());
    EXPECT_EQ(chiamate, 0);
}

// On the real archive the search's counts must agree with the cycle evaluation of each formula.
class RicercaReale : public ::testing::Test
{
protected:
    static const ArchivioEstrazioni &reale() { return archivioRealeCondiviso(); }
    static void verificaConteggi(const ParametriRicerca &p, const RisultatoRicerca &r)
    {
        const ArchivioEstrazioni &a = reale();
        for (const RigaElenco &f : r.formule) {
            int p1 = 0, p2 = 0;
            for (const Ciclo &c : r.cicli) {
                p1 += valutaCiclo(a, c, f.formula, {}, p.numeroColpi, p.limiteGioco(a)).positivo();
                p2 += valutaCiclo(a, c, f.formula, f.compagni, p.numeroColpi, p.limiteGioco(a)).positivo();
            }
            EXPECT_EQ(f.positivi, p1);
            EXPECT_EQ(f.positiviEstesi, p2);
            EXPECT_GE(p2, p1);
        }
    }
};

TEST_F(RicercaReale, PredefinitiSullUltimaEstrazione)
{
    const ArchivioEstrazioni &a = reale();
    ASSERT_EQ(a.numeroEstrazioni(), 6800);
    ParametriRicerca p = soloBari();
    p.riferimento = a.numeroEstrazioni();
    std::vector<int> avanzamento;
    const RisultatoRicerca r = cercaFormule(a, p, [&](int v) { avanzamento.push_back(v); });
    ASSERT_EQ(avanzamento.size(), 90u);
    EXPECT_EQ(avanzamento.back(), 89);
    ASSERT_EQ(r.cicli.size(), 15u);
    ASSERT_EQ(r.formule.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(r.formule[i].numero, i + 1);
        if (i > 0) EXPECT_LE(r.formule[i].positivi, r.formule[i - 1].positivi);
        EXPECT_LE(r.formule[i].positivi, 14);   // cycle 1 plays after the reference: never counts
        EXPECT_EQ(r.formule[i].uscitoDopo, (std::array<bool, 4>{}));   // nothing after the last draw
    }
    verificaConteggi(p, r);
    int totale = 0;
    for (const RigaPrevisione &t : r.previsioni) totale += t.formule;
    EXPECT_EQ(totale, 30);
}

TEST_F(RicercaReale, RiferimentoAMetaArchivioConESenzaStop)
{
    const ArchivioEstrazioni &a = reale();
    ParametriRicerca p = soloBari();
    p.riferimento = 5000;
    p.ruoteGioco[NA] = p.ruoteGioco[RO] = true;
    for (bool stop : {true, false}) {
        p.stopRiferimento = stop;
        const RisultatoRicerca r = cercaFormule(a, p);
        verificaConteggi(p, r);
        for (const RigaElenco &f : r.formule) {
            // The ambata is the result for cycle 1, whose detection draw is the reference.
            EXPECT_EQ(f.ambata, risultatoFormula(a, f.formula, r.cicli.front()));
            if (f.ritardi[0] >= 0) {
                EXPECT_TRUE(a.uscito(5000 - f.ritardi[0], f.formula.ruotaGioco, f.ambata));
            }
        }
        // Later hits are marked from the draws after the reference, with the box ticked or not.
        const bool marcate = std::any_of(r.formule.begin(), r.formule.end(), [](const RigaElenco &f) {
            return f.uscitoDopo[0];
        });
        EXPECT_TRUE(marcate) << stop;
    }
}

TEST_F(RicercaReale, RitardoAmbataOrdinaPerRitardoMantenendoIlRango)
{
    const ArchivioEstrazioni &a = reale();
    ParametriRicerca p = soloBari();
    p.riferimento = 6000;
    p.ruoteRilevazione.fill(true);
    p.ritardoAmbata = true;
    p.elenco = 50;
    const RisultatoRicerca r = cercaFormule(a, p);
    ASSERT_EQ(r.formule.size(), 50u);
    std::vector<bool> visti(51);
    for (size_t i = 0; i < r.formule.size(); ++i) {
        visti[r.formule[i].numero] = true;
        if (i == 0) continue;
        const int prima = r.formule[i - 1].ritardi[0], ora = r.formule[i].ritardi[0];
        if (prima < 0) EXPECT_LT(ora, 0);   // the never-drawn ambate close the list
        else if (ora >= 0) EXPECT_LE(prima, ora);
    }
    EXPECT_EQ(std::count(visti.begin() + 1, visti.end(), true), 50);
}
