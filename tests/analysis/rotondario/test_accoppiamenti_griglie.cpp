// The statistics, the pair detail, the merged list and its summary written into their grids, on a
// Bari-only archive where every cell can be worked out by hand.
#include "analysis/rotondario/GriglieAnalisi.h"
#include "platform/Grid.h"
#include "ui/RiepilogoEsiti.h"
#include <gtest/gtest.h>
#include <optional>

using namespace piattaforma;

using namespace rotondario;

namespace {

// Shared by the two detail grids and, twice over, by the side-by-side grid. With column 0 fixed,
// N° C is column 1, Colpo 4, numbers 6–9, Ambata 10 and Quartina 13. In Fg3 the second copy starts
// after three blank columns (14–16), so the second formula's Colpo falls at 20 and its Ambata at
// 26.
const char *const FormatoDettaglio =
    "  |N° C|Inizio |Data inizio    |Colpo|Ruota|1   |2   |3   |4   |Ambata|Ambo 1|Ambo 2|Quartina ";

// Four cycles of one detection draw each, played on the three draws after it. Formula A takes
// Bari's first number, formula B its second, both with "+" 0:
// cycle 1: B's 20 at colpo 1, A's 10 (with its companion 8) at colpo 2;
// cycle 2: A's 30 and B's 40 in the same draw; cycle 3: neither; cycle 4: A's 70 alone.
ArchivioDiProva archivioInMemoria()
{
    // Four rows of four draws: each row's first draw is a cycle's detection draw (draws 1, 5, 9,
    // 13), and the next three are its play draws. A reads 10, 30, 50, 70 and B reads 20, 40, 60,
    // 80; the 33–37 triple keeps cycle 3 empty for both.
    const std::array<NumeriRuota, 16> bari = {{
        {10, 20, 1, 2, 3}, {20, 4, 5, 6, 7}, {10, 8, 9, 11, 12}, {13, 14, 15, 16, 17},
        {30, 40, 1, 2, 3}, {30, 40, 18, 19, 21}, {22, 23, 24, 25, 26}, {27, 28, 29, 31, 32},
        {50, 60, 1, 2, 3}, {33, 34, 35, 36, 37}, {33, 34, 35, 36, 37}, {33, 34, 35, 36, 37},
        {70, 80, 1, 2, 3}, {71, 72, 73, 74, 75}, {70, 76, 77, 78, 79}, {81, 82, 83, 84, 85},
    }};
    ArchivioDiProva a;
    // Draw i + 1 gets day i + 1 zero-padded to two digits, so the dates match the text the grids
    // are compared against. Only Bari is given, so every other wheel is absent from every draw.
    for (size_t i = 0; i < bari.size(); ++i)
        a.estrazione(QString("%1/02/2023").arg(i + 1, 2, 10, QChar('0')), {{BA, bari[i]}});
    return a;
}

// Cycle j starts, ends and is considered at the same draw d = 4j − 3, and play begins at d + 1.
// For j = 2 that gives d = 5 and play from 6, as the first test checks. Row 0 is the header, hence
// five rows.
void tabellaCicli(Grid &FgX)
{
    FgX.setFormatString("N C|Inizio |Data inizio      |Fine |Data Fine      |Consid|Data considera|Inizio gioco");
    FgX.setRows(5);
    for (int j = 1; j <= 4; ++j) {
        const int d = 4 * j - 3;
        const QString data = QString("%1/02/2023").arg(d, 2, 10, QChar('0'));
        const QString riga[] = {QString::number(j), QString::number(d), data, QString::number(d), data,
                                QString::number(d), data, QString::number(d + 1)};
        for (int c = 0; c < 8; ++c) FgX.setTextMatrix(j, c, riga[c]);
    }
}

void elencoFormule(Grid &FgY)
{
    // Column 3 (E1) takes the wheel position, 1 for A and 2 for B; both add 0 with "+". Column 13
    // holds A's companion 8, which leggiFormula returns as Compagni{8, 0, 0}. Row 3 is left blank
    // on purpose.
    FgY.setFormatString("  |R1||E1|Val|Op|R2|r|R3|r|P1  |P2  |AAA|AB1|AB2|ABQ|1   |AB1|AB2|Q   |S Rit|UP");
    FgY.setRows(4);   // row 3 holds no formula
    const QStringList righe[] = {
        {"1", "BA", "0", "1", "0", "+", "BA", "0", "", "", "3", "3", "70", "8", "", ""},
        {"2", "BA", "0", "2", "0", "+", "BA", "0", "", "", "2", "2", "80", "", "", ""},
    };
    // Only as many cells as each list holds are written; the rest of the row stays empty.
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < righe[r - 1].size(); ++c) FgY.setTextMatrix(r, c, righe[r - 1][c]);
}

