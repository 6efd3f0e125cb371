// The best pairs and triples by cycles covered: the order of the list and its 200-row cap, on the
// engine and as the window writes and marks them.
#include "ArchivioCicli.h"
#include "FinestraCiclo2.h"
#include "app/Container.h"
#include "platform/BarraProgresso.h"
#include <algorithm>

using namespace piattaforma;

namespace {

// The list as a ranked list with an entry slot builds it: a formation enters the last of 200 rows
// when it covers more cycles than the row holds (an empty row holds nothing), and the rows are
// sorted again, empty rows last, equal counts keeping their order.
std::vector<FormazioneCoperta> conPostoDiIngresso(const CopertureNumeri &c, int dimensione)
{
    auto copre = [&](std::array<int, 3> f) {
        MascheraCicli m = 0;
        for (int n : f) m |= c[n];
        int k = 0;
        for (; m; m &= m - 1) ++k;
        return k;
    };
    std::vector<FormazioneCoperta> righe(200, FormazioneCoperta{{}, -1});
    auto entra = [&](std::array<int, 3> f) {
        const int cc = copre(f);
        if (std::max(righe[199].coperti, 0) < cc) {
            righe[199] = {f, cc};
            std::stable_sort(righe.begin(), righe.end(),
                             [](const auto &p, const auto &q) { return p.coperti > q.coperti; });
        }
    };
    for (int a = 1; a <= 90; ++a)
        for (int b = a + 1; b <= 90; ++b) {
            if (dimensione == 2) entra({a, b, 0});
            else
                for (int z = b + 1; z <= 90; ++z) entra({a, b, z});
        }
    righe.erase(std::remove_if(righe.begin(), righe.end(), [](const auto &r) { return r.coperti < 0; }),
                righe.end());
    return righe;
}

CopertureNumeri coperture(const ArchivioEstrazioni &a, int riferimento, int cicli, int durata, int colpi)
{
    SceltaRuote ruote{};
    ruote[BA] = true;
    SceltaPosizioni tutte{false, true, true, true, true, true};
    const PresenzeCicli p =
        contaPresenzeNeiCicli(a, tagliaCicliConSalto(riferimento, durata, 0, colpi, cicli), ruote, tutte);
    CopertureNumeri c{};
    for (size_t k = 0; k < p.conteggi.size(); ++k)
        for (int n = 1; n <= 90; ++n)
            if (p.conteggi[k][n] > 0) c[n] |= MascheraCicli(1) << k;
    return c;
}

void stessoElenco(const std::vector<FormazioneCoperta> &x, const std::vector<FormazioneCoperta> &y,
                  const char *caso)
{
    ASSERT_EQ(x.size(), y.size()) << caso;
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_EQ(x[i].numeri, y[i].numeri) << caso << " riga " << i + 1;
        EXPECT_EQ(x[i].coperti, y[i].coperti) << caso << " riga " << i + 1;
    }
}

} // namespace

TEST(MiglioriFormazioni, LOrdineDelPostoDiIngressoSullArchivioReale)
{
    const ArchivioEstrazioni &a = archivioRealeCondiviso();
    const int n = a.numeroEstrazioni();
    struct { const char *caso; int cicli, durata, colpi, dimensione; } casi[] = {
        {"coppie, 15 cicli di 9", 15, 18, 9, 2},
        {"coppie, 60 cicli di 1", 60, 10, 1, 2},
        {"terne, 40 cicli di 1", 40, 5, 1, 3},
        {"terne, 100 cicli di 3", 100, 18, 3, 3},
    };
    for (const auto &c : casi) {
        const CopertureNumeri cop = coperture(a, n, c.cicli, c.durata, c.colpi);
        const std::vector<FormazioneCoperta> elenco = miglioriFormazioni(cop, c.dimensione);
        stessoElenco(elenco, conPostoDiIngresso(cop, c.dimensione), c.caso);
        ASSERT_EQ(elenco.size(), 200u) << c.caso;
        for (size_t i = 1; i < elenco.size(); ++i) {
            EXPECT_GE(elenco[i - 1].coperti, elenco[i].coperti) << c.caso;
            if (elenco[i - 1].coperti == elenco[i].coperti)   // found earlier, listed earlier
                EXPECT_LT(elenco[i - 1].numeri, elenco[i].numeri) << c.caso << " riga " << i + 1;
        }
        for (const auto &f : elenco) EXPECT_EQ(f.numeri[2] == 0, c.dimensione == 2);
    }
}

