// The analysis of the selection list cycle by cycle and after the reference draw, the negative
// cycles, the ambi that best cover them, and the combinations of the selected ambi, worked by hand
// on the sixty draws of FinestraSelezione.h.
#include "FinestraSelezione.h"
#include "analysis/cicliambi/EsitiAmbi.h"
#include "app/Container.h"
#include "platform/BarraProgresso.h"
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

using namespace piattaforma;

using namespace cicliambi;

namespace {

const Riga CicliFg2[] = {
    {"1", "41", dataSelezione(41), "50", dataSelezione(50)},
    {"2", "31", dataSelezione(31), "40", dataSelezione(40)},
    {"3", "21", dataSelezione(21), "30", dataSelezione(30)},
    {"4", "11", dataSelezione(11), "20", dataSelezione(20)},
    {"5", "1", dataSelezione(1), "10", dataSelezione(10)},
};

} // namespace

TEST_F(FinestraSelezione, ElaboraContaGliAmbiAttiviCicloPerCiclo)
{
    elencaLeCinque();
    paginaSelezione()->FgA->setTextMatrix(6, 1, "60");   // an inactive row is neither counted nor shown
    paginaSelezione()->FgA->setTextMatrix(6, 2, "61");
    Container principale;
    f->SSTab1->setCurrentIndex(2);
    paginaSelezione()->Command6_Click();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(principale.pb1()->maximum(), 89);
    EXPECT_EQ(principale.pb1()->value(), 89);
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);

    // The cycle table of page 1 is cut again.
    ASSERT_EQ(paginaParametri()->Fg2->rows(), 6);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(riga(paginaParametri()->Fg2, k, 1, 5), CicliFg2[k - 1]) << k;

    // Fg3: the distinct active ambi in ascending order, the layout of the complete list.
    ASSERT_EQ(paginaSelezione()->Fg3->rows(), 6);
    ASSERT_EQ(paginaSelezione()->Fg3->cols(), 10);
    EXPECT_EQ(riga(paginaSelezione()->Fg3, 0, 5, 9), (Riga{"1", "2", "3", "4", "5"}));
    const Riga attese[] = {
        {"1", "3", "40", "1", "1", "", "1", "", "", ""},
        {"2", "5", "17", "1", "2", "", "", "2", "", ""},
        {"3", "5", "27", "2", "4", "3", "", "1", "", ""},
        {"4", "17", "40", "2", "2", "", "1", "", "", "1"},
        {"5", "40", "88", "1", "1", "", "", "", "1", ""},
    };
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(riga(paginaSelezione()->Fg3, r, 0, 9), attese[r - 1]) << r;
        EXPECT_TRUE(grassettoCella(paginaSelezione()->Fg3, r, 1) && grassettoCella(paginaSelezione()->Fg3, r, 2)) << r;
        EXPECT_EQ(sfondo(paginaSelezione()->Fg3, r, 3), ColoreVerdeChiaro);
        EXPECT_EQ(sfondo(paginaSelezione()->Fg3, r, 4), ColoreGialloChiaro);
    }
    for (int c = 0; c < 10; ++c) EXPECT_NE(paginaSelezione()->Fg3->colAlignment(c), GridAlignment::Center) << c;
    // 03-40 came out on draw 55, within one cycle after the reference draw: its row is marked.
    EXPECT_EQ(sfondo(paginaSelezione()->Fg3, 1, 0), ColoreArancio);
    for (int r = 2; r <= 5; ++r) EXPECT_NE(sfondo(paginaSelezione()->Fg3, r, 0), ColoreArancio) << r;

    // Fg5: the cycles, then one column per active ambo in the list's order, each cell the place of
    // the first draw that hit and its wheels; two wheels in one draw in medium orange.
    ASSERT_EQ(paginaSelezione()->Fg5->rows(), 6);
    ASSERT_EQ(paginaSelezione()->Fg5->cols(), 11);
    EXPECT_EQ(riga(paginaSelezione()->Fg5, 0, 6, 10), (Riga{"05-27", "03-40", "17-40", "40-88", "05-17"}));
    const Riga esiti[] = {
        {"3 BA RO", "", "", "", ""},
        {"", "2 BA", "9 RO", "", ""},
        {"5 RO", "", "", "", "1 BA"},
        {"", "", "", "2 BA", ""},   // 03-40 on Napoli, not chosen
        {"", "", "4 BA", "", ""},
    };
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(riga(paginaSelezione()->Fg5, k, 1, 5), CicliFg2[k - 1]) << k;
        EXPECT_EQ(riga(paginaSelezione()->Fg5, k, 6, 10), esiti[k - 1]) << k;
        EXPECT_EQ(sfondo(paginaSelezione()->Fg5, k, 2), ColoreVerdeChiaro);
        EXPECT_EQ(sfondo(paginaSelezione()->Fg5, k, 3), ColoreVerdeChiaro);
        EXPECT_EQ(sfondo(paginaSelezione()->Fg5, k, 4), ColoreGialloChiaro);
        EXPECT_EQ(sfondo(paginaSelezione()->Fg5, k, 5), ColoreGialloChiaro);
        EXPECT_TRUE(grassettoCella(paginaSelezione()->Fg5, k, 1));
        for (int c = 6; c <= 10; ++c)
            EXPECT_EQ(sfondo(paginaSelezione()->Fg5, k, c), k == 1 && c == 6 ? ColoreArancioMedio : Bianco) << k << ' ' << c;
    }

    // A wheel not chosen adds neither hits nor codes: without Roma, 05-27 reads 3 BA in cycle 1.
    f->FgR->scegli(RO, false);
    paginaSelezione()->Command6_Click();
    EXPECT_EQ(cella(paginaSelezione()->Fg5, 1, 6), "3 BA");
    EXPECT_EQ(sfondo(paginaSelezione()->Fg5, 1, 6), Bianco);
    EXPECT_EQ(cella(paginaSelezione()->Fg5, 3, 6), "");
    EXPECT_EQ(riga(paginaSelezione()->Fg3, 3, 3, 7), (Riga{"1", "2", "2", "", ""}));
}

