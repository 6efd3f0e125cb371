// The forecast numbers of a case and the test of its plays over the following draws.
#include "ArchivioCasi.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using Ruote = std::vector<ArchivioDiProva::Ruote>;

// Draw 1 holds the pair 12-34 on Bari (12 first) and Napoli (34 first): A1 68, A2 24, B1 46, B2 22.
// The draws after it are given one by one; the scan starts at draw 1, so they make no case.
struct Prova
{
    // Which of the two rule sets the run uses; each test sets it before calling esegui, since it
    // is passed into parametriAperti there.
    Versione versione = Versione::Prima;
    // One entry per draw after the case, in order: dopo[0] is colpo 1, dopo[1] colpo 2, and so on.
    // An empty entry is a draw where every wheel stays value-initialised and so holds no hit.
    std::vector<Ruote> dopo;
    // How many following draws the plays are tested on; with 9 and fewer entries in dopo, the case
    // runs out of draws before its window ends.
    int colpi = 9;
    // The case draw holds only these two wheels, so the pair 12-34 forms exactly one case.
    ArchivioDiProva::Ruote r1{BA, {12, 34, 1, 2, 3}};
    ArchivioDiProva::Ruote r2{NA, {34, 12, 4, 5, 6}};
    // The tests made; each test below turns on the ones it is about.
    bool ambata = true, ambiATutte = true, ambiSuRuota = false, gruppo = false;
    // Kept as a member so a test can inspect the archive after esegui, as CasoNellUltimaEstrazione
    // does with numeroEstrazioni.
    ArchivioEstrazioni archivio;

    // Rebuilds the whole archive on each call, so a Prova can be run again after its fields
    // change. The four test flags are copied into the parameters first and the optional callback
    // runs last, so it can override them, as nessunaProva does.
    RisultatoCasi esegui(void (*opzioni)(ParametriCasi &) = nullptr)
    {
        // Without this, a second call would append its draws after those of the first.
        archivio.svuota();
        NumeriEstrazione caso{};
        caso[r1.ruota] = r1.numeri;
        caso[r2.ruota] = r2.numeri;
        // The case draw is added first, so it is draw 1, the only draw the scan covers with
        // parametriAperti(1, …).
        archivio.aggiungi(giornoDiProva(0), caso);
        for (const Ruote &d : dopo) {
            NumeriEstrazione n{};
            for (const auto &w : d) n[w.ruota] = w.numeri;
            // The day passed is the count of draws already stored, so the days run 0, 1, 2… in the
            // order the draws are added.
            archivio.aggiungi(giornoDiProva(archivio.numeroEstrazioni()), n);
        }
        // Run once, after the last draw is added and before cercaCasi reads the archive.
        archivio.calcolaProgressivi();
        ParametriCasi p = parametriAperti(1, versione);
        p.numeroColpi = colpi;
        p.ambata = ambata;
        p.ambiATutte = ambiATutte;
        p.ambiSuRuota = ambiSuRuota;
        p.gruppo = gruppo;
        if (opzioni) opzioni(p);
        return cercaCasi(archivio, p);
    }
};

} // namespace

// The expected values fit one rule whichever number comes first: A1 is twice the larger, A2 twice
// the smaller, B1 their sum and B2 their difference, with 90 taken off anything above 90. For
// example, 89-90 gives 180→90, 178→88, 179→89 and a difference of 1.
TEST(Previsione, QuattroNumeriDallAmbo)
{
    struct { int a, b; Previsione attesa; } casi[] = {
        {12, 34, {68, 24, 46, 22}}, {34, 12, {68, 24, 46, 22}}, {45, 90, {90, 90, 45, 45}},
        {30, 60, {30, 60, 90, 30}}, {10, 55, {20, 20, 65, 45}}, {89, 90, {90, 88, 89, 1}},
        {3, 50, {10, 6, 53, 47}},   {10, 30, {60, 20, 40, 20}},
    };
    // Comparing the four fields through std::tie gives one failure message naming the pair.
    for (const auto &c : casi) {
        const Previsione p = previsione(c.a, c.b);
        EXPECT_EQ(std::tie(p.A1, p.A2, p.B1, p.B2),
                  std::tie(c.attesa.A1, c.attesa.A2, c.attesa.B1, c.attesa.B2))
            << c.a << '-' << c.b;
    }
}

