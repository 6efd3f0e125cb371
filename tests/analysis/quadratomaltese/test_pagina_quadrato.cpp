#include "FinestraQuadrato.h"
#include "ArchiviQuadrato.h"
#include "../../ui/testi_interi.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include "ui/RiepilogoEsiti.h"
#include <QLabel>

using namespace piattaforma;

using namespace quadrato;

TEST(RiepilogoInElenco, QuattroRigheConEtichetteDiDieciCaratteri)
{
    QListWidget l;
    riepilogoInElenco(l, 100, 7, 91, 2);
    EXPECT_EQ(unite(righe(&l)),
              unite({QString::fromUtf8("N° Casi   100"), "Positivi  7", "Negativi  91", "In gioco  2"}));
}

TEST_F(FinestraQuadrato, ElaboraSullArchivioRealeComeLoVedeLUtente)
{
    apriReale();
    const ArchivioEstrazioni &a = archivioInMemoria();
    const int n = NumeroEstrazioni();
    f->Combo1->scegli(NA);
    paginaQuadrato()->Command1->click();
    ASSERT_EQ(paginaQuadrato()->Fg1->rows(), 101);
    const auto casi = elaboraQuadrato(a, {n, NA, 10, 100});

    // Row 1 the oldest pair, row 100 the pair ending at the chosen draw.
    const QStringList primaRiga = riga(paginaQuadrato()->Fg1, 1, 0, 12);
    EXPECT_EQ(unite(primaRiga), unite(QStringList({"1", QString::number(n - 100), a.data(n - 100), "NA", "5",
                                      QString::number(a.numero(n - 100, NA, 1)), QString::number(a.numero(n - 100, NA, 2)),
                                      QString::number(a.numero(n - 100, NA, 3)), QString::number(a.numero(n - 100, NA, 4)),
                                      QString::number(a.numero(n - 100, NA, 5)), QString::number(n - 99), a.data(n - 99), "NA"})));
    EXPECT_EQ(cella(paginaQuadrato()->Fg1, 100, 10), QString::number(n));
    EXPECT_TRUE(cella(paginaQuadrato()->Fg1, 100, 13).isEmpty());
    EXPECT_EQ(cella(paginaQuadrato()->Fg1, 100, 18), QString::number(a.numero(n, NA, 5)));

    ConteggioEsiti atteso{100, 0, 0, 0};
    for (int r = 1; r <= 100; ++r) {
        const CasoQuadrato &c = casi[size_t(r - 1)];
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(cella(paginaQuadrato()->Fg1, r, 19 + k), QString::number(c.quadrato[k]));
        if (c.esito.positivo()) {
            ++atteso.positivi;
            EXPECT_EQ(cella(paginaQuadrato()->Fg1, r, 28), QString::number(c.esito.colpo));
            EXPECT_EQ(cella(paginaQuadrato()->Fg1, r, 29), a.data(c.esito.estrazione));
            EXPECT_EQ(sfondo(paginaQuadrato()->Fg1, r, 0), ColoreVerde);
        } else {
            EXPECT_TRUE(cella(paginaQuadrato()->Fg1, r, 28).isEmpty());
            EXPECT_EQ(sfondo(paginaQuadrato()->Fg1, r, 0),
                      c.esito.inGioco ? ColoreArancio : Grid::buttonFace())
                << r;
            ++(c.esito.inGioco ? atteso.inGioco : atteso.negativi);
        }
    }
    EXPECT_GE(atteso.inGioco, 1);   // the newest case is tested on the latest draw alone
    EXPECT_LE(atteso.inGioco, 9);
    EXPECT_EQ(unite(righe(paginaQuadrato()->List4)), unite(righeRiepilogo(atteso)));

    // Colours and bold of the case rows, the square of the newest case.
    EXPECT_EQ(sfondo(paginaQuadrato()->Fg1, 5, 9), ColoreVerdeMedio);
    EXPECT_EQ(sfondo(paginaQuadrato()->Fg1, 5, 14), ColoreAzzurroChiaro);
    EXPECT_EQ(sfondo(paginaQuadrato()->Fg1, 5, 18), ColoreArancioChiaro);
    EXPECT_EQ(sfondo(paginaQuadrato()->Fg1, 5, 11), ColoreGialloChiaro);
    EXPECT_EQ(sfondo(paginaQuadrato()->Fg1, 5, 27), ColoreGiallo);
    EXPECT_EQ(testo(paginaQuadrato()->Fg1, 5, 27), ColoreRosso);
    EXPECT_EQ(testo(paginaQuadrato()->Fg1, 5, 22), ColoreMagenta);
    EXPECT_TRUE(paginaQuadrato()->Fg1->cellBold(5, 20) && paginaQuadrato()->Fg1->cellBold(5, 3) &&
                paginaQuadrato()->Fg1->cellBold(5, 12));
    EXPECT_EQ(paginaQuadrato()->Label12->text(), QString::number(n - 1) + "   " + a.data(n - 1));
    const Quadrato &ultimo = casi.back().quadrato;
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(cella(paginaQuadrato()->FgX, k / 3, k % 3), QString::number(ultimo[k])) << k;
    EXPECT_EQ(sfondo(paginaQuadrato()->FgX, 2, 2), ColoreGiallo);
    EXPECT_EQ(testo(paginaQuadrato()->FgX, 2, 2), ColoreRosso);
    EXPECT_EQ(sfondo(paginaQuadrato()->FgX, 0, 2), ColoreAzzurroMedio);
    EXPECT_EQ(f->NumeroColpi, 10);
    EXPECT_EQ(f->MaxCasi, 100);
    EXPECT_EQ(f->RuotaScelta, NA);
    f->show();
    scatta(f.get(), "quadrato_elabora0");

    // A click shows the oldest case's square and names it; nothing else changes.
    const QString giaScritto = cella(paginaQuadrato()->Fg1, 1, 27);
    f->Combo1->scegli(BA);
    paginaQuadrato()->Fg1->setRow(1);
    paginaQuadrato()->Fg1_Click();
    EXPECT_EQ(paginaQuadrato()->Label12->text(), QString::number(n - 100) + "   " + a.data(n - 100));
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(cella(paginaQuadrato()->FgX, k / 3, k % 3), QString::number(casi[0].quadrato[k]));
    EXPECT_EQ(cella(paginaQuadrato()->Fg1, 1, 27), giaScritto);
    EXPECT_EQ(paginaQuadrato()->List4->count(), 4);
}

