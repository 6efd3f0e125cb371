/*
 * Searches the in-memory archive for cases of a wheel pair under the chosen filters, lists each
 * case with its outcome, and sums the outcomes up. The constructor builds the controls in
 * costruisci and costruisciFiltri, and Form_Load then gives them their defaults. Each of the two
 * run buttons goes through esegui, which runs these steps in order: check the order boxes, read
 * the filter grids into Filtri, copy the controls into the window's fields (ConfiguraParametri),
 * pack those fields into ParametriCasi and call cercaCasi. scriviCasi writes one row of Fg1 per
 * case, and chiudi colours the columns and fills the summary FgX. Many small handlers only call
 * premi on a control that carries its own behaviour.
 */
#include "analysis/amboltre/AmboOltreFrm.h"
#include "core/Colori.h"
#include "ui/Principale.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "platform/Servizi.h"
#include "ui/BarraEstrazione.h"
#include "ui/Colorazione.h"
#include "ui/CommutaSelezione.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/RiepilogoEsiti.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>

using namespace piattaforma;

namespace amboltre {

namespace {

// Light tints for the buttons and the summary's bars. In chiudi, the summary's last three rows
// (positive, negative, in progress) take their own colours instead.
constexpr Colore GialloTenue = RGB(255, 255, 128);    // the two run buttons
constexpr Colore VerdeTenue = RGB(128, 255, 128);     // "SELEZIONA TUTTI"
constexpr Colore BarreRiepilogo = RGB(128, 128, 255); // the summary's own bar colour

// The case grid's headers, trailing blanks included: they size the columns until a run fits them.
const QString IntestazioniCasi = QString::fromUtf8(
    "     |N° Estr|Data Estraz  |DEP |Inizio |Fine  |Fine A|r1|R1 |1|2|3|4|5|N° Estr|Data Estraz  "
    "|r2|R2 |1|2 |3|4|5|A1|A2|B1|B2||Colpo|Ambata|Ambi|3 +4 ");
// Columns kept for the rows' own use, never shown.
constexpr int ColonneNascoste[] = {3, 4, 5, 6, 7, 14, 15, 16};

// Eight rows, indexed 0 to 7 in chiudi. After every run that lists a case, chiudi rewrites the
// texts of rows 2 to 4 to suit the version, so these texts hold only until then.
const QStringList EtichetteRiepilogo = {"Ambate",   "Ambi",     "Ambi in 4", "Terni in 4",
                                        "Quaterne", "Positivi", "Negativi",  "In corso"};

} // namespace

AmboOltreFrm::AmboOltreFrm(QWidget *parent) : QWidget(parent)
{
    setObjectName("AmboOltreFrm");
    setWindowTitle("Il metodo di Ilandro");
    // The fixed size is in the same twip units as every place in costruisci, and px converts it.
    setFixedSize(px(14520), px(8925));
    costruisci();
    Guida::installa(this, 470);
    Form_Load();
}

AmboOltreFrm::~AmboOltreFrm() = default;

// Creates, places and connects each control, with positions in twips. Beyond fixed texts nothing
// is filled here: ranges, defaults and the green of the filter cells come from Form_Load.
void AmboOltreFrm::costruisci()
{
    // ---- End draw and its searches, the two lists ----
    HsFine = posa(new BarraEstrazione, this, "HsFine", 60, 120, 4035, 285);
    LabelFine = posa(new QLabel, this, "LabelFine", 4140, 150, 2175, 225);
    Command8 = posa(new CercaEstrazionePerIndice(HsFine, 1), this, "Command8", 6390, 60, 315, 315);
    Command10 = posa(new CercaEstrazionePerData(HsFine, RicercaData::SenzaTitolo), this, "Command10",
                     6750, 60, 315, 315);
    Command9 = posa(new VaiUltimaEstrazione(HsFine), this, "Command9", 7110, 60, 315, 315);
    // The bar writes the end draw's index straight into IndiceFine, which parametri later passes
    // on as p.fine. Its label shows the draw's text and the value of progressivoMese for it.
    HsFine->setFonteData(FonteData::Modello);
    HsFine->setSegueMassimo(false);
    HsFine->setVariabile(&IndiceFine);
    HsFine->setScrittoreEtichetta([this](int v) {
        LabelFine->setText(testoEstrazione(v, FonteData::Modello) + QStringLiteral(" PM:") +
                           QString::number(archivioInMemoria().progressivoMese(v)));
    });
    // The start bar has no place of its own in the window: the load step sets it and nothing reads it.
    HsInizio = new BarraEstrazione(this);
    HsInizio->setObjectName("HsInizio");
    HsInizio->hide();

    etichetta(this, "Label10", QString::fromUtf8("N° Casi"), 7680, 60);
    // As wide as "Colpi", so that three digits show whole.
    ComboNC = posa(new ParametriCiclo, this, "ComboNC", 7650, 270, 675, 315);
    etichetta(this, "Label5(0)", "Colpi", 8460, 60);
    ComboC = posa(new ParametriCiclo, this, "ComboC", 8430, 270, 675, 315);

    // ---- Wheels and positions ----
    etichetta(this, "Label4(4)", "Ruote", 60, 570);
    // Two pixels wider than designed: the last code, "NZ", whole inside the frame.
    FgR = posa(new SelettoreRuote(nullptr, GialloPuro, 315), this, "FgR", 690, 540, 3495, 255);
    // Both squares act on row 0 of FgR, columns 0 to NumeroRuote - 1. One is built with true and
    // one with false, and their premi is what Label6_Click and Label9_Click run.
    Label6 = posa(new SelezionaTutte(true, FgR, 0, 0, NumeroRuote - 1, GialloPuro, ColoreVerdeScuro),
                  this, "Label6", 4200, 540, 225, 225);
    Label9 = posa(new SelezionaTutte(false, FgR, 0, 0, NumeroRuote - 1, GialloPuro, Bianco), this,
                  "Label9", 4410, 540, 225, 225);
    etichetta(this, "Label5(1)", "Posizioni", 4800, 540);
    // Five position columns, 0 to 4, as the two squares next to it cover.
    Fgp = posa(new SelettorePosizioni(nullptr, VerdePuro, 300), this, "Fgp", 5520, 510, 1515, 255);
    Label32 = posa(new SelezionaTutte(true, Fgp, 0, 0, 4, VerdePuro, ColoreVerdeScuro), this,
                   "Label32", 7080, 540, 225, 225);
    Label30 = posa(new SelezionaTutte(false, Fgp, 0, 0, 4, VerdePuro, Bianco), this, "Label30", 7290,
                   540, 225, 225);
    Label32->setToolTip("Seleziona");
    // A click on either selector toggles the cell with CommutaSelezioneRiga0, in the selector's
    // own colour. The choice is read only at the next run, by ConfiguraParametri.
    connect(FgR, &Grid::clicked, this, &AmboOltreFrm::FgR_Click);
    connect(Fgp, &Grid::clicked, this, &AmboOltreFrm::Fgp_Click);

    // ---- Wheel-pair types and position options ----
    const struct { const char *testo; int x, y; } tipi[7] = {
        {"Tutte", 60, 870},  {"Adiacenti", 2130, 870}, {"Diametrali", 900, 870}, {"Gemelle", 3270, 870},
        {"GMTV", 900, 1170}, {"CFRZ", 2130, 1140},     {"BNP", 3270, 1140},
    };
    // The loop reads tipi[k] for each box, so Ch_RuoteTipo must not have more than the seven
    // entries of tipi. Only the first box, "Tutte", starts checked. ConfiguraParametri copies the
    // boxes into RuoteTipo by the same index.
    for (int k = 0; k < int(Ch_RuoteTipo.size()); ++k) {
        const QByteArray nome = "Ch_RuoteTipo(" + QByteArray::number(k) + ")";
        Ch_RuoteTipo[k] = casella(this, nome.constData(), QString::fromLatin1(tipi[k].testo), tipi[k].x,
                                  tipi[k].y, k == 0);
    }
    // esegui passes this box to TipiRuote.impostaBariVenezia before every run.
    Check2 = casella(this, "Check2", "BA-VE Adiacenti", 2130, 1410);
    coloraTesto(Check2, BluPuro);
    ChPosAdi = casella(this, "ChPosAdi", QString::fromUtf8("Adiacenti 1° ruota"), 4800, 870);
    ChPosAdi2 = casella(this, "ChPosAdi2", QString::fromUtf8("Adiacenti 2° ruota"), 4800, 1230);

    // The isotopy frame: its check box stands on the frame's top edge, right of the caption. Three
    // pixels right of its designed place, clear of the texts of the "Adiacenti" boxes on its left.
    Frame1 = cornice(this, "Frame1", QStringLiteral("Isotopia      "), 6465, 840, 1245, 615);
    // ChPosIso turns on IsotopiaAttiva. The two options give TipoIsotopia the value 1 or 2, and 2
    // is checked at the start.
    ChPosIso = casella(Frame1, "ChPosIso", QString(), 750, 0);
    Option11 = posa(new QRadioButton("1"), Frame1, "Option11", 150, 300);
    Option22 = posa(new QRadioButton("2"), Frame1, "Option22", 690, 300);
    Option22->setChecked(true);

    // The order boxes one under the other, 240 twips apart like the boxes below them.
    Ch_PE = casella(this, "Ch_PE", "Posizione esatta", 9360, 90);
    Ch_NC = casella(this, "Ch_NC", "R1 Numeri crescenti", 9360, 390);
    Ch_Nd = casella(this, "Ch_Nd", "R1 Numeri decrescenti", 9360, 630);
    Ch_X1 = casella(this, "Ch_X1", "R2 Numeri crescenti", 9360, 870);
    Ch_X2 = casella(this, "Ch_X2", "R2 Numeri decrescenti", 9360, 1110);
    // The four result boxes start checked. parametri passes them on as ambata, ambiSuRuota,
    // ambiATutte and gruppo.
    Ch1 = casella(this, "Ch1", "Ambata", 9330, 1440, true);
    Ch2R = casella(this, "Ch2R", "Ambi su ruota", 9330, 1680, true);
    Ch2 = casella(this, "Ch2", "Ambi a tutte", 9330, 1920, true);
    Ch3 = casella(this, "Ch3", "3/4 ", 9330, 2160, true);

    // ---- The two runs ----
    Command3 = pulsante(this, "Command3", "VERSIONE 1", 90, 1680, 1695, 675);
    coloraWidget(Command3, GialloTenue, Nero);
    Label11 = etichetta(this, "Label11", "Ambata A1", 1860, 1680);
    Label2 = etichetta(this, "Label2", "Ambi A1-B1 e A1-B2", 1860, 1890);
    Label8 = etichetta(this, "Label8", "Terzina A1-B1-B2", 1860, 2100);
    Command5 = pulsante(this, "Command5", "VERSIONE 2", 3900, 1680, 1695, 675);
    coloraWidget(Command5, GialloTenue, Nero);
    Label13 = etichetta(this, "Label13", "Ambata A2", 5670, 1710);
    Label12 = etichetta(this, "Label12", "Ambi A1-B1 e A1-B2 e A2-B1 e A2-B2", 5670, 1920);
    Label7 = etichetta(this, "Label7", "Quartina A1-A2-B1-B2", 5670, 2130);
    // Both runs share esegui and differ only in the Versione passed.
    connect(Command3, &QPushButton::clicked, this, &AmboOltreFrm::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &AmboOltreFrm::Command5_Click);

    // ---- Summary, help, "Visualizza tutti i numeri" ----
    FgX = posa(new Grid, this, "FgX", 11430, 30, 3045, 1935);
    // A temporary RiepilogoEsiti lays out FgX with the eight labels and no header row.
    // ConfiguraParametri and chiudi each make one over FgX with the same "#.0" format.
    RiepilogoEsiti(*FgX, "#.0").preparaSenzaIntestazione(EtichetteRiepilogo);
    FgX->setScrollBars(GridScrollBars::None);
    FgX->setColWidth(2, 960);
    FgX->model()->setDefaultBarColor(BarreRiepilogo);
    Command31 = figura(this, "Command31", QStyle::SP_MessageBoxQuestion, "Apre la guida", 11460, 2070,
                       345, 315);
    connect(Command31, &QPushButton::clicked, this, &AmboOltreFrm::Command31_Click);
    Check1 = casella(this, "Check1", "Visualizza tutti i numeri", 12450, 2130);

    // ---- The tab control ----
    SSTab1 = schede(this, "SSTab1", 30, 2430, 14415, 6405,
                    {"Elenco", "Somme - Differenze - Decine - Figure"});
    linguetteUguali(SSTab1);
    QWidget *p0 = pagina(SSTab1, 0);
    // The count of the cases stands on the list's own tab.
    Label1 = etichetta(SSTab1, "Label1", QString(), 60, 30, 675, 315);
    coloraTesto(Label1, RossoPuro);
    sullaLinguetta(SSTab1, 0, Label1);
    // One fixed row and one fixed column out of 32 columns. scriviCasi writes up to column 31 and
    // changes only the number of rows, so the column count must stay 32.
    Fg1 = griglia(p0, "Fg1", 60, inPagina(390), 14355, 5955, 1, 32, 1, 1, IntestazioniCasi);
    connect(Fg1, &Grid::doubleClicked, this, &AmboOltreFrm::Fg1_DblClick);
    costruisciFiltri(pagina(SSTab1, 1));

    // The search buttons are the family's own; their clicks run the window's handlers, which press
    // them.
    disconnect(Command8, &QPushButton::clicked, nullptr, nullptr);
    disconnect(Command10, &QPushButton::clicked, nullptr, nullptr);
    disconnect(Command9, &QPushButton::clicked, nullptr, nullptr);
    // Every receiver of clicked is dropped first, so a click reaches the button's work only
    // through the handler below.
    connect(Command8, &QPushButton::clicked, this, &AmboOltreFrm::Command8_Click);
    connect(Command10, &QPushButton::clicked, this, &AmboOltreFrm::Command10_Click);
    connect(Command9, &QPushButton::clicked, this, &AmboOltreFrm::Command9_Click);
}

// Builds the filter page: the sums board FgS, the differences board FgD, the digit grid FgF, a
// pair of select and clear squares for each block, and the two buttons that act on all of them at
// once. RilevaSommeDifferenze reads these grids only by cell colour.
void AmboOltreFrm::costruisciFiltri(QWidget *p)
{
    // Nine rows by ten columns. Rows 0 to 8 and columns 0 to 9 are exactly the cells that
    // RilevaSommeDifferenze reads.
    auto tabellone = [p](const char *nome, int y) {
        auto *t = posa(new TabelloneNumeri(nullptr, FormaTabellone::NoveDieci), p, nome, 150,
                       inPagina(y), 3465, 2175);
        for (int c = 0; c < 10; ++c) t->setColWidth(c, 345);
        t->setRowHeightMin(240);   // nine rows fill the board
        t->setScrollBars(GridScrollBars::None);
        return t;
    };
    // The two squares of a block of cells: "Seleziona tutti" at x1, "Deseleziona" at x2.
    auto quadri = [](QWidget *dove, Grid *g, int r1, int r2, const char *tutti, const char *nessuno,
                     int x1, int x2, int y) {
        // The block spans every non-fixed column, and setRighe narrows it to rows r1 to r2. The
        // columns are read when quadri is called, so the grid must already have its final columns.
        // For FgF (11 columns, one fixed), c1 = 1 and c2 = 10, the ten digit columns.
        const int c1 = g->fixedCols(), c2 = g->cols() - 1;
        auto *si = posa(new SelezionaTutte(true, g, r1, c1, c2, VerdePuro, ColoreVerdeScuro), dove,
                        tutti, x1, y, 225, 225);
        auto *no = posa(new SelezionaTutte(false, g, r1, c1, c2, VerdePuro, Bianco), dove, nessuno, x2,
                        y, 225, 225);
        si->setRighe(r1, r2);
        no->setRighe(r1, r2);
        return std::pair{si, no};
    };

    etichetta(p, "Label14", "Somme consentite", 150, inPagina(450));
    FgS = tabellone("FgS", 660);
    std::tie(Label17, Label16) = quadri(p, FgS, 0, 8, "Label17", "Label16", 3150, 3360, inPagina(420));
    etichetta(p, "Label15", "Differenze consentite", 180, inPagina(3330));
    FgD = tabellone("FgD", 3540);
    std::tie(Label19, Label18) = quadri(p, FgD, 0, 8, "Label19", "Label18", 3180, 3390, inPagina(3300));

    FgF = griglia(p, "FgF", 7320, inPagina(660), 5925, 1155, 4, 11, 1, 1);
    FgF->setScrollBars(GridScrollBars::None);
    FgF->setRowHeightMin(285);
    // Eleven widths, one per column. The first is wider, for the row names.
    const int larghezze[] = {1245, 525, 495, 435, 435, 390, 435, 510, 465, 465, 495};
    for (int c = 0; c < 11; ++c) FgF->setColWidth(c, larghezze[c]);
    for (int c = 1; c <= 10; ++c) {
        // RilevaSommeDifferenze reads these header digits back as the digit each column allows, so
        // column c stands for digit c - 1.
        FgF->setTextMatrix(0, c, QString::number(c - 1));
        FgF->setColAlignment(c, GridAlignment::Center);
    }
    FgF->setTextMatrix(1, 0, "Decine");
    FgF->setTextMatrix(2, 0, "Cadenze");
    FgF->setTextMatrix(3, 0, "Figure");
    // The squares of the whole body sit on the grid's corner cell.
    std::tie(Label27, Label26) = quadri(FgF, FgF, 1, 3, "Label27", "Label26", 30, 270, 30);
    // One pair of squares for each body row: 1 for Decine, 2 for Cadenze, 3 for Figure.
    std::tie(Label21, Label20) = quadri(p, FgF, 1, 1, "Label21", "Label20", 13320, 13560, inPagina(960));
    std::tie(Label23, Label22) = quadri(p, FgF, 2, 2, "Label23", "Label22", 13320, 13560, inPagina(1230));
    std::tie(Label25, Label24) = quadri(p, FgF, 3, 3, "Label25", "Label24", 13320, 13560, inPagina(1530));

    Command2 = pulsante(p, "Command2", "SELEZIONA TUTTI", 11160, inPagina(3720), 2535, 585);
    coloraWidget(Command2, VerdeTenue, Nero);
    Command6 = pulsante(p, "Command6", "DESELEZIONA TUTTI", 11160, inPagina(4470), 2535, 585);
    coloraWidget(Command6, Bianco, Nero);

    connect(FgS, &Grid::clicked, this, &AmboOltreFrm::FgS_Click);
    connect(FgD, &Grid::clicked, this, &AmboOltreFrm::FgD_Click);
    connect(FgF, &Grid::clicked, this, &AmboOltreFrm::FgF_Click);
    connect(Command2, &QPushButton::clicked, this, &AmboOltreFrm::Command2_Click);
    connect(Command6, &QPushButton::clicked, this, &AmboOltreFrm::Command6_Click);
}

// Runs once, from the constructor, after the controls exist. Every cell of the three filter blocks
// is painted green, so each value they hold is allowed until the user clicks it off.
void AmboOltreFrm::Form_Load()
{
    SSTab1->setCurrentIndex(0);
    FgX->setColWidth(0, 1100);
    FgX->setColWidth(1, 400);

    FgS->riempi();
    FgD->riempi();
    FgS->setRangeBackColor(0, 0, 8, 9, VerdePuro);
    FgD->setRangeBackColor(0, 0, 8, 9, VerdePuro);
    FgF->setRangeBackColor(1, 1, 3, 10, VerdePuro);

    // esegui adjusts these defaults before every run with the Bari-Venezia box.
    TipiRuote = TipiCoppieRuote::predefiniti();

    ComboC->riempi(1, 60);
    ComboC->scegli(8);
    ComboNC->riempi(1, 500);
    ComboNC->scegli(19);

    FgR->scriviSigle();
    Fgp->scriviPosizioni(false);
    FgR->scegli(BA, true);

    centraColonne(Fg1);
    // The hidden columns are still written by scriviCasi; only their display is turned off.
    for (int c : ColonneNascoste) Fg1->setColHidden(c, true);

    // An archive of one draw (or none) leaves the bar where it stands: the change steps run all the
    // same, so that the end draw and its label are set.
    const int ultima = qMax(1, NumeroEstrazioni());
    const int prima = HsFine->value();
    HsFine->setMaximum(ultima);
    HsFine->setValue(ultima);
    // Example: on an empty archive, ultima is 1. If the bar already stood at 1, setValue leaves
    // the value unchanged and HsFine_Change is called here instead.
    if (HsFine->value() == prima) HsFine_Change();
    // The start bar reaches back 500 draws, never before the first.
    HsInizio->setMaximum(ultima);
    // Example: with 9,999 draws the start is 9,499; with 300 draws it is 1.
    HsInizio->setValue(qMax(1, NumeroEstrazioni() - 500));

    Label6_Click();
}

// Empties the summary's counts and the case list, and copies each option from its control into a
// field of the window. parametri reads these fields, so this must run before it; esegui keeps that
// order.
void AmboOltreFrm::ConfiguraParametri()
{
    RiepilogoEsiti(*FgX, "#.0").svuota();

    // The flags are cleared first so that a box unchecked since the last run counts as off.
    RuoteTipo.fill(false);
    for (int k = 0; k < int(Ch_RuoteTipo.size()); ++k)
        if (Ch_RuoteTipo[k]->isChecked()) RuoteTipo[k] = true;

    PosAdiacentiR1 = ChPosAdi->isChecked();
    PosAdiacentiR2 = ChPosAdi2->isChecked();
    IsotopiaAttiva = ChPosIso->isChecked();
    TipoIsotopia = Option11->isChecked() ? 1 : 2;

    NumeroColpi = ComboC->valore();
    MaxCasi = ComboNC->valore();

    barraPrincipaleMassimo(NumeroEstrazioni());
    // The search's starting index is always 1, whatever the hidden start bar holds.
    IndicePartenza = 1;
    PosizioneEsatta = Ch_PE->isChecked();

    RuoteScelte = FgR->ruoteScelte();
    PosizioniScelte = Fgp->posizioniScelte();

    // Keeps only the header row, so a run that finds nothing leaves an empty list, not the
    // previous one.
    Fg1->setRows(1);
    ContaCasi = 0;
    update();
}

// Rebuilds each allowed-value table from scratch on every run, from the colours of the grid cells.
void AmboOltreFrm::RilevaSommeDifferenze()
{
    FiltriAmbo &f = Filtri;
    f.SommeConsentite.fill(false);
    f.DifferenzeConsentite.fill(false);
    // A cell allows the number it holds, exactly when it is green.
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c <= 9; ++c) {
            // A cell counts only when it is green and its value lies between 1 and 90. For
            // example, a green cell holding 0 or 95 allows nothing.
            const int s = int(FgS->valueMatrix(r, c)), d = int(FgD->valueMatrix(r, c));
            if (FgS->cellBackColor(r, c) == VerdePuro && s >= 1 && s <= 90) f.SommeConsentite[s] = true;
            if (FgD->cellBackColor(r, c) == VerdePuro && d >= 1 && d <= 90) f.DifferenzeConsentite[d] = true;
        }
    f.DecineConsentite.fill(false);
    f.CadenzeConsentite.fill(false);
    f.FigureConsentite.fill(false);
    for (int c = 1; c <= 10; ++c) {
        // The digit comes from the header row. A header outside 0 to 9 skips its column. Example:
        // column 4 holds "3", so a green cell in row 2 of that column allows cadenza 3.
        const int cifra = int(FgF->valueMatrix(0, c));
        if (cifra < 0 || cifra > 9) continue;
        if (FgF->cellBackColor(1, c) == VerdePuro) f.DecineConsentite[cifra] = true;
        if (FgF->cellBackColor(2, c) == VerdePuro) f.CadenzeConsentite[cifra] = true;
        if (FgF->cellBackColor(3, c) == VerdePuro) f.FigureConsentite[cifra] = true;
    }
}

