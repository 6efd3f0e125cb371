/*
 * Implements the "Serie e ambetti" page: it builds the page's widgets, wires them to their
 * handlers and runs the page's three checks on the parent window's shared state. Clicks on the
 * board Fg90 allow at most ten yellow numbers, and each accepted click rebuilds FgN and their
 * ambetti in Fg91 through ConfiguraAMbetti. "VERIFICA AMBETTI" and "Controllo sfaldamenti ambetti"
 * read the ambetti back from Fg91 and list the hits in FgY. "VERIFICA SERIE" packs FgN into one
 * formation and writes the result into the window's Fg1. Each check runs only while a row of the
 * page "Numeri" is current, and each resets the window's Esiti and CicliPositivi before it counts.
 */
#include "analysis/ciclo2/Ciclo2Ambetti.h"
#include "analysis/ciclo2/Ambetti.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/ciclo2/GriglieCiclo2.h"
#include "analysis/ciclo2/Ciclo2Ambate.h"
#include "analysis/ciclo2/Ciclo2Numeri.h"
#include "analysis/ciclo2/Formazioni2.h"
#include "core/Colori.h"
#include "ui/Principale.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "ui/CopiaStampaTabella.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/TabelloneNumeri.h"
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

using namespace piattaforma;

namespace ciclo2 {

namespace {

// Cap on the board's marks: clicks pass it to commutaEntro, and ConfiguraAMbetti cuts any extra
// marks made by code.
constexpr int MassimoScelti = 10;

// Columns of FgY.
enum ColonneFgY { NC, Inizio, DataInizio, Fine, DataFine, Gioco, DataGioco, Colpo, RuotaY, N1, N2 };

// The ambetti as Fg91 holds them now ("N1" and "N2" of every row).
std::vector<Ambetto> leggiAmbetti(const Grid &Fg91)
{
    std::vector<Ambetto> ambetti;
    // Only N1 and N2 are read; primo and secondo stay 0. Element k comes from row k+1, so the
    // ambetto index a hit carries points back into this same vector.
    for (int r = 1; r < Fg91.rows(); ++r) ambetti.push_back({0, 0, interoCella(Fg91, r, 2), interoCella(Fg91, r, 3)});
    return ambetti;
}

// A hit in FgY: colpo, wheel, the two numbers.
void scriviColpoAmbetto(Grid &FgY, int riga, const ColpoAmbetto &c, const Ambetto &a)
{
    FgY.setTextMatrix(riga, Colpo, testoIntero(c.colpo));
    // The wheel index of the hit selects its abbreviation in SigleRuote.
    FgY.setTextMatrix(riga, RuotaY, SigleRuote[size_t(c.ruota)]);
    FgY.setTextMatrix(riga, N1, testoIntero(a.n1));
    FgY.setTextMatrix(riga, N2, testoIntero(a.n2));
}

// The colours of FgY's rows: the cycle's three draws in their colours, the wheel and the numbers
// in bold, the numbers on `numeri`.
void coloraFgY(Grid &FgY, Colore numeri)
{
    const int ultima = FgY.rows() - 1;
    // With only the header row there is no range to colour, so the range calls below are skipped.
    if (ultima < 1) return;
    FgY.setRangeBackColor(1, N1, ultima, N2, numeri);
    FgY.setRangeBold(1, RuotaY, ultima, N2, true);
    // Each draw column is coloured together with the date column that follows it in the enum.
    FgY.setRangeBackColor(1, Inizio, ultima, DataInizio, ColoreVerdeChiaro);
    FgY.setRangeBackColor(1, Fine, ultima, DataFine, ColoreGialloChiaro);
    FgY.setRangeBackColor(1, Gioco, ultima, DataGioco, ColoreAzzurroChiaro);
}

} // namespace

Ciclo2Ambetti::Ciclo2Ambetti(Ciclo2 &finestra, QWidget *parent) : QWidget(parent), finestra(finestra)
{
    Command43 = figura(this, "Command43", QStyle::SP_MessageBoxQuestion, "Apre la guida", 17790, 390);
    Fg91 = griglia(this, "Fg91", 5850, 420, 2235, 5805, 50, 4, 1, 1, " Prog |Coppia|N1  |N2  ");
    FgY = griglia(this, "FgY", 8430, 420, 7095, 5775, 50, 11, 1, 0,
                  QString::fromUtf8("N° C|Inizio|Data inizio    |Fine  |Data fine      |Gioco |"
                                    "Data gioco    |Colpo|Ruota|N1  |N2  "));
    Command36 = posa(new CopiaTabella(FgY), this, "Command36", 15570, 420, 375, 345);
    Fg90 = tabellone(this, "Fg90", 120, 450, 4065, 2565);
    FgN = griglia(this, "FgN", 4530, 450, 1005, 2655, 11, 2, 1, 1, "Prog|Num");
    inGrassetto(FgN);
    Command30 = figura(this, "Command30", QStyle::SP_ArrowForward, "Copia numeri in selezione", 3300,
                       3090, 375, 375);
    Command9 = figura(this, "Command9", QStyle::SP_DialogResetButton, QString(), 3810, 3090, 375, 375);
    Command4 = pulsante(this, "Command4", "VERIFICA AMBETTI", 150, 3750, 2745, 525);
    Command41 = figura(this, "Command41", QStyle::SP_FileDialogContentsView,
                       "Controllo sfaldamenti ambetti", 3030, 3750, 555, 525);
    finestra.Label4[3] = etichetta(this, "Label4_3", "Sorte", 3030, 4350, 525, 165);
    Command7 = pulsante(this, "Command7", "VERIFICA SERIE", 150, 4410, 2745, 525);
    for (QPushButton *b : {Command4, Command7}) grassetto(b);
    Command60 = figura(this, "Command60", QStyle::SP_ArrowDown, QString(), 4530, 4410, 375, 375);
    Comboss = posa(new ParametriCiclo, this, "Comboss", 3000, 4560, 675, 315);

    // Each button is paired with its handler and connected in one loop.
    for (auto [b, h] : std::initializer_list<std::pair<QPushButton *, void (Ciclo2Ambetti::*)()>>{
             {Command4, &Ciclo2Ambetti::Command4_Click},   {Command41, &Ciclo2Ambetti::Command41_Click},
             {Command7, &Ciclo2Ambetti::Command7_Click},   {Command30, &Ciclo2Ambetti::Command30_Click},
             {Command9, &Ciclo2Ambetti::Command9_Click},   {Command60, &Ciclo2Ambetti::Command60_Click},
             {Command43, &Ciclo2Ambetti::Command43_Click},
         })
        connect(b, &QPushButton::clicked, this, h);
    connect(Fg90, &Grid::clicked, this, &Ciclo2Ambetti::Fg90_Click);
}

void Ciclo2Ambetti::carica()
{
    Fg90->riempi(false);
    for (Grid *g : {static_cast<Grid *>(Fg90), Fg91, FgY}) centraColonne(g);
    Comboss->riempi(1, 5);
    Comboss->scegli(1);
}

// Row 0 of FgX is its header, so a current row of 1 or more is a real formation.
bool Ciclo2Ambetti::formazioneCorrente() const { return finestra.paginaNumeri()->FgX->row() >= 1; }

// ---- The board, the chosen numbers and their ambetti ----

void Ciclo2Ambetti::Fg90_Click()
{
    // The lists are rebuilt only when commutaEntro reports that the click took effect.
    if (!Fg90->commutaEntro(ColoreGiallo, MassimoScelti, true)) return;
    Command60_Click();
}

void Ciclo2Ambetti::Command60_Click() { ConfiguraAMbetti(); }

void Ciclo2Ambetti::ConfiguraAMbetti()
{
    std::vector<int> scelti = Fg90->scelti(ColoreGiallo);
    // More than ten marks (set by code, as a hand-over of more numbers would): the first ten are
    // used and the board shows just those, so that it works on as after any other choice.
    const bool troppi = int(scelti.size()) > MassimoScelti;
    if (troppi) {
        // Example: with twelve marks, entries 10 and 11 are turned white and the vector keeps only
        // the first ten.
        for (size_t i = MassimoScelti; i < scelti.size(); ++i) Fg90->segna(scelti[i], Bianco, false);
        scelti.resize(MassimoScelti);
    }
    {
        Grid::Batch lotto(*FgN);
        // Shrinking to the header before growing leaves no row of the previous list in place.
        FgN->setRows(1);
        FgN->setRows(1 + int(scelti.size()));
        for (int i = 0; i < int(scelti.size()); ++i) {
            FgN->setTextMatrix(i + 1, 0, testoIntero(i + 1));
            FgN->setTextMatrix(i + 1, 1, testoIntero(scelti[size_t(i)]));
        }
    }
    // The order of this vector is the order of Fg91's rows, which the verifications later read
    // back by index.
    const std::vector<Ambetto> ambetti = costruisciAmbetti(scelti);
    {
        Grid::Batch lotto(*Fg91);
        Fg91->setRows(1);
        Fg91->setRows(1 + int(ambetti.size()));
        for (int k = 0; k < int(ambetti.size()); ++k) {
            const Ambetto &a = ambetti[size_t(k)];
            Fg91->setTextMatrix(k + 1, 0, testoIntero(k + 1));
            // "Coppia" shows primo-secondo as text, while N1 and N2 hold the two numbers the
            // checks use.
            Fg91->setTextMatrix(k + 1, 1, testoIntero(a.primo) + '-' + testoIntero(a.secondo));
            Fg91->setTextMatrix(k + 1, 2, testoIntero(a.n1));
            Fg91->setTextMatrix(k + 1, 3, testoIntero(a.n2));
        }
        // An empty list has no rows to format.
        if (!ambetti.empty()) {
            const int ultima = int(ambetti.size());
            Fg91->setRangeBold(1, 2, ultima, 3, true);
            Fg91->setRangeBackColor(1, 2, ultima, 3, ColoreGialloMedio);
        }
    }
    // The warning comes after both grids already show the trimmed list.
    if (troppi)
        dialoghi().messaggio(&finestra,
                             QString::fromUtf8("Attenzione, sono segnati più di dieci numeri: si usano "
                                               "solo i primi dieci."),
                             "Avviso", IconaMessaggio::Esclamazione);
}

void Ciclo2Ambetti::Command9_Click()
{
    // With Fg91 emptied, later checks have no ambetti to look for.
    Fg90->pulisci();
    FgN->setRows(1);
    Fg91->setRows(1);
}

void Ciclo2Ambetti::Command30_Click()
{
    // The board's marks go to the "Ambate + abbinamenti" page, and the tab switches to it.
    Ciclo2Ambate &ambate = *finestra.paginaAmbate();
    ambate.copiaTabellone(*Fg90);
    finestra.SSTab2->setCurrentWidget(&ambate);
}

// ---- VERIFICA AMBETTI ----

void Ciclo2Ambetti::Command4_Click()
{
    Ciclo2 &f = finestra;
    // Without a current formation the page keeps everything as it was, FgY included.
    if (!formazioneCorrente()) return;
    f.ResetElementi();
    FgY->setRows(1);
    f.Esiti = {};
    f.CicliPositivi = 0;
    const std::vector<FinestraCiclo> cicli = f.cicliTabella();
    // The progress bar's maximum is the number of cycles, and verificaAmbetti advances it through
    // barraPrincipaleValore.
    barraPrincipaleMassimo(int(cicli.size()));
    const std::vector<Ambetto> ambetti = leggiAmbetti(*Fg91);
    const std::vector<std::vector<ColpoAmbetto>> colpi =
        verificaAmbetti(archivioInMemoria(), cicli, f.RuoteScelte, f.PosizioniScelte, ambetti,
                        barraPrincipaleValore);

    const ArchivioEstrazioni &a = archivioInMemoria();
    int righe = 1;
    // Each cycle takes one row per hit, or one row if it has none. Example: cycles with 0, 3 and 1
    // hits need 1 + 1 + 3 + 1 = 6 rows.
    for (const auto &c : colpi) righe += std::max<int>(1, int(c.size()));
    // Tens of thousands of rows at the largest settings: one fill, one model reset.
    Grid::Batch lotto(*FgY);
    FgY->setRows(righe);
    const Grid &FgCicli = f.tabellaCicli();
    int r = 1;
    for (int k = 0; k < int(cicli.size()); ++k) {
        // Cycle k is taken to be row k+1 of the cycle table, for both its number and its three
        // draws.
        const QString numero = FgCicli.textMatrix(k + 1, 0);
        FgY->setTextMatrix(r, NC, numero);
        // Columns i = 0, 1 and 2 map to Inizio/DataInizio, Fine/DataFine and Gioco/DataGioco. The
        // draw's text comes from the cycle table and its date from the archive.
        const int estremi[3] = {cicli[size_t(k)].inizio, cicli[size_t(k)].fine, cicli[size_t(k)].gioco};
        for (int i = 0; i < 3; ++i) {
            FgY->setTextMatrix(r, Inizio + 2 * i, FgCicli.textMatrix(k + 1, 1 + i));
            FgY->setTextMatrix(r, DataInizio + 2 * i, a.data(estremi[i]));
        }
        const std::vector<ColpoAmbetto> &ck = colpi[size_t(k)];
        for (int i = 0; i < int(ck.size()); ++i) {
            // The extra rows of a cycle repeat only its number; the draws and dates appear on its
            // first row alone.
            if (i > 0) FgY->setTextMatrix(r + i, NC, numero);
            scriviColpoAmbetto(*FgY, r + i, ck[size_t(i)], ambetti[size_t(ck[size_t(i)].ambetto)]);
        }
        if (!ck.empty()) {
            FgY->setRangeBackColor(r, NC, r + int(ck.size()) - 1, NC, ColoreVerde);
            // Every hit adds to Esiti[2][2], while CicliPositivi grows by one per positive cycle.
            // Example: 3 hits in one cycle give +3 and +1.
            f.Esiti[2][2] += int(ck.size());
            ++f.CicliPositivi;
        }
        // A cycle without hits still uses one row.
        r += std::max<int>(1, int(ck.size()));
    }
    coloraFgY(*FgY, ColoreArancioChiaro);
    // CalcolaEsiti runs after Esiti and CicliPositivi are complete.
    f.CalcolaEsiti();
}

// ---- VERIFICA SERIE ----

void Ciclo2Ambetti::Command7_Click()
{
    Ciclo2 &f = finestra;
    if (!formazioneCorrente()) return;
    f.ResetElementi();
    FormazioneGioco serie;
    serie.riga = 1;
    serie.sorte = Comboss->valore();
    serie.dimensione = FgN->rows() - 1;
    // FgN's numbers become bits of one mask, and the series' size is the number of FgN rows below
    // the header.
    for (int r = 1; r < FgN->rows(); ++r) serie.numeri |= bitNumero(interoCella(*FgN, r, 1));
    f.Esiti = {};
    f.CicliPositivi = 0;

    // A single formation goes in, so the hits of cycle k are all hits of the series.
    const std::vector<std::vector<ColpoFormazione>> colpi =
        verificaFormazioni(archivioInMemoria(), f.cicliTabella(), f.RuoteScelte, f.PosizioniScelte, {serie});
    Grid::Batch lotto(*f.Fg1);
    preparaVerifica(*f.Fg1, f.tabellaCicli());
    for (int k = 0; k < int(colpi.size()); ++k) {
        if (colpi[size_t(k)].empty()) continue;
        // The hit wheels of the cycle's first hit draw, each with the series' numbers drawn there.
        UscitaCiclo u;
        for (const ColpoFormazione &c : colpi[size_t(k)]) {
            u.estrazione = c.estrazione;
            u.colpo = c.colpo;
            for (int n : c.estratti)
                if (serie.numeri & bitNumero(n)) u.numeri[size_t(c.ruota)][size_t(u.quanti[size_t(c.ruota)]++)] = n;
            // Hits count only inside the Esiti table's bounds. Example: a series of 6 with 2
            // numbers out on a wheel adds 1 to Esiti[6][2].
            if (serie.dimensione <= 10 && c.qn <= 5) ++f.Esiti[size_t(serie.dimensione)][size_t(c.qn)];
        }
        // Row k+1 of Fg1 is cycle k, as laid out by preparaVerifica from the cycle table.
        scriviUscita(*f.Fg1, k + 1, u, sortiPerRuota(u), ColoreVerdeMedio);
        ++f.CicliPositivi;
    }
    chiudiVerifica(*f.Fg1);
    f.Fg1->autoSize(0, f.Fg1->cols() - 1);
    f.CalcolaEsiti();
}

// ---- Controllo sfaldamenti ambetti ----

void Ciclo2Ambetti::Command41_Click()
{
    Ciclo2 &f = finestra;
    if (!formazioneCorrente()) return;
    f.ResetElementi();
    FgY->setRows(1);
    // The "Colpi" draws after the reference draw of the last "RILEVA CICLI": cycle 1 ends "Salto"
    // draws before it. A table that lists no cycle has nothing to count from: nothing is examined.
    if (f.numeroCicliTabella() < 1) return;
    // Column 2 of the cycle table's first row is cycle 1's end. Example: end 9000, Salto 3 and
    // Colpi 10 give draws 9004 to 9013.
    const int fine = interoCella(f.tabellaCicli(), 1, 2);
    const std::vector<Ambetto> ambetti = leggiAmbetti(*Fg91);
    const std::vector<ColpoAmbetto> colpi =
        ambettiNelleEstrazioni(archivioInMemoria(), fine + f.Salto + 1, fine + f.Salto + f.NumeroColpi,
                               f.RuoteScelte, f.PosizioniScelte, ambetti);
    Grid::Batch lotto(*FgY);
    FgY->setRows(1 + int(colpi.size()));
    for (int i = 0; i < int(colpi.size()); ++i) {
        const ColpoAmbetto &c = colpi[size_t(i)];
        // A cyan NC cell marks a draw row, not a cycle row. The draw's number and date go into the
        // Inizio columns.
        FgY->setCellBackColor(i + 1, NC, Ciano);
        FgY->setTextMatrix(i + 1, Inizio, testoIntero(c.estrazione));
        FgY->setTextMatrix(i + 1, DataInizio, archivioInMemoria().data(c.estrazione));
        scriviColpoAmbetto(*FgY, i + 1, c, ambetti[size_t(c.ambetto)]);
    }
    coloraFgY(*FgY, ColoreAzzurroMedio);
}

// Pressing the copy control copies FgY.
void Ciclo2Ambetti::Command36_Click() { Command36->premi(); }
void Ciclo2Ambetti::Command43_Click() { finestra.aiuto(290); }

} // namespace ciclo2
