// The filters of a pair and the wheel-pair types, and how the filter page turns into them.
#include "FinestraAmboOltre.h"
#include "analysis/amboltre/RicercaCasi.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QCoreApplication>
#include <QString>
#include <QTableView>
#include <QtTest/QTest>
#include <set>

using namespace amboltre;

namespace {

using Coppia = std::pair<int, int>;

// The pairs of wheels r1 < r2 that the ticked types let through.
std::set<Coppia> coppieAmmesse(const TipiCoppieRuote &t, std::initializer_list<TipoRuote> spuntati)
{
    // Indexed by TipoRuote; every type not listed stays false from the value initialisation.
    std::array<bool, NumeroTipiRuote> tipi{};
    for (TipoRuote k : spuntati) tipi[k] = true;
    std::set<Coppia> r;
    for (int a = 0; a < NumeroRuote; ++a)
        for (int b = a + 1; b < NumeroRuote; ++b)
            if (t.ammette(tipi, a, b)) {
                // ammette must give the same answer for both orders of the wheels; only a < b is
                // stored, so the result compares with the expected sets.
                EXPECT_TRUE(t.ammette(tipi, b, a)) << a << '-' << b;   // both orders alike
                r.insert({a, b});
            }
    return r;
}

// Every pair a < b of numbers 1..90 that the filters let through.
std::set<Coppia> ambiAmmessi(const FiltriAmbo &f)
{
    // Enumerates all 90·89/2 = 4005 pairs of distinct numbers, so a filter is checked against
    // every pair it could see.
    std::set<Coppia> r;
    for (int a = 1; a <= 90; ++a)
        for (int b = a + 1; b <= 90; ++b)
            if (f.ammette(a, b)) r.insert({a, b});
    return r;
}

} // namespace

TEST(TipiCoppieRuote, OgniTipoLeSueCoppie)
{
    // The defaults are taken and Bari-Venezia adjacency turned off, so Adiacenti gives only the
    // nine neighbours in wheel order.
    TipiCoppieRuote t = TipiCoppieRuote::predefiniti();
    t.impostaBariVenezia(false);
    struct { std::initializer_list<TipoRuote> tipi; std::set<Coppia> attese; } casi[] = {
        {{GMTV}, {{GE, MI}, {GE, TO}, {GE, VE}, {MI, TO}, {MI, VE}, {TO, VE}}},
        {{CFRZ}, {{CA, FI}, {CA, RO}, {CA, NZ}, {FI, RO}, {FI, NZ}, {RO, NZ}}},
        {{BNP}, {{BA, NA}, {BA, PA}, {NA, PA}}},
        {{Diametrali}, {{BA, NA}, {CA, PA}, {FI, RO}, {GE, TO}, {MI, VE}}},
        {{Gemelle}, {{BA, VE}, {CA, TO}, {FI, RO}, {GE, PA}, {MI, NA}}},
        {{Adiacenti},
         {{BA, CA}, {CA, FI}, {FI, GE}, {GE, MI}, {MI, NA}, {NA, PA}, {PA, RO}, {RO, TO}, {TO, VE}}},
        {{}, {}},
    };
    // The last case, no type ticked, must let no pair through; the expected size labels a failing
    // case.
    for (const auto &c : casi) EXPECT_EQ(coppieAmmesse(t, c.tipi), c.attese) << c.attese.size();

    // "Tutte" lets every pair through, whatever else is ticked.
    EXPECT_EQ(coppieAmmesse(t, {Tutte, GMTV}).size(), 55u);
    // A twin pair passes even while Bari-Venezia is not adjacent.
    EXPECT_TRUE(coppieAmmesse(t, {Adiacenti, Gemelle}).count({BA, VE}));
    // With Bari-Venezia on, the adjacency closes the ring of the ten wheels other than NZ: ten
    // pairs, none with NZ.
    t.impostaBariVenezia(true);
    const std::set<Coppia> adiacenti = coppieAmmesse(t, {Adiacenti});
    EXPECT_EQ(adiacenti.size(), 10u);
    EXPECT_TRUE(adiacenti.count({BA, VE}));
    for (const Coppia &c : adiacenti) EXPECT_NE(c.second, NZ);
    // predefiniti leaves the Venezia-Bari entry true, which is why the test turns it off before
    // the first checks.
    EXPECT_EQ(TipiCoppieRuote::predefiniti().RuoteAdiacenti[VE][BA], true);
}

