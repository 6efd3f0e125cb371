// The closing step of a run: the colours of the case list, the open cases, the summary.
#include "ArchivioCasi.h"
#include "FinestraAmboOltre.h"
#include "platform/BarraProgresso.h"
#include "ui/ParametriCiclo.h"
#include <QLabel>

using namespace piattaforma;

namespace {

// With "Colpi" 2: draw 1 a case never hit (negative), draw 4 a case whose plays come out on Bari
// in draw 5, draw 6 one whose plays come out on Napoli in draw 7, draw 8 a case with a single draw
// after it (open). Each case is the pair 12-34 on Bari and Napoli: A1 68, A2 24, B1 46, B2 22.
ArchivioEstrazioni quattroCasi()
{
    const ArchivioDiProva::Ruote bari{BA, {12, 34, 1, 2, 3}}, napoli{NA, {34, 12, 4, 5, 6}};
    EstrazioniDiProva e;
    e.e({bari, napoli}).vuote(2);
    e.e({bari, napoli}).e({{BA, {68, 46, 1, 2, 3}}});
    e.e({bari, napoli}).e({{NA, {22, 68, 4, 5, 6}}});
    e.e({bari, napoli}).vuote(1);
    return e.estrazioni();
}

} // namespace

TEST_F(FinestraAmboOltre, RiepilogoPerVersione)
{
    apri(quattroCasi());
    f->ComboC->scegliTesto("2");
    struct Riga { QString etichetta, conta, quota; };
    struct {
        const char *pulsante;
        Riga righe[8];
        QString ambata2, ambi2, gruppo2;
    } versioni[] = {
        {"Command3",
         {{"Ambate", "2", "50.0"}, {"Ambi", "4", "100.0"}, {"Ambi in 3", "2", "50.0"}, {"Terni", "0", ".0"},
          {"", "", ".0"}, {"Positivi", "2", "50.0"}, {"Negativi", "1", "25.0"}, {"In corso", "1", "25.0"}},
         "NA 68", "NA 22.68 - NA 22.68", "NA  22 68"},
        {"Command5",
         {{"Ambate", "0", ".0"}, {"Ambi", "4", "100.0"}, {"Ambi in 4", "2", "50.0"},
          {"Terni in 4", "0", ".0"}, {"Quaterne", "0", ".0"}, {"Positivi", "2", "50.0"},
          {"Negativi", "1", "25.0"}, {"In corso", "1", "25.0"}},
         "", "NA 22.68 - NA 22.68", "NA  22 68"},
    };
    for (const auto &v : versioni) {
        premi(v.pulsante);
        EXPECT_EQ(f->Label1->text(), "4");
        ASSERT_EQ(f->Fg1->rows(), 5);
        for (int r = 0; r < 8; ++r) {
            EXPECT_EQ(cella(f->FgX, r, 0), v.righe[r].etichetta) << v.pulsante << r;
            EXPECT_EQ(cella(f->FgX, r, 1), v.righe[r].conta) << v.pulsante << r;
            EXPECT_EQ(cella(f->FgX, r, 2), v.righe[r].quota) << v.pulsante << r;
        }
        // Rows: draw 8 (open), 6, 4 (positive), 1 (negative).
        const char *estrazioni[] = {"8", "6", "4", "1"};
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(cella(f->Fg1, r, 1), estrazioni[r - 1]);
        EXPECT_EQ(cella(f->Fg1, 2, 28), "1");
        EXPECT_EQ(cella(f->Fg1, 2, 29), v.ambata2);
        EXPECT_EQ(cella(f->Fg1, 2, 30), v.ambi2);
        EXPECT_EQ(cella(f->Fg1, 2, 31), v.gruppo2);
        EXPECT_EQ(sfondo(f->Fg1, 2, 30), GialloPuro);
        EXPECT_EQ(sfondo(f->Fg1, 2, 31), QString(v.pulsante) == "Command3" ? GialloPuro : Bianco);
        EXPECT_EQ(cella(f->Fg1, 1, 28), "");
        EXPECT_EQ(cella(f->Fg1, 4, 28), "");
    }
    // The bars: the outcomes in their colours, the hits in the grid's own.
    const struct { int riga, percento; Colore colore; } barre[] = {
        {1, 100, RGB(128, 128, 255)}, {2, 50, RGB(128, 128, 255)}, {5, 50, VerdePuro},
        {6, 25, RossoPuro},           {7, 25, ColoreArancioMedio},
    };
    for (const auto &b : barre) {
        EXPECT_EQ(f->FgX->cellBarPercent(b.riga, 2), b.percento) << b.riga;
        EXPECT_EQ(f->FgX->cellBarColor(b.riga, 2), b.colore) << b.riga;
    }
    EXPECT_EQ(f->FgX->cellBarPercent(0, 2), 0);

    // The colours of the list.
    const Colore esiti[] = {ColoreArancio, VerdePuro, VerdePuro};
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(sfondo(f->Fg1, r, 0), esiti[r - 1]) << r;
    EXPECT_NE(sfondo(f->Fg1, 4, 0), VerdePuro);
    EXPECT_NE(sfondo(f->Fg1, 4, 0), ColoreArancio);
    for (int r = 1; r <= 4; ++r) {
        const struct { int colonna; Colore colore; bool grassetto; } colonne[] = {
            {23, ColoreAzzurroChiaro, true}, {24, ColoreAzzurroChiaro, true},
            {25, ColoreArancioMedio, true},  {26, ColoreArancioMedio, true},
            {28, ColoreBluChiaro, false},    {8, Ciano, true},
            {17, Ciano, true},
        };
        for (const auto &c : colonne) {
            EXPECT_EQ(sfondo(f->Fg1, r, c.colonna), c.colore) << r << ' ' << c.colonna;
            EXPECT_EQ(grassettoCella(f->Fg1, r, c.colonna), c.grassetto) << r << ' ' << c.colonna;
        }
    }
    // The columns fit their texts; the hidden ones stay hidden.
    EXPECT_TRUE(f->Fg1->colHidden(4));
    EXPECT_GE(f->Fg1->colWidth(30), f->fontMetrics().horizontalAdvance("NA 22.68 - NA 22.68") * 15);
}