TEST(VerificaCaso, NumeriPrevistiNelCaso)
{
    Prova p;
    const RisultatoCasi r = p.esegui();
    ASSERT_EQ(r.casi.size(), 1u);
    // The case keeps the forecast of its own pair, the same four numbers previsione(12, 34)
    // returns.
    const Previsione &n = r.casi[0].numeri;
    EXPECT_EQ(std::tie(n.A1, n.A2, n.B1, n.B2), std::make_tuple(68, 24, 46, 22));
}

// The ambata comes out in the third draw on the second wheel only; an ambo would come out in the
// fifth, which is never tested.
TEST(VerificaCaso, AmbataAlTerzoColpoFermaLaProva)
{
    Prova p;
    // The hit on NA is in dopo[2], which is colpo 3. The CA ambo 46-68 in dopo[4] lies past the
    // stop.
    p.dopo = {{}, {}, {{NA, {7, 68, 8, 9, 11}}}, {}, {{CA, {46, 68, 13, 14, 15}}}};
    const RisultatoCasi r = p.esegui();
    ASSERT_EQ(r.casi.size(), 1u);
    const Caso &k = r.casi[0];
    EXPECT_EQ(k.colpo, 3);
    EXPECT_EQ(k.ambata, "NA 68");
    EXPECT_EQ(k.ambi, "");
    EXPECT_EQ(r.conta.ambate, 1);
    EXPECT_EQ(r.conta.ambi, 0);
}

// Under VERSIONE 1 the ambata 68 is found on the case wheels BA and NA, but not on RO. The ambi
// found are B1-A1 on BA and B2-A1 on RO. VERSIONE 2 plays 24 as its ambata, which here appears
// only on MI and NZ, so it finds none. It adds A2-B1 on MI. NZ 24-22 is left out in both versions.
TEST(VerificaCaso, AmbataEAmbiPerVersione)
{
    // One draw after the case: 68 on Bari and Napoli, 46 with 68 on Bari, 22 with 68 on Roma,
    // 24 with 46 on Milano, 24 with 22 on Nazionale.
    const Ruote colpo1 = {{BA, {68, 46, 1, 2, 3}}, {NA, {68, 70, 71, 72, 73}}, {RO, {22, 68, 4, 5, 6}},
                          {MI, {24, 46, 7, 8, 9}}, {NZ, {24, 22, 11, 13, 14}}};
    // giallo is the expected ambiSuRuoteDelCaso. It is true in both rows because BA, a case wheel,
    // holds an ambo.
    struct { Versione v; QString ambata, ambi; int ambate, nAmbi; bool giallo; } casi[] = {
        {Versione::Prima, "BA 68 - NA 68", "BA 46.68 - RO 22.68", 2, 2, true},
        {Versione::Seconda, "", "BA 46.68 - RO 22.68 - MI 24.46", 0, 3, true},
    };
    for (const auto &c : casi) {
        Prova p;
        p.versione = c.v;
        p.dopo = {colpo1};
        const RisultatoCasi r = p.esegui();
        ASSERT_EQ(r.casi.size(), 1u);
        const Caso &k = r.casi[0];
        EXPECT_EQ(k.colpo, 1);
        EXPECT_EQ(k.ambata, c.ambata) << int(c.v);
        EXPECT_EQ(k.ambi, c.ambi) << int(c.v);
        EXPECT_EQ(k.ambiSuRuoteDelCaso, c.giallo);
        EXPECT_EQ(r.conta.ambate, c.ambate);
        EXPECT_EQ(r.conta.ambi, c.nAmbi);
    }
}

