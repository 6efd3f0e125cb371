/*
 * Drives the "Selezione ambi" page: the constructor lays out the widgets and wires each signal to
 * its handler, and carica fills the number board. Cell colours serve as state: VerdePuro marks a
 * chosen board number, an active list row in FgA's column 0, or, in Fg3, the ambi of a combination
 * double-clicked in Fg6. ELABORA (Command6_Click) cuts the cycles once and uses them for the
 * parameters page, Fg3's counts and Fg5's outcomes. Command12, Command19 and the combinations read
 * Fg3. The hand-over to the cycle module reads Fg5's headings. So these buttons work on whatever
 * the last ELABORA or Command18 wrote.
 */
#include "analysis/cicliambi/CicliAMbiSelezione.h"
#include "analysis/cicliambi/CicliAMbi.h"
#include "analysis/cicliambi/CicliAMbiElenco.h"
#include "analysis/cicliambi/CicliAMbiParametri.h"
#include "analysis/cicliambi/PagineCicliAMbi.h"
#include "analysis/cicliambi/CombinazioniAmbi.h"
#include "analysis/cicliambi/EsitiAmbi.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "ui/BarraEstrazione.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/Principale.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

using namespace piattaforma;

namespace cicliambi {

namespace {

// Fg5's columns 0 to 5 are the marker, NC, Inizio, DataINizio, Fine and DataFine, so the first
// ambo heading goes in column 6.
constexpr int PrimaColonnaAmbi = 6;      // the ambo columns of Fg5
// Command21_Click stops adding numbers to the hand-over once it holds this many.
constexpr int MassimoNumeriModulo = 10;  // numbers the cycle module's ambetti take

// Fixed sizes of the selection's views, in twips.
constexpr int LarghezzaFg3Estesa = 7185;
// Command8_Click restores this height and Cmd_adatta_Click applies the extended one; only Fg5's
// height and Fg3's width change.
constexpr int AltezzaFg5 = 4935;
constexpr int AltezzaFg5Estesa = 8355;

// A list row counts as active only by the colour of its mark cell in column 0; no other record of
// the state exists.
bool attiva(const Grid &elenco, int r) { return elenco.cellBackColor(r, 0) == VerdePuro; }

// Pads to two digits, e.g. 7 gives "07", so a heading such as "07-45" can be split back with
// left(2) and right(2).
QString dueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar('0')); }

// The cycle a column of Fg3 belongs to: its heading read as a whole number (0 when unheaded).
int cicloDellaColonna(const Grid &g, int c) { return numero(g, 0, c); }

} // namespace

