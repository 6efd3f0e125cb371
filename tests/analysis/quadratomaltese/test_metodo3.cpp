#include "analysis/quadratomaltese/CinquineFineMese.h"
#include "FinestraQuadrato.h"
#include "ArchiviQuadrato.h"
#include "app/Container.h"
#include "platform/BarraProgresso.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include <QLabel>

using namespace piattaforma;

using namespace quadratomaltese;

using namespace quadrato;

namespace {
// A delay table where only the numbers given have a delay.
TabellaRitardi ritardi(std::initializer_list<std::pair<int, int>> numeri)
{
    TabellaRitardi t;
    t.fill(-1);
    for (auto [n, r] : numeri) t[n] = r;
    return t;
}
const Disposizione Predefinita{1, 3, 5, 2, 4};
}

TEST(Metodo3, LeDisposizioni)
{
    EXPECT_EQ(leggiDisposizione("1-3-5-2-4"), Predefinita);
    EXPECT_EQ(leggiDisposizione("5-4-3-2-1"), (Disposizione{5, 4, 3, 2, 1}));
    for (const char *sbagliata : {"", "1-3-5-2", "1-3-5-2-2", "1-3-5-2-6", "1+3-5-2-4", "abcdefghi"})
        EXPECT_FALSE(leggiDisposizione(sbagliata).has_value()) << sbagliata;
}

TEST(Metodo3, LEsempioLavorato)
{
    // Figure 2: 20 then 38; figure 7: 16 then 88; figure 3: 84.
    const TabellaRitardi t = ritardi({{20, 50}, {38, 40}, {16, 30}, {88, 25}, {84, 70}, {11, 3}});
    const LavoroMetodo3 l = calcolaMetodo3({12, 45, 7, 80, 33}, Predefinita, t);
    EXPECT_EQ(l.disposti, (Cinquina{12, 7, 33, 45, 80}));
    EXPECT_EQ(l.specchio, (Cinquina{80, 45, 33, 7, 12}));
    EXPECT_EQ(l.somme, (Cinquina{2, 52, 66, 52, 2}));
    EXPECT_EQ(l.ripetuta, (std::array<bool, 5>{false, false, false, true, true}));
    EXPECT_EQ(l.giocata, (Cinquina{20, 16, 84, 88, 38}));
    EXPECT_EQ(l.multipli, (Cinquina{18, 54, 18, 36, 36}));
    EXPECT_EQ(l.candidati[0].quante, 10);
    EXPECT_EQ(l.candidati[0].righe[2].numero, 11);   // then the numbers with a delay of 3, 0...
    EXPECT_EQ(l.candidati[4].quante, 9);             // one leading row gone for the repeated sum
    EXPECT_EQ(l.candidati[4].righe[0].numero, 38);
}

TEST(Metodo3, SommeUgualiEPariANovanta)
{
    // All five sums 60 (figure 6): the five most delayed numbers of the figure, in rank order.
    const TabellaRitardi t = ritardi({{6, 10}, {15, 90}, {24, 30}, {33, 70}, {42, 50}, {51, 5}});
    const LavoroMetodo3 tutte = calcolaMetodo3({10, 20, 30, 40, 50}, {1, 2, 3, 4, 5}, t);
    EXPECT_EQ(tutte.somme, (Cinquina{60, 60, 60, 60, 60}));
    EXPECT_EQ(tutte.ripetuta, (std::array<bool, 5>{false, true, true, true, true}));
    EXPECT_EQ(tutte.giocata, (Cinquina{15, 33, 42, 24, 6}));

    // 45 + 45 reduces to 90; its candidates are 9, 18, ..., 90 and with no delays the first is 9.
    const LavoroMetodo3 novanta = calcolaMetodo3({45, 1, 2, 3, 45}, {1, 2, 3, 4, 5}, ritardi({}));
    EXPECT_EQ(novanta.somme[0], 90);
    EXPECT_EQ(novanta.candidati[0].righe[0].numero, 9);
    EXPECT_EQ(novanta.candidati[0].righe[9].numero, 90);

    // Sums 10 and 19 share figure 1: both columns take its most delayed number, columns 3 and 4
    // its second; the test then keeps one copy of each.
    const LavoroMetodo3 figura = calcolaMetodo3({5, 9, 1, 10, 5}, {1, 2, 3, 4, 5}, ritardi({{37, 80}, {64, 20}}));
    EXPECT_EQ(figura.somme, (Cinquina{10, 19, 2, 19, 10}));
    EXPECT_EQ(figura.giocata, (Cinquina{37, 37, 11, 64, 64}));
    EXPECT_EQ(togliRipetuti(figura.giocata), (Cinquina{37, 0, 11, 64, 0}));
}

