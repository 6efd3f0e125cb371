#include "analysis/metodi/AmbataDinamica.h"
#include "core/Tabelle.h"
#include <gtest/gtest.h>

using namespace metodi;

namespace {

// Four draws; only the wheels named are drawn (the others hold 0, as a wheel not drawn that day).
// Worked by hand, with Bari position 1 as the source:
//   draw 1: Bari 20 .. the spy number
//   colpo 1 at draw 2 plays Bari 1 of draw 1 = 20: no 20 at draw 2
//   colpo 2 at draw 3 plays Bari 1 of draw 2 = 31: out on Cagliari and Napoli at draw 3
const ArchivioEstrazioni &archivioGioco()
{
    static const ArchivioDiProva a = ArchivioDiProva()
        .estrazione("01/02/2023", {{BA, {20, 11, 12, 13, 14}}})
        .estrazione("03/02/2023", {{BA, {31, 32, 33, 34, 35}}, {CA, {70, 71, 72, 73, 74}},
                                   {NA, {1, 2, 3, 4, 5}}})
        .estrazione("04/02/2023", {{BA, {41, 42, 43, 44, 45}}, {CA, {61, 31, 63, 64, 65}},
                                   {NA, {31, 90, 7, 8, 9}}})
        .estrazione("06/02/2023", {{BA, {50, 51, 52, 53, 54}}, {NA, {2, 10, 19, 28, 37}}});
    return a;
}

std::array<bool, NumeroRuote> ruote(std::initializer_list<int> scelte)
{
    std::array<bool, NumeroRuote> r{};
    for (int w : scelte) r[size_t(w)] = true;
    return r;
}

// One case from draw 1, window 2..4, three colpi, matrix rows as given, every colpo row in turn.
ParametriGioco gioco(std::vector<Fonte> matrice, std::array<bool, NumeroRuote> ruoteGioco, bool somme = false)
{
    ParametriGioco p;
    p.ruoteGioco = ruoteGioco;
    p.somme = somme;
    p.numeroColpi = 3;
    p.indiceFine = 4;
    for (int c = 1; c <= 3; ++c) p.riferimenti.push_back(rigaDelColpo(c, int(matrice.size())));
    p.matrice = std::move(matrice);
    return p;
}

const std::vector<FinestraGioco> casoDa1 = {{2, 4}};

} // namespace

TEST(AmbataDinamica, PresenzeSuPiuRuoteDiRilevazione)
{
    const ArchivioDiProva a = ArchivioDiProva()
        .estrazione("02/01/2023", {{BA, {20, 1, 2, 3, 4}}})
        .estrazione("04/01/2023", {{CA, {5, 6, 20, 7, 8}}, {FI, {9, 10, 11, 12, 13}}})
        .estrazione("05/01/2023", {{BA, {1, 2, 3, 4, 5}}})
        .estrazione("07/01/2023", {{BA, {20, 1, 2, 3, 4}}, {CA, {5, 6, 20, 7, 8}}, {FI, {9, 20, 11, 12, 13}}})
        .estrazione("09/01/2023", {{BA, {6, 7, 8, 9, 10}}});
    ParametriRilevazione p;
    p.ruoteRilevazione = ruote({BA, CA, FI});
    p.posizioni = {false, true, true, true, true, true};
    p.numeroSpia = 20;
    p.numeroPresenze = 2;
    p.numeroColpi = 3;
    p.indiceFine = 5;

    // Draw 4 holds the spy number on three wheels: the count is tested after the whole draw.
    std::vector<Presenza> x = rilevaPresenze(a, p);
    ASSERT_EQ(x.size(), 3u);
    const struct { int ruota, posizione; } attesi[] = {{BA, 1}, {CA, 3}, {FI, 2}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(x[i].estrazione, 4);
        EXPECT_EQ(x[i].inizio, 5);
        EXPECT_EQ(x[i].fine, 5) << "cut at the last draw";
        EXPECT_EQ(x[i].ruota, attesi[i].ruota);
        EXPECT_EQ(x[i].posizione, attesi[i].posizione);
    }
    EXPECT_EQ(x[1].numeri, (NumeriRuota{5, 6, 20, 7, 8}));

    // Positions 2 and 3 only, down to draw 1, up to ten occurrences.
    p.posizioni = {false, false, true, true, false, false};
    p.numeroPresenze = 10;
    x = rilevaPresenze(a, p);
    ASSERT_EQ(x.size(), 3u);
    EXPECT_EQ(x[0].ruota, CA);
    EXPECT_EQ(x[1].ruota, FI);
    EXPECT_EQ(x[2].estrazione, 2);
    EXPECT_EQ(x[2].fine, 5);

    // An occurrence on the end draw is listed, its window starting after it.
    p.indiceFine = 2;
    x = rilevaPresenze(a, p);
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(x[0].inizio, 3);
    EXPECT_EQ(x[0].fine, 5);
}