// Grids named as in the analysis window: FgX the cycles, FgY the formula list, Fg1/Fg2 the
// statistic and pair details, Fg3 the two formulas side by side, FG9 the merged list, fG7 and
// FgSt1 the summaries.
struct Finestra
{
    Grid FgX, FgY, Fg1, Fg2, Fg3, FG9, fG7, FgSt1;
    ArchivioDiProva a = archivioInMemoria();
    Finestra()
    {
        tabellaCicli(FgX);
        elencoFormule(FgY);
        for (Grid *g : {&Fg1, &Fg2}) g->setFormatString(FormatoDettaglio);
        Fg3.setFormatString(QString(FormatoDettaglio) + "||||N° C|Inizio |Data inizio    |Colpo|Ruota|1   |2   |3   |4   |Ambata|Ambo 1|Ambo 2|Quartina ");
        FG9.setFormatString("  |N° C|Inizio   |Data inizio       |Colpo|Ruota|1        |2        |3        |4        |Ambata|Ambo 1        |Ambo 2         |Quartina                              |Rif");
        // Column 0 is fixed, so data starts at column 1, which is why the row checks begin there.
        for (Grid *g : {&Fg1, &Fg2, &Fg3, &FG9}) g->setFixedCols(1);
    }
    // The statistica flag selects the styling. The statistic detail marks forecast cells yellow
    // and bold, while the pair detail keeps default looks except on negative rows. The 3 and 16
    // match the three play draws per cycle and the sixteen draws of the archive.
    void dettaglio(Grid &G, int riga, bool statistica)
    {
        const FormulaElenco f = leggiFormula(FgY, riga);
        scriviDettaglioCicli(G, FgX, f, valutaFormula(a, leggiTabellaCicli(FgX), f, 3, 16), statistica);
    }
    // Inclusive on both ends: columns c1 through c2.
    QStringList riga(const Grid &g, int r, int c1, int c2)
    {
        QStringList t;
        for (int c = c1; c <= c2; ++c) t << g.textMatrix(r, c);
        return t;
    }
};

}   // namespace

TEST(StatisticaGriglie, LetturaDellElencoEDeiCicli)
{
    Finestra f;
    const std::vector<Ciclo> cicli = leggiTabellaCicli(f.FgX);
    ASSERT_EQ(cicli.size(), 4u);
    EXPECT_EQ(cicli[1].considera, 5);
    EXPECT_EQ(cicli[1].inizioGioco, 6);
    EXPECT_TRUE(leggiFormula(f.FgY, 1).valida);
    EXPECT_EQ(leggiFormula(f.FgY, 1).compagni, (Compagni{8, 0, 0}));
    // Row 0 is the header, row 3 is empty, row 4 is past the last row and −1 is negative; none of
    // them yields a formula.
    for (int r : {0, 3, 4, -1}) EXPECT_FALSE(leggiFormula(f.FgY, r).valida) << r;
    Grid vuota;
    vuota.setFormatString("N C|Inizio |Data inizio      |Fine |Data Fine      |Consid|Data considera|Inizio gioco");
    vuota.setRows(50);
    EXPECT_TRUE(leggiTabellaCicli(vuota).empty());   // before any search
}

