// The page "Formazioni classiche": cadences, figures and decades counted cycle by cycle; the
// members and ambi of a class with their presences and delays; the class verification and the
// hand-over of a class's members to the ambetti.
#include "../../ui/testi_interi.h"
#include "ArchivioClassi.h"
#include "FinestraCiclo2.h"
#include "analysis/ciclo2/Classi2.h"
#include "core/Tabelle.h"
#include "ui/BarraEstrazione.h"
#include "ui/TabelloneNumeri.h"
#include <QTabWidget>

using namespace piattaforma;

using namespace ciclo2;

namespace {

// The class cells of a row of FgSerie as "class:count", blank-separated ("3:1 5:1").
QString classiRiga(const Grid *g, int r)
{
    QStringList v;
    for (int c = 0; c <= 9; ++c)
        if (!testo(g, r, 4 + c).isEmpty()) v << QString::number(c) + ':' + testo(g, r, 4 + c);
    return v.join(' ');
}

// The classes whose header is green, as digits ("03").
QString classiVerdi(const Grid *g)
{
    QString v;
    for (int c = 0; c <= 9; ++c) {
        const Colore colore = fondo(g, 0, 4 + c);
        if (colore == ColoreVerde) v += QString::number(c);
        else EXPECT_EQ(colore, ColoreNeutro) << c;
    }
    return v;
}

// One row of FgAmbi: N1, N2, NE, Rit, RU.
struct RigaAmbo
{
    QString n1, n2, ne, rit, ru;
};

void controllaAmbo(const Grid *g, int r, const RigaAmbo &a, const std::string &caso)
{
    EXPECT_EQ(testo(g, r, 1), a.n1) << caso << " riga " << r;
    EXPECT_EQ(testo(g, r, 2), a.n2) << caso << " riga " << r;
    EXPECT_EQ(testo(g, r, 4), a.ne) << caso << " riga " << r;
    EXPECT_EQ(testo(g, r, 5), a.rit) << caso << " riga " << r;
    EXPECT_EQ(testo(g, r, 6), a.ru) << caso << " riga " << r;
}

QString membri(const Grid *FgEl)
{
    QStringList v;
    for (int r = 0; r < 10; ++r) v << testo(FgEl, r, 0);
    return v.join(' ').trimmed();
}

} // namespace

class ClassiCiclo2 : public FinestraCiclo2
{
protected:
    void SetUp() override
    {
        FinestraCiclo2::SetUp();
        apri(archivioClassi());
        imposta(15, 2, 0, 2);
    }
    void sorte(int s) { paginaClassi()->ComboSorte->scegliTesto(QString::number(s)); }
    // The double click of a user on the cell of cycle r, class c.
    void scegliClasse(int r, int c)
    {
        clic(paginaClassi()->FgSerie, r, 4 + c);
        paginaClassi()->FgSerie_DblClick();
    }
};

// ---- The class count ----