CicliAMbiSelezione::CicliAMbiSelezione(CicliAMbi &finestra, QWidget *parent)
    : QWidget(parent), finestra(finestra)
{
    FgN = tabellone(this, "FgN", FormaTabellone::NoveDieci, 90, inPagina(420), 3465, 2175, 350);
    connect(FgN, &Grid::clicked, this, &CicliAMbiSelezione::FgN_Click);
    Command2 = figura(this, "Command2", QStyle::SP_DialogApplyButton, "Inserisce ambo", 3630,
                      inPagina(450), 345, 345);
    Command4 = figura(this, "Command4", QStyle::SP_DialogResetButton, "Azzera elenco ambi", 3630,
                      inPagina(2250), 345, 345);
    // Row 0 is the heading and rows 1 to 15 hold the list; column 0 shows the row number and
    // carries the active mark.
    FgA = griglia(this, "FgA", 4230, inPagina(420), 1245, 3855, 16, 3, 1, 0, "|N1|N2", 400);
    const int larghezzeA[] = {285, 390, 390};
    for (int c = 0; c < 3; ++c) FgA->setColWidth(c, larghezzeA[c]);
    for (int r = 1; r <= 15; ++r) FgA->setTextMatrix(r, 0, QString::number(r));
    FgA->setScrollBars(GridScrollBars::None);
    FgA->setSortOnHeaderClick(true);
    Command6 = pulsanteColorato(this, "Command6", "ELABORA", 5610, inPagina(420), 1605, 585, VerdeCampo);
    grassetto(Command6);
    Cmd_elimina = figura(this, "Cmd_elimina", QStyle::SP_DialogDiscardButton, "Elimina riga selezionata",
                         5550, inPagina(1680), 345, 345);
    Command3 = figura(this, "Command3", QStyle::SP_TrashIcon, "Azzera elenco ambi", 5550,
                      inPagina(2700), 345, 345);
    // Both squares act only on FgA's rows 1 to 15, so the heading row is never repainted.
    auto quadratoLista = [&](const char *nome, bool scegli, Colore colore, int y) {
        auto *q = posa(new SelezionaTutte(scegli, FgA, 1, 0, 0, VerdePuro, colore), this, nome, 5520,
                       inPagina(y), 255, 255);
        q->setRighe(1, 15);
        return q;
    };
    Label7 = quadratoLista("Label7", false, Bianco, 3720);
    Label5 = quadratoLista("Label5", true, ColoreVerdeScuro, 4020);
    Fg6 = griglia(this, "Fg6", 90, inPagina(2700), 3105, 2685, 11, 8, 1, 1,
                  "  |N1 |N2 |N3 |N4 |N5 |N6 |CC   ");
    Fg6->setExtendLastCol(true);
    Fg6->setSortOnHeaderClick(true);
    Cmd_2 = pulsanteColorato(this, "Cmd_2", "2 AMBI", 3240, inPagina(4470), 915, 405, AzzurroCampo);
    Cmd_3ambi = pulsanteColorato(this, "Cmd_3ambi", "3 AMBI", 3240, inPagina(4950), 915, 405, AzzurroCampo);
    Command19 = pulsanteColorato(this, "Command19", "CERCA MIGLIORI COPERTURE", 4410, inPagina(4470),
                                 2895, 405, ArancioCampo);
    Command12 = figura(this, "Command12", QStyle::SP_MessageBoxWarning, "Evidenzia negativi", 4410,
                       inPagina(5010), 345, 345);
    // As tall as its mark (195 twips cut the box's bottom edge), about the designed middle.
    Check3 = casella(this, "Check3", "Solo evidenziati", 4800, inPagina(5055), false, 1485, 240);
    Command21 = figura(this, "Command21", QStyle::SP_CommandLink, "Aggiunge i numeri degli ambi nel modulo 2",
                       6960, inPagina(3000), 345, 345);
    Command18 = figura(this, "Command18", QStyle::SP_MediaPlay, "Mostra esiti dopo estrazione di riferimento",
                       6960, inPagina(3990), 345, 345);
    Cmd_adatta = figura(this, "Cmd_adatta", QStyle::SP_TitleBarMaxButton, "Visualizza elenco esteso", 6540,
                        inPagina(5010), 345, 345);
    Command8 = figura(this, "Command8", QStyle::SP_TitleBarNormalButton, "Visualizza standard", 6960,
                      inPagina(5010), 345, 345);
    Fg5 = griglia(this, "Fg5", 7380, inPagina(450), 11175, AltezzaFg5, 50, 6, 1, 1,
                  "  |NC|Inizio|DataINizio|Fine|DataFine");
    Fg5->setFrozenCols(5);   // the cycle's number, draws and dates stay in view beside the ambi
    Fg3 = griglia(this, "Fg3", 90, inPagina(5460), LarghezzaPiena, 3315, 11, 10, 1, 1, "  |N1 |N2 |CC|NP|");
    Fg3->setCols(10);
    Fg3->setSortOnHeaderClick(true);
    // Parented to the window's SSTab1 rather than to this page, and placed on tab 2 by
    // sullaLinguetta.
    Command17 = figura(finestra.SSTab1, "Command17", QStyle::SP_MessageBoxQuestion, "Apre la guida",
                       18180, 90);
    sullaLinguetta(finestra.SSTab1, 2, Command17);

    connect(Command2, &QPushButton::clicked, this, &CicliAMbiSelezione::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &CicliAMbiSelezione::Command4_Click);
    suRighe(FgA, &Grid::clicked, this, &CicliAMbiSelezione::FgA_Click);
    suRighe(FgA, &Grid::doubleClicked, this, &CicliAMbiSelezione::FgA_DblClick);
    connect(Command6, &QPushButton::clicked, this, &CicliAMbiSelezione::Command6_Click);
    connect(Cmd_elimina, &QPushButton::clicked, this, &CicliAMbiSelezione::Cmd_elimina_Click);
    connect(Command3, &QPushButton::clicked, this, &CicliAMbiSelezione::Command3_Click);
    suRighe(Fg6, &Grid::doubleClicked, this, &CicliAMbiSelezione::Fg6_DblClick);
    connect(Cmd_2, &QPushButton::clicked, this, &CicliAMbiSelezione::Cmd_2_Click);
    connect(Cmd_3ambi, &QPushButton::clicked, this, &CicliAMbiSelezione::Cmd_3ambi_Click);
    connect(Command19, &QPushButton::clicked, this, &CicliAMbiSelezione::Command19_Click);
    connect(Command12, &QPushButton::clicked, this, &CicliAMbiSelezione::Command12_Click);
    connect(Command21, &QPushButton::clicked, this, &CicliAMbiSelezione::Command21_Click);
    connect(Command18, &QPushButton::clicked, this, &CicliAMbiSelezione::Command18_Click);
    connect(Cmd_adatta, &QPushButton::clicked, this, &CicliAMbiSelezione::Cmd_adatta_Click);
    connect(Command8, &QPushButton::clicked, this, &CicliAMbiSelezione::Command8_Click);
    connect(Command17, &QPushButton::clicked, this, &CicliAMbiSelezione::Command17_Click);
}