TEST(FiltriAmbo, SommeDifferenzeDecineCadenzeFigure)
{
    const FiltriAmbo tutti = FiltriAmbo::tutti();
    const std::set<Coppia> ogni = ambiAmmessi(tutti);
    EXPECT_EQ(ogni.size(), 4005u);
    // A sum over 90 is reduced by 90: 60+70 = 130 gives 40 and 89+90 = 179 gives 89, while 40+50
    // stays 90.
    EXPECT_EQ(sommaNovanta(40, 50), 90);
    EXPECT_EQ(sommaNovanta(60, 70), 40);
    EXPECT_EQ(sommaNovanta(89, 90), 89);

    FiltriAmbo senza90 = tutti;
    senza90.SommeConsentite[90] = false;
    const std::set<Coppia> s = ambiAmmessi(senza90);
    // The 44 pairs summing to exactly 90 run 1-89, 2-88 up to 44-46; 45-45 is no pair, and no
    // reduced sum can be 90 because the largest sum is 179.
    EXPECT_EQ(s.size(), 4005u - 44u);   // 1-89 .. 44-46
    EXPECT_FALSE(senza90.ammette(40, 50));
    EXPECT_FALSE(senza90.ammette(1, 89));
    // 90+45 = 135 reduces to 45, and the arguments may come in either order.
    EXPECT_TRUE(senza90.ammette(90, 45));   // sum 45
    EXPECT_TRUE(senza90.ammette(60, 70));

    // Cells that no pair can reach change nothing.
    struct { const char *nome; FiltriAmbo f; } inutili[] = {{"differenza 90", tutti}, {"decina 9", tutti},
                                                           {"figura 0", tutti}};
    // 90 exceeds the largest difference, 89; decade 9 is never reached because 90 counts in decade
    // 0, as the check below shows.
    inutili[0].f.DifferenzeConsentite[90] = false;
    inutili[1].f.DecineConsentite[9] = false;
    inutili[2].f.FigureConsentite[0] = false;
    for (const auto &c : inutili) EXPECT_EQ(ambiAmmessi(c.f), ogni) << c.nome;

    FiltriAmbo senzaDecina0 = tutti;
    senzaDecina0.DecineConsentite[0] = false;
    for (const Coppia &c : ogni) {
        // A pair touches decade 0 when either number is 1 to 9 or is 90; every other pair must
        // still pass.
        const bool tocca = c.first < 10 || c.second < 10 || c.second == 90;
        EXPECT_EQ(senzaDecina0.ammette(c.first, c.second), !tocca) << c.first << '-' << c.second;
    }
    // A row of the decade-cadence-figure grid left empty lets nothing through.
    for (auto riga : {&FiltriAmbo::DecineConsentite, &FiltriAmbo::CadenzeConsentite, &FiltriAmbo::FigureConsentite}) {
        FiltriAmbo f = tutti;
        (f.*riga).fill(false);
        // Emptying any one of these rows blocks every pair, so each row is a condition every pair
        // must meet.
        EXPECT_TRUE(ambiAmmessi(f).empty());
    }
    // No number: an archive 0 never makes a pair.
    EXPECT_FALSE(tutti.ammette(0, 0));
    EXPECT_FALSE(tutti.ammette(0, 12));
    EXPECT_FALSE(tutti.ammette(12, 12));
}

