// "RILEVA CICLI": the cycle table, the grouped counts, the totals per number and the strip of the
// cycles, worked by hand on five draws and checked on the real archive.
#include "ArchivioCicli.h"
#include "FinestraCiclo2.h"
#include "core/Formato.h"
#include "ui/BarraEstrazione.h"
#include <QLabel>

using namespace piattaforma;

namespace {

// Every number not in `presenti`, two digits each, joined by dashes.
QString assenti(std::initializer_list<int> presenti)
{
    QStringList l;
    for (int n = 1; n <= 90; ++n)
        if (std::find(presenti.begin(), presenti.end(), n) == presenti.end()) l << formatta(n, "00");
    return l.join('-');
}

} // namespace

class RilevaCicli : public FinestraCiclo2
{
protected:
    void SetUp() override
    {
        FinestraCiclo2::SetUp();
        apri(archivioCinque());
        imposta(15, 2, 0, 3);
        ruote({BA});
    }
};

TEST_F(RilevaCicli, TabellaDeiCicliSuCinqueEstrazioni)
{
    f->Command12_Click();
    EXPECT_EQ(f->Riferimento, 5);
    EXPECT_EQ(f->NumeroCicli, 15);
    EXPECT_EQ(f->Durata, 2);
    EXPECT_EQ(f->Salto, 0);
    EXPECT_EQ(f->NumeroColpi, 3);
    EXPECT_TRUE(f->RuoteScelte[BA]);
    EXPECT_FALSE(f->RuoteScelte[NA]);
    for (int p = 1; p <= 5; ++p) EXPECT_TRUE(f->PosizioniScelte[p]);

    const Grid *g = paginaNumeri()->FgCicli;
    ASSERT_EQ(g->rows(), 4);
    ASSERT_EQ(g->cols(), 94);
    const QString righe[3][4] = {{"1", "4", "5", "6"}, {"2", "2", "3", "4"}, {"3", "0", "1", "2"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(testo(g, r, c), righe[r - 1][c]) << r << ',' << c;
    struct { int r, n; QString atteso; } celle[] = {
        {1, 2, "1"}, {1, 80, "1"}, {1, 1, ""}, {2, 2, "2"}, {2, 1, "1"}, {2, 44, "1"},
        {3, 1, "2"}, {3, 2, "2"}, {3, 5, "1"}, {3, 22, "1"}, {3, 40, ""}, {3, 90, ""},
    };
    for (const auto &c : celle) EXPECT_EQ(testo(g, c.r, c.n + 3), c.atteso) << c.r << " n " << c.n;
    // Colours: the draws of each cycle light green, its window's end light yellow; the header of 2,
    // present in every cycle, green.
    EXPECT_EQ(fondo(g, 2, 0), Bianco);
    EXPECT_EQ(fondo(g, 2, 1), ColoreVerdeChiaro);
    EXPECT_EQ(fondo(g, 3, 2), ColoreVerdeChiaro);
    EXPECT_EQ(fondo(g, 1, 3), ColoreGialloChiaro);
    EXPECT_EQ(fondo(g, 1, 5), Bianco);
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(fondo(g, 0, n + 3), n == 2 ? ColoreVerde : ColoreNeutro) << n;
    EXPECT_EQ(fondo(g, 0, 1), ColoreNeutro);

    // The numbers of each cycle grouped by count: columns up to the largest count, 2.
    const Grid *m = paginaQuantita()->FgMax;
    ASSERT_EQ(m->rows(), 4);
    ASSERT_EQ(m->cols(), 7);
    EXPECT_EQ(testo(m, 0, 3), "Gioco");
    for (int k = 0; k <= 2; ++k) {
        EXPECT_EQ(testo(m, 0, k + 4), QString::number(k));
        EXPECT_TRUE(m->cellBold(0, k + 4));
    }
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(testo(m, r, c), righe[r - 1][c]);
    EXPECT_EQ(testo(m, 1, 5), "02-60-61-62-63-80-81-82-83-84");
    EXPECT_EQ(testo(m, 1, 6), "");
    EXPECT_EQ(testo(m, 1, 4), assenti({2, 60, 61, 62, 63, 80, 81, 82, 83, 84}));
    EXPECT_EQ(testo(m, 2, 5), "01-20-21-22-40-41-42-43-44-60-61-62-63");
    EXPECT_EQ(testo(m, 2, 6), "02");
    EXPECT_EQ(testo(m, 3, 5), "03-04-05-20-21-22");
    EXPECT_EQ(testo(m, 3, 6), "01-02");
    EXPECT_EQ(fondo(m, 3, 1), ColoreVerdeChiaro);
    EXPECT_EQ(fondo(m, 3, 3), ColoreGialloChiaro);
    EXPECT_EQ(m->colAlignment(5), GridAlignment::Center);

    // Per number: the cycles with a presence and the presences in all.
    const Grid *b = paginaNumeri()->FgB1;
    ASSERT_EQ(b->rows(), 91);
    struct { int n; QString cc, ne; } totali[] = {{1, "2", "3"}, {2, "3", "5"}, {5, "1", "1"}, {90, "0", "0"}};
    for (const auto &t : totali) {
        EXPECT_EQ(testo(b, t.n, 0), QString::number(t.n));
        EXPECT_EQ(testo(b, t.n, 1), t.cc) << t.n;
        EXPECT_EQ(testo(b, t.n, 2), t.ne) << t.n;
    }
    EXPECT_TRUE(b->cellBold(45, 0));
    EXPECT_EQ(fondo(b, 45, 0), ColoreGialloMedio);

    // One cell of the strip per cycle.
    for (int c = 0; c < 100; ++c) EXPECT_EQ(paginaAmbate()->FgZZ->colHidden(c), c >= 3) << c;
}

TEST_F(RilevaCicli, DueRuoteUnaPosizioneENessunaScelta)
{
    ruote({BA, NA});
    f->Command12_Click();
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 2, 1 + 3), "3");   // 1 on Bari and on Napoli
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 3, 2 + 3), "3");
    EXPECT_EQ(paginaQuantita()->FgMax->cols(), 8);
    EXPECT_EQ(testo(paginaQuantita()->FgMax, 2, 7), "01-02");

    posizioni({1});
    f->Command12_Click();
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 1, 2 + 3), "1");
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 1, 1 + 3), "");
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 3, 2 + 3), "1");
    EXPECT_FALSE(f->PosizioniScelte[2]);

    // With no wheel every count is 0: no header green, one count column listing all 90 numbers.
    ruote({});
    posizioni({1, 2, 3, 4, 5});
    f->Command12_Click();
    ASSERT_EQ(paginaNumeri()->FgCicli->rows(), 4);
    for (int c = 4; c < 94; ++c) {
        EXPECT_EQ(testo(paginaNumeri()->FgCicli, 1, c), "");
        EXPECT_EQ(fondo(paginaNumeri()->FgCicli, 0, c), ColoreNeutro);
    }
    ASSERT_EQ(paginaQuantita()->FgMax->cols(), 5);
    EXPECT_EQ(testo(paginaQuantita()->FgMax, 0, 4), "0");
    EXPECT_EQ(testo(paginaQuantita()->FgMax, 3, 4), assenti({}));
    EXPECT_EQ(testo(paginaNumeri()->FgB1, 7, 1), "0");
    EXPECT_EQ(testo(paginaNumeri()->FgB1, 7, 2), "0");
}

