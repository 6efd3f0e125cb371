#include "../../ui/testi_interi.h"
#include "../rotondario/ArchivioReale.h"
#include "analysis/metodi/ElencoEstrazioni.h"
#include "app/Container.h"
#include "core/Tabelle.h"
#include "finestra_ambata.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

using namespace piattaforma;

using namespace metodi;

TEST_F(FinestraAmbata, SiApreSullaPaginaDatabaseConIValoriIniziali)
{
    apri(caricaArchivioReale());
    const int n = NumeroEstrazioni();
    EXPECT_EQ(f->windowTitle(), "L'ambata dinamica");
    EXPECT_EQ(f->size(), QSize(1177, 547));
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_EQ(f->SSTab1->tabText(0), "Elenco");
    EXPECT_EQ(f->SSTab1->tabText(1), "Database");
    EXPECT_EQ(f->IndiceFine, n);
    EXPECT_EQ(f->HsFine->maximum(), n);
    EXPECT_EQ(f->findChild<QLabel *>("LabelFine")->text(), QString::number(n) + ' ' + archivioInMemoria().data(n));
    EXPECT_EQ(f->TxtNumero->text(), "20");
    for (SelettoreRuote *g : {f->FgR, f->FgG})
        for (int w = 0; w < NumeroRuote; ++w) {
            EXPECT_EQ(testo(g, 0, w), SigleRuote[w]);
            EXPECT_EQ(colore(g, 0, w), w == BA ? VerdePuro : Bianco) << g->objectName().toStdString() << w;
        }
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(colore(f->Fgp, 0, p), VerdePuro);
        EXPECT_EQ(testo(f->fGm, 0, p), QString::number(p + 1));
        EXPECT_EQ(colore(f->fGm, 0, p), p == 0 ? VerdePuro : Bianco);
    }
    EXPECT_EQ(f->ComboPres->currentText(), "9");
    EXPECT_EQ(f->ComboPres->count(), 100);
    EXPECT_EQ(f->ComboColpi->currentText(), "9");
    EXPECT_EQ(f->ComboColpi->count(), 20);
    EXPECT_FALSE(f->Check1->isChecked());
    ASSERT_EQ(f->FgH->rows(), 2);
    const char *matrice[] = {"1", "BA", "1", "0"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(testo(f->FgH, 1, c), matrice[c]);
    EXPECT_EQ(f->FgH->colComboList(1), "|BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ");
    EXPECT_EQ(f->FgH->colComboList(2), "|1|2|3|4|5");
    EXPECT_TRUE(f->FgH->colHidden(3) && f->Fg1->colHidden(6) && f->FgRif->colHidden(2) && f->FgE->colHidden(2));
    EXPECT_EQ(f->Fg1->cols(), 35);
    EXPECT_EQ(testo(f->Fg1, 0, 33), "Esito");
    EXPECT_EQ(f->FgRif->rows(), 21);
    const Colore val[] = {GialloPuro, ColoreVerdeChiaro, ColoreRossoChiaro, ColoreArancioChiaro};
    const char *etichette[] = {"N° Casi", "Positivi", "Negativi", "In gioco"};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(colore(f->FgStat2, r, 1), val[r - 1]);
        EXPECT_EQ(testo(f->FgStat2, r, 0), QString::fromUtf8(etichette[r - 1]));
    }
    EXPECT_EQ(testo(f->FgStat2, 0, 2), "Percentuale");
    // The saved configurations are listed: none yet, the title row keyed by the field names.
    EXPECT_EQ(f->FgMemo->rows(), 1);
    EXPECT_EQ(f->FgMemo->cols(), 16);
    EXPECT_EQ(testo(f->FgMemo, 0, 1), "Denominazione");
    EXPECT_EQ(testo(f->FgMemo, 0, 15), "Riga5");
    EXPECT_TRUE(dialoghi.mostrati.empty());

    f->Command31_Click();
    EXPECT_EQ(Guida::ultimoArgomento(), 370);
    EXPECT_EQ(Guida::argomento(f.get()), 370);
}