TEST_F(FinestraSelezione, SenzaAmbiAttiviFg5HaSoloICicli)
{
    elencaLeCinque();
    paginaSelezione()->Command6_Click();
    ASSERT_EQ(paginaSelezione()->Fg5->cols(), 11);
    paginaSelezione()->Label7_Click();
    paginaSelezione()->Command6_Click();
    EXPECT_EQ(paginaSelezione()->Fg3->rows(), 1);
    EXPECT_EQ(riga(paginaSelezione()->Fg3, 0, 5, 9), (Riga{"1", "2", "3", "4", "5"}));
    // No column of the earlier analysis is left for the hand-over to read.
    EXPECT_EQ(paginaSelezione()->Fg5->cols(), 6);
    ASSERT_EQ(paginaSelezione()->Fg5->rows(), 6);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(riga(paginaSelezione()->Fg5, k, 1, 5), CicliFg2[k - 1]) << k;

    // Active rows that hold no ambo are no ambo either.
    paginaSelezione()->FgA->setRangeBackColor(8, 0, 10, 0, VerdePuro);
    paginaSelezione()->FgA->setRangeText(1, 1, 15, 2, QString());
    paginaSelezione()->FgA->setRangeBackColor(1, 0, 2, 0, VerdePuro);
    paginaSelezione()->Command6_Click();
    EXPECT_EQ(paginaSelezione()->Fg3->rows(), 1);
    EXPECT_EQ(paginaSelezione()->Fg5->cols(), 6);
}

