/*
 * The Rotondario window builds its controls at fixed places, fills its lists with defaults on
 * load, and on ELABORA reads the controls into ParametriRicerca, runs cercaFormule on the
 * in-memory archive with the main progress bar, and writes the cycles, the formula list and the
 * forecast table into FgX, FgY and Fg4. The reference draw lives in Riferimento, which the bar Hs2
 * writes; Durata and Considera also drive the colours of the FgCiclo strip. The later operations
 * (statistic, pairing, control panel, delays) read the cycle table FgX and the formula list FgY
 * through contesto, together with the current reference draw and "Stop riferimento", so they need
 * an ELABORA first. costruisci must run before Form_Load, which fills the controls it creates.
 */
#include "analysis/rotondario/Rotondario.h"
#include "core/Formato.h"
#include "ui/Colorazione.h"
#include "ui/Disposizione.h"
#include "analysis/rotondario/GriglieAnalisi.h"
#include "analysis/rotondario/MemoParametri.h"
#include "analysis/rotondario/RicercaFormule.h"
#include "core/Colori.h"
#include "ui/Principale.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/BarraProgresso.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/CommutaSelezione.h"
#include "ui/ParametriCiclo.h"
#include "ui/RiepilogoEsiti.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>

using namespace piattaforma;

namespace rotondario {

namespace {

// Background and text colour of one widget, passed on to coloraWidget.
void colora(QWidget *w, Colore sfondo, Colore testo)
{
    coloraWidget(w, sfondo, testo);
}


// The least gap between two captions of the top strip, in pixels.
constexpr int SpazioDidascalie = 8;
// Text of a positive number; 0 and negatives give an empty cell, as for an ambata or companion
// that is none.
QString seNumero(int n) { return n > 0 ? QString::number(n) : QString(); }

} // namespace

// Builds every control, installs help topic 250 on the window, then runs Form_Load, which needs
// all the controls already made.
Rotondario::Rotondario(QWidget *parent) : QWidget(parent)
{
    setObjectName("Rotondario");
    setWindowTitle("Rotondario");
    setFixedSize(px(18045), px(9930));
    costruisci();
    Guida::installa(this, 250);
    Form_Load();
}

Rotondario::~Rotondario() = default;

// Creates and places each control at its designed coordinates and connects it to its handler; list
// entries, defaults, hidden columns and fixed texts are left to Form_Load.
void Rotondario::costruisci()
{
    // ---- Top strip: reference draw, parameter lists, memo slots, ELABORA ----
    Label15 = posa(new QLabel, this, "Label15", 30, 60, 405, 270);
    Label15->setAlignment(Qt::AlignCenter);
    colora(Label15, GialloPuro, RossoPuro);
    grassetto(Label15);
    Hs2 = posa(new BarraEstrazione, this, "Hs2", 480, 60, 4545, 285);
    Label3 = posa(new QLabel, this, "Label3", 5070, 90, 1800, 240);
    grassetto(Label3);
    Command62 = posa(new CercaEstrazionePerData(Hs2, RicercaData::ConTitolo), this, "Command62",
                     6960, 60, 345, 315);
    Command61 = posa(new CercaEstrazionePerIndice(Hs2, 20), this, "Command61", 7320, 60, 345, 315);
    Command79 = posa(new VaiUltimaEstrazione(Hs2), this, "Command79", 7680, 60, 345, 315);
    Hs2->setFonteData(FonteData::Modello);
    Hs2->setSegueMassimo(true);
    // The bar writes its value into Riferimento, the reference draw that ELABORA, the delays and
    // the control panel read.
    Hs2->setVariabile(&Riferimento);
    // Given a draw v, Label3 shows that draw and Label15 how many draws follow it in the archive:
    // with 100 draws and v = 97 it shows 3, at the last draw 0.
    Hs2->setScrittoreEtichetta([this](int v) {
        Label3->setText(testoEstrazione(v, FonteData::Modello));
        Label15->setText(testoIntero(NumeroEstrazioni() - v));
    });
    // The search buttons are the family's own; their clicks run the family's step.
    disconnect(Command62, &QPushButton::clicked, nullptr, nullptr);
    disconnect(Command61, &QPushButton::clicked, nullptr, nullptr);
    disconnect(Command79, &QPushButton::clicked, nullptr, nullptr);
    connect(Command62, &QPushButton::clicked, this, &Rotondario::Command62_Click);
    connect(Command61, &QPushButton::clicked, this, &Rotondario::Command61_Click);
    connect(Command79, &QPushButton::clicked, this, &Rotondario::Command79_Click);

    // Each entry holds the member to fill, its object name, its caption, and the list's left edge
    // and width; every list sits at y 270 with height 315.
    struct { ParametriCiclo **lista; const char *nome; const char *titolo; int x, l; } liste[] = {
        {&Combo_Cicli, "Combo_Cicli", "N° Cicli", 8250, 690},
        {&Combo_Durata, "Combo_Durata", "Durata", 9000, 720},
        {&ComboConsidera, "ComboConsidera", "Considera", 9780, 750},
        {&ComboColpi, "ComboColpi", "Colpi", 10590, 720},
        {&ComboOP, "ComboOP", "Operatore", 11370, 2145},
        {&ComboElenco, "ComboElenco", "Elenco", 13650, 840},
    };
    // Each caption over its list, a clear gap after the caption before it ("Considera" is wider in
    // the program's font than the room its list leaves).
    int finePrecedente = 0;
    for (const auto &l : liste) {
        QLabel *titolo = etichetta(this, nullptr, QString::fromUtf8(l.titolo), l.x, 40);
        // A caption starting closer than SpazioDidascalie to the previous one's end is pushed
        // right: if the previous ends at 500 and this one starts at 503, it moves to 508.
        // finePrecedente then takes the moved right edge, so one shift can push the following
        // captions too.
        if (titolo->x() < finePrecedente + SpazioDidascalie) titolo->move(finePrecedente + SpazioDidascalie, titolo->y());
        finePrecedente = titolo->x() + titolo->width();
        *l.lista = posa(new ParametriCiclo, this, l.nome, l.x, 270, l.l, 315);
    }
    // Durata follows the list at once as index + 1; ELABORA reads it again from the list's value.
    connect(Combo_Durata, &QComboBox::currentIndexChanged, this, &Rotondario::Combo_Durata_Click);

    for (int i = 1; i <= 5; ++i) {
        const QByteArray m = "Cmd_Memo" + QByteArray::number(i), c = "Cmd_Load" + QByteArray::number(i);
        // The ten buttons stack in one column 347 units apart: M1 at 750 through M5 at 2138, then
        // L1 at 2485 through L5 at 3873.
        Cmd_Memo[i] =
            pulsante(this, m.constData(), "M" + testoIntero(i), 14580, 750 + (i - 1) * 347, 420, 330);
        Cmd_Load[i] =
            pulsante(this, c.constData(), "L" + testoIntero(i), 14580, 750 + (i + 4) * 347, 420, 330);
        colora(Cmd_Memo[i], ColoreArancio, Nero);
        colora(Cmd_Load[i], ColoreVerde, Nero);
        // i is captured by value, so each button passes its own slot 1..5 to the handler.
        connect(Cmd_Memo[i], &QPushButton::clicked, this, [this, i] { Cmd_Memo_Click(i); });
        connect(Cmd_Load[i], &QPushButton::clicked, this, [this, i] { Cmd_Load_Click(i); });
    }
    Command3 = pulsante(this, "Command3", "ELABORA", 15060, 90, 2145, 555);
    grassetto(Command3);
    connect(Command3, &QPushButton::clicked, this, &Rotondario::Command3_Click);
    // Read only when ELABORA starts, as ParametriRicerca::ritardoAmbata, which reorders the
    // formula list by the ambata's delay.
    Check1 = casella(this, "Check1", "Ritardo ambata", 15060, 720, false);
    CmDHelp = figura(this, "CmDHelp", QStyle::SP_MessageBoxQuestion, "Help in linea", 17610, 90);
    connect(CmDHelp, &QPushButton::clicked, this, &Rotondario::CmDHelp_Click);

    // ---- Wheel pickers, each with its "Seleziona tutti" and "Deseleziona" squares ----
    auto selettore = [this](const char *titolo, const char *nome, int y, const char *tutti,
                            const char *nessuno, SelezionaTutte *&quadroTutti,
                            SelezionaTutte *&quadroNessuno) {
        // Builds one wheel picker with its caption and its two squares, returns the picker and
        // hands the squares back through the reference parameters; the first square is built with
        // true, the second with false, both over columns 0..NumeroRuote-1.
        etichetta(this, nullptr, QString::fromLatin1(titolo), 90, y + 30);
        // Two pixels wider than designed: the last code, "NZ", whole inside the frame.
        auto *s = posa(new SelettoreRuote(nullptr, VerdePuro), this, nome, 1020, y, 3495, 255);
        quadroTutti = posa(new SelezionaTutte(true, s, 0, 0, NumeroRuote - 1, VerdePuro, ColoreVerdeScuro),
                           this, tutti, 4530, y, 255, 255);
        quadroNessuno = posa(new SelezionaTutte(false, s, 0, 0, NumeroRuote - 1, VerdePuro, Bianco),
                             this, nessuno, 4830, y, 255, 255);
        return s;
    };
    FgR = selettore("Rilevazione", "FgR", 510, "Label6", "Label9", Label6, Label9);
    FgG = selettore("Gioco", "FgG", 870, "Label5", "Label7", Label5, Label7);
    connect(FgR, &Grid::clicked, this, &Rotondario::FgR_Click);
    connect(FgG, &Grid::clicked, this, &Rotondario::FgG_Click);

    ChX = casella(this, "ChX", "X", 5190, 420, false);
    Command14 = figura(this, "Command14", QStyle::SP_ArrowDown, "Sposta numero", 5670, 390);
    Command13 = figura(this, "Command13", QStyle::SP_DialogApplyButton, "Evidenzia", 6120, 390);
    Command22 = figura(this, "Command22", QStyle::SP_MessageBoxWarning, "Evidenzia ultime negative",
                       5220, 780);
    // Ticked by default; ELABORA passes it as stopRiferimento, and contesto reads it again at each
    // later operation.
    Ch_Stop = casella(this, "Ch_Stop", "Stop riferimento", 6600, 450, true);
    connect(Command14, &QPushButton::clicked, this, &Rotondario::Command14_Click);
    connect(Command13, &QPushButton::clicked, this, &Rotondario::Command13_Click);
    connect(Command22, &QPushButton::clicked, this, &Rotondario::Command22_Click);

    // ---- Main area ----
    // FgX two pixels narrower and FgY six wider than designed: with its scroll bar in view the
    // formula list shows its last column, "UP", whole; the cycle table keeps room to spare.
    FgX = griglia(this, "FgX", 60, 1230, 5475, 4095, 50, 8, 1, 0,
                  "N C|Inizio |Data inizio      |Fine |Data Fine      |Consid|Data considera|Inizio gioco",
                  400);
    // Twenty-two columns, of which scriviElencoFormule fills 0..20; Form_Load hides 2, 7, 8 and 9.
    FgY = griglia(this, "FgY", 5565, 750, 7065, 4575, 50, 22, 1, 0,
                  "  |R1||E1|Val|Op|R2|r|R3|r|P1  |P2  |AAA|AB1|AB2|ABQ|1   |AB1|AB2|Q   |S Rit|UP", 350);
    // Column 0 is fixed and left empty; 1..4 take wheel, number, formula count and delay.
    Fg4 = griglia(this, "Fg4", 12660, 750, 1845, 4575, 50, 5, 1, 1, "|RU |Num|PR|Rit ");
    colonnePer(Fg4, 4, 4, "888");   // a delay of three digits
    // The numbers of the formulas reach 100 (the longest list): five pixels wider than designed for
    // them, so that every column stays in view beside the scroll bar.
    FgC = griglia(this, "FgC", 15030, 1080, 2550, 4275, 50, 7, 1, 1, " |1   |2   |Pre |A   |2   |Q   ",
                  200, 400);
    colonnePer(FgC, 1, 2, "100");
    Command6 = pulsante(this, "Command6", "ACCOPPIAMENTI", 15060, 5430, 2475, 435);
    connect(FgX, &Grid::clicked, this, &Rotondario::FgX_Click);
    connect(FgY, &Grid::clicked, this, &Rotondario::FgY_Click);
    connect(FgY, &Grid::doubleClicked, this, &Rotondario::FgY_DblClick);
    connect(FgC, &Grid::doubleClicked, this, &Rotondario::FgC_DblClick);
    connect(Command6, &QPushButton::clicked, this, &Rotondario::Command6_Click);

    // ---- Lower area ----
    SSTab1 = posa(new QTabWidget, this, "SSTab1", 60, 5400, 14145, 4215);
    Command12 = pulsante(this, "Command12", "ULTIMI 5 RITARDI", 14250, 6090, 1950, 435);
    Option1 = posa(new QRadioButton("Rilevazione"), this, "Option1", 16290, 6120);
    Option2 = posa(new QRadioButton("Gioco"), this, "Option2", 16290, 6390);
    Option2->setChecked(true);
    Fg5R = griglia(this, "Fg5R", 14220, 6660, 3735, 2925, 50, 9, 1, 1, "N° |1|2|3|4|5|Media|NE    |IC", 350);
    connect(Command12, &QPushButton::clicked, this, &Rotondario::Command12_Click);

    // One row of 60 cells, numbered 1..60 by Form_Load and painted by coloraStriscia with the
    // cycle's draws and its detection draw.
    FgCiclo = posa(new Grid, this, "FgCiclo", 30, 9630, 17985, 225);
    FgCiclo->setRows(1);
    FgCiclo->setCols(60);
    FgCiclo->setFixedRows(0);
    FgCiclo->setFixedCols(0);
    FgCiclo->setColWidthMax(300);
    FgCiclo->setFontSize(6.75);
    FgCiclo->setScrollBars(GridScrollBars::None);
    for (int c = 0; c < 60; ++c) FgCiclo->setColAlignment(c, GridAlignment::Center);

    // Page 0 "Dettaglio selezione"
    const int y0 = -AltezzaLinguette;
    auto *p0 = new QWidget;
    SSTab1->addTab(p0, "Dettaglio selezione");
    // Fourteen columns, from the blank marker column to "Quartina"; Fg1 uses it as it stands and
    // Fg3 uses it twice.
    const QString formatoDettaglio = "  |N° C|Inizio |Data inizio    |Colpo|Ruota|1   |2   |3   |4   "
                                     "|Ambata|Ambo 1|Ambo 2|Quartina             ";
    Fg1 = griglia(p0, "Fg1", 120, 420 + y0, 7845, 3645, 50, 14, 1, 1, formatoDettaglio);
    Label2 = posa(new QLabel, p0, "Label2", 8220, 540 + y0, 2355, 240);
    colora(Label2, ColoreNeutro, BluPuro);
    Label2->setAutoFillBackground(false);
    grassetto(Label2);
    FgE = griglia(p0, "FgE", 8220, 810 + y0, 2355, 3255, 12, 6, 1, 1, "Ruota|1|2|3|4|5", 350);
    FgE->setRowHeightMin(270);
    FgE->setScrollBars(GridScrollBars::None);
    FgTr = griglia(p0, "FgTr", 10620, 810 + y0, 2895, 1455, 6, 2, 1, 1, QString());
    FgTr->setScrollBars(GridScrollBars::None);   // its six rows always fit
    FgTr->setColWidth(0, 1065);
    FgTr->setColWidth(1, 960);
    // The values hold the name of the operation, the longest "Somma + Vertibile": the column takes
    // it whole from the grid's free width.
    colonnePer(FgTr, 1, 1, "Somma + Vertibile");
    const char *voci[] = {"Elemento", "Numero", "Operazione", "Fisso", "Formula", "Risultato"};
    for (int r = 0; r < 6; ++r) FgTr->setTextMatrix(r, 0, QString::fromLatin1(voci[r]));
    FgTr->setTextMatrix(0, 1, "Valore");
    FgSt1 = griglia(p0, "FgSt1", 10620, 2820 + y0, 3405, 1245, 4, 3, 1, 1, QString());
    FgSt1->setScrollBars(GridScrollBars::None);
    const int largSt1[] = {720, 630, 1695};
    for (int c = 0; c < 3; ++c) FgSt1->setColWidth(c, largSt1[c]);
    FgSt1->setTextMatrix(0, 1, "Valore");
    FgSt1->setTextMatrix(0, 2, "Percentuale");
    FgSt1->setTextMatrix(1, 0, QString::fromUtf8("N° Cicli"));
    FgSt1->setTextMatrix(2, 0, "Positivi");
    FgSt1->setTextMatrix(3, 0, "Negativi");

    // Page 1 "Accoppiamenti"
    auto *p1 = new QWidget;
    SSTab1->addTab(p1, "Accoppiamenti");
    // The header is the detail's columns 0..13 with a shorter "Quartina", three empty columns,
    // then the detail's columns again from "N° C": 30 in all, the second "N° C" at 17, whose
    // "Inizio" and date (18, 19) Form_Load hides.
    Fg3 = griglia(p1, "Fg3", 60, 420 + y0, 13515, 3645, 50, 30, 1, 1,
                  formatoDettaglio.left(formatoDettaglio.indexOf("Quartina")) + "Quartina  ||||" +
                      formatoDettaglio.mid(3));
    Command19 = figura(p1, "Command19", QStyle::SP_MessageBoxQuestion, "Help in linea", 13620, 420 + y0);
    connect(Command19, &QPushButton::clicked, this, &Rotondario::Command19_Click);

    // Page 2 "Elenco accorpato"
    auto *p2 = new QWidget;
    SSTab1->addTab(p2, "Elenco accorpato");
    FG9 = griglia(p2, "FG9", 60, 420 + y0, 11955, 3645, 50, 15, 1, 1,
                  "  |N° C|Inizio   |Data inizio       |Colpo|Ruota|1        |2        |3        "
                  "|4        |Ambata|Ambo 1        |Ambo 2         |Quartina                              |Rif");
    // Row 0 is the header, rows 1..8 take the labels written below; columns 1 and 2 hold count and
    // percentage.
    fG7 = griglia(p2, "fG7", 12090, 420 + y0, 1995, 2175, 9, 3, 1, 1, QString());
    fG7->setScrollBars(GridScrollBars::None);
    const int largG7[] = {390, 510, 735};
    for (int c = 0; c < 3; ++c) fG7->setColWidth(c, largG7[c]);
    fG7->setTextMatrix(0, 1, "Quant");
    fG7->setTextMatrix(0, 2, "Percento");
    colonnePer(fG7, 1, 1, "Quant");   // the headers whole in the program's font
    colonnePer(fG7, 2, 2, "Percento");
    const char *righeG7[] = {"1", "2", "Q-2", "Q-3", "Q-4", "Cicli", "Pos", "Neg"};
    for (int r = 1; r <= 8; ++r) fG7->setTextMatrix(r, 0, QString::fromLatin1(righeG7[r - 1]));
    Command7 = pulsante(p2, "Command7", "RIEPILOGO", 12090, 2670 + y0, 1995, 400);
    Check5 = casella(p2, "Check5", "Visualizza", 12090, 3120 + y0, false);
    Command20 = figura(p2, "Command20", QStyle::SP_MessageBoxQuestion, "Help in linea", 13740, 3600 + y0);
    connect(Command7, &QPushButton::clicked, this, &Rotondario::Command7_Click);
    connect(Command20, &QPushButton::clicked, this, &Rotondario::Command20_Click);

    // Page 3 "Controllo": the forecast control panel
    auto *p3 = new QWidget;
    SSTab1->addTab(p3, "Controllo");
    // The panel's places are the program's own: each grid as wide as its columns and its scroll bar.
    FgUU = griglia(p3, "FgUU", 60, 420 + y0, 5055, 3645, 50, 10, 1, 1,
                   QString::fromUtf8("N°P|Colpo|N° Est|Data Estraz   |Ruota|1|2|3|4|5"), 350);
    // Starts with the header row only; VERIFICA reads the formulas moved here by Command14, and
    // its last column, "RR", is hidden by Form_Load.
    Fg13 = griglia(p3, "Fg13", 5205, 420 + y0, 2100, 2400, 1, 7, 1, 1, "  |N1|N2|N3|N4|Ruota|RR", 300);
    Fg13->setScrollBars(GridScrollBars::None);
    Fg13->setRowHeight(0, AltezzaRigaControllo);
    Command16 = pulsante(p3, "Command16", "VERIFICA", 5205, 2940 + y0, 1320, 435);
    Check2 = casella(p3, "Check2", "Ambata", 6645, 2880 + y0, true);
    Check3 = casella(p3, "Check3", "Ambi", 6645, 3180 + y0, true);
    Check4 = casella(p3, "Check4", "Quartina", 6645, 3480 + y0, true);
    Command15 = figura(p3, "Command15", QStyle::SP_DialogResetButton, "Resetta grid", 7365, 420 + y0);
    Command23 = figura(p3, "Command23", QStyle::SP_DialogDiscardButton, "Elimina riga selezionata",
                       7365, 780 + y0);
    etichetta(p3, nullptr, "Retro", 7800, 420 + y0);
    ComboRetro = posa(new ParametriCiclo, p3, "ComboRetro", 7800, 640 + y0, 690, 315);
    // The colour key of the presence counts: one, two, three and more than three.
    const struct { const char *testo; Colore colore; } legenda[] = {
        {"1", ColoreGialloMedio}, {"2", ColoreVerdeMedio}, {"3", ColoreArancioMedio}, {">3", Ciano}};
    for (int i = 0; i < 4; ++i) {
        QLabel *l = etichetta(p3, nullptr, QString::fromLatin1(legenda[i].testo), 8580 + i * 300, 680 + y0, 270, 255);
        l->setAlignment(Qt::AlignCenter);
        colora(l, legenda[i].colore, Nero);
    }
    Command17 = pulsante(p3, "Command17", "ULTIME PRESENZE", 9840, 600 + y0, 1800, 375);
    Command18 = figura(p3, "Command18", QStyle::SP_FileDialogListView, "Filtra numeri ambata", 11670,
                       630 + y0);
    // One column for the number and one for each of the eleven wheel codes.
    FgPres = griglia(p3, "FgPres", 7800, 1020 + y0, 4080, 3045, 50, 12, 1, 1,
                     "Num|BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ", 260);
    Command11 = pulsante(p3, "Command11", "RITARDI", 11970, 1020 + y0, 1800, 375);
    FgRit = griglia(p3, "FgRit", 11970, 1440 + y0, 1800, 2625, 50, 4, 1, 1, " |Ruota|Rit  |Qu ");
    Command21 = figura(p3, "Command21", QStyle::SP_MessageBoxQuestion, "Help in linea", 13680, 420 + y0);
    connect(Fg13, &Grid::clicked, this, &Rotondario::Fg13_Click);
    connect(Command16, &QPushButton::clicked, this, &Rotondario::Command16_Click);
    connect(Command15, &QPushButton::clicked, this, &Rotondario::Command15_Click);
    connect(Command23, &QPushButton::clicked, this, &Rotondario::Command23_Click);
    connect(Command17, &QPushButton::clicked, this, &Rotondario::Command17_Click);
    connect(Command18, &QPushButton::clicked, this, &Rotondario::Command18_Click);
    connect(Command11, &QPushButton::clicked, this, &Rotondario::Command11_Click);
    connect(Command21, &QPushButton::clicked, this, &Rotondario::Command21_Click);
}

// Finishes what costruisci leaves open: hidden columns, fixed texts and colours, the bar at the
// archive's last draw, the lists' entries and defaults, and BA marked on both pickers.
void Rotondario::Form_Load()
{
    // FgY's hidden columns hold the detection wheel index (2), the play wheel index (7) and two
    // columns left empty (8, 9); the codes beside them are what shows.
    FgY->setColHidden(2, true);
    FgY->setColHidden(7, true);
    FgY->setColHidden(8, true);
    FgY->setColHidden(9, true);
    Fg3->setColHidden(18, true);
    Fg3->setColHidden(19, true);
    Fg13->setColHidden(6, true);

    // The strip's cells read 1..60, one per draw of a cycle counted from its first.
    for (int c = 0; c < 60; ++c) FgCiclo->setTextMatrix(0, c, testoIntero(c + 1));
    // Rows 1..11 of FgE take the wheel codes, row w + 1 for wheel w; FgX_Click fills their five
    // numbers.
    for (int w = 0; w < NumeroRuote; ++w) FgE->setTextMatrix(w + 1, 0, SigleRuote[w]);

    FgTr->setColAlignment(1, GridAlignment::Center);
    // Row 5 ("Risultato") yellow and row 1 ("Numero") green, in the value column.
    FgTr->setCellBackColor(5, 1, ColoreGiallo);
    FgTr->setCellBackColor(1, 1, ColoreVerde);

    for (Grid *g : {Fg1, Fg3, FG9, FgX, FgY, static_cast<Grid *>(FgG), static_cast<Grid *>(FgR),
                    FgPres, Fg13, FgUU})
        centraColonne(g);

    // A one-draw archive leaves the bar where it stands: the change steps run all the same, so
    // that the reference and its labels are set.
    const int ultima = qMax(1, NumeroEstrazioni());
    const int prima = Hs2->value();
    Hs2->setMaximum(ultima);
    Hs2->setValue(ultima);
    // When setting the value did not move the bar, Hs2_Change runs directly, so that Riferimento
    // and both labels are written at load in every case.
    if (Hs2->value() == prima) Hs2_Change();

    // scegli takes an index into the entries: index 14 of 1..50 is 15 cycles; Durata and Considera
    // likewise start at 18, Colpi at 9, Elenco (20, 30 .. 100) at 30 and Retro (0..20) at 10, the
    // values of ParametriRicerca's defaults.
    Combo_Cicli->riempi(1, 50);
    Combo_Cicli->scegli(14);
    QStringList operazioni;
    for (const QString &o : NomiOperazioni) operazioni << o;
    ComboOP->riempi(operazioni);
    ComboOP->scegli(0);
    ComboRetro->riempi(0, 20);
    ComboRetro->scegli(10);
    Combo_Durata->riempi(1, 60);
    Combo_Durata->scegli(17);
    ComboConsidera->riempi(1, 100);
    ComboConsidera->scegli(17);
    ComboColpi->riempi(1, 18);
    ComboColpi->scegli(8);
    ComboElenco->riempi(20, 100, 10);
    ComboElenco->scegli(1);

    FgR->scriviSigle();
    FgG->scriviSigle();
    // Both pickers start with BA marked, so a first ELABORA has a detection and a play wheel.
    FgR->scegli(BA, true);
    FgG->scegli(BA, true);

    // Column 6, the detection draw's date, stays filled; FgX_Click reads it for Label2.
    FgX->setColHidden(6, true);
}

void Rotondario::Hs2_Change() { Hs2->cambia(); }
void Rotondario::Command62_Click() { Command62->premi(); }
void Rotondario::Command61_Click() { Command61->premi(); }
void Rotondario::Command79_Click() { Command79->premi(); }

// The list runs from 1 in steps of 1, so index + 1 is the chosen duration.
void Rotondario::Combo_Durata_Click() { Durata = Combo_Durata->indice() + 1; }

// A click toggles the mark of the clicked wheel in row 0, painted in the picker's own colour.
void Rotondario::FgR_Click() { CommutaSelezioneRiga0(*FgR, FgR->coloreSelezione()); }
void Rotondario::FgG_Click() { CommutaSelezioneRiga0(*FgG, FgG->coloreSelezione()); }
void Rotondario::Label6_Click() { Label6->premi(); }
void Rotondario::Label9_Click() { Label9->premi(); }
void Rotondario::Label5_Click() { Label5->premi(); }
void Rotondario::Label7_Click() { Label7->premi(); }

// ELABORA: clears the previous run's pairing and statistics, reads the controls, then either lists
// the cycles alone (no wheels) or runs the whole search and writes its grids.
void Rotondario::Command3_Click()
{
    // The results of the pairing and of the statistics belong to the previous run.
    FgC->setRows(1);
    FG9->setRows(1);
    Fg3->setRows(1);
    fG7->setRangeText(1, 1, fG7->rows() - 1, 2, QString());
    fG7->setRangeBarPercent(1, 1, fG7->rows() - 1, 2, 0);
    FgSt1->setRangeText(1, 1, 3, 2, QString());
    FgSt1->setRangeBarPercent(1, 1, 3, 2, 0);

    // With no entry chosen the index is -1 and the operation falls back to 0, the sum.
    Operazione = qMax(0, ComboOP->indice());
    SegnoOperazione = QString(ComboOP->segno());
    Durata = Combo_Durata->valore();
    NumeroCicli = Combo_Cicli->valore();
    NumeroColpi = ComboColpi->valore();
    Elenco = ComboElenco->valore();
    Considera = ComboConsidera->valore();
    // Considera never exceeds Durata, and the list is set to show it: Durata 12 with Considera 18
    // gives 12 in both.
    if (Durata < Considera) {
        Considera = Durata;
        ComboConsidera->scegliTesto(testoIntero(Considera));
    }

    ParametriRicerca p;
    p.riferimento = Riferimento;
    p.numeroCicli = NumeroCicli;
    p.durata = Durata;
    p.considera = Considera;
    p.numeroColpi = NumeroColpi;
    p.elenco = Elenco;
    p.operazione = Operazione;
    p.stopRiferimento = Ch_Stop->isChecked();
    p.ritardoAmbata = Check1->isChecked();
    // Kept so that "ULTIMI 5 RITARDI" uses the wheels of this run, whatever the pickers show
    // later.
    RuoteRilevazione = p.ruoteRilevazione = FgR->ruoteScelte();
    RuoteGioco = p.ruoteGioco = FgG->ruoteScelte();

    // Emptied before the wheel check, so the control's hits are cleared even when no search runs.
    FgUU->setRows(1);
    if (!p.haRuote()) {
        // The cycle table and the strip show the new cut; the formula list keeps the last run.
        RisultatoRicerca soloCicli;
        // Only the cycles: ruoteScelte stays false, so scriviTabellaCicli leaves the rows
        // uncoloured.
        soloCicli.cicli = costruisciCicli(p.riferimento, p.durata, p.considera, p.numeroCicli);
        scriviTabellaCicli(soloCicli);
        coloraStriscia();
        dialoghi().messaggio(this,
                             "Attenzione si deve selezionare almeno una ruota di rilevazione ed una "
                             "su cui giocare",
                             "Avviso");
        return;
    }

    // cercaFormule reports each fixed value 0..89 before trying it, so the bar's maximum is the
    // last one.
    barraPrincipaleMassimo(89);
    const RisultatoRicerca r = cercaFormule(archivioInMemoria(), p, barraPrincipaleValore);

    // Written in this order; FgX_Click below reads the detection draw from the fresh cycle table.
    scriviTabellaCicli(r);
    coloraStriscia();
    scriviElencoFormule(r);
    Fg1->setRows(1);
    scriviTabellaPrevisioni(r);

    // Selects cycle 1, the one ending at the reference draw, and shows its detection draw in FgE.
    if (FgX->rows() > 1) {
        FgX->setRow(1);
        FgX_Click();
    }
    // Marks formula 1 in column 0, as FgY_Click does for a clicked row.
    if (FgY->rows() > 1) {
        FgY->setRow(1);
        FgY->setCellBackColor(1, 0, Ciano);
    }
    // The control panel's formulas, presences and delays belong to the previous list and are
    // emptied.
    Fg13->setRows(1);
    FgPres->setRows(1);
    FgRit->setRows(1);
}

// Empties FgX and writes one row per cycle, each in the row of its number, so cycle 1, ending at
// the reference draw, is row 1.
void Rotondario::scriviTabellaCicli(const RisultatoRicerca &r)
{
    const ArchivioEstrazioni &a = archivioInMemoria();
    Grid::Batch lotto(*FgX);
    FgX->setRows(1);
    FgX->setRows(int(r.cicli.size()) + 1);
    for (const Ciclo &c : r.cicli) {
        const int i = c.numero;
        const QString testi[] = {testoIntero(i),           testoIntero(c.inizio),    a.data(c.inizio),
                                 testoIntero(c.fine),      a.data(c.fine),      testoIntero(c.considera),
                                 a.data(c.considera), testoIntero(c.inizioGioco)};
        // Columns 0..7: number, first draw and date, last draw and date, detection draw and date,
        // first play draw.
        for (int col = 0; col < 8; ++col) FgX->setTextMatrix(i, col, testi[col]);
    }
    // Without a search the rows stay uncoloured; with no cycles there are no rows to colour.
    if (!r.ruoteScelte || r.cicli.empty()) return;
    const int ultima = FgX->rows() - 1;
    FgX->setRangeBackColor(1, 1, ultima, 2, ColoreVerdeChiaro);
    FgX->setRangeBackColor(1, 3, ultima, 4, ColoreGialloChiaro);
    FgX->setRangeBackColor(1, 5, ultima, 6, ColoreAzzurroChiaro);
    FgX->setRangeBold(1, 0, ultima, 0, true);
    FgX->setRangeBold(1, 5, ultima, 5, true);
}

// Paints the strip: first all white, then cells 1..Durata yellow (at most 60), then the detection
// cell green over the yellow; with Durata 18 and Considera 12, cells 1..18 are yellow and cell 12
// green.
void Rotondario::coloraStriscia()
{
    FgCiclo->setRangeBackColor(0, 0, 0, 59, Bianco);
    if (Durata >= 1) FgCiclo->setRangeBackColor(0, 0, 0, qMin(Durata, 60) - 1, GialloPuro);
    // A Considera beyond the strip's 60 cells marks nothing.
    if (Considera >= 1 && Considera <= 60) FgCiclo->setCellBackColor(0, Considera - 1, VerdePuro);
}

// The list always gets Elenco rows; those beyond the formulas found stay empty but take the column
// colours too.
void Rotondario::scriviElencoFormule(const RisultatoRicerca &r)
{
    Grid::Batch lotto(*FgY);
    FgY->setRows(1);
    FgY->setRows(Elenco + 1);
    for (int i = 0; i < int(r.formule.size()); ++i) {
        const RigaElenco &f = r.formule[i];
        const int riga = i + 1;
        // Columns 0..15: rank, detection code and its index, position, fixed value, operation
        // sign, play code and its index, two empty, P1, P2, ambata and the three companions.
        const QString testi[] = {
            testoIntero(f.numero),          SigleRuote[f.formula.ruotaRilevazione],
            testoIntero(f.formula.ruotaRilevazione), testoIntero(f.formula.posizione),
            testoIntero(f.formula.valore),  QString(segnoOperazione(f.formula.operazione)),
            SigleRuote[f.formula.ruotaGioco],   testoIntero(f.formula.ruotaGioco),
            QString(), QString(),      testoIntero(f.positivi), testoIntero(f.positiviEstesi),
            seNumero(f.ambata),        seNumero(f.compagni[0]), seNumero(f.compagni[1]),
            seNumero(f.compagni[2]),
        };
        for (int c = 0; c < 16; ++c) FgY->setTextMatrix(riga, c, testi[c]);
        // Columns 16..19 take the four delays; -1, no delay, leaves the cell empty.
        for (int k = 0; k < 4; ++k)
            FgY->setTextMatrix(riga, 16 + k, f.ritardi[k] >= 0 ? testoIntero(f.ritardi[k]) : QString());
        FgY->setTextMatrix(riga, 20, testoIntero(f.sommaRitardi));
    }
    const int ultima = FgY->rows() - 1;
    if (ultima < 1) return;
    FgY->setRangeBackColor(1, 1, ultima, 1, GialloPuro);
    FgY->setRangeBold(1, 1, ultima, 1, true);
    FgY->setRangeBackColor(1, 6, ultima, 6, Ciano);
    FgY->setRangeBold(1, 6, ultima, 6, true);
    FgY->setRangeForeColor(1, 10, ultima, 10, BluPuro);
    FgY->setRangeBackColor(1, 13, ultima, 14, ColoreVerdeMedio);
    FgY->setRangeBackColor(1, 15, ultima, 15, ColoreBluChiaro);
    FgY->setRangeBold(1, 12, ultima, 15, true);
    FgY->setRangeForeColor(1, 12, ultima, 12, RossoPuro);
    FgY->setRangeBold(1, 20, ultima, 20, true);
    FgY->setRangeForeColor(1, 20, ultima, 20, RossoPuro);
    // The forecast numbers out at the first hit after the reference draw, with their delays.
    for (int i = 0; i < int(r.formule.size()); ++i)
        for (int k = 0; k < 4; ++k)
            if (r.formule[i].uscitoDopo[k]) {
                // For k = 0 the ambata column 12 and its delay column 16, for k = 1..3 the
                // companions 13..15 and their delays 17..19.
                FgY->setCellBackColor(i + 1, 12 + k, ColoreArancioMedio);
                FgY->setCellBackColor(i + 1, 16 + k, ColoreArancioChiaro);
            }
}

// Rewrites the forecast table from scratch, one row per entry of r.previsioni; column 0 stays
// empty.
void Rotondario::scriviTabellaPrevisioni(const RisultatoRicerca &r)
{
    Grid::Batch lotto(*Fg4);
    Fg4->setRows(1);
    Fg4->setRows(int(r.previsioni.size()) + 1);
    for (int i = 0; i < int(r.previsioni.size()); ++i) {
        const RigaPrevisione &t = r.previsioni[i];
        Fg4->setTextMatrix(i + 1, 1, SigleRuote[t.ruota]);
        Fg4->setTextMatrix(i + 1, 2, testoIntero(t.numero));
        Fg4->setTextMatrix(i + 1, 3, testoIntero(t.formule));
        Fg4->setTextMatrix(i + 1, 4, testoIntero(t.ritardo));
    }
    const int ultima = Fg4->rows() - 1;
    if (ultima < 1) return;
    Fg4->setRangeBold(1, 1, ultima, 2, true);
    Fg4->setRangeBackColor(1, 1, ultima, 1, ColoreGialloMedio);
    Fg4->setRangeBackColor(1, 3, ultima, 3, ColoreArancioChiaro);
}

// Shows the clicked cycle's detection draw: the five numbers of every wheel in FgE and its number
// and date in Label2, then marks the row and empties the formula trace in FgTr.
void Rotondario::FgX_Click()
{
    const int riga = FgX->row();
    if (riga < 1) return;
    FgE->setRangeText(1, 1, 11, 5, QString());
    // Column 5 of the cycle table is the detection draw.
    const int d = int(FgX->valueMatrix(riga, 5));
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 1; p <= 5; ++p)
            FgE->setTextMatrix(w + 1, p, testoIntero(archivioInMemoria().numero(d, w, p)));
    // Column 6, though hidden, holds the detection draw's date.
    Label2->setText(FgX->textMatrix(riga, 5) + " del " + FgX->textMatrix(riga, 6));
    FgX->setRangeBackColor(1, 0, FgX->rows() - 1, 0, Bianco);
    FgX->setCellBackColor(riga, 0, Ciano);
    // Rows 1..5 of the value column only; the header "Valore" in row 0 stays.
    FgTr->setRangeText(1, 1, 5, 1, QString());
}