void AmboOltreFrm::HsFine_Change() { HsFine->cambia(); }
void AmboOltreFrm::Command8_Click() { Command8->premi(); }
void AmboOltreFrm::Command10_Click() { Command10->premi(); }
void AmboOltreFrm::Command9_Click() { Command9->premi(); }
void AmboOltreFrm::Command31_Click() { Guida::pulsante(this, 470); }

// The toggled choice takes effect only at the next run, when ConfiguraParametri reads ruoteScelte
// and posizioniScelte.
void AmboOltreFrm::FgR_Click() { CommutaSelezioneRiga0(*FgR, FgR->coloreSelezione()); }
void AmboOltreFrm::Fgp_Click() { CommutaSelezioneRiga0(*Fgp, Fgp->coloreSelezione()); }
void AmboOltreFrm::Label6_Click() { Label6->premi(); }
void AmboOltreFrm::Label9_Click() { Label9->premi(); }
void AmboOltreFrm::Label32_Click() { Label32->premi(); }
void AmboOltreFrm::Label30_Click() { Label30->premi(); }

// Shows the index of the current column of the case list in a message.
void AmboOltreFrm::Fg1_DblClick()
{
    dialoghi().messaggio(this, QString::number(Fg1->col()));
}

// A toggle to or from green is what RilevaSommeDifferenze reads as allowing the cell's number.
void AmboOltreFrm::FgS_Click() { CommutaSelezione(*FgS, VerdePuro); }
void AmboOltreFrm::FgD_Click() { CommutaSelezione(*FgD, VerdePuro); }