void CicliAMbiSelezione::carica() { FgN->riempi(); }

void CicliAMbiSelezione::Command4_Click()
{
    // Whitening every board cell is enough to clear the pick, since FgN_Click and Command2_Click
    // find chosen numbers only by VerdePuro.
    FgN->setRangeBackColor(0, 0, FgN->righe() - 1, FgN->colonne() - 1, Bianco);
}
void CicliAMbiSelezione::Command17_Click() { finestra.aiuto(430); }
void CicliAMbiSelezione::Command8_Click()
{
    Fg3->resize(px(LarghezzaPiena), Fg3->height());
    Fg5->resize(Fg5->width(), px(AltezzaFg5));
}
void CicliAMbiSelezione::Cmd_adatta_Click()
{
    Fg3->resize(px(LarghezzaFg3Estesa), Fg3->height());
    Fg5->resize(Fg5->width(), px(AltezzaFg5Estesa));
}

// ---- The ambo list and its picker ----

void CicliAMbiSelezione::FgN_Click()
{
    // Clicking a green cell always turns it white; a white cell turns green only while fewer than
    // two are green. With 12 and 34 chosen, clicking 56 does nothing until 12 or 34 is cleared.
    const int r = FgN->row(), c = FgN->col();
    if (r < 0 || c < 0) return;
    const size_t scelti = FgN->scelti(VerdePuro).size();
    if (FgN->cellBackColor(r, c) == VerdePuro)
        FgN->setCellBackColor(r, c, Bianco);
    else if (scelti < 2)
        FgN->setCellBackColor(r, c, VerdePuro);
}

void CicliAMbiSelezione::Command2_Click()
{
    const std::vector<int> scelti = FgN->scelti(VerdePuro);   // in reading order: the smaller first
    // Fewer than two green cells shows the two-numbers message, and the board is left as it is.
    if (scelti.size() < 2) {
        dialoghi().messaggio(&finestra, MessaggioDueNumeri, "Avviso", IconaMessaggio::Informazione);
        return;
    }
    const Ambo nuovo{scelti[0], scelti[1]};
    // An ambo already in the list returns here, so neither the list nor the board changes.
    for (int r = 1; r <= RigheElenco; ++r)
        if (numero(*FgA, r, 1) > 0 && Ambo{numero(*FgA, r, 1), numero(*FgA, r, 2)} == nuovo) return;
    // The first row whose N1 is not above 0 takes the ambo. When every row is filled, nothing is
    // written, yet the board is still cleared below.
    for (int r = 1; r <= RigheElenco; ++r) {
        if (numero(*FgA, r, 1) > 0) continue;
        FgA->setTextMatrix(r, 1, QString::number(nuovo.n1));
        FgA->setTextMatrix(r, 2, QString::number(nuovo.n2));
        FgA->setCellBackColor(r, 0, VerdePuro);   // a new ambo is always active
        break;
    }
    // The board is whitened after a successful add, so the next pick starts from no numbers.
    Command4_Click();
}

void CicliAMbiSelezione::FgA_Click()
{
    const int r = FgA->row();
    // Only clicks on the mark column of a list row toggle it; the heading row and the number
    // columns do nothing.
    if (FgA->col() != 0 || r < 1) return;
    FgA->setCellBackColor(r, 0, attiva(*FgA, r) ? Bianco : VerdePuro);
}