TEST(AmbataDinamica, UnaSpiaCheNonEsceNonTrovaNulla)
{
    ParametriRilevazione p;
    p.ruoteRilevazione = ruote({BA, CA, NZ});
    p.posizioni.fill(true);
    p.numeroPresenze = 100;
    p.numeroColpi = 9;
    p.indiceFine = 4;
    for (int spia : {89, 0, 91}) {   // 0: the Nazionale is never drawn here, its zeros are no number
        p.numeroSpia = spia;
        EXPECT_TRUE(rilevaPresenze(archivioGioco(), p).empty()) << spia;
    }
}

TEST(AmbataDinamica, PresenzaSullUltimaEstrazione)
{
    // 50 on Bari at draw 4, the last: its window starts past the archive and ends on the last draw.
    ParametriRilevazione p;
    p.ruoteRilevazione = ruote({BA});
    p.posizioni.fill(true);
    p.numeroSpia = 50;
    p.numeroPresenze = 1;
    p.numeroColpi = 9;
    p.indiceFine = 4;
    const std::vector<Presenza> x = rilevaPresenze(archivioGioco(), p);
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(x[0].estrazione, 4);
    EXPECT_EQ(x[0].inizio, 5);
    EXPECT_EQ(x[0].fine, 4);
}

TEST(AmbataDinamica, RighePerColpoACiclo)
{
    struct { int righe; std::vector<int> attese; } casi[] = {
        {3, {1, 2, 3, 1, 2, 3, 1}}, {1, {1, 1, 1, 1}}, {5, {1, 2, 3, 4, 5, 1}}, {2, {1, 2, 1}},
    };
    for (const auto &c : casi)
        for (size_t i = 0; i < c.attese.size(); ++i)
            EXPECT_EQ(rigaDelColpo(int(i) + 1, c.righe), c.attese[i]) << c.righe << ' ' << i;
}

TEST(AmbataDinamica, SigleDelleRuote)
{
    IndiceRuotaCorrente = {};
    QString prima = "RO";
    IndiceRuota(prima);
    struct { const char *sigla; int ruota; } casi[] = {
        {"BA", BA}, {"ba", BA}, {"Nz", NZ}, {"Roma", RO}, {"XX", -1}, {"", -1}, {"B", -1},
    };
    for (const auto &c : casi) EXPECT_EQ(ruotaDaSigla(c.sigla), c.ruota) << c.sigla;
    // A code that names no wheel leaves the program's last lookup as it was.
    EXPECT_EQ(ruotaDaSigla("??"), -1);
    EXPECT_EQ(IndiceRuotaCorrente.numero(), RO);
}

TEST(AmbataDinamica, SommeModulo90ESorgentiVuote)
{
    // corrente, fonte, somme, colpo -> number played
    struct { int corrente, fonte; bool somme; int colpo, atteso; } casi[] = {
        {0, 30, true, 1, 30},  {30, 75, true, 2, 15}, {15, 80, true, 3, 5},  {45, 45, true, 2, 90},
        {90, 90, true, 2, 90}, {60, 30, true, 4, 90}, {30, 75, false, 2, 75}, {30, 0, false, 2, 0},
        {0, 0, true, 2, 0},    {0, 30, true, 2, 30},  {30, 0, true, 2, 30},  {77, 0, true, 1, 0},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ambataSuccessiva(c.corrente, c.fonte, c.somme, c.colpo), c.atteso)
            << c.corrente << '+' << c.fonte << (c.somme ? " somme" : "") << " colpo " << c.colpo;
}

