// "Elabora numero": a number of the cycle table, or a pair or triple of the best list, verified
// cycle by cycle into Fg1; the number's hits tallied into the outcome tables.
#include "ArchivioCicli.h"
#include "FinestraCiclo2.h"

class ElaboraNumero : public FinestraCiclo2
{
protected:
    void SetUp() override
    {
        FinestraCiclo2::SetUp();
        apri(archivioCinque());
        imposta(15, 2, 0, 3);
        ruote({BA, NA});
        f->Command12_Click();
    }
    void numero(int n)
    {
        clic(paginaNumeri()->FgCicli, 2, n + 3);
        premi("Command1");
    }
};

TEST_F(ElaboraNumero, UnNumeroCicloPerCiclo)
{
    struct { int n; std::vector<RigaVerifica> righe; int esiti, positivi; QString quota; } casi[] = {
        // 1 on Napoli in draw 4, on Bari in draw 2, on Bari in draw 1 (draw 0 of cycle 3 is none).
        {1, {{"1", {{NA, "1"}}, "1"}, {"1", {{BA, "1"}}, "1"}, {"2", {{BA, "1"}}, "1"}}, 3, 3, "100.0"},
        // 2 on both wheels of draw 2: two hits in one cycle.
        {2, {{"1", {{BA, "2"}}, "1"}, {"1", {{BA, "2"}, {NA, "2"}}, "1"}, {"2", {{BA, "2"}}, "1"}}, 4, 3, "100.0"},
        // 60 in draw 4: the first draw of cycle 1's window, the last ("Colpi" 3) of cycle 2's.
        {60, {{"1", {{BA, "60"}}, "1"}, {"3", {{BA, "60"}}, "1"}, {"", {}, ""}}, 2, 2, "66.7"},
        {90, {{"", {}, ""}, {"", {}, ""}, {"", {}, ""}}, 0, 0, "0.0"},
    };
    for (const auto &c : casi) {
        const std::string caso = "numero " + std::to_string(c.n);
        numero(c.n);
        ASSERT_EQ(f->Fg1->rows(), 4) << caso;
        const QString cicli[3][4] = {{"1", "4", "5", "6"}, {"2", "2", "3", "4"}, {"3", "0", "1", "2"}};
        for (int r = 1; r <= 3; ++r) {
            for (int col = 0; col < 4; ++col) EXPECT_EQ(testo(f->Fg1, r, col), cicli[r - 1][col]);
            EXPECT_EQ(fondo(f->Fg1, r, 1), ColoreVerdeChiaro);
            EXPECT_EQ(fondo(f->Fg1, r, 3), ColoreGialloChiaro);
            controllaRiga(f->Fg1, r, c.righe[r - 1], caso);
        }
        EXPECT_EQ(f->Esiti[1][1], c.esiti) << caso;
        EXPECT_EQ(f->CicliPositivi, c.positivi) << caso;
        EXPECT_EQ(testo(f->FgStat, 1, 1), c.esiti ? QString::number(c.esiti) : QString()) << caso;
        EXPECT_EQ(testo(f->FgStat, 1, 2), "");
        EXPECT_EQ(testo(f->FgStat2, 2, 1), QString::number(c.positivi));
        EXPECT_EQ(testo(f->FgStat2, 2, 2), c.quota) << caso;
    }
}

TEST_F(ElaboraNumero, LeRuoteEPosizioniSonoQuelleDelRilevamento)
{
    ruote({NA});
    posizioni({1});
    numero(1);   // still Bari and Napoli, every position
    controllaRiga(f->Fg1, 2, {"1", {{BA, "1"}}, "1"}, "ruote del rilevamento");
    f->Command12_Click();
    numero(1);   // now Napoli, first position: 1 at Napoli's first place in draw 3
    controllaRiga(f->Fg1, 1, {"", {}, ""}, "Napoli prima posizione");
    controllaRiga(f->Fg1, 2, {"2", {{NA, "1"}}, "1"}, "Napoli prima posizione");
}