void CicliAMbiSelezione::FgA_DblClick()
{
    const int corrente = FgA->row();
    if (corrente < 1) return;
    // Blanks N1 and N2 from the double-clicked row to the end, marks untouched. With ten ambi
    // listed, a double click on row 4 keeps only rows 1 to 3.
    FgA->setRangeText(corrente, 1, RigheElenco, 2, QString());
}

void CicliAMbiSelezione::Cmd_elimina_Click()
{
    const int corrente = FgA->row();
    if (corrente < 1) return;
    // Only the ambi move up: each row keeps its own mark.
    for (int r = corrente + 1; r <= RigheElenco; ++r) {
        // Since the marks stay put, an ambo moving up takes the active or inactive state of the
        // row it lands on.
        FgA->setTextMatrix(r - 1, 1, FgA->textMatrix(r, 1));
        FgA->setTextMatrix(r - 1, 2, FgA->textMatrix(r, 2));
    }
    // The last row is blanked because its text has already been copied one row up.
    FgA->setRangeText(RigheElenco, 1, RigheElenco, 2, QString());
}

void CicliAMbiSelezione::Command3_Click()
{
    // Texts and marks are both cleared, so the emptied list has no active row.
    FgA->setRangeText(1, 1, RigheElenco, 2, QString());
    FgA->setRangeBackColor(1, 0, RigheElenco, 0, Bianco);
}

void CicliAMbiSelezione::Label5_Click() { Label5->premi(); }
void CicliAMbiSelezione::Label7_Click() { Label7->premi(); }

void CicliAMbiSelezione::elencaAmbi(const std::vector<std::pair<QString, QString>> &ambi, int attive)
{
    // The old list is emptied first; ambi beyond RigheElenco are not written.
    Command3_Click();
    for (int r = 1; r <= int(ambi.size()) && r <= RigheElenco; ++r) {
        FgA->setTextMatrix(r, 1, ambi[size_t(r - 1)].first);
        FgA->setTextMatrix(r, 2, ambi[size_t(r - 1)].second);
    }
    FgA->setRangeBackColor(1, 0, attive, 0, VerdePuro);
}

void CicliAMbiSelezione::aggiungiAmbo(int n1, int n2)
{
    // The board is whitened first, so only n1 and n2 can be green. Numbers outside 1 to 90 are
    // skipped, and aggiungiAmbo(5, 5) leaves one green cell, which makes Command2_Click show its
    // message.
    FgN->setRangeBackColor(0, 0, FgN->righe() - 1, FgN->colonne() - 1, Bianco);
    for (int n : {n1, n2})
        if (n >= 1 && n <= 90) FgN->setCellBackColor(FgN->rigaDi(n), FgN->colonnaDi(n), VerdePuro);
    Command2_Click();
}

// ---- The selection analysis ----

void CicliAMbiSelezione::Command6_Click()
{
    // A failure ends the run quietly, keeping what was already written.
    try {
        // If reading the parameters throws, none of the tables below are touched.
        finestra.leggiParametri();
        // These cycles feed the parameters page, Fg3's counts and Fg5's rows, so all three show
        // the same stretches.
        const std::vector<CicloAmbi> cicli =
            tagliaCicliContigui(finestra.Riferimento, finestra.Durata, finestra.NumeroCicli);
        finestra.paginaParametri()->scriviTabellaCicli(cicli);

        // Cleared on every run, so a row deactivated since the last analysis does not count.
        for (auto &riga : AmbiScelti) riga.fill(false);
        for (int r = 1; r <= RigheElenco; ++r) {
            if (!attiva(*FgA, r)) continue;
            const int n1 = numero(*FgA, r, 1), n2 = numero(*FgA, r, 2);
            // The range check keeps indices inside the 91 by 91 array; a pair outside 0 to 90 is
            // skipped.
            if (n1 >= 0 && n1 <= 90 && n2 >= 0 && n2 <= 90) AmbiScelti[size_t(n1)][size_t(n2)] = true;
        }
        barraPrincipaleMassimo(89);
        // Only pairs whose AmbiScelti cell is set pass the filter given to generaAmbi.
        const std::vector<Ambo> ambi =
            generaAmbi([this](int a, int b) { return AmbiScelti[size_t(a)][size_t(b)]; },
                       barraPrincipaleValore);
        scriviTabellaAmbi(
            *Fg3, contaColpi(archivioInMemoria(), cicli, finestra.NumeroCicli, finestra.RuoteScelte, ambi),
            false, false);
        // With no active ambo too: the cycle rows without ambo columns, so that nothing of an
        // earlier analysis is left for the hand-over to read.
        scriviEsiti(cicli);
        // Marks the ambi that came out after the reference draw, now that Fg3 holds the new rows.
        Command13_Click();
    } catch (...) {
    }
}