// Moves the cyan marker in column 0 to the current row; a list without rows has nothing to mark.
void Rotondario::FgY_Click()
{
    if (FgY->rows() < 2) return;
    FgY->setRangeBackColor(1, 0, FgY->rows() - 1, 0, Bianco);
    if (FgY->row() >= 1) FgY->setCellBackColor(FgY->row(), 0, Ciano);
}

// Shows the statistic of the current formula in Fg1 and FgSt1 and brings its page forward.
void Rotondario::FgY_DblClick()
{
    Command1_Click();
    SSTab1->setCurrentIndex(0);
}

// Moves the yellow band to the clicked row across columns 1..last; column 0 keeps its colour.
void Rotondario::Fg13_Click()
{
    const int riga = Fg13->row();
    if (riga < 1) return;
    const int ultimaC = Fg13->cols() - 1;
    Fg13->setRangeBackColor(1, 1, Fg13->rows() - 1, ultimaC, Bianco);
    Fg13->setRangeBackColor(riga, 1, riga, ultimaC, ColoreGiallo);
}

// Saves the indices of the cycles, duration, detection, shots and operation lists in slot i;
// Elenco, Retro and the wheels are not saved.
void Rotondario::Cmd_Memo_Click(int indice)
{
    scriviMemo(percorsoMemo(programma().CartellaProgramma, indice),
               {Combo_Cicli->indice(), Combo_Durata->indice(), ComboConsidera->indice(),
                ComboColpi->indice(), ComboOP->indice()});
}