TEST_F(FinestraAmbata, OgniTestoStaNelSuoControllo)
{
    apri(caricaArchivioReale());
    f->Command1_Click();   // the occurrences and their header colours on "Elenco"
    f->Command3_Click();
    f->Command2_Click();
    f->Command4_Click();
    f->Txt_Denominazione->setText("Venti su Bari");
    f->Command6_Click();   // a saved configuration listed on "Database"
    f->Command11_Click();
    for (int pagina : {0, 1}) {
        f->SSTab1->setCurrentIndex(pagina);
        f->show();
        EXPECT_EQ(testiTagliati(f.get()), QStringList()) << pagina;
        scatta(f.get(), QStringLiteral("MetodoAmbata_%1").arg(pagina));
    }
    f->Fg1->setRow(1);
    f->Command5_Click();
    ASSERT_NE(f->elencoEstrazioni(), nullptr);
    EXPECT_EQ(testiTagliati(f->elencoEstrazioni()), QStringList());
    scatta(f->elencoEstrazioni(), "ElencoEstrazioni");
}

namespace {

// Seven draws; only the wheels named are drawn. Worked by hand with the spy number 20 on Bari and
// Napoli, three colpi, the matrix Bari 1 and the play wheels Bari and Napoli:
//   draw 5 holds 20 on Bari (position 2) and Napoli (position 1): two cases, window 6..7 (cut at
//   the last draw); colpo 1 plays Bari 1 of draw 5 = 60, colpo 2 Bari 1 of draw 6 = 1: no hit.
//   draw 1 holds 20 on Bari (position 1): window 2..4; colpo 1 plays 20, colpo 2 plays Bari 1 of
//   draw 2 = 31, out on Napoli at draw 3.
ArchivioEstrazioni archivioAMano()
{
    return ArchivioDiProva()
        .estrazione("02/01/2023", {{BA, {20, 11, 12, 13, 14}}, {NA, {40, 41, 42, 43, 44}}})
        .estrazione("04/01/2023", {{BA, {31, 32, 33, 34, 35}}, {CA, {70, 71, 72, 73, 74}}, {NA, {1, 2, 3, 4, 5}}})
        .estrazione("05/01/2023", {{BA, {41, 42, 43, 44, 45}}, {CA, {61, 31, 63, 64, 65}}, {NA, {31, 90, 7, 8, 9}}})
        .estrazione("07/01/2023", {{BA, {50, 51, 52, 53, 54}}, {NA, {2, 10, 19, 28, 37}}})
        .estrazione("09/01/2023", {{BA, {60, 20, 61, 62, 63}}, {NA, {20, 21, 22, 23, 24}}})
        .estrazione("11/01/2023", {{BA, {1, 2, 3, 4, 5}}})
        .estrazione("12/01/2023", {{BA, {6, 7, 8, 9, 10}}})
        .estrazioni();
}

// 110 draws of Bari and Cagliari from a fixed rule (numbers 1..89), with 90 only at draw 100 on Bari.
int numeroRegola(int d, int w, int p) { return (d * 7 + w * 13 + p * 17) % 89 + 1; }
ArchivioEstrazioni archivioCento()
{
    ArchivioDiProva a;
    QDate giorno(2020, 1, 2);
    for (int d = 1; d <= 110; ++d, giorno = giorno.addDays(2)) {
        NumeriRuota ba, ca;
        for (int p = 1; p <= 5; ++p) {
            ba[size_t(p - 1)] = numeroRegola(d, BA, p);
            ca[size_t(p - 1)] = numeroRegola(d, CA, p);
        }
        if (d == 100) ba[0] = 90;
        a.estrazione(giorno.toString("dd/MM/yyyy"), {{BA, ba}, {CA, ca}});
    }
    return a.estrazioni();
}

} // namespace

class FinestraAmbataAMano : public FinestraAmbata
{
protected:
    void SetUp() override
    {
        FinestraAmbata::SetUp();
        apri(archivioAMano());
        f->FgR->scegli(NA, true);
        f->FgG->scegli(NA, true);
        f->ComboColpi->scegliTesto("3");
    }
    // The matrix size, as a click on its cell.
    void matrice(int righe)
    {
        f->fGm->setCol(righe - 1);
        f->fGm_Click();
    }
    void rigaMatrice(int r, const QString &ruota, const QString &posizione)
    {
        f->FgH->setTextMatrix(r, 1, ruota);
        f->FgH->setTextMatrix(r, 2, posizione);
    }
};

