// The best combinations of two or three ambi of the complete list ("2", "3"): the entry rule of
// the list, its caps, the hand-over of one combination to the selection page and "Evidenzia ultime
// negative".
#include "FinestraSelezione.h"
#include "analysis/cicliambi/CombinazioniAmbi.h"
#include "analysis/cicliambi/EsitiAmbi.h"
#include "app/Container.h"
#include "platform/BarraProgresso.h"
#include "ui/Disposizione.h"
#include <QTabWidget>
#include <random>

using namespace piattaforma;

using namespace cicliambi;

namespace {

MascheraCicli cicli(std::initializer_list<int> k)
{
    MascheraCicli m = 0;
    for (int x : k) m |= bitCiclo(x);
    return m;
}

// The list as the grid would hold it, entry by entry: `posti` rows, an empty one reading 0; a
// candidate overwrites the last row only when it covers strictly more, then the rows are sorted
// (stable, descending, empty rows last).
std::vector<Combinazione> elencoLetterale(const std::vector<MascheraCicli> &ambi, int quanti, int posti)
{
    std::vector<std::optional<Combinazione>> righe(static_cast<size_t>(posti));
    for (const Combinazione &c : tutteLeCombinazioni(ambi, quanti)) {
        const int ultima = righe.back() ? righe.back()->copertura : 0;
        if (c.copertura <= ultima) continue;
        righe.back() = c;
        std::stable_sort(righe.begin(), righe.end(), [](const auto &x, const auto &y) {
            if (!x || !y) return x && !y;
            return x->copertura > y->copertura;
        });
    }
    std::vector<Combinazione> e;
    for (const auto &r : righe)
        if (r) e.push_back(*r);
    return e;
}

} // namespace

TEST(CombinazioniAmbi, CoperturaDelleCoppieEDelleTerne)
{
    EXPECT_EQ(contaCicli(cicli({0, 63, 64, 127})), 4);
    EXPECT_EQ(bitCiclo(128), MascheraCicli(0));
    EXPECT_EQ(bitCiclo(-1), MascheraCicli(0));

    // Two ambi out in the same cycles cover as either; never together, the sum.
    const std::vector<MascheraCicli> ambi{cicli({1, 3}), cicli({1, 3}), cicli({2, 5, 6}), 0};
    const std::vector<Combinazione> coppie = tutteLeCombinazioni(ambi, 2);
    const std::vector<Combinazione> attese{
        {{0, 1, -1}, 2}, {{0, 2, -1}, 5}, {{0, 3, -1}, 2}, {{1, 2, -1}, 5}, {{1, 3, -1}, 2}, {{2, 3, -1}, 3}};
    EXPECT_EQ(coppie, attese);
    const std::vector<Combinazione> terne = tutteLeCombinazioni(ambi, 3);
    ASSERT_EQ(terne.size(), 4u);
    EXPECT_EQ(terne[0], (Combinazione{{0, 1, 2}, 5}));
    EXPECT_EQ(terne[3], (Combinazione{{1, 2, 3}, 5}));
    EXPECT_TRUE(tutteLeCombinazioni({ambi[0], ambi[1]}, 3).empty());
    EXPECT_TRUE(tutteLeCombinazioni(ambi, 4).empty());
}

TEST(CombinazioniAmbi, UnaCellaContaQuandoIlSuoNumeroESopraZero)
{
    const char *testi[] = {"", " ", "0", "00", "1", "12", " 3", "3 BA", "0.5", ".5", "0.", ".", "-1", "-0",
                           "+2", "+0", "x1", "1x", "0.0", "1.2.3", "  -.7", "007", "0 12"};
    for (const char *t : testi)
        EXPECT_EQ(testoSopraZero(QString::fromLatin1(t)), GridModel::leadingNumber(QString::fromLatin1(t)) > 0)
            << '"' << t << '"';
}

