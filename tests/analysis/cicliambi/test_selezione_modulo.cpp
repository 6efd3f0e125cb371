// The hand-over of the selection's numbers to the cycle module: what it sets there, the window it
// opens or brings to the front, the ten-number limit; and the selection page on the real archive as
// a user works it from its buttons.
#include "FinestraSelezione.h"
#include "../../ui/testi_interi.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/ciclo2/Ciclo2Ambetti.h"
#include "app/Container.h"
#include "platform/BarraProgresso.h"
#include "ui/ParametriCiclo.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <map>
#include <memory>

using namespace piattaforma;

using namespace ciclo2;

using namespace cicliambi;

namespace {

class PassaggioModulo : public FinestraSelezione
{
protected:
    Container principale;

    Ciclo2 *modulo() const { return Ciclo2::aperta(); }
    Ciclo2Ambetti *paginaAmbetti() const { return modulo()->paginaAmbetti(); }
    // The module's list of numbers ("Prog", "Num") and its ambetti ("N1", "N2").
    std::vector<Riga> righe(const Grid *g, int c1, int c2) const
    {
        std::vector<Riga> r;
        for (int i = 1; i < g->rows(); ++i) r.push_back(riga(g, i, c1, c2));
        return r;
    }
    // The numbers yellow on the module's board, and whether each of them alone is bold.
    std::vector<int> gialli() const
    {
        std::vector<int> g;
        for (int n = 1; n <= 90; ++n) {
            const Grid *b = paginaAmbetti()->Fg90;
            const int r = (n - 1) / 10, c = (n - 1) % 10;
            const bool giallo = sfondo(b, r, c) == ColoreGiallo;
            EXPECT_EQ(grassettoCella(b, r, c), giallo) << n;
            if (giallo) g.push_back(n);
            else EXPECT_EQ(sfondo(b, r, c), Bianco) << n;
        }
        return g;
    }
};

} // namespace

TEST_F(PassaggioModulo, IlModuloSiApreSuSerieEAmbettiConINumeriEIParametri)
{
    elenca({{5, 17}, {17, 40}, {40, 88}});
    paginaSelezione()->Command6_Click();
    f->Combo_Cicli->scegliTesto("30");
    f->Combo_Durata->scegliTesto("12");
    f->FgR->scegli(BA, false);
    f->FgR->scegli(CA, true);   // Roma stays
    ASSERT_EQ(modulo(), nullptr);

    paginaSelezione()->Command21_Click();
    ASSERT_NE(modulo(), nullptr);
    EXPECT_EQ(principale.area()->activeSubWindow()->widget(), modulo());
    EXPECT_EQ(modulo()->SSTab2->currentIndex(), 3);
    EXPECT_EQ(modulo()->Combo_Cicli->currentText(), "30");
    EXPECT_EQ(modulo()->Combo_Durata->currentText(), "12");
    EXPECT_EQ(modulo()->Durata, 12);   // its own click handler took the length
    EXPECT_EQ(modulo()->ComboColpi->currentText(), "12");
    for (int w = 0; w < NumeroRuote; ++w)
        EXPECT_EQ(sfondo(modulo()->FgR, 0, w), w == CA || w == RO ? VerdePuro : Bianco) << w;
    EXPECT_EQ(gialli(), (std::vector<int>{5, 17, 40, 88}));
    // The module lists the four numbers and builds their 24 ambetti.
    EXPECT_EQ(righe(paginaAmbetti()->FgN, 0, 1),
              (std::vector<Riga>{{"1", "5"}, {"2", "17"}, {"3", "40"}, {"4", "88"}}));
    const std::vector<Riga> ambetti{
        {"5", "18"},  {"5", "16"},  {"17", "6"},  {"17", "4"},  {"5", "41"},  {"5", "39"},
        {"40", "6"},  {"40", "4"},  {"5", "89"},  {"5", "87"},  {"88", "6"},  {"88", "4"},
        {"17", "41"}, {"17", "39"}, {"40", "18"}, {"40", "16"}, {"17", "89"}, {"17", "87"},
        {"88", "18"}, {"88", "16"}, {"40", "89"}, {"40", "87"}, {"88", "41"}, {"88", "39"},
    };
    EXPECT_EQ(righe(paginaAmbetti()->Fg91, 2, 3), ambetti);
    EXPECT_EQ(cella(paginaAmbetti()->Fg91, 24, 0), "24");
    EXPECT_EQ(sfondo(paginaAmbetti()->Fg91, 1, 2), ColoreGialloMedio);
    EXPECT_TRUE(grassettoCella(paginaAmbetti()->Fg91, 24, 3));
    EXPECT_EQ(modulo()->Hs2->value(), 50);
    EXPECT_EQ(modulo()->Riferimento, 50);
    EXPECT_EQ(modulo()->Label3->text(), "50 " + dataSelezione(50));
    EXPECT_TRUE(dialoghi.mostrati.empty());
    // This window is unchanged.
    EXPECT_EQ(riga(paginaSelezione()->Fg5, 0, 6, 8), (Riga{"05-17", "17-40", "40-88"}));
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
}