TEST_F(ClassiCiclo2, ContaOgniTipoDiClasseCicloPerCiclo)
{
    struct Caso
    {
        const char *bottone;
        std::initializer_list<int> ruote, posizioni;
        int sorte;
        QString righe[3];
        QString verdi;
        QString tipo;
        int dimensione;
    } casi[] = {
        // Bari, "Sorte" 2: 33 43 and 17 27 in draw 5, four of cadence 5 in draw 6; 13 53 and 90 80
        // in draw 3, five of cadence 1 in draw 4; 3 13 23 in draw 1.
        {"Command19", {BA}, {1, 2, 3, 4, 5}, 2, {"3:1 5:1 7:1", "0:1 1:1 3:1", "3:1"}, "3", "C", 9},
        // Napoli too: 2 12 22 32 42, and 73 83 3 with 40 50 in cycle 1; 31 21 and 32 12 in cycle 2;
        // 3 23 with 60 70, and 13 3 in cycle 3.
        {"Command19", {BA, NA}, {1, 2, 3, 4, 5}, 2,
         {"0:1 2:1 3:2 5:1 7:1", "0:1 1:2 2:1 3:1", "0:1 3:3"}, "03", "C", 9},
        // Figures: 43 88 and 16 25 (figure 7), 53 80 (8), 1 10 (1).
        {"Command20", {BA}, {1, 2, 3, 4, 5}, 2, {"7:2", "8:1", "1:1"}, "", "F", 10},
        // Decades: 15 16; 90 and 2 (decade 0); 3 1 and 13 10, then 5 to 9.
        {"Command3", {BA}, {1, 2, 3, 4, 5}, 2, {"1:1", "0:1", "0:2 1:1"}, "", "D", 10},
        // The first two positions only: 33 43, 13 53 and 21 41, 3 13.
        {"Command19", {BA}, {1, 2}, 2, {"3:1", "1:1 3:1", "3:1"}, "3", "C", 9},
        // "Sorte" 1: each draw adds one to every cadence it shows.
        {"Command19", {BA}, {1, 2, 3, 4, 5}, 1,
         {"3:1 5:1 6:1 7:1 8:1", "0:1 1:1 2:1 3:1", "0:1 1:1 3:1 5:1 6:1 7:1 8:1 9:1"}, "3", "C", 9},
        // "Sorte" 5: only the five numbers of cadence 1 in draw 4; with four positions, nothing.
        {"Command19", {BA}, {1, 2, 3, 4, 5}, 5, {"", "1:1", ""}, "", "C", 9},
        {"Command19", {BA}, {1, 2, 3, 4}, 5, {"", "", ""}, "", "C", 9},
        {"Command19", {}, {1, 2, 3, 4, 5}, 1, {"", "", ""}, "", "C", 9},
    };
    for (const Caso &c : casi) {
        const std::string caso = std::string(c.bottone) + " sorte " + std::to_string(c.sorte) + " " +
                                 std::to_string(c.ruote.size()) + " ruote " +
                                 std::to_string(c.posizioni.size()) + " posizioni";
        ruote(c.ruote);
        posizioni(c.posizioni);
        sorte(c.sorte);
        premi(c.bottone);
        ASSERT_EQ(paginaClassi()->FgSerie->rows(), 4) << caso;
        const QString cicli[3][4] = {{"1", "5", "6", "6"}, {"2", "3", "4", "4"}, {"3", "1", "2", "2"}};
        for (int r = 1; r <= 3; ++r) {
            for (int col = 0; col < 4; ++col)
                EXPECT_EQ(testo(paginaClassi()->FgSerie, r, col), cicli[r - 1][col]) << caso;
            EXPECT_EQ(classiRiga(paginaClassi()->FgSerie, r), c.righe[r - 1]) << caso << " ciclo " << r;
        }
        EXPECT_EQ(classiVerdi(paginaClassi()->FgSerie), c.verdi) << caso;
        EXPECT_EQ(paginaClassi()->TipoClasse, c.tipo) << caso;
        EXPECT_EQ(paginaClassi()->DimensioneClasse, c.dimensione) << caso;
        EXPECT_EQ(paginaClassi()->FgSerie->colHidden(4), c.tipo == "F") << caso;
        EXPECT_EQ(paginaClassi()->FgSerie->colHidden(13), c.tipo == "D") << caso;
    }
}

TEST_F(ClassiCiclo2, IlConteggioLeggeListeESelettoriComeRilevaCicli)
{
    imposta(2, 1, 1, 3);   // two cycles of one draw, one skipped between them
    ruote({BA, NA});
    posizioni({2, 4});
    premi("Command19");
    EXPECT_EQ(f->NumeroCicli, 2);
    EXPECT_EQ(f->Durata, 1);
    EXPECT_EQ(f->Salto, 1);
    EXPECT_EQ(f->NumeroColpi, 3);
    EXPECT_TRUE(f->RuoteScelte[BA] && f->RuoteScelte[NA] && !f->RuoteScelte[CA]);
    EXPECT_TRUE(!f->PosizioniScelte[1] && f->PosizioniScelte[2] && f->PosizioniScelte[4]);
    // Cycle 1 is draw 5 (6 is skipped), its window 5..7; cycle 2 is draw 3, window 3..5.
    ASSERT_EQ(paginaClassi()->FgSerie->rows(), 3);
    EXPECT_EQ(testo(paginaClassi()->FgSerie, 1, 1), "5");
    EXPECT_EQ(testo(paginaClassi()->FgSerie, 1, 2), "5");
    EXPECT_EQ(testo(paginaClassi()->FgSerie, 1, 3), "7");
    EXPECT_EQ(testo(paginaClassi()->FgSerie, 2, 1), "3");
    EXPECT_EQ(testo(paginaClassi()->FgSerie, 2, 3), "5");
    // It touches neither the cycle table nor the verification grid.
    EXPECT_EQ(paginaNumeri()->FgCicli->rows(), 50);
    EXPECT_EQ(f->Fg1->rows(), 50);
}