TEST(StatisticaGriglie, DettaglioCicloPerCiclo)
{
    Finestra f;
    f.dettaglio(f.Fg1, 1, true);
    ASSERT_EQ(f.Fg1.rows(), 5);
    // Cycle 1 for A: 10 is out at colpo 2 with its companion 8, so the ambata, the ambo 1 and the
    // quartina are all filled.
    EXPECT_EQ(f.riga(f.Fg1, 1, 1, 13),
              (QStringList{"1", "1", "01/02/2023", "2", "BA", "10", "8", "0", "0", "10", " 10 8", "", " 10 8"}));
    // Cycle 3 is negative, so Colpo and the outcome columns stay blank, yet the forecast 50 with
    // companion 8 is still shown.
    EXPECT_EQ(f.riga(f.Fg1, 3, 1, 13),
              (QStringList{"3", "9", "09/02/2023", "", "BA", "50", "8", "0", "0", "", "", "", ""}));
    // A negative row is ColoreRossoMedio but for the forecast numbers.
    for (int c : {1, 2, 3, 4, 5, 10, 13}) EXPECT_EQ(f.Fg1.cellBackColor(3, c), ColoreRossoMedio) << c;
    EXPECT_EQ(f.Fg1.cellBackColor(3, 6), GialloPuro);
    EXPECT_EQ(f.Fg1.cellBackColor(3, 8), ColoreGialloChiaro);
    EXPECT_NE(f.Fg1.cellBackColor(1, 1), ColoreRossoMedio);
    EXPECT_TRUE(f.Fg1.cellBold(1, 6));
    EXPECT_EQ(f.Fg1.cellForeColor(1, 10), RossoPuro);
    EXPECT_EQ(f.Fg1.cellForeColor(1, 11), BluPuro);
    EXPECT_TRUE(f.Fg1.cellBold(2, 13));

    // The pair detail's rows keep the default looks but for the negative rows.
    f.dettaglio(f.Fg2, 1, false);
    EXPECT_NE(f.Fg2.cellBackColor(1, 6), GialloPuro);
    EXPECT_FALSE(f.Fg2.cellBold(1, 10));
    EXPECT_EQ(f.Fg2.cellBackColor(3, 6), ColoreRossoMedio);
}

TEST(StatisticaGriglie, RiepilogoDellaFormula)
{
    Grid FgSt1;
    RiepilogoEsiti r(FgSt1, "#.0");
    r.prepara({"", "Valore", "Percentuale"}, {"N° Cicli", "Positivi", "Negativi"});
    // Percentages are positives and negatives over cycles. For example, 10 of 15 gives 66.7 and
    // 33.3, with bars of 67 and 33. The "#.0" format drops the leading zero, so zero prints as
    // ".0". Row 1's percentage is always blank.
    struct { int cicli; const char *p2; QStringList valori, quote; int barraPos, barraNeg; } casi[] = {
        {15, "0", {"15", "0", "15"}, {"", ".0", "100.0"}, 0, 100},
        {15, "10", {"15", "10", "5"}, {"", "66.7", "33.3"}, 67, 33},
        {20, "12", {"20", "12", "8"}, {"", "60.0", "40.0"}, 60, 40},
        {8, "1", {"8", "1", "7"}, {"", "12.5", "87.5"}, 12, 88},       // halves to the even
        {40, "37", {"40", "37", "3"}, {"", "92.5", "7.5"}, 92, 8},
        {0, "", {"", "", ""}, {"", "", ""}, 0, 0},     // before any search: nothing to divide by
    };
    // The same grid is reused across cases, so each call must overwrite the previous values; the
    // zero-cycle case proves it blanks them.
    for (const auto &c : casi) {
        scriviRiepilogoStatistica(r, c.cicli, c.p2);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(FgSt1.textMatrix(k, 1), c.valori[k - 1]) << c.cicli << c.p2;
            EXPECT_EQ(FgSt1.textMatrix(k, 2), c.quote[k - 1]) << c.cicli << c.p2;
        }
        EXPECT_EQ(FgSt1.cellBarPercent(2, 2), c.barraPos);
        EXPECT_EQ(FgSt1.cellBarPercent(3, 2), c.barraNeg);
        EXPECT_EQ(FgSt1.textMatrix(3, 0), "Negativi");
    }
    scriviRiepilogoStatistica(r, 15, "10");
    EXPECT_EQ(FgSt1.cellBarColor(2, 2), VerdePuro);
    EXPECT_EQ(FgSt1.cellBarColor(3, 2), RossoPuro);
    EXPECT_TRUE(FgSt1.cellBold(1, 2));
}