TEST_F(FinestraAmbataAMano, RilevazioneElencaLePresenzeDallaPiuRecente)
{
    f->Command1_Click();
    const Grid *g = f->Fg1;
    ASSERT_EQ(g->rows(), 4);
    const QStringList righe[] = {
        {"1", "5", "09/01/2023", "6", "7", "BA", "0", "60", "20", "61", "62", "63"},
        {"2", "5", "09/01/2023", "6", "7", "NA", "5", "20", "21", "22", "23", "24"},
        {"3", "1", "02/01/2023", "2", "4", "BA", "0", "20", "11", "12", "13", "14"},
    };
    const int verde[] = {8, 7, 7};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 0; c < 12; ++c) EXPECT_EQ(testo(g, r, c), righe[r - 1][c]) << r << ' ' << c;
        for (int c = 7; c <= 11; ++c) EXPECT_EQ(colore(g, r, c), c == verde[r - 1] ? VerdePuro : Bianco) << r << c;
        EXPECT_EQ(colore(g, r, 5), ColoreAzzurroChiaro);
        EXPECT_TRUE(grassettoCella(g, r, 5));
        EXPECT_EQ(colore(g, r, 3), ColoreGialloMedio);
        EXPECT_EQ(colore(g, r, 4), ColoreGialloMedio);
        for (int c = 12; c <= 34; ++c) EXPECT_TRUE(testo(g, r, c).isEmpty());
    }
    for (int c = 13; c <= 34; ++c) EXPECT_EQ(colore(g, 0, c), c <= 15 ? ColoreArancioMedio : Grid::buttonFace()) << c;
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->NumeroCasi, 3);
    EXPECT_EQ(f->NumeroColpi, 3);
    EXPECT_EQ(f->LimiteGioco, 7);

    // "Presenze" 1: the newest draw gives both its occurrences. From draw 4 only draw 1 is left.
    f->ComboPres->scegliTesto("1");
    f->Command1_Click();
    EXPECT_EQ(f->Fg1->rows(), 3);
    f->ComboPres->scegliTesto("9");
    f->HsFine->setValue(4);
    f->Command1_Click();
    ASSERT_EQ(f->Fg1->rows(), 2);
    EXPECT_EQ(testo(f->Fg1, 1, 1), "1");

    // Nothing found: the header only, no message, the page stays.
    f->SSTab1->setCurrentIndex(1);
    f->TxtNumero->setText("89");
    f->Command1_Click();
    EXPECT_EQ(f->Fg1->rows(), 1);
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(FinestraAmbataAMano, SelettoriEBarraDellEstrazioneFinale)
{
    // Two clicks on a picker cell leave it as it was; the squares paint the whole picker.
    for (SelettoreRuote *g : {f->FgR, f->FgG}) {
        g->setCol(RO);
        (g == f->FgR) ? f->FgR_Click() : f->FgG_Click();
        EXPECT_TRUE(g->scelta(RO));
        (g == f->FgR) ? f->FgR_Click() : f->FgG_Click();
        EXPECT_FALSE(g->scelta(RO));
    }
    f->Fgp->setCol(2);
    f->Fgp_Click();
    EXPECT_FALSE(f->Fgp->scelta(3));
    f->Fgp_Click();
    EXPECT_TRUE(f->Fgp->scelta(3));
    f->Label6_Click();
    for (int w = 0; w < NumeroRuote; ++w) EXPECT_TRUE(f->FgR->scelta(w));
    f->Label7_Click();
    for (int w = 0; w < NumeroRuote; ++w) EXPECT_FALSE(f->FgG->scelta(w));
    // With no detection wheel nothing is found, silently.
    f->Label9_Click();
    f->Command1_Click();
    EXPECT_EQ(f->Fg1->rows(), 1);

    // The end draw by index (lower bound 1) and by date (no title, dates compared as texts).
    QLabel *etichetta = f->findChild<QLabel *>("LabelFine");
    dialoghi.risposteInput = {QString("1"), QString("0"), QString("8"), QString("sette"), QString()};
    f->Command8_Click();
    EXPECT_EQ(f->IndiceFine, 1);
    EXPECT_EQ(etichetta->text(), "1 02/01/2023");
    for (int i = 0; i < 4; ++i) f->Command8_Click();
    EXPECT_EQ(f->HsFine->value(), 1);
    dialoghi.risposteInput = {QString("05/01/2023"), QString("5/1/2023")};
    f->Command10_Click();
    EXPECT_EQ(f->IndiceFine, 3);
    f->Command10_Click();
    EXPECT_EQ(f->IndiceFine, 3);
    ASSERT_EQ(dialoghi.mostrati.size(), 8u);
    EXPECT_EQ(dialoghi.mostrati[5].testo, "Data ?");
    EXPECT_EQ(dialoghi.mostrati[5].titolo, "Rotondario") << "the question has no title of its own";
    EXPECT_EQ(dialoghi.mostrati[7].testo, "Data non trovata");
    EXPECT_EQ(dialoghi.mostrati[7].titolo, "Cerca data");
    f->Command9_Click();
    EXPECT_EQ(f->IndiceFine, 7);
    EXPECT_EQ(etichetta->text(), "7 12/01/2023");
}

