#include "FinestraQuadrato.h"
#include "ArchiviQuadrato.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include <QLabel>
#include <QRadioButton>
#include <functional>

using namespace piattaforma;

using namespace quadrato;

namespace {
// The three month-end pages: ELABORA, its case grid and its summary, each on the window given.
struct PaginaMese
{
    std::function<void(Metodi_QuadratoMaltese &)> elabora;
    std::function<Grid *(Metodi_QuadratoMaltese &)> casi;
    std::function<QListWidget *(Metodi_QuadratoMaltese &)> riepilogo;
};
template <class P>
PaginaMese paginaMese(P *(Metodi_QuadratoMaltese::*pagina)() const, void (P::*elabora)(), Grid *P::*casi,
                      QListWidget *P::*riepilogo)
{
    return {[=](Metodi_QuadratoMaltese &f) { ((f.*pagina)()->*elabora)(); },
            [=](Metodi_QuadratoMaltese &f) { return (f.*pagina)()->*casi; },
            [=](Metodi_QuadratoMaltese &f) { return (f.*pagina)()->*riepilogo; }};
}
const PaginaMese pagine[] = {
    paginaMese(&Metodi_QuadratoMaltese::paginaMetodo1, &FineMeseMetodo1::Command4_Click,
               &FineMeseMetodo1::Fg2, &FineMeseMetodo1::List3),
    paginaMese(&Metodi_QuadratoMaltese::paginaMetodo2, &FineMeseMetodo2::Command7_Click,
               &FineMeseMetodo2::Fg3, &FineMeseMetodo2::List5),
    paginaMese(&Metodi_QuadratoMaltese::paginaMetodo3, &FineMeseMetodo3::Command10_Click,
               &FineMeseMetodo3::Fg4, &FineMeseMetodo3::List6),
};
const QString Domanda = QString::fromUtf8("L'ultima estrazione disponibile è l'ultima del mese ? ");
}

TEST_F(FinestraQuadrato, LaModalitaCalcolatriceVuoleAlmenoSeiCifre)
{
    apri(archivioQuattroMesi(20));
    paginaMetodo1()->Option1->setChecked(true);
    paginaMetodo1()->Combo2->scegli(5);
    for (const PaginaMese &p : pagine) {
        p.elabora(*f);
        ASSERT_FALSE(dialoghi.mostrati.empty());
        EXPECT_EQ(dialoghi.mostrati.back().testo, "Attenzione il valore ' Cifre ' deve essere almeno 6");
        EXPECT_EQ(dialoghi.mostrati.back().titolo, "Avviso");
        EXPECT_EQ(dialoghi.mostrati.back().icona, IconaMessaggio::Critico);
        EXPECT_EQ(p.casi(*f)->rows(), 50);   // the grid stays as it was
    }
    EXPECT_EQ(dialoghi.mostrati.size(), 3u);

    // Fixed decimals accept "Cifre" 0; with six the calculator is accepted too.
    paginaMetodo1()->Option2->setChecked(true);
    paginaMetodo1()->Combo2->scegli(0);
    paginaMetodo2()->Command7_Click();
    paginaMetodo1()->Option1->setChecked(true);
    paginaMetodo1()->Combo2->scegli(6);
    paginaMetodo3()->Command10_Click();
    EXPECT_EQ(dialoghi.mostrati.size(), 3u);
    EXPECT_EQ(paginaMetodo2()->Fg3->rows(), 4);
    EXPECT_EQ(paginaMetodo3()->Fg4->rows(), 4);
}

TEST_F(FinestraQuadrato, LaDomandaSullUltimaEstrazione)
{
    for (const PaginaMese &p : pagine) {
        // Latest draw on the 28th, chosen draw older: the question, and the answer changes nothing.
        apri(archivioQuattroMesi(28));
        f->hs1->setValue(7);
        dialoghi.mostrati.clear();
        dialoghi.risposteDomanda = {true};
        p.elabora(*f);
        ASSERT_EQ(dialoghi.mostrati.size(), 1u);
        EXPECT_EQ(dialoghi.mostrati[0].tipo, "domanda");
        EXPECT_EQ(dialoghi.mostrati[0].testo, Domanda + "28/04/2023");
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Richiesta");
        Grid *g = p.casi(*f);
        ASSERT_EQ(g->rows(), 4);
        EXPECT_EQ(unite(riga(g, 3, 0, 9)), unite({"3", "6", "30/03/2023", "BA", "0", "21", "22", "23", "24", "25"}));

        // Chosen draw = latest, Yes: it is a case, and it counts towards "N° casistiche".
        f->Command42_Click(3);
        f->Combo3->scegli(0);   // 10
        dialoghi.risposteDomanda = {true};
        p.elabora(*f);
        ASSERT_EQ(g->rows(), 5);
        EXPECT_EQ(unite(riga(g, 4, 0, 2)), unite({"4", "8", "28/04/2023"}));
        EXPECT_EQ(unite(riga(g, 1, 0, 2)), unite({"1", "2", "30/01/2023"}));
        EXPECT_EQ(f->ContaCasi, 4);

        // No: the latest draw is no case.
        dialoghi.risposteDomanda = {false};
        p.elabora(*f);
        EXPECT_EQ(g->rows(), 4);
    }

    // A latest draw on the 25th asks nothing and is never a case.
    apri(archivioQuattroMesi(25));
    dialoghi.mostrati.clear();
    paginaMetodo1()->Command4_Click();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(paginaMetodo1()->Fg2->rows(), 4);
}