void AmboOltreFrm::FgF_Click()
{
    // A click on a heading (digits, row names or the corner) picks nothing: it leaves the current
    // cell where the last pick put it.
    const int r = FgF->mouseRow(), c = FgF->mouseCol();
    // The r >= 0 and c >= 0 tests keep a negative mouse row or column from being taken as a
    // heading.
    if ((r >= 0 && r < FgF->fixedRows()) || (c >= 0 && c < FgF->fixedCols())) return;
    CommutaSelezione(*FgF, VerdePuro);
}

void AmboOltreFrm::Label17_Click() { Label17->premi(); }
void AmboOltreFrm::Label16_Click() { Label16->premi(); }
void AmboOltreFrm::Label19_Click() { Label19->premi(); }
void AmboOltreFrm::Label18_Click() { Label18->premi(); }
void AmboOltreFrm::Label21_Click() { Label21->premi(); }
void AmboOltreFrm::Label20_Click() { Label20->premi(); }
void AmboOltreFrm::Label23_Click() { Label23->premi(); }
void AmboOltreFrm::Label22_Click() { Label22->premi(); }
void AmboOltreFrm::Label25_Click() { Label25->premi(); }
void AmboOltreFrm::Label24_Click() { Label24->premi(); }
void AmboOltreFrm::Label27_Click() { Label27->premi(); }
void AmboOltreFrm::Label26_Click() { Label26->premi(); }

