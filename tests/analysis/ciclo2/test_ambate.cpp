// The page "Ambate + abbinamenti": the board and the formation grid, "ELABORA" cycle by cycle with
// the covered cycles and the presences, "ABBINAMENTI" and "Controllo sfaldamenti", worked by hand
// on eight draws; then a run on the real archive.
#include "../../ui/testi_interi.h"
#include "FinestraCiclo2.h"
#include "ui/BarraEstrazione.h"
#include "ui/TabelloneNumeri.h"
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace piattaforma;

namespace {

// Eight draws on Bari and Napoli. With reference 6, "Durata" 2, "Salto" 0 and "Colpi" 3 the cycles
// are 1: draws 5..6, window 5..7; 2: draws 3..4, window 3..5; 3: draws 1..2, window 1..3.
// 10 and 20 come out together on Bari in draws 1 and 7 (with 30) and on Napoli in draw 8; in the
// window of cycle 2 they come out only apart.
const ArchivioEstrazioni &archivioAmbate()
{
    static const ArchivioDiProva a = [] {
        ArchivioDiProva p;
        p.estrazione("02/01/2024", {{BA, {10, 20, 30, 40, 50}}, {NA, {1, 2, 3, 4, 5}}});
        p.estrazione("04/01/2024", {{BA, {11, 21, 31, 41, 51}}, {NA, {10, 6, 7, 8, 9}}});
        p.estrazione("06/01/2024", {{BA, {10, 60, 61, 62, 63}}, {NA, {20, 64, 65, 66, 67}}});
        p.estrazione("09/01/2024", {{BA, {70, 71, 72, 73, 74}}, {NA, {75, 76, 77, 78, 79}}});
        p.estrazione("11/01/2024", {{BA, {10, 80, 81, 82, 83}}, {NA, {84, 85, 86, 87, 88}}});
        p.estrazione("13/01/2024", {{BA, {20, 89, 90, 12, 13}}, {NA, {10, 14, 15, 16, 17}}});
        p.estrazione("16/01/2024", {{BA, {10, 20, 30, 22, 23}}, {NA, {24, 25, 26, 27, 28}}});
        p.estrazione("18/01/2024", {{BA, {29, 32, 33, 34, 35}}, {NA, {10, 20, 36, 37, 38}}});
        return p;
    }();
    return a.estrazioni();
}

QStringList riga(const Grid *g, int r)
{
    QStringList s;
    for (int c = 0; c < g->cols(); ++c) s << testo(g, r, c);
    return s;
}

} // namespace

class PaginaAmbate : public FinestraCiclo2
{
protected:
    void SetUp() override
    {
        FinestraCiclo2::SetUp();
        apri(archivioAmbate());
        f->Hs2->setValue(6);
        imposta(15, 2, 0, 3);
        ruote({BA, NA});
        f->Command12_Click();
    }
    // A click on number n of the board.
    void segna(int n)
    {
        clic(paginaAmbate()->FgA1, (n - 1) / 10, (n - 1) % 10);
        paginaAmbate()->FgA1_Click();
    }
    // A click on a cell of the formation grid.
    void cella(int r, int c)
    {
        clic(paginaAmbate()->FgH, r, c);
        paginaAmbate()->FgH_Click();
    }
    // Formation r: the numbers marked on the cleared board, copied into it, with its sorte.
    void formazione(int r, std::initializer_list<int> numeri, const QString &sorte)
    {
        cella(r, 1);
        paginaAmbate()->Command8_Click();
        for (int n : numeri) segna(n);
        paginaAmbate()->Command21_Click();
        paginaAmbate()->FgH->setTextMatrix(r, 11, sorte);   // as chosen from the cell's list
    }
    std::vector<int> segnati() const { return paginaAmbate()->FgA1->scelti(ColoreGiallo); }
};