TEST_F(ClassiCiclo2, LaColonnaDellaClasseCheManca)
{
    premi("Command20");
    EXPECT_TRUE(paginaClassi()->FgSerie->colHidden(4));
    premi("Command19");   // cadences after figures: column "0" shows again
    EXPECT_FALSE(paginaClassi()->FgSerie->colHidden(4));
    EXPECT_FALSE(paginaClassi()->FgSerie->colHidden(13));
    premi("Command3");
    EXPECT_FALSE(paginaClassi()->FgSerie->colHidden(4));
    EXPECT_TRUE(paginaClassi()->FgSerie->colHidden(13));
}

TEST_F(ClassiCiclo2, NovantaENoveNelleLoroClassi)
{
    struct { const RegolaClasse &regola; int n, classe; } casi[] = {
        {Cadenze, 90, 0}, {Figure, 90, 9}, {Decine, 90, 0},
        {Cadenze, 9, 9},  {Figure, 9, 9},  {Decine, 9, 0},
    };
    for (const auto &c : casi) EXPECT_EQ(c.regola.classe(c.n), c.classe) << c.regola.tipo << c.n;
}

// ---- Members and ambi of a class ----

TEST_F(ClassiCiclo2, MembriEAmbiDiOgniTipo)
{
    struct { const char *bottone; int classe; QString membri; int ambi; } casi[] = {
        {"Command19", 3, "3 13 23 33 43 53 63 73 83", 36},
        {"Command20", 1, "1 10 19 28 37 46 55 64 73 82", 45},
        {"Command3", 0, "1 2 3 4 5 6 7 8 9 90", 45},
    };
    for (const auto &c : casi) {
        premi(c.bottone);
        scegliClasse(1, c.classe);
        EXPECT_EQ(paginaClassi()->ClasseScelta, c.classe);
        EXPECT_EQ(membri(paginaClassi()->FgEl), c.membri) << c.bottone;
        EXPECT_EQ(paginaClassi()->FgAmbi->rows(), c.ambi + 1) << c.bottone;
        EXPECT_TRUE(testo(paginaClassi()->FgEl, 9, 0).isEmpty() == (c.ambi == 36));
    }
    // Decade 0 pairs its numbers with 90 too.
    bool uno90 = false, nove90 = false;
    for (int r = 1; r < paginaClassi()->FgAmbi->rows(); ++r) {
        uno90 |= testo(paginaClassi()->FgAmbi, r, 1) == "1" && testo(paginaClassi()->FgAmbi, r, 2) == "90";
        nove90 |= testo(paginaClassi()->FgAmbi, r, 1) == "9" && testo(paginaClassi()->FgAmbi, r, 2) == "90";
    }
    EXPECT_TRUE(uno90 && nove90);
}

TEST_F(ClassiCiclo2, AmbiDellaCadenzaConPresenzeERitardi)
{
    ruote({BA, NA});
    premi("Command19");
    scegliClasse(2, 3);

    // Marks: the chosen cell alone in green.
    for (int r = 1; r <= 3; ++r)
        for (int c = 4; c <= 13; ++c)
            EXPECT_EQ(fondo(paginaClassi()->FgSerie, r, c), r == 2 && c == 7 ? ColoreVerde : Bianco)
                << r << ',' << c;

    // 3 13 on Bari in draw 1 and on Napoli in draw 2; 3 23 on both wheels of draw 1; 73 83 3 on
    // Napoli in the reference draw; the other pairs with no presence follow in their order.
    ASSERT_EQ(paginaClassi()->FgAmbi->rows(), 37);
    const RigaAmbo attese[] = {
        {"3", "13", "2", "4", "NA"},  {"3", "23", "2", "5", "BA"},  {"3", "73", "1", "0", "NA"},
        {"3", "83", "1", "0", "NA"},  {"13", "23", "1", "5", "BA"}, {"13", "53", "1", "3", "BA"},
        {"33", "43", "1", "1", "BA"}, {"73", "83", "1", "0", "NA"}, {"3", "33", "", "", ""},
    };
    for (int i = 0; i < int(std::size(attese)); ++i)
        controllaAmbo(paginaClassi()->FgAmbi, i + 1, attese[i], "rif 6");
    controllaAmbo(paginaClassi()->FgAmbi, 36, {"63", "83", "", "", ""}, "rif 6");

    for (int r = 1; r <= 36; ++r) {
        EXPECT_TRUE(paginaClassi()->FgAmbi->cellBold(r, 1) && paginaClassi()->FgAmbi->cellBold(r, 2) &&
                    paginaClassi()->FgAmbi->cellBold(r, 6));
        EXPECT_EQ(fondo(paginaClassi()->FgAmbi, r, 4), ColoreVerdeChiaro);
        EXPECT_EQ(fondo(paginaClassi()->FgAmbi, r, 6), ColoreGialloChiaro);
        EXPECT_EQ(paginaClassi()->FgAmbi->cellForeColor(r, 5), BluPuro);
    }

    // The delays follow the reference at the double click; the presences stay those of the count.
    f->Hs2->setValue(2);
    scegliClasse(2, 3);
    const RigaAmbo rif2[] = {
        {"3", "13", "2", "0", "NA"}, {"3", "23", "2", "1", "BA"},   // both wheels in draw 1: Bari
        {"3", "73", "1", "", ""},                                   // only after the reference
    };
    for (int i = 0; i < int(std::size(rif2)); ++i)
        controllaAmbo(paginaClassi()->FgAmbi, i + 1, rif2[i], "rif 2");
}