// A run that finds nothing says so: an empty list, "0" cases beside it and no counts, whatever an
// earlier run found; the summary keeps the labels of the last run that found cases.
TEST_F(FinestraAmboOltre, UnaCorsaSenzaCasiLoDice)
{
    apri(quattroCasi());
    f->Label9_Click();
    premi("Command3");
    ASSERT_EQ(f->Fg1->rows(), 1);
    EXPECT_EQ(f->Label1->text(), "0");

    apri(quattroCasi());
    f->ComboC->scegliTesto("2");
    premi("Command3");
    ASSERT_EQ(f->Label1->text(), "4");
    f->Label9_Click();
    premi("Command5");
    EXPECT_EQ(f->Fg1->rows(), 1);
    EXPECT_EQ(f->Label1->text(), "0");
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(cella(f->FgX, r, 1), "") << r;
        EXPECT_EQ(cella(f->FgX, r, 2), "") << r;
        EXPECT_EQ(f->FgX->cellBarPercent(r, 2), 0) << r;
    }
    EXPECT_EQ(cella(f->FgX, 2, 0), "Ambi in 3");   // the labels of the last run with cases
}

// Open or negative, by the draws that follow an unhit case in the archive.
TEST(EsitoCaso, ApertoONegativoSecondoLeEstrazioniSeguenti)
{
    struct { int dopo; int colpi; Esito atteso; } casi[] = {
        {8, 9, Esito::InCorso}, {9, 9, Esito::Negativo}, {0, 9, Esito::InCorso},
        {0, 1, Esito::InCorso}, {1, 1, Esito::Negativo},
    };
    for (const auto &c : casi) {
        EstrazioniDiProva e;
        e.e({{BA, {12, 34, 1, 2, 3}}, {NA, {34, 12, 4, 5, 6}}}).vuote(c.dopo);
        ParametriCasi p = parametriAperti(1);
        p.numeroColpi = c.colpi;
        const RisultatoCasi r = cercaCasi(e.estrazioni(), p);
        ASSERT_EQ(r.casi.size(), 1u);
        EXPECT_EQ(r.casi[0].esito, c.atteso) << c.dopo << ' ' << c.colpi;
        EXPECT_EQ(r.conta.inCorso + r.conta.negativi, 1);
    }
    // Hit in its last available draw: positive, whether or not draws follow.
    for (int oltre : {0, 5}) {
        EstrazioniDiProva e;
        e.e({{BA, {12, 34, 1, 2, 3}}, {NA, {34, 12, 4, 5, 6}}}).vuote(2).e({{BA, {68, 1, 2, 3, 4}}}).vuote(oltre);
        ParametriCasi p = parametriAperti(1);
        p.numeroColpi = 9;
        const RisultatoCasi r = cercaCasi(e.estrazioni(), p);
        ASSERT_EQ(r.casi.size(), 1u);
        EXPECT_EQ(r.casi[0].esito, Esito::Positivo) << oltre;
        EXPECT_EQ(r.casi[0].colpo, 3);
        EXPECT_EQ(r.conta.positivi, 1);
    }
}