TEST(VerificaCaso, CasiParticolari)
{
    struct Caso_ {
        const char *nome;
        Prova p;
        void (*opzioni)(ParametriCasi &);
        int colpo;
        QString ambata, ambi;
        bool giallo;
        int ambate, ambi_;
    };
    auto prova = [](std::vector<Ruote> dopo, Versione v = Versione::Prima) {
        Prova p;
        p.dopo = std::move(dopo);
        p.versione = v;
        return p;
    };
    // ambiSuRuota and gruppo are already false in a fresh Prova, so clearing these two leaves no
    // test running at all.
    auto nessunaProva = [](ParametriCasi &p) { p.ambata = p.ambiATutte = false; };
    // Pair 45-90 gives A1 90, A2 90, B1 45, B2 45. A drawn 45-90 therefore matches both the B1-A1
    // line and the B2-A1 line, and is written and counted twice.
    Prova coppia4590 = prova({{{BA, {45, 90, 1, 2, 3}}}});
    coppia4590.r1 = {BA, {45, 90, 20, 21, 23}};
    coppia4590.r2 = {CA, {90, 45, 25, 26, 27}};
    // Nazionale is not a case wheel here, so the all-wheels ambo test does not count a hit there.
    Prova nazionale = prova({{{NZ, {46, 68, 1, 2, 3}}}});
    Prova ambataNazionale = prova({{{NZ, {46, 1, 2, 3, 68}}}});
    // With Nazionale as the second case wheel, the 68 drawn there counts as an ambata.
    ambataNazionale.r2 = {NZ, {12, 34, 50, 51, 52}};
    // Four draws are fewer than the default 9 colpi, so the case gets no colpo.
    Prova ultimi = prova({{}, {}, {}, {}});   // 4 draws follow the case, none with a hit
    Prova fuori = prova({{}, {}, {}, {}, {{BA, {68, 1, 2, 3, 4}}}});
    // The hit sits in the fifth draw after the case, one past a window of 4, so it is not seen.
    fuori.colpi = 4;

    const Caso_ casi[] = {
        {"ambata e ambo nella stessa estrazione",
         prova({{}, {{CA, {22, 68, 1, 2, 3}}, {BA, {4, 5, 68, 7, 8}}}}), nullptr, 2, "BA 68", "CA 22.68",
         false, 1, 1},
        {"un ambo fuori dalle ruote del caso", prova({{{CA, {22, 68, 1, 2, 3}}}}), nullptr, 1, "",
         "CA 22.68", false, 0, 1},
        {"ambo su una ruota del caso", prova({{{NA, {22, 5, 68, 1, 2}}}}), nullptr, 1, "NA 68",
         "NA 22.68", true, 1, 1},
        {"45-90: lo stesso ambo due volte", coppia4590, nullptr, 1, "BA 90", "BA 45.90 - BA 45.90", true,
         1, 2},
        {"ambo sulla sola Nazionale", nazionale, nullptr, 0, "", "", false, 0, 0},
        {"ambata sulla Nazionale seconda ruota", ambataNazionale, nullptr, 1, "NZ 68", "", false, 1, 0},
        {"poche estrazioni dopo il caso", ultimi, nullptr, 0, "", "", false, 0, 0},
        {"il colpo oltre i colpi", fuori, nullptr, 0, "", "", false, 0, 0},
        {"nessuna prova spuntata", prova({{{BA, {68, 46, 1, 2, 3}}}}), nessunaProva, 0, "", "", false, 0,
         0},
    };
    for (const auto &c : casi) {
        // The copy is needed because esegui rebuilds archivio and so cannot be called on the const
        // table entry.
        Prova p = c.p;
        const RisultatoCasi r = p.esegui(c.opzioni);
        ASSERT_EQ(r.casi.size(), 1u) << c.nome;
        const Caso &k = r.casi[0];
        EXPECT_EQ(k.colpo, c.colpo) << c.nome;
        EXPECT_EQ(k.ambata, c.ambata) << c.nome;
        EXPECT_EQ(k.ambi, c.ambi) << c.nome;
        EXPECT_EQ(k.ambiSuRuoteDelCaso, c.giallo) << c.nome;
        EXPECT_EQ(r.conta.ambate, c.ambate) << c.nome;
        EXPECT_EQ(r.conta.ambi, c.ambi_) << c.nome;
    }
}

// A case in the archive's last draw is tested on nothing.
TEST(VerificaCaso, CasoNellUltimaEstrazione)
{
    Prova p;
    // With dopo empty the archive holds only the case draw, so there is nothing to test the plays
    // on.
    const RisultatoCasi r = p.esegui();
    ASSERT_EQ(r.casi.size(), 1u);
    EXPECT_EQ(r.casi[0].colpo, 0);
    EXPECT_EQ(p.archivio.numeroEstrazioni(), 1);
}