void CicliAMbiSelezione::Command18_Click()
{
    try {
        // When Label8's leading number rounds to 0, the handler returns before reading parameters
        // or writing Fg5.
        const int dopo = int(std::nearbyint(GridModel::leadingNumber(finestra.Label8->text())));
        if (dopo == 0) return;
        finestra.leggiParametri();
        // The cycle table of page 1 keeps the cycles of the last analysis.
        scriviEsiti({CicloAmbi{1, finestra.Riferimento + 1, NumeroEstrazioni()}});
        Command13_Click();
    } catch (...) {
    }
}

void CicliAMbiSelezione::scriviEsiti(const std::vector<CicloAmbi> &tratti)
{
    const ArchivioEstrazioni &a = archivioInMemoria();
    QStringList titoli;
    // Headings follow list order and include only active rows with N1 above 0, so Fg5 gets one
    // column per such row.
    for (int r = 1; r <= RigheElenco; ++r)
        if (numero(*FgA, r, 1) > 0 && attiva(*FgA, r))
            titoli << dueCifre(numero(*FgA, r, 1)) + '-' + dueCifre(numero(*FgA, r, 2));

    Grid::Batch lotto(*Fg5);
    // Shrinking to the fixed columns and a single row before resizing drops the ambo columns and
    // rows of an earlier write.
    Fg5->setCols(PrimaColonnaAmbi);
    Fg5->setRows(1);
    const int righe = int(tratti.size());
    Fg5->setRows(righe + 1);
    for (int k = 1; k <= righe; ++k) {
        const CicloAmbi &t = tratti[size_t(k - 1)];
        Fg5->setTextMatrix(k, 1, QString::number(t.numero));
        Fg5->setTextMatrix(k, 2, QString::number(t.inizio));
        Fg5->setTextMatrix(k, 3, a.data(t.inizio));
        Fg5->setTextMatrix(k, 4, QString::number(t.fine));
        Fg5->setTextMatrix(k, 5, a.data(t.fine));
    }
    Fg5->setCols(PrimaColonnaAmbi + int(titoli.size()));
    for (int j = 0; j < titoli.size(); ++j) {
        const int c = PrimaColonnaAmbi + j;
        const QString &titolo = titoli[j];
        Fg5->setTextMatrix(0, c, titolo);
        // The ambo is read back from its heading, as the hand-over reads it.
        const Ambo x{int(std::nearbyint(GridModel::leadingNumber(titolo.left(2)))),
                     int(std::nearbyint(GridModel::leadingNumber(titolo.right(2))))};
        for (int k = 1; k <= righe; ++k) {
            // Each stretch's bounds are read back from Fg5's columns 2 and 4, which were just
            // written from the same CicloAmbi.
            const EsitoAmbo e = esitoAmbo(a, x, numero(*Fg5, k, 2), numero(*Fg5, k, 4), finestra.RuoteScelte);
            if (!e.uscito()) continue;
            // The cell shows the colpo followed by the wheels' abbreviations, e.g. "3 BA NA"; more
            // than one wheel also turns it orange.
            QString testo = QString::number(e.colpo);
            for (int w : e.ruote) testo += ' ' + SigleRuote[w];
            Fg5->setTextMatrix(k, c, testo);
            if (e.ruote.size() > 1) Fg5->setCellBackColor(k, c, ColoreArancioMedio);
        }
    }
    Fg5->autoSize(0, Fg5->cols() - 1);
    // Colours are applied only when there is at least one stretch row, since the ranges start at
    // row 1.
    if (righe > 0) {
        Fg5->setRangeBackColor(1, 2, righe, 3, ColoreVerdeChiaro);
        Fg5->setRangeBackColor(1, 4, righe, 5, ColoreGialloChiaro);
        Fg5->setRangeBold(1, 1, righe, 1, true);
    }
}

