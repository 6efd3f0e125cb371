// The scan for cases on hand-made archives where every case can be found by eye.
#include "ArchivioCasi.h"
#include <gtest/gtest.h>
#include <tuple>

namespace {

// A case as "draw r1 p1 p2 r2 q1 q2", for comparing lists at a glance.
using Chiave = std::tuple<int, int, int, int, int, int, int>;
std::vector<Chiave> chiavi(const RisultatoCasi &r)
{
    std::vector<Chiave> v;
    for (const Caso &k : r.casi) v.emplace_back(k.estrazione, k.r1, k.p1, k.p2, k.r2, k.q1, k.q2);
    return v;
}

} // namespace

TEST(OpzioniOrdine, PosizioneEsattaConOrdiniOppostiERifiutata)
{
    struct { bool pe; Ordine r1, r2; bool rifiutate; } casi[] = {
        {true, {true, false}, {false, true}, true},   {true, {false, true}, {true, false}, true},
        {true, {true, true}, {true, false}, true},    {true, {true, false}, {true, false}, false},
        {true, {false, true}, {false, true}, false},  {true, {}, {}, false},
        {false, {true, false}, {false, true}, false},
    };
    for (const auto &c : casi)
        EXPECT_EQ(opzioniOrdineIncoerenti(c.pe, c.r1, c.r2), c.rifiutate)
            << c.pe << c.r1.crescenti << c.r1.decrescenti << c.r2.crescenti << c.r2.decrescenti;
}

TEST(RicercaCasi, LoStessoAmboSuDueRuote)
{
    EstrazioniDiProva e;
    e.e({{BA, {12, 5, 34, 7, 8}}, {NA, {40, 34, 41, 12, 42}}});   // 12-34 on Bari and Napoli
    e.e({{VE, {1, 2, 3, 4, 5}}, {NZ, {2, 60, 61, 62, 1}}});       // 1-2 on Venezia and Nazionale
    const RisultatoCasi r = cercaCasi(e.estrazioni(), parametriAperti(2));
    ASSERT_EQ(chiavi(r), (std::vector<Chiave>{{2, VE, 1, 2, NZ, 1, 5}, {1, BA, 1, 3, NA, 2, 4}}));
    const Caso &k = r.casi[1];
    EXPECT_EQ(std::tie(k.a, k.b, k.c, k.d), std::make_tuple(12, 34, 34, 12));
}

// Several pairs and wheels in one draw come out by first wheel, its positions, then second wheel.
TEST(RicercaCasi, OrdineDeiCasiDiUnaEstrazione)
{
    EstrazioniDiProva e;
    e.e({{BA, {1, 2, 3, 70, 71}}, {CA, {3, 2, 1, 72, 73}}, {FI, {80, 2, 81, 1, 82}}});
    const RisultatoCasi r = cercaCasi(e.estrazioni(), parametriAperti(1));
    const std::vector<Chiave> attese = {
        {1, BA, 1, 2, CA, 2, 3}, {1, BA, 1, 2, FI, 2, 4}, {1, BA, 1, 3, CA, 1, 3},
        {1, BA, 2, 3, CA, 1, 2}, {1, CA, 2, 3, FI, 2, 4},
    };
    EXPECT_EQ(chiavi(r), attese);
}

// Bari holds 12 at 1 and 34 at 4; Napoli holds the pair at the positions of each case.
TEST(RicercaCasi, PosizioneEsattaEIsotopia)
{
    struct { NumeriRuota napoli; bool libero, esatta, iso1, iso2; } casi[] = {
        {{50, 34, 51, 52, 12}, true, false, false, false},   // 34 at 2, 12 at 5
        {{12, 50, 51, 34, 52}, true, true, true, true},      // 12 at 1, 34 at 4
        {{12, 50, 51, 52, 34}, true, true, true, false},     // 12 at 1, 34 at 5
        {{50, 34, 51, 12, 52}, true, false, true, false},    // 34 at 2, 12 at 4
    };
    for (const auto &c : casi) {
        EstrazioniDiProva e;
        e.e({{BA, {12, 60, 61, 34, 62}}, {NA, c.napoli}});
        ParametriCasi p = parametriAperti(1);
        EXPECT_EQ(cercaCasi(e.estrazioni(), p).casi.size(), c.libero ? 1u : 0u);
        p.posizioneEsatta = true;
        EXPECT_EQ(cercaCasi(e.estrazioni(), p).casi.size(), c.esatta ? 1u : 0u) << c.napoli[0];
        p.posizioneEsatta = false;
        p.isotopiaAttiva = true;
        p.tipoIsotopia = 1;
        EXPECT_EQ(cercaCasi(e.estrazioni(), p).casi.size(), c.iso1 ? 1u : 0u) << c.napoli[0];
        p.tipoIsotopia = 2;
        EXPECT_EQ(cercaCasi(e.estrazioni(), p).casi.size(), c.iso2 ? 1u : 0u) << c.napoli[0];
    }
}