TEST_F(PassaggioModulo, UnModuloGiaApertoTieneIlRestoERitornaDavanti)
{
    principale.Command3_Click();
    Ciclo2 *m = modulo();
    ASSERT_NE(m, nullptr);
    m->ComboSalto->scegliTesto("3");
    m->paginaAmbetti()->Fg90->segna(70, ColoreGiallo, true);
    m->paginaAmbetti()->FgN->setRows(4);
    m->paginaAmbetti()->Fg91->setRows(6);
    m->Hs2->setMaximum(40);   // as if the archive had grown since the module read it
    m->Hs2->setValue(30);
    principale.Command7_Click();   // another window in front

    elenca({{5, 27}});
    paginaSelezione()->Command6_Click();
    paginaSelezione()->Command21_Click();
    EXPECT_EQ(modulo(), m);
    EXPECT_EQ(principale.area()->activeSubWindow()->widget(), m);
    EXPECT_EQ(m->ComboSalto->currentText(), "3");
    // The board's earlier number is gone; the lists are built afresh for 5 and 27.
    EXPECT_EQ(gialli(), (std::vector<int>{5, 27}));
    EXPECT_EQ(righe(m->paginaAmbetti()->FgN, 0, 1), (std::vector<Riga>{{"1", "5"}, {"2", "27"}}));
    EXPECT_EQ(righe(m->paginaAmbetti()->Fg91, 2, 3),
              (std::vector<Riga>{{"5", "28"}, {"5", "26"}, {"27", "6"}, {"27", "4"}}));
    EXPECT_EQ(m->Hs2->maximum(), 60);
    EXPECT_EQ(m->Hs2->value(), 50);

    // The same reference draw again: the bar does not move and its label stays as it was.
    m->Label3->setText("come prima");
    paginaSelezione()->Command21_Click();
    EXPECT_EQ(m->Label3->text(), "come prima");
}

TEST_F(PassaggioModulo, PrimaDellAnalisiNessunNumero)
{
    // Fg5 as the window opens: no ambo column; the parameters go all the same.
    paginaSelezione()->Command21_Click();
    ASSERT_NE(modulo(), nullptr);
    EXPECT_EQ(gialli(), std::vector<int>{});
    EXPECT_EQ(paginaAmbetti()->FgN->rows(), 1);
    EXPECT_EQ(paginaAmbetti()->Fg91->rows(), 1);
    EXPECT_EQ(modulo()->Combo_Cicli->currentText(), "5");
    EXPECT_EQ(modulo()->ComboColpi->currentText(), "10");
    EXPECT_EQ(modulo()->Hs2->value(), 50);
    EXPECT_EQ(modulo()->SSTab2->currentIndex(), 3);

    // The numbers come from the last analysis, not from the list as it is now.
    elenca({{5, 27}});
    paginaSelezione()->Command6_Click();
    paginaSelezione()->Command3_Click();
    elenca({{3, 40}});
    paginaSelezione()->Command21_Click();
    EXPECT_EQ(gialli(), (std::vector<int>{5, 27}));
    EXPECT_EQ(paginaAmbetti()->Fg91->rows(), 5);
}