// "Ambi su ruota" alone: the version's ambi on the case's two wheels, in the version's order.
TEST(VerificaCaso, AmbiSuRuotaPerVersione)
{
    // The rows show the order of the ambi. VERSIONE 1 lists the entries wheel by wheel: BA 46.68,
    // BA 22.68, then CA. VERSIONE 2 lists them line by line, each line on both wheels. A2 is
    // written first in its lines, as in 24.46.
    struct {
        const char *nome;
        Versione v;
        Ruote colpo;
        ArchivioDiProva::Ruote r2;
        QString ambi;
        int conta;
    } casi[] = {
        {"46 e 68 su Bari", Versione::Prima, {{BA, {46, 1, 68, 2, 3}}}, {CA, {34, 12, 4, 5, 6}},
         "BA 46.68", 1},
        {"46 e 68 su Bari e Cagliari", Versione::Prima, {{BA, {46, 1, 68, 2, 3}}, {CA, {68, 46, 7, 8, 9}}},
         {CA, {34, 12, 4, 5, 6}}, "BA 46.68 - CA 46.68", 2},
        {"A2 prima in VERSIONE 2", Versione::Seconda, {{BA, {46, 24, 1, 2, 3}}}, {CA, {34, 12, 4, 5, 6}},
         "BA 24.46", 1},
        {"tutti su entrambe, VERSIONE 1", Versione::Prima,
         {{BA, {46, 22, 68, 1, 2}}, {CA, {68, 22, 46, 3, 4}}}, {CA, {34, 12, 4, 5, 6}},
         "BA 46.68 - BA 22.68 - CA 46.68 - CA 22.68", 4},
        {"tutti su entrambe, VERSIONE 2", Versione::Seconda,
         {{BA, {46, 22, 68, 24, 2}}, {CA, {68, 22, 46, 24, 4}}}, {CA, {34, 12, 4, 5, 6}},
         "BA 46.68 - CA 46.68 - BA 22.68 - CA 22.68 - BA 24.46 - CA 24.46 - BA 24.22 - CA 24.22", 8},
        {"un solo numero", Versione::Seconda, {{BA, {46, 1, 2, 3, 4}}}, {CA, {34, 12, 4, 5, 6}}, "", 0},
        {"su una ruota fuori dal caso", Versione::Prima, {{RO, {46, 68, 1, 2, 3}}}, {CA, {34, 12, 4, 5, 6}},
         "", 0},
        {"sulla Nazionale seconda ruota", Versione::Prima, {{NZ, {22, 68, 1, 2, 3}}},
         {NZ, {34, 12, 4, 5, 6}}, "NZ 22.68", 1},
    };
    for (const auto &c : casi) {
        Prova p;
        p.versione = c.v;
        p.r2 = c.r2;
        p.dopo = {c.colpo};
        p.ambata = p.ambiATutte = false;
        p.ambiSuRuota = true;
        const RisultatoCasi r = p.esegui();
        ASSERT_EQ(r.casi.size(), 1u) << c.nome;
        const Caso &k = r.casi[0];
        EXPECT_EQ(k.ambi, c.ambi) << c.nome;
        EXPECT_EQ(r.conta.ambi, c.conta) << c.nome;
        // The colpo is set only when the test finds something; otherwise it stays 0.
        EXPECT_EQ(k.colpo, c.conta ? 1 : 0) << c.nome;
        EXPECT_EQ(k.ambiSuRuoteDelCaso, c.conta > 0) << c.nome;
    }
}