TEST_F(FinestraAmbataAMano, LaMatriceSiDimensionaESiSegna)
{
    matrice(5);
    ASSERT_EQ(f->FgH->rows(), 6);
    const char *sigle[] = {"BA", "CA", "FI", "GE", "MI"};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(testo(f->FgH, r, 0), QString::number(r));
        EXPECT_EQ(testo(f->FgH, r, 1), sigle[r - 1]);
        EXPECT_EQ(testo(f->FgH, r, 2), "1");
        EXPECT_EQ(testo(f->FgH, r, 3), QString::number(r - 1));
        EXPECT_EQ(colore(f->fGm, 0, r - 1), r == 5 ? VerdePuro : Bianco);
    }
    rigaMatrice(2, "RO", "3");
    matrice(2);
    matrice(4);
    ASSERT_EQ(f->FgH->rows(), 5);
    EXPECT_EQ(testo(f->FgH, 2, 1), "RO");
    EXPECT_EQ(testo(f->FgH, 2, 2), "3");
    EXPECT_EQ(testo(f->FgH, 3, 1), "FI");
    EXPECT_EQ(testo(f->FgH, 4, 1), "GE");
    EXPECT_EQ(testo(f->FgH, 4, 2), "1");

    // A click in column 0 marks the row; in another column it only moves the current row.
    f->FgH->setRow(2);
    f->FgH->setCol(0);
    f->FgH_Click();
    f->FgH->setRow(3);
    f->FgH->setCol(1);
    f->FgH_Click();
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(colore(f->FgH, r, 0), r == 2 ? VerdePuro : Bianco) << r;
    EXPECT_EQ(f->FgH->row(), 3);
}

TEST_F(FinestraAmbataAMano, ConfiguraAssegnaLeRigheAiColpi)
{
    matrice(3);
    rigaMatrice(3, "ro", "4");   // any letter case names the wheel; the cell keeps its text
    f->ComboColpi->scegliTesto("7");
    f->Command3_Click();
    ASSERT_EQ(f->FgRif->rows(), 8);
    const int rif[] = {1, 2, 3, 1, 2, 3, 1};
    const char *ruota[] = {"BA", "CA", "ro"};
    const char *indice[] = {"0", "1", "7"};
    const char *posizione[] = {"1", "1", "4"};
    for (int c = 1; c <= 7; ++c) {
        const int r = rif[c - 1];
        EXPECT_EQ(testo(f->FgRif, c, 0), QString::number(c));
        EXPECT_EQ(testo(f->FgRif, c, 1), QString::number(r));
        EXPECT_EQ(testo(f->FgRif, c, 2), indice[r - 1]);
        EXPECT_EQ(testo(f->FgRif, c, 3), ruota[r - 1]);
        EXPECT_EQ(testo(f->FgRif, c, 4), posizione[r - 1]);
    }
    EXPECT_EQ(testo(f->FgH, 3, 3), "7");

    // A code that is no wheel: the row is named, nothing is assigned, no row takes another's wheel.
    rigaMatrice(2, "XX", "2");
    f->Command3_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione ! la riga 2 della matrice non indica una ruota valida.");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_EQ(f->FgRif->rows(), 1);
    EXPECT_EQ(testo(f->FgH, 2, 3), "1");
    // ELABORA then finds no assignment.
    f->Command1_Click();
    f->Command2_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[1].testo, "Attenzione ! manca una configurazione.");
}