TEST_F(ClassiCiclo2, UnaPosizioneNonSceltaNonFormaAmbi)
{
    ruote({BA, NA});
    posizioni({1, 2, 4, 5});   // 23 of draw 1 and 3 of draws 2 and 6 are at position 3
    premi("Command19");
    scegliClasse(1, 3);
    const RigaAmbo attese[] = {
        {"3", "13", "1", "5", "BA"}, {"13", "53", "1", "3", "BA"}, {"33", "43", "1", "1", "BA"},
        {"73", "83", "1", "0", "NA"}, {"3", "23", "", "", ""},
    };
    for (int i = 0; i < int(std::size(attese)); ++i)
        controllaAmbo(paginaClassi()->FgAmbi, i + 1, attese[i], "posizioni");
}

TEST_F(ClassiCiclo2, IlDoppioClicFuoriDalleClassiONonDopoUnConteggio)
{
    // Before any class count: the cell is marked, nothing is listed.
    scegliClasse(1, 3);
    EXPECT_EQ(fondo(paginaClassi()->FgSerie, 1, 7), ColoreVerde);
    EXPECT_EQ(paginaClassi()->FgAmbi->rows(), 1);
    EXPECT_EQ(membri(paginaClassi()->FgEl), "");

    premi("Command19");
    scegliClasse(1, 3);
    for (int c = 0; c < 4; ++c) {
        clic(paginaClassi()->FgSerie, 2, c);
        paginaClassi()->FgSerie_DblClick();
        EXPECT_EQ(fondo(paginaClassi()->FgSerie, 1, 7), ColoreVerde);
        EXPECT_EQ(paginaClassi()->FgAmbi->rows(), 37);
    }
    // A new count removes the marks and keeps the lists of the earlier class.
    premi("Command20");
    EXPECT_EQ(fondo(paginaClassi()->FgSerie, 1, 7), Bianco);
    EXPECT_EQ(paginaClassi()->FgAmbi->rows(), 37);
    EXPECT_EQ(testo(paginaClassi()->FgEl, 0, 0), "3");
}

// ---- Verification of a class ----

namespace {


} // namespace