TEST_F(FinestraSelezione, EsitiDopoLEstrazioneDiRiferimento)
{
    elencaLeCinque();
    paginaSelezione()->Command6_Click();
    paginaSelezione()->Fg3->setCellBackColor(2, 0, ColoreArancio);   // a mark is never removed by this operation
    paginaSelezione()->FgA->setCellBackColor(1, 0, Bianco);          // the list is read afresh: 05-27 left out
    ASSERT_EQ(f->Label8->text(), "10");
    paginaSelezione()->Command18_Click();

    ASSERT_EQ(paginaSelezione()->Fg5->rows(), 2);
    ASSERT_EQ(paginaSelezione()->Fg5->cols(), 10);
    EXPECT_EQ(riga(paginaSelezione()->Fg5, 1, 1, 5), (Riga{"1", "51", dataSelezione(51), "60", dataSelezione(60)}));
    EXPECT_EQ(riga(paginaSelezione()->Fg5, 0, 6, 9), (Riga{"03-40", "17-40", "40-88", "05-17"}));
    EXPECT_EQ(riga(paginaSelezione()->Fg5, 1, 6, 9), (Riga{"5 BA", "", "", ""}));
    EXPECT_EQ(sfondo(paginaSelezione()->Fg5, 1, 2), ColoreVerdeChiaro);
    EXPECT_EQ(sfondo(paginaSelezione()->Fg5, 1, 4), ColoreGialloChiaro);
    // Fg3 is neither recounted nor reordered; the cycle table stays as the analysis cut it.
    EXPECT_EQ(paginaSelezione()->Fg3->rows(), 6);
    EXPECT_EQ(sfondo(paginaSelezione()->Fg3, 1, 0), ColoreArancio);
    EXPECT_EQ(sfondo(paginaSelezione()->Fg3, 2, 0), ColoreArancio);
    ASSERT_EQ(paginaParametri()->Fg2->rows(), 6);
    EXPECT_EQ(riga(paginaParametri()->Fg2, 1, 1, 5), CicliFg2[0]);

    // With more than one cycle after the reference draw the label is empty: nothing happens; on
    // the last draw it reads 0: nothing either, and no mark after "ELABORA".
    for (int riferimento : {39, 60}) {
        f->Hs2->setValue(riferimento);
        paginaSelezione()->Command6_Click();
        const int colonne = paginaSelezione()->Fg5->cols(), righe = paginaSelezione()->Fg5->rows();
        paginaSelezione()->Command18_Click();
        EXPECT_EQ(paginaSelezione()->Fg5->cols(), colonne) << riferimento;
        EXPECT_EQ(paginaSelezione()->Fg5->rows(), righe) << riferimento;
        for (int r = 1; r < paginaSelezione()->Fg3->rows(); ++r) EXPECT_NE(sfondo(paginaSelezione()->Fg3, r, 0), ColoreArancio) << riferimento;
    }
    EXPECT_EQ(f->Label8->text(), "0");
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST(EsitiAmbi, EsitoDiUnAmboInUnTratto)
{
    const ArchivioEstrazioni a = archivioSelezione();
    SceltaRuoteAmbi bariRoma{};
    bariRoma[BA] = bariRoma[RO] = true;
    struct { Ambo x; int primo, ultimo, colpo; std::vector<int> ruote; } casi[] = {
        {{5, 27}, 41, 50, 3, {BA, RO}},
        {{5, 27}, 44, 50, 5, {BA}},        // draw 48, the fifth of the stretch
        {{27, 5}, 21, 30, 5, {RO}},
        {{3, 40}, 11, 20, 0, {}},           // Napoli only
        {{3, 40}, 51, 60, 5, {BA}},
        {{17, 40}, 0, 10, 5, {BA}},         // a stretch from index 0: it takes place 1
        {{5, 17}, 21, 30, 1, {BA}},
        {{5, 5}, 1, 60, 0, {}},
    };
    for (const auto &c : casi) {
        const EsitoAmbo e = esitoAmbo(a, c.x, c.primo, c.ultimo, bariRoma);
        EXPECT_EQ(e.colpo, c.colpo) << c.x.n1 << '-' << c.x.n2 << ' ' << c.primo;
        EXPECT_EQ(e.ruote, c.ruote) << c.x.n1 << '-' << c.x.n2 << ' ' << c.primo;
    }
    EXPECT_TRUE(uscitoTra(a, {3, 40}, 51, 60, bariRoma));
    EXPECT_FALSE(uscitoTra(a, {3, 40}, 11, 20, bariRoma));
    EXPECT_FALSE(uscitoTra(a, {0, 40}, 1, 60, bariRoma));
}

TEST_F(FinestraSelezione, CicliNegativiConESenzaSoloEvidenziati)
{
    elencaLeCinque();
    paginaSelezione()->Command6_Click();
    auto marcate = [this] {
        std::vector<int> m;
        for (int c = 5; c < paginaSelezione()->Fg3->cols(); ++c)
            if (sfondo(paginaSelezione()->Fg3, 0, c) == ColoreArancio) m.push_back(c - 4);
        return m;
    };
    // Every cycle is covered by some ambo of the selection.
    paginaSelezione()->Command12_Click();
    EXPECT_EQ(marcate(), std::vector<int>{});

    // Only the highlighted ambi: with 05-27 alone, cycles 2, 4 and 5 are negative.
    paginaSelezione()->Fg3->setRangeBackColor(3, 1, 3, 2, VerdePuro);
    paginaSelezione()->Check3->setChecked(true);
    paginaSelezione()->Command12_Click();
    EXPECT_EQ(marcate(), (std::vector<int>{2, 4, 5}));
    for (int c = 0; c < 5; ++c) EXPECT_EQ(sfondo(paginaSelezione()->Fg3, 0, c), Grid::buttonFace()) << c;

    // The old marks go first: none highlighted marks every cycle; unticked, none again.
    paginaSelezione()->Fg3->setRangeBackColor(3, 1, 3, 2, Bianco);
    paginaSelezione()->Command12_Click();
    EXPECT_EQ(marcate(), (std::vector<int>{1, 2, 3, 4, 5}));
    paginaSelezione()->Check3->setChecked(false);
    paginaSelezione()->Command12_Click();
    EXPECT_EQ(marcate(), std::vector<int>{});

    // Cycle columns without a cycle are empty, so negative: reference 20 leaves cycles 1 and 2.
    f->Hs2->setValue(20);
    paginaSelezione()->Command6_Click();
    paginaSelezione()->Command12_Click();
    // Cycle 1 (11..20) holds 40-88, cycle 2 (1..10) 17-40; cycles 3 to 5 do not exist.
    EXPECT_EQ(marcate(), (std::vector<int>{3, 4, 5}));
}

TEST_F(FinestraSelezione, PrimaDellAnalisiLeColonneSenzaTitoloSonoNegative)
{
    paginaSelezione()->Command12_Click();
    for (int c = 5; c <= 9; ++c) EXPECT_EQ(sfondo(paginaSelezione()->Fg3, 0, c), ColoreArancio) << c;
    // The complete list then gets 0 everywhere and page 0 shows.
    scegliNumeri({5, 17, 27, 40});
    paginaElenco()->Command1_Click();
    f->SSTab1->setCurrentIndex(2);
    paginaSelezione()->Command19_Click();
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    for (int r = 1; r < paginaElenco()->Fg1->rows(); ++r) EXPECT_EQ(cella(paginaElenco()->Fg1, r, 4), "0") << r;
}

TEST_F(FinestraSelezione, CercaMiglioriCopertureClassificaLElencoCompleto)
{
    scegliNumeri({3, 5, 17, 27, 40, 88});
    paginaElenco()->Command1_Click();
    // The selection: 05-27 alone, which leaves cycles 2, 4 and 5 uncovered.
    elenca({{5, 27}});
    paginaSelezione()->Command6_Click();
    f->SSTab1->setCurrentIndex(2);
    paginaSelezione()->Command19_Click();
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(cella(paginaElenco()->Fg1, 0, 4), "NP");
    EXPECT_EQ(paginaElenco()->Fg1->col(), 4);
    // Ranked by the uncovered cycles each ambo came out in; equal counts keep the earlier order
    // ("CC" down, then generation order); "CC" and the cycle columns are unchanged.
    const Riga attese[] = {
        {"11", "17", "40", "2", "2"}, {"4", "3", "40", "1", "1"}, {"15", "40", "88", "1", "1"},
        {"7", "5", "27", "2", "0"},   {"6", "5", "17", "1", "0"}, {"1", "3", "5", "0", "0"},
    };
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(riga(paginaElenco()->Fg1, r, 0, 4), attese[r - 1]) << r;
    EXPECT_EQ(riga(paginaElenco()->Fg1, 1, 5, 9), (Riga{"", "1", "", "", "1"}));
    for (int r = 1; r <= 15; ++r) EXPECT_EQ(sfondo(paginaElenco()->Fg1, r, 4), RossoPuro) << r;

    // A selection that covers every cycle: every count 0, still sorted and painted.
    paginaSelezione()->Command3_Click();
    elenca({{5, 27}, {17, 40}, {40, 88}});
    paginaSelezione()->Command6_Click();
    paginaSelezione()->Command19_Click();
    for (int r = 1; r <= 15; ++r) EXPECT_EQ(cella(paginaElenco()->Fg1, r, 4), "0") << r;

    // A selection table with only its header: nothing happens, page 2 stays.
    paginaSelezione()->Label7_Click();
    paginaSelezione()->Command6_Click();
    ASSERT_EQ(paginaSelezione()->Fg3->rows(), 1);
    f->SSTab1->setCurrentIndex(2);
    paginaElenco()->Fg1->setTextMatrix(1, 4, "x");
    paginaSelezione()->Command19_Click();
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    EXPECT_EQ(cella(paginaElenco()->Fg1, 1, 4), "x");
}

TEST_F(FinestraSelezione, CombinazioniDegliAmbiSelezionati)
{
    elencaLeCinque();
    paginaSelezione()->Command6_Click();
    // Fg3 rows: 03-40 {2}, 05-17 {3}, 05-27 {1, 3}, 17-40 {2, 5}, 40-88 {4}.
    paginaSelezione()->Cmd_2_Click();
    const Riga coppie[] = {
        {"5", "27", "17", "40", "", "", "4"}, {"3", "40", "5", "27", "", "", "3"},
        {"5", "17", "17", "40", "", "", "3"}, {"5", "27", "40", "88", "", "", "3"},
        {"17", "40", "40", "88", "", "", "3"}, {"3", "40", "5", "17", "", "", "2"},
        {"3", "40", "17", "40", "", "", "2"}, {"3", "40", "40", "88", "", "", "2"},
        {"5", "17", "5", "27", "", "", "2"},  {"5", "17", "40", "88", "", "", "2"},
    };
    ASSERT_EQ(paginaSelezione()->Fg6->rows(), 11);
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(riga(paginaSelezione()->Fg6, r, 1, 7), coppie[r - 1]) << r;
        EXPECT_EQ(sfondo(paginaSelezione()->Fg6, r, 1), ColoreGialloChiaro);
        EXPECT_EQ(sfondo(paginaSelezione()->Fg6, r, 4), ColoreVerdeChiaro);
        EXPECT_EQ(sfondo(paginaSelezione()->Fg6, r, 5), ColoreArancioChiaro);   // empty in a pair, coloured all the same
        EXPECT_EQ(sfondo(paginaSelezione()->Fg6, r, 6), ColoreArancioChiaro);
        EXPECT_EQ(paginaSelezione()->Fg6->cellForeColor(r, 7), RossoPuro);
        EXPECT_TRUE(grassettoCella(paginaSelezione()->Fg6, r, 7));
    }

    paginaSelezione()->Cmd_3ambi_Click();
    const Riga terne[] = {
        {"5", "27", "17", "40", "40", "88", "5"}, {"3", "40", "5", "27", "17", "40", "4"},
        {"3", "40", "5", "27", "40", "88", "4"}, {"5", "17", "5", "27", "17", "40", "4"},
        {"5", "17", "17", "40", "40", "88", "4"}, {"3", "40", "5", "17", "5", "27", "3"},
        {"3", "40", "5", "17", "17", "40", "3"}, {"3", "40", "5", "17", "40", "88", "3"},
        {"3", "40", "17", "40", "40", "88", "3"}, {"5", "17", "5", "27", "40", "88", "3"},
    };
    ASSERT_EQ(paginaSelezione()->Fg6->rows(), 11);
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(riga(paginaSelezione()->Fg6, r, 1, 7), terne[r - 1]) << r;

    // The first triple: exactly its three ambi active in the list and marked in Fg3; the negative
    // marks of Fg3's header go.
    paginaSelezione()->Check3->setChecked(true);
    paginaSelezione()->Command12_Click();
    paginaSelezione()->Fg6->setRow(1);
    paginaSelezione()->Fg6_DblClick();
    EXPECT_EQ(attive(), (std::vector<bool>{true, false, true, true, false, false, false, false, false,
                                           false, false, false, false, false, false}));
    for (int r = 1; r <= 5; ++r) {
        const Colore atteso = (r >= 3) ? VerdePuro : Bianco;
        EXPECT_EQ(sfondo(paginaSelezione()->Fg3, r, 1), atteso) << r;
        EXPECT_EQ(sfondo(paginaSelezione()->Fg3, r, 2), atteso) << r;
    }
    for (int c = 0; c < 10; ++c) EXPECT_EQ(sfondo(paginaSelezione()->Fg3, 0, c), Grid::buttonFace()) << c;
    // "Solo evidenziati" now reads that combination: it covers every cycle.
    paginaSelezione()->Command12_Click();
    for (int c = 5; c < 10; ++c) EXPECT_NE(sfondo(paginaSelezione()->Fg3, 0, c), ColoreArancio) << c;
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);   // no change of page, no analysis
    EXPECT_EQ(cella(paginaSelezione()->Fg5, 0, 6), "05-27");

    // A combination whose ambi are no longer listed: nothing active, nothing green.
    paginaSelezione()->Command3_Click();
    elenca({{60, 61}});
    paginaSelezione()->Command6_Click();
    paginaSelezione()->Fg6->setRow(1);
    paginaSelezione()->Fg6_DblClick();
    EXPECT_EQ(attive(), std::vector<bool>(15, false));
    ASSERT_EQ(paginaSelezione()->Fg3->rows(), 2);
    EXPECT_EQ(sfondo(paginaSelezione()->Fg3, 1, 1), Bianco);
}

