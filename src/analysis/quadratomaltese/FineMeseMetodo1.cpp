/*
 * Holds page 1's widgets and handlers: the case list Fg2, the working table Fg5 and the decimals
 * list List1. A run (Command4, reaching Command5_Click) stores the chosen Cifre in the window. It
 * then runs method 1 over every listed case, in calculator mode when Option1 is checked, and
 * writes the cases and the newest working. Clicking a case row recomputes only that row's working,
 * always with fixed decimals. Command3_Click lists the decimals of whatever quotients Fg5 shows at
 * that moment.
 */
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
#include <QRadioButton>

using namespace piattaforma;

namespace quadratomaltese {

namespace {

// Each of N1..N5 starts at this width, and later autosizing never makes it narrower.
constexpr int LarghezzaLavoro = 1080;   // the columns N1..N5 of the working table

} // namespace

FineMeseMetodo1::FineMeseMetodo1(Metodi_QuadratoMaltese &finestra, QWidget *parent)
    : PaginaFineMese(finestra, parent, false,
                     {ColoreVerdeChiaro, ColoreVerdeChiaro, ColoreVerdeChiaro, ColoreVerdeChiaro,
                      ColoreVerdeChiaro})
{
    Fg2 = grigliaCasi("Fg2");
    Command4 = pulsanteElabora("Command4", 8130);
    List3 = elencoCourier(this, "List3", 10230, inPagina(390), 1635, 1110);
    Option1 = posa(new QRadioButton(QString::fromUtf8("Modalità calcolatrice")), this, "Option1", 12090,
                   inPagina(390), 1905, 255);
    Option2 = posa(new QRadioButton(QString::fromUtf8("Modalità decimali fissi")), this, "Option2", 12090,
                   inPagina(690), 1935, 255);
    // Fixed decimals is the mode selected by default.
    Option2->setChecked(true);
    etichetta(this, "Label7", "Cifre", 14250, inPagina(330));
    Combo2 = posa(new ParametriCiclo, this, "Combo2", 14220, inPagina(540), 705, 315);
    Label11 = didascaliaCaso("Label11", 8130, inPagina(1500));
    Fg5 = griglia(this, "Fg5", 8130, inPagina(1800), 6795, 2235, 8, 6, 1, 1, " |N1|N2|N3|N4|N5");
    // A point smaller than the window, so that five quotients of the default "Cifre" stand whole
    // side by side; longer ones widen their columns and the table scrolls.
    Fg5->setFontSize(7);
    Command3 = pulsante(this, "Command3", "VISUALIZZA NUMERI CON DECIMALI", 8130, inPagina(4080), 6795, 345);
    coloraWidget(Command3, RGB(192, 255, 192), Nero);
    List1 = elencoCourier(this, "List1", 8130, inPagina(4530), 6795, 1260);
    Command8 = posa(new CopiaTabella(Fg2), this, "Command8", 8040, inPagina(6600), 345, 315);
    connect(Command3, &QPushButton::clicked, this, &FineMeseMetodo1::Command3_Click);
    collega(Fg2, List3, Label11);
    colleghiPulsanti(this, Command4, &FineMeseMetodo1::Command4_Click, &FineMeseMetodo1::Fg2_Click, Command8,
                     &FineMeseMetodo1::Command8_Click);
}

void FineMeseMetodo1::carica()
{
    Combo2->riempi(0, 30);
    Combo2->scegli(9);

    Fg5->setRows(1);
    Fg5->setRows(8);
    const char *righe[] = {"Numeri", "Complemento 90", "Moltiplicatore", "Prodotto", "Divisore",
                           "Risultato", "Cinquina"};
    // Label r names row r of the working; row 0 keeps the heading given in the constructor.
    for (int r = 1; r <= 7; ++r) Fg5->setTextMatrix(r, 0, QString::fromLatin1(righe[r - 1]));
    // Row 7, the play, is yellow with bold red text; row 1, the drawn numbers, is green and bold.
    Fg5->setRangeBackColor(7, 1, 7, 5, RGB(255, 255, 0));
    Fg5->setRangeForeColor(7, 1, 7, 5, RGB(255, 0, 0));
    Fg5->setRangeBold(7, 1, 7, 5, true);
    Fg5->setRangeBackColor(1, 1, 1, 5, ColoreVerdeMedio);
    Fg5->setRangeBold(1, 1, 1, 5, true);
    // The widths of N1..N5 are set right after this call, so in effect it fits only column 0 to
    // its labels.
    Fg5->autoSize(0, 5);
    for (int c = 1; c <= 5; ++c) {
        Fg5->setColAlignment(c, GridAlignment::Center);
        Fg5->setCellAlignment(6, c, GridAlignment::Left);   // a long quotient shows its start
    }
    for (int c = 1; c <= 5; ++c) Fg5->setColWidth(c, LarghezzaLavoro);
}

void FineMeseMetodo1::Command8_Click() { Command8->premi(); }
void FineMeseMetodo1::Command4_Click() { elabora(); }

void FineMeseMetodo1::scriviLavoroMetodo1(const LavoroMetodo1 &l)
{
    // Every non-heading cell is cleared first, so nothing of a previous case remains.
    Fg5->setRangeText(1, 1, Fg5->rows() - 1, Fg5->cols() - 1, QString());
    for (int k = 0; k < 5; ++k) {
        const int c = k + 1;
        Fg5->setTextMatrix(1, c, testoIntero(l.numeri[k]));
        Fg5->setTextMatrix(2, c, testoIntero(l.complementi[k]));
        // Multiplier and divisor are written in all five columns, so each column reads as a
        // complete calculation.
        Fg5->setTextMatrix(3, c, testoIntero(l.moltiplicatore));
        Fg5->setTextMatrix(4, c, testoIntero(l.prodotti[k]));
        Fg5->setTextMatrix(5, c, testoIntero(l.divisore));
        Fg5->setTextMatrix(6, c, l.risultati[k]);
        Fg5->setTextMatrix(7, c, testoIntero(l.giocata[k]));
    }
    // Each quotient whole: its column as wide as its longest value, never narrower than designed.
    Fg5->autoSize(1, 5);
    for (int c = 1; c <= 5; ++c) Fg5->setColWidth(c, std::max(Fg5->colWidth(c), LarghezzaLavoro));
}

void FineMeseMetodo1::Command5_Click()
{
    if (!casiElencati()) return;
    // Stored in the window, where Command3_Click and the other pages read it.
    finestra.NumeroCifre = Combo2->indice();
    ZeriDecimali = QString(34, '0');
    Grid::Batch lotto(*Fg2);
    const auto r = elaboraMetodo1(archivioInMemoria(), elencoCasi, {finestra.RuotaScelta, colpi},
                                  finestra.NumeroCifre, Option1->isChecked());
    scriviCasi(r.casi);
    scriviLavoroMetodo1(r.ultimo);
    chiudi();
}

void FineMeseMetodo1::Fg2_Click()
{
    const int r = rigaCorrenteConCaso();
    if (r < 1) return;   // a row that holds no case has nothing to show
    didascaliaDellaRiga(r);
    // Cifre is read again at the click, so the working follows the current choice even if the run
    // used another.
    finestra.NumeroCifre = Combo2->indice();
    ZeriDecimali = QString(34, '0');
    const NumeriRuota numeri = numeriDellaRiga(r);
    // The working of a clicked case is always shown with fixed decimals.
    scriviLavoroMetodo1(
        calcolaMetodo1(numeri, meseDiData(Fg2->textMatrix(r, 2)), finestra.NumeroCifre, false));
}

void FineMeseMetodo1::Command3_Click()
{
    List1->clear();
    for (int k = 1; k <= 5; ++k) {
        // Row 6 holds the quotients as they were written.
        const QString t = Fg5->textMatrix(6, k);
        // Uses the NumeroCifre stored by the last run or click, not the combo's current choice;
        // the last NumeroCifre characters of the text are shown as the decimals.
        List1->addItem(formatta(parteInteraDaTesto(t), "0###") + "  Dec  " + t.right(finestra.NumeroCifre));
    }
}

} // namespace quadratomaltese
