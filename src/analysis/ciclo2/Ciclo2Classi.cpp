/*
 * Implements the classes page: class counts per cycle (decades, cadences, figures), a chosen
 * class's members and ambi, and groups A, B and C. The D, C and F buttons count every class per
 * cycle into FgSerie and remember the kind and its size. Double-clicking a class cell then lists
 * its members in FgEl and its ambi in FgAmbi, so the kind must be counted first. The members can
 * be verified as one formation, sent to the ambetti page or copied into a group row of FgK1. The
 * groups are verified with the counts accepted in FgK2. Both verifications pass through
 * scriviVerifica, which fills the window's Fg1 and Esiti.
 */
#include "analysis/ciclo2/Ciclo2Classi.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/ciclo2/Ciclo2Ambetti.h"
#include "analysis/ciclo2/Classi2.h"
#include "analysis/ciclo2/Gruppi.h"
#include "core/Colori.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Grid.h"
#include "ui/CommutaSelezione.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace piattaforma;

namespace ciclo2 {

namespace {


// FgSerie: "N C", "Inizio", "Fine", "Gioco", then one column per class, 0 to 9.
constexpr int PrimaColonnaClassi = 4;
// FgAmbi's columns.
constexpr int ColonnaN1 = 1, ColonnaN2 = 2, ColonnaNE = 4, ColonnaRit = 5, ColonnaRU = 6;

// The number a cell holds, 0 for an empty cell or a text that is no number of the board.
int numeroCella(const Grid &g, int r, int c)
{
    // Callers treat 0 as "no number", so empty cells and cells outside the board are skipped the
    // same way.
    const int n = interoDaTesto(g.textMatrix(r, c));
    return n >= 1 && n <= 90 ? n : 0;
}

} // namespace

Ciclo2Classi::Ciclo2Classi(Ciclo2 &finestra, QWidget *parent) : QWidget(parent), finestra(finestra)
{
    FgSerie = griglia(this, "FgSerie", 60, 390, 6195, 5835, 50, 14, 1, 0,
                      "N C|Inizio |Fine |Gioco|0|1|2|3|4|5|6|7|8|9");
    // A class count reaches every draw of the longest window on every wheel.
    colonnePer(FgSerie, 4, 13, testoIntero(60 * NumeroRuote));
    Command3 = pulsante(this, "Command3", "D", 6360, 390, 645, 465);
    Command3->setToolTip("Decine");
    finestra.Label4[1] = etichetta(this, "Label4_1", "Sorte", 7260, 390, 525, 165);
    // FgEl has ten rows and no fixed row, so members are listed from row 0 and at most ten fit.
    FgEl = griglia(this, "FgEl", 8220, 390, 525, 3165, 10, 1, 0, 0);
    FgEl->setFontSize(12);
    FgEl->setFontBold(true);
    FgEl->setColWidth(0, 450);
    FgAmbi = griglia(this, "FgAmbi", 8970, 390, 2535, 5835, 50, 7, 1, 1,
                     "  |N1 |N2 |CC |NE |Rit    |RU   ");
    Command44 = figura(this, "Command44", QStyle::SP_MessageBoxQuestion, "Apre la guida", 17790, 390);
    FGK90 = tabellone(this, "FGK90", 12060, 420, 4065, 2565);
    Command46 = figura(this, "Command46", QStyle::SP_ArrowRight, "Aggiunge numero a riga selezionata",
                       16200, 420, 315, 315);
    ComboSorte = posa(new ParametriCiclo, this, "ComboSorte", 7230, 600, 675, 315);
    Command49 = figura(this, "Command49", QStyle::SP_DialogResetButton, QString(), 16200, 810, 315, 315);
    Command19 = pulsante(this, "Command19", "C", 6360, 990, 645, 465);
    Command19->setToolTip("Cadenze");
    Command20 = pulsante(this, "Command20", "F", 6360, 1590, 645, 465);
    Command20->setToolTip("Figure");
    for (QPushButton *b : {Command3, Command19, Command20}) grassetto(b);
    Command50 = figura(this, "Command50", QStyle::SP_BrowserReload,
                       "Copia numeri nella grid di selezione con reset", 12090, 3180, 315, 315);
    // Rows 1 to 3 are groups A, B and C; columns 1 to 10 are their places.
    FgK1 = griglia(this, "FgK1", 12090, 3540, 3825, 975, 4, 11, 1, 0, "|1|2|3|4|5|6|7|8|9|10");
    FgK1->setFontBold(true);
    FgK1->setTextMatrix(1, 0, "A");
    FgK1->setTextMatrix(2, 0, "B");
    FgK1->setTextMatrix(3, 0, "C");
    // Row g and column k of FgK2 say whether a count of k numbers is accepted for group g.
    // Command47 reads it in that form.
    FgK2 = griglia(this, "FgK2", 15960, 3540, 1545, 975, 4, 6, 1, 0, "0|1|2|3|4|5");
    FgK2->setFontBold(true);
    for (Grid *g : {FgK1, FgK2}) g->setScrollBars(GridScrollBars::None);
    for (int c = 0; c < 11; ++c) FgK1->setColWidth(c, c == 0 ? 315 : 330);
    for (int c = 0; c < 6; ++c) FgK2->setColWidth(c, 240);
    Command13 = figura(this, "Command13", QStyle::SP_ArrowForward, "Copia numeri in selezione", 8250,
                       3660, 495, 405);
    // Beside each row of accepted counts, a cyan square accepts every count and a white one none.
    auto quadrato = [&](const char *nome, bool tutti, int riga, int x, int y) {
        // Each square works on one row of FgK2, columns 0 to 5.
        auto *l = posa(new SelezionaTutte(tutti, FgK2, riga, 0, 5, Ciano, tutti ? Ciano : Bianco), this,
                       nome, x, y, 195, 195);
        l->setToolTip("Seleziona tutti");
        return l;
    };
    Label19 = quadrato("Label19", true, 1, 17550, 3810);
    Label22 = quadrato("Label22", false, 1, 17790, 3810);
    Label20 = quadrato("Label20", true, 2, 17550, 4050);
    Label23 = quadrato("Label23", false, 2, 17790, 4050);
    Command48 = figura(this, "Command48", QStyle::SP_ArrowRight, "Copia nella riga selezionata", 8250,
                       4260, 495, 405);
    Label21 = quadrato("Label21", true, 3, 17550, 4290);
    Label24 = quadrato("Label24", false, 3, 17790, 4290);
    Command47 = pulsante(this, "Command47", "VERIFICA", 16770, 5670, 1365, 495);
    Command29 = pulsante(this, "Command29", "VERIFICA", 6300, 5730, 1365, 495);
    for (QPushButton *b : {Command47, Command29}) grassetto(b);
    Command23 = pulsante(this, "Command23", "AMBI", 6300, 5130, 1365, 495);
    // This button is never shown; the members and ambi are listed through the double click on
    // FgSerie.
    Command23->hide();

    for (auto [b, h] : std::initializer_list<std::pair<QPushButton *, void (Ciclo2Classi::*)()>>{
             {Command3, &Ciclo2Classi::Command3_Click},   {Command19, &Ciclo2Classi::Command19_Click},
             {Command20, &Ciclo2Classi::Command20_Click}, {Command29, &Ciclo2Classi::Command29_Click},
             {Command13, &Ciclo2Classi::Command13_Click}, {Command48, &Ciclo2Classi::Command48_Click},
             {Command46, &Ciclo2Classi::Command46_Click}, {Command49, &Ciclo2Classi::Command49_Click},
             {Command50, &Ciclo2Classi::Command50_Click}, {Command47, &Ciclo2Classi::Command47_Click},
             {Command23, &Ciclo2Classi::Command23_Click}, {Command44, &Ciclo2Classi::Command44_Click},
         })
        connect(b, &QPushButton::clicked, this, h);
    // A click or double click on a header leaves the current cell where it was: it does nothing.
    connect(FgSerie, &Grid::doubleClicked, this, [this] {
        if (FgSerie->mouseRow() >= FgSerie->fixedRows()) FgSerie_DblClick();
    });
    connect(FGK90, &Grid::clicked, this, &Ciclo2Classi::FGK90_Click);
    connect(FgK1, &Grid::clicked, this, [this] {
        if (FgK1->mouseRow() >= FgK1->fixedRows()) FgK1_Click();
    });
    connect(FgK1, &Grid::doubleClicked, this, [this] {
        if (FgK1->mouseRow() >= FgK1->fixedRows()) FgK1_DblClick();
    });
    connect(FgK2, &Grid::clicked, this, [this] {
        if (FgK2->mouseRow() >= FgK2->fixedRows()) FgK2_Click();
    });
}

void Ciclo2Classi::carica()
{
    // Column 3, "CC", is never filled, and it stays hidden.
    FgAmbi->setColHidden(3, true);
    FGK90->riempi(false);
    for (Grid *g : {static_cast<Grid *>(FGK90), FgK1, FgEl, FgSerie}) centraColonne(g);
    ComboSorte->riempi(1, 5);
    ComboSorte->scegli(1);
    // Group A starts as the selected group, in yellow, next to the orange A, B and C labels.
    FgK1->setRangeBackColor(1, 1, 1, 10, ColoreGiallo);
    FgK1->setRangeBackColor(1, 0, 3, 0, ColoreArancioMedio);
}

// ---- Cadences, figures and decades per cycle ----

void Ciclo2Classi::Command3_Click() { contaClassiCicli("D"); }
void Ciclo2Classi::Command19_Click() { contaClassiCicli("C"); }
void Ciclo2Classi::Command20_Click() { contaClassiCicli("F"); }

void Ciclo2Classi::contaClassiCicli(const QString &tipo)
{
    // The kind is kept in TipoClasse so Command23 can find its rule again. Its size goes to
    // DimensioneClasse, which scriviVerifica uses as the Esiti row.
    const RegolaClasse &regola = *regolaClasse(tipo);
    TipoClasse = tipo;
    DimensioneClasse = regola.dimensione;
    // A kind without a class 0 (figures) or a class 9 (decades) hides its column.
    FgSerie->setColHidden(PrimaColonnaClassi + 9, regola.ultima < 9);
    FgSerie->setColHidden(PrimaColonnaClassi, regola.prima > 0);

    // The cycles are cut again from the lists and pickers, as "RILEVA CICLI" cuts them, and the
    // window's parameters follow.
    const std::vector<FinestraCiclo> cicli = finestra.leggiParametri();
    const int sorte = ComboSorte->valore();
    const std::vector<ConteggiClassi> conteggi =
        contaClassi(archivioInMemoria(), cicli, finestra.RuoteScelte, finestra.PosizioniScelte, regola, sorte);

    Grid::Batch lotto(*FgSerie);
    // Shrinking to the header first leaves no count of a previous kind in place.
    FgSerie->setRows(1);
    FgSerie->setRows(int(cicli.size()) + 1);
    std::array<bool, 10> inTutti;
    // Every class starts as present in all cycles, so with no cycles every header turns green.
    inTutti.fill(true);
    for (int k = 0; k < int(cicli.size()); ++k) {
        const FinestraCiclo &c = cicli[size_t(k)];
        const int r = k + 1;
        FgSerie->setTextMatrix(r, 0, testoIntero(c.numero));
        FgSerie->setTextMatrix(r, 1, testoIntero(c.inizio));
        FgSerie->setTextMatrix(r, 2, testoIntero(c.fine));
        FgSerie->setTextMatrix(r, 3, testoIntero(c.gioco));
        for (int cl = 0; cl < 10; ++cl) {
            const int q = conteggi[size_t(k)][size_t(cl)];
            // A zero count leaves the cell blank and removes the class from the green headers.
            if (q > 0)
                FgSerie->setTextMatrix(r, PrimaColonnaClassi + cl, testoIntero(q));
            else
                inTutti[size_t(cl)] = false;
        }
    }
    // A class that scored in every cycle has a green header.
    FgSerie->setRangeBackColor(0, 0, 0, FgSerie->cols() - 1, ColoreNeutro);
    for (int cl = 0; cl < 10; ++cl)
        if (inTutti[size_t(cl)]) FgSerie->setCellBackColor(0, PrimaColonnaClassi + cl, ColoreVerde);
}

// ---- The members and ambi of a class ----

void Ciclo2Classi::FgSerie_DblClick()
{
    const int r = FgSerie->row(), c = FgSerie->col();
    // Clicks on the first four columns or outside data rows do not choose a class.
    if (c < PrimaColonnaClassi || r < 1) return;
    FgSerie->setRangeBackColor(1, PrimaColonnaClassi, FgSerie->rows() - 1, FgSerie->cols() - 1, Bianco);
    FgSerie->setCellBackColor(r, c, ColoreVerde);
    // The class comes from the header text. Example: column 11's header "7" gives ClasseScelta 7.
    ClasseScelta = interoDaTesto(FgSerie->textMatrix(0, c));
    Command23_Click();
}

void Ciclo2Classi::Command23_Click()
{
    // Before any class count there is no kind of class: nothing is listed.
    const RegolaClasse *regola = regolaClasse(TipoClasse);
    std::vector<AmboClasse> ambi;
    std::vector<int> membri;
    if (regola) {
        // Presences over the cycles of the class count; delays from the reference as it is now.
        ambi = ambiClasse(archivioInMemoria(), leggiCicli(*FgSerie), finestra.RuoteScelte,
                          finestra.PosizioniScelte, *regola, ClasseScelta, finestra.Riferimento);
        membri = regola->numeri(ClasseScelta);
    }

    {
        Grid::Batch lotto(*FgAmbi);
        FgAmbi->setRows(1);
        FgAmbi->setRows(int(ambi.size()) + 1);
        for (int i = 0; i < int(ambi.size()); ++i) {
            const AmboClasse &a = ambi[size_t(i)];
            const int r = i + 1;
            FgAmbi->setTextMatrix(r, ColonnaN1, testoIntero(a.n1));
            FgAmbi->setTextMatrix(r, ColonnaN2, testoIntero(a.n2));
            // Zero presences leave NE blank. A negative delay leaves Rit and RU blank.
            if (a.presenze > 0) FgAmbi->setTextMatrix(r, ColonnaNE, testoIntero(a.presenze));
            if (a.ritardo >= 0) {
                FgAmbi->setTextMatrix(r, ColonnaRit, testoIntero(a.ritardo));
                FgAmbi->setTextMatrix(r, ColonnaRU, SigleRuote[size_t(a.ruota)]);
            }
        }
        const int ultima = FgAmbi->rows() - 1;
        if (ultima >= 1) {
            FgAmbi->setRangeBold(1, ColonnaN1, ultima, ColonnaN2, true);
            FgAmbi->setRangeBold(1, ColonnaRU, ultima, ColonnaRU, true);
            FgAmbi->setRangeBackColor(1, ColonnaNE, ultima, ColonnaNE, ColoreVerdeChiaro);
            FgAmbi->setRangeBackColor(1, ColonnaRU, ultima, ColonnaRU, ColoreGialloChiaro);
            FgAmbi->setRangeForeColor(1, ColonnaRit, ultima, ColonnaRit, BluPuro);
        }
    }

    Grid::Batch lotto(*FgEl);
    // Every row is blanked first, so a class with fewer members leaves no old number behind.
    FgEl->setRangeText(0, 0, FgEl->rows() - 1, 0, QString());
    for (int i = 0; i < int(membri.size()) && i < FgEl->rows(); ++i)
        FgEl->setTextMatrix(i, 0, testoIntero(membri[size_t(i)]));
}

// ---- Verification of the class ----

void Ciclo2Classi::Command29_Click()
{
    const int sorte = ComboSorte->valore();
    Maschera90 membri = 0;
    // Blank cells of FgEl add no number of the board to the mask.
    for (int r = 0; r < FgEl->rows(); ++r) membri |= bitNumero(numeroCella(*FgEl, r, 0));
    // almenoSorte turns the chosen sorte into a minimum, and the numbers are listed separated by
    // spaces.
    scriviVerifica(verificaFormazione(archivioInMemoria(), finestra.cicliTabella(), finestra.RuoteScelte,
                                      finestra.PosizioniScelte, membri, almenoSorte(sorte)),
                   ElencoNumeri::Spazio);
}

void Ciclo2Classi::scriviVerifica(const std::vector<UscitaCiclo> &uscite, ElencoNumeri elenco)
{
    // The class size chooses the Esiti row, clamped to 0 through 10.
    const size_t dimensione = size_t(std::clamp(DimensioneClasse, 0, 10));
    Ciclo2 &f = finestra;
    f.Esiti = {};
    f.CicliPositivi = 0;
    {
        Grid::Batch lotto(*f.Fg1);
        preparaVerifica(*f.Fg1, f.tabellaCicli());
        for (int i = 0; i < int(uscite.size()); ++i) {
            const UscitaCiclo &u = uscite[size_t(i)];
            // A cycle without hits keeps the row preparaVerifica laid out for it.
            if (!u.positivo()) continue;
            scriviUscita(*f.Fg1, i + 1, u, sortiPerRuota(u), ColoreVerdeMedio, elenco);
            // Each wheel with hits adds one at its count. Example: 2 numbers on one wheel and 1 on
            // another add 1 to both Esiti[d][2] and Esiti[d][1].
            for (int q : u.quanti)
                if (q > 0) ++f.Esiti[dimensione][size_t(q)];
            ++f.CicliPositivi;
        }
        chiudiVerifica(*f.Fg1);
        // Only the wheel columns through ColonnaSorti are resized to their contents.
        f.Fg1->autoSize(ColonnaPrimaRuota, ColonnaSorti);
    }
    f.CalcolaEsiti();
}

// ---- The members to the ambetti ----

void Ciclo2Classi::Command13_Click()
{
    Ciclo2Ambetti &ambetti = *finestra.paginaAmbetti();
    // The ambetti page is cleared first, so only the class members end up marked. FgEl's ten rows
    // keep them within that page's limit of ten.
    ambetti.Command9_Click();
    for (int r = 0; r < FgEl->rows(); ++r)
        if (const int n = numeroCella(*FgEl, r, 0)) ambetti.Fg90->segna(n, ColoreGiallo, true);
    // Command60 rebuilds FgN and Fg91 from the new marks.
    ambetti.Command60_Click();
    finestra.SSTab2->setCurrentWidget(&ambetti);
}

// ---- Groups A, B and C ----

// At most ten numbers, as many as a group holds.
void Ciclo2Classi::FGK90_Click() { FGK90->commutaEntro(ColoreGiallo, PostiGruppo, true); }

void Ciclo2Classi::riempiGruppo(const std::vector<int> &numeri)
{
    const int riga = FgK1->row();
    // Only rows 1 to NumeroGruppi are groups; a header row or no current row does nothing.
    if (riga < 1 || riga > NumeroGruppi) return;
    Grid::Batch lotto(*FgK1);
    FgK1->setRangeText(riga, 1, riga, PostiGruppo, QString());
    // Resetting to black also removes the red marks made by segnaNeiGruppi.
    FgK1->setRangeForeColor(1, 1, NumeroGruppi, PostiGruppo, Nero);
    // Numbers beyond PostiGruppo are dropped.
    for (int i = 0; i < int(numeri.size()) && i < PostiGruppo; ++i)
        FgK1->setTextMatrix(riga, i + 1, testoIntero(numeri[size_t(i)]));
    // The next group (A after C) is the selected one.
    const int prossima = riga % NumeroGruppi + 1;
    FgK1->setRangeBackColor(1, 1, NumeroGruppi, PostiGruppo, Bianco);
    FgK1->setRow(prossima);
    FgK1->setRangeBackColor(prossima, 1, prossima, PostiGruppo, ColoreGiallo);
}

void Ciclo2Classi::Command46_Click() { riempiGruppo(FGK90->scelti(ColoreGiallo)); }

void Ciclo2Classi::Command48_Click()
{
    std::vector<int> membri;
    for (int r = 0; r < FgEl->rows(); ++r)
        if (const int n = numeroCella(*FgEl, r, 0)) membri.push_back(n);
    riempiGruppo(membri);
}

void Ciclo2Classi::Command49_Click() { FGK90->pulisci(); }

void Ciclo2Classi::Command50_Click()
{
    Grid::Batch lotto(*FGK90);
    // The board is cleared even when no group row is current, so it is left empty in that case.
    FGK90->pulisci();
    const int riga = FgK1->row();
    if (riga < 1 || riga > NumeroGruppi) return;
    for (int c = 1; c <= PostiGruppo; ++c)
        if (const int n = numeroCella(*FgK1, riga, c)) FGK90->segna(n, ColoreGiallo, true);
}

void Ciclo2Classi::FgK1_Click()
{
    const int riga = FgK1->row();
    if (riga < 1 || riga > NumeroGruppi) return;
    FgK1->setRangeBackColor(1, 1, NumeroGruppi, PostiGruppo, Bianco);
    FgK1->setRangeBackColor(riga, 1, riga, PostiGruppo, ColoreGiallo);
}

void Ciclo2Classi::FgK1_DblClick()
{
    const int riga = FgK1->row(), c = FgK1->col();
    if (riga < 1 || riga > NumeroGruppi) return;
    // A double click on the label column clears the whole group; on a place it clears only that
    // cell.
    if (c == 0)
        FgK1->setRangeText(riga, 1, riga, PostiGruppo, QString());
    else if (c >= 1 && c <= PostiGruppo)
        FgK1->setTextMatrix(riga, c, QString());
}

// Clicking a cell of FgK2 toggles whether that count is accepted, marked in cyan.
void Ciclo2Classi::FgK2_Click() { CommutaSelezione(*FgK2, Ciano); }

void Ciclo2Classi::Label19_Click() { Label19->premi(); }
void Ciclo2Classi::Label20_Click() { Label20->premi(); }
void Ciclo2Classi::Label21_Click() { Label21->premi(); }
void Ciclo2Classi::Label22_Click() { Label22->premi(); }
void Ciclo2Classi::Label23_Click() { Label23->premi(); }
void Ciclo2Classi::Label24_Click() { Label24->premi(); }

void Ciclo2Classi::segnaNeiGruppi(const std::vector<int> &numeri)
{
    // The flags are indexed by number. Empty cells give 0 and look at entry 0, so `numeri` must
    // hold values 0 to 90.
    std::array<bool, 91> elencati{};
    for (int n : numeri) elencati[size_t(n)] = true;
    Grid::Batch lotto(*FgK1);
    // All places return to black, so the red marks follow only the latest list.
    FgK1->setRangeForeColor(1, 1, NumeroGruppi, PostiGruppo, Nero);
    for (int g = 1; g <= NumeroGruppi; ++g)
        for (int i = 1; i <= PostiGruppo; ++i)
            if (elencati[size_t(numeroCella(*FgK1, g, i))]) FgK1->setCellForeColor(g, i, ColoreRosso);
}

void Ciclo2Classi::Command44_Click() { finestra.aiuto(280); }

// ---- Verification of the groups ----

void Ciclo2Classi::Command47_Click()
{
    const int sorte = ComboSorte->valore();
    // The verification works on the windows of the cycle table; the operations that read "Colpi"
    // later take the list's value from here on.
    finestra.NumeroColpi = finestra.ComboColpi->valore();

    CelleGruppi celle{};
    for (int g = 0; g < NumeroGruppi; ++g)
        for (int i = 0; i < PostiGruppo; ++i) celle[size_t(g)][size_t(i)] = numeroCella(*FgK1, g + 1, i + 1);
    // No number in two groups: the repeated ones leave groups B and C for good.
    const DoppioniGruppi via = doppioniGruppi(celle);
    for (int g = 0; g < NumeroGruppi; ++g)
        for (int i = 0; i < PostiGruppo; ++i)
            if (via[size_t(g)][size_t(i)]) {
                FgK1->setTextMatrix(g + 1, i + 1, QString());
                celle[size_t(g)][size_t(i)] = 0;
            }
    std::array<std::array<bool, 6>, NumeroGruppi> accettati{};
    for (int g = 0; g < NumeroGruppi; ++g)
        for (int k = 0; k <= 5; ++k) accettati[size_t(g)][size_t(k)] = selezionata(*FgK2, g + 1, k, Ciano);
    const RegolaGruppi regola = regolaGruppi(celle, accettati, sorte);
    // The groups have no size of their own among the outcome table's rows: their hits are counted
    // under the size of the classes of the last class count, as the class verification counts its.
    scriviVerifica(verificaGruppi(archivioInMemoria(), finestra.cicliTabella(), finestra.RuoteScelte,
                                  finestra.PosizioniScelte, regola),
                   ElencoNumeri::DueCifre);
}

} // namespace ciclo2