TEST_F(FinestraQuadrato, MenoMesiCheCasistiche)
{
    apriReale();
    const ArchivioEstrazioni &a = archivioInMemoria();
    f->Combo3->scegli(49);   // 500
    f->hs1->setValue(600);
    dialoghi.risposteDomanda = {false};
    paginaMetodo2()->Command7_Click();
    const std::vector<int> attesi = casiFineMese(a, 600, BA, 500, false);
    ASSERT_EQ(paginaMetodo2()->Fg3->rows(), int(attesi.size()) + 1);
    for (int r = 1; r < paginaMetodo2()->Fg3->rows(); ++r) {
        const int d = attesi[size_t(r - 1)];
        EXPECT_EQ(cella(paginaMetodo2()->Fg3, r, 0), QString::number(r));
        EXPECT_EQ(cella(paginaMetodo2()->Fg3, r, 1), QString::number(d));
        EXPECT_EQ(a.progressivoMese(d + 1), 1);
    }
    EXPECT_EQ(cella(paginaMetodo2()->Fg3, 1, 2).mid(3), a.data(1).mid(3));   // the first month of the archive
}

// Bari not drawn in February's month end (4) nor in the latest draw (8), said to close April: both
// are passed over uncounted on every month-end page, and so is the run's summary.
TEST_F(FinestraQuadrato, LeFineMeseSenzaNumeriSonoSaltate)
{
    for (const PaginaMese &p : pagine) {
        apri(archivioQuattroMesi(28, {4, 8}));
        f->Combo3->scegli(0);   // 10
        dialoghi.risposteDomanda = {true};
        p.elabora(*f);
        Grid *g = p.casi(*f);
        ASSERT_EQ(g->rows(), 3);
        EXPECT_EQ(unite(riga(g, 1, 0, 2)), unite({"1", "2", "30/01/2023"}));
        EXPECT_EQ(unite(riga(g, 2, 0, 9)), unite({"2", "6", "30/03/2023", "BA", "0", "21", "22", "23", "24", "25"}));
        EXPECT_EQ(f->ContaCasi, 2);
        EXPECT_EQ(p.riepilogo(*f)->item(0)->text(), QString::fromUtf8("N° Casi   2"));
    }
}

// The Nazionale holds numbers from 04/05/2005 (draw 3897) to 11/03/2023 (draw 6667) only: every
// page lists cases with numbers, as many as asked where the archive has them.
TEST_F(FinestraQuadrato, LaNazionaleSoloQuandoEstratta)
{
    apriReale();
    const int n = NumeroEstrazioni();
    f->Combo1->scegli(NZ);
    const auto senzaZeri = [](const Grid *g, std::initializer_list<int> colonne) {
        for (int r = 1; r < g->rows(); ++r)
            for (int c : colonne)
                if (cella(g, r, c) == "0") return false;
        return true;
    };
    const struct { int scelta; int righeQuadrato; QString primaQuadrato, ultimaQuadrato; int righeMese;
                   QString primoMese, ultimoMese; } casi[] = {
        {n, 100, "6567", "6667", 100, "", "28/02/2023"},   // the latest draw, answered Yes, is no case
        {3950, 53, "3897", "3950", 4, "28/05/2005", "30/08/2005"},
    };
    for (const auto &c : casi) {
        f->hs1->setValue(c.scelta);
        paginaQuadrato()->Command1_Click();
        const Grid *g0 = paginaQuadrato()->Fg1;
        ASSERT_EQ(g0->rows(), c.righeQuadrato + 1) << c.scelta;
        EXPECT_EQ(cella(g0, 1, 1), c.primaQuadrato);
        EXPECT_EQ(cella(g0, c.righeQuadrato, 10), c.ultimaQuadrato);
        EXPECT_TRUE(senzaZeri(g0, {5, 6, 7, 8, 9, 14, 15, 16, 17, 18})) << c.scelta;
        for (const PaginaMese &p : pagine) {
            dialoghi.risposteDomanda = {true};
            p.elabora(*f);
            const Grid *g = p.casi(*f);
            ASSERT_EQ(g->rows(), c.righeMese + 1) << c.scelta;
            if (!c.primoMese.isEmpty()) EXPECT_EQ(cella(g, 1, 2), c.primoMese);
            EXPECT_EQ(cella(g, c.righeMese, 2), c.ultimoMese);
            EXPECT_TRUE(senzaZeri(g, {5, 6, 7, 8, 9})) << c.scelta;
        }
    }
}

// The Nazionale holds no numbers after 11/03/2023 (draw 6667): February's month end, 28/02/2023,
// has five colpi left, not ten, and every page shows it positive or open, never negative; each row
// is checked against the next ten draws in which the Nazionale holds numbers.
TEST_F(FinestraQuadrato, LaNazionaleDopoLUltimaEstrazioneConNumeri)
{
    apriReale();
    const ArchivioEstrazioni &a = archivioInMemoria();
    for (int j = 6660; j <= a.numeroEstrazioni(); ++j) ASSERT_EQ(a.ruotaEstratta(j, NZ), j <= 6667) << j;
    f->Combo1->scegli(NZ);
    f->Combo3->scegli(0);   // 10
    for (const PaginaMese &p : pagine) {
        dialoghi.risposteDomanda = {true};
        p.elabora(*f);
        const Grid *g = p.casi(*f);
        ASSERT_EQ(g->rows(), 11);
        ASSERT_EQ(cella(g, 10, 2), "28/02/2023");
        const auto giocata = [g](int r) {
            Maschera90 m = 0;
            for (int c = 10; c <= 14; ++c) m |= bitNumero(cella(g, r, c).toInt());
            return m;
        };
        const ConteggioEsiti c = controllaColpi(g, a, NZ, [](int j) { return j <= 6667; }, 10, giocata, 2, {15, 16});
        EXPECT_EQ(unite(righe(p.riepilogo(*f))), unite(righeRiepilogo(c)));
        EXPECT_NE(sfondo(g, 10, 0), Grid::buttonFace());
    }
}
