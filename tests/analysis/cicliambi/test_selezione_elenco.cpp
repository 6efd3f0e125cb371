// The ambo list of the page "Selezione ambi" and its picker: picking, inserting, a duplicate, a full
// list, deleting, clearing, the marks, the double clicks, and the copies from the complete list.
#include "FinestraSelezione.h"
#include "ui/SelezionaTutte.h"
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <set>

using namespace piattaforma;

using namespace cicliambi;

namespace {

using Elenco = std::vector<std::pair<QString, QString>>;

Elenco conVuote(Elenco e)
{
    e.resize(15, {QString(), QString()});
    return e;
}

std::vector<bool> marche(std::initializer_list<int> attive)
{
    std::vector<bool> m(15, false);
    for (int r : attive) m[size_t(r - 1)] = true;
    return m;
}

} // namespace

TEST_F(FinestraSelezione, IlPickerPrendeDueNumeriAlPiu)
{
    EXPECT_TRUE(piccati().empty());
    const struct { int clic; std::vector<int> dopo; } passi[] = {
        {27, {27}}, {5, {5, 27}}, {60, {5, 27}},   // a third number is refused without a word
        {5, {27}}, {60, {27, 60}}, {60, {27}}, {27, {}},
    };
    for (const auto &p : passi) {
        clicPicker(p.clic);
        EXPECT_EQ(piccati(), p.dopo) << p.clic;
    }
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(FinestraSelezione, InserisceAmboNellaPrimaRigaLiberaAttivo)
{
    // Picked in either order, the smaller number goes first.
    clicPicker(27);
    clicPicker(5);
    paginaSelezione()->Command2_Click();
    EXPECT_EQ(elenco(), conVuote({{"5", "27"}}));
    EXPECT_EQ(attive(), marche({1}));
    EXPECT_TRUE(piccati().empty());

    // A free row goes on being free: the next ambo takes row 2 even when row 2 was marked.
    paginaSelezione()->FgA->setCellBackColor(3, 0, VerdePuro);
    clicPicker(40);
    clicPicker(3);
    paginaSelezione()->Command2_Click();
    EXPECT_EQ(elenco(), conVuote({{"5", "27"}, {"3", "40"}}));
    EXPECT_EQ(attive(), marche({1, 2, 3}));

    // An ambo already listed, active or not, changes nothing and stays picked.
    paginaSelezione()->FgA->setCellBackColor(1, 0, Bianco);
    clicPicker(5);
    clicPicker(27);
    paginaSelezione()->Command2_Click();
    EXPECT_EQ(elenco(), conVuote({{"5", "27"}, {"3", "40"}}));
    EXPECT_EQ(attive(), marche({2, 3}));
    EXPECT_EQ(piccati(), (std::vector<int>{5, 27}));
    EXPECT_TRUE(dialoghi.mostrati.empty());

    // One number picked: the message, and nothing changes.
    paginaSelezione()->Command4_Click();
    clicPicker(9);
    paginaSelezione()->Command2_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione ! bisogna selezionare almeno 2 numeri.");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_EQ(dialoghi.mostrati[0].icona, IconaMessaggio::Informazione);
    EXPECT_EQ(piccati(), (std::vector<int>{9}));
    EXPECT_EQ(elenco(), conVuote({{"5", "27"}, {"3", "40"}}));
}

TEST_F(FinestraSelezione, ElencoPienoEliminazioneEDoppioClic)
{
    Elenco pieno;
    for (int r = 1; r <= 15; ++r) {
        clicPicker(r);
        clicPicker(r + 50);
        paginaSelezione()->Command2_Click();
        pieno.emplace_back(QString::number(r), QString::number(r + 50));
    }
    EXPECT_EQ(elenco(), pieno);
    // Full: nothing written, nothing said, the picker blank.
    clicPicker(70);
    clicPicker(80);
    paginaSelezione()->Command2_Click();
    EXPECT_EQ(elenco(), pieno);
    EXPECT_TRUE(piccati().empty());
    EXPECT_TRUE(dialoghi.mostrati.empty());

    // Deleting row 2 moves the ambi up; each row keeps its mark, so row 3's ambo, now in row 2,
    // takes row 2's.
    paginaSelezione()->Label7_Click();
    paginaSelezione()->FgA->setCellBackColor(1, 0, VerdePuro);
    paginaSelezione()->FgA->setCellBackColor(3, 0, VerdePuro);
    paginaSelezione()->FgA->setCellBackColor(15, 0, VerdePuro);
    paginaSelezione()->FgA->setRow(2);
    paginaSelezione()->Cmd_elimina_Click();
    Elenco atteso = pieno;
    atteso.erase(atteso.begin() + 1);
    EXPECT_EQ(elenco(), conVuote(atteso));
    EXPECT_EQ(attive(), marche({1, 3, 15}));
    // The freed row 15 takes the next ambo, active.
    clicPicker(70);
    clicPicker(80);
    paginaSelezione()->Command2_Click();
    atteso.emplace_back("70", "80");
    EXPECT_EQ(elenco(), atteso);

    // A double click empties the current row and all below it; the marks stay.
    paginaSelezione()->FgA->setRow(13);
    paginaSelezione()->FgA_DblClick();
    atteso.resize(12);
    EXPECT_EQ(elenco(), conVuote(atteso));
    EXPECT_EQ(attive(), marche({1, 3, 15}));
    paginaSelezione()->FgA->setRow(1);
    paginaSelezione()->FgA_DblClick();
    EXPECT_EQ(elenco(), conVuote({}));
    paginaSelezione()->FgA->setCellBackColor(1, 0, Bianco);
    clicPicker(2);
    clicPicker(1);
    paginaSelezione()->Command2_Click();
    EXPECT_EQ(elenco(), conVuote({{"1", "2"}}));
    EXPECT_EQ(attive(), marche({1, 3, 15}));
}

TEST_F(FinestraSelezione, MarcheAzzeramentoEClicSullaColonnaZero)
{
    elenca({{5, 27}, {3, 40}});
    paginaSelezione()->Label5_Click();   // "Seleziona tutti": free rows too
    EXPECT_EQ(attive(), std::vector<bool>(15, true));
    paginaSelezione()->Label7_Click();
    EXPECT_EQ(attive(), std::vector<bool>(15, false));
    EXPECT_EQ(elenco(), conVuote({{"5", "27"}, {"3", "40"}}));

    // A click on column 0 toggles the row's mark; on N1 or N2 nothing.
    const struct { int riga, colonna; std::vector<bool> dopo; } clic[] = {
        {2, 0, marche({2})}, {2, 1, marche({2})}, {2, 2, marche({2})}, {4, 0, marche({2, 4})},
        {2, 0, marche({4})},
    };
    for (const auto &c : clic) {
        paginaSelezione()->FgA->setRow(c.riga);
        paginaSelezione()->FgA->setCol(c.colonna);
        paginaSelezione()->FgA_Click();
        EXPECT_EQ(attive(), c.dopo) << c.riga << ' ' << c.colonna;
    }

    paginaSelezione()->Command3_Click();   // "Azzera elenco ambi": empty and white
    EXPECT_EQ(elenco(), conVuote({}));
    EXPECT_EQ(attive(), std::vector<bool>(15, false));
    for (int r = 1; r <= 15; ++r) EXPECT_EQ(sfondo(paginaSelezione()->FgA, r, 0), Bianco);
    EXPECT_EQ(cella(paginaSelezione()->FgA, 7, 0), "7");   // the row numbers stay
}

TEST_F(FinestraSelezione, UnClicSulleIntestazioniNonToccaLElenco)
{
    f->show();
    elenca({{5, 27}, {3, 40}, {17, 40}});
    paginaSelezione()->FgA->setRow(1);
    paginaSelezione()->FgA->setCol(0);
    QTableView *testata = paginaSelezione()->FgA->view()->findChildren<QTableView *>().value(0);
    ASSERT_NE(testata, nullptr);
    const QPoint punto(paginaSelezione()->FgA->view()->columnViewportPosition(1) + 5, 5);
    QTest::mouseClick(testata->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(testata->viewport(), Qt::LeftButton, {}, punto);
    EXPECT_EQ(paginaSelezione()->FgA->mouseRow(), 0);
    // The list may be sorted, but no ambo is lost and no mark changes.
    std::set<std::pair<QString, QString>> ambi;
    for (const auto &x : elenco())
        if (!x.first.isEmpty()) ambi.insert(x);
    EXPECT_EQ(ambi, (std::set<std::pair<QString, QString>>{{"5", "27"}, {"3", "40"}, {"17", "40"}}));
    int attiveOra = 0;
    for (bool a : attive()) attiveOra += a;
    EXPECT_EQ(attiveOra, 3);
}

TEST_F(FinestraSelezione, SpostaInSelezioneIPrimiQuindiciAmbi)
{
    // Four numbers: six ambi, all listed, the free rows marked too.
    scegliNumeri({5, 17, 27, 40});
    paginaElenco()->Command1_Click();
    paginaSelezione()->Label5_Click();
    paginaSelezione()->FgA->setTextMatrix(9, 1, "1");   // an earlier list is cleared first
    paginaSelezione()->FgA->setTextMatrix(9, 2, "2");
    paginaElenco()->Command7_Click();
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    // Fg1 ranked by "CC": 05-27 and 17-40 cover two cycles, 05-17 one, the others none.
    EXPECT_EQ(elenco(),
              conVuote({{"5", "27"}, {"17", "40"}, {"5", "17"}, {"5", "40"}, {"17", "27"}, {"27", "40"}}));
    EXPECT_EQ(attive(), std::vector<bool>(15, true));

    // All 90 numbers: the first 15 rows of the complete list.
    paginaElenco()->Label2_Click();
    paginaElenco()->Command1_Click();
    f->SSTab1->setCurrentIndex(0);
    paginaElenco()->Command7_Click();
    Elenco primi;
    for (int r = 1; r <= 15; ++r)
        primi.emplace_back(cella(paginaElenco()->Fg1, r, 1), cella(paginaElenco()->Fg1, r, 2));
    EXPECT_EQ(elenco(), primi);

    // Fewer than two numbers chosen on page 0: the message, the list as it was.
    scegliNumeri({5});
    f->SSTab1->setCurrentIndex(0);
    paginaElenco()->Command7_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione ! bisogna selezionare almeno 2 numeri.");
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(elenco(), primi);
}

TEST_F(FinestraSelezione, DoppioClicSullElencoCompleto)
{
    scegliNumeri({3, 5, 17, 27, 40, 88});
    paginaElenco()->Command1_Click();
    ASSERT_EQ(riga(paginaElenco()->Fg1, 2, 1, 2), (Riga{"17", "40"}));
    paginaElenco()->Fg1->setRow(2);
    paginaElenco()->Fg1_DblClick();
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    EXPECT_EQ(elenco(), conVuote({{"17", "40"}}));
    EXPECT_EQ(attive(), marche({1}));
    EXPECT_TRUE(piccati().empty());

    // Already listed: page 2 all the same, the two numbers left picked.
    clicPicker(60);
    f->SSTab1->setCurrentIndex(0);
    paginaElenco()->Fg1_DblClick();
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    EXPECT_EQ(piccati(), (std::vector<int>{17, 40}));
    EXPECT_EQ(elenco(), conVuote({{"17", "40"}}));

    // A row without an ambo does nothing.
    f->SSTab1->setCurrentIndex(0);
    paginaElenco()->Fg1->setTextMatrix(3, 1, "");
    paginaElenco()->Fg1->setRow(3);
    paginaElenco()->Fg1_DblClick();
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(piccati(), (std::vector<int>{17, 40}));
}