TEST(CombinazioniAmbi, AParitaResTaChiEraGiaInElenco)
{
    // Two places: 0-1 (2) and 0-2 (1) enter; 0-3 (3) pushes 0-2 out; 1-2 (2) does not beat 0-1;
    // 1-3 (3) pushes 0-1 out and goes after 0-3; 2-3 (3) equals the last and stays out.
    const std::vector<MascheraCicli> ambi{cicli({0}), cicli({1}), cicli({0}), cicli({0, 1, 2})};
    const std::vector<Combinazione> attese{{{0, 3, -1}, 3}, {{1, 3, -1}, 3}};
    EXPECT_EQ(miglioriCombinazioni(ambi, 2, 2), attese);
    // No cycle covered: nothing enters.
    EXPECT_TRUE(miglioriCombinazioni({0, 0, 0}, 2, 200).empty());
    EXPECT_TRUE(miglioriCombinazioni(ambi, 2, 0).empty());

    std::vector<int> passi;
    miglioriCombinazioni(ambi, 2, 200, [&](int i) { passi.push_back(i); });
    EXPECT_EQ(passi, (std::vector<int>{1, 2, 3}));
    passi.clear();
    miglioriCombinazioni(ambi, 3, 200, [&](int i) { passi.push_back(i); });
    EXPECT_EQ(passi, (std::vector<int>{1, 2}));
}

TEST(CombinazioniAmbi, ComeLElencoRigaPerRiga)
{
    std::mt19937 caso(15);
    for (int prova = 0; prova < 40; ++prova) {
        const int n = 3 + int(caso() % 25), colonne = 1 + int(caso() % 12);
        std::vector<MascheraCicli> ambi;
        for (int i = 0; i < n; ++i) {
            MascheraCicli m = 0;
            for (int k = 0; k < colonne; ++k)
                if (caso() % 4 == 0) m |= bitCiclo(k);
            ambi.push_back(m);
        }
        for (int quanti : {2, 3})
            for (int posti : {1, 5, 200})
                ASSERT_EQ(miglioriCombinazioni(ambi, quanti, posti), elencoLetterale(ambi, quanti, posti))
                    << prova << ' ' << quanti << ' ' << posti;
    }
}

namespace {

class MiglioriCombinazioni : public FinestraSelezione
{
protected:
    // The complete list of the six numbers: 05-27 {1, 3}, 17-40 {2, 5}, 03-40 {2}, 05-17 {3},
    // 40-88 {4}, then ten ambi that never came out.
    void elencoCompleto()
    {
        scegliNumeri({3, 5, 17, 27, 40, 88});
        paginaElenco()->Command1_Click();
    }
    std::vector<int> segnate() const
    {
        std::vector<int> s;
        for (int r = 1; r < paginaElenco()->FG9->rows(); ++r)
            if (sfondo(paginaElenco()->FG9, r, 0) == RossoPuro) s.push_back(r);
        return s;
    }
};

std::vector<int> daA(int primo, int ultimo)
{
    std::vector<int> v;
    for (int r = primo; r <= ultimo; ++r) v.push_back(r);
    return v;
}

} // namespace

TEST_F(MiglioriCombinazioni, DueAmbiDellElencoCompleto)
{
    elencoCompleto();
    Container principale;
    paginaElenco()->cMD_4_Click();
    EXPECT_EQ(principale.pb1()->maximum(), 15);
    EXPECT_EQ(principale.pb1()->value(), 14);
    EXPECT_EQ(paginaElenco()->Fg1->width(), px(15405));   // the extended view shows the list

    ASSERT_EQ(paginaElenco()->FG9->rows(), 201);
    const Riga attese[] = {
        {"5", "27", "17", "40", "", "", "4"}, {"5", "27", "3", "40", "", "", "3"},
        {"5", "27", "40", "88", "", "", "3"}, {"17", "40", "5", "17", "", "", "3"},
        {"17", "40", "40", "88", "", "", "3"}, {"5", "27", "5", "17", "", "", "2"},
        {"5", "27", "3", "5", "", "", "2"},
    };
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(riga(paginaElenco()->FG9, r, 1, 7), attese[r - 1]) << r;
    // 60 pairs cover a cycle; the last, 40-88 with 27-88, covers one. The rest stays empty.
    EXPECT_EQ(riga(paginaElenco()->FG9, 60, 1, 7), (Riga{"40", "88", "27", "88", "", "", "1"}));
    EXPECT_EQ(riga(paginaElenco()->FG9, 61, 0, 7), (Riga{"", "", "", "", "", "", "", ""}));
    EXPECT_EQ(paginaElenco()->FG9->col(), 7);
    for (int r = 1; r <= 200; ++r) {
        EXPECT_EQ(sfondo(paginaElenco()->FG9, r, 1), ColoreGialloChiaro) << r;
        EXPECT_EQ(sfondo(paginaElenco()->FG9, r, 3), ColoreVerdeChiaro) << r;
        EXPECT_EQ(sfondo(paginaElenco()->FG9, r, 6), ColoreArancioChiaro) << r;
        EXPECT_EQ(paginaElenco()->FG9->cellForeColor(r, 7), RossoPuro) << r;
        EXPECT_TRUE(grassettoCella(paginaElenco()->FG9, r, 7)) << r;
        EXPECT_EQ(sfondo(paginaElenco()->FG9, r, 0), Grid::buttonFace()) << r;
    }
    EXPECT_TRUE(dialoghi.mostrati.empty());

    paginaElenco()->Cmd_33_Click();
    EXPECT_EQ(principale.pb1()->value(), 13);
    EXPECT_EQ(riga(paginaElenco()->FG9, 1, 1, 7), (Riga{"5", "27", "17", "40", "40", "88", "5"}));
    EXPECT_EQ(riga(paginaElenco()->FG9, 2, 1, 7), (Riga{"5", "27", "17", "40", "3", "40", "4"}));

    // ELABORA empties the list and covers it again.
    paginaElenco()->Command1_Click();
    EXPECT_EQ(paginaElenco()->FG9->rows(), 1);
    EXPECT_EQ(paginaElenco()->Fg1->width(), px(18465));
}