TEST(VerificaCaso, AmbiSuRuotaCasiLimite)
{
    // Pair 3-50 on Roma (A2 6, B1 53): one-digit numbers in the entry.
    Prova roma;
    // VERSIONE 2 is needed here because only it tests the A2-B1 line that 6-53 belongs to.
    roma.versione = Versione::Seconda;
    roma.r1 = {RO, {3, 50, 1, 2, 4}};
    roma.r2 = {TO, {50, 3, 5, 7, 8}};
    roma.dopo = {{{RO, {6, 53, 9, 11, 13}}}};
    roma.ambata = roma.ambiATutte = false;
    roma.ambiSuRuota = true;
    RisultatoCasi r = roma.esegui();
    ASSERT_EQ(r.casi.size(), 1u);
    // The 6 is written without a leading zero.
    EXPECT_EQ(r.casi[0].ambi, "RO 6.53");

    // Pair 45-90: the same ambo on several lines counts on each.
    for (Versione v : {Versione::Prima, Versione::Seconda}) {
        Prova p;
        p.versione = v;
        p.r1 = {BA, {45, 90, 20, 21, 23}};
        p.r2 = {CA, {90, 45, 25, 26, 27}};
        p.dopo = {{{BA, {45, 90, 1, 2, 3}}}};
        p.ambata = p.ambiATutte = false;
        p.ambiSuRuota = true;
        r = p.esegui();
        ASSERT_EQ(r.casi.size(), 1u);
        // VERSIONE 2 adds the A2-B1 and A2-B2 lines, both 90-45, to the two 45-90 lines of
        // VERSIONE 1. The single drawn pair therefore fills four entries.
        EXPECT_EQ(r.casi[0].ambi, v == Versione::Prima ? "BA 45.90 - BA 45.90"
                                                       : "BA 45.90 - BA 45.90 - BA 90.45 - BA 90.45");
        EXPECT_EQ(r.conta.ambi, v == Versione::Prima ? 2 : 4);
    }

    // Pair 30-60: A1-B2 is 30-30, which never comes out however many 30s are drawn.
    Prova trenta;
    trenta.r1 = {BA, {30, 60, 1, 2, 3}};
    trenta.r2 = {CA, {60, 30, 4, 5, 6}};
    trenta.dopo = {{{BA, {30, 7, 8, 9, 11}}}};
    trenta.ambata = trenta.ambiATutte = false;
    trenta.ambiSuRuota = true;
    r = trenta.esegui();
    // The drawn 30 also misses the other lines, which need 60 (A2) or 90 (B1).
    EXPECT_EQ(r.casi[0].colpo, 0);

    // With both ambo tests ticked, a hit on a case wheel is found twice.
    Prova due;
    due.dopo = {{{BA, {46, 68, 1, 2, 3}}}};
    due.ambata = false;
    // Each ambo test writes its own entry for the Bari hit, which is why it appears twice in the
    // string and the count.
    due.ambiATutte = due.ambiSuRuota = true;
    r = due.esegui();
    EXPECT_EQ(r.casi[0].ambi, "BA 46.68 - BA 46.68");
    EXPECT_EQ(r.conta.ambi, 2);

    // A hit in the last draw of the play window.
    Prova ultimo;
    ultimo.colpi = 3;
    // dopo[2] is colpo 3, the last draw of the window, and is still tested.
    ultimo.dopo = {{}, {}, {{NA, {22, 68, 1, 2, 3}}}};
    ultimo.ambata = ultimo.ambiATutte = false;
    ultimo.ambiSuRuota = true;
    r = ultimo.esegui();
    EXPECT_EQ(r.casi[0].colpo, 3);
    EXPECT_EQ(r.casi[0].ambi, "NA 22.68");

    // Unticked: nothing, whatever the draws hold.
    Prova spento;
    spento.dopo = {{{BA, {46, 68, 22, 24, 3}}}};
    // All four tests are off, so even a draw holding all four forecast numbers on a case wheel
    // leaves the case without a colpo.
    spento.ambata = spento.ambiATutte = spento.ambiSuRuota = false;
    r = spento.esegui();
    EXPECT_EQ(r.casi[0].colpo, 0);
    EXPECT_EQ(r.casi[0].ambi, "");
    EXPECT_EQ(r.conta.ambi, 0);
}