TEST_F(FinestraSelezione, CombinazioniPrimaDellAnalisiEConPocheRighe)
{
    // At load Fg3 holds ten empty rows: 45 pairs and 120 triples, all empty and covering 0.
    paginaSelezione()->Cmd_2_Click();
    EXPECT_EQ(paginaSelezione()->Fg6->rows(), 46);
    EXPECT_EQ(riga(paginaSelezione()->Fg6, 45, 1, 7), (Riga{"", "", "", "", "", "", "0"}));
    paginaSelezione()->Cmd_3ambi_Click();
    EXPECT_EQ(paginaSelezione()->Fg6->rows(), 121);

    // Two ambi: one pair, no triple.
    elenca({{5, 27}, {3, 40}});
    paginaSelezione()->Command6_Click();
    paginaSelezione()->Cmd_2_Click();
    ASSERT_EQ(paginaSelezione()->Fg6->rows(), 2);
    EXPECT_EQ(riga(paginaSelezione()->Fg6, 1, 1, 7), (Riga{"3", "40", "5", "27", "", "", "3"}));
    paginaSelezione()->Cmd_3ambi_Click();
    EXPECT_EQ(paginaSelezione()->Fg6->rows(), 1);
    // With only its header a double click does nothing.
    paginaSelezione()->Fg6->setRow(1);
    paginaSelezione()->Fg6_DblClick();
    EXPECT_EQ(attive(), (std::vector<bool>{true, true, false, false, false, false, false, false, false,
                                           false, false, false, false, false, false}));
}