TEST_F(MiglioriCombinazioni, SoloLePrimeRigheDellElencoCompletoEAParitaNessunIngresso)
{
    // 300 ambi written by hand: rows 1..150 each out in one cycle (row i in cycle (i - 1) mod 10 + 1),
    // rows 151..300 in all ten. Only the first 150 (60) take part.
    Grid *g = paginaElenco()->Fg1;
    g->setCols(15);
    g->setRows(301);
    for (int r = 1; r <= 300; ++r) {
        g->setTextMatrix(r, 1, QString::number(r));
        g->setTextMatrix(r, 2, QString::number(r + 1));
        for (int k = 1; k <= 10; ++k)
            if (r > 150 || k == (r - 1) % 10 + 1) g->setTextMatrix(r, 4 + k, "1");
    }
    paginaElenco()->cMD_4_Click();
    // Every pair of two different cycles covers 2; the list fills with the first 200 of them in the
    // order formed and no later one of equal coverage enters: 135 with row 1, then 65 with row 2.
    std::vector<std::pair<int, int>> attese;
    for (int i = 1; i <= 2; ++i)
        for (int j = i + 1; j <= 150 && attese.size() < 200; ++j)
            if ((j - 1) % 10 != (i - 1) % 10) attese.emplace_back(i, j);
    ASSERT_EQ(attese.size(), 200u);
    for (int r = 1; r <= 200; ++r) {
        EXPECT_EQ(cella(paginaElenco()->FG9, r, 1).toInt(), attese[size_t(r - 1)].first) << r;
        EXPECT_EQ(cella(paginaElenco()->FG9, r, 3).toInt(), attese[size_t(r - 1)].second) << r;
        EXPECT_EQ(cella(paginaElenco()->FG9, r, 7), "2") << r;
    }

    paginaElenco()->Cmd_33_Click();
    for (int r = 1; r <= 200; ++r) {
        EXPECT_EQ(cella(paginaElenco()->FG9, r, 7), "3") << r;
        EXPECT_LE(cella(paginaElenco()->FG9, r, 5).toInt(), 60) << r;
    }
    EXPECT_EQ(riga(paginaElenco()->FG9, 1, 1, 6), (Riga{"1", "2", "2", "3", "3", "4"}));
}