// Only valid rows are evaluated. Presenze 3 counts cycles 1, 2 and 4. Ambate 4 is B's in cycle 1,
// both in cycle 2 and A's in cycle 4. A's ambo in cycle 1 is not counted because B came out first.
TEST(AccoppiamentiGriglie, TabellaDelleCoppie)
{
    Finestra f;
    const std::vector<Ciclo> cicli = leggiTabellaCicli(f.FgX);
    std::vector<FormulaValutata> valutate;
    for (int r = 1; r < f.FgY.rows(); ++r) {
        const FormulaElenco fe = leggiFormula(f.FgY, r);
        if (fe.valida) valutate.push_back({r, valutaFormula(f.a, cicli, fe, 3, 16)});
    }
    Grid FgC;
    FgC.setFormatString(" |1   |2   |Pre |A   |2   |Q   ");
    FgC.setFixedCols(1);
    scriviTabellaCoppie(FgC, accoppiaFormule(valutate));
    ASSERT_EQ(FgC.rows(), 2);   // the empty third row pairs with nothing
    // Ambi and quartine are 0: the only ambo, A's in cycle 1, belongs to the formula that came
    // second.
    EXPECT_EQ(f.riga(FgC, 1, 1, 6), (QStringList{"1", "2", "3", "4", "0", "0"}));
    EXPECT_TRUE(FgC.cellBold(1, 1));
    EXPECT_EQ(FgC.cellBackColor(1, 3), ColoreGialloChiaro);
    EXPECT_EQ(FgC.cellForeColor(1, 4), RossoPuro);
    EXPECT_EQ(FgC.cellForeColor(1, 5), BluPuro);
    EXPECT_TRUE(FgC.cellBold(1, 6));
}

TEST(AccoppiamentiGriglie, DettaglioDellaCoppiaEdElencoAccorpato)
{
    Finestra f;
    const std::vector<Ciclo> cicli = leggiTabellaCicli(f.FgX);
    const FormulaElenco a = leggiFormula(f.FgY, 1), b = leggiFormula(f.FgY, 2);
    affiancaFormule(f.Fg3, f.FgX, {a, valutaFormula(f.a, cicli, a, 3, 16)}, {b, valutaFormula(f.a, cicli, b, 3, 16)});
    ASSERT_EQ(f.Fg3.rows(), 5);
    EXPECT_EQ(f.Fg3.textMatrix(1, 4), "2");           // A came out at colpo 2 ...
    EXPECT_EQ(f.Fg3.textMatrix(1, 10), "10");
    EXPECT_EQ(f.Fg3.textMatrix(1, 11), " 10 8");
    EXPECT_EQ(f.Fg3.textMatrix(1, 26), "20");         // ... B's at colpo 1

    auto verdi = [&](int r) {
        std::vector<int> v;
        for (int c = 0; c < f.Fg3.cols(); ++c)
            if (f.Fg3.cellBackColor(r, c) == VerdePuro) v.push_back(c);
        return v;
    };
    // Column 4 is A's Colpo and 20 is B's; the green marks show which formula came out, with the
    // blank columns 14–16 between the blocks.
    EXPECT_EQ(verdi(1), (std::vector<int>{15, 16, 20}));               // B first
    EXPECT_EQ(verdi(2), (std::vector<int>{4, 14, 15, 16, 20}));       // same draw
    EXPECT_EQ(verdi(3), (std::vector<int>{}));                         // neither
    EXPECT_EQ(f.Fg3.cellBackColor(3, 15), RossoPuro);
    EXPECT_EQ(verdi(4), (std::vector<int>{4, 15}));                    // A alone
    EXPECT_EQ(f.Fg3.cellBackColor(1, 26), ColoreArancioMedio);
    EXPECT_TRUE(f.Fg3.cellBold(1, 26));
    EXPECT_NE(f.Fg3.cellBackColor(1, 11), ColoreArancioMedio);        // A came later: no highlight
    EXPECT_EQ(f.Fg3.cellBackColor(2, 10), ColoreArancioMedio);
    EXPECT_EQ(f.Fg3.cellBackColor(4, 20), ColoreRossoMedio);

    scriviElencoAccorpato(f.FG9, f.Fg3);
    ASSERT_EQ(f.FG9.rows(), 5);
    // Row 1 takes B's outcome, since it came first. The last column, "2", refers to B's list row.
    EXPECT_EQ(f.riga(f.FG9, 1, 1, 14),
              (QStringList{"1", "1", "01/02/2023", "1", "BA", "20", "0", "0", "0", "20", "", "", "", "2"}));
    // When both come out in the same draw, each cell pairs A's value with B's as "A / B", and the
    // reference "12" names both rows.
    EXPECT_EQ(f.riga(f.FG9, 2, 4, 14),
              (QStringList{"1", "BA", "30 / 40", "8 / 0", "0 / 0", "0 / 0", "30 / 40", "", "", "", "12"}));
    EXPECT_EQ(f.FG9.cellBackColor(2, 14), ColoreArancio);
    EXPECT_EQ(f.riga(f.FG9, 3, 1, 14),
              (QStringList{"3", "9", "09/02/2023", "", "BA", "", "", "", "", "", "", "", "", ""}));
    for (int c = 0; c <= 14; ++c) {
        EXPECT_EQ(f.FG9.cellBackColor(3, c), ColoreRosso) << c;
        EXPECT_EQ(f.FG9.cellForeColor(3, c), Bianco) << c;
        EXPECT_TRUE(f.FG9.cellBold(3, c)) << c;
    }
    EXPECT_EQ(f.FG9.textMatrix(4, 14), "1");
    EXPECT_EQ(f.FG9.textMatrix(4, 10), "70");
    for (int r : {1, 2, 4}) EXPECT_EQ(f.FG9.cellBackColor(r, 0), VerdePuro) << r;
    EXPECT_TRUE(f.FG9.cellBold(1, 12));

    RiepilogoEsiti fG7(f.fG7, "#.0");
    fG7.prepara({"", "Quant", "Percento"}, {"1", "2", "Q-2", "Q-3", "Q-4", "Cicli", "Pos", "Neg"});
    riepilogaElencoAccorpato(fG7, f.FG9, 4);
    EXPECT_EQ(f.riga(f.fG7, 0, 0, 2), (QStringList{"", "Quant", "Percento"}));
    // Three of four cycles have an ambata, giving 75.0; no ambo or quartina appears. Q-3 and Q-4
    // print no count yet still show ".0".
    const QStringList quante = {"3", "0", "0", "", "", "4", "3", "1"};
    const QStringList quote = {"75.0", ".0", ".0", ".0", ".0", "", "75.0", "25.0"};
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(f.fG7.textMatrix(r, 1), quante[r - 1]) << r;
        EXPECT_EQ(f.fG7.textMatrix(r, 2), quote[r - 1]) << r;
        EXPECT_TRUE(f.fG7.cellBold(r, 1)) << r;
    }
    EXPECT_EQ(f.fG7.cellBarPercent(1, 2), 75);
    EXPECT_EQ(f.fG7.cellBarColor(1, 2), ColoreVerdeScuro);
    EXPECT_EQ(f.fG7.cellBarColor(7, 2), VerdePuro);
    EXPECT_EQ(f.fG7.cellBarColor(8, 2), RossoPuro);
    EXPECT_EQ(f.fG7.cellBarPercent(8, 2), 25);
    EXPECT_EQ(f.fG7.cellBarPercent(6, 2), 0);

    // Before any search there are no cycles to divide by: counts only.
    riepilogaElencoAccorpato(fG7, f.FG9, 0);
    EXPECT_EQ(f.fG7.textMatrix(7, 1), "3");
    EXPECT_EQ(f.fG7.textMatrix(7, 2), "");
}