// Presses the select squares of the sums, of the differences and of FgF's whole body (rows 1 to
// 3).
void AmboOltreFrm::Command2_Click()
{
    Label17_Click();
    Label19_Click();
    Label27_Click();
}

// The clearing counterpart of Command2_Click, over the same three blocks.
void AmboOltreFrm::Command6_Click()
{
    Label16_Click();
    Label18_Click();
    Label26_Click();
}

// ---- The two runs ----

void AmboOltreFrm::Command3_Click() { esegui(Versione::Prima); }
void AmboOltreFrm::Command5_Click() { esegui(Versione::Seconda); }

// Packs the fields set by ConfiguraParametri and RilevaSommeDifferenze, plus the order and result
// boxes read straight from their controls. The order boxes are read again here after esegui's
// check, with the same states.
ParametriCasi AmboOltreFrm::parametri(Versione versione) const
{
    ParametriCasi p;
    p.versione = versione;
    p.fine = IndiceFine;
    p.partenza = IndicePartenza;
    p.maxCasi = MaxCasi;
    p.numeroColpi = NumeroColpi;
    p.ruote = RuoteScelte;
    p.posizioni = PosizioniScelte;
    p.tipiRuote = RuoteTipo;
    p.coppie = TipiRuote;
    p.filtri = Filtri;
    p.posAdiacentiR1 = PosAdiacentiR1;
    p.posAdiacentiR2 = PosAdiacentiR2;
    p.isotopiaAttiva = IsotopiaAttiva;
    p.tipoIsotopia = TipoIsotopia;
    p.posizioneEsatta = PosizioneEsatta;
    p.ordineR1 = {Ch_NC->isChecked(), Ch_Nd->isChecked()};
    p.ordineR2 = {Ch_X1->isChecked(), Ch_X2->isChecked()};
    p.ambata = Ch1->isChecked();
    p.ambiATutte = Ch2->isChecked();
    p.ambiSuRuota = Ch2R->isChecked();
    p.gruppo = Ch3->isChecked();
    return p;
}