TEST_F(MiglioriCombinazioni, PocheONessunaCombinazione)
{
    // Two ambi, one of them out: one pair; no triple, and the list still shows its 200 rows.
    Grid *g = paginaElenco()->Fg1;
    g->setCols(8);
    g->setRows(3);
    const Riga ambi[] = {{"1", "5", "27", "1", "1", "1", "", ""}, {"2", "3", "40", "0", "0", "", "", ""}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 8; ++c) g->setTextMatrix(r, c, ambi[r - 1][size_t(c)]);
    paginaElenco()->cMD_4_Click();
    ASSERT_EQ(paginaElenco()->FG9->rows(), 201);
    EXPECT_EQ(riga(paginaElenco()->FG9, 1, 1, 7), (Riga{"5", "27", "3", "40", "", "", "1"}));
    EXPECT_EQ(cella(paginaElenco()->FG9, 2, 7), "");
    paginaElenco()->Cmd_33_Click();
    ASSERT_EQ(paginaElenco()->FG9->rows(), 201);
    EXPECT_EQ(cella(paginaElenco()->FG9, 1, 1), "");
    EXPECT_EQ(sfondo(paginaElenco()->FG9, 200, 5), ColoreArancioChiaro);
    EXPECT_EQ(paginaElenco()->Fg1->width(), px(15405));

    // Ambi never out: no candidate enters.
    scegliNumeri({82, 83, 84, 85});
    paginaElenco()->Command1_Click();
    for (auto premi : {&CicliAMbiElenco::cMD_4_Click, &CicliAMbiElenco::Cmd_33_Click}) {
        (paginaElenco()->*premi)();
        ASSERT_EQ(paginaElenco()->FG9->rows(), 201);
        for (int r = 1; r <= 200; ++r) EXPECT_EQ(cella(paginaElenco()->FG9, r, 7), "") << r;
    }
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(MiglioriCombinazioni, DoppioClicPassaLaCombinazioneAllaSelezione)
{
    elencoCompleto();
    paginaElenco()->cMD_4_Click();
    paginaSelezione()->FgA->setTextMatrix(9, 1, "1");   // the list is emptied first
    paginaSelezione()->FgA->setTextMatrix(9, 2, "2");
    paginaSelezione()->FgA->setCellBackColor(9, 0, VerdePuro);
    paginaElenco()->FG9->setRow(2);
    paginaElenco()->FG9_DblClick();
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    EXPECT_EQ(elenco()[0], (std::pair<QString, QString>{"5", "27"}));
    EXPECT_EQ(elenco()[1], (std::pair<QString, QString>{"3", "40"}));
    EXPECT_EQ(elenco()[8], (std::pair<QString, QString>{"", ""}));
    EXPECT_EQ(attive(), (std::vector<bool>{true, true, false, false, false, false, false, false, false,
                                           false, false, false, false, false, false}));
    EXPECT_EQ(riga(paginaSelezione()->Fg5, 0, 6, paginaSelezione()->Fg5->cols() - 1), (Riga{"05-27", "03-40"}));
    EXPECT_EQ(paginaSelezione()->Fg3->rows(), 3);

    // An empty row: rows 1 and 2 active but holding nothing, so no ambo to count.
    paginaElenco()->FG9->setRow(150);
    paginaElenco()->FG9_DblClick();
    EXPECT_EQ(attive()[0] && attive()[1], true);
    EXPECT_EQ(paginaSelezione()->Fg3->rows(), 1);
    EXPECT_EQ(paginaSelezione()->Fg5->cols(), 6);

    // A triple: three active ambi.
    paginaElenco()->Cmd_33_Click();
    paginaElenco()->FG9->setRow(1);
    paginaElenco()->FG9_DblClick();
    EXPECT_EQ(riga(paginaSelezione()->Fg5, 0, 6, paginaSelezione()->Fg5->cols() - 1), (Riga{"05-27", "17-40", "40-88"}));
    EXPECT_EQ(attive()[2], true);
    EXPECT_EQ(attive()[3], false);

    // Only the header: nothing.
    paginaElenco()->Command1_Click();
    f->SSTab1->setCurrentIndex(0);
    paginaElenco()->FG9_DblClick();
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
}

TEST_F(MiglioriCombinazioni, DoppioClicSullaCellaGrigiaPassaLaSuaRiga)
{
    elencoCompleto();
    paginaElenco()->cMD_4_Click();
    f->SSTab1->setCurrentIndex(0);
    f->show();
    const std::pair<QString, QString> primo{cella(paginaElenco()->FG9, 5, 1), cella(paginaElenco()->FG9, 5, 2)},
        secondo{cella(paginaElenco()->FG9, 5, 3), cella(paginaElenco()->FG9, 5, 4)};
    ASSERT_NE(riga(paginaElenco()->FG9, 1, 1, 4), riga(paginaElenco()->FG9, 5, 1, 4));
    paginaElenco()->FG9->setRow(1);
    clicCella(paginaElenco()->FG9, 5, 0, true);
    EXPECT_EQ(paginaElenco()->FG9->row(), 5);
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    EXPECT_EQ(elenco()[0], primo);
    EXPECT_EQ(elenco()[1], secondo);
}

TEST_F(MiglioriCombinazioni, EvidenziaUltimeNegative)
{
    elencoCompleto();
    paginaElenco()->cMD_4_Click();
    // Rows 51..60 pair 40-88 {4} with an ambo never out: the only ones negative in cycles 1 to 3.
    const struct { std::optional<QString> risposta; std::vector<int> segnate; } casi[] = {
        {"3", daA(51, 60)},
        {"1", [] {   // every pair without 05-27 (rows 1..5 and the 10 of row 1 with the empties)
             std::vector<int> v;
             for (int r = 1; r <= 60; ++r)
                 if (!(r == 1 || r == 2 || r == 3 || r == 6 || (r >= 7 && r <= 16))) v.push_back(r);
             return v;
         }()},
        {"2.5", [] {   // two, halves to the even one: 05-17 {3} or 40-88 {4} with empties
             std::vector<int> v{30};
             for (int r = 41; r <= 60; ++r) v.push_back(r);
             return v;
         }()},
        {"0", daA(1, 60)},
        {"-2", daA(1, 60)},
        {"4", {}},
        {"5", {}},   // as many as the cycles: the oldest is never looked at
        {"15", {}},
    };
    for (const auto &c : casi) {
        dialoghi.risposteInput.push_back(c.risposta);
        paginaElenco()->Command22_Click();
        EXPECT_EQ(segnate(), c.segnate) << c.risposta->toStdString();
        EXPECT_EQ(f->SSTab1->currentIndex(), 0);
        // The last combination was handed over: its analysis is on page 2.
        EXPECT_EQ(paginaElenco()->FG9->row(), 60);
        EXPECT_EQ(riga(paginaSelezione()->Fg5, 0, 6, paginaSelezione()->Fg5->cols() - 1), (Riga{"40-88", "27-88"}));
    }
    ASSERT_EQ(dialoghi.mostrati.size(), std::size(casi));
    EXPECT_EQ(dialoghi.mostrati[0].tipo, "input");
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Inserire ultime casistiche negative consecutive.");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Inserimento esiti negativi consecutivi");
    EXPECT_EQ(dialoghi.mostrati[0].predefinito, "3");

    // Cancelled, empty, not a number, out of range: the message; the earlier marks are gone.
    for (std::optional<QString> risposta : {std::optional<QString>(), std::optional<QString>(""),
                                            std::optional<QString>("tre"), std::optional<QString>("40000")}) {
        dialoghi.risposteInput.push_back("0");
        paginaElenco()->Command22_Click();
        ASSERT_EQ(segnate().size(), 60u);
        dialoghi.mostrati.clear();
        dialoghi.risposteInput.push_back(risposta);
        paginaElenco()->Command22_Click();
        EXPECT_TRUE(segnate().empty());
        ASSERT_EQ(dialoghi.mostrati.size(), 2u);
        EXPECT_EQ(dialoghi.mostrati[1].testo, "Attenzione valore inserito non coerente.");
        EXPECT_EQ(dialoghi.mostrati[1].titolo, "Avviso");
        EXPECT_EQ(dialoghi.mostrati[1].icona, IconaMessaggio::Critico);
    }
}