void CicliAMbiSelezione::Command13_Click()
{
    const int ultima = NumeroEstrazioni();
    // Once more draws have followed the reference than one cycle lasts, nothing is marked. With
    // Durata 9, Riferimento 1000 and 1012 draws, 12 exceeds 9 and the function returns.
    if (ultima - finestra.Riferimento > finestra.Durata) return;
    const ArchivioEstrazioni &a = archivioInMemoria();
    // Each Fg3 row whose ambo came out between the draw after the reference and the last draw gets
    // an orange mark cell.
    for (int r = 1; r < Fg3->rows(); ++r)
        if (uscitoTra(a, {numero(*Fg3, r, 1), numero(*Fg3, r, 2)}, finestra.Riferimento + 1, ultima,
                      finestra.RuoteScelte))
            Fg3->setCellBackColor(r, 0, ColoreArancio);
}

// ---- Negative cycles and the ambi that would cover them ----

void CicliAMbiSelezione::Command12_Click()
{
    // The heading row is reset to the button colour, so oranges from an earlier click do not
    // remain.
    Fg3->setRangeBackColor(0, 0, 0, Fg3->cols() - 1, Grid::buttonFace());
    std::array<bool, 101> coperti{};
    const bool soloEvidenziati = Check3->isChecked();
    for (int r = 1; r < Fg3->rows(); ++r) {
        // With Check3 ticked, only rows whose N1 cell is VerdePuro count, i.e. the ambi
        // Fg6_DblClick painted.
        if (soloEvidenziati && Fg3->cellBackColor(r, 1) != VerdePuro) continue;
        for (int c = PrimaColonnaCicli; c < Fg3->cols(); ++c) {
            const int k = cicloDellaColonna(*Fg3, c);
            // The flag is kept by the cycle number in the heading, so columns headed by the same
            // number share it; the 101 slots hold numbers 0 to 100.
            if (testoSopraZero(Fg3->textMatrix(r, c)) && k >= 0 && k <= 100) coperti[size_t(k)] = true;
        }
    }
    for (int c = PrimaColonnaCicli; c < Fg3->cols(); ++c) {
        const int k = cicloDellaColonna(*Fg3, c);
        // A heading turns orange when no counted row is above 0 in any column of its cycle, or
        // when its number is outside 0 to 100.
        if (k < 0 || k > 100 || !coperti[size_t(k)]) Fg3->setCellBackColor(0, c, ColoreArancio);
    }
}

void CicliAMbiSelezione::Command19_Click()
{
    // With only the heading row, there is nothing to measure and the list page is not touched.
    if (Fg3->rows() <= 1) return;
    // The cycles that no ambo of the selection covers, by the number heading their column.
    std::array<bool, 101> scoperti{};
    // A cycle is uncovered when no row of Fg3 is above 0 in its column, whatever Check3 says.
    for (int c = PrimaColonnaCicli; c < Fg3->cols(); ++c) {
        bool uscito = false;
        for (int r = 1; r < Fg3->rows() && !uscito; ++r) uscito = testoSopraZero(Fg3->textMatrix(r, c));
        const int k = cicloDellaColonna(*Fg3, c);
        if (!uscito && k >= 0 && k <= 100) scoperti[size_t(k)] = true;
    }
    CicliAMbiElenco &elenco = *finestra.paginaElenco();
    elenco.contaScoperti(scoperti);
    // The list page is counted first, then shown.
    finestra.SSTab1->setCurrentWidget(&elenco);
}

// ---- Combinations of the selected ambi ----

void CicliAMbiSelezione::Cmd_2_Click() { combinazioniSelezione(2); }
void CicliAMbiSelezione::Cmd_3ambi_Click() { combinazioniSelezione(3); }