// In the bundled draws the Nazionale holds numbers from draw 3897 to draw 6667 (11/03/2023) and
// Napoli none from 18/09 to 16/10/1943 (draws 246 to 250). The colpi of a case are the next draws
// with numbers on its wheel: the Nazionale's cases of the last ten draws it holds are open, never
// negative (the pair 6666/6667 has no colpo after its own later draw), and Napoli's plays reach
// across the war-time gap.
TEST_F(FinestraQuadrato, IColpiSonoLeEstrazioniConNumeriDellaRuota)
{
    apriReale();
    const ArchivioEstrazioni &a = archivioInMemoria();
    const int n = NumeroEstrazioni();
    EXPECT_EQ(a.data(6667), "11/03/2023");
    for (int j = 3890; j <= n; ++j) ASSERT_EQ(a.ruotaEstratta(j, NZ), j >= 3897 && j <= 6667) << j;
    for (int j = 230; j <= 270; ++j) ASSERT_EQ(a.ruotaEstratta(j, NA), j < 246 || j > 250) << j;

    // The counts worked from the draws apart from the program.
    const struct { int ruota, scelta, casiIndice; std::function<bool(int)> conNumeri; ConteggioEsiti atteso; } prove[] = {
        {NZ, n, 9, [](int j) { return j <= 6667; }, {100, 47, 46, 7}},
        {NA, 255, 0, [](int j) { return j < 246 || j > 250; }, {10, 4, 6, 0}},
    };
    for (const auto &p : prove) {
        f->Combo1->scegli(p.ruota);
        f->Combo3->scegli(p.casiIndice);
        f->hs1->setValue(p.scelta);
        paginaQuadrato()->Command1_Click();
        const Grid *g = paginaQuadrato()->Fg1;
        ASSERT_EQ(g->rows(), p.atteso.casi + 1) << p.ruota;
        int dopoUnVuoto = 0;
        const auto ambata = [g](int r) { return bitNumero(cella(g, r, 27).toInt()); };
        const ConteggioEsiti c = controllaColpi(g, a, p.ruota, p.conNumeri, 10, ambata, 1, {28, 29}, &dopoUnVuoto);
        EXPECT_EQ(unite(righe(paginaQuadrato()->List4)), unite(righeRiepilogo(c))) << p.ruota;
        EXPECT_EQ(unite(righeRiepilogo(c)), unite(righeRiepilogo(p.atteso))) << p.ruota;
        if (p.ruota == NA) EXPECT_GE(dopoUnVuoto, 1);
        if (p.ruota == NZ) {
            // The newest Nazionale case, 6666/6667: its ambata missed draw 6667, its one colpo.
            EXPECT_EQ(cella(g, 100, 1), "6666");
            EXPECT_EQ(sfondo(g, 100, 0), ColoreArancio);
        }
    }
}

