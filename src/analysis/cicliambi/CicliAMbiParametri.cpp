/*
 * The page "Parametri" of "Gli ambi nei cicli": the cycle table Fg2, the number board FgX and the
 * draws grid FgRuote. The list page's contaAmbi fills Fg2 through scriviTabellaCicli. Clicking a
 * cycle copies its draws on every wheel into FgRuote and hides the wheels not chosen, and
 * Evidenzia1 repaints the wheel bands and turns green every number chosen on FgX. carica must run
 * before any drill-down: it writes the wheel codes in the header, which Fg2_Click reads to tell
 * each column's wheel.
 */
#include "analysis/cicliambi/CicliAMbiParametri.h"
#include "analysis/cicliambi/CicliAMbi.h"
#include "analysis/cicliambi/PagineCicliAMbi.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Grid.h"
#include "ui/CommutaSelezione.h"
#include "ui/Disposizione.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

using namespace piattaforma;

namespace cicliambi {

namespace {

// The wheel blocks of the draws grid: wheel w, position p at column 4 + 5w + p - 1.
constexpr int PrimaColonnaRuote = 4;

// lround gives the nearest integer, so a cell value of 11.9999 reads as 12.
int intero(double v) { return int(std::lround(v)); }

} // namespace

CicliAMbiParametri::CicliAMbiParametri(CicliAMbi &finestra, QWidget *parent)
    : QWidget(parent), finestra(finestra)
{
    Fg2 = griglia(this, "Fg2", 150, inPagina(420), 4065, 8355, 1, 6, 1, 1,
                  "  |NC|Inizio|DataINizio|Fine|DataFine");
    connect(Fg2, &Grid::clicked, this, &CicliAMbiParametri::Fg2_Click);
    FgX = tabellone(this, "FgX", FormaTabellone::DueQuarantacinque, 4710, inPagina(450), 13515, 495, 300);
    connect(FgX, &Grid::clicked, this, &CicliAMbiParametri::FgX_Click);
    FgRuote = griglia(this, "FgRuote", 4290, inPagina(1020), 14265, 7725, 50, 59, 2, 1,
                      QString::fromUtf8("Prog|N° Est|Data Estrazione|"));
    FgRuote->setCols(59);
    FgRuote->setFrozenCols(2);   // index and date stay in view when the wheels scroll sideways
    Command16 = figura(finestra.SSTab1, "Command16", QStyle::SP_MessageBoxQuestion, "Apre la guida",
                       12000, 90);
    sullaLinguetta(finestra.SSTab1, 1, Command16);
    connect(Command16, &QPushButton::clicked, this, &CicliAMbiParametri::Command16_Click);
    Label11 = quadrato(this, "Label11", false, FgX, VerdePuro, Bianco, 18300, inPagina(570), 225);
}

void CicliAMbiParametri::carica()
{
    FgX->riempi();
    // Column 3, between the date and the first wheel block, is never written, so it stays hidden.
    FgRuote->setColHidden(3, true);
    // The header of the draws grid: each wheel's code over its five positions.
    {
        Grid::Batch lotto(*FgRuote);
        for (int w = 0; w < NumeroRuote; ++w)
            for (int p = 1; p <= 5; ++p) {
                // Example: wheel 1, position 3 is column 4 + 5 + 2 = 11.
                const int c = PrimaColonnaRuote + 5 * w + p - 1;
                FgRuote->setTextMatrix(0, c, SigleRuote[w]);
                FgRuote->setTextMatrix(1, c, QString::number(p));
                FgRuote->setColWidth(c, 300);
            }
        // Merging the fixed cells of row 0 lets each wheel's code span its five columns.
        FgRuote->setMergeCells(GridMerge::FixedOnly);
        FgRuote->setMergeRow(0, true);
        centraColonne(FgRuote);
        FgRuote->setRangeBold(0, PrimaColonnaRuote, 1, FgRuote->cols() - 1, true);
    }
}

// The board goes white; the numbers already painted in the draws grid stay until the next click.
void CicliAMbiParametri::Label11_Click() { Label11->premi(); }
void CicliAMbiParametri::Command16_Click() { finestra.aiuto(450); }

void CicliAMbiParametri::scriviTabellaCicli(const std::vector<CicloAmbi> &cicli)
{
    const ArchivioEstrazioni &a = archivioInMemoria();
    Grid::Batch lotto(*Fg2);
    Fg2->setRows(1);
    Fg2->setRows(int(cicli.size()) + 1);
    for (const CicloAmbi &c : cicli) {
        // Each cycle goes to the row of its own number, so cycle k lands on row k.
        const int r = c.numero;
        Fg2->setTextMatrix(r, 1, QString::number(c.numero));
        Fg2->setTextMatrix(r, 2, QString::number(c.inizio));
        Fg2->setTextMatrix(r, 3, a.data(c.inizio));
        Fg2->setTextMatrix(r, 4, QString::number(c.fine));
        Fg2->setTextMatrix(r, 5, a.data(c.fine));
    }
    Fg2->autoSize(0, Fg2->cols() - 1);
}

// ---- Cycle drill-down ----

void CicliAMbiParametri::Fg2_Click()
{
    const int r = Fg2->row();
    if (r < 1) return;
    // The wheels are reread from FgR, so the drill-down follows the current checks rather than
    // those of the last run.
    finestra.RuoteScelte = finestra.FgR->ruoteScelte();
    const int ultimaRiga = Fg2->rows() - 1, ultimaColonna = Fg2->cols() - 1;
    Fg2->setRangeBackColor(1, 1, ultimaRiga, ultimaColonna, Bianco);
    Fg2->setRangeBackColor(r, 1, r, ultimaColonna, ColoreArancioMedio);

    // A cycle reaching back before the archive is shown from index 0, as the cut lists it.
    const int prima = std::max(0, intero(Fg2->valueMatrix(r, 2)));
    const int ultima = intero(Fg2->valueMatrix(r, 4));
    const ArchivioEstrazioni &a = archivioInMemoria();
    {
        Grid::Batch lotto(*FgRuote);
        FgRuote->setRows(2);
        // Example: draws 100 to 108 give 9 rows, rows 2–10. If the end comes before the start,
        // only the header remains.
        FgRuote->setRows(2 + std::max(0, ultima - prima + 1));
        for (int d = prima; d <= ultima; ++d) {
            const int riga = d - prima + 2;
            FgRuote->setTextMatrix(riga, 0, QString::number(riga - 1));
            FgRuote->setTextMatrix(riga, 1, QString::number(d));
            FgRuote->setTextMatrix(riga, 2, a.data(d));
            for (int w = 0; w < NumeroRuote; ++w)
                for (int p = 1; p <= 5; ++p)
                    FgRuote->setTextMatrix(riga, PrimaColonnaRuote + 5 * w + p - 1,
                                           QString::number(a.numero(d, w, p)));
        }
        // Only the chosen wheels show; each column knows its wheel by the code over it.
        for (int c = PrimaColonnaRuote; c < FgRuote->cols(); ++c) {
            QString codice = FgRuote->textMatrix(0, c);
            // IndiceRuota is called for its effect on IndiceRuotaCorrente, which the next line
            // reads.
            IndiceRuota(codice);
            FgRuote->setColHidden(c, !finestra.RuoteScelte[size_t(IndiceRuotaCorrente.numero())]);
        }
    }
    Evidenzia1();
}

void CicliAMbiParametri::FgX_Click()
{
    CommutaSelezione(*FgX, VerdePuro);
    Evidenzia1();
}

void CicliAMbiParametri::Evidenzia1()
{
    NumeriEvidenziati.fill(false);
    const int ultimaRiga = FgRuote->rows() - 1, ultimaColonna = FgRuote->cols() - 1;
    Grid::Batch lotto(*FgRuote);
    // The data cells go white first, so greens from an earlier choice are cleared.
    FgRuote->setRangeBackColor(2, PrimaColonnaRuote, ultimaRiga, ultimaColonna, Bianco);
    // The visible wheels in alternate bands, the first light yellow.
    int visibili = 0;
    // Only whole five-column blocks count. The counter advances on shown wheels only, so the first
    // shown wheel is yellow even when earlier wheels are hidden.
    for (int c = PrimaColonnaRuote; c + 4 <= ultimaColonna; c += 5) {
        // A block's first column stands for the whole block; Fg2_Click hides all five together.
        if (FgRuote->colHidden(c)) continue;
        ++visibili;
        FgRuote->setRangeBackColor(1, c, ultimaRiga, c + 4, visibili % 2 ? ColoreGialloChiaro : Bianco);
    }
    for (int r = 0; r < FgX->righe(); ++r)
        for (int c = 0; c < FgX->colonne(); ++c)
            if (selezionata(*FgX, r, c, VerdePuro)) {
                const int n = intero(FgX->valueMatrix(r, c));
                if (n >= 0 && n < int(NumeriEvidenziati.size())) NumeriEvidenziati[size_t(n)] = true;
            }
    NumeriEvidenziati[0] = false;   // an archive 0 is no number
    for (int r = 2; r <= ultimaRiga; ++r)
        for (int c = PrimaColonnaRuote; c <= ultimaColonna; ++c) {
            // Zero and out-of-range values are skipped, so an empty or 0 cell never turns green.
            const int n = intero(FgRuote->valueMatrix(r, c));
            if (n > 0 && n < int(NumeriEvidenziati.size()) && NumeriEvidenziati[size_t(n)])
                FgRuote->setCellBackColor(r, c, VerdePuro);
        }
}

} // namespace cicliambi