TEST_F(PassaggioModulo, DodiciNumeriNePassanoDieci)
{
    elenca({{1, 90}, {2, 89}, {3, 88}, {4, 87}, {5, 86}, {6, 85}});
    paginaSelezione()->Command6_Click();
    paginaSelezione()->Command21_Click();
    ASSERT_NE(modulo(), nullptr);
    // The first ten in ascending order go over.
    EXPECT_EQ(gialli(), (std::vector<int>{1, 2, 3, 4, 5, 6, 85, 86, 87, 88}));
    // The module works on those ten as on any other choice: each listed, its ambetti built.
    EXPECT_EQ(righe(paginaAmbetti()->FgN, 0, 1),
              (std::vector<Riga>{{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"},
                                 {"7", "85"}, {"8", "86"}, {"9", "87"}, {"10", "88"}}));
    ASSERT_GT(paginaAmbetti()->Fg91->rows(), 1);
    // (1, 2) gives 1-3 (two chosen numbers: left out), 1-1 (itself: left out), 2-2, 2-90: only 2-90.
    EXPECT_EQ(riga(paginaAmbetti()->Fg91, 1, 2, 3), (Riga{"2", "90"}));
    for (int r = 1; r < paginaAmbetti()->Fg91->rows(); ++r) {
        const int a = cella(paginaAmbetti()->Fg91, r, 2).toInt(),
                  b = cella(paginaAmbetti()->Fg91, r, 3).toInt();
        EXPECT_NE(a, b) << r;
        EXPECT_TRUE(a >= 1 && a <= 90 && b >= 1 && b <= 90) << r;
    }
    // One message, this window's: the module itself had no more than ten to complain of.
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo,
              "Attenzione ! al modulo cicli si possono passare al massimo 10 numeri: sono stati passati "
              "i primi 10.");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_EQ(principale.area()->activeSubWindow()->widget(), modulo());
}

