/*
 * Holds page 2: the method-2 cases in Fg3 and one case's working on the sheet FG9. On FG9 each
 * position has a five-row block (number, complement, difference, product, quotient), with the play
 * number beside the quotient. carica fixes the layout and records each block's top cell in
 * TabellaPosizioni, which scriviLavoroMetodo2 reads. For that reason carica must run before any
 * working is written. A run works every listed case and shows the newest, while a click on a case
 * row shows that row's working.
 */
#include "analysis/quadratomaltese/FineMeseMetodo2.h"
#include "analysis/quadratomaltese/FineMeseMetodo1.h"
#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "analysis/quadratomaltese/PagineQuadratoMaltese.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "platform/Grid.h"
#include "ui/Colorazione.h"
#include "ui/CopiaStampaTabella.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace piattaforma;

namespace quadratomaltese {

FineMeseMetodo2::FineMeseMetodo2(Metodi_QuadratoMaltese &finestra, QWidget *parent)
    : PaginaFineMese(finestra, parent, true,
                     {ColoreVerdeChiaro, ColoreGialloChiaro, ColoreArancioChiaro, ColoreAzzurroChiaro,
                      ColoreBluChiaro})
{
    Fg3 = grigliaCasi("Fg3");
    Command7 = pulsanteElabora("Command7", 8070);
    List5 = elencoCourier(this, "List5", 13260, inPagina(390), 1635, 1110);
    Label10 = didascaliaCaso("Label10", 8070, inPagina(1320));
    // The 17 rows hold three five-row blocks, rows 0, 6 and 12 onward, with an empty row between
    // them. Columns 1-2, 4-5 and 7-8 each hold a value and its play, and columns 3 and 6 separate
    // them.
    FG9 = griglia(this, "FG9", 8070, inPagina(1590), 6825, 4095, 17, 9, 0, 1);
    FG9->setScrollBars(GridScrollBars::None);
    FG9->setGridLines(false);
    FG9->setEditable(true);
    Command24 = posa(new CopiaTabella(Fg3), this, "Command24", 8070, inPagina(6600), 345, 315);
    collega(Fg3, List5, Label10);
    colleghiPulsanti(this, Command7, &FineMeseMetodo2::Command7_Click, &FineMeseMetodo2::Fg3_Click, Command24,
                     &FineMeseMetodo2::Command24_Click);
}

void FineMeseMetodo2::carica()
{
    // Three blocks of five rows, one coloured run per position. The row labels are whole
    // ("Moltiplicazione" the longest): what column 0 needs beyond its design comes from the two
    // columns between the runs, which hold nothing, so that the nine columns still fill the sheet
    // without scrolling.
    constexpr int Etichette = 1200, TraLeSerie = 680;
    FG9->setColWidth(0, Etichette);
    for (int c = 1; c <= 8; ++c) {
        // These are the designed widths; columns 3 and 6 absorb what column 0 needs beyond 1200.
        FG9->setColWidth(c, c == 3 || c == 6 ? TraLeSerie : 700);
        FG9->setColAlignment(c, GridAlignment::Center);
    }
    const char *voci[] = {"Numero", "Comp 90", "Magg-Min", "Moltiplicazione", "Divisione"};
    for (int blocco : {0, 6, 12})
        for (int i = 0; i < 5; ++i) FG9->setTextMatrix(blocco + i, 0, QString::fromLatin1(voci[i]));
    for (const char *voce : voci) colonnePer(FG9, 0, 0, QString::fromLatin1(voce));
    // The growth that colonnePer gave column 0 beyond its designed width.
    const int oltre = FG9->colWidth(0) - Etichette;
    FG9->setColWidth(3, TraLeSerie - oltre / 2);
    // For example, column 0 grown to 1301 gives oltre 101: column 3 loses 50 and column 6 loses
    // 51, so the total width stays as designed.
    FG9->setColWidth(6, TraLeSerie - (oltre - oltre / 2));
    // Each run colours one position's value column: position 1 at rows 6..10 column 4, 2 at rows
    // 0..4 column 7, 3 at rows 12..16 column 7, 4 at rows 12..16 column 1 and 5 at rows 0..4
    // column 1. The order matches the colours passed to the constructor.
    FG9->setRangeBackColor(6, 4, 10, 4, ColoreVerdeChiaro);
    FG9->setRangeBackColor(0, 7, 4, 7, ColoreGialloChiaro);
    FG9->setRangeBackColor(12, 7, 16, 7, ColoreArancioChiaro);
    FG9->setRangeBackColor(12, 1, 16, 1, ColoreAzzurroChiaro);
    FG9->setRangeBackColor(0, 1, 4, 1, ColoreBluChiaro);
    // The play cells, four rows below and one column to the right of each position's top cell.
    for (const auto &[r, c] : {std::pair{4, 2}, {4, 8}, {10, 5}, {16, 2}, {16, 8}}) {
        FG9->setCellBold(r, c, true);
        FG9->setCellForeColor(r, c, RGB(255, 0, 0));
    }

    // Where each position stands on the sheet.
    const int posti[6][2] = {{0, 0}, {6, 4}, {0, 7}, {12, 7}, {12, 1}, {0, 1}};
    // Entry [0] stays zero, and element [0] of every entry is unused.
    for (int p = 1; p <= 5; ++p) TabellaPosizioni[p] = {0, posti[p][0], posti[p][1]};
}

void FineMeseMetodo2::Command24_Click() { Command24->premi(); }
void FineMeseMetodo2::Command7_Click() { elabora(); }

void FineMeseMetodo2::scriviLavoroMetodo2(const LavoroMetodo2 &l)
{
    // Row 0 is not cleared, but its only value cells, (0,1) and (0,7), are rewritten below for
    // positions 5 and 2.
    FG9->setRangeText(1, 1, 16, 8, QString());
    for (int k = 1; k <= 5; ++k) {
        const int R = TabellaPosizioni[k][1], C = TabellaPosizioni[k][2];
        const int i = k - 1;
        FG9->setTextMatrix(R, C, testoIntero(l.numeri[i]));
        FG9->setTextMatrix(R + 1, C, testoIntero(l.complementi[i]));
        FG9->setTextMatrix(R + 2, C, testoIntero(l.differenze[i]));
        FG9->setTextMatrix(R + 3, C, testoIntero(l.prodotti[i]));
        FG9->setTextMatrix(R + 4, C, l.divisioni[i]);
        // The play lands beside the quotient, in the bold red cell prepared by carica.
        FG9->setTextMatrix(R + 4, C + 1, testoIntero(l.giocata[i]));
    }
}

void FineMeseMetodo2::Command6_Click()
{
    if (!casiElencati()) return;
    // "Cifre" stands on page 1.
    finestra.NumeroCifre = finestra.paginaMetodo1()->Combo2->indice();
    Grid::Batch lotto(*Fg3);
    const auto r = elaboraMetodo2(archivioInMemoria(), elencoCasi, {finestra.RuotaScelta, colpi});
    scriviCasi(r.casi);
    scriviLavoroMetodo2(r.ultimo);
    chiudi();
}

void FineMeseMetodo2::Fg3_Click()
{
    const int r = rigaCorrenteConCaso();
    if (r < 1) return;   // a row that holds no case has nothing to show
    // Stored on a click as well, the same as in a run.
    finestra.NumeroCifre = finestra.paginaMetodo1()->Combo2->indice();
    didascaliaDellaRiga(r);
    const NumeriRuota numeri = numeriDellaRiga(r);
    // Column 2 of the row holds the case's date, which gives the month.
    scriviLavoroMetodo2(calcolaMetodo2(numeri, meseDiData(Fg3->textMatrix(r, 2))));
}

} // namespace quadratomaltese