// "3/4" alone: the terzina on every wheel (VERSIONE 1), the quartina on the case's wheels
// (VERSIONE 2). The pair 12-34: B1 46, B2 22, A1 68, A2 24.
TEST(VerificaCaso, TerzinaEQuartina)
{
    // The gruppo entries list the numbers in the order B1, B2, A1, A2, whatever their order in the
    // draw. Two present numbers count as an ambo, three as a terno, and four as a quaterna.
    // VERSIONE 1 looks at every wheel and sets the yellow flag on case wheels. VERSIONE 2 looks
    // only at the case wheels, and the flag stays false in every row here.
    struct {
        const char *nome;
        Versione v;
        Ruote colpo;
        QString gruppo;
        bool giallo;
        int ambi, terni, quaterne;
    } casi[] = {
        {"Bari e Napoli, VERSIONE 1", Versione::Prima,
         {{BA, {22, 1, 46, 2, 3}}, {NA, {68, 3, 46, 81, 22}}}, "BA  46 22 - NA  46 22 68", true, 1, 1, 0},
        {"fuori dalle ruote del caso, VERSIONE 1", Versione::Prima, {{RO, {22, 1, 46, 2, 3}}}, "RO  46 22",
         false, 1, 0, 0},
        {"sulla Nazionale, VERSIONE 1", Versione::Prima, {{NZ, {68, 1, 46, 2, 3}}}, "NZ  46 68", false, 1,
         0, 0},
        {"68 e 24 su Bari, VERSIONE 2", Versione::Seconda, {{BA, {68, 24, 1, 2, 3}}}, "BA  68 24", false, 1,
         0, 0},
        {"quartina su Napoli, VERSIONE 2", Versione::Seconda, {{NA, {24, 68, 22, 46, 3}}},
         "NA  46 22 68 24", false, 0, 0, 1},
        {"terno su Bari, VERSIONE 2", Versione::Seconda, {{BA, {24, 68, 22, 1, 3}}}, "BA  22 68 24", false,
         0, 1, 0},
        {"fuori dalle ruote del caso, VERSIONE 2", Versione::Seconda, {{RO, {24, 68, 22, 46, 3}}}, "",
         false, 0, 0, 0},
        {"un solo numero", Versione::Prima, {{BA, {68, 1, 2, 3, 4}}}, "", false, 0, 0, 0},
    };
    for (const auto &c : casi) {
        Prova p;
        p.versione = c.v;
        p.dopo = {c.colpo};
        p.ambata = p.ambiATutte = p.ambiSuRuota = false;
        p.gruppo = true;
        const RisultatoCasi r = p.esegui();
        ASSERT_EQ(r.casi.size(), 1u) << c.nome;
        const Caso &k = r.casi[0];
        EXPECT_EQ(k.gruppo, c.gruppo) << c.nome;
        EXPECT_EQ(k.gruppoSuRuoteDelCaso, c.giallo) << c.nome;
        EXPECT_EQ(k.colpo, c.gruppo.isEmpty() ? 0 : 1) << c.nome;
        EXPECT_EQ(r.conta.ambiGruppo, c.ambi) << c.nome;
        EXPECT_EQ(r.conta.terniGruppo, c.terni) << c.nome;
        EXPECT_EQ(r.conta.quaterne, c.quaterne) << c.nome;
    }
}

TEST(VerificaCaso, TerzinaConNumeriRipetuti)
{
    // Pair 30-60: B1 90, B2 30, A1 30. 30 alone is no hit; 30 and 90 are two presences, the entry
    // writes 30 for both its slots.
    Prova trenta;
    trenta.r1 = {BA, {30, 60, 1, 2, 3}};
    trenta.r2 = {CA, {60, 30, 4, 5, 6}};
    // Draw 1 has only 30 on BA, so no hit there and the hit falls at colpo 2. MI counts because
    // VERSIONE 1 takes the terzina on every wheel.
    trenta.dopo = {{{BA, {30, 7, 8, 9, 11}}}, {{MI, {30, 90, 8, 9, 11}}}};
    trenta.ambata = trenta.ambiATutte = trenta.ambiSuRuota = false;
    trenta.gruppo = true;
    RisultatoCasi r = trenta.esegui();
    EXPECT_EQ(r.casi[0].colpo, 2);
    EXPECT_EQ(r.casi[0].gruppo, "MI  90 30 30");
    EXPECT_EQ(r.conta.ambiGruppo, 1);
    EXPECT_EQ(r.conta.terniGruppo, 0);

    // Pair 10-55: A1 = A2 = 20, B1 65, B2 45; at most three presences, never a quaterna.
    Prova dieci;
    dieci.versione = Versione::Seconda;
    dieci.r1 = {BA, {10, 55, 1, 2, 3}};
    dieci.r2 = {CA, {55, 10, 4, 5, 6}};
    // CA is the second case wheel, needed since VERSIONE 2 tests the quartina only there.
    dieci.dopo = {{{CA, {20, 45, 65, 7, 8}}}};
    dieci.ambata = dieci.ambiATutte = dieci.ambiSuRuota = false;
    dieci.gruppo = true;
    r = dieci.esegui();
    EXPECT_EQ(r.casi[0].gruppo, "CA  65 45 20 20");
    EXPECT_EQ(r.conta.terniGruppo, 1);
    EXPECT_EQ(r.conta.quaterne, 0);

    // Unticked: the other tests run as before and the 3/4 column stays empty.
    Prova spento;
    spento.dopo = {{{NA, {68, 22, 46, 1, 2}}}};
    spento.gruppo = false;
    r = spento.esegui();
    EXPECT_EQ(r.casi[0].gruppo, "");
    EXPECT_EQ(r.conta.ambiGruppo + r.conta.terniGruppo + r.conta.quaterne, 0);
    // With gruppo off, the default ambata test still runs and finds 68 on Napoli.
    EXPECT_EQ(r.casi[0].ambata, "NA 68");
}