TEST_F(FinestraAmboOltre, LaPaginaDeiFiltriDiventaLeTabelle)
{
    // Five empty draws are enough: only the filter page is exercised.
    apri(archivioVuoto(5));
    // RilevaSommeDifferenze reads the cell colours of FgS, FgD and FgF into Filtri; before any
    // click every cell is allowed.
    f->RilevaSommeDifferenze();
    const FiltriAmbo tutti = FiltriAmbo::tutti();
    auto uguali = [](const FiltriAmbo &a, const FiltriAmbo &b) {
        return a.SommeConsentite == b.SommeConsentite && a.DifferenzeConsentite == b.DifferenzeConsentite &&
               a.DecineConsentite == b.DecineConsentite && a.CadenzeConsentite == b.CadenzeConsentite &&
               a.FigureConsentite == b.FigureConsentite;
    };
    EXPECT_TRUE(uguali(f->Filtri, tutti));

    // A click on the sum 90, on the difference 7 and on the cadence 3.
    f->FgS->setRow(8);
    f->FgS->setCol(9);
    f->FgS_Click();
    f->FgD->setRow(0);
    f->FgD->setCol(6);
    f->FgD_Click();
    f->FgF->setRow(2);
    f->FgF->setCol(4);
    f->FgF_Click();
    // A click turns a green cell white, and white means not allowed.
    EXPECT_EQ(sfondo(f->FgS, 8, 9), Bianco);
    f->RilevaSommeDifferenze();
    FiltriAmbo atteso = tutti;
    atteso.SommeConsentite[90] = false;
    atteso.DifferenzeConsentite[7] = false;
    atteso.CadenzeConsentite[3] = false;
    EXPECT_TRUE(uguali(f->Filtri, atteso));

    // The squares of each row and block.
    struct { void (AmboOltreFrm::*premi)(); int riga; bool verde; } quadri[] = {
        {&AmboOltreFrm::Label20_Click, 1, false}, {&AmboOltreFrm::Label21_Click, 1, true},
        {&AmboOltreFrm::Label22_Click, 2, false}, {&AmboOltreFrm::Label23_Click, 2, true},
        {&AmboOltreFrm::Label24_Click, 3, false}, {&AmboOltreFrm::Label25_Click, 3, true},
    };
    // Each square paints its whole FgF row white or green across columns 1 to 10, leaving the row
    // name in column 0 on the fixed background.
    for (const auto &q : quadri) {
        (f.get()->*q.premi)();
        for (int c = 1; c <= 10; ++c)
            EXPECT_EQ(sfondo(f->FgF, q.riga, c), q.verde ? VerdePuro : Bianco) << q.riga << ' ' << c;
        EXPECT_EQ(sfondo(f->FgF, q.riga, 0), f->FgF->backColorFixed());
    }
    // Together these two clear every sum and the decade and figure rows, while the differences
    // keep only the 7 cleared earlier.
    f->Label26_Click();
    f->Label16_Click();
    f->RilevaSommeDifferenze();
    EXPECT_EQ(f->Filtri.DecineConsentite, (std::array<bool, 10>{}));
    EXPECT_EQ(f->Filtri.FigureConsentite, (std::array<bool, 10>{}));
    EXPECT_EQ(f->Filtri.SommeConsentite, (std::array<bool, 91>{}));
    EXPECT_EQ(f->Filtri.DifferenzeConsentite[7], false);
    EXPECT_EQ(f->Filtri.DifferenzeConsentite[8], true);

    // Command6 clears every filter, matching a value-initialised FiltriAmbo; Command2 below allows
    // them all again.
    f->Command6_Click();
    f->RilevaSommeDifferenze();
    EXPECT_TRUE(uguali(f->Filtri, FiltriAmbo{}));
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) EXPECT_EQ(sfondo(f->FgD, r, c), Bianco);

    f->Command2_Click();
    f->RilevaSommeDifferenze();
    EXPECT_TRUE(uguali(f->Filtri, tutti));
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(sfondo(f->FgF, r, c), VerdePuro);
}

TEST_F(FinestraAmboOltre, UnClicSulleIntestazioniDeiFiltriNonSceglieNulla)
{
    apri(archivioVuoto(5));
    f->show();
    // The filter page is made current and events processed so the grid lays out its fixed panes
    // before the clicks are aimed.
    f->SSTab1->setCurrentIndex(1);
    f->FgF->setRow(1);
    f->FgF->setCol(1);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    // The heading "2" and the row name "Cadenze" each lie in a fixed pane over the cells.
    int cliccati = 0;
    // Cell (0,3) is the heading "2" and (2,0) the row name "Cadenze"; each is clicked in the one
    // pane that really shows it, found by a valid, unhidden rect whose centre lies in that pane's
    // viewport.
    for (const auto &[r, c] : {std::pair{0, 3}, std::pair{2, 0}}) {
        for (QTableView *pane : f->FgF->view()->findChildren<QTableView *>()) {
            const QRect dove = pane->visualRect(pane->model()->index(r, c));
            if (!dove.isValid() || pane->isColumnHidden(c) || pane->isRowHidden(r) ||
                !pane->viewport()->rect().contains(dove.center()))
                continue;
            QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, dove.center());
            ++cliccati;
            break;
        }
    }
    // Both clicks must have landed, or the check below would pass without testing anything.
    EXPECT_EQ(cliccati, 2);
    // A heading click must toggle nothing: every filter cell stays green.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(sfondo(f->FgF, r, c), VerdePuro) << r << ' ' << c;
}