TEST_F(FinestraQuadrato, PochiCasiONessuno)
{
    apri(archivioBari(estrazioniNeutre(12)));
    // Before any run a click on an empty row reads zeros: the computed cells are all 90.
    paginaQuadrato()->Fg1->setRow(3);
    paginaQuadrato()->Fg1_Click();
    EXPECT_EQ(paginaQuadrato()->Label12->text(), "   ");
    EXPECT_EQ(unite(riga(paginaQuadrato()->FgX, 0, 0, 2)), unite({"", "90", ""}));
    EXPECT_EQ(unite(riga(paginaQuadrato()->FgX, 2, 0, 2)), unite({"", "90", "90"}));

    // Four cases from draw 5; with 10 colpi the cases of draws 3 and 4 are still open.
    f->hs1->setValue(5);
    paginaQuadrato()->Command1_Click();
    EXPECT_EQ(paginaQuadrato()->Fg1->rows(), 5);
    EXPECT_EQ(unite(righe(paginaQuadrato()->List4)),
              unite({QString::fromUtf8("N° Casi   4"), "Positivi  0", "Negativi  2", "In gioco  2"}));
    EXPECT_EQ(paginaQuadrato()->Label12->text(), "4   04/03/2023");

    // From draw 1 there is no pair: the grid keeps its header alone, the square what it showed.
    f->hs1->setValue(1);
    paginaQuadrato()->Command1_Click();
    EXPECT_EQ(paginaQuadrato()->Fg1->rows(), 1);
    EXPECT_EQ(paginaQuadrato()->List4->count(), 0);
    EXPECT_EQ(paginaQuadrato()->Label12->text(), "4   04/03/2023");
    EXPECT_EQ(cella(paginaQuadrato()->FgX, 2, 2), "87");
    paginaQuadrato()->Fg1_Click();
    EXPECT_EQ(paginaQuadrato()->Label12->text(), "4   04/03/2023");
}

TEST_F(FinestraQuadrato, IlClicSuPrMostraIlQuadratoDiQuellaRiga)
{
    apri(archivioBari(estrazioniNeutre(12)));
    f->hs1->setValue(5);
    paginaQuadrato()->Command1_Click();
    ASSERT_EQ(paginaQuadrato()->Fg1->rows(), 5);
    f->show();
    paginaQuadrato()->Fg1->setRow(1);
    paginaQuadrato()->Fg1_Click();
    const QString primo = paginaQuadrato()->Label12->text();
    clicCella(paginaQuadrato()->Fg1, 3, 0, true);
    EXPECT_EQ(paginaQuadrato()->Fg1->row(), 3);
    EXPECT_EQ(paginaQuadrato()->Label12->text(),
              cella(paginaQuadrato()->Fg1, 3, 1) + "   " + cella(paginaQuadrato()->Fg1, 3, 2));
    EXPECT_NE(paginaQuadrato()->Label12->text(), primo);
}

// Bari not drawn in draws 4 and 7: the pairs touching them are no cases, the run reaches back past
// them, and the summary counts the pairs listed.
TEST_F(FinestraQuadrato, LeEstrazioniSenzaNumeriSonoSaltate)
{
    apri(archivioBariConVuoti());
    f->Combo3->scegli(0);   // 10
    paginaQuadrato()->Command1_Click();
    const Grid *g = paginaQuadrato()->Fg1;
    ASSERT_EQ(g->rows(), 6);
    const char *prime[] = {"1", "2", "5", "8", "9"}, *seconde[] = {"2", "3", "6", "9", "10"};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(cella(g, r, 0), QString::number(r));
        EXPECT_EQ(cella(g, r, 1), prime[r - 1]);
        EXPECT_EQ(cella(g, r, 10), seconde[r - 1]);
    }
    EXPECT_EQ(f->ContaCasi, 5);
    EXPECT_EQ(unite(righe(paginaQuadrato()->List4)),
              unite({QString::fromUtf8("N° Casi   5"), "Positivi  0", "Negativi  0", "In gioco  5"}));
    EXPECT_EQ(paginaQuadrato()->Label12->text(), "9   09/03/2023");
}