TEST_F(FinestraAmbataAMano, ElaboraGiocaOgniCasoENeRiassumeGliEsiti)
{
    f->Command1_Click();
    f->Command3_Click();
    f->Command2_Click();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    const Grid *g = f->Fg1;
    // Rows 1 and 2: 60 and 1 played, window cut at the last draw: still open, the last colpo marked.
    for (int r : {1, 2}) {
        EXPECT_EQ(testo(g, r, 13), "60");
        EXPECT_EQ(testo(g, r, 14), "1");
        EXPECT_EQ(testo(g, r, 15), "");
        EXPECT_EQ(testo(g, r, 12), "");
        EXPECT_EQ(colore(g, r, 0), ColoreArancio);
        EXPECT_EQ(colore(g, r, 14), ColoreArancio);
        EXPECT_TRUE(grassettoCella(g, r, 14));
        EXPECT_EQ(colore(g, r, 13), Bianco);
    }
    // Row 3: 31 at colpo 2, out on Napoli.
    EXPECT_EQ(testo(g, 3, 13), "20");
    EXPECT_EQ(testo(g, 3, 14), "31");
    EXPECT_EQ(testo(g, 3, 12), "2");
    EXPECT_EQ(testo(g, 3, 33), "31");
    EXPECT_EQ(testo(g, 3, 34), " NA");
    EXPECT_EQ(coloreTesto(g, 3, 14), RossoPuro);
    EXPECT_TRUE(grassettoCella(g, 3, 14));
    EXPECT_EQ(colore(g, 3, 0), VerdePuro);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(colore(g, r, 12), GialloPuro);
        EXPECT_EQ(colore(g, r, 33), ColoreVerdeChiaro);
        EXPECT_TRUE(grassettoCella(g, r, 33));
        EXPECT_EQ(colore(g, r, 34), ColoreArancioChiaro);
    }
    const Grid *s = f->FgStat2;
    const char *val[] = {"3", "1", "0", "2"};
    const char *quota[] = {"", "33.3", "0.0", "66.7"};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(testo(s, r, 1), val[r - 1]) << r;
        EXPECT_EQ(testo(s, r, 2), quota[r - 1]) << r;
    }
    EXPECT_EQ(f->FgStat2->cellBarPercent(2, 2), 33);
    EXPECT_EQ(f->FgStat2->cellBarColor(2, 2), ColoreVerdeScuro);
    EXPECT_EQ(f->FgStat2->cellBarColor(4, 2), ColoreArancio);

    // Running sums: 20, 51, 92 -> 2, out on Napoli at draw 4.
    f->Check1->setChecked(true);
    f->Command2_Click();
    EXPECT_EQ(testo(g, 3, 14), "51");
    EXPECT_EQ(testo(g, 3, 15), "2");
    EXPECT_EQ(testo(g, 3, 12), "3");
    EXPECT_EQ(coloreTesto(g, 3, 14), Nero);
    EXPECT_FALSE(grassettoCella(g, 3, 14));
}

TEST_F(FinestraAmbataAMano, IlFinaleDecideICasiAncoraInGioco)
{
    // End draw 2: the case of draw 1 plays one colpo and is still open, its colpo marked.
    f->HsFine->setValue(2);
    f->Command1_Click();
    ASSERT_EQ(f->Fg1->rows(), 2);
    f->Command3_Click();
    f->Command2_Click();
    EXPECT_EQ(colore(f->Fg1, 1, 0), ColoreArancio);
    EXPECT_EQ(colore(f->Fg1, 1, 13), ColoreArancio);
    EXPECT_EQ(testo(f->FgStat2, 4, 1), "1");

    // End draw back on the last draw: the same case is now positive at colpo 2, and no mark of the
    // run before survives on it.
    f->HsFine->setValue(7);
    f->Command2_Click();
    EXPECT_EQ(colore(f->Fg1, 1, 0), VerdePuro);
    EXPECT_EQ(colore(f->Fg1, 1, 13), Bianco);
    EXPECT_FALSE(grassettoCella(f->Fg1, 1, 13));
    EXPECT_EQ(testo(f->FgStat2, 2, 1), "1");
    EXPECT_EQ(testo(f->FgStat2, 4, 1), "0");

    // The end draw moved back to draw 4 after RILEVAZIONE: the cases of draw 5 lie after it and play
    // nothing; they are still open, with no colpo marked.
    f->Command1_Click();
    f->HsFine->setValue(4);
    f->Command2_Click();
    ASSERT_EQ(f->Fg1->rows(), 4);
    for (int r : {1, 2}) {
        EXPECT_EQ(colore(f->Fg1, r, 0), ColoreArancio);
        EXPECT_EQ(testo(f->Fg1, r, 13), "");
        EXPECT_EQ(colore(f->Fg1, r, 13), Bianco);
    }
    EXPECT_EQ(colore(f->Fg1, 3, 0), VerdePuro);
    const char *val[] = {"3", "1", "0", "2"};
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(testo(f->FgStat2, r, 1), val[r - 1]) << r;

    // Bari alone played (the play wheels are taken by RILEVAZIONE, which from draw 4 finds one
    // case): the case of draw 1 plays its three colpi up to the end draw and is negative.
    f->FgG->scegli(NA, false);
    f->Command1_Click();
    f->Command2_Click();
    ASSERT_EQ(f->Fg1->rows(), 2);
    EXPECT_EQ(colore(f->Fg1, 1, 0), Grid::buttonFace());
    EXPECT_EQ(testo(f->Fg1, 1, 15), "41");
    EXPECT_EQ(testo(f->FgStat2, 3, 1), "1");
    EXPECT_EQ(testo(f->FgStat2, 3, 2), "100.0");
}