void Rotondario::Cmd_Load_Click(int indice)
{
    // Each list takes its entry as soon as its line is read; the first line that does not name an
    // entry of its list ends the restore, and that list and the following keep their choice.
    ParametriCiclo *liste[VociMemo] = {Combo_Cicli, Combo_Durata, ComboConsidera, ComboColpi, ComboOP};
    const std::vector<int> numeri = leggiMemo(percorsoMemo(programma().CartellaProgramma, indice));
    for (int i = 0; i < int(numeri.size()); ++i)
        if (!liste[i]->scegli(numeri[i])) return;
}

// Each help button opens its own topic: 250 for the window, 400, 390 and 380 for the pages.
void Rotondario::CmDHelp_Click() { aiuto(250); }
void Rotondario::Command19_Click() { aiuto(400); }
void Rotondario::Command20_Click() { aiuto(390); }
void Rotondario::Command21_Click() { aiuto(380); }

void Rotondario::aiuto(int argomento) { Guida::pulsante(this, argomento); }

namespace {

// What the operations on the formula list take from the window: the cycles and the play window of
// the last ELABORA, the reference draw and "Stop riferimento" as they stand now.
ContestoAnalisi contesto(const Rotondario &w)
{
    // The cycles come from FgX as it stands, which an ELABORA without wheels also rewrites; the
    // play limit is computed from the current Ch_Stop and Riferimento.
    return {archivioInMemoria(), *w.FgX, w.NumeroCicli, w.NumeroColpi,
            limiteFinestra(archivioInMemoria(), w.Ch_Stop->isChecked(), w.Riferimento)};
}

} // namespace

