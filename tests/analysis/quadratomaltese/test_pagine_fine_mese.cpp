#include "FinestraQuadrato.h"
#include "ArchiviQuadrato.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include <QLabel>
#include <QRadioButton>

using namespace piattaforma;

using namespace quadrato;

namespace {
// The three month-end pages: ELABORA, its case grid and its summary.
struct PaginaFineMese
{
    void (Metodi_QuadratoMaltese::*elabora)();
    Grid *Metodi_QuadratoMaltese::*casi;
    QListWidget *Metodi_QuadratoMaltese::*riepilogo;
};
const PaginaFineMese pagine[] = {
    {&Metodi_QuadratoMaltese::Command4_Click, &Metodi_QuadratoMaltese::Fg2, &Metodi_QuadratoMaltese::List3},
    {&Metodi_QuadratoMaltese::Command7_Click, &Metodi_QuadratoMaltese::Fg3, &Metodi_QuadratoMaltese::List5},
    {&Metodi_QuadratoMaltese::Command10_Click, &Metodi_QuadratoMaltese::Fg4, &Metodi_QuadratoMaltese::List6},
};
const QString Domanda = QString::fromUtf8("L'ultima estrazione disponibile è l'ultima del mese ? ");
}

TEST_F(FinestraQuadrato, LaModalitaCalcolatriceVuoleAlmenoSeiCifre)
{
    apri(archivioQuattroMesi(20));
    f->Option1->setChecked(true);
    f->Combo2->scegli(5);
    for (const PaginaFineMese &p : pagine) {
        (f.get()->*(p.elabora))();
        ASSERT_FALSE(dialoghi.mostrati.empty());
        EXPECT_EQ(dialoghi.mostrati.back().testo, "Attenzione il valore ' Cifre ' deve essere almeno 6");
        EXPECT_EQ(dialoghi.mostrati.back().titolo, "Avviso");
        EXPECT_EQ(dialoghi.mostrati.back().icona, IconaMessaggio::Critico);
        EXPECT_EQ((f.get()->*(p.casi))->rows(), 50);   // the grid stays as it was
    }
    EXPECT_EQ(dialoghi.mostrati.size(), 3u);

    // Fixed decimals accept "Cifre" 0; with six the calculator is accepted too.
    f->Option2->setChecked(true);
    f->Combo2->scegli(0);
    f->Command7_Click();
    f->Option1->setChecked(true);
    f->Combo2->scegli(6);
    f->Command10_Click();
    EXPECT_EQ(dialoghi.mostrati.size(), 3u);
    EXPECT_EQ(f->Fg3->rows(), 4);
    EXPECT_EQ(f->Fg4->rows(), 4);
}

TEST_F(FinestraQuadrato, LaDomandaSullUltimaEstrazione)
{
    for (const PaginaFineMese &p : pagine) {
        // Latest draw on the 28th, chosen draw older: the question, and the answer changes nothing.
        apri(archivioQuattroMesi(28));
        f->hs1->setValue(7);
        dialoghi.mostrati.clear();
        dialoghi.risposteDomanda = {true};
        (f.get()->*(p.elabora))();
        ASSERT_EQ(dialoghi.mostrati.size(), 1u);
        EXPECT_EQ(dialoghi.mostrati[0].tipo, "domanda");
        EXPECT_EQ(dialoghi.mostrati[0].testo, Domanda + "28/04/2023");
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Richiesta");
        Grid *g = f.get()->*(p.casi);
        ASSERT_EQ(g->rows(), 4);
        EXPECT_EQ(unite(riga(g, 3, 0, 9)), unite({"3", "6", "30/03/2023", "BA", "0", "21", "22", "23", "24", "25"}));

        // Chosen draw = latest, Yes: it is a case, and it counts towards "N° casistiche".
        f->Command42_Click(3);
        f->Combo3->scegli(0);   // 10
        dialoghi.risposteDomanda = {true};
        (f.get()->*(p.elabora))();
        ASSERT_EQ(g->rows(), 5);
        EXPECT_EQ(unite(riga(g, 4, 0, 2)), unite({"4", "8", "28/04/2023"}));
        EXPECT_EQ(unite(riga(g, 1, 0, 2)), unite({"1", "2", "30/01/2023"}));
        EXPECT_EQ(f->ContaCasi, 4);

        // No: the latest draw is no case.
        dialoghi.risposteDomanda = {false};
        (f.get()->*(p.elabora))();
        EXPECT_EQ(g->rows(), 4);
    }

    // A latest draw on the 25th asks nothing and is never a case.
    apri(archivioQuattroMesi(25));
    dialoghi.mostrati.clear();
    f->Command4_Click();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(f->Fg2->rows(), 4);
}

TEST_F(FinestraQuadrato, MenoMesiCheCasistiche)
{
    apriReale();
    const ArchivioEstrazioni &a = archivioInMemoria();
    f->Combo3->scegli(49);   // 500
    f->hs1->setValue(600);
    dialoghi.risposteDomanda = {false};
    f->Command7_Click();
    const std::vector<int> attesi = casiFineMese(a, 600, 500, false);
    ASSERT_EQ(f->Fg3->rows(), int(attesi.size()) + 1);
    for (int r = 1; r < f->Fg3->rows(); ++r) {
        const int d = attesi[size_t(r - 1)];
        EXPECT_EQ(cella(f->Fg3, r, 0), QString::number(r));
        EXPECT_EQ(cella(f->Fg3, r, 1), QString::number(d));
        EXPECT_EQ(a.progressivoMese(d + 1), 1);
    }
    EXPECT_EQ(cella(f->Fg3, 1, 2).mid(3), a.data(1).mid(3));   // the first month of the archive
}