TEST_F(FinestraAmbataAMano, SenzaPresenzeIConteggiSonoZero)
{
    f->Command1_Click();
    f->Command3_Click();
    f->Command2_Click();
    f->TxtNumero->setText("89");
    f->Command1_Click();
    f->Command2_Click();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(testo(f->FgStat2, r, 1), "0") << r;
        EXPECT_EQ(testo(f->FgStat2, r, 2), "") << r;
        EXPECT_EQ(f->FgStat2->cellBarPercent(r, 2), 0) << r;
    }
}

TEST_F(FinestraAmbataAMano, ConfigurazioniMancantiOErrate)
{
    // No CONFIGURA yet: no colpo has its matrix row.
    f->Command1_Click();
    f->Command2_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione ! manca una configurazione.");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_EQ(dialoghi.mostrati[0].icona, IconaMessaggio::Informazione);
    // A position that is no position.
    f->Command3_Click();
    rigaMatrice(1, "BA", "7");
    f->Command2_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[1].testo, "Attenzione ! manca una configurazione.");
    // Fewer colpi configured than the occurrences were listed with.
    rigaMatrice(1, "BA", "1");
    f->ComboColpi->scegliTesto("1");
    f->Command3_Click();
    f->Command2_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 3u);
    f->Command4_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 4u);
    EXPECT_EQ(dialoghi.mostrati[3].testo, "Attenzione ! manca una configurazione.");
    EXPECT_EQ(f->FgE->rows(), 1);
}

TEST_F(FinestraAmbataAMano, MiglioriClassificaLeFontiEIlDoppioClicLaApplica)
{
    f->Command1_Click();
    rigaMatrice(1, "MI", "4");
    f->Command3_Click();
    f->FgH->setRow(1);
    f->Command4_Click();
    ASSERT_EQ(f->FgE->rows(), 56);
    // Only Bari 1 gives a positive case (31 at draw 3); the others keep their order, Bari 2 first.
    EXPECT_EQ(testo(f->FgE, 1, 0), "1");
    EXPECT_EQ(testo(f->FgE, 1, 1), "BA");
    EXPECT_EQ(testo(f->FgE, 1, 2), "0");
    EXPECT_EQ(testo(f->FgE, 1, 3), "1");
    EXPECT_EQ(testo(f->FgE, 2, 0), "0");
    EXPECT_EQ(testo(f->FgE, 2, 3), "2");
    EXPECT_EQ(testo(f->FgE, 55, 1), "NZ");
    EXPECT_EQ(testo(f->FgE, 55, 3), "5");
    EXPECT_EQ(f->FgE->col(), 0);

    f->FgE->setRow(1);
    f->FgE_DblClick();
    EXPECT_EQ(testo(f->FgH, 1, 1), "BA");
    EXPECT_EQ(testo(f->FgH, 1, 2), "1");
    EXPECT_EQ(testo(f->FgH, 1, 3), "0");
    // It plays at once, without a new CONFIGURA.
    f->Command2_Click();
    EXPECT_EQ(testo(f->FgStat2, 2, 1), "1");
    f->FgE->setRow(7);   // Cagliari 2: Bari 2 to 5 and Cagliari 1 come before it
    f->FgE_DblClick();
    EXPECT_EQ(testo(f->FgH, 1, 1), "CA");
    EXPECT_EQ(testo(f->FgH, 1, 2), "2");
    EXPECT_EQ(testo(f->FgH, 1, 3), "1");
    EXPECT_EQ(testo(f->FgRif, 1, 3), "MI") << "the copies in FgRif change with the next CONFIGURA";
}

TEST_F(FinestraAmbataAMano, IlDoppioClicSullaCellaGrigiaAgisceSullaSuaRiga)
{
    f->Command1_Click();
    f->Command3_Click();
    f->FgH->setRow(1);
    f->Command4_Click();
    f->show();
    // "Esiti" of row 7 while row 1 (Bari 1, the matrix's own source) is current: row 7's source
    // goes in.
    ASSERT_GE(f->FgE->rows(), 8);
    const QString ruota = testo(f->FgE, 7, 1), posizione = testo(f->FgE, 7, 3);
    ASSERT_NE(ruota + posizione, "BA1");
    f->FgE->setRow(1);
    clicCella(f->FgE, 7, 0, true);
    EXPECT_EQ(f->FgE->row(), 7);
    EXPECT_EQ(testo(f->FgH, 1, 1), ruota);
    EXPECT_EQ(testo(f->FgH, 1, 2), posizione);
    // "N°" of the third case, then the evolution button: the list works that case.
    f->Command3_Click();
    f->Command2_Click();
    ASSERT_EQ(f->Fg1->rows(), 4);
    f->SSTab1->setCurrentIndex(0);
    f->Fg1->setRow(1);
    clicCella(f->Fg1, 3, 0, true);
    f->Command5_Click();
    ASSERT_NE(f->elencoEstrazioni(), nullptr);
    EXPECT_EQ(f->elencoEstrazioni()->Label1->text(), "RIFERIMENTO: RIGA 3");
}

