#include "core/Programma.h"
#include "ui/IntervalloEstrazioni.h"
#include <QDate>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// n draws, one every Saturday from 02/01/1999 (draw 1).
void archivioDi(int n)
{
    ArchivioEstrazioni &a = programma().estrazioni;
    a.svuota();
    QDate d(1999, 1, 2);
    for (int i = 1; i <= n; ++i, d = d.addDays(7)) {
        NumeriEstrazione numeri{};
        numeri[BA] = {1 + i % 90, 2, 3, 4, 5};
        a.aggiungi(d.toString("dd/MM/yyyy"), numeri);
    }
    a.calcolaProgressivi();
    archivioModelloTutto();
}

QString etichettaDi(int e) { return QString::number(e) + ' ' + archivioInMemoria().data(e); }

// A period of draws as a window holds it: two bars, their labels, the count, the two variables.
struct Periodo : ::testing::Test
{
    BarraEstrazione HsInizio, HsFine;
    QLabel LabelInizio, LabelFine, Label1;
    int IndiceInizio = 0, IndiceFine = 0;
    IntervalloEstrazioni periodo{&HsInizio, &LabelInizio, &IndiceInizio,
                                 &HsFine, &LabelFine, &IndiceFine, &Label1};

    void SetUp() override
    {
        archivioDi(300);
        IntervalloEstrazioni::imposta(&HsInizio, 300, 100);
        IntervalloEstrazioni::imposta(&HsFine, 300, 200);
    }

    void atteso(int inizio, int fine)
    {
        EXPECT_EQ(HsInizio.value(), inizio);
        EXPECT_EQ(HsFine.value(), fine);
        EXPECT_EQ(IndiceInizio, inizio);
        EXPECT_EQ(IndiceFine, fine);
        EXPECT_EQ(LabelInizio.text(), etichettaDi(inizio));
        EXPECT_EQ(LabelFine.text(), etichettaDi(fine));
        EXPECT_EQ(Label1.text(), QString::number(fine - inizio + 1));
    }
};

} // namespace

TEST_F(Periodo, LoadShowsBothDrawsAndTheCount)
{
    atteso(100, 200);
    EXPECT_EQ(LabelInizio.text(), "100 " + QDate(1999, 1, 2).addDays(7 * 99).toString("dd/MM/yyyy"));
}

TEST_F(Periodo, MovingOneBarPastTheOtherDragsIt)
{
    struct { bool fine; int valore; int inizio, fineAtteso; } casi[] = {
        {true, 80, 80, 80},     // the end before the start: the period is draw 80 alone
        {false, 250, 250, 250}, // the start past the end
        {true, 150, 100, 150},  // within the period nothing is dragged
        {false, 120, 120, 200},
    };
    for (auto c : casi) {
        SetUp();
        (c.fine ? HsFine : HsInizio).setValue(c.valore);
        SCOPED_TRACE(c.valore);
        atteso(c.inizio, c.fineAtteso);
    }
}

TEST_F(Periodo, TheSameValueRunsNothing)
{
    LabelInizio.setText("x");
    Label1.setText("y");
    HsInizio.setValue(100);
    EXPECT_EQ(LabelInizio.text(), "x");
    EXPECT_EQ(Label1.text(), "y");
}

TEST_F(Periodo, FirstDrawButton)
{
    VaiPrimaEstrazione suFine(&HsFine), suInizio(&HsInizio);
    suInizio.premi();   // the start to draw 1 leaves the end where it was
    atteso(1, 200);
    EXPECT_EQ(Label1.text(), "200");
    SetUp();
    suFine.click();     // the end to draw 1 drags the start along
    atteso(1, 1);
}

TEST_F(Periodo, AValueBeyondTheMaximumStopsAtIt)
{
    // The maximum was read at load; a later value past it is the last draw the bar holds.
    HsInizio.setValue(3893);
    atteso(300, 300);
    IntervalloEstrazioni::imposta(&HsFine, 250, 400);
    EXPECT_EQ(HsFine.value(), 250);
    EXPECT_EQ(IndiceFine, 250);
}

TEST(PeriodoAlCaricamento, StepsRunAlsoWhenTheValueIsAlreadyThere)
{
    // 360 draws: the default start is draw 1, where a new bar already stands.
    archivioDi(360);
    BarraEstrazione HsInizio, HsFine;
    QLabel LabelInizio, LabelFine, Label1;
    int IndiceInizio = 0, IndiceFine = 0;
    IntervalloEstrazioni periodo(&HsInizio, &LabelInizio, &IndiceInizio, &HsFine, &LabelFine,
                                 &IndiceFine, &Label1);
    IntervalloEstrazioni::imposta(&HsInizio, 360, 360 - 359);
    IntervalloEstrazioni::imposta(&HsFine, 360, 360);
    EXPECT_EQ(IndiceInizio, 1);
    EXPECT_EQ(LabelInizio.text(), etichettaDi(1));
    EXPECT_EQ(IndiceFine, 360);
    EXPECT_EQ(Label1.text(), "360");
}

TEST(PeriodoBarraFine, TheEndBarAloneWritesItsLabelAndVariableOnly)
{
    archivioDi(50);
    BarraEstrazione HsFine;
    QLabel LabelFine;
    int IndiceFine = 0;
    IntervalloEstrazioni soloFine(nullptr, nullptr, nullptr, &HsFine, &LabelFine, &IndiceFine);
    IntervalloEstrazioni::imposta(&HsFine, 50, 50);
    EXPECT_EQ(IndiceFine, 50);
    EXPECT_EQ(LabelFine.text(), etichettaDi(50));
    HsFine.setValue(7);
    EXPECT_EQ(IndiceFine, 7);
    EXPECT_EQ(LabelFine.text(), etichettaDi(7));
    VaiPrimaEstrazione(&HsFine).premi();
    EXPECT_EQ(IndiceFine, 1);
}

TEST(PeriodoBarraFine, MonthProgressiveOption)
{
    archivioDi(10);   // 02/01/1999 .. 06/03/1999: draw 6 is 06/02/1999, the first of February
    BarraEstrazione HsFine;
    QLabel LabelFine;
    int IndiceFine = 0;
    IntervalloEstrazioni soloFine(nullptr, nullptr, nullptr, &HsFine, &LabelFine, &IndiceFine);
    soloFine.setProgressivoMese(true);
    IntervalloEstrazioni::imposta(&HsFine, 10, 7);
    EXPECT_EQ(LabelFine.text(), "7 13/02/1999 PM:2");
}