TEST(StatisticaGriglie, UltimeNegative)
{
    Finestra f;
    RiepilogoEsiti FgSt1(f.FgSt1, "#.0");
    FgSt1.prepara({"", "Valore", "Percentuale"}, {"N° Cicli", "Positivi", "Negativi"});
    // Archive, cycle grid, 4 cycles and 3 colpi. NienteSenzaRicercaOFormula passes 0 and 0 to mean
    // no search was made.
    const ContestoAnalisi x{f.a, f.FgX, 4, 3, 16};
    // Zero or a negative n marks every formula. n = 1 marks neither, because the cycle in FgX row
    // 1 is positive for both. n = 4 marks neither, because not all four cycles are negative for
    // either formula.
    struct { int n; bool rosso1, rosso2; } casi[] = {{0, true, true}, {1, false, false}, {-5, true, true}, {4, false, false}};
    for (auto c : casi) {
        preparaUltimeNegative(f.FgY);
        // The return stays 2, one for each formula row, whatever n is; the blank row 3 is skipped.
        EXPECT_EQ(evidenziaUltimeNegative(x, f.FgY, c.n, f.Fg1, FgSt1), 2);
        EXPECT_EQ(f.FgY.cellBackColor(1, 1) == RossoPuro, c.rosso1) << c.n;
        EXPECT_EQ(f.FgY.cellBackColor(2, 1) == RossoPuro, c.rosso2) << c.n;
        EXPECT_EQ(f.FgY.cellBackColor(3, 1), ColoreGialloMedio);   // no formula there
    }
    // The statistics of the last formula stay on view.
    EXPECT_EQ(f.Fg1.textMatrix(1, 6), "20");
    // B is positive in cycles 1 and 2 only: 2 of 4, which gives 50.0.
    EXPECT_EQ(f.FgSt1.textMatrix(2, 1), "2");
    EXPECT_EQ(f.FgSt1.textMatrix(2, 2), "50.0");

    // Cycle 3 is negative for both: with the latest cycles read from the third on, n = 1 marks.
    Grid FgX;
    tabellaCicli(FgX);
    // The check starts from FgX row 1, so copying cycle 3's row there makes the first cycle read
    // negative for both formulas.
    for (int c = 0; c < 8; ++c) FgX.setTextMatrix(1, c, f.FgX.textMatrix(3, c));
    preparaUltimeNegative(f.FgY);
    evidenziaUltimeNegative({f.a, FgX, 4, 3, 16}, f.FgY, 1, f.Fg1, FgSt1);
    EXPECT_EQ(f.FgY.cellBackColor(1, 1), RossoPuro);
    EXPECT_EQ(f.FgY.cellBackColor(2, 1), RossoPuro);
}