TEST_F(FinestraSelezione, SenzaFinestraPrincipaleIlModuloSiApreDaSolo)
{
    elenca({{5, 27}});
    paginaSelezione()->Command6_Click();
    paginaSelezione()->Command21_Click();
    std::unique_ptr<ciclo2::Ciclo2> modulo(ciclo2::Ciclo2::aperta());
    ASSERT_NE(modulo, nullptr);
    EXPECT_TRUE(modulo->isVisible());
    EXPECT_EQ(cella(modulo->paginaAmbetti()->FgN, 1, 1), "5");
    EXPECT_EQ(cella(modulo->paginaAmbetti()->FgN, 2, 1), "27");
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

namespace {

const ArchivioEstrazioni &reale() { return archivioRealeCondiviso(); }

} // namespace

TEST(SelezioneReale, LaPaginaDiSelezioneDaiSuoiPulsanti)
{
    FinestraCicliAMbi prova(reale());
    Container principale;
    principale.show();
    principale.Command7_Click();
    auto *f = qobject_cast<CicliAMbi *>(principale.area()->activeSubWindow()->widget());
    ASSERT_NE(f, nullptr);
    const int n = NumeroEstrazioni();
    f->Label6_Click();   // every wheel

    // ELABORA with the opening values, the first 15 ambi to the selection, its ELABORA.
    f->paginaElenco()->Command1_Click();
    f->paginaElenco()->Command7_Click();
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    f->paginaSelezione()->Command6_Click();
    EXPECT_EQ(testiTagliati(f), QStringList());
    scatta(principale.area()->activeSubWindow(), "cicliambi_selezione_elabora");

    // Fg3: the same 15 ambi in ascending order, each with the counts of the complete list.
    ASSERT_EQ(f->paginaSelezione()->Fg3->rows(), 16);
    ASSERT_EQ(f->paginaSelezione()->Fg3->cols(), 20);
    std::map<std::pair<QString, QString>, Riga> completa;
    for (int r = 1; r <= 15; ++r) completa[{cella(f->paginaElenco()->Fg1, r, 1), cella(f->paginaElenco()->Fg1, r, 2)}] = riga(f->paginaElenco()->Fg1, r, 3, 19);
    std::pair<int, int> precedente{0, 0};
    for (int r = 1; r <= 15; ++r) {
        const std::pair<QString, QString> ambo{cella(f->paginaSelezione()->Fg3, r, 1), cella(f->paginaSelezione()->Fg3, r, 2)};
        ASSERT_TRUE(completa.count(ambo)) << r;
        EXPECT_EQ(riga(f->paginaSelezione()->Fg3, r, 3, 19), completa[ambo]) << r;
        const std::pair<int, int> numeri{ambo.first.toInt(), ambo.second.toInt()};
        EXPECT_LT(precedente, numeri);
        precedente = numeri;
    }
    // Fg5: the 15 cycles of 18 draws back from the last draw, an outcome wherever a count is.
    ASSERT_EQ(f->paginaSelezione()->Fg5->rows(), 16);
    ASSERT_EQ(f->paginaSelezione()->Fg5->cols(), 21);
    EXPECT_EQ(riga(f->paginaSelezione()->Fg5, 1, 1, 5), (Riga{"1", QString::number(n - 17), archivioInMemoria().data(n - 17),
                                          QString::number(n), archivioInMemoria().data(n)}));
    for (int c = 6; c <= 20; ++c) {
        const QString titolo = cella(f->paginaSelezione()->Fg5, 0, c);
        int rigaFg3 = 0;
        for (int r = 1; r <= 15; ++r)
            if (titolo == QStringLiteral("%1-%2").arg(cella(f->paginaSelezione()->Fg3, r, 1).toInt(), 2, 10, QChar('0'))
                              .arg(cella(f->paginaSelezione()->Fg3, r, 2).toInt(), 2, 10, QChar('0')))
                rigaFg3 = r;
        ASSERT_GT(rigaFg3, 0) << titolo.toStdString();
        for (int k = 1; k <= 15; ++k)
            EXPECT_EQ(cella(f->paginaSelezione()->Fg5, k, c).isEmpty(), cella(f->paginaSelezione()->Fg3, rigaFg3, 4 + k).isEmpty()) << c << ' ' << k;
    }

    // The combinations of the selection, the negatives, the best coverage.
    f->paginaSelezione()->Cmd_2_Click();
    EXPECT_EQ(f->paginaSelezione()->Fg6->rows(), 106);
    f->paginaSelezione()->Cmd_3ambi_Click();
    EXPECT_EQ(f->paginaSelezione()->Fg6->rows(), 456);
    f->paginaSelezione()->Fg6->setRow(1);
    f->paginaSelezione()->Fg6_DblClick();
    f->paginaSelezione()->Check3->setChecked(true);
    f->paginaSelezione()->Command12_Click();
    f->paginaSelezione()->Cmd_adatta_Click();
    EXPECT_EQ(testiTagliati(f), QStringList());
    scatta(principale.area()->activeSubWindow(), "cicliambi_selezione_combinazioni");
    f->paginaSelezione()->Command8_Click();
    f->paginaSelezione()->Command19_Click();
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(sfondo(f->paginaElenco()->Fg1, 4005, 4), RossoPuro);

    // The best pairs of the complete list, and the hand-over of the analysed ambi.
    f->paginaElenco()->Command1_Click();
    f->paginaElenco()->cMD_4_Click();
    EXPECT_EQ(testiTagliati(f), QStringList());
    scatta(principale.area()->activeSubWindow(), "cicliambi_migliori_coppie");
    f->paginaElenco()->FG9->setRow(1);
    f->paginaElenco()->FG9_DblClick();
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    EXPECT_EQ(f->paginaSelezione()->Fg5->cols(), 8);
    f->paginaSelezione()->Command21_Click();
    Ciclo2 *m = Ciclo2::aperta();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(principale.area()->activeSubWindow()->widget(), m);
    EXPECT_EQ(m->SSTab2->currentIndex(), 3);
    const std::vector<int> numeri = m->paginaAmbetti()->Fg90->scelti(ColoreGiallo);
    EXPECT_LE(numeri.size(), 4u);
    EXPECT_GE(numeri.size(), 3u);
    ASSERT_EQ(m->paginaAmbetti()->FgN->rows(), int(numeri.size()) + 1);
    for (size_t i = 0; i < numeri.size(); ++i)
        EXPECT_EQ(cella(m->paginaAmbetti()->FgN, int(i) + 1, 1).toInt(), numeri[i]);
    EXPECT_GT(m->paginaAmbetti()->Fg91->rows(), 1);
    scatta(principale.area()->activeSubWindow(), "cicliambi_modulo_ambetti");
}
