// Position picker, number board, copy and print buttons, as every window that owns one uses them.
#include "core/Colori.h"
#include "platform/Servizi.h"
#include "platform/Stampante.h"
#include "ui/CopiaStampaTabella.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include "ui/TabelloneNumeri.h"
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace piattaforma;

TEST(TabelloneNumeri, INumeriStannoInOrdineDiLetturaNelleDueForme)
{
    // In the 9 x 10 shape, n stands at ((n-1)/10, (n-1)%10), so 90 sits at (8, 9). In the 2 x 45
    // shape, n stands at ((n-1)/45, (n-1)%45), so 46 starts row 1 and 90 ends it at column 44.
    struct { FormaTabellone forma; int n, r, c; } casi[] = {
        {FormaTabellone::NoveDieci, 1, 0, 0},   {FormaTabellone::NoveDieci, 10, 0, 9},
        {FormaTabellone::NoveDieci, 11, 1, 0},  {FormaTabellone::NoveDieci, 90, 8, 9},
        {FormaTabellone::DueQuarantacinque, 45, 0, 44}, {FormaTabellone::DueQuarantacinque, 46, 1, 0},
        {FormaTabellone::DueQuarantacinque, 90, 1, 44},
    };
    for (auto c : casi) {
        TabelloneNumeri t(nullptr, c.forma);
        t.riempi();
        EXPECT_EQ(t.textMatrix(c.r, c.c), QString::number(c.n));
        EXPECT_EQ(t.numero(c.r, c.c), c.n);
        EXPECT_EQ(t.rigaDi(c.n), c.r);
        EXPECT_EQ(t.colonnaDi(c.n), c.c);
    }
}

TEST(TabelloneNumeri, SceltoSoloColColoreEsatto)
{
    TabelloneNumeri t;
    t.riempi();
    // Number 7 is marked with the third argument set, and its cell (0, 6) is then bold.
    t.segna(7, GialloPuro, true);
    t.segna(81, RGB(255, 255, 1));   // almost yellow is not chosen
    t.segna(90, GialloPuro);
    // Only the exact colour counts, so 81 is left out of the list.
    EXPECT_EQ(t.scelti(GialloPuro), (std::vector<int>{7, 90}));
    EXPECT_TRUE(t.cellBold(0, 6));
    // pulisci clears both colours and bold down to the last row, so 81's cell (8, 0) is white
    // again.
    t.pulisci();
    EXPECT_TRUE(t.scelti(GialloPuro).empty());
    EXPECT_FALSE(t.cellBold(0, 6));
    EXPECT_EQ(t.cellBackColor(8, 0), Bianco);
}

TEST(SelettorePosizioni, TutteScelteAlCaricoEUnClicCommuta)
{
    SelettorePosizioni s;
    // Position p is written in column p-1 of row 0, and every position starts chosen.
    s.scriviPosizioni();
    EXPECT_EQ(s.textMatrix(0, 4), "5");
    EXPECT_TRUE(s.cellBold(0, 0));
    for (int p = 1; p <= 5; ++p) EXPECT_TRUE(s.scelta(p)) << p;
    // commuta takes a column index: column 2 is position 3.
    s.commuta(2);
    EXPECT_FALSE(s.scelta(3));
    EXPECT_EQ(s.cellBackColor(0, 2), Bianco);
    // Only the exact selection colour counts as chosen, and a toggle from any other colour chooses
    // the cell.
    s.setCellBackColor(0, 0, ColoreVerdeScuro);   // another green is not chosen, and a click chooses it
    EXPECT_FALSE(s.scelta(1));
    s.commuta(0);
    EXPECT_TRUE(s.scelta(1));
    // Entry 0 matches no position and stays false; of positions 1..5, all but 3 are chosen, which
    // gives four.
    const auto scelte = s.posizioniScelte();
    EXPECT_FALSE(scelte[0]);
    EXPECT_EQ(std::count(scelte.begin(), scelte.end(), true), 4);
}

TEST(CopiaTabella, MetteNegliAppuntiOgniCellaConLIntestazione)
{
    Grid g;
    g.setRows(1);
    g.setCols(3);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setFormatString("N|A|B");
    // The button reads the grid on each click, so rows added after it was made are copied as well.
    CopiaTabella copia(&g);
    EXPECT_EQ(copia.toolTip(), "Copia tabella");
    Appunti::impostaTesto("vecchio");
    copia.click();
    EXPECT_EQ(Appunti::testo(), "N\tA\tB");   // only the header row
    g.setRows(3);
    g.setTextMatrix(1, 0, "1");
    g.setTextMatrix(2, 2, "x");
    g.setCellBackColor(1, 1, GialloPuro);
    copia.premi();
    // Rows are joined with newlines and cells with tabs. Empty cells stay as empty fields, and a
    // background colour adds nothing to the text.
    EXPECT_EQ(Appunti::testo(), "N\tA\tB\n1\t\t\n\t\tx");
}

TEST(StampaTabella, IlTitoloNominaLaRuotaInOrdineEStampa)
{
    Grid g;
    g.setRows(2);
    g.setCols(2);
    g.setTextMatrix(1, 1, "42");
    QLabel riferimento("6800 28/11/2023");
    SelettoreRuote ruote;
    ruote.scriviSigle();
    StampaTabella stampa(&g, &riferimento, &ruote);
    EXPECT_EQ(stampa.toolTip(), "Stampa tabella");
    EXPECT_EQ(stampa.titolo(), "Estrazione: 6800 28/11/2023   Ruote gioco  ");
    // Wheels come out in the grid's column order, not in the order they were chosen, each short
    // name after two spaces. The cell set to a near green just below is not counted.
    ruote.scegli(5, true);                                // Napoli chosen first, then Bari
    ruote.scegli(0, true);
    ruote.setCellBackColor(0, 9, RGB(0, 254, 0));          // not exactly the selection colour
    EXPECT_EQ(stampa.titolo(), "Estrazione: 6800 28/11/2023   Ruote gioco    BA  NA");

    QTemporaryDir cartella;
    const QString pdf = cartella.filePath("tabella.pdf");
    // Printing goes to this PDF file only around the click.
    Stampante::stampaSuPdf(pdf);
    stampa.click();
    Stampante::stampaSuPdf(QString());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only the start of the file is checked, since a PDF file begins with %PDF.
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}