TEST_F(MiglioriCombinazioni, LeMarcheSonoQuelleDellAnalisiDiOgniRiga)
{
    // Each row handed over and analysed one by one, as the user would: the marks agree.
    elencoCompleto();
    f->Combo_Cicli->scegliTesto("4");
    paginaElenco()->Cmd_33_Click();
    for (int n : {1, 2, 3}) {
        dialoghi.risposteInput.push_back(QString::number(n));
        paginaElenco()->Command22_Click();
        const std::vector<int> segnateOra = segnate();
        std::vector<int> attese;
        for (int r = 1; r <= 200 && !cella(paginaElenco()->FG9, r, 1).isEmpty(); ++r) {
            paginaElenco()->FG9->setRow(r);
            paginaElenco()->FG9_DblClick();
            const int cicliFg5 = paginaSelezione()->Fg5->rows() - 1;
            int vuoti = 0;
            for (int k = 1; k <= n && k < cicliFg5; ++k) {
                bool vuoto = true;
                for (int c = 6; c < paginaSelezione()->Fg5->cols(); ++c) vuoto &= cella(paginaSelezione()->Fg5, k, c).isEmpty();
                vuoti += vuoto;
            }
            if (vuoti >= n) attese.push_back(r);
        }
        EXPECT_EQ(segnateOra, attese) << n;
        if (n == 1) EXPECT_FALSE(attese.empty());
    }
}