TEST(StatisticaGriglie, RispostaAlNumeroDiNegative)
{
    // The answer is trimmed and rounded half to even (2.5 to 2, 3.5 to 4). Values above 32767 or
    // below −32768 are rejected, as are empty text, words, trailing letters, infinities, NaN and a
    // cancelled prompt (nullopt).
    struct { std::optional<QString> risposta; std::optional<int> atteso; } casi[] = {
        {"3", 3}, {" 2 ", 2}, {"2.5", 2}, {"3.5", 4}, {"-1", -1}, {"0", 0}, {"32767", 32767},
        {"32768", std::nullopt}, {"-32769", std::nullopt}, {"", std::nullopt}, {"tre", std::nullopt},
        {"3abc", std::nullopt}, {std::nullopt, std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
    };
    for (const auto &c : casi) EXPECT_EQ(leggiNumeroNegative(c.risposta), c.atteso) << c.risposta.value_or("<annulla>").toStdString();
}

TEST(StatisticaGriglie, NienteSenzaRicercaOFormula)
{
    Finestra f;
    RiepilogoEsiti FgSt1(f.FgSt1, "#.0");
    f.Fg1.setRows(50);
    f.Fg1.setTextMatrix(1, 1, "prima");
    EXPECT_FALSE(mostraStatisticaFormula({f.a, f.FgX, 0, 0, 16}, f.FgY, 1, f.Fg1, FgSt1));  // no search
    EXPECT_FALSE(mostraStatisticaFormula({f.a, f.FgX, 4, 3, 16}, f.FgY, 3, f.Fg1, FgSt1));  // empty row
    EXPECT_FALSE(mostraStatisticaFormula({f.a, f.FgX, 4, 3, 16}, f.FgY, 0, f.Fg1, FgSt1));
    // Each refusal leaves Fg1 exactly as it was, text and row count alike.
    EXPECT_EQ(f.Fg1.textMatrix(1, 1), "prima");
    EXPECT_EQ(f.Fg1.rows(), 50);
    EXPECT_FALSE(dettaglioCoppia({f.a, f.FgX, 4, 3, 16}, f.FgY, 0, 0, f.Fg1, f.Fg3));
    EXPECT_TRUE(mostraStatisticaFormula({f.a, f.FgX, 4, 3, 16}, f.FgY, 1, f.Fg1, FgSt1));
    // Header plus four cycles replaces the 50 preset rows.
    EXPECT_EQ(f.Fg1.rows(), 5);

    Grid FgC;
    int massimo = -1, ultimo = -1;
    Grid vuoto;
    vuoto.setFormatString("  |R1||E1|Val|Op|R2|r|R3|r|P1  |P2  |AAA|AB1|AB2|ABQ|1   |AB1|AB2|Q   |S Rit|UP");
    vuoto.setRows(50);
    accoppiaElenco({f.a, f.FgX, 0, 0, 16}, vuoto, FgC, [&](int m) { massimo = m; }, [&](int v) { ultimo = v; });
    // With nothing to pair, only the header row remains. The maximum callback still receives 1,
    // while the progress callback is never called.
    EXPECT_EQ(FgC.rows(), 1);
    EXPECT_EQ(massimo, 1);
    EXPECT_EQ(ultimo, -1);
}