TEST(RicercaCasi, PosizioniScelteEAdiacenti)
{
    // Bari and Cagliari hold the same five numbers in the same order: every position pair is a case.
    EstrazioniDiProva e;
    e.e({{BA, {1, 2, 3, 4, 5}}, {CA, {1, 2, 3, 4, 5}}});
    ParametriCasi p = parametriAperti(1);
    EXPECT_EQ(cercaCasi(e.estrazioni(), p).casi.size(), 10u);
    p.posAdiacentiR1 = true;
    EXPECT_EQ(chiavi(cercaCasi(e.estrazioni(), p)),
              (std::vector<Chiave>{{1, BA, 1, 2, CA, 1, 2}, {1, BA, 2, 3, CA, 2, 3},
                                   {1, BA, 3, 4, CA, 3, 4}, {1, BA, 4, 5, CA, 4, 5}}));
    p.posAdiacentiR1 = false;
    p.posizioni[3] = false;
    EXPECT_EQ(cercaCasi(e.estrazioni(), p).casi.size(), 6u);   // pairs of 1, 2, 4, 5
    p.posizioni = {false, false, false, true, false, false};
    EXPECT_TRUE(cercaCasi(e.estrazioni(), p).casi.empty());       // one position makes no pair

    // The second wheel's positions: Cagliari holds 1 and 2 apart, at 1 and 3.
    EstrazioniDiProva f;
    f.e({{BA, {1, 2, 60, 61, 62}}, {CA, {1, 70, 2, 71, 72}}});
    p = parametriAperti(1);
    EXPECT_EQ(cercaCasi(f.estrazioni(), p).casi.size(), 1u);
    p.posAdiacentiR2 = true;
    EXPECT_TRUE(cercaCasi(f.estrazioni(), p).casi.empty());
    p.posAdiacentiR2 = false;
    p.posizioni[3] = false;   // a position the second wheel needs
    EXPECT_TRUE(cercaCasi(f.estrazioni(), p).casi.empty());
}

TEST(RicercaCasi, OrdineSuCiascunaRuota)
{
    // 20 before 30 on Bari, 30 before 20 on Milano.
    EstrazioniDiProva e;
    e.e({{BA, {20, 30, 60, 61, 62}}, {MI, {30, 20, 70, 71, 72}}});
    struct { Ordine r1, r2; bool esatta; size_t casi; } casi[] = {
        {{}, {}, false, 1},
        {{true, false}, {}, false, 1},  {{false, true}, {}, false, 0},
        {{}, {true, false}, false, 0},  {{}, {false, true}, false, 1},
        {{true, true}, {true, true}, false, 1},
        {{}, {}, true, 0},   // not in the same order on both wheels
    };
    for (const auto &c : casi) {
        ParametriCasi p = parametriAperti(1);
        p.ordineR1 = c.r1;
        p.ordineR2 = c.r2;
        p.posizioneEsatta = c.esatta;
        EXPECT_EQ(cercaCasi(e.estrazioni(), p).casi.size(), c.casi)
            << c.r1.crescenti << c.r1.decrescenti << c.r2.crescenti << c.r2.decrescenti << c.esatta;
    }
}