TEST(Metodo3, IRitardiAlCaso)
{
    const ArchivioEstrazioni a = archivioBari({{1, 2, 3, 4, 5}, {1, 6, 7, 8, 9}, {10, 2, 11, 12, 13}, {14, 15, 16, 17, 1}});
    const TabellaRitardi t = ritardiAlCaso(a, 4, BA);
    EXPECT_EQ(t[1], 0);    // drawn in the case draw itself
    EXPECT_EQ(t[2], 1);
    EXPECT_EQ(t[6], 2);
    EXPECT_EQ(t[3], 3);
    EXPECT_EQ(t[90], -1);  // never drawn
    EXPECT_EQ(ritardiAlCaso(a, 2, BA)[10], -1);

    // A number drawn in the case draw ranks below every number with a positive delay, and equal
    // to one never drawn (figure 1: 1, 10, 19, ...; 10 has delay 1, 1 delay 0, 19 none).
    const LavoroMetodo3 l = calcolaMetodo3({1, 90, 90, 90, 90}, {1, 2, 3, 4, 5}, t);   // sum 1 + 90 = 1
    EXPECT_EQ(l.candidati[0].righe[0].numero, 10);
    EXPECT_EQ(l.candidati[0].righe[1].numero, 19);   // m = 18, before 1 (m = 90) on equal delays
}

TEST(Metodo3, UnaPassataInAvantiDaGliStessiRitardiDiOgniRicercaAllIndietro)
{
    const ArchivioEstrazioni a = caricaArchivioReale();
    // Bari's month ends, which reach draws where the Nazionale holds nothing before and after its years.
    const std::vector<int> casi = casiFineMese(a, a.numeroEstrazioni(), BA, 500, false);
    for (int ruota : {BA, NZ}) {
        const std::vector<TabellaRitardi> tabelle = ritardiAiCasi(a, casi, ruota);
        ASSERT_EQ(tabelle.size(), casi.size());
        for (size_t i = 0; i < casi.size(); ++i)
            ASSERT_EQ(tabelle[i], ritardiAlCaso(a, casi[i], ruota)) << ruota << ' ' << casi[i];
    }
}

TEST_F(FinestraQuadrato, Metodo3SullaPagina)
{
    apri(archivioQuattroMesi(20));
    Container principale;   // its progress bar follows the run
    f->Combo4->scegli(2);   // 3 colpi
    paginaMetodo3()->Command10_Click();
    ASSERT_EQ(paginaMetodo3()->Fg4->rows(), 4);
    EXPECT_EQ(principale.pb1()->maximum(), 4);
    EXPECT_EQ(principale.pb1()->value(), 3);
    EXPECT_EQ(paginaMetodo3()->DisposizioneScelta, "1-3-5-2-4");

    const ArchivioEstrazioni &a = archivioInMemoria();
    const auto atteso = elaboraMetodo3(a, {2, 4, 6}, {BA, 3}, Predefinita);
    for (int r = 1; r <= 3; ++r) {
        const CasoFineMese &c = atteso.casi[size_t(r - 1)];
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(cella(paginaMetodo3()->Fg4, r, 10 + k),
                      c.giocata[k] ? QString::number(c.giocata[k]) : QString());
        EXPECT_EQ(cella(paginaMetodo3()->Fg4, r, 15),
                  c.esito.colpo ? QString::number(c.esito.colpo) : QString());
    }
    // The newest case, 30/03 with 21..25: arranged 21, 23, 25, 22, 24.
    EXPECT_EQ(paginaMetodo3()->Label14->text(), "6   30/03/2023");
    EXPECT_EQ(unite(riga(paginaMetodo3()->Fg55, 0, 0, 4)), unite({"21", "23", "25", "22", "24"}));
    EXPECT_EQ(unite(riga(paginaMetodo3()->Fg55, 1, 0, 4)), unite({"24", "22", "25", "23", "21"}));
    EXPECT_EQ(unite(riga(paginaMetodo3()->Fg55, 2, 0, 4)), unite({"45", "45", "50", "45", "45"}));
    EXPECT_EQ(sfondo(paginaMetodo3()->Fg55, 2, 0), Bianco);
    EXPECT_EQ(sfondo(paginaMetodo3()->Fg55, 2, 1), ColoreArancio);
    EXPECT_EQ(sfondo(paginaMetodo3()->Fg55, 2, 2), Bianco);
    EXPECT_EQ(sfondo(paginaMetodo3()->Fg55, 2, 4), ColoreArancio);
    EXPECT_EQ(sfondo(paginaMetodo3()->Fg55, 0, 0), ColoreVerdeMedio);
    EXPECT_EQ(sfondo(paginaMetodo3()->Fg55, 3, 0), ColoreGialloChiaro);
    EXPECT_EQ(testo(paginaMetodo3()->Fg55, 4, 0), RGB(255, 0, 0));
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(cella(paginaMetodo3()->Fg55, 4, c), QString::number(atteso.ultimo.giocata[c]));
    EXPECT_EQ(paginaMetodo3()->FgRit, ritardiAlCaso(a, 6, BA));
    EXPECT_EQ(paginaMetodo3()->FgY[1].quante, 9);
    EXPECT_EQ(paginaMetodo3()->List6->count(), 4);

    // A click on the first row shows its working; the other rows stay; the bar is left alone.
    principale.pb1()->setValue(1);
    paginaMetodo3()->List2->setCurrentRow(0);   // a new choice serves the next ELABORA only
    paginaMetodo3()->Fg4->setRow(1);
    paginaMetodo3()->Fg4_Click();
    EXPECT_EQ(paginaMetodo3()->Label14->text(), "2   30/01/2023");
    EXPECT_EQ(unite(riga(paginaMetodo3()->Fg55, 0, 0, 4)), unite({"12", "7", "33", "45", "80"}));
    EXPECT_EQ(principale.pb1()->value(), 1);
    EXPECT_EQ(paginaMetodo3()->FgRit, ritardiAlCaso(a, 2, BA));
}

