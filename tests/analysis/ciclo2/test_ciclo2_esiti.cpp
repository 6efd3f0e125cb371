// The outcome tables: FgStat from the tallies of a verification, FgStat2 with the cycles of the
// cycle table, the positive and the negative ones, their shares and bars; and their emptying.
#include "ArchivioCicli.h"
#include "FinestraCiclo2.h"

using namespace piattaforma;

namespace {

struct Riepilogo
{
    QString cicli, positivi, negativi, quotaPositivi, quotaNegativi;
    int barraPositivi, barraNegativi;
};

void controlla(const Grid *g, const Riepilogo &a, const char *caso)
{
    EXPECT_EQ(testo(g, 1, 1), a.cicli) << caso;
    EXPECT_EQ(testo(g, 2, 1), a.positivi) << caso;
    EXPECT_EQ(testo(g, 3, 1), a.negativi) << caso;
    EXPECT_EQ(testo(g, 1, 2), "") << caso;
    EXPECT_EQ(testo(g, 2, 2), a.quotaPositivi) << caso;
    EXPECT_EQ(testo(g, 3, 2), a.quotaNegativi) << caso;
    EXPECT_EQ(g->cellBarPercent(2, 2), a.barraPositivi) << caso;
    EXPECT_EQ(g->cellBarPercent(3, 2), a.barraNegativi) << caso;
    if (a.barraPositivi) EXPECT_EQ(g->cellBarColor(2, 2), ColoreVerdeScuro) << caso;
    if (a.barraNegativi) EXPECT_EQ(g->cellBarColor(3, 2), RossoPuro) << caso;
    // The colours of the counts are the layout's, never repainted.
    EXPECT_EQ(fondo(g, 1, 1), ColoreGiallo);
    EXPECT_EQ(fondo(g, 2, 1), ColoreVerdeChiaro);
    EXPECT_EQ(fondo(g, 3, 1), ColoreRossoChiaro);
}

} // namespace

TEST_F(FinestraCiclo2, TabelleDegliEsitiDaiConteggiDellaVerifica)
{
    apri(archivioCinque());
    imposta(15, 2, 0, 3);
    f->Command12_Click();   // three cycles
    struct { const char *caso; int positivi; std::vector<std::array<int, 3>> esiti; Riepilogo atteso; } casi[] = {
        {"nessuna uscita", 0, {}, {"3", "0", "3", "0.0", "100.0", 0, 100}},
        {"un ciclo su tre", 1, {{1, 1, 2}}, {"3", "1", "2", "33.3", "66.7", 33, 67}},
        {"tutti positivi", 3, {{1, 1, 3}, {3, 2, 1}, {10, 5, 7}}, {"3", "3", "0", "100.0", "0.0", 100, 0}},
    };
    for (const auto &c : casi) {
        f->Esiti = {};
        for (const auto &e : c.esiti) f->Esiti[e[0]][e[1]] = e[2];
        f->CicliPositivi = c.positivi;
        f->CalcolaEsiti();
        controlla(f->FgStat2, c.atteso, c.caso);
        for (int s = 1; s <= 10; ++s)
            for (int k = 1; k <= 5; ++k) {
                int atteso = 0;
                for (const auto &e : c.esiti)
                    if (e[0] == s && e[1] == k) atteso = e[2];
                EXPECT_EQ(testo(f->FgStat, s, k), atteso ? QString::number(atteso) : QString()) << c.caso;
                EXPECT_EQ(fondo(f->FgStat, s, k), atteso ? ColoreArancioMedio : Bianco) << c.caso;
            }
    }

    // Emptied, then shown again from the same tallies.
    f->ResetElementi();
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(testo(f->FgStat2, r, 1), "");
    EXPECT_EQ(f->FgStat2->cellBarPercent(2, 2), 0);
    EXPECT_EQ(testo(f->FgStat, 10, 5), "");
    EXPECT_EQ(fondo(f->FgStat, 10, 5), Bianco);
    EXPECT_EQ(f->Fg1->rows(), 1);
    f->CalcolaEsiti();
    EXPECT_EQ(testo(f->FgStat, 10, 5), "7");
    controlla(f->FgStat2, {"3", "3", "0", "100.0", "0.0", 100, 0}, "dopo l'azzeramento");
}

TEST_F(FinestraCiclo2, PrimaDelRilevamentoIlCicliSonoLeQuarantanoveRigheVuote)
{
    apri(archivioCinque());
    f->CicliPositivi = 0;
    f->CalcolaEsiti();
    controlla(f->FgStat2, {"49", "0", "49", "0.0", "100.0", 0, 100}, "49 righe");
}

// A reference of 0 (an archive of one draw, bar not moved) lists no cycle: the counts are shown,
// the shares and bars are not, and nothing divides by zero.
TEST_F(FinestraCiclo2, SenzaCicliIConteggiSenzaPercentuali)
{
    apri(ArchivioDiProva().estrazione("03/01/2023", {{BA, {1, 2, 3, 4, 5}}}));
    ASSERT_EQ(f->Riferimento, 0);
    f->CicliPositivi = 2;   // the tallies of an earlier verification
    f->CalcolaEsiti();
    f->Command12_Click();
    EXPECT_EQ(paginaNumeri()->FgCicli->rows(), 1);
    EXPECT_EQ(paginaQuantita()->FgMax->rows(), 1);
    EXPECT_EQ(paginaQuantita()->FgMax->cols(), 5);
    EXPECT_TRUE(paginaAmbate()->FgZZ->colHidden(0));
    f->CicliPositivi = 0;
    f->Esiti = {};
    f->FgStat2->setTextMatrix(2, 2, "50.0");   // what an earlier table showed
    f->FgStat2->setCellBar(2, 2, 50, ColoreVerdeScuro);
    f->CalcolaEsiti();
    controlla(f->FgStat2, {"0", "0", "0", "", "", 0, 0}, "nessun ciclo");
    // Verifying a number with no cycle row is no current row: nothing happens.
    clic(paginaNumeri()->FgCicli, 0, 10);
    paginaNumeri()->Command1_Click();
    EXPECT_EQ(f->Fg1->rows(), 1);
}