TEST(MiglioriFormazioni, SoloQuelleCheCopronoAlmenoUnCiclo)
{
    // One cycle in which 7 alone is present: the 89 pairs with 7, in order; nothing covers 0.
    CopertureNumeri c{};
    c[7] = 1;
    std::vector<int> avanzamento;
    const std::vector<FormazioneCoperta> coppie =
        miglioriFormazioni(c, 2, 200, [&](int x) { avanzamento.push_back(x); });
    ASSERT_EQ(coppie.size(), 89u);
    EXPECT_EQ(coppie[0].numeri, (std::array<int, 3>{1, 7, 0}));
    EXPECT_EQ(coppie[5].numeri, (std::array<int, 3>{6, 7, 0}));
    EXPECT_EQ(coppie[6].numeri, (std::array<int, 3>{7, 8, 0}));
    EXPECT_EQ(coppie[88].numeri, (std::array<int, 3>{7, 90, 0}));
    EXPECT_EQ(avanzamento.size(), 89u);
    EXPECT_EQ(avanzamento.back(), 89);
    stessoElenco(coppie, conPostoDiIngresso(c, 2), "solo il 7");
    // Two cycles: 7 in the first, 8 in the second. (7, 8) covers both and leads; the cap is 200.
    c[8] = 2;
    const std::vector<FormazioneCoperta> terne = miglioriFormazioni(c, 3);
    ASSERT_EQ(terne.size(), 200u);
    EXPECT_EQ(terne[0].numeri, (std::array<int, 3>{1, 7, 8}));
    EXPECT_EQ(terne[0].coperti, 2);
    stessoElenco(terne, conPostoDiIngresso(c, 3), "7 e 8");
    EXPECT_TRUE(miglioriFormazioni(CopertureNumeri{}, 3).empty());
}

class MiglioriCoppie : public FinestraCiclo2
{
protected:
    void SetUp() override
    {
        FinestraCiclo2::SetUp();
        apri(archivioRealeCondiviso());
    }
};

TEST_F(MiglioriCoppie, LaFinestraScriveDuecentoRigheDellElenco)
{
    const std::vector<FinestraCiclo> cicli = [&] {
        f->Command12_Click();   // 15 cycles, Bari
        return f->cicliTabella();
    }();
    ASSERT_EQ(cicli.size(), 15u);
    const std::vector<FormazioneCoperta> atteso = miglioriFormazioni(f->copertureTabella(), 2);
    premi("Command5");
    Grid *x = paginaNumeri()->FgX;
    ASSERT_EQ(x->rows(), 201);
    for (int r = 1; r <= 200; ++r) {
        const FormazioneCoperta &e = atteso[size_t(r - 1)];
        EXPECT_EQ(testo(x, r, 0), QString::number(e.numeri[0]));
        EXPECT_EQ(testo(x, r, 1), QString::number(e.numeri[1]));
        EXPECT_EQ(testo(x, r, 2), "");
        EXPECT_EQ(testo(x, r, 3), QString::number(e.coperti));
        EXPECT_EQ(x->cellForeColor(r, 3), RossoPuro);
    }
    EXPECT_LE(testo(x, 1, 3).toInt(), 15);
    // The counts read from the table: a pair covers the cycles in which either number is present.
    const int a = testo(x, 1, 0).toInt(), b = testo(x, 1, 1).toInt();
    int coperti = 0;
    for (int r = 1; r <= 15; ++r)
        coperti += !testo(paginaNumeri()->FgCicli, r, a + 3).isEmpty() ||
                   !testo(paginaNumeri()->FgCicli, r, b + 3).isEmpty();
    EXPECT_EQ(testo(x, 1, 3), QString::number(coperti));

    premi("Command6");
    EXPECT_EQ(x->rows(), 201);
    EXPECT_FALSE(testo(x, 200, 2).isEmpty());
    premi("Command5");   // pairs after triples: "N3" empty again
    for (int r = 1; r <= 200; ++r) EXPECT_EQ(testo(x, r, 2), "");

    // A click marks one row yellow; the next click moves the mark.
    clic(x, 3, 1);
    paginaNumeri()->FgX_Click();
    clic(x, 7, 0);
    paginaNumeri()->FgX_Click();
    for (int r = 1; r <= 200; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(fondo(x, r, c), r == 7 ? GialloPuro : Bianco) << r;
}

TEST_F(MiglioriCoppie, PrimaDelRilevamentoDuecentoRigheVuote)
{
    premi("Command6");
    ASSERT_EQ(paginaNumeri()->FgX->rows(), 201);
    for (int r = 1; r <= 200; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(testo(paginaNumeri()->FgX, r, c), "");
}

TEST(MiglioriNellaFinestraPrincipale, LaBarraAvanzaUnaVoltaPerPrimoNumero)
{
    DialoghiProgrammati dialoghi;
    SettaValoriBase();
    programma().estrazioni = archivioCinque();
    archivioModelloTutto();
    Container c;
    c.Command3_Click();
    auto *w = static_cast<Ciclo2 *>(c.area()->activeSubWindow()->widget());
    w->paginaNumeri()->Command5_Click();
    EXPECT_EQ(c.pb1()->maximum(), 89);
    EXPECT_EQ(c.pb1()->value(), 89);
    w->paginaNumeri()->Command6_Click();
    EXPECT_EQ(c.pb1()->maximum(), 88);
    EXPECT_EQ(c.pb1()->value(), 88);
}