TEST(AmbataDinamica, IlColpoGiocaIlNumeroDellEstrazionePrecedente)
{
    // Bari 1: 20 at draw 2, then 31 at draw 3, out on Cagliari and Napoli: one hit, both wheels.
    RisultatoGioco r = giocaAmbata(archivioGioco(), casoDa1, gioco({{BA, 1}}, ruote({BA, CA, NA})));
    ASSERT_EQ(r.casi.size(), 1u);
    const EsitoCaso &e = r.casi[0];
    EXPECT_EQ(e.ambate, (std::vector<int>{20, 31}));
    EXPECT_EQ(e.colpoVincente, 2);
    EXPECT_EQ(e.numeroVincente, 31);
    EXPECT_EQ(e.ruoteVincenti, (std::vector<int>{CA, NA}));
    EXPECT_EQ(e.esito, Esito::Positivo);
    EXPECT_EQ(r.positivi, 1);
    EXPECT_FALSE(r.errore);

    // Only Bari played: 31 never comes out there; the three colpi are played, the case is negative.
    r = giocaAmbata(archivioGioco(), casoDa1, gioco({{BA, 1}}, ruote({BA})));
    EXPECT_EQ(r.casi[0].ambate, (std::vector<int>{20, 31, 41}));
    EXPECT_EQ(r.casi[0].colpoVincente, 0);
    EXPECT_EQ(r.casi[0].esito, Esito::Negativo);
    EXPECT_EQ(r.negativi, 1);

    // Running sums: 20, 20 + 31 = 51, 51 + 41 = 92 -> 2, out on Napoli at draw 4.
    r = giocaAmbata(archivioGioco(), casoDa1, gioco({{BA, 1}}, ruote({NA}), true));
    EXPECT_EQ(r.casi[0].ambate, (std::vector<int>{20, 51, 2}));
    EXPECT_EQ(r.casi[0].colpoVincente, 3);
    EXPECT_EQ(r.casi[0].numeroVincente, 2);

    // Two rows in turn: Bari 1, then Cagliari 2 (0 at draw 2: Cagliari was not drawn at draw 1).
    r = giocaAmbata(archivioGioco(), casoDa1, gioco({{BA, 1}, {CA, 2}}, ruote({BA, CA, NA})));
    EXPECT_EQ(r.casi[0].ambate, (std::vector<int>{20, 71, 41}));
}

TEST(AmbataDinamica, UnaSorgenteNonEstrattaNonGiocaNulla)
{
    // The Nazionale is never drawn here: its 0s are no number. Played on the Nazionale itself, a 0
    // never meets the zeros of that wheel, and with running sums 0 + 0 never becomes 90 (which comes
    // out on Napoli at draw 3).
    for (bool somme : {false, true}) {
        const RisultatoGioco r =
            giocaAmbata(archivioGioco(), casoDa1, gioco({{NZ, 1}}, ruote({NA, NZ}), somme));
        EXPECT_EQ(r.casi[0].ambate, (std::vector<int>{0, 0, 0})) << somme;
        EXPECT_EQ(r.casi[0].colpoVincente, 0) << somme;
        EXPECT_EQ(r.casi[0].esito, Esito::Negativo) << somme;
    }
    // A sum over an empty source keeps the running number: 0, then 0 + 31 = 31, out on Napoli.
    const RisultatoGioco r =
        giocaAmbata(archivioGioco(), casoDa1, gioco({{NZ, 1}, {BA, 1}}, ruote({NA}), true));
    EXPECT_EQ(r.casi[0].ambate, (std::vector<int>{0, 31}));
    EXPECT_EQ(r.casi[0].colpoVincente, 2);
}