TEST_F(PaginaAmbate, ElaboraCicloPerCiclo)
{
    formazione(1, {10, 20}, "2");
    formazione(2, {10, 20, 30}, "3");
    ASSERT_EQ(riga(paginaAmbate()->FgH, 1).mid(0, 4), (QStringList{"1", "10", "20", ""}));
    ASSERT_EQ(testo(paginaAmbate()->FgH, 2, 3), "30");
    premi("Command22");

    const QStringList attese[] = {
        {"1", "5", "6", "7", "3", "BA", "10", "20", "30", "22", "23", "2", "1"},
        {"1", "", "", "", "3", "BA", "10", "20", "30", "22", "23", "3", "2"},
        {"2", "3", "4", "5", "", "", "", "", "", "", "", "", ""},
        {"3", "1", "2", "3", "1", "BA", "10", "20", "30", "40", "50", "2", "1"},
        {"3", "", "", "", "1", "BA", "10", "20", "30", "40", "50", "3", "2"},
    };
    ASSERT_EQ(paginaAmbate()->FgAA->rows(), 6);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(riga(paginaAmbate()->FgAA, r), attese[r - 1]) << r;
        const bool colpo = r != 3;
        EXPECT_EQ(fondo(paginaAmbate()->FgAA, r, 0), colpo ? ColoreVerde : Bianco) << r;
        // The numbers of the formation among those drawn are green.
        const int prev = testo(paginaAmbate()->FgAA, r, 12).toInt();
        for (int c = 6; c <= 10; ++c) {
            const int n = testo(paginaAmbate()->FgAA, r, c).toInt();
            const bool membro = n == 10 || n == 20 || (prev == 2 && n == 30);
            EXPECT_EQ(fondo(paginaAmbate()->FgAA, r, c), colpo && membro ? ColoreVerde : Bianco)
                << r << ' ' << c;
        }
        EXPECT_TRUE(paginaAmbate()->FgAA->cellBold(r, 5));
        EXPECT_EQ(fondo(paginaAmbate()->FgAA, r, 5), ColoreGialloMedio);
        EXPECT_EQ(fondo(paginaAmbate()->FgAA, r, 11), ColoreGialloMedio);
        EXPECT_EQ(paginaAmbate()->FgAA->cellBold(r, 11), colpo);
        EXPECT_EQ(paginaAmbate()->FgAA->cellForeColor(r, 11),
                  prev == 2 ? RossoPuro : paginaAmbate()->FgAA->foreColor())
            << r;
    }
    // The cycle rows keep the cycle table's colours.
    EXPECT_EQ(fondo(paginaAmbate()->FgAA, 3, 1), ColoreVerdeChiaro);
    EXPECT_EQ(fondo(paginaAmbate()->FgAA, 3, 3), ColoreGialloChiaro);

    // Covered cycles 1 and 3 on the strip; the outcome tables: two ambi of two numbers, two terni
    // of three, two cycles out of three.
    EXPECT_EQ(fondo(paginaAmbate()->FgZZ, 0, 0), ColoreArancio);
    EXPECT_EQ(fondo(paginaAmbate()->FgZZ, 0, 1), Bianco);
    EXPECT_EQ(fondo(paginaAmbate()->FgZZ, 0, 2), ColoreArancio);
    EXPECT_EQ(f->Esiti[2][2], 2);
    EXPECT_EQ(f->Esiti[3][3], 2);
    EXPECT_EQ(f->CicliPositivi, 2);
    EXPECT_EQ(testo(f->FgStat, 2, 2), "2");
    EXPECT_EQ(testo(f->FgStat, 3, 3), "2");
    EXPECT_EQ(testo(f->FgStat, 3, 2), "");
    EXPECT_EQ(testo(f->FgStat2, 1, 1), "3");
    EXPECT_EQ(testo(f->FgStat2, 2, 2), "66.7");
    EXPECT_EQ(testo(f->FgStat2, 3, 2), "33.3");
    EXPECT_EQ(f->Fg1->rows(), 1);   // emptied, as every verification does
    EXPECT_EQ(f->SSTab2->currentIndex(), 0);   // the page stays as it was

    // Presences: "Tutti" over every cycle, "Scoperti" over cycle 2 alone, where 10 came out twice.
    Grid *tutti = paginaAmbate()->FgB3, *scoperti = paginaAmbate()->FgB2;
    struct { Grid *g; int r; QStringList valori; } presenze[] = {
        {tutti, 1, {"10", "3", "8"}}, {tutti, 2, {"20", "3", "5"}}, {tutti, 3, {"30", "2", "2"}},
        {scoperti, 1, {"10", "1", "2"}}, {scoperti, 2, {"20", "1", "1"}}, {scoperti, 3, {"60", "1", "1"}},
        {scoperti, 90, {"90", "0", "0"}},
    };
    for (const auto &p : presenze) {
        EXPECT_EQ(riga(p.g, p.r), p.valori) << p.g->objectName().toStdString() << ' ' << p.r;
        EXPECT_TRUE(p.g->cellBold(p.r, 0));
        EXPECT_EQ(fondo(p.g, p.r, 0), ColoreGialloMedio);
    }
    EXPECT_EQ(paginaAmbate()->FgB3->rows(), 91);
}