TEST_F(RilevaCicli, LeListeCambiateContanoSoloAlRilevamentoSeguente)
{
    f->Command12_Click();
    imposta(2, 1, 1, 1);
    ruote({NA});
    EXPECT_EQ(f->NumeroCicli, 15);
    EXPECT_EQ(f->Durata, 1);   // "Durata" alone follows its list at once
    EXPECT_EQ(paginaNumeri()->FgCicli->rows(), 4);
    f->Command12_Click();
    // Cycles of one draw, one draw apart: draws 4 and 2, each counted on its own first draw.
    ASSERT_EQ(paginaNumeri()->FgCicli->rows(), 3);
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 1, 1), "4");
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 1, 2), "4");
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 1, 3), "4");
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 2, 1), "2");
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 2, 70 + 3), "");
    EXPECT_EQ(testo(paginaNumeri()->FgCicli, 1, 70 + 3), "1");
    EXPECT_EQ(f->Salto, 1);
    EXPECT_TRUE(f->RuoteScelte[NA]);
}

TEST_F(RilevaCicli, SvuotaLaVerificaEGliEsiti)
{
    f->Esiti[1][1] = 4;
    f->CicliPositivi = 2;
    f->CalcolaEsiti();
    f->Fg1->setRows(10);
    f->Command12_Click();
    EXPECT_EQ(f->Fg1->rows(), 1);
    EXPECT_EQ(testo(f->FgStat, 1, 1), "");
    EXPECT_EQ(testo(f->FgStat2, 1, 1), "");
    EXPECT_EQ(f->FgStat2->cellBarPercent(2, 2), 0);
    EXPECT_EQ(f->SSTab2->currentIndex(), 0);
}