TEST(AmbataDinamica, EsitoDelCasoRispettoAllEstrazioneFinale)
{
    // Thirty draws where nothing comes out; five colpi. The last playable draw is the end draw: a case
    // is still open while fewer than five draws could be played up to it, negative once all were.
    ArchivioDiProva vuoto;
    for (int d = 1; d <= 30; ++d) vuoto.estrazione(QStringLiteral("%1/03/2023").arg(d, 2, 10, QChar('0')), {});
    struct { int occorrenza, fine, finale; Esito atteso; int giocati; } casi[] = {
        {10, 15, 30, Esito::Negativo, 5},   // the whole window before the end draw
        {20, 25, 25, Esito::Negativo, 5},   // the window ends on the end draw
        {20, 25, 24, Esito::InGioco, 4},    // the end draw cuts the window
        {10, 15, 13, Esito::InGioco, 3},
        {20, 25, 20, Esito::InGioco, 0},    // the occurrence on the end draw itself
        {27, 30, 30, Esito::InGioco, 3},    // the window cut at the last draw of the archive
        {30, 30, 30, Esito::InGioco, 0},    // the occurrence on the last draw
        {25, 30, 22, Esito::InGioco, 0},    // the end draw moved before the occurrence
    };
    for (const auto &c : casi) {
        ParametriGioco p;
        p.ruoteGioco.fill(true);
        p.numeroColpi = 5;
        p.indiceFine = c.finale;
        p.riferimenti = {1, 1, 1, 1, 1};
        p.matrice = {{BA, 1}};
        const RisultatoGioco r = giocaAmbata(vuoto, {{c.occorrenza + 1, c.fine}}, p);
        ASSERT_EQ(r.casi.size(), 1u);
        EXPECT_EQ(r.casi[0].esito, c.atteso) << c.occorrenza << ' ' << c.finale;
        EXPECT_EQ(int(r.casi[0].ambate.size()), c.giocati) << c.occorrenza << ' ' << c.finale;
        EXPECT_EQ(r.positivi + r.negativi + r.inGioco, 1);
    }
}

TEST(AmbataDinamica, ConfigurazioneMancanteFermaIlGioco)
{
    // Two cases; the second plays a colpo whose matrix row is missing or is not a source.
    const std::vector<FinestraGioco> casi = {{2, 4}, {2, 4}};
    struct { std::vector<int> riferimenti; std::vector<Fonte> matrice; } errati[] = {
        {{1, 1}, {{BA, 1}}},         // no "Rif" for colpo 3
        {{1, 0, 1}, {{BA, 1}}},      // an empty "Rif"
        {{1, 2, 1}, {{BA, 1}}},      // a row the matrix does not have
        {{1, 1, 1}, {{BA, 6}}},      // position 6
        {{1, 1, 1}, {{11, 1}}},      // wheel 11
        {{1, 1, 1}, {{-1, 1}}},      // no wheel at all
    };
    for (const auto &e : errati) {
        ParametriGioco p = gioco({{BA, 1}}, ruote({BA}));
        p.riferimenti = e.riferimenti;
        p.matrice = e.matrice;
        const RisultatoGioco r = giocaAmbata(archivioGioco(), casi, p);
        EXPECT_TRUE(r.errore);
        ASSERT_FALSE(r.casi.empty());
        bool ferma = false;
        EXPECT_TRUE(classificaFonti(archivioGioco(), casi, p, 5, &ferma).empty());
        EXPECT_TRUE(ferma);
    }
    // With the end draw at draw 3 the third colpo is never played, so it needs no row.
    ParametriGioco p = gioco({{BA, 1}}, ruote({BA}));
    p.riferimenti = {1, 1};
    p.indiceFine = 3;
    EXPECT_FALSE(giocaAmbata(archivioGioco(), casi, p).errore);
    // No case at all is no error: every count is 0.
    const RisultatoGioco nessuno = giocaAmbata(archivioGioco(), {}, p);
    EXPECT_FALSE(nessuno.errore);
    EXPECT_EQ(nessuno.positivi + nessuno.negativi + nessuno.inGioco, 0);
}