// One draw after the case, each test alone in each version: what the test writes and counts.
// Pair 12-34 on Bari and Napoli: A1 68, A2 24, B1 46, B2 22.
TEST(VerificaCaso, VociDiOgniProvaPerVersione)
{
    // Bari holds all four forecast numbers, Napoli 68 and 24, Roma 46 and 22, and Nazionale 46 and
    // 68. Roma and Nazionale are not case wheels, so only the VERSIONE 1 gruppo counts them. It
    // gives BA a terno and RO and NZ an ambo each, hence 210. VERSIONE 2 gives a quaterna on BA
    // and an ambo on NA, hence 101.
    const Ruote colpo = {{BA, {68, 46, 22, 24, 1}}, {NA, {68, 24, 2, 3, 4}}, {RO, {46, 22, 5, 6, 7}},
                         {NZ, {46, 68, 8, 9, 11}}};
    // The enumerators serve as indexes into voci and conta below, so their order must match those
    // arrays.
    enum Prova_ { Ambata, Tutte_, SuRuota, Gruppo };
    struct {
        Prova_ prova;
        Versione v;
        QString voci;
        int conta;   // ambate, ambi, or the 3/4 counts as ambi*100 + terni*10 + quaterne
    } casi[] = {
        {Ambata, Versione::Prima, "BA 68 - NA 68", 2},
        {Ambata, Versione::Seconda, "BA 24 - NA 24", 2},
        {Tutte_, Versione::Prima, "BA 46.68 - BA 22.68", 2},
        {Tutte_, Versione::Seconda, "BA 46.68 - BA 22.68 - BA 24.46 - BA 24.22", 4},
        {SuRuota, Versione::Prima, "BA 46.68 - BA 22.68", 2},
        {SuRuota, Versione::Seconda, "BA 46.68 - BA 22.68 - BA 24.46 - BA 24.22", 4},
        {Gruppo, Versione::Prima, "BA  46 22 68 - RO  46 22 - NZ  46 68", 210},
        {Gruppo, Versione::Seconda, "BA  46 22 68 24 - NA  68 24", 101},
    };
    for (const auto &c : casi) {
        Prova p;
        p.versione = c.v;
        p.dopo = {colpo};
        p.ambata = c.prova == Ambata;
        p.ambiATutte = c.prova == Tutte_;
        p.ambiSuRuota = c.prova == SuRuota;
        p.gruppo = c.prova == Gruppo;
        const RisultatoCasi r = p.esegui();
        ASSERT_EQ(r.casi.size(), 1u);
        const Caso &k = r.casi[0];
        // SuRuota and Tutte_ both read k.ambi, since the two ambo tests write to the same field.
        const QString voci[] = {k.ambata, k.ambi, k.ambi, k.gruppo};
        const int conta[] = {r.conta.ambate, r.conta.ambi, r.conta.ambi,
                             r.conta.ambiGruppo * 100 + r.conta.terniGruppo * 10 + r.conta.quaterne};
        EXPECT_EQ(voci[c.prova], c.voci) << c.prova << ' ' << int(c.v);
        EXPECT_EQ(conta[c.prova], c.conta) << c.prova << ' ' << int(c.v);
        EXPECT_EQ(k.colpo, 1);
        EXPECT_EQ(k.esito, Esito::Positivo);
        EXPECT_EQ(k.ambiSuRuoteDelCaso, c.prova == Tutte_ || c.prova == SuRuota);
        // Only the VERSIONE 1 gruppo counts the Bari terno as a hit on a case wheel. VERSIONE 2
        // leaves the flag false even with the quaterna on Bari.
        EXPECT_EQ(k.gruppoSuRuoteDelCaso, c.prova == Gruppo && c.v == Versione::Prima);
    }
}