TEST_F(ClassiCiclo2, VerificaDellaClasseCicloPerCiclo)
{
    ruote({BA, NA});
    f->Command12_Click();
    premi("Command19");
    scegliClasse(1, 3);

    struct
    {
        int sorte;
        RigaVerifica righe[3];
        std::vector<std::pair<int, int>> esiti;   // sorte reached, hits (at size 9)
        int positivi;
        QString quote[2];
    } casi[] = {
        {2,
         {{"1", {{BA, "33 43"}}, "2"}, {"1", {{BA, "13 53"}}, "2"}, {"1", {{BA, "3 13 23"}, {NA, "3 23"}}, "32"}},
         {{2, 3}, {3, 1}}, 3, {"100.0", "0.0"}},
        // Three members: 73 83 3 on Napoli in the second draw of cycle 1; none in cycle 2.
        {3, {{"2", {{NA, "73 83 3"}}, "3"}, {"", {}, ""}, {"1", {{BA, "3 13 23"}}, "3"}}, {{3, 2}}, 2, {"66.7", "33.3"}},
    };
    for (const auto &c : casi) {
        const std::string caso = "sorte " + std::to_string(c.sorte);
        sorte(c.sorte);
        premi("Command29");
        ASSERT_EQ(f->Fg1->rows(), 4) << caso;
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(testo(f->Fg1, r, 1), testo(paginaNumeri()->FgCicli, r, 1));
            EXPECT_EQ(fondo(f->Fg1, r, 2), ColoreVerdeChiaro);
            controllaRiga(f->Fg1, r, c.righe[r - 1], caso);
        }
        for (int s = 1; s <= 10; ++s)
            for (int k = 1; k <= 5; ++k) {
                int atteso = 0;
                for (auto [sorteRaggiunta, colpi] : c.esiti)
                    if (s == 9 && k == sorteRaggiunta) atteso = colpi;
                EXPECT_EQ(f->Esiti[s][k], atteso) << caso << ' ' << s << ',' << k;
                EXPECT_EQ(testo(f->FgStat, s, k), atteso ? QString::number(atteso) : QString());
            }
        EXPECT_EQ(f->CicliPositivi, c.positivi);
        EXPECT_EQ(testo(f->FgStat2, 1, 1), "3");
        EXPECT_EQ(testo(f->FgStat2, 2, 2), c.quote[0]) << caso;
        EXPECT_EQ(testo(f->FgStat2, 3, 2), c.quote[1]) << caso;
    }
}

TEST_F(ClassiCiclo2, LaVerificaUsaLeRuoteDellUltimoConteggio)
{
    ruote({BA, NA});
    f->Command12_Click();
    ruote({BA});
    premi("Command19");   // the count reads Bari alone: so does the verification
    scegliClasse(1, 3);
    premi("Command29");
    controllaRiga(f->Fg1, 3, {"1", {{BA, "3 13 23"}}, "3"}, "solo Bari");
    EXPECT_EQ(f->Esiti[9][3], 1);
}

TEST_F(ClassiCiclo2, VerificaSenzaMembriOPrimaDelRilevamento)
{
    premi("Command29");   // before "RILEVA CICLI" and with an empty list
    ASSERT_EQ(f->Fg1->rows(), 50);
    EXPECT_EQ(testo(f->FgStat2, 1, 1), "49");
    EXPECT_EQ(testo(f->FgStat2, 2, 1), "0");
    EXPECT_EQ(testo(f->FgStat2, 3, 2), "100.0");
    f->Command12_Click();
    premi("Command29");
    for (int r = 1; r <= 3; ++r) controllaRiga(f->Fg1, r, {"", {}, ""}, "lista vuota");
}

// ---- The members to the ambetti ----