TEST_F(FinestraAmbata, EvoluzioneDiUnaPresenzaColpoPerColpo)
{
    const ArchivioEstrazioni a = archivioCento();
    apri(a);
    f->TxtNumero->setText("90");
    f->ComboPres->scegliTesto("1");
    f->ComboColpi->scegliTesto("3");
    f->fGm->setCol(1);
    f->fGm_Click();   // two rows: Bari 1, Cagliari 1
    f->FgH->setTextMatrix(2, 2, "2");
    f->Command1_Click();
    f->Command3_Click();
    f->Command2_Click();
    ASSERT_EQ(f->Fg1->rows(), 2);
    EXPECT_EQ(testo(f->Fg1, 1, 1), "100");

    f->Command5_Click();
    ElencoEstrazioni *e = f->elencoEstrazioni();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->windowTitle(), "Elenco estrazioni");
    EXPECT_EQ(e->Label1->text(), "RIFERIMENTO: RIGA 1");
    const Grid *g = e->Fg1;
    ASSERT_EQ(g->rows(), 4);
    const struct { int rif, estrazione, ruota, posizione; } attesi[] = {{1, 100, BA, 1}, {2, 101, CA, 2}, {1, 102, BA, 1}};
    for (int j = 1; j <= 3; ++j) {
        const auto &x = attesi[j - 1];
        EXPECT_EQ(testo(g, j, 0), QString::number(j));
        EXPECT_EQ(testo(g, j, 1), QString::number(x.rif));
        EXPECT_EQ(testo(g, j, 2), QString::number(x.estrazione));
        EXPECT_EQ(testo(g, j, 3), a.data(x.estrazione));
        EXPECT_EQ(testo(g, j, 4), SigleRuote[x.ruota]);
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(testo(g, j, 4 + p), QString::number(a.numero(x.estrazione, x.ruota, p)));
            EXPECT_EQ(colore(g, j, 4 + p), p == x.posizione ? VerdePuro : Bianco);
        }
        EXPECT_EQ(testo(g, j, 10), testo(f->Fg1, 1, 12 + j));
        EXPECT_EQ(coloreTesto(g, j, 10), coloreTesto(f->Fg1, 1, 12 + j));
        EXPECT_EQ(colore(g, j, 4), Ciano);
        EXPECT_TRUE(grassettoCella(g, j, 4) && grassettoCella(g, j, 10) && grassettoCella(g, j, 1));
        EXPECT_EQ(coloreTesto(g, j, 1), BluPuro);
    }
    // What was played: Bari 1 of draw 100 (90), then Cagliari 2 of draw 101.
    EXPECT_EQ(testo(g, 1, 10), "90");
    EXPECT_EQ(testo(g, 2, 10), QString::number(numeroRegola(101, CA, 2)));

    // With the end draw on draw 101 only colpo 1 is played: the case is still open, its colpo
    // marked, and the later colpi are listed with their sources and no number played.
    f->HsFine->setValue(101);
    f->Command2_Click();
    f->Command5_Click();
    EXPECT_EQ(testo(g, 1, 10), "90");
    EXPECT_EQ(colore(g, 1, 10), ColoreArancio);
    EXPECT_EQ(testo(g, 2, 10), "");
    EXPECT_EQ(testo(g, 3, 2), "102");
    EXPECT_EQ(testo(g, 3, 10), "");
}

TEST_F(FinestraAmbata, SenzaPresenzeLEvoluzioneNonApreNulla)
{
    apri(archivioAMano());
    f->Command5_Click();
    EXPECT_EQ(f->elencoEstrazioni(), nullptr);
}

