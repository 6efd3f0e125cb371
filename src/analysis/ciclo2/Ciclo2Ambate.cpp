/*
 * The "Ambate" page of the cycle module builds formations of up to ten numbers on the board FgA1
 * and in the formation grid FgH, then verifies them over the cycles of the window's table. ELABORA
 * writes each cycle's hits into FgAA and adds them to the window's Esiti and CicliPositivi. It
 * then paints the covered cycles orange on the strip FgZZ and counts presences over all cycles
 * (FgB3) and over the cycles the strip leaves uncovered (FgB2). ABBINAMENTI lists, for each of the
 * 90 numbers, the count cercaAbbinamenti gives, highest first in FgB4, and repaints the strip. The
 * selected formation is the FgH row whose first number cell is yellow, and included formations
 * carry a green mark in column 0.
 */
#include "analysis/ciclo2/Ciclo2Ambate.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/ciclo2/GriglieCiclo2.h"
#include "analysis/ciclo2/Formazioni2.h"
#include "core/Colori.h"
#include "ui/Principale.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "ui/CommutaSelezione.h"
#include "ui/CopiaStampaTabella.h"
#include "ui/Disposizione.h"
#include "ui/TabelloneNumeri.h"
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <initializer_list>
#include <set>
#include <utility>

using namespace piattaforma;