TEST(AmbataDinamica, LeCinquantacinqueFonti)
{
    // Only Bari 1 of draw 2 (31) comes out at draw 3, on two wheels: one positive case, counted once.
    bool errore = true;
    std::vector<FonteClassificata> f =
        classificaFonti(archivioGioco(), casoDa1, gioco({{MI, 4}}, ruote({BA, CA, NA})), 1, &errore);
    EXPECT_FALSE(errore);
    ASSERT_EQ(f.size(), 55u);
    for (int i = 0; i < 55; ++i) {
        EXPECT_EQ(f[size_t(i)].fonte.ruota, i / 5) << i;
        EXPECT_EQ(f[size_t(i)].fonte.posizione, i % 5 + 1) << i;
        EXPECT_EQ(f[size_t(i)].positivi, i == 0 ? 1 : 0) << i;
    }

    // Every colpo of the window is played, also after the end draw.
    ParametriGioco p = gioco({{MI, 4}}, ruote({BA, CA, NA}));
    p.indiceFine = 2;
    EXPECT_EQ(classificaFonti(archivioGioco(), casoDa1, p, 1, &errore)[0].positivi, 1);

    // A row no colpo uses: every source gives the same count (row 1, Bari 1, hits).
    p = gioco({{BA, 1}, {MI, 4}}, ruote({BA, CA, NA}));
    p.riferimenti = {1, 1, 1};
    f = classificaFonti(archivioGioco(), casoDa1, p, 2, &errore);
    ASSERT_EQ(f.size(), 55u);
    for (const FonteClassificata &x : f) EXPECT_EQ(x.positivi, 1);

    // No case: 55 sources, all 0.
    f = classificaFonti(archivioGioco(), {}, p, 1, &errore);
    ASSERT_EQ(f.size(), 55u);
    for (const FonteClassificata &x : f) EXPECT_EQ(x.positivi, 0);
}

TEST(AmbataDinamica, EvoluzioneDiUnCaso)
{
    // Occurrence at draw 1, window up to draw 4 (three colpi), matrix Bari 1 and Cagliari 2.
    const std::vector<PassoEvoluzione> p = evoluzioneCaso(archivioGioco(), 1, 4, {{BA, 1}, {CA, 2}});
    ASSERT_EQ(p.size(), 3u);
    const struct { int riga, estrazione, ruota, posizione; NumeriRuota numeri; } attesi[] = {
        {1, 1, BA, 1, {20, 11, 12, 13, 14}},
        {2, 2, CA, 2, {70, 71, 72, 73, 74}},
        {1, 3, BA, 1, {41, 42, 43, 44, 45}},
    };
    for (size_t j = 0; j < 3; ++j) {
        EXPECT_EQ(p[j].colpo, int(j) + 1);
        EXPECT_EQ(p[j].riga, attesi[j].riga);
        EXPECT_EQ(p[j].estrazione, attesi[j].estrazione);
        EXPECT_EQ(p[j].ruota, attesi[j].ruota);
        EXPECT_EQ(p[j].posizione, attesi[j].posizione);
        EXPECT_EQ(p[j].numeri, attesi[j].numeri);
    }
    // The window cut at the last draw fills fewer rows; an occurrence on the last draw fills none.
    EXPECT_EQ(evoluzioneCaso(archivioGioco(), 3, 4, {{BA, 1}}).size(), 1u);
    EXPECT_TRUE(evoluzioneCaso(archivioGioco(), 4, 4, {{BA, 1}}).empty());
    // A row that names no wheel or position lists the draw without numbers or mark.
    const std::vector<PassoEvoluzione> x = evoluzioneCaso(archivioGioco(), 1, 2, {{-1, 0}});
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(x[0].ruota, -1);
    EXPECT_EQ(x[0].posizione, 0);
}