TEST_F(FinestraCiclo2, RilevaCicliSullArchivioReale)
{
    apri(archivioRealeCondiviso());
    const int n = NumeroEstrazioni();
    f->Command12_Click();   // 15 cycles of 18, "Colpi" 9, Bari, every position
    const Grid *g = paginaNumeri()->FgCicli;
    ASSERT_EQ(g->rows(), 16);
    EXPECT_EQ(testo(g, 1, 1), QString::number(n - 17));
    EXPECT_EQ(testo(g, 1, 2), QString::number(n));
    EXPECT_EQ(testo(g, 1, 3), QString::number(n - 9));
    EXPECT_EQ(testo(g, 15, 1), QString::number(n - 15 * 18 + 1));
    // Each window holds 9 draws of 5 numbers: 45 presences per cycle, 675 in all.
    int somma = 0;
    for (int r = 1; r <= 15; ++r) {
        int riga = 0;
        for (int c = 4; c < 94; ++c) riga += testo(g, r, c).toInt();
        EXPECT_EQ(riga, 45) << r;
        somma += riga;
    }
    int totale = 0;
    for (int k = 1; k <= 90; ++k) totale += testo(paginaNumeri()->FgB1, k, 2).toInt();
    EXPECT_EQ(totale, somma);
    // The first number of the cycle's first draw has its presence, also in the grouped counts.
    const int primo = archivioInMemoria().numero(n - 17, BA, 1);
    const QString conteggio = testo(g, 1, primo + 3);
    ASSERT_FALSE(conteggio.isEmpty());
    const int colonna = 4 + conteggio.toInt();
    EXPECT_TRUE(testo(paginaQuantita()->FgMax, 1, colonna).contains(formatta(primo, "00")));

    // Every column of the grouped counts is as wide as its widest text.
    ruote({BA, NA, RO, NZ});
    f->Command12_Click();
    std::vector<int> larghezze;
    for (int c = 0; c < paginaQuantita()->FgMax->cols(); ++c)
        larghezze.push_back(paginaQuantita()->FgMax->colWidth(c));
    paginaQuantita()->FgMax->autoSize(0, paginaQuantita()->FgMax->cols() - 1);
    for (int c = 0; c < paginaQuantita()->FgMax->cols(); ++c)
        EXPECT_EQ(paginaQuantita()->FgMax->colWidth(c), larghezze[size_t(c)]) << c;

    // A reference ten draws before the last and "Colpi" 30: the window of cycle 1 reaches the
    // last draw and beyond; the indices past it count nothing.
    f->Hs2->setValue(n - 10);
    imposta(15, 18, 0, 30);
    ruote({BA});
    f->Command12_Click();
    EXPECT_EQ(testo(g, 1, 3), QString::number(n + 2));
    int riga1 = 0;
    for (int c = 4; c < 94; ++c) riga1 += testo(g, 1, c).toInt();
    EXPECT_EQ(riga1, (n - (n - 27) + 1) * 5);
}