void Rotondario::Command1_Click()
{
    // The statistic of the current formula fills Fg1, with its counts and "#.0" percentages in
    // FgSt1.
    RiepilogoEsiti riepilogo(*FgSt1, "#.0");
    mostraStatisticaFormula(contesto(*this), *FgY, FgY->row(), *Fg1, riepilogo);
}

void Rotondario::Command6_Click()
{
    // Pairs the formulas of FgY, writing the pairs into FgC and moving the main bar as it goes.
    accoppiaElenco(contesto(*this), *FgY, *FgC, barraPrincipaleMassimo, barraPrincipaleValore);
    // The pairing ends with the detail grid empty, whatever it showed before.
    Fg1->setRows(1);
}

// Opens the detail of the pair in the double-clicked row, whose columns 1 and 2 hold the two
// formulas' numbers.
void Rotondario::FgC_DblClick()
{
    const int riga = FgC->row();
    if (riga < 1) return;
    const int prima = int(FgC->valueMatrix(riga, 1)), seconda = int(FgC->valueMatrix(riga, 2));
    // A row that names no pair of formulas (before the first "ACCOPPIAMENTI") does nothing.
    if (!leggiFormula(*FgY, prima).valida || !leggiFormula(*FgY, seconda).valida) return;
    // "Visualizza" ticked opens the merged list, otherwise the pairing page.
    SSTab1->setCurrentIndex(Check5->isChecked() ? 2 : 1);
    barraPrincipaleMassimo(100);
    // The bar shows the first formula's number, capped at its maximum 100.
    barraPrincipaleValore(qMin(prima, 100));
    // Each step reads the one before: the pair's detail fills Fg1 and Fg3, the merged list is
    // built from Fg3 into FG9, and the summary counts FG9 into fG7.
    dettaglioCoppia(contesto(*this), *FgY, prima, seconda, *Fg1, *Fg3);
    Cmd_elencoAccorpato_Click();
    Command7_Click();
}