// A failed order check returns before anything is reset, so the list and summary of the previous
// run stay in place. Otherwise the filters and fields are read, the search runs, and its result is
// written and summed up.
void AmboOltreFrm::esegui(Versione versione)
{
    const Ordine r1{Ch_NC->isChecked(), Ch_Nd->isChecked()}, r2{Ch_X1->isChecked(), Ch_X2->isChecked()};
    if (opzioniOrdineIncoerenti(Ch_PE->isChecked(), r1, r2)) {
        dialoghi().messaggio(this,
                             QStringLiteral("Attenzione: i check Posizione esatta e numeri crescenti o "
                                            "descescenti R1 e R2 sono settati erroneamente."),
                             QStringLiteral("Avviso"), IconaMessaggio::Informazione);
        return;
    }
    TipiRuote.impostaBariVenezia(Check2->isChecked());
    RilevaSommeDifferenze();
    // The list's page is brought forward so that the rows written next are in view.
    SSTab1->setCurrentIndex(0);
    ConfiguraParametri();

    // Lives until esegui returns, across the search, the writing of the grid and the summary.
    CursoreAttesa attesa;
    // The shared bar, its maximum set to the archive's size, follows the draws scanned; the scan
    // mostly stops early, once it has its cases, and the bar then fills: the run is over.
    const RisultatoCasi r = cercaCasi(archivioInMemoria(), parametri(versione), barraPrincipaleValore);
    // Contatori keeps the counts of the last run that passed the check, even one that found no
    // case.
    Contatori = r.conta;
    scriviCasi(r);
    chiudi(r, versione);
    barraPrincipaleValore(NumeroEstrazioni());
}