TEST_F(ElaboraNumero, SenzaColonnaDiNumeroOSenzaRigaNonFaNulla)
{
    numero(1);
    const QString prima = testo(f->Fg1, 1, 10);
    for (int c = 0; c < 4; ++c) {
        clic(paginaNumeri()->FgCicli, 2, c);
        paginaNumeri()->Command1_Click();
        EXPECT_EQ(f->Fg1->rows(), 4);
        EXPECT_EQ(testo(f->Fg1, 1, 10), prima);
        EXPECT_EQ(testo(f->FgStat, 1, 1), "3");
    }
    // Double clicking a cell is a click, then the verification of its number.
    clic(paginaNumeri()->FgCicli, 3, 60 + 3);
    paginaNumeri()->FgCicli_Click();
    paginaNumeri()->FgCicli_DblClick();
    EXPECT_EQ(testo(f->Fg1, 2, 4), "3");
    EXPECT_EQ(paginaNumeri()->Label16->text(), "60");
}

TEST_F(ElaboraNumero, CoppieETerneDallElencoDeiMigliori)
{
    f->Esiti = {};
    f->Esiti[1][1] = 9;
    f->CicliPositivi = 1;
    f->CalcolaEsiti();   // what an earlier verification showed stays

    // An empty row of the list (its design rows before any ranking) verifies no number.
    clic(paginaNumeri()->FgX, 5, 0);
    premi("Command2");
    ASSERT_EQ(f->Fg1->rows(), 4);
    for (int r = 1; r <= 3; ++r) controllaRiga(f->Fg1, r, {"", {}, ""}, "riga vuota");

    premi("Command5");   // pairs: (1, 2) covers all three cycles and comes first
    ASSERT_EQ(testo(paginaNumeri()->FgX, 1, 0), "1");
    ASSERT_EQ(testo(paginaNumeri()->FgX, 1, 1), "2");
    clic(paginaNumeri()->FgX, 1, 0);
    paginaNumeri()->FgX_Click();
    paginaNumeri()->FgX_DblClick();
    controllaRiga(f->Fg1, 1, {"1", {{BA, "2"}, {NA, "1"}}, "11"}, "coppia");
    controllaRiga(f->Fg1, 2, {"1", {{BA, "1-2"}, {NA, "2"}}, "21"}, "coppia");
    controllaRiga(f->Fg1, 3, {"2", {{BA, "1-2"}}, "2"}, "coppia");

    premi("Command6");   // triples: (1, 2, 3), all three on Bari in draw 1
    ASSERT_EQ(testo(paginaNumeri()->FgX, 1, 2), "3");
    clic(paginaNumeri()->FgX, 1, 0);
    premi("Command2");
    controllaRiga(f->Fg1, 1, {"1", {{BA, "2"}, {NA, "1"}}, "11"}, "terna");
    controllaRiga(f->Fg1, 3, {"2", {{BA, "1-2-3"}}, "3"}, "terna");

    // The outcome tables are the earlier verification's.
    EXPECT_EQ(testo(f->FgStat, 1, 1), "9");
    EXPECT_EQ(testo(f->FgStat2, 2, 1), "1");
}

// Before the first "RILEVA CICLI" the 49 empty rows are 49 cycles of no draw: all negative.
TEST_F(FinestraCiclo2, ElaboraPrimaDelRilevamento)
{
    apri(archivioCinque());
    clic(paginaNumeri()->FgCicli, 1, 10);
    paginaNumeri()->Command1_Click();
    ASSERT_EQ(f->Fg1->rows(), 50);
    EXPECT_EQ(testo(f->Fg1, 49, 4), "");
    EXPECT_EQ(testo(f->FgStat2, 1, 1), "49");
    EXPECT_EQ(testo(f->FgStat2, 3, 1), "49");
    EXPECT_EQ(testo(f->FgStat2, 3, 2), "100.0");
}