namespace ciclo2 {

namespace {

// Bounds both the formation rows of FgH (1..10) and the number cells of each row (columns 1..10),
// as well as the yellow marks the board takes.
constexpr int MassimoSegni = 10;   // numbers of a formation, marks of the board
// Column 11 of FgH, just after the ten number cells.
constexpr int ColonnaSorte = 11;
// The same index as ColonnaSorte, but in FgAA, whose column 11 is "QN".
constexpr int ColonnaQN = 11;
// FgAA's last column: it records which FgH row the hit came from.
constexpr int ColonnaPrev = 12;
// A cell of the strip of cycles FgZZ as designed; more cycles than fit share the strip.
constexpr int LarghezzaCellaStriscia = 960;

// The selected formation: the first row whose first number cell is yellow; 0 when none is.
int rigaSelezionata(const Grid &FgH)
{
    // Only the first yellow row counts. FgH_Click paints all other rows white, so at most one
    // should be yellow.
    for (int r = 1; r <= MassimoSegni; ++r)
        if (FgH.cellBackColor(r, 1) == ColoreGiallo) return r;
    return 0;
}

// The numbers a formation row holds, in the order of its cells (empty cells left out).
std::vector<int> numeriRiga(const Grid &FgH, int r)
{
    std::vector<int> numeri;
    // Column 0 holds the row label, so reading starts at column 1.
    for (int c = 1; c <= MassimoSegni; ++c)
        if (const int n = interoCella(FgH, r, c); n != 0) numeri.push_back(n);
    return numeri;
}

// The formations that take part: rows whose mark is green and whose first cell holds a number.
std::vector<FormazioneGioco> formazioniIncluse(const Grid &FgH)
{
    std::vector<FormazioneGioco> formazioni;
    for (int r = 1; r <= MassimoSegni; ++r) {
        // A row counts only with a green inclusion mark and a positive first cell. A row emptied
        // by Command26 keeps its mark but is skipped, because its first cell reads 0.
        if (FgH.cellBackColor(r, 0) != ColoreVerde || interoCella(FgH, r, 1) <= 0) continue;
        // dimensione counts only cells above 0. numeri gathers every cell through bitNumero, so
        // the verification can test a drawn number against the whole formation in one step.
        FormazioneGioco f;
        f.riga = r;
        for (int c = 1; c <= MassimoSegni; ++c) {
            const int n = interoCella(FgH, r, c);
            if (n > 0) ++f.dimensione;
            f.numeri |= bitNumero(n);
        }
        // The formation is played with whatever this reads. FgH_ValidateEdit keeps the cell either
        // empty or set to one of the list's entries 1..5.
        f.sorte = interoCella(FgH, r, ColonnaSorte);   // an empty "Sorte" reads 0
        formazioni.push_back(f);
    }
    return formazioni;
}

// Columns "Colpo" to "Prev" of a hit; the numbers of the formation among those drawn on `colore`.
void scriviColpo(Grid &FgAA, int riga, const ColpoFormazione &c, const FormazioneGioco &f, Colore colore)
{
    // The columns follow FgAA's header: 4 "Colpo", 5 "Ruota", 6..10 "N1".."N5", 11 "QN", 12
    // "Prev". Columns 0..3 are written by the caller.
    FgAA.setTextMatrix(riga, 4, testoIntero(c.colpo));
    FgAA.setTextMatrix(riga, 5, SigleRuote[size_t(c.ruota)]);
    // Position p of the draw lands in column p+5; for example, the third extracted number goes to
    // "N3" in column 8.
    for (int p = 1; p <= 5; ++p) {
        const int n = c.estratti[size_t(p - 1)];
        if (n == 0) continue;   // an unchosen position, or no number drawn
        FgAA.setTextMatrix(riga, p + 5, testoIntero(n));
        // Only drawn numbers that belong to the formation are coloured; the colour tells ELABORA's
        // rows (green) from sfaldamenti rows (cyan).
        if (f.numeri & bitNumero(n)) FgAA.setCellBackColor(riga, p + 5, colore);
    }
    // "Prev" holds the FgH row of the formation, not its index in the included list.
    FgAA.setTextMatrix(riga, ColonnaQN, testoIntero(c.qn));
    FgAA.setTextMatrix(riga, ColonnaPrev, testoIntero(f.riga));
}

// The closing touch of FgAA: the wheel and "QN" columns on light yellow, a "QN" above 1 in bold
// and above 2 in red.
void chiudiFgAA(Grid &FgAA)
{
    // With only the header row there is nothing to touch, and the ranges below would start past
    // the end.
    const int ultima = FgAA.rows() - 1;
    if (ultima < 1) return;
    FgAA.setRangeBold(1, 5, ultima, 5, true);
    FgAA.setRangeBackColor(1, 5, ultima, 5, ColoreGialloMedio);
    FgAA.setRangeBackColor(1, ColonnaQN, ultima, ColonnaQN, ColoreGialloMedio);
    // For example, a QN of 2 ends up bold and black, while a QN of 3 or more ends up bold and red.
    for (int r = 1; r <= ultima; ++r) {
        const int qn = interoCella(FgAA, r, ColonnaQN);
        if (qn > 1) FgAA.setCellBold(r, ColonnaQN, true);
        if (qn > 2) FgAA.setCellForeColor(r, ColonnaQN, RossoPuro);
    }
}

// The strip of the cycles: the covered ones orange, every other cell white.
void dipingiCoperti(Grid &FgZZ, const std::vector<bool> &coperti)
{
    // Every cell is reset to white first, so a cycle covered by an earlier run never stays orange.
    const int celle = FgZZ.cols();
    FgZZ.setRangeBackColor(0, 0, 0, celle - 1, Bianco);
    // Entries beyond the strip's cells are dropped. An empty vector leaves the whole strip white,
    // which is how Command40 clears it.
    for (int k = 0; k < int(coperti.size()) && k < celle; ++k)
        if (coperti[size_t(k)]) FgZZ.setCellBackColor(0, k, ColoreArancio);
}

// "Tutti" or "Scoperti": every number with its covered cycles and its presences, ranked by cycles.
void scriviPresenze(Grid &g, const PresenzeCicli &p)
{
    // Batch groups the hundreds of cell writes into one update of the grid.
    Grid::Batch lotto(g);
    // Shrinking to the header first drops every old row and its formatting before the 90 rows are
    // rebuilt.
    g.setRows(1);
    g.setRows(91);
    for (int n = 1; n <= 90; ++n) {
        g.setTextMatrix(n, 0, testoIntero(n));
        // Column 1 "CC" holds the cycles the number covers, and the caller later sorts on it.
        // Column 2 holds its total presences.
        g.setTextMatrix(n, 1, testoIntero(p.cicliCoperti(n)));
        g.setTextMatrix(n, 2, testoIntero(p.totale(n)));
    }
    g.setRangeBold(1, 0, 90, 0, true);
    g.setRangeBackColor(1, 0, 90, 0, ColoreGialloMedio);
}

void aggiungiEsito(TabellaEsiti &esiti, int dimensione, int qn)
{
    // Esiti is indexed by formation size (0..10) and QN (0..5). A hit outside those bounds is left
    // uncounted rather than written out of range.
    if (dimensione >= 0 && dimensione <= 10 && qn >= 0 && qn <= 5) ++esiti[size_t(dimensione)][size_t(qn)];
}

} // namespace

Ciclo2Ambate::Ciclo2Ambate(Ciclo2 &finestra, QWidget *parent) : QWidget(parent), finestra(finestra)
{
    // Positions and sizes are in the same units as the other pages' layouts. The widths given to
    // FgZZ below, which sum to 18015, use the same unit.
    Command42 = figura(this, "Command42", QStyle::SP_MessageBoxQuestion, "Apre la guida", 17760, 60);
    Label7 = etichetta(this, "Label7", "Tutti", 5460, 390, 735, 195);
    Label5 = etichetta(this, "Label5", "Scoperti", 7050, 390, 735, 195);
    Label15 = etichetta(this, "Label15", "Abbinamenti", 8610, 390, 945, 195);
    FgA1 = tabellone(this, "FgA1", 90, 420, 4065, 2565);
    Command8 = figura(this, "Command8", QStyle::SP_DialogResetButton, QString(), 4200, 420, 315, 315);
    FgAA = griglia(this, "FgAA", 12180, 420, 5925, 5565, 50, 13, 1, 0,
                   QString::fromUtf8("N° C|Inizio|Fine  |Gioco |Colpo|Ruota|N1  |N2  |N3  |N4  |"
                                     "N5  |QN|Prev"));
    Command22 = pulsante(this, "Command22", "ELABORA", 10740, 480, 1335, 465);
    grassetto(Command22);
    Command27 = figura(this, "Command27", QStyle::SP_ArrowLeft, "Aggiunge numero a riga selezionata",
                       9720, 570, 315, 315);
    const QString presenze = QString::fromUtf8("N° |CC |N° E ");
    FgB3 = griglia(this, "FgB3", 5460, 600, 1455, 5385, 91, 3, 1, 0, presenze);
    FgB2 = griglia(this, "FgB2", 7020, 600, 1455, 5385, 91, 3, 1, 0, presenze);
    FgB4 = griglia(this, "FgB4", 8610, 600, 1095, 5385, 91, 2, 1, 0, QString::fromUtf8("N° |Esiti"));
    inGrassetto(FgB4);
    Command40 = figura(this, "Command40", QStyle::SP_FileDialogContentsView, "Controllo sfaldamenti",
                       11520, 1260, 555, 525);
    Command21 = figura(this, "Command21", QStyle::SP_ArrowDown, QString(), 4200, 2670, 315, 315);
    FgH = griglia(this, "FgH", 90, 3270, 4425, 2655, 11, 12, 1, 0, "|1|2|3|4|5|6|7|8|9|10|Sorte");
    inGrassetto(FgH);
    for (int r = 1; r <= 10; ++r) FgH->setTextMatrix(r, 0, testoIntero(r));
    FgH->setColWidth(0, 330);
    Command14 = figura(this, "Command14", QStyle::SP_DialogDiscardButton, QString(), 4560, 3270, 315, 315);
    // Printing FgAA also takes the window's reference draw label and wheel picker.
    Command38 = posa(new StampaTabella(FgAA, finestra.Label3, finestra.FgR), this, "Command38", 11760,
                     3930, 375, 345);
    Command25 = figura(this, "Command25", QStyle::SP_BrowserReload,
                       "Copia numeri nella grid di selezione con reset", 4560, 3960, 315, 315);
    Command28 = figura(this, "Command28", QStyle::SP_ArrowUp, "Copia numeri nella grid di selezione",
                       4560, 4350, 315, 315);
    Command26 = figura(this, "Command26", QStyle::SP_TrashIcon, "Rimuove riga selezionata", 4560, 4860,
                       315, 315);
    Command24 = pulsante(this, "Command24", "ABBINAMENTI", 9750, 5520, 1575, 465);
    grassetto(Command24);
    Command39 = posa(new CopiaTabella(FgH), this, "Command39", 4560, 5550, 375, 345);
    Command37 = posa(new CopiaTabella(FgAA), this, "Command37", 11760, 5610, 375, 345);
    // FgZZ is a single row of up to 100 cells, one per cycle, with no scroll bars and no fixed
    // cells.
    FgZZ = posa(new Grid, this, "FgZZ", 90, 6030, 18015, 195);
    FgZZ->setRows(1);
    FgZZ->setCols(100);
    FgZZ->setFixedRows(0);
    FgZZ->setFixedCols(0);
    FgZZ->setFontSize(6.75);
    FgZZ->setScrollBars(GridScrollBars::None);
    // Before the first "RILEVA CICLI" its hundred empty cells share it.
    for (int c = 0; c < FgZZ->cols(); ++c) FgZZ->setColWidth(c, 18015 / FgZZ->cols() / 15 * 15);

    // Each button's clicked signal is wired to the matching public handler, so a click runs
    // exactly what the main window or the tests can call.
    for (auto [b, h] : std::initializer_list<std::pair<QPushButton *, void (Ciclo2Ambate::*)()>>{
             {Command8, &Ciclo2Ambate::Command8_Click},   {Command22, &Ciclo2Ambate::Command22_Click},
             {Command27, &Ciclo2Ambate::Command27_Click}, {Command40, &Ciclo2Ambate::Command40_Click},
             {Command21, &Ciclo2Ambate::Command21_Click}, {Command14, &Ciclo2Ambate::Command14_Click},
             {Command25, &Ciclo2Ambate::Command25_Click}, {Command28, &Ciclo2Ambate::Command28_Click},
             {Command26, &Ciclo2Ambate::Command26_Click}, {Command24, &Ciclo2Ambate::Command24_Click},
             {Command42, &Ciclo2Ambate::Command42_Click},
         })
        connect(b, &QPushButton::clicked, this, h);
    connect(FgA1, &Grid::clicked, this, &Ciclo2Ambate::FgA1_Click);
    // The formation grid is edited in place, "Sorte" alone (FgH_BeforeEdit). A click on its header
    // leaves the current cell where it was: it selects and includes nothing.
    FgH->setEditable(true);
    // A formation's cells hold two-digit numbers in bold: each as wide as the widest of them.
    for (int c = 1; c <= MassimoSegni; ++c) FgH->setColWidth(c, FgH->textWidth("88", true));
    connect(FgH, &Grid::beforeEdit, this, &Ciclo2Ambate::FgH_BeforeEdit);
    connect(FgH, &Grid::validateEdit, this, &Ciclo2Ambate::FgH_ValidateEdit);
    // Header clicks are filtered out here, so FgH_Click and FgH_DblClick only ever see body rows.
    connect(FgH, &Grid::clicked, this, [this] {
        if (FgH->mouseRow() >= FgH->fixedRows()) FgH_Click();
    });
    connect(FgH, &Grid::doubleClicked, this, [this] {
        if (FgH->mouseRow() >= FgH->fixedRows()) FgH_DblClick();
    });
    connect(FgB4, &Grid::clicked, this, [this] {
        if (FgB4->mouseRow() >= FgB4->fixedRows()) FgB4_Click();
    });
    connect(FgB4, &Grid::doubleClicked, this, [this] {
        if (FgB4->mouseRow() >= FgB4->fixedRows()) FgB4_DblClick();
    });
}

void Ciclo2Ambate::carica()
{
    // Sets the board up with riempi(false).
    FgA1->riempi(false);
    for (Grid *g : {FgB3, FgB4, FgB2, FgAA}) centraColonne(g);
    // The list of entries for "Sorte" is also what FgH_ValidateEdit checks typed text against.
    FgH->setColComboList(ColonnaSorte, "|1|2|3|4|5");
    for (Grid *g : {static_cast<Grid *>(FgA1), FgH}) centraColonne(g);
    // After loading, row 1 is both selected (yellow) and included (green), and it is the current
    // row, so the first copy from the board lands there.
    FgH->setRangeBackColor(1, 1, 1, FgH->cols() - 1, ColoreGiallo);
    FgH->setCellBackColor(1, 0, ColoreVerde);
    FgH->setRow(1);
}

void Ciclo2Ambate::preparaStriscia(int cicli)
{
    // Cells past the cycle count are hidden, so only cycles 1..cicli show.
    for (int c = 0; c < FgZZ->cols(); ++c) FgZZ->setColHidden(c, c > cicli - 1);
    // The strip does not scroll: its cells share its width when the cycles outnumber its room.
    if (cicli > 0) {
        // The strip's room in pixels is split evenly among the cycles and multiplied by 15 into
        // the unit of the column widths, then capped at LarghezzaCellaStriscia. With 1200 pixels
        // and 40 cycles each cell gets 30*15 = 450; with 10 cycles it would get 1800 and is capped
        // at 960.
        const int cella = std::min(LarghezzaCellaStriscia, (FgZZ->contentsRect().width() / cicli) * 15);
        for (int c = 0; c < cicli; ++c) FgZZ->setColWidth(c, cella);
    }
}

void Ciclo2Ambate::copiaTabellone(const TabelloneNumeri &da)
{
    // Only colours and bold are copied, over the rows and columns of da. FgA1 is assumed to have
    // at least that many.
    Grid::Batch lotto(*FgA1);
    for (int r = 0; r < da.righe(); ++r)
        for (int c = 0; c < da.colonne(); ++c) {
            FgA1->setCellBackColor(r, c, da.cellBackColor(r, c));
            FgA1->setCellBold(r, c, da.cellBold(r, c));
        }
}

// ---- The board ----

void Ciclo2Ambate::FgA1_Click() { FgA1->commutaEntro(ColoreGiallo, MassimoSegni, true); }

// Clears every mark from the board.
void Ciclo2Ambate::Command8_Click() { FgA1->pulisci(); }

// ---- The formation grid ----

void Ciclo2Ambate::Command21_Click()
{
    // The yellow row, when there is one, becomes the current row, so the copy follows the
    // selection rather than the cell last clicked.
    if (const int s = rigaSelezionata(*FgH)) FgH->setRow(s);
    const int r = FgH->row();
    if (r < 1) return;
    // Only the number cells are emptied. A "Sorte" already chosen is kept; an empty one is set to
    // 1 below.
    FgH->setRangeText(r, 1, r, MassimoSegni, QString());
    if (FgH->textMatrix(r, ColonnaSorte).isEmpty()) FgH->setTextMatrix(r, ColonnaSorte, "1");
    // The marks are written in the order scelti returns them, one per cell from column 1.
    const std::vector<int> segnati = FgA1->scelti(ColoreGiallo);
    // A row has ten places: the marks past the tenth (the other page's board can bring them) stay
    // out of the row and off its "Sorte".
    for (int i = 0; i < int(segnati.size()) && i < MassimoSegni; ++i)
        FgH->setTextMatrix(r, i + 1, testoIntero(segnati[size_t(i)]));
    if (int(segnati.size()) > MassimoSegni)
        dialoghi().messaggio(&finestra,
                             QString::fromUtf8("Attenzione, una formazione contiene al massimo dieci "
                                               "numeri: sono stati copiati i primi dieci."),
                             "Avviso", IconaMessaggio::Esclamazione);
}

void Ciclo2Ambate::Command14_Click()
{
    // Every row's numbers and "Sorte" are emptied, and the colours are reset including column 0,
    // which removes all inclusion marks.
    FgH->setRangeText(1, 1, MassimoSegni, ColonnaSorte, QString());
    FgH->setRangeBackColor(1, 0, MassimoSegni, ColonnaSorte, Bianco);
    // Row 1 is set back to selected and included, as carica leaves it.
    FgH->setRangeBackColor(1, 1, 1, ColonnaSorte, ColoreGiallo);
    FgH->setCellBackColor(1, 0, ColoreVerde);
}

void Ciclo2Ambate::Command25_Click()
{
    // The board is emptied first, so it ends up holding only the current row's numbers.
    Command8_Click();
    // This takes the current row of FgH, not rigaSelezionata.
    const int r = FgH->row();
    if (r < 1) return;
    for (int n : numeriRiga(*FgH, r)) FgA1->segna(n, ColoreGiallo, true);
}

void Ciclo2Ambate::Command28_Click()
{
    const int r = FgH->row();
    if (r < 1) return;
    for (int n : numeriRiga(*FgH, r)) FgA1->segna(n, ColoreGiallo, true);
    // When the added numbers push the board past ten marks, the board is rebuilt from this row
    // alone. For example, 7 marks plus 5 new numbers make 12, so only the row's 5 remain.
    if (int(FgA1->scelti(ColoreGiallo).size()) > MassimoSegni) Command25_Click();
}

void Ciclo2Ambate::Command26_Click()
{
    // Only the text of the yellow row is cleared, "Sorte" included. Its colours and inclusion mark
    // stay, but formazioniIncluse skips it while its first cell is empty.
    const int r = rigaSelezionata(*FgH);
    if (r == 0) return;
    FgH->setRangeText(r, 1, r, ColonnaSorte, QString());
}

// Only "Sorte" can be edited in place. Numbers enter a row from the board or from FgB4.
void Ciclo2Ambate::FgH_BeforeEdit(int, int colonna, bool &annulla) { annulla = colonna != ColonnaSorte; }

// "Sorte" holds one of its list's entries or nothing: any other text would be played as sorte 0.
void Ciclo2Ambate::FgH_ValidateEdit(int, int colonna, const QString &testo, bool &annulla)
{
    if (colonna != ColonnaSorte || testo.isEmpty()) return;
    // Only whole entries of the list count: on the list "|1|2|3|4|5", "3" passes while "6" or "03"
    // is refused.
    annulla = !FgH->colComboList(colonna).split(u'|', Qt::SkipEmptyParts).contains(testo);
}

void Ciclo2Ambate::FgH_Click()
{
    const int r = FgH->row();
    if (r < 1) return;
    // A click on the row label toggles inclusion without moving the yellow selection.
    if (FgH->col() == 0) {
        CommutaSelezione(*FgH, ColoreVerde);   // the inclusion mark; the selection stays
        return;
    }
    // Clearing every row to white before painting this one keeps a single yellow row, which
    // rigaSelezionata depends on.
    FgH->setRangeBackColor(1, 1, MassimoSegni, ColonnaSorte, Bianco);
    FgH->setRangeBackColor(r, 1, r, ColonnaSorte, ColoreGiallo);
    FgH->setCellBackColor(r, 0, ColoreVerde);
}

void Ciclo2Ambate::FgH_DblClick()
{
    // Only double-clicks on the number cells 1..10 act; the label and "Sorte" cells are ignored.
    const int r = FgH->row(), c = FgH->col();
    if (r < 1 || c < 1 || c > MassimoSegni) return;
    FgH->setTextMatrix(r, c, QString());
    const std::vector<int> numeri = numeriRiga(*FgH, r);
    // The std::set drops duplicates and orders the rest, so the row is rewritten packed from
    // column 1 in ascending order. For example, 12, 5, 30, 5 with 30 double-clicked becomes 5, 12.
    const std::set<int> insieme(numeri.begin(), numeri.end());
    FgH->setRangeText(r, 1, r, MassimoSegni, QString());
    int colonna = 1;
    for (int n : insieme) FgH->setTextMatrix(r, colonna++, testoIntero(n));
}

// ---- ELABORA ----

void Ciclo2Ambate::Command22_Click()
{
    // The tallies and the three outcome grids are reset before counting, so CalcolaEsiti at the
    // end reflects this run only.
    finestra.CicliPositivi = 0;
    finestra.ResetElementi();
    finestra.Esiti = {};
    const std::vector<FinestraCiclo> cicli = finestra.cicliTabella();
    const std::vector<FormazioneGioco> formazioni = formazioniIncluse(*FgH);
    // The code assumes colpi holds one list of hits per cycle, in the order of cicli, since
    // colpi[k] is read for every cycle k.
    const std::vector<std::vector<ColpoFormazione>> colpi = verificaFormazioni(
        archivioInMemoria(), cicli, finestra.RuoteScelte, finestra.PosizioniScelte, formazioni);

    std::vector<bool> coperti(cicli.size(), false);
    {
        int righe = 1;
        // Each cycle takes one row per hit, and one row when it has none. For example, hits 2, 0,
        // 1 over three cycles give 1+2+1+1 = 5 rows.
        for (const auto &c : colpi) righe += std::max<int>(1, int(c.size()));
        Grid::Batch lotto(*FgAA);
        FgAA->setRows(1);
        FgAA->setRows(righe);
        const Grid &FgCicli = finestra.tabellaCicli();
        int r = 1;
        for (int k = 0; k < int(cicli.size()); ++k) {
            // Columns 0..3 ("N° C", "Inizio", "Fine", "Gioco") are copied with their colours from
            // the cycle's body row k+1 of FgCicli. Only the cycle's first row gets them.
            for (int c = 0; c < 4; ++c) {
                FgAA->setTextMatrix(r, c, FgCicli.textMatrix(k + 1, c));
                FgAA->setCellBackColor(r, c, FgCicli.cellBackColor(k + 1, c));
            }
            const std::vector<ColpoFormazione> &ck = colpi[size_t(k)];
            for (int i = 0; i < int(ck.size()); ++i) {
                const FormazioneGioco &f = formazioni[size_t(ck[size_t(i)].formazione)];
                // Every hit row then gets the cycle number on green in column 0, so covered cycles
                // stand out from the copied uncovered ones.
                FgAA->setTextMatrix(r + i, 0, testoIntero(k + 1));
                FgAA->setCellBackColor(r + i, 0, ColoreVerde);
                scriviColpo(*FgAA, r + i, ck[size_t(i)], f, ColoreVerde);
                aggiungiEsito(finestra.Esiti, f.dimensione, ck[size_t(i)].qn);
            }
            if (!ck.empty()) {
                coperti[size_t(k)] = true;
                ++finestra.CicliPositivi;
            }
            r += std::max<int>(1, int(ck.size()));
        }
        chiudiFgAA(*FgAA);
    }
    // The strip must be painted before the presences are counted, because
    // CMD_CalcolaPresenzeNumeri decides which cycles are uncovered from the strip's orange cells.
    dipingiCoperti(*FgZZ, coperti);
    CMD_CalcolaPresenzeNumeri_Click();
    finestra.CalcolaEsiti();
}

// ---- Presences and companions ----

void Ciclo2Ambate::CMD_CalcolaPresenzeNumeri_Click()
{
    const std::vector<FinestraCiclo> cicli = finestra.cicliTabella();
    std::vector<FinestraCiclo> scoperti;
    // A cycle beyond the strip's cells has no cell that can be orange, so it always counts as
    // uncovered.
    for (int k = 0; k < int(cicli.size()); ++k)
        if (k >= FgZZ->cols() || FgZZ->cellBackColor(0, k) != ColoreArancio)
            scoperti.push_back(cicli[size_t(k)]);
    const SceltaRuote &ruote = finestra.RuoteScelte;
    const SceltaPosizioni &posizioni = finestra.PosizioniScelte;
    scriviPresenze(*FgB2, contaPresenzeNeiCicli(archivioInMemoria(), scoperti, ruote, posizioni));
    scriviPresenze(*FgB3, contaPresenzeNeiCicli(archivioInMemoria(), cicli, ruote, posizioni));
    // Both lists are sorted on "CC", so the numbers covering the most cycles come first.
    FgB2->sort(1, GridSort::NumericDescending);
    FgB3->sort(1, GridSort::NumericDescending);
}

void Ciclo2Ambate::Command24_Click()
{
    // The previous contents of FgAA are dropped; this run writes nothing new there.
    FgAA->setRows(1);
    const std::vector<FinestraCiclo> cicli = finestra.cicliTabella();
    const int n = int(cicli.size());
    // The bar runs to 90 as for the 90 candidates, which are all weighed in one pass over the
    // cycles.
    barraPrincipaleMassimo(90);
    const Abbinamenti abbinamenti = cercaAbbinamenti(
        archivioInMemoria(), cicli, finestra.RuoteScelte, finestra.PosizioniScelte, formazioniIncluse(*FgH),
        [n](int k) { barraPrincipaleValore(std::max(1, k * 90 / n)); });
    barraPrincipaleValore(90);
    {
        Grid::Batch lotto(*FgB4);
        FgB4->setRows(1);
        FgB4->setRows(91);
        for (int c = 1; c <= 90; ++c) {
            FgB4->setTextMatrix(c, 0, testoIntero(c));
            // abbinamenti.cicli is read at indices 1..90, one per candidate number.
            FgB4->setTextMatrix(c, 1, testoIntero(abbinamenti.cicli[size_t(c)]));
        }
        FgB4->sort(1, GridSort::NumericDescending);
        // The green of the number column is applied after the sort, over every body row.
        FgB4->setRangeBackColor(1, 0, FgB4->rows() - 1, 0, ColoreVerdeMedio);
    }
    // The strip shows the cycles cercaAbbinamenti reports as covered, replacing any strip ELABORA
    // painted.
    dipingiCoperti(*FgZZ, abbinamenti.coperti);
}

void Ciclo2Ambate::FgB4_Click()
{
    const int ultima = FgB4->rows() - 1;
    if (ultima < 1) return;
    // Only one "Esiti" cell stays yellow, marking the companion that Command27 adds.
    FgB4->setRangeBackColor(1, 1, ultima, 1, Bianco);
    if (FgB4->row() >= 1) FgB4->setCellBackColor(FgB4->row(), 1, ColoreGiallo);
}

void Ciclo2Ambate::FgB4_DblClick() { Command27_Click(); }

void Ciclo2Ambate::Command27_Click()
{
    // A row of FgB4 must be current, which a click on the list ensures.
    if (FgB4->row() < 1) return;
    if (const int s = rigaSelezionata(*FgH)) FgH->setRow(s);
    const int r = FgH->row();
    if (r < 1) return;
    // A number in the tenth cell means the row is treated as full. Otherwise the FgB4 number fills
    // the first empty cell, which can be a gap left inside the row.
    if (interoCella(*FgH, r, MassimoSegni) != 0) return;   // the formation is full
    for (int c = 1; c <= MassimoSegni; ++c)
        if (interoCella(*FgH, r, c) == 0) {
            FgH->setTextMatrix(r, c, FgB4->textMatrix(FgB4->row(), 0));
            return;
        }
}

// ---- Controllo sfaldamenti ----

void Ciclo2Ambate::Command40_Click()
{
    // Esiti is not reset here and CalcolaEsiti is not called: the outcome grids are only emptied.
    finestra.CicliPositivi = 0;
    finestra.ResetElementi();
    const std::vector<FormazioneGioco> formazioni = formazioniIncluse(*FgH);
    // The "Colpi" draws after the reference draw of the last "RILEVA CICLI": cycle 1 ends "Salto"
    // draws before it. A table that lists no cycle has nothing to count from: nothing is examined.
    std::vector<ColpoFormazione> colpi;
    if (finestra.numeroCicliTabella() >= 1) {
        // Column 2 of the cycle table's first body row is cycle 1's "Fine". For example, with Fine
        // 100, Salto 2 and Colpi 5, draws 103 through 107 are examined.
        const int fine = interoCella(finestra.tabellaCicli(), 1, 2);
        const int primo = fine + finestra.Salto + 1, ultimo = fine + finestra.Salto + finestra.NumeroColpi;
        colpi = colpiNelleEstrazioni(archivioInMemoria(), primo, ultimo, finestra.RuoteScelte,
                                     finestra.PosizioniScelte, formazioni);
    }
    {
        Grid::Batch lotto(*FgAA);
        FgAA->setRows(1);
        // FgAA keeps at least one body row even when there are no hits.
        FgAA->setRows(1 + std::max<int>(1, int(colpi.size())));
        for (int i = 0; i < int(colpi.size()); ++i) {
            const ColpoFormazione &c = colpi[size_t(i)];
            // Sfaldamenti rows are marked cyan and show the draw's index in "Inizio", where
            // ELABORA rows show the cycle.
            FgAA->setCellBackColor(i + 1, 0, Ciano);
            FgAA->setTextMatrix(i + 1, 1, testoIntero(c.estrazione));
            scriviColpo(*FgAA, i + 1, c, formazioni[size_t(c.formazione)], Ciano);
        }
        chiudiFgAA(*FgAA);
    }
    // These draws belong to no cycle, so the strip is left all white.
    dipingiCoperti(*FgZZ, {});
}

// These handlers press the copy and print buttons as a click would.
void Ciclo2Ambate::Command37_Click() { Command37->premi(); }
void Ciclo2Ambate::Command38_Click() { Command38->premi(); }
void Ciclo2Ambate::Command39_Click() { Command39->premi(); }
// Opens the help on this page's topic through the window, which also makes it the window's F1
// topic.
void Ciclo2Ambate::Command42_Click() { finestra.aiuto(300); }

} // namespace ciclo2