// Sizes Fg1 to one row per case plus the header, then writes each row while lotto is held. Columns
// 3, 6 and 27 are not written. Example: a case on draw 9,000 with NumeroColpi 9 puts 9,001 in
// column 4 and 9,009 in column 5.
void AmboOltreFrm::scriviCasi(const RisultatoCasi &r)
{
    Grid &g = *Fg1;
    Grid::Batch lotto(g);
    const ArchivioEstrazioni &a = archivioInMemoria();
    const bool tuttiINumeri = Check1->isChecked();
    g.setRows(1 + int(r.casi.size()));
    int riga = 0;
    for (const Caso &k : r.casi) {
        ++riga;
        // When the loop ends, ContaCasi equals the number of cases.
        ContaCasi = riga;
        const QString data = a.data(k.estrazione);
        g.setTextMatrix(riga, 0, QString::number(riga));
        g.setTextMatrix(riga, 1, QString::number(k.estrazione));
        g.setTextMatrix(riga, 2, data);
        g.setTextMatrix(riga, 4, QString::number(k.estrazione + 1));
        g.setTextMatrix(riga, 5, QString::number(k.estrazione + NumeroColpi));
        g.setTextMatrix(riga, 7, QString::number(k.r1));
        g.setTextMatrix(riga, 8, SigleRuote[k.r1]);
        g.setTextMatrix(riga, 14, QString::number(k.estrazione));
        g.setTextMatrix(riga, 15, data);
        g.setTextMatrix(riga, 16, QString::number(k.r2));
        g.setTextMatrix(riga, 17, SigleRuote[k.r2]);
        // The numbers of both wheels: the pair's own always, coloured, the others when asked.
        const struct { int ruota, prima, seconda, colonna; Colore colore; } ruote[] = {
            {k.r1, k.p1, k.p2, 8, GialloPuro}, {k.r2, k.q1, k.q2, 17, VerdePuro}};
        // The numbers go in column w.colonna + pos, which is 9 to 13 for the first wheel and 18 to
        // 22 for the second. Example: with p1 = 2 and p2 = 4, columns 10 and 12 are written and
        // coloured yellow. With Check1 off, the other three stay blank.
        for (const auto &w : ruote)
            for (int pos = 1; pos <= 5; ++pos) {
                const bool coppia = pos == w.prima || pos == w.seconda;
                if (!coppia && !tuttiINumeri) continue;
                g.setTextMatrix(riga, w.colonna + pos, QString::number(a.numero(k.estrazione, w.ruota, pos)));
                if (coppia) g.setCellBackColor(riga, w.colonna + pos, w.colore);
            }

        // A1, A2, B1 and B2 go in columns 23 to 26, the columns chiudi colours in pairs.
        const int previsti[] = {k.numeri.A1, k.numeri.A2, k.numeri.B1, k.numeri.B2};
        for (int j = 0; j < 4; ++j) g.setTextMatrix(riga, 23 + j, QString::number(previsti[j]));
        // A case with no colpo (0 or less) leaves column 28 empty and its row number uncoloured.
        if (k.colpo > 0) {
            g.setTextMatrix(riga, 28, QString::number(k.colpo));
            g.setCellBackColor(riga, 0, VerdePuro);
        }
        g.setTextMatrix(riga, 29, k.ambata);
        g.setTextMatrix(riga, 30, k.ambi);
        // The yellow marks an ambi or group result that came out on the case's own wheels.
        if (k.ambiSuRuoteDelCaso) g.setCellBackColor(riga, 30, GialloPuro);
        g.setTextMatrix(riga, 31, k.gruppo);
        if (k.gruppoSuRuoteDelCaso) g.setCellBackColor(riga, 31, GialloPuro);
    }
}