// The click tests its row again on the row's own wheel and over the colpi of the run that listed
// it, whatever the lists say now, and clears what the last test wrote on the row first.
TEST_F(FinestraQuadrato, IlClicRiverificaLaRigaConLaSuaRuotaEISuoiColpi)
{
    apri(archivioQuattroMesi(20));
    f->Combo4->scegli(2);   // 3 colpi
    paginaMetodo3()->Command10_Click();
    const auto esito = [this](int r) { return unite(riga(paginaMetodo3()->Fg4, r, 10, 17)); };
    const QString prima[4] = {{}, QString::fromStdString(esito(1)), QString::fromStdString(esito(2)),
                              QString::fromStdString(esito(3))};
    const Colore colori[4] = {0, sfondo(paginaMetodo3()->Fg4, 1, 0), sfondo(paginaMetodo3()->Fg4, 2, 0),
                              sfondo(paginaMetodo3()->Fg4, 3, 0)};
    const QStringList riepilogo = righe(paginaMetodo3()->List6);

    // Another page's run sets another wheel and 30 colpi; the clicks give the same outcomes.
    f->Combo1->scegli(NA);
    f->Combo4->scegli(29);
    paginaQuadrato()->Command1_Click();
    for (int r = 1; r <= 3; ++r) {
        paginaMetodo3()->Fg4->setRow(r);
        paginaMetodo3()->Fg4_Click();
        EXPECT_EQ(esito(r), prima[r].toStdString()) << r;
        EXPECT_EQ(sfondo(paginaMetodo3()->Fg4, r, 0), colori[r]) << r;
    }

    // Make row 1's play come out in the draw after its case, then take that draw away again:
    // the click clears the hit it wrote before.
    const int r = 1;
    ArchivioEstrazioni conUscita;
    for (int d = 1; d <= archivioInMemoria().numeroEstrazioni(); ++d) {
        NumeriEstrazione n{};
        for (int p = 1; p <= 5; ++p) n[BA][p - 1] = archivioInMemoria().numero(d, BA, p);
        if (d == 3)
            for (int k = 0; k < 5; ++k) n[BA][k] = cella(paginaMetodo3()->Fg4, r, 10 + k).toInt();
        conUscita.aggiungi(archivioInMemoria().data(d), n);
    }
    conUscita.calcolaProgressivi();
    const ArchivioEstrazioni originale = archivioInMemoria();
    programma().estrazioni = conUscita;
    paginaMetodo3()->Fg4->setRow(r);
    paginaMetodo3()->Fg4_Click();
    EXPECT_EQ(cella(paginaMetodo3()->Fg4, r, 15), "1");
    EXPECT_EQ(sfondo(paginaMetodo3()->Fg4, r, 0), ColoreVerde);
    EXPECT_EQ(sfondo(paginaMetodo3()->Fg4, r, 10), ColoreGiallo);

    programma().estrazioni = originale;
    paginaMetodo3()->Fg4_Click();
    EXPECT_EQ(esito(r), prima[r].toStdString());
    EXPECT_EQ(sfondo(paginaMetodo3()->Fg4, r, 0), colori[r]);
    for (int k = 0; k < 5; ++k) EXPECT_NE(sfondo(paginaMetodo3()->Fg4, r, 10 + k), ColoreGiallo) << k;
    EXPECT_EQ(unite(righe(paginaMetodo3()->List6)), unite(riepilogo));   // the summary keeps the run's counts
}