TEST_F(ClassiCiclo2, IMembriDellaClassePassanoAgliAmbetti)
{
    // What the board showed before is replaced.
    paginaAmbetti()->Fg90->segna(50, ColoreGiallo, true);
    premi("Command3");
    scegliClasse(1, 0);
    premi("Command13");
    EXPECT_EQ(f->SSTab2->currentIndex(), 3);
    const int decina0[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 90};
    for (int n = 1; n <= 90; ++n) {
        const bool membro = n <= 9 || n == 90;
        const int r = paginaAmbetti()->Fg90->rigaDi(n), c = paginaAmbetti()->Fg90->colonnaDi(n);
        EXPECT_EQ(fondo(paginaAmbetti()->Fg90, r, c), membro ? ColoreGiallo : Bianco) << n;
        EXPECT_EQ(paginaAmbetti()->Fg90->cellBold(r, c), membro) << n;
    }
    // The chosen numbers listed in ascending order, and their ambetti.
    ASSERT_EQ(paginaAmbetti()->FgN->rows(), 11);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(testo(paginaAmbetti()->FgN, i + 1, 0), QString::number(i + 1));
        EXPECT_EQ(testo(paginaAmbetti()->FgN, i + 1, 1), QString::number(decina0[i]));
    }
    // Among 1 to 9 and 90 a neighbour is mostly another chosen number: the first ambetti are 1
    // beside 9's next, 10 (Prog 1 and 9), and 1 beside 90's previous, 89 (Prog 1 and 10).
    ASSERT_GE(paginaAmbetti()->Fg91->rows(), 3);
    const QString primi[2][3] = {{"1-9", "1", "10"}, {"1-10", "1", "89"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(testo(paginaAmbetti()->Fg91, r, c), primi[r - 1][c - 1]) << r << ',' << c;

    // With no class listed the board is only cleared.
    f->close();
    f = std::make_unique<Ciclo2>();
    paginaAmbetti()->Fg90->segna(50, ColoreGiallo, true);
    paginaAmbetti()->Command60_Click();
    ASSERT_EQ(paginaAmbetti()->FgN->rows(), 2);
    paginaClassi()->Command13_Click();
    EXPECT_TRUE(paginaAmbetti()->Fg90->scelti(ColoreGiallo).empty());
    EXPECT_EQ(paginaAmbetti()->FgN->rows(), 1);
    EXPECT_EQ(paginaAmbetti()->Fg91->rows(), 1);
    EXPECT_EQ(f->SSTab2->currentIndex(), 3);
}

// ---- No cycle listed ----

TEST_F(FinestraCiclo2, ClassiSenzaCicli)
{
    ArchivioDiProva una;
    una.estrazione("03/01/2023", {{BA, {3, 13, 23, 1, 10}}});
    apri(una);
    ASSERT_EQ(f->Riferimento, 0);
    paginaClassi()->Command19_Click();
    EXPECT_EQ(paginaClassi()->FgSerie->rows(), 1);
    for (int c = 4; c <= 13; ++c) EXPECT_EQ(fondo(paginaClassi()->FgSerie, 0, c), ColoreVerde) << c;
}

// ---- The real draws ----

TEST_F(FinestraCiclo2, ClassiSulleEstrazioniReali)
{
    apri(archivioRealeCondiviso());
    f->show();
    f->SSTab2->setCurrentIndex(2);
    const ArchivioEstrazioni &a = archivioInMemoria();
    const int n = a.numeroEstrazioni();
    f->Command12_Click();
    paginaClassi()->Command19_Click();   // defaults: 15 cycles of 18, "Colpi" 9, "Sorte" 2, Bari
    ASSERT_EQ(paginaClassi()->FgSerie->rows(), 16);
    // Each cell as a user would count it: the draws among the first nine of the cycle in which
    // Bari brought two or more numbers of that cadence.
    for (int r = 1; r <= 15; ++r) {
        const int inizio = n - 18 * r + 1;
        EXPECT_EQ(testo(paginaClassi()->FgSerie, r, 1), QString::number(inizio));
        for (int cad = 0; cad <= 9; ++cad) {
            int attesi = 0;
            for (int e = inizio; e <= inizio + 8; ++e) {
                int k = 0;
                for (int p = 1; p <= 5; ++p) k += a.numero(e, BA, p) % 10 == cad;
                attesi += k >= 2;
            }
            EXPECT_EQ(testo(paginaClassi()->FgSerie, r, 4 + cad),
                      attesi ? QString::number(attesi) : QString())
                << r << ' ' << cad;
        }
    }

    clic(paginaClassi()->FgSerie, 1, 4 + 7);
    paginaClassi()->FgSerie_DblClick();
    ASSERT_EQ(paginaClassi()->FgAmbi->rows(), 37);
    // Ranked by presences; each delay as a user would find it, going back from the last draw.
    for (int r = 1; r <= 36; ++r) {
        if (r > 1)
            EXPECT_GE(paginaClassi()->FgAmbi->valueMatrix(r - 1, 4),
                      paginaClassi()->FgAmbi->valueMatrix(r, 4));
        const int x = int(paginaClassi()->FgAmbi->valueMatrix(r, 1)),
                  y = int(paginaClassi()->FgAmbi->valueMatrix(r, 2));
        int rit = -1;
        for (int e = n; e >= 1 && rit < 0; --e)
            if (a.uscito(e, BA, x) && a.uscito(e, BA, y)) rit = n - e;
        EXPECT_EQ(testo(paginaClassi()->FgAmbi, r, 5), rit >= 0 ? QString::number(rit) : QString())
            << x << '-' << y;
        EXPECT_EQ(testo(paginaClassi()->FgAmbi, r, 6), rit >= 0 ? QString("BA") : QString());
    }
    paginaClassi()->Command29_Click();
    EXPECT_EQ(testo(f->FgStat2, 1, 1), "15");
    scatta(f.get(), "ciclo2_classi");
    const QStringList tagliati = testiTagliati(f.get());
    EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join('\n').toStdString();
}