void AmboOltreFrm::chiudi(const RisultatoCasi &r, Versione versione)
{
    const int casi = int(r.casi.size());
    // The count always belongs to the list beside it: a run that lists nothing says "0". The
    // summary keeps the labels of the last run that listed any case; its counts were emptied when
    // the run started.
    Label1->setText(QString::number(casi));
    if (casi == 0) return;

    {
        Grid &g = *Fg1;
        Grid::Batch lotto(g);
        // Colours whole columns over rows 1 to casi: A1 and A2, B1 and B2, the colpo, and the two
        // wheel codes in columns 8 and 17.
        g.setRangeBackColor(1, 23, casi, 24, ColoreAzzurroChiaro);
        g.setRangeBold(1, 23, casi, 24, true);
        g.setRangeBackColor(1, 25, casi, 26, ColoreArancioMedio);
        g.setRangeBold(1, 25, casi, 26, true);
        g.setRangeBackColor(1, 28, casi, 28, ColoreBluChiaro);
        for (int c : {8, 17}) {
            g.setRangeBackColor(1, c, casi, c, Ciano);
            g.setRangeBold(1, c, casi, c, true);
        }
        // Runs after scriviCasi, so orange for a case still in progress replaces the green a colpo
        // gave column 0.
        for (int riga = 1; riga <= casi; ++riga)
            if (r.casi[riga - 1].esito == Esito::InCorso) g.setCellBackColor(riga, 0, ColoreArancio);
        // Sized after every text and colour is in place, so the columns fit the cases rather than
        // the headers.
        g.autoSize(0, g.cols() - 1);
    }

    // The first version has no quaterne, so its row 4 is left without a label.
    const bool prima = versione == Versione::Prima;
    FgX->setTextMatrix(2, 0, prima ? "Ambi in 3" : "Ambi in 4");
    FgX->setTextMatrix(3, 0, prima ? "Terni" : "Terni in 4");
    FgX->setTextMatrix(4, 0, prima ? "" : "Quaterne");
    RiepilogoEsiti riepilogo(*FgX, "#.0");
    const ContatoriEsiti &c = r.conta;
    // In the first version, scritto is false for the quaterne row: its count is not written and
    // its share is given as 0. Example: with 40 cases and 10 positive ones, row 5 gets quota(5,
    // 10, 40, green).
    const struct { int conta; bool scritto; Colore barra; } righe[] = {
        {c.ambate, true, BarreRiepilogo},      {c.ambi, true, BarreRiepilogo},
        {c.ambiGruppo, true, BarreRiepilogo},  {c.terniGruppo, true, BarreRiepilogo},
        {c.quaterne, !prima, BarreRiepilogo},  {c.positivi, true, VerdePuro},
        {c.negativi, true, RossoPuro},         {c.inCorso, true, ColoreArancioMedio},
    };
    for (int k = 0; k < 8; ++k) {
        if (righe[k].scritto) riepilogo.conteggio(k, righe[k].conta);
        riepilogo.quota(k, righe[k].scritto ? righe[k].conta : 0, casi, righe[k].barra);
    }
}

} // namespace amboltre