void Rotondario::Cmd_elencoAccorpato_Click() { scriviElencoAccorpato(*FG9, *Fg3); }

void Rotondario::Command7_Click()
{
    RiepilogoEsiti riepilogo(*fG7, "#.0");
    // The summary counts the rows of FG9 over NumeroCicli cycles, with "#.0" percentages.
    riepilogaElencoAccorpato(riepilogo, *FG9, NumeroCicli);
}

// The delays of the formulas' ambate in FgY, written into FgRit.
void Rotondario::Command11_Click() { scriviRitardiAmbate(*FgRit, *FgY); }

void Rotondario::Command12_Click()
{
    // The wheels of the last ELABORA, not the pickers' current marks.
    const auto &ruote = Option1->isChecked() ? RuoteRilevazione : RuoteGioco;
    // The last five delays at the current reference draw, on the wheels chosen by the radio
    // buttons.
    scriviUltimiRitardi(*Fg5R, ultimiRitardi(archivioInMemoria(), Riferimento, ruote));
}

// Traces the current formula on the detection draw shown in FgE, writing its steps into FgTr.
void Rotondario::Command13_Click() { evidenziaFormula(*FgE, *FgTr, *FgY, FgY->row()); }

void Rotondario::Command14_Click()
{
    // With ChX ticked the move takes the formula's numbers as spostaNelControllo reads that flag.
    spostaNelControllo(*Fg13, *FgY, FgY->row(), ChX->isChecked());
    SSTab1->setCurrentIndex(3);
    // Runs VERIFICA at once, so the hits in FgUU match the list just extended.
    Command16_Click();
}