// One draw with a pair on every wheel pair the filters name.
TEST(RicercaCasi, FiltriDelleCoppieEDeiNumeri)
{
    // 40-50 (sum 90) on Bari and Genova, 60-70 (sum 40) on Milano and Torino, 5-17 (decade 0) on
    // Venezia and Nazionale, 21-33 on Bari-Venezia... through a second draw so no pair clashes.
    EstrazioniDiProva e;
    e.e({{BA, {40, 50, 80, 81, 82}}, {GE, {50, 40, 83, 84, 85}}, {MI, {60, 70, 1, 2, 3}},
         {TO, {70, 60, 4, 6, 7}}, {VE, {5, 17, 8, 9, 11}}, {NZ, {17, 5, 13, 14, 15}}});
    e.e({{BA, {21, 33, 41, 42, 43}}, {VE, {21, 33, 44, 46, 47}}});
    using R = std::vector<std::pair<int, int>>;
    auto coppie = [&e](const ParametriCasi &p) {
        R r;
        for (const Caso &k : cercaCasi(e.estrazioni(), p).casi) r.push_back({k.r1, k.r2});
        return r;
    };
    ParametriCasi p = parametriAperti(2);
    p.maxCasi = 100;
    EXPECT_EQ(coppie(p), (R{{BA, VE}, {BA, GE}, {MI, TO}, {VE, NZ}}));

    ParametriCasi somma = p;
    somma.filtri.SommeConsentite[90] = false;
    EXPECT_EQ(coppie(somma), (R{{BA, VE}, {MI, TO}, {VE, NZ}}));

    ParametriCasi decina = p;
    decina.filtri.DecineConsentite[0] = false;
    EXPECT_EQ(coppie(decina), (R{{BA, VE}, {BA, GE}, {MI, TO}}));

    ParametriCasi gmtv = p;
    gmtv.tipiRuote = {};
    gmtv.tipiRuote[GMTV] = true;
    EXPECT_EQ(coppie(gmtv), (R{{MI, TO}}));

    ParametriCasi adiacenti = p;
    adiacenti.tipiRuote = {};
    adiacenti.tipiRuote[Adiacenti] = true;
    adiacenti.coppie.impostaBariVenezia(false);
    EXPECT_EQ(coppie(adiacenti), (R{}));
    adiacenti.coppie.impostaBariVenezia(true);
    EXPECT_EQ(coppie(adiacenti), (R{{BA, VE}}));

    ParametriCasi nessuno = p;
    nessuno.tipiRuote = {};
    EXPECT_EQ(coppie(nessuno), (R{}));
    ParametriCasi senzaRuote = p;
    senzaRuote.ruote = {};
    EXPECT_EQ(coppie(senzaRuote), (R{}));
    ParametriCasi dueRuote = p;
    dueRuote.ruote = {};
    dueRuote.ruote[VE] = dueRuote.ruote[NZ] = true;
    EXPECT_EQ(coppie(dueRuote), (R{{VE, NZ}}));
}

// Counted back from the end draw, the scan stops after the draw that brings the count to
// "N° Casi" or more: a draw of three cases takes 18 to 21.
TEST(RicercaCasi, NumeroCasiSuperatoDiUnaEstrazioneIntera)
{
    EstrazioniDiProva e;
    const ArchivioDiProva::Ruote tre[] = {{BA, {12, 34, 1, 2, 3}}, {CA, {12, 34, 4, 5, 6}},
                                          {FI, {12, 34, 7, 8, 9}}};
    for (int k = 0; k < 9; ++k) e.e({tre[0], tre[1], tre[2]});   // draws 1..9: 3 cases each
    e.vuote(2);                                                   // draws 10, 11: none
    ParametriCasi p = parametriAperti(11);
    struct { int max; size_t casi; int ultima; } casi[] = {
        {20, 21, 3}, {18, 18, 4}, {1, 3, 9}, {3, 3, 9}, {4, 6, 8}, {500, 27, 1}};
    for (const auto &c : casi) {
        p.maxCasi = c.max;
        const RisultatoCasi r = cercaCasi(e.estrazioni(), p);
        ASSERT_EQ(r.casi.size(), c.casi) << c.max;
        EXPECT_EQ(r.casi.back().estrazione, c.ultima) << c.max;
        EXPECT_EQ(r.casi.front().estrazione, 9);
    }
    // From an end draw inside the archive, and from one past it (a bar left behind by a deletion).
    p.maxCasi = 500;
    p.fine = 5;
    EXPECT_EQ(cercaCasi(e.estrazioni(), p).casi.size(), 15u);
    p.fine = 40;
    EXPECT_EQ(cercaCasi(e.estrazioni(), p).casi.size(), 27u);
}