TEST_F(FinestraAmbata, LaFinestraPrincipaleLaApreUnaVolta)
{
    apri(archivioAMano());
    f.reset();
    Container c;
    c.Command5_Click();
    ASSERT_NE(c.area()->activeSubWindow(), nullptr);
    QWidget *w = c.area()->activeSubWindow()->widget();
    EXPECT_EQ(w->objectName(), "MetodoAmbata");
    c.Command5_Click();
    EXPECT_EQ(c.area()->subWindowList().size(), 1);
    // The list window opens inside the main window as well.
    auto *m = static_cast<MetodoAmbata *>(w);
    m->Command1_Click();
    m->Command3_Click();
    m->Command2_Click();
    m->Command5_Click();
    EXPECT_EQ(c.area()->subWindowList().size(), 2);
    EXPECT_EQ(c.area()->activeSubWindow()->widget()->objectName(), "ElencoEstrazioni");
}

TEST_F(FinestraAmbata, LElencoEstrazioniEUnoSoloPerIlProgramma)
{
    apri(archivioAMano());
    f.reset();
    Container c;
    auto evoluzione = [&c] {
        c.Command5_Click();
        auto *m = qobject_cast<MetodoAmbata *>(c.area()->activeSubWindow()->widget());
        m->Command1_Click();
        m->Command3_Click();
        m->Command2_Click();
        m->Fg1->setRow(1);
        m->Command5_Click();
        return m;
    };
    auto elenchi = [&c] {
        int n = 0;
        for (QMdiSubWindow *s : c.area()->subWindowList()) n += s->widget()->objectName() == "ElencoEstrazioni";
        return n;
    };
    MetodoAmbata *m = evoluzione();
    ElencoEstrazioni *e = ElencoEstrazioni::aperta();
    ASSERT_NE(e, nullptr);
    // "L'ambata dinamica" closed with the list open, opened again: the same list is filled again.
    for (int volta = 0; volta < 2; ++volta) {
        m->parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m = evoluzione();
        EXPECT_EQ(ElencoEstrazioni::aperta(), e);
        EXPECT_EQ(m->elencoEstrazioni(), e);
        EXPECT_EQ(elenchi(), 1);
        EXPECT_EQ(c.area()->activeSubWindow()->widget(), e);
    }
    // Closed, it is gone; the next press makes one again.
    e->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ElencoEstrazioni::aperta(), nullptr);
    m->Command5_Click();
    EXPECT_NE(ElencoEstrazioni::aperta(), nullptr);
    EXPECT_EQ(elenchi(), 1);
}

TEST_F(FinestraAmbata, ArchivioRealeICasiDelNumeroVenti)
{
    // The window's defaults on the real draws: 20 on Bari, nine occurrences, nine colpi, Bari 1.
    const ArchivioEstrazioni reale = caricaArchivioReale();
    apri(reale);
    f->Command1_Click();
    f->Command3_Click();
    f->Command2_Click();
    const int n = reale.numeroEstrazioni();
    const Grid *g = f->Fg1;
    ASSERT_EQ(g->rows(), 10);
    int positivi = 0, inGioco = 0, precedente = n + 1;
    for (int r = 1; r <= 9; ++r) {
        const int d = testo(g, r, 1).toInt();
        EXPECT_LT(d, precedente);
        precedente = d;
        EXPECT_EQ(testo(g, r, 2), reale.data(d));
        int p = 1;
        while (p <= 5 && reale.numero(d, BA, p) != 20) ++p;
        ASSERT_LE(p, 5) << d;
        EXPECT_EQ(colore(g, r, 6 + p), VerdePuro);
        EXPECT_EQ(testo(g, r, 4), QString::number(std::min(d + 9, n)));
        // A plain replay: Bari 1 of the draw before, on Bari, up to nine colpi.
        int colpo = 0;
        for (int e = d + 1; e <= std::min(d + 9, n) && colpo == 0; ++e) {
            const int ambata = reale.numero(e - 1, BA, 1);
            EXPECT_EQ(testo(g, r, 12 + e - d), QString::number(ambata));
            for (int q = 1; q <= 5; ++q)
                if (reale.numero(e, BA, q) == ambata) colpo = e - d;
        }
        EXPECT_EQ(testo(g, r, 12), colpo ? QString::number(colpo) : QString()) << d;
        if (colpo) ++positivi;
        else if (d + 9 > n) ++inGioco;
        EXPECT_EQ(colore(g, r, 0), colpo ? VerdePuro : d + 9 > n ? ColoreArancio : Grid::buttonFace());
    }
    EXPECT_EQ(testo(f->FgStat2, 1, 1), "9");
    EXPECT_EQ(testo(f->FgStat2, 2, 1), QString::number(positivi));
    EXPECT_EQ(testo(f->FgStat2, 4, 1), QString::number(inGioco));
    EXPECT_EQ(testo(f->FgStat2, 3, 1), QString::number(9 - positivi - inGioco));
}