void CicliAMbiSelezione::combinazioniSelezione(int quanti)
{
    // Emptied before the work, so a thrown exception leaves Fg6 with only its heading.
    Fg6->setRows(1);
    try {
        std::vector<MascheraCicli> maschere;
        // Vector position i holds Fg3 row i + 1, which is why a combination's row is shifted by 1
        // when read back below.
        for (int r = 1; r < Fg3->rows(); ++r) maschere.push_back(mascheraRiga(*Fg3, r, PrimaColonnaCicli));
        std::vector<Combinazione> elenco = tutteLeCombinazioni(maschere, quanti);
        // Best first; equal coverages keep the order in which they were formed.
        std::stable_sort(elenco.begin(), elenco.end(), [](const Combinazione &x, const Combinazione &y) {
            return x.copertura > y.copertura;
        });

        Grid::Batch lotto(*Fg6);
        const int righe = int(elenco.size());
        Fg6->setRows(righe + 1);
        for (int i = 0; i < righe; ++i) {
            const Combinazione &x = elenco[size_t(i)];
            // Ambo j goes into columns 1 + 2j and 2 + 2j: a pair fills 1 to 4, a triple also 5 and
            // 6, and column 7 takes the coverage.
            for (int j = 0; j < quanti; ++j) {
                const int origine = x.righe[size_t(j)] + 1;
                Fg6->setTextMatrix(i + 1, 1 + 2 * j, Fg3->textMatrix(origine, 1));
                Fg6->setTextMatrix(i + 1, 2 + 2 * j, Fg3->textMatrix(origine, 2));
            }
            Fg6->setTextMatrix(i + 1, 7, QString::number(x.copertura));
        }
        coloraCombinazioni(*Fg6, righe);
    } catch (...) {
    }
}

void CicliAMbiSelezione::Fg6_DblClick()
{
    const int r = Fg6->row();
    if (r < 1 || Fg6->rows() <= 1) return;
    const std::vector<Ambo> ambi = ambiDellaRiga(*Fg6, r);
    auto scelto = [&ambi](const Grid &g, int riga) {
        const Ambo x{numero(g, riga, 1), numero(g, riga, 2)};
        return std::find(ambi.begin(), ambi.end(), x) != ambi.end();
    };
    // Every list row is made inactive first, so afterwards only the combination's ambi are active.
    Label7_Click();
    Fg3->setRangeBackColor(0, 0, 0, Fg3->cols() - 1, Grid::buttonFace());
    for (int riga = 1; riga <= RigheElenco; ++riga)
        if (scelto(*FgA, riga)) FgA->setCellBackColor(riga, 0, VerdePuro);
    const int righe3 = Fg3->rows() - 1;
    // With no Fg3 rows, only the list marks change.
    if (righe3 < 1) return;
    Fg3->setRangeBackColor(1, 1, righe3, 2, Bianco);
    for (int riga = 1; riga <= righe3; ++riga)
        if (scelto(*Fg3, riga)) Fg3->setRangeBackColor(riga, 1, riga, 2, VerdePuro);
}

// ---- Hand-over to the cycle module ----

void CicliAMbiSelezione::Command21_Click()
{
    ciclo2::Ciclo2 *modulo = ciclo2::Ciclo2::apri();   // opened with its load step when it is not open

    ciclo2::ConsegnaAmbetti consegna;
    consegna.indiceCicli = finestra.Combo_Cicli->indice();
    consegna.indiceDurata = finestra.Combo_Durata->indice();
    consegna.indiceColpi = finestra.Combo_Durata->indice();   // each cycle played whole, as here
    consegna.ruote = finestra.FgR->ruoteScelte();
    consegna.riferimento = finestra.Hs2->value();

    // The numbers come from Fg5's headings, i.e. the ambi active at the last write of Fg5, not
    // from the list as it is now.
    std::array<bool, 100> scelti{};
    for (int c = PrimaColonnaAmbi; c < Fg5->cols(); ++c) {
        const QString titolo = Fg5->textMatrix(0, c);
        for (const QString &parte : {titolo.left(2), titolo.right(2)}) {
            const int n = int(std::nearbyint(GridModel::leadingNumber(parte)));
            if (n >= 0 && n < int(scelti.size())) scelti[size_t(n)] = true;
        }
    }
    // The ambetti take ten numbers at most: the first ten go over.
    int troppi = 0;
    // Numbers are taken in ascending order, so the smallest ten are sent. With twelve distinct
    // numbers, 1 to 90 stops adding after ten, troppi ends at 2 and the warning follows.
    for (int n = 1; n <= 90; ++n) {
        if (!scelti[size_t(n)]) continue;
        if (int(consegna.numeri.size()) == MassimoNumeriModulo)
            ++troppi;
        else
            consegna.numeri.push_back(n);
    }

    // The module receives the numbers before the warning is shown, so the warning does not stop
    // the hand-over.
    modulo->ricevi(consegna);
    if (troppi > 0)
        dialoghi().messaggio(&finestra,
                             "Attenzione ! al modulo cicli si possono passare al massimo 10 numeri: "
                             "sono stati passati i primi 10.",
                             "Avviso", IconaMessaggio::Esclamazione);
}

} // namespace cicliambi