TEST_F(PaginaAmbate, SenzaFormazioniOPrimaDelRilevamento)
{
    // Every formation excluded: every cycle listed without a hit, a white strip.
    formazione(1, {10, 20}, "2");
    cella(1, 0);   // the mark of row 1 turns white
    EXPECT_EQ(fondo(paginaAmbate()->FgH, 1, 0), Bianco);
    premi("Command22");
    ASSERT_EQ(paginaAmbate()->FgAA->rows(), 4);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(testo(paginaAmbate()->FgAA, r, 4), "");
    EXPECT_EQ(f->CicliPositivi, 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(fondo(paginaAmbate()->FgZZ, 0, k), Bianco);
    EXPECT_EQ(testo(paginaAmbate()->FgB2, 1, 0),
              testo(paginaAmbate()->FgB3, 1, 0));   // nothing covered: the same lists

    // Before any "RILEVA CICLI": 49 empty cycles, no hit.
    apri(archivioAmbate());
    paginaAmbate()->FgH->setTextMatrix(1, 1, "10");
    paginaAmbate()->FgH->setTextMatrix(1, 11, "1");
    premi("Command22");
    EXPECT_EQ(paginaAmbate()->FgAA->rows(), 50);
    EXPECT_EQ(testo(f->FgStat2, 1, 1), "49");
    EXPECT_EQ(testo(f->FgStat2, 3, 1), "49");
}

// A formation with an empty "Sorte" has sorte 0: it hits every chosen wheel of the first draw of
// each window, but only draws of the archive can hit.
TEST_F(PaginaAmbate, SorteVuotaSoloEstrazioniDellArchivio)
{
    imposta(15, 4, 0, 3);   // cycles 3..6 (window 3..5) and -1..2 (window -1..1)
    f->Command12_Click();
    ASSERT_EQ(paginaNumeri()->FgCicli->rows(), 3);
    segna(90);
    premi("Command21");
    ASSERT_EQ(testo(paginaAmbate()->FgH, 1, 11), "1");   // the copy gives an empty "Sorte" the value 1...
    paginaAmbate()->FgH->setTextMatrix(1, 11, "");        // ...which the user empties again
    premi("Command22");
    const QStringList attese[] = {
        {"1", "3", "6", "5", "1", "BA", "10", "60", "61", "62", "63", "0", "1"},
        {"1", "", "", "", "1", "NA", "20", "64", "65", "66", "67", "0", "1"},
        // Draws -1 and 0 are no draws: the first examined is draw 1, the window's third.
        {"2", "-1", "2", "1", "3", "BA", "10", "20", "30", "40", "50", "0", "1"},
        {"2", "", "", "", "3", "NA", "1", "2", "3", "4", "5", "0", "1"},
    };
    ASSERT_EQ(paginaAmbate()->FgAA->rows(), 5);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(riga(paginaAmbate()->FgAA, r), attese[r - 1]) << r;
    EXPECT_EQ(f->CicliPositivi, 2);
    EXPECT_EQ(f->Esiti[1][0], 4);
    EXPECT_EQ(testo(f->FgStat, 1, 1), "");
}

TEST_F(PaginaAmbate, LaTabellaDeiNumeriEIlSuoLimite)
{
    for (int n = 1; n <= 10; ++n) segna(n * 3);
    segna(50);   // an eleventh: nothing changes
    EXPECT_EQ(segnati().size(), 10u);
    EXPECT_EQ(fondo(paginaAmbate()->FgA1, 4, 9), Bianco);
    segna(30);   // a marked one is freed
    EXPECT_EQ(segnati().size(), 9u);
    EXPECT_EQ(fondo(paginaAmbate()->FgA1, 2, 9), Bianco);
    EXPECT_FALSE(paginaAmbate()->FgA1->cellBold(2, 9));
    EXPECT_TRUE(paginaAmbate()->FgA1->cellBold(0, 2));
    // More than ten marked (brought by the other page's board): a click changes nothing at all.
    paginaAmbate()->FgA1->segna(70, ColoreGiallo, true);
    paginaAmbate()->FgA1->segna(80, ColoreGiallo, true);
    segna(3);
    EXPECT_EQ(segnati().size(), 11u);
    premi("Command8");
    EXPECT_TRUE(segnati().empty());
    EXPECT_FALSE(paginaAmbate()->FgA1->cellBold(0, 2));
}

TEST_F(PaginaAmbate, LaGrigliaDelleFormazioni)
{
    // Only "Sorte" is edited in place.
    for (int c = 0; c <= 11; ++c) {
        bool annulla = false;
        paginaAmbate()->FgH_BeforeEdit(1, c, annulla);
        EXPECT_EQ(annulla, c != 11) << c;
    }
    EXPECT_TRUE(paginaAmbate()->FgH->editable());
    EXPECT_FALSE(paginaAmbate()->FgH->editCell(1, 3));

    // No mark on the board: the selected row's numbers go, an empty "Sorte" becomes 1, a set one stays.
    paginaAmbate()->FgH->setTextMatrix(1, 1, "44");
    premi("Command21");
    EXPECT_EQ(testo(paginaAmbate()->FgH, 1, 1), "");
    EXPECT_EQ(testo(paginaAmbate()->FgH, 1, 11), "1");
    formazione(1, {5, 17}, "3");
    premi("Command21");
    EXPECT_EQ(testo(paginaAmbate()->FgH, 1, 11), "3");
    EXPECT_EQ(testo(paginaAmbate()->FgH, 1, 2), "17");

    // A click on a number cell of row 3 selects and includes it; a click on column 0 of row 1
    // only toggles row 1's mark and makes it current.
    formazione(3, {40, 41, 42}, "2");
    EXPECT_EQ(fondo(paginaAmbate()->FgH, 3, 0), ColoreVerde);
    EXPECT_EQ(fondo(paginaAmbate()->FgH, 3, 5), ColoreGiallo);
    EXPECT_EQ(fondo(paginaAmbate()->FgH, 1, 5), Bianco);
    EXPECT_EQ(fondo(paginaAmbate()->FgH, 1, 0), ColoreVerde);   // still included
    cella(1, 0);
    EXPECT_EQ(fondo(paginaAmbate()->FgH, 1, 0), Bianco);
    EXPECT_EQ(paginaAmbate()->FgH->row(), 1);
    EXPECT_EQ(fondo(paginaAmbate()->FgH, 3, 1), ColoreGiallo);  // the selection stays on row 3
    // "Copia numeri nella grid di selezione con reset" shows the current row (1); the other buttons
    // work on the selected one (3).
    paginaAmbate()->FgA1->segna(88, ColoreGiallo, true);
    premi("Command25");
    EXPECT_EQ(segnati(), (std::vector<int>{5, 17}));
    premi("Command26");
    EXPECT_EQ(riga(paginaAmbate()->FgH, 3).mid(1, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(testo(paginaAmbate()->FgH, 3, 11), "");
    EXPECT_EQ(fondo(paginaAmbate()->FgH, 3, 0), ColoreVerde);   // still selected and included
    EXPECT_EQ(fondo(paginaAmbate()->FgH, 3, 1), ColoreGiallo);
    premi("Command21");   // the board (5, 17) into row 3, which becomes current
    EXPECT_EQ(paginaAmbate()->FgH->row(), 3);
    EXPECT_EQ(riga(paginaAmbate()->FgH, 3).mid(1, 3), (QStringList{"5", "17", ""}));
    // "Copia numeri nella grid di selezione": the current row added to the marks; past ten, the
    // row alone.
    formazione(4, {1, 2, 3, 4, 5, 6, 7, 8}, "1");
    paginaAmbate()->Command8_Click();
    segna(60);
    premi("Command28");
    EXPECT_EQ(segnati().size(), 9u);
    paginaAmbate()->Command8_Click();
    for (int n : {60, 61, 62}) segna(n);
    premi("Command28");   // eleven: the board shows row 4 alone
    EXPECT_EQ(segnati(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // A repeated number: size 3, the set {5, 17}; a double click on the 17 leaves "5" alone.
    paginaAmbate()->FgH->setTextMatrix(3, 3, "5");
    cella(3, 2);
    paginaAmbate()->FgH_DblClick();
    EXPECT_EQ(riga(paginaAmbate()->FgH, 3).mid(1, 3), (QStringList{"5", "", ""}));
    // A double click on "Sorte" or on column 0 removes nothing.
    cella(3, 11);
    paginaAmbate()->FgH_DblClick();
    EXPECT_EQ(testo(paginaAmbate()->FgH, 3, 1), "5");

    // Clearing the grid: every number and sorte gone, row 1 selected and included alone.
    premi("Command14");
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(riga(paginaAmbate()->FgH, r).mid(1).join(""), "") << r;
        EXPECT_EQ(fondo(paginaAmbate()->FgH, r, 0), r == 1 ? ColoreVerde : Bianco);
        EXPECT_EQ(fondo(paginaAmbate()->FgH, r, 11), r == 1 ? ColoreGiallo : Bianco);
    }
    EXPECT_EQ(testo(paginaAmbate()->FgH, 4, 0), "4");
}

TEST_F(PaginaAmbate, SortePrendeSoloLeVociDellElencoONulla)
{
    // Typed into "Sorte" and confirmed with Enter: an entry of the list or nothing is written, any
    // other text leaves the cell as it was.
    f->SSTab2->setCurrentIndex(4);
    f->show();
    formazione(1, {5, 17}, "3");
    const struct { QString scritto, atteso; } casi[] = {
        {"abc", "3"}, {"7", "3"}, {"0", "3"}, {"5", "5"}, {"", ""}, {"2", "2"}, {"2x", "2"},
    };
    for (const auto &k : casi) {
        ASSERT_TRUE(paginaAmbate()->FgH->editCell(1, 11));
        auto *editore = paginaAmbate()->FgH->findChild<QComboBox *>();
        ASSERT_NE(editore, nullptr);
        ASSERT_NE(editore->lineEdit(), nullptr);
        editore->lineEdit()->clear();
        QTest::keyClicks(editore->lineEdit(), k.scritto);
        QTest::keyClick(editore->lineEdit(), Qt::Key_Return);
        // The editor's own end of editing comes queued; then the closed editor goes.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(testo(paginaAmbate()->FgH, 1, 11), k.atteso) << k.scritto.toStdString();
    }
}

TEST_F(PaginaAmbate, UnNumeroRipetutoContaNellaDimensione)
{
    paginaAmbate()->FgH->setTextMatrix(1, 1, "10");
    paginaAmbate()->FgH->setTextMatrix(1, 2, "20");
    paginaAmbate()->FgH->setTextMatrix(1, 3, "10");
    paginaAmbate()->FgH->setTextMatrix(1, 11, "2");
    premi("Command22");
    EXPECT_EQ(f->Esiti[3][2], 2);   // size 3, two numbers drawn
    EXPECT_EQ(f->Esiti[2][2], 0);
}

// Ten marks copied from the other page's board into one formation: the first ten go in, "Sorte"
// keeps its value and the user is told.
TEST_F(PaginaAmbate, PiuDiDieciSegniInUnaFormazione)
{
    for (int n = 1; n <= 12; ++n) paginaAmbetti()->Fg90->segna(n * 7, ColoreGiallo, true);
    premi("Command30");
    EXPECT_EQ(f->SSTab2->currentIndex(), 4);
    EXPECT_EQ(segnati().size(), 12u);
    paginaAmbate()->FgH->setTextMatrix(1, 11, "4");
    premi("Command21");
    QStringList attesi;
    for (int n = 1; n <= 10; ++n) attesi << QString::number(n * 7);
    EXPECT_EQ(riga(paginaAmbate()->FgH, 1).mid(1, 10), attesi);
    EXPECT_EQ(testo(paginaAmbate()->FgH, 1, 11), "4");
    EXPECT_EQ(paginaAmbate()->FgH->cols(), 12);
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_TRUE(dialoghi.mostrati[0].testo.contains("dieci"));
    // With "Sorte" empty it takes the value 1, as with fewer marks.
    paginaAmbate()->FgH->setTextMatrix(1, 11, "");
    premi("Command21");
    EXPECT_EQ(testo(paginaAmbate()->FgH, 1, 11), "1");
}

// The companions of 10 and 20 with sorte 2: cycles 1 and 3 are covered whatever is added; cycle 2
// is covered by a number drawn beside 10 or 20 in its window (60 to 67 in draw 3, 80 to 83 in
// draw 5), which turns it positive.
TEST_F(PaginaAmbate, AbbinamentiCheCopronoUnCicloNegativo)
{
    formazione(1, {10, 20}, "2");
    formazione(2, {10, 20, 30}, "3");
    cella(2, 0);   // excluded
    cella(1, 1);
    premi("Command22");
    EXPECT_EQ(fondo(paginaAmbate()->FgZZ, 0, 1), Bianco);
    premi("Command24");

    EXPECT_EQ(paginaAmbate()->FgAA->rows(), 1);   // the last results are gone
    ASSERT_EQ(paginaAmbate()->FgB4->rows(), 91);
    const int primi[] = {60, 61, 62, 63, 64, 65, 66, 67, 80, 81, 82, 83};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(testo(paginaAmbate()->FgB4, i + 1, 0), QString::number(primi[i]));
        EXPECT_EQ(testo(paginaAmbate()->FgB4, i + 1, 1), "3");
    }
    EXPECT_EQ(riga(paginaAmbate()->FgB4, 13), (QStringList{"1", "2"}));
    for (int r = 1; r <= 90; ++r) {
        EXPECT_EQ(fondo(paginaAmbate()->FgB4, r, 0), ColoreVerdeMedio);
        // 10 and 20, already in the formation, count what "ELABORA" covers.
        if (testo(paginaAmbate()->FgB4, r, 0) == "10" || testo(paginaAmbate()->FgB4, r, 0) == "20")
            EXPECT_EQ(testo(paginaAmbate()->FgB4, r, 1), "2");
    }
    for (int k = 0; k < 3; ++k) EXPECT_EQ(fondo(paginaAmbate()->FgZZ, 0, k), ColoreArancio) << k;
    // "Scoperti" keeps the counts of the last "ELABORA".
    EXPECT_EQ(riga(paginaAmbate()->FgB2, 1), (QStringList{"10", "1", "2"}));

    // The chosen companion goes into the selected formation, after its numbers.
    clic(paginaAmbate()->FgB4, 2, 0);
    paginaAmbate()->FgB4_Click();
    EXPECT_EQ(fondo(paginaAmbate()->FgB4, 2, 1), ColoreGiallo);
    EXPECT_EQ(fondo(paginaAmbate()->FgB4, 1, 1), Bianco);
    paginaAmbate()->FgB4_DblClick();
    EXPECT_EQ(riga(paginaAmbate()->FgH, 1).mid(1, 4), (QStringList{"10", "20", "61", ""}));
    paginaAmbate()->Command27_Click();   // twice: it is not checked
    EXPECT_EQ(riga(paginaAmbate()->FgH, 1).mid(1, 4), (QStringList{"10", "20", "61", "61"}));
    EXPECT_EQ(testo(paginaAmbate()->FgH, 1, 11), "2");
    for (int c = 5; c <= 10; ++c) paginaAmbate()->FgH->setTextMatrix(1, c, QString::number(c));
    paginaAmbate()->Command27_Click();   // a full formation takes nothing
    EXPECT_EQ(testo(paginaAmbate()->FgH, 1, 10), "10");

    // With no formation included every candidate counts 0 and the strip is white.
    cella(1, 0);
    premi("Command24");
    EXPECT_EQ(riga(paginaAmbate()->FgB4, 1), (QStringList{"1", "0"}));
    EXPECT_EQ(riga(paginaAmbate()->FgB4, 90), (QStringList{"90", "0"}));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(fondo(paginaAmbate()->FgZZ, 0, k), Bianco);
}

// The "Colpi" draws after the reference of the last "RILEVA CICLI".
TEST_F(PaginaAmbate, ControlloDopoIlRiferimento)
{
    formazione(1, {10, 20}, "2");
    formazione(2, {10, 20, 30}, "3");
    premi("Command22");
    premi("Command40");
    const QStringList attese[] = {
        {"", "7", "", "", "1", "BA", "10", "20", "30", "22", "23", "2", "1"},
        {"", "7", "", "", "1", "BA", "10", "20", "30", "22", "23", "3", "2"},
        {"", "8", "", "", "2", "NA", "10", "20", "36", "37", "38", "2", "1"},
    };
    ASSERT_EQ(paginaAmbate()->FgAA->rows(), 4);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(riga(paginaAmbate()->FgAA, r), attese[r - 1]) << r;
        EXPECT_EQ(fondo(paginaAmbate()->FgAA, r, 0), Ciano);
        EXPECT_EQ(fondo(paginaAmbate()->FgAA, r, 6), Ciano);
        EXPECT_EQ(fondo(paginaAmbate()->FgAA, r, 10), Bianco);
        EXPECT_EQ(fondo(paginaAmbate()->FgAA, r, 5), ColoreGialloMedio);
    }
    EXPECT_EQ(paginaAmbate()->FgAA->cellForeColor(2, 11), RossoPuro);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(fondo(paginaAmbate()->FgZZ, 0, k), Bianco);
    // The outcome tables are emptied and stay so.
    EXPECT_EQ(f->CicliPositivi, 0);
    EXPECT_EQ(f->Fg1->rows(), 1);
    EXPECT_EQ(testo(f->FgStat, 2, 2), "");
    EXPECT_EQ(testo(f->FgStat2, 1, 1), "");

    // The range follows the reference and the parameters of the last run, not the bar.
    struct { int riferimento, salto, colpi; int righe; QString prima, colpo; } casi[] = {
        {5, 1, 9, 3, "7", "2"},   // cycle 1 ends at 4: draws 6 to 14, the hits in 7 and 8
        {6, 1, 1, 2, "7", "1"},
        {7, 0, 9, 1, "8", "1"},   // one draw left
        {8, 0, 9, 1, "", ""},     // the last draw: nothing to examine, one empty row
    };
    for (const auto &c : casi) {
        f->Hs2->setValue(c.riferimento);
        imposta(15, 2, c.salto, c.colpi);
        f->Command12_Click();
        f->Hs2->setValue(3);
        premi("Command40");
        EXPECT_EQ(paginaAmbate()->FgAA->rows(), c.righe + 1) << c.riferimento;
        EXPECT_EQ(testo(paginaAmbate()->FgAA, 1, 1), c.prima) << c.riferimento;
        EXPECT_EQ(testo(paginaAmbate()->FgAA, 1, 4), c.colpo) << c.riferimento;
    }
    // Sorte 0: every chosen wheel of every examined draw.
    f->Hs2->setValue(6);
    imposta(15, 2, 0, 2);
    f->Command12_Click();
    paginaAmbate()->FgH->setTextMatrix(1, 11, "");
    cella(2, 0);
    premi("Command40");
    EXPECT_EQ(paginaAmbate()->FgAA->rows(), 5);
    EXPECT_EQ(riga(paginaAmbate()->FgAA, 2).mid(4, 2), (QStringList{"1", "NA"}));
    EXPECT_EQ(testo(paginaAmbate()->FgAA, 2, 11), "0");
}

// A cycle table that lists no cycle (an archive of one draw leaves no reference): nothing to count
// from, an empty range and one empty row.
TEST_F(FinestraCiclo2, ControlliSenzaCicli)
{
    ArchivioDiProva una;
    una.estrazione("02/01/2024", {{BA, {10, 20, 30, 40, 50}}});
    apri(una);
    paginaAmbate()->FgH->setTextMatrix(1, 1, "10");
    paginaAmbate()->FgH->setTextMatrix(1, 11, "");
    f->Command12_Click();
    ASSERT_EQ(paginaNumeri()->FgCicli->rows(), 1);
    premi("Command40");
    EXPECT_EQ(paginaAmbate()->FgAA->rows(), 2);
    EXPECT_EQ(testo(paginaAmbate()->FgAA, 1, 1), "");
    paginaAmbetti()->Fg90->segna(10, ColoreGiallo, true);
    paginaAmbetti()->Fg90->segna(20, ColoreGiallo, true);
    paginaAmbetti()->ConfiguraAMbetti();
    premi("Command41");
    EXPECT_EQ(paginaAmbetti()->FgY->rows(), 1);
    premi("Command22");
    EXPECT_EQ(paginaAmbate()->FgAA->rows(), 1);
}

// On the real draws, as a user works the page: the formation of the first numbers of the cycle
// table, "ELABORA", "ABBINAMENTI" and the check after a reference 20 draws back.
TEST_F(FinestraCiclo2, AmbateSullArchivioReale)
{
    apri(archivioRealeCondiviso());
    f->show();
    f->Hs2->setValue(NumeroEstrazioni() - 20);
    ruote({BA, NA, RO});
    f->Command12_Click();
    f->SSTab2->setCurrentIndex(4);
    for (int n : {7, 18, 33, 45, 71}) {
        clic(paginaAmbate()->FgA1, (n - 1) / 10, (n - 1) % 10);
        paginaAmbate()->FgA1_Click();
    }
    premi("Command21");
    paginaAmbate()->FgH->setTextMatrix(1, 11, "1");
    premi("Command22");

    // What the user reads: one cycle row per cycle, green where covered, and the tables agree.
    int cicli = 0, verdi = 0;
    for (int r = 1; r < paginaAmbate()->FgAA->rows(); ++r) {
        if (!testo(paginaAmbate()->FgAA, r, 1).isEmpty()) ++cicli;
        if (!testo(paginaAmbate()->FgAA, r, 1).isEmpty() && fondo(paginaAmbate()->FgAA, r, 0) == ColoreVerde)
            ++verdi;
    }
    EXPECT_EQ(cicli, 15);
    EXPECT_EQ(verdi, f->CicliPositivi);
    EXPECT_EQ(testo(f->FgStat2, 2, 1), QString::number(verdi));
    int arancio = 0;
    for (int k = 0; k < 15; ++k) arancio += fondo(paginaAmbate()->FgZZ, 0, k) == ColoreArancio;
    EXPECT_EQ(arancio, verdi);
    // "Tutti" holds the counts of the page "Numeri", ranked.
    for (int r = 1; r <= 90; ++r) {
        const int n = testo(paginaAmbate()->FgB3, r, 0).toInt();
        EXPECT_EQ(testo(paginaAmbate()->FgB3, r, 1), testo(paginaNumeri()->FgB1, n, 1));
        EXPECT_EQ(testo(paginaAmbate()->FgB3, r, 2), testo(paginaNumeri()->FgB1, n, 2));
        if (r > 1)
            EXPECT_GE(testo(paginaAmbate()->FgB3, r - 1, 1).toInt(),
                      testo(paginaAmbate()->FgB3, r, 1).toInt());
    }
    scatta(f.get(), "ciclo2_ambate_elabora");
    EXPECT_TRUE(testiTagliati(f.get()).isEmpty()) << testiTagliati(f.get()).join('\n').toStdString();

    premi("Command24");
    for (int r = 1; r <= 90; ++r) {
        const int n = testo(paginaAmbate()->FgB4, r, 0).toInt();
        const int esiti = testo(paginaAmbate()->FgB4, r, 1).toInt();
        if (n == 7 || n == 33) EXPECT_EQ(esiti, verdi);
        EXPECT_GE(esiti, verdi);
    }
    scatta(f.get(), "ciclo2_ambate_compagni");

    premi("Command40");
    for (int r = 1; r < paginaAmbate()->FgAA->rows(); ++r) {
        const int e = testo(paginaAmbate()->FgAA, r, 1).toInt();
        EXPECT_GT(e, NumeroEstrazioni() - 20);
        EXPECT_LE(e, NumeroEstrazioni() - 20 + 9);
        EXPECT_EQ(testo(paginaAmbate()->FgAA, r, 4).toInt(), e - (NumeroEstrazioni() - 20));
    }
    scatta(f.get(), "ciclo2_ambate_sfaldamenti");
    EXPECT_TRUE(testiTagliati(f.get()).isEmpty()) << testiTagliati(f.get()).join('\n').toStdString();
}
