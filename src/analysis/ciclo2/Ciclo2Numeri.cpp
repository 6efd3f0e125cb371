/*
 * Builds and drives the cycle table page. scriviCicli writes each cycle's window and per-number
 * presence counts into FgCicli and each number's totals into FgB1, and the handlers later read
 * these back from the grids. A click on a number cell marks it and counts the cycles where that
 * number is present. Command1 verifies the column's number and Command2 the pair or triple of the
 * current FgX row, both writing into the window's Fg1 grid. classifica fills FgX with the best
 * formations that Command2 then reads, and every handler takes the number from the header row, not
 * from the body cells.
 */
#include "analysis/ciclo2/Ciclo2Numeri.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "core/Colori.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Grid.h"
#include "ui/CopiaStampaTabella.h"
#include "ui/Disposizione.h"
#include "ui/Principale.h"
#include <QLabel>
#include <QPushButton>
#include <QStyle>

using namespace piattaforma;

namespace ciclo2 {

namespace {


// The numbers 1..90 head the columns 4..93 of the cycle table: a number's column is found by its
// header.
constexpr int PrimaColonnaNumeri = 4;

} // namespace

Ciclo2Numeri::Ciclo2Numeri(Ciclo2 &finestra, QWidget *parent) : QWidget(parent), finestra(finestra)
{
    Label16 = etichetta(this, "Label16", QString(), 2310, 60, 405, 315);
    Label17 = etichetta(this, "Label17", QString(), 3090, 60, 465, 315);
    for (QLabel *l : {Label16, Label17}) {
        l->setAlignment(Qt::AlignCenter);
        grassetto(l);
    }
    Command1 = figura(this, "Command1", QStyle::SP_MediaPlay, "Elabora numero", 90, 90);
    // One pixel wider than designed, so that "CC" fits whole in the program font.
    Label18 = etichetta(this, "Label18", "CC", 2790, 120, 270, 195);
    Command5 = pulsante(this, "Command5", "2", 16410, 390, 525, 435);
    Command6 = pulsante(this, "Command6", "3", 17010, 390, 525, 435);
    for (QPushButton *b : {Command5, Command6}) grassetto(b);
    Command2 = figura(this, "Command2", QStyle::SP_MediaPlay, "Elabora numero", 17670, 390, 435, 435);

    // Four fixed titles, then 1..90, so number n sits in column n + 3: 1 in column 4 and 90 in
    // column 93, the layout PrimaColonnaNumeri names.
    QString intestazione = "N C|Inizio |Fine   |Gioco ";
    for (int n = 1; n <= 90; ++n) intestazione += '|' + testoIntero(n);
    FgCicli = griglia(this, "FgCicli", 90, 450, 14595, 5805, 50, 94, 1, 0, intestazione);
    // The header plus one row per number, so row n always belongs to number n.
    FgB1 = griglia(this, "FgB1", 14790, 450, 1455, 5805, 91, 3, 1, 0, QString::fromUtf8("N° |CC |N° E "));
    // Three number columns and the covered count; a pair leaves the third column empty, which
    // Command2 reads as no number.
    FgX = griglia(this, "FgX", 16380, 870, 1755, 5325, 50, 4, 1, 0, "N1|N2|N3|CC  ");
    inGrassetto(FgX);
    Command32 = posa(new CopiaTabella(FgCicli), this, "Command32", 1050, 90, 345, 315);

    connect(Command1, &QPushButton::clicked, this, &Ciclo2Numeri::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Ciclo2Numeri::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &Ciclo2Numeri::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Ciclo2Numeri::Command6_Click);
    // A click on a header cell leaves the current cell where it was: it marks nothing.
    connect(FgCicli, &Grid::clicked, this, [this] {
        if (FgCicli->mouseRow() >= FgCicli->fixedRows()) FgCicli_Click();
    });
    connect(FgCicli, &Grid::doubleClicked, this, [this] {
        if (FgCicli->mouseRow() >= FgCicli->fixedRows()) FgCicli_DblClick();
    });
    connect(FgX, &Grid::clicked, this, &Ciclo2Numeri::FgX_Click);
    connect(FgX, &Grid::doubleClicked, this, &Ciclo2Numeri::FgX_DblClick);
}

void Ciclo2Numeri::carica()
{
    for (int n = 1; n <= 90; ++n) FgCicli->setTextMatrix(0, n + 3, testoIntero(n));
    for (int c = PrimaColonnaNumeri; c < FgCicli->cols(); ++c) FgCicli->setColWidth(c, 330);
    centraColonne(FgCicli);
    FgCicli->setRangeBold(0, PrimaColonnaNumeri, 0, FgCicli->cols() - 1, true);
}

void Ciclo2Numeri::scriviCicli(const std::vector<FinestraCiclo> &cicli, const PresenzeCicli &presenze)
{
    // One row per cycle below the header: three cycles give rows 1..3 and ultima 3, while no
    // cycles leave only the header and ultima 0.
    const int righe = int(cicli.size()) + 1;
    const int ultima = righe - 1;
    {
        // The cycle table: draws of each cycle, then every presence; the header of a number present
        // in every cycle is green.
        Grid::Batch lotto(*FgCicli);
        // Shrinking to the header before growing to righe drops every body row of the previous
        // count before the new rows are written.
        FgCicli->setRows(1);
        FgCicli->setRows(righe);
        for (int k = 0; k < int(cicli.size()); ++k) {
            const FinestraCiclo &c = cicli[k];
            const int r = k + 1;
            FgCicli->setTextMatrix(r, 0, testoIntero(c.numero));
            FgCicli->setTextMatrix(r, 1, testoIntero(c.inizio));
            FgCicli->setTextMatrix(r, 2, testoIntero(c.fine));
            FgCicli->setTextMatrix(r, 3, testoIntero(c.gioco));
            // Only counts above zero are written, so a number absent from a cycle keeps an empty
            // cell, and FgCicli_Click, which counts cells above zero, sees only real presences.
            for (int n = 1; n <= 90; ++n)
                if (presenze.conteggi[k][n] > 0)
                    FgCicli->setTextMatrix(r, n + 3, testoIntero(presenze.conteggi[k][n]));
        }
        // The whole header goes back to neutral first, so a green left by an earlier run or by a
        // click does not stay.
        FgCicli->setRangeBackColor(0, 0, 0, FgCicli->cols() - 1, ColoreNeutro);
        for (int n = 1; n <= 90; ++n)
            if (presenze.inTutti(n)) FgCicli->setCellBackColor(0, n + 3, ColoreVerde);
        // With no cycles there is no body row, and these ranges would start below their end.
        if (ultima >= 1) {
            FgCicli->setRangeBackColor(1, 3, ultima, 3, ColoreGialloChiaro);
            FgCicli->setRangeBackColor(1, 1, ultima, 2, ColoreVerdeChiaro);
        }
    }

    // Every number's covered cycles and total presences.
    Grid::Batch lotto(*FgB1);
    FgB1->setRows(1);
    FgB1->setRows(91);
    for (int n = 1; n <= 90; ++n) {
        FgB1->setTextMatrix(n, 0, testoIntero(n));
        FgB1->setTextMatrix(n, 1, testoIntero(presenze.cicliCoperti(n)));
        FgB1->setTextMatrix(n, 2, testoIntero(presenze.totale(n)));
    }
    FgB1->setRangeBold(1, 0, 90, 0, true);
    FgB1->setRangeBackColor(1, 0, 90, 0, ColoreGialloMedio);
}

// ---- Clicks on the cycle table ----

void Ciclo2Numeri::FgCicli_Click()
{
    const int r = FgCicli->row(), c = FgCicli->col();
    // The header row and the four fixed columns carry no number, so nothing is marked.
    if (c < PrimaColonnaNumeri || r < 1) return;
    const int ultimaR = FgCicli->rows() - 1, ultimaC = FgCicli->cols() - 1;
    // Only the numbers' area and its header are repainted; the fixed columns keep the colours
    // scriviCicli gave them.
    FgCicli->setRangeBackColor(1, PrimaColonnaNumeri, ultimaR, ultimaC, Bianco);
    FgCicli->setCellBackColor(r, c, ColoreVerde);
    FgCicli->setRangeBackColor(0, PrimaColonnaNumeri, 0, ultimaC, ColoreNeutro);
    FgCicli->setCellBackColor(0, c, ColoreVerde);
    int presenti = 0;
    // Counts the cycles where this column's number has any presence.
    for (int i = 1; i <= ultimaR; ++i)
        if (FgCicli->valueMatrix(i, c) > 0) ++presenti;
    Label16->setText(FgCicli->textMatrix(0, c));
    Label17->setText(testoIntero(presenti));
}

// A double click on a number cell runs the same verification as "Elabora numero".
void Ciclo2Numeri::FgCicli_DblClick() { Command1_Click(); }

// ---- Elabora numero ----

void Ciclo2Numeri::Command1_Click()
{
    const int r = FgCicli->row(), c = FgCicli->col();
    if (c < PrimaColonnaNumeri || r < 1) return;
    Ciclo2 &f = finestra;
    // Esiti and CicliPositivi are cleared so that CalcolaEsiti sees only this number's hits.
    f.Esiti = {};
    f.CicliPositivi = 0;
    // The number comes from the column header, because the clicked cell holds a presence count.
    const int n = interoPari(FgCicli->valueMatrix(0, c));
    const std::vector<UscitaCiclo> uscite = verificaFormazione(
        archivioInMemoria(), f.cicliTabella(), f.RuoteScelte, f.PosizioniScelte, bitNumero(n));
    {
        Grid::Batch lotto(*f.Fg1);
        preparaVerifica(*f.Fg1, *FgCicli);
        // Cycle i goes on row i + 1. A cycle with no hit gets no row written and adds nothing to
        // the totals.
        for (int i = 0; i < int(uscite.size()); ++i) {
            const UscitaCiclo &u = uscite[i];
            if (!u.positivo()) continue;
            scriviUscita(*f.Fg1, i + 1, u, "1", ColoreVerdeMedio);
            for (int q : u.quanti) f.Esiti[1][1] += q;
            ++f.CicliPositivi;
        }
        chiudiVerifica(*f.Fg1);
    }
    f.CalcolaEsiti();
}

void Ciclo2Numeri::Command2_Click()
{
    const int r = FgX->row();
    if (r < 1) return;
    Ciclo2 &f = finestra;
    // An empty cell is no number: a pair's row gives two numbers, an empty row none.
    Maschera90 formazione = 0;
    // Each of the three cells adds its number's bit; for a pair row the third cell is empty.
    for (int c = 0; c < 3; ++c) formazione |= bitNumero(interoPari(FgX->valueMatrix(r, c)));
    const std::vector<UscitaCiclo> uscite = verificaFormazione(archivioInMemoria(), f.cicliTabella(),
                                                               f.RuoteScelte, f.PosizioniScelte, formazione);
    Grid::Batch lotto(*f.Fg1);
    preparaVerifica(*f.Fg1, *FgCicli);
    // Unlike Command1, every cycle is written, hit or not, Esiti is left untouched, and
    // CalcolaEsiti is not called.
    for (int i = 0; i < int(uscite.size()); ++i)
        scriviUscita(*f.Fg1, i + 1, uscite[i], sortiPerRuota(uscite[i]), ColoreVerdeMedio);
    chiudiVerifica(*f.Fg1);
    f.Fg1->autoSize(0, f.Fg1->cols() - 1);
}

// ---- Best pairs and triples ----

void Ciclo2Numeri::classifica(int dimensione)
{
    const CopertureNumeri coperture = finestra.copertureTabella();
    barraPrincipaleMassimo(dimensione == 3 ? 88 : 89);
    const std::vector<FormazioneCoperta> elenco =
        miglioriFormazioni(coperture, dimensione, 200, barraPrincipaleValore);
    Grid::Batch lotto(*FgX);
    // Reset to the header, then 200 body rows. If fewer than 200 formations come back, the rows
    // below stay empty.
    FgX->setRows(1);
    FgX->setRows(201);
    for (int i = 0; i < int(elenco.size()); ++i) {
        const FormazioneCoperta &f = elenco[i];
        // Only dimensione number columns are written, so pair rows leave column 2 empty for
        // Command2.
        for (int c = 0; c < dimensione; ++c) FgX->setTextMatrix(i + 1, c, testoIntero(f.numeri[c]));
        FgX->setTextMatrix(i + 1, 3, testoIntero(f.coperti));
    }
    // The covered column is red on all 200 rows, whether they are filled or not.
    FgX->setRangeForeColor(1, 3, 200, 3, RossoPuro);
}

void Ciclo2Numeri::Command5_Click() { classifica(2); }
void Ciclo2Numeri::Command6_Click() { classifica(3); }

void Ciclo2Numeri::FgX_Click()
{
    // A grid with only its header has no row to mark.
    if (FgX->rows() < 2) return;
    FgX->setRangeBackColor(1, 0, FgX->rows() - 1, 3, Bianco);
    // Every body row goes back to white first; the current row turns yellow only when it is a body
    // row.
    if (FgX->row() >= 1) FgX->setRangeBackColor(FgX->row(), 0, FgX->row(), 3, GialloPuro);
}

void Ciclo2Numeri::FgX_DblClick() { Command2_Click(); }

void Ciclo2Numeri::Command32_Click() { Command32->premi(); }

} // namespace ciclo2