void Rotondario::Command15_Click() { Fg13->setRows(1); }

void Rotondario::Command16_Click()
{
    const GiochiControllo giochi{Check2->isChecked(), Check3->isChecked(), Check4->isChecked()};
    // Checks every formula of Fg13 from the current reference draw over NumeroColpi draws, for the
    // plays ticked among ambata, ambi and quartina.
    scriviRiscontri(*FgUU, verificaControllo(archivioInMemoria(), leggiElencoControllo(*Fg13), Riferimento,
                                             NumeroColpi, giochi));
}

void Rotondario::Command17_Click()
{
    // Counts the presences over the last ComboRetro draws (0..20) up to the reference draw, with
    // the numbers of FgY.
    scriviUltimePresenze(*FgPres, *FgY, contaPresenzeRecenti(archivioInMemoria(), Riferimento, ComboRetro->valore()));
}

void Rotondario::Command18_Click() { filtraNumeriAmbata(*FgPres, *FgY); }

void Rotondario::Command22_Click()
{
    // The old marks go before the question, so that a cancelled question leaves none.
    preparaUltimeNegative(*FgY);
    // The question offers 3; a text that is no count gives no value.
    const std::optional<int> n = leggiNumeroNegative(
        dialoghi().input(this, "Inserire ultime casistiche negative consecutive.",
                         "Inserimento esiti negativi consecutivi", "3"));
    // A count that cannot be read only warns; the list keeps no marks.
    if (!n) {
        dialoghi().messaggio(this, "Attenzione valore inserito non coerente.", "Avviso",
                             IconaMessaggio::Critico);
        return;
    }
    RiepilogoEsiti riepilogo(*FgSt1, "#.0");
    // When a row is marked, the last one found becomes FgY's current row.
    if (const std::optional<int> ultima = evidenziaUltimeNegative(contesto(*this), *FgY, *n, *Fg1, riepilogo))
        FgY->setRow(*ultima);
}

// Removes the selected formula from the control list; row 0, the header, is never removed.
void Rotondario::Command23_Click()
{
    const int riga = Fg13->row();
    if (riga >= 1 && riga < Fg13->rows()) Fg13->removeItem(riga);
}

} // namespace rotondario
