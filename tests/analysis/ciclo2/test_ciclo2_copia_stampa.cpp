// The copy and print buttons of the window: each copies or prints its own grid.
#include "ArchivioCicli.h"
#include "FinestraCiclo2.h"
#include "platform/Servizi.h"
#include "platform/Stampante.h"
#include "ui/CopiaStampaTabella.h"
#include <QFile>
#include <functional>

using namespace piattaforma;

// Copies are checked cell by cell against each grid's own text, so the grids must be filled first
// by a cycle detection on the five-draw archive with Bari chosen.
TEST_F(FinestraCiclo2, OgniPulsanteCopiaLaSuaTabella)
{
    apri(archivioCinque());
    imposta(15, 2, 0, 3);
    f->Command12_Click();
    clic(paginaNumeri()->FgCicli, 1, 2 + 3);
    paginaNumeri()->Command1_Click();
    struct { const char *pulsante; std::function<void()> premi; const Grid *griglia; } casi[] = {
        {"Command32", [&] { paginaNumeri()->Command32_Click(); }, paginaNumeri()->FgCicli},
        {"Command33", [&] { f->Command33_Click(); }, f->Fg1},
        {"Command35", [&] { paginaQuantita()->Command35_Click(); }, paginaQuantita()->FgMax},
        {"Command36", [&] { paginaAmbetti()->Command36_Click(); }, paginaAmbetti()->FgY},
        {"Command37", [&] { paginaAmbate()->Command37_Click(); }, paginaAmbate()->FgAA},
        {"Command39", [&] { paginaAmbate()->Command39_Click(); }, paginaAmbate()->FgH},
    };
    // Each case finds its button by object name and checks its tooltip before the press.
    for (const auto &c : casi) {
        auto *b = f->findChild<CopiaTabella *>(c.pulsante);
        ASSERT_NE(b, nullptr) << c.pulsante;
        EXPECT_EQ(b->toolTip(), "Copia tabella");
        // A known text is put on the clipboard first, so a press that copied nothing would fail
        // the row count instead of reading an older copy.
        Appunti::impostaTesto("altro");
        c.premi();
        // Splitting on newlines must give exactly one piece per grid row, header row included, so
        // the copy has no trailing line break.
        const QStringList righe = Appunti::testo().split('\n');
        ASSERT_EQ(righe.size(), c.griglia->rows()) << c.pulsante;
        for (int r = 0; r < c.griglia->rows(); ++r) {
            const QStringList celle = righe[r].split('\t');
            ASSERT_EQ(celle.size(), c.griglia->cols()) << c.pulsante;
            for (int k = 0; k < c.griglia->cols(); ++k)
                EXPECT_EQ(celle[k], testo(c.griglia, r, k)) << c.pulsante << ' ' << r << ',' << k;
        }
    }
    // What the user sees copied from the cycle table: its header, then cycle 1.
    paginaNumeri()->Command32_Click();
    const QStringList righe = Appunti::testo().split('\n');
    // The header cells keep their trailing spaces as the grid holds them, and 2 is the marked
    // number clicked above.
    EXPECT_TRUE(righe[0].startsWith("N C\tInizio \tFine   \tGioco \t1\t2\t3\t"));
    EXPECT_TRUE(righe[1].startsWith("1\t4\t5\t6\t\t1\t\t"));
    // Via the button itself, as a press does.
    Appunti::impostaTesto("altro");
    // This goes through the button widget rather than the slot, so the signal connection is tested
    // too.
    premi("Command33");
    EXPECT_TRUE(Appunti::testo().startsWith(QString::fromUtf8("N° C\tInizio\t")));
}

TEST_F(FinestraCiclo2, LaStampaHaIlTitoloDellEstrazioneEDelleRuote)
{
    apri(archivioCinque());
    f->FgR->scegli(NA, true);
    f->FgR->scegli(VE, true);
    auto *fg1 = f->findChild<StampaTabella *>("Command34");
    auto *fgAA = f->findChild<StampaTabella *>("Command38");
    ASSERT_TRUE(fg1 && fgAA);
    EXPECT_EQ(fg1->toolTip(), "Stampa tabella");
    // Bari appears in the title beside the two wheels chosen here, and both print buttons share
    // one title.
    EXPECT_EQ(fg1->titolo(), "Estrazione: 5 12/01/2023   Ruote gioco    BA  NA  VE");
    EXPECT_EQ(fgAA->titolo(), fg1->titolo());

    QTemporaryDir pdf;
    const std::pair<const char *, std::function<void()>> stampe[] = {
        {"fg1.pdf", [&] { f->Command34_Click(); }},
        {"fgaa.pdf", [&] { paginaAmbate()->Command38_Click(); }},
    };
    for (const auto &[nome, premi] : stampe) {
        const QString file = pdf.filePath(nome);
        // Printing goes to a PDF file for each press, then the routing is reset before the file is
        // read.
        Stampante::stampaSuPdf(file);
        premi();
        Stampante::stampaSuPdf(QString());
        QFile stampa(file);
        ASSERT_TRUE(stampa.open(QIODevice::ReadOnly)) << nome;
        // A PDF file starts with the bytes %PDF.
        EXPECT_TRUE(stampa.read(5).startsWith("%PDF")) << nome;
    }
}
