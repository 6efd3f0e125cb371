#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/ciclo2/Frm90.h"
#include "core/Colori.h"
#include "ui/Principale.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/Colorazione.h"
#include "ui/CommutaSelezione.h"
#include "ui/CopiaStampaTabella.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

namespace {

QString intero(int n) { return QString::number(n); }

// A cell of the strip of cycles FgZZ as designed; more cycles than fit share the strip.
constexpr int LarghezzaCellaStriscia = 960;

// The numbers 1..90 head the columns 4..93 of the cycle table: a number's column is found by its
// header.
constexpr int PrimaColonnaNumeri = 4;

// A number board of the window's pages: 9 rows of 10 in a 9.75-point font, every cell in view.
TabelloneNumeri *tabellone(QWidget *p, const char *nome, int x, int y, int l, int a)
{
    auto *t = posa(new TabelloneNumeri, p, nome, x, y, l, a);
    t->setFontSize(9.75);
    t->setScrollBars(GridScrollBars::None);
    for (int c = 0; c < t->colonne(); ++c) t->setColWidth(c, (l - 60) / t->colonne());
    for (int r = 0; r < t->righe(); ++r) t->setRowHeight(r, (a - 30) / t->righe());
    return t;
}

} // namespace

Ciclo2::Ciclo2(QWidget *parent) : QWidget(parent)
{
    setObjectName("Ciclo2");
    setWindowTitle("Rotondario: Modulo 2");
    setFixedSize(px(18345), px(11115));
    costruisci();
    Guida::installa(this, 310);
    Form_Load();
}

Ciclo2::~Ciclo2() = default;

void Ciclo2::costruisci()
{
    // ---- Top strip: reference draw, parameter lists, RILEVA CICLI ----
    Command12 = pulsante(this, "Command12", "RILEVA CICLI", 15630, 60, 2655, 735);
    grassetto(Command12);
    Hs2 = posa(new BarraEstrazione, this, "Hs2", 60, 90, 4995, 285);
    Command62 = posa(new CercaEstrazionePerData(Hs2, RicercaData::ConTitolo), this, "Command62",
                     6960, 90, 315, 315);
    Command61 = posa(new CercaEstrazionePerIndice(Hs2, 20), this, "Command61", 7320, 90, 315, 315);
    Command79 = posa(new VaiUltimaEstrazione(Hs2), this, "Command79", 7680, 90, 345, 315);
    Label1 = etichetta(this, "Label1", QString::fromUtf8("N° Cicli"), 8310, 90, 555, 165);
    Label10 = etichetta(this, "Label10", "Durata", 9060, 90, 525, 165);
    Label4[0] = etichetta(this, "Label4_0", "Salto", 9870, 90, 525, 165);
    Label4[2] = etichetta(this, "Label4_2", "Colpi", 10650, 90, 525, 165);
    Command31 = figura(this, "Command31", QStyle::SP_MessageBoxQuestion, "Apre la guida", 14400, 90);
    Label3 = etichetta(this, "Label3", QString(), 5070, 120, 1755, 195);
    // As wide as the other lists, so that "100" shows whole.
    Combo_Cicli = posa(new ParametriCiclo, this, "Combo_Cicli", 8280, 300, 675, 315);
    Combo_Durata = posa(new ParametriCiclo, this, "Combo_Durata", 9030, 300, 675, 315);
    ComboSalto = posa(new ParametriCiclo, this, "ComboSalto", 9840, 300, 675, 315);
    ComboColpi = posa(new ParametriCiclo, this, "ComboColpi", 10620, 300, 675, 315);

    Hs2->setFonteData(FonteData::Modello);
    Hs2->setSegueMassimo(true);
    Hs2->setVariabile(&Riferimento);
    Hs2->setEtichetta(Label3);
    // The search buttons run through the window's handlers, as a press does.
    for (QPushButton *b : {static_cast<QPushButton *>(Command62), static_cast<QPushButton *>(Command61),
                           static_cast<QPushButton *>(Command79)})
        disconnect(b, &QPushButton::clicked, nullptr, nullptr);
    connect(Command62, &QPushButton::clicked, this, &Ciclo2::Command62_Click);
    connect(Command61, &QPushButton::clicked, this, &Ciclo2::Command61_Click);
    connect(Command79, &QPushButton::clicked, this, &Ciclo2::Command79_Click);
    connect(Combo_Durata, &QComboBox::currentIndexChanged, this, &Ciclo2::Combo_Durata_Click);
    connect(Command12, &QPushButton::clicked, this, &Ciclo2::Command12_Click);
    connect(Command31, &QPushButton::clicked, this, &Ciclo2::Command31_Click);

    // ---- Pickers ----
    FgR = posa(new SelettoreRuote(nullptr, ColoreVerde, 345), this, "FgR", 60, 480, 3795, 255);
    FgR->setFontBold(true);
    Label6 = posa(new SelezionaTutte(true, FgR, 0, 0, NumeroRuote - 1, ColoreVerde, ColoreVerdeScuro),
                  this, "Label6", 3900, 480, 255, 255);
    Label9 = posa(new SelezionaTutte(false, FgR, 0, 0, NumeroRuote - 1, ColoreVerde, Bianco), this,
                  "Label9", 4170, 480, 255, 255);
    FgPP = posa(new SelettorePosizioni(nullptr, ColoreVerde, 315), this, "FgPP", 5250, 480, 1575, 255);
    // A pixel wider than designed, so that "Posizioni" fits whole in the program font.
    Lbl_Pic[1] = etichetta(this, "Lbl_Pic_1", "Posizioni", 4560, 510, 675, 195);
    connect(FgR, &Grid::clicked, this, &Ciclo2::FgR_Click);
    connect(FgPP, &Grid::clicked, this, &Ciclo2::FgPP_Click);

    // ---- Tab pages: their controls sit at their designed places, the tabs over the top strip ----
    SSTab2 = schedeSovrapposte(this, "SSTab2", 60, 840, 18225, 6315,
                               {"Numeri", QString::fromUtf8("Quantità"), "Formazioni classiche",
                                "Serie e ambetti", "Ambate + abbinamenti"},
                               4500);
    costruisciNumeri(pagina(SSTab2, 0));
    costruisciQuantita(pagina(SSTab2, 1));
    costruisciFormazioniClassiche(pagina(SSTab2, 2));
    costruisciSerieEAmbetti(pagina(SSTab2, 3));
    costruisciAmbateEAbbinamenti(pagina(SSTab2, 4));

    // ---- Verification grid and outcome tables ----
    Fg1 = griglia(this, "Fg1", 60, 7200, 13935, 3855, 50, 17, 1, 0,
                  QString::fromUtf8("N° C|Inizio|Fine  |Gioco |Colpo|B|C|F|G|M|N|P|R|T|V|Z|Sorti  "),
                  330);   // a wheel column holds a number whole
    // A pixel wider and two taller than designed: the whole table inside the frame, no scroll bar.
    FgStat = griglia(this, "FgStat", 15270, 7200, 3000, 2685, 11, 6, 1, 1, "|1|2|3|4|5");
    FgStat->setScrollBars(GridScrollBars::None);
    FgStat->setFontBold(true);
    FgStat->setColWidth(0, 270);
    // The counts run to five digits (thousands of ambetti hits): the columns share the grid's width.
    for (int c = 1; c <= 5; ++c) FgStat->setColWidth(c, 540);
    for (int s = 1; s <= 10; ++s) FgStat->setTextMatrix(s, 0, intero(s));
    Command33 = posa(new CopiaTabella(Fg1), this, "Command33", 14070, 7230, 375, 345);
    Command34 = posa(new StampaTabella(Fg1, Label3, FgR), this, "Command34", 14070, 8790, 375, 345);
    FgStat2 = griglia(this, "FgStat2", 14100, 10020, 4155, 975, 4, 3, 1, 1, "|Val|Percentuale");
    FgStat2->setFontBold(true);
    FgStat2->setScrollBars(GridScrollBars::None);
    const int largStat2[] = {900, 480, 1320};
    for (int c = 0; c < 3; ++c) FgStat2->setColWidth(c, largStat2[c]);
    FgStat2->setTextMatrix(1, 0, QString::fromUtf8("N° Cicli"));
    FgStat2->setTextMatrix(2, 0, "Positivi");
    FgStat2->setTextMatrix(3, 0, "Negativi");

    collegaPagine();
}

void Ciclo2::costruisciNumeri(QWidget *p)
{
    Label16 = etichetta(p, "Label16", QString(), 2310, 60, 405, 315);
    Label17 = etichetta(p, "Label17", QString(), 3090, 60, 465, 315);
    for (QLabel *l : {Label16, Label17}) {
        l->setAlignment(Qt::AlignCenter);
        grassetto(l);
    }
    Command1 = figura(p, "Command1", QStyle::SP_MediaPlay, "Elabora numero", 90, 90);
    // One pixel wider than designed, so that "CC" fits whole in the program font.
    Label18 = etichetta(p, "Label18", "CC", 2820, 120, 255, 195);
    Command5 = pulsante(p, "Command5", "2", 16410, 390, 525, 435);
    Command6 = pulsante(p, "Command6", "3", 17010, 390, 525, 435);
    for (QPushButton *b : {Command5, Command6}) grassetto(b);
    Command2 = figura(p, "Command2", QStyle::SP_MediaPlay, "Elabora numero", 17670, 390, 435, 435);

    QString intestazione = "N C|Inizio |Fine   |Gioco ";
    for (int n = 1; n <= 90; ++n) intestazione += '|' + intero(n);
    FgCicli = griglia(p, "FgCicli", 90, 450, 14595, 5805, 50, 94, 1, 0, intestazione);
    FgB1 = griglia(p, "FgB1", 14790, 450, 1455, 5805, 91, 3, 1, 0, QString::fromUtf8("N° |CC |N° E "));
    FgX = griglia(p, "FgX", 16380, 870, 1755, 5325, 50, 4, 1, 0, "N1|N2|N3|CC  ");
    inGrassetto(FgX);
    Command32 = posa(new CopiaTabella(FgCicli), p, "Command32", 1050, 90, 345, 315);
}

void Ciclo2::costruisciQuantita(QWidget *p)
{
    FgMax = griglia(p, "FgMax", 90, 390, 17415, 5835, 50, 4, 1, 0, "N C|Inizio |Fine |Gioco");
    Command35 = posa(new CopiaTabella(FgMax), p, "Command35", 3900, 60, 345, 315);
    Command45 = figura(p, "Command45", QStyle::SP_MessageBoxQuestion, "Apre la guida", 17790, 390);
}

void Ciclo2::costruisciFormazioniClassiche(QWidget *p)
{
    FgSerie = griglia(p, "FgSerie", 60, 390, 6195, 5835, 50, 14, 1, 0,
                      "N C|Inizio |Fine |Gioco|0|1|2|3|4|5|6|7|8|9");
    // A class count reaches every draw of the longest window on every wheel.
    colonnePer(FgSerie, 4, 13, intero(60 * NumeroRuote));
    Command3 = pulsante(p, "Command3", "D", 6360, 390, 645, 465);
    Command3->setToolTip("Decine");
    Label4[1] = etichetta(p, "Label4_1", "Sorte", 7260, 390, 525, 165);
    FgEl = griglia(p, "FgEl", 8220, 390, 525, 3165, 10, 1, 0, 0);
    FgEl->setFontSize(12);
    FgEl->setFontBold(true);
    FgEl->setColWidth(0, 450);
    FgAmbi = griglia(p, "FgAmbi", 8970, 390, 2535, 5835, 50, 7, 1, 1,
                     "  |N1 |N2 |CC |NE |Rit    |RU   ");
    Command44 = figura(p, "Command44", QStyle::SP_MessageBoxQuestion, "Apre la guida", 17790, 390);
    FGK90 = tabellone(p, "FGK90", 12060, 420, 4065, 2565);
    Command46 = figura(p, "Command46", QStyle::SP_ArrowRight, "Aggiunge numero a riga selezionata",
                       16200, 420, 315, 315);
    ComboSorte = posa(new ParametriCiclo, p, "ComboSorte", 7230, 600, 675, 315);
    Command49 = figura(p, "Command49", QStyle::SP_DialogResetButton, QString(), 16200, 810, 315, 315);
    Command19 = pulsante(p, "Command19", "C", 6360, 990, 645, 465);
    Command19->setToolTip("Cadenze");
    Command20 = pulsante(p, "Command20", "F", 6360, 1590, 645, 465);
    Command20->setToolTip("Figure");
    for (QPushButton *b : {Command3, Command19, Command20}) grassetto(b);
    Command50 = figura(p, "Command50", QStyle::SP_BrowserReload,
                       "Copia numeri nella grid di selezione con reset", 12090, 3180, 315, 315);
    FgK1 = griglia(p, "FgK1", 12090, 3540, 3825, 975, 4, 11, 1, 0, "|1|2|3|4|5|6|7|8|9|10");
    FgK1->setFontBold(true);
    FgK1->setTextMatrix(1, 0, "A");
    FgK1->setTextMatrix(2, 0, "B");
    FgK1->setTextMatrix(3, 0, "C");
    FgK2 = griglia(p, "FgK2", 15960, 3540, 1545, 975, 4, 6, 1, 0, "0|1|2|3|4|5");
    FgK2->setFontBold(true);
    for (Grid *g : {FgK1, FgK2}) g->setScrollBars(GridScrollBars::None);
    for (int c = 0; c < 11; ++c) FgK1->setColWidth(c, c == 0 ? 315 : 330);
    for (int c = 0; c < 6; ++c) FgK2->setColWidth(c, 240);
    Command13 = figura(p, "Command13", QStyle::SP_ArrowForward, "Copia numeri in selezione", 8250,
                       3660, 495, 405);
    // Beside each row of accepted counts, a cyan square accepts every count and a white one none.
    auto quadrato = [&](const char *nome, bool tutti, int riga, int x, int y) {
        auto *l = posa(new SelezionaTutte(tutti, FgK2, riga, 0, 5, Ciano, tutti ? Ciano : Bianco), p,
                       nome, x, y, 195, 195);
        l->setToolTip("Seleziona tutti");
        return l;
    };
    Label19 = quadrato("Label19", true, 1, 17550, 3810);
    Label22 = quadrato("Label22", false, 1, 17790, 3810);
    Label20 = quadrato("Label20", true, 2, 17550, 4050);
    Label23 = quadrato("Label23", false, 2, 17790, 4050);
    Command48 = figura(p, "Command48", QStyle::SP_ArrowRight, "Copia nella riga selezionata", 8250,
                       4260, 495, 405);
    Label21 = quadrato("Label21", true, 3, 17550, 4290);
    Label24 = quadrato("Label24", false, 3, 17790, 4290);
    Command47 = pulsante(p, "Command47", "VERIFICA", 16770, 5670, 1365, 495);
    Command29 = pulsante(p, "Command29", "VERIFICA", 6300, 5730, 1365, 495);
    for (QPushButton *b : {Command47, Command29}) grassetto(b);
    Command23 = pulsante(p, "Command23", "AMBI", 6300, 5130, 1365, 495);
    Command23->hide();
}

void Ciclo2::costruisciSerieEAmbetti(QWidget *p)
{
    Command43 = figura(p, "Command43", QStyle::SP_MessageBoxQuestion, "Apre la guida", 17790, 390);
    Fg91 = griglia(p, "Fg91", 5850, 420, 2235, 5805, 50, 4, 1, 1, " Prog |Coppia|N1  |N2  ");
    FgY = griglia(p, "FgY", 8430, 420, 7095, 5775, 50, 11, 1, 0,
                  QString::fromUtf8("N° C|Inizio|Data inizio    |Fine  |Data fine      |Gioco |"
                                    "Data gioco    |Colpo|Ruota|N1  |N2  "));
    Command36 = posa(new CopiaTabella(FgY), p, "Command36", 15570, 420, 375, 345);
    Fg90 = tabellone(p, "Fg90", 120, 450, 4065, 2565);
    FgN = griglia(p, "FgN", 4530, 450, 1005, 2655, 11, 2, 1, 1, "Prog|Num");
    inGrassetto(FgN);
    Command30 = figura(p, "Command30", QStyle::SP_ArrowForward, "Copia numeri in selezione", 3300,
                       3090, 375, 375);
    Command9 = figura(p, "Command9", QStyle::SP_DialogResetButton, QString(), 3810, 3090, 375, 375);
    Command4 = pulsante(p, "Command4", "VERIFICA AMBETTI", 150, 3750, 2745, 525);
    Command41 = figura(p, "Command41", QStyle::SP_FileDialogContentsView,
                       "Controllo sfaldamenti ambetti", 3030, 3750, 555, 525);
    Label4[3] = etichetta(p, "Label4_3", "Sorte", 3030, 4350, 525, 165);
    Command7 = pulsante(p, "Command7", "VERIFICA SERIE", 150, 4410, 2745, 525);
    for (QPushButton *b : {Command4, Command7}) grassetto(b);
    Command60 = figura(p, "Command60", QStyle::SP_ArrowDown, QString(), 4530, 4410, 375, 375);
    Comboss = posa(new ParametriCiclo, p, "Comboss", 3000, 4560, 675, 315);
}

void Ciclo2::costruisciAmbateEAbbinamenti(QWidget *p)
{
    Command42 = figura(p, "Command42", QStyle::SP_MessageBoxQuestion, "Apre la guida", 17760, 60);
    Label7 = etichetta(p, "Label7", "Tutti", 5460, 390, 735, 195);
    Label5 = etichetta(p, "Label5", "Scoperti", 7050, 390, 735, 195);
    Label15 = etichetta(p, "Label15", "Abbinamenti", 8610, 390, 945, 195);
    FgA1 = tabellone(p, "FgA1", 90, 420, 4065, 2565);
    Command8 = figura(p, "Command8", QStyle::SP_DialogResetButton, QString(), 4200, 420, 315, 315);
    FgAA = griglia(p, "FgAA", 12180, 420, 5925, 5565, 50, 13, 1, 0,
                   QString::fromUtf8("N° C|Inizio|Fine  |Gioco |Colpo|Ruota|N1  |N2  |N3  |N4  |"
                                     "N5  |QN|Prev"));
    Command22 = pulsante(p, "Command22", "ELABORA", 10740, 480, 1335, 465);
    grassetto(Command22);
    Command27 = figura(p, "Command27", QStyle::SP_ArrowLeft, "Aggiunge numero a riga selezionata",
                       9720, 570, 315, 315);
    const QString presenze = QString::fromUtf8("N° |CC |N° E ");
    FgB3 = griglia(p, "FgB3", 5460, 600, 1455, 5385, 91, 3, 1, 0, presenze);
    FgB2 = griglia(p, "FgB2", 7020, 600, 1455, 5385, 91, 3, 1, 0, presenze);
    FgB4 = griglia(p, "FgB4", 8610, 600, 1095, 5385, 91, 2, 1, 0, QString::fromUtf8("N° |Esiti"));
    inGrassetto(FgB4);
    Command40 = figura(p, "Command40", QStyle::SP_FileDialogContentsView, "Controllo sfaldamenti",
                       11520, 1260, 555, 525);
    Command21 = figura(p, "Command21", QStyle::SP_ArrowDown, QString(), 4200, 2670, 315, 315);
    FgH = griglia(p, "FgH", 90, 3270, 4425, 2655, 11, 12, 1, 0, "|1|2|3|4|5|6|7|8|9|10|Sorte");
    inGrassetto(FgH);
    for (int r = 1; r <= 10; ++r) FgH->setTextMatrix(r, 0, intero(r));
    FgH->setColWidth(0, 330);
    Command14 = figura(p, "Command14", QStyle::SP_DialogDiscardButton, QString(), 4560, 3270, 315, 315);
    Command38 = posa(new StampaTabella(FgAA, Label3, FgR), p, "Command38", 11760, 3930, 375, 345);
    Command25 = figura(p, "Command25", QStyle::SP_BrowserReload,
                       "Copia numeri nella grid di selezione con reset", 4560, 3960, 315, 315);
    Command28 = figura(p, "Command28", QStyle::SP_ArrowUp, "Copia numeri nella grid di selezione",
                       4560, 4350, 315, 315);
    Command26 = figura(p, "Command26", QStyle::SP_TrashIcon, "Rimuove riga selezionata", 4560, 4860,
                       315, 315);
    Command24 = pulsante(p, "Command24", "ABBINAMENTI", 9750, 5520, 1575, 465);
    grassetto(Command24);
    Command39 = posa(new CopiaTabella(FgH), p, "Command39", 4560, 5550, 375, 345);
    Command37 = posa(new CopiaTabella(FgAA), p, "Command37", 11760, 5610, 375, 345);
    FgZZ = posa(new Grid, p, "FgZZ", 90, 6030, 18015, 195);
    FgZZ->setRows(1);
    FgZZ->setCols(100);
    FgZZ->setFixedRows(0);
    FgZZ->setFixedCols(0);
    FgZZ->setFontSize(6.75);
    FgZZ->setScrollBars(GridScrollBars::None);
    // Before the first "RILEVA CICLI" its hundred empty cells share it.
    for (int c = 0; c < FgZZ->cols(); ++c) FgZZ->setColWidth(c, 18015 / FgZZ->cols() / 15 * 15);
}

void Ciclo2::collegaPagine()
{
    connect(Command1, &QPushButton::clicked, this, &Ciclo2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Ciclo2::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &Ciclo2::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Ciclo2::Command6_Click);
    // A click on a header cell leaves the current cell where it was: it marks nothing.
    connect(FgCicli, &Grid::clicked, this, [this] {
        if (FgCicli->mouseRow() >= FgCicli->fixedRows()) FgCicli_Click();
    });
    connect(FgCicli, &Grid::doubleClicked, this, [this] {
        if (FgCicli->mouseRow() >= FgCicli->fixedRows()) FgCicli_DblClick();
    });
    connect(FgMax, &Grid::doubleClicked, this, [this] {
        if (FgMax->mouseRow() >= FgMax->fixedRows()) FgMax_DblClick();
    });
    connect(FgX, &Grid::clicked, this, &Ciclo2::FgX_Click);
    connect(FgX, &Grid::doubleClicked, this, &Ciclo2::FgX_DblClick);

    for (auto [b, h] : std::initializer_list<std::pair<QPushButton *, void (Ciclo2::*)()>>{
             {Command45, &Ciclo2::Command45_Click},
             {Command44, &Ciclo2::Command44_Click},
             {Command43, &Ciclo2::Command43_Click},
             {Command42, &Ciclo2::Command42_Click},
         })
        connect(b, &QPushButton::clicked, this, h);
    collegaAltrePagine();
}

void Ciclo2::Form_Load()
{
    SSTab2->setCurrentIndex(0);
    FgAmbi->setColHidden(3, true);

    for (TabelloneNumeri *t : {Fg90, FgA1, FGK90}) t->riempi(false);
    for (Grid *g : {static_cast<Grid *>(Fg90), Fg91, FgB3, FgB4, FgB2, FgAA,
                    static_cast<Grid *>(FGK90), FgK1, FgStat, FgStat2})
        centraColonne(g);
    FgH->setColComboList(11, "|1|2|3|4|5");

    for (int n = 1; n <= 90; ++n) FgCicli->setTextMatrix(0, n + 3, intero(n));
    for (int c = PrimaColonnaNumeri; c < FgCicli->cols(); ++c) FgCicli->setColWidth(c, 330);

    FgPP->scriviPosizioni(true);
    for (Grid *g : {static_cast<Grid *>(FgA1), FgH, FgEl, FgY, Fg1, static_cast<Grid *>(FgPP),
                    FgSerie, FgCicli, static_cast<Grid *>(FgR)})
        centraColonne(g);

    // On an archive of a single draw the bar stays on its design value: no change, no reference.
    Hs2->setMaximum(qMax(1, NumeroEstrazioni()));
    Hs2->setValue(qMax(1, NumeroEstrazioni()));

    Combo_Cicli->riempi(1, 100);
    Combo_Cicli->scegli(14);
    ComboSorte->riempi(1, 5);
    Comboss->riempi(1, 5);
    ComboSorte->scegli(1);
    Comboss->scegli(1);
    Combo_Durata->riempi(1, 60);
    Combo_Durata->scegli(17);
    ComboColpi->riempi(1, 60);
    ComboColpi->scegli(8);
    ComboSalto->riempi(0, 18);
    ComboSalto->scegli(0);

    FgR->scriviSigle();
    FgCicli->setRangeBold(0, PrimaColonnaNumeri, 0, FgCicli->cols() - 1, true);
    FgR->scegli(BA, true);

    FgH->setRangeBackColor(1, 1, 1, FgH->cols() - 1, ColoreGiallo);
    FgH->setCellBackColor(1, 0, ColoreVerde);
    FgH->setRow(1);

    FgStat2->setCellBackColor(1, 1, ColoreGiallo);
    FgStat2->setCellBackColor(2, 1, ColoreVerdeChiaro);
    FgStat2->setCellBackColor(3, 1, ColoreRossoChiaro);

    FgK1->setRangeBackColor(1, 1, 1, 10, ColoreGiallo);
    FgK1->setRangeBackColor(1, 0, 3, 0, ColoreArancioMedio);
}

// ---- Reference draw, lists and pickers ----

void Ciclo2::Hs2_Change() { Hs2->cambia(); }
void Ciclo2::Command62_Click() { Command62->premi(); }
void Ciclo2::Command61_Click() { Command61->premi(); }
void Ciclo2::Command79_Click() { Command79->premi(); }
void Ciclo2::Combo_Durata_Click() { Durata = Combo_Durata->indice() + 1; }
void Ciclo2::FgR_Click() { CommutaSelezioneRiga0(*FgR, ColoreVerde); }
void Ciclo2::FgPP_Click() { CommutaSelezioneRiga0(*FgPP, ColoreVerde); }
void Ciclo2::Label6_Click() { Label6->premi(); }
void Ciclo2::Label9_Click() { Label9->premi(); }

// ---- The cycle table as the pages read it ----

std::vector<FinestraCiclo> Ciclo2::cicliTabella() const { return leggiCicli(*FgCicli); }
CopertureNumeri Ciclo2::copertureTabella() const { return leggiCoperture(*FgCicli); }
int Ciclo2::numeroCicliTabella() const { return FgCicli->rows() - 1; }

// ---- Outcome tables ----

void Ciclo2::CalcolaEsiti()
{
    scriviTabelleEsiti(*FgStat, *FgStat2, Esiti, CicliPositivi, numeroCicliTabella());
}

void Ciclo2::ResetElementi()
{
    svuotaTabelleEsiti(*FgStat, *FgStat2);
    Fg1->setRows(1);
}

// ---- RILEVA CICLI ----

void Ciclo2::Command12_Click()
{
    ResetElementi();
    Salto = ComboSalto->valore();
    Durata = Combo_Durata->valore();
    NumeroCicli = Combo_Cicli->valore();
    NumeroColpi = ComboColpi->valore();
    RuoteScelte = FgR->ruoteScelte();
    PosizioniScelte = FgPP->posizioniScelte();

    const std::vector<FinestraCiclo> cicli = tagliaCicli(Riferimento, Durata, Salto, NumeroColpi, NumeroCicli);
    const PresenzeCicli presenze = contaPresenze(archivio(), cicli, RuoteScelte, PosizioniScelte);
    const int righe = int(cicli.size()) + 1;
    const int ultima = righe - 1;

    {
        // The cycle table: draws of each cycle, then every presence; the header of a number present
        // in every cycle is green.
        Grid::Batch lotto(*FgCicli);
        FgCicli->setRows(1);
        FgCicli->setRows(righe);
        for (int k = 0; k < int(cicli.size()); ++k) {
            const FinestraCiclo &c = cicli[k];
            const int r = k + 1;
            FgCicli->setTextMatrix(r, 0, intero(c.numero));
            FgCicli->setTextMatrix(r, 1, intero(c.inizio));
            FgCicli->setTextMatrix(r, 2, intero(c.fine));
            FgCicli->setTextMatrix(r, 3, intero(c.gioco));
            for (int n = 1; n <= 90; ++n)
                if (presenze.conteggi[k][n] > 0)
                    FgCicli->setTextMatrix(r, n + 3, intero(presenze.conteggi[k][n]));
        }
        FgCicli->setRangeBackColor(0, 0, 0, FgCicli->cols() - 1, ColoreNeutro);
        for (int n = 1; n <= 90; ++n)
            if (presenze.inTutti(n)) FgCicli->setCellBackColor(0, n + 3, ColoreVerde);
        if (ultima >= 1) {
            FgCicli->setRangeBackColor(1, 3, ultima, 3, ColoreGialloChiaro);
            FgCicli->setRangeBackColor(1, 1, ultima, 2, ColoreVerdeChiaro);
        }
    }

    {
        // The numbers of each cycle grouped by their count, 0 to the largest, two digits each.
        static const std::array<QString, 91> dueCifre = [] {
            std::array<QString, 91> t;
            for (int n = 0; n <= 90; ++n) t[size_t(n)] = formatta(n, "00");
            return t;
        }();
        const int colonne = presenze.massimo + 5;
        std::vector<QString> gruppi(cicli.size() * size_t(presenze.massimo + 1));
        auto gruppo = [&](int k, int q) -> QString & { return gruppi[size_t(k) * size_t(presenze.massimo + 1) + size_t(q)]; };
        for (int k = 0; k < int(cicli.size()); ++k)
            for (int n = 1; n <= 90; ++n) {
                QString &g = gruppo(k, presenze.conteggi[k][n]);
                if (!g.isEmpty()) g += '-';
                g += dueCifre[size_t(n)];
            }

        Grid::Batch lotto(*FgMax);
        FgMax->setRows(1);
        FgMax->setCols(4);
        FgMax->setRows(righe);
        FgMax->setCols(colonne);
        for (int q = 0; q <= presenze.massimo; ++q) FgMax->setTextMatrix(0, q + 4, intero(q));
        for (int r = 1; r <= ultima; ++r)
            for (int c = 0; c < 4; ++c) FgMax->setTextMatrix(r, c, FgCicli->textMatrix(r, c));
        FgMax->setRangeBold(0, 4, 0, colonne - 1, true);
        // Every column is sized to its content. The lists are two-digit numbers joined by dashes,
        // so the longest list of a column is its widest: the columns are sized while each holds
        // its longest list alone, and the shorter ones are written after.
        std::vector<int> piuLunga(size_t(presenze.massimo + 1), -1);
        for (int q = 0; q <= presenze.massimo; ++q)
            for (int k = 0; k < int(cicli.size()); ++k)
                if (piuLunga[size_t(q)] < 0 || gruppo(k, q).size() > gruppo(piuLunga[size_t(q)], q).size())
                    piuLunga[size_t(q)] = k;
        for (int q = 0; q <= presenze.massimo; ++q)
            if (piuLunga[size_t(q)] >= 0)
                FgMax->setTextMatrix(piuLunga[size_t(q)] + 1, q + 4, gruppo(piuLunga[size_t(q)], q));
        FgMax->autoSize(0, colonne - 1);
        for (int k = 0; k < int(cicli.size()); ++k)
            for (int q = 0; q <= presenze.massimo; ++q) FgMax->setTextMatrix(k + 1, q + 4, gruppo(k, q));
        centraColonne(FgMax);
        if (ultima >= 1) {
            FgMax->setRangeBackColor(1, 3, ultima, 3, ColoreGialloChiaro);
            FgMax->setRangeBackColor(1, 1, ultima, 2, ColoreVerdeChiaro);
        }
    }

    {
        // Every number's covered cycles and total presences.
        Grid::Batch lotto(*FgB1);
        FgB1->setRows(1);
        FgB1->setRows(91);
        for (int n = 1; n <= 90; ++n) {
            FgB1->setTextMatrix(n, 0, intero(n));
            FgB1->setTextMatrix(n, 1, intero(presenze.cicliCoperti(n)));
            FgB1->setTextMatrix(n, 2, intero(presenze.totale(n)));
        }
        FgB1->setRangeBold(1, 0, 90, 0, true);
        FgB1->setRangeBackColor(1, 0, 90, 0, ColoreGialloMedio);
    }

    for (int c = 0; c < FgZZ->cols(); ++c) FgZZ->setColHidden(c, c > ultima - 1);
    // The strip does not scroll: its cells share its width when the cycles outnumber its room.
    if (ultima > 0) {
        const int cella = std::min(LarghezzaCellaStriscia, (FgZZ->contentsRect().width() / ultima) * 15);
        for (int c = 0; c < ultima; ++c) FgZZ->setColWidth(c, cella);
    }
}

// ---- Clicks on the cycle table and the grouped counts ----

void Ciclo2::FgCicli_Click()
{
    const int r = FgCicli->row(), c = FgCicli->col();
    if (c < PrimaColonnaNumeri || r < 1) return;
    const int ultimaR = FgCicli->rows() - 1, ultimaC = FgCicli->cols() - 1;
    FgCicli->setRangeBackColor(1, PrimaColonnaNumeri, ultimaR, ultimaC, Bianco);
    FgCicli->setCellBackColor(r, c, ColoreVerde);
    FgCicli->setRangeBackColor(0, PrimaColonnaNumeri, 0, ultimaC, ColoreNeutro);
    FgCicli->setCellBackColor(0, c, ColoreVerde);
    int presenti = 0;
    for (int i = 1; i <= ultimaR; ++i)
        if (FgCicli->valueMatrix(i, c) > 0) ++presenti;
    Label16->setText(FgCicli->textMatrix(0, c));
    Label17->setText(intero(presenti));
}

void Ciclo2::FgCicli_DblClick() { Command1_Click(); }

void Ciclo2::FgMax_DblClick()
{
    const int r = FgMax->row(), c = FgMax->col();
    if (c < 4 || r < 1) return;
    FgMax->setRangeBackColor(1, 4, FgMax->rows() - 1, FgMax->cols() - 1, Bianco);
    FgMax->setCellBackColor(r, c, ColoreVerde);

    Frm90 *f = Frm90::apri();
    const QString titolo = QString::fromUtf8("Ciclo N° ") + FgMax->textMatrix(r, 0) + " Numeri con " +
                           FgMax->textMatrix(0, c) + " presenze";
    // The cell lists two-digit numbers joined by dashes.
    const QString testo = FgMax->textMatrix(r, c);
    std::vector<int> numeri;
    for (int i = 0; i < testo.size(); i += 3) {
        const int n = interoDaTesto(testo.mid(i, 2));
        if (n >= 1 && n <= 90) numeri.push_back(n);
    }
    f->mostra(titolo, numeri);
}

// ---- Elabora numero ----

void Ciclo2::Command1_Click()
{
    const int r = FgCicli->row(), c = FgCicli->col();
    if (c < PrimaColonnaNumeri || r < 1) return;
    Esiti = {};
    CicliPositivi = 0;
    const int n = interoPari(FgCicli->valueMatrix(0, c));
    const std::vector<UscitaCiclo> uscite =
        verificaFormazione(archivio(), cicliTabella(), RuoteScelte, PosizioniScelte, bitNumero(n));
    {
        Grid::Batch lotto(*Fg1);
        preparaVerifica(*Fg1, *FgCicli);
        for (int i = 0; i < int(uscite.size()); ++i) {
            const UscitaCiclo &u = uscite[i];
            if (!u.positivo()) continue;
            scriviUscita(*Fg1, i + 1, u, "1", ColoreVerdeMedio);
            for (int q : u.quanti) Esiti[1][1] += q;
            ++CicliPositivi;
        }
        chiudiVerifica(*Fg1);
    }
    CalcolaEsiti();
}

void Ciclo2::Command2_Click()
{
    const int r = FgX->row();
    if (r < 1) return;
    // An empty cell is no number: a pair's row gives two numbers, an empty row none.
    Maschera90 formazione = 0;
    for (int c = 0; c < 3; ++c) formazione |= bitNumero(interoPari(FgX->valueMatrix(r, c)));
    const std::vector<UscitaCiclo> uscite =
        verificaFormazione(archivio(), cicliTabella(), RuoteScelte, PosizioniScelte, formazione);
    Grid::Batch lotto(*Fg1);
    preparaVerifica(*Fg1, *FgCicli);
    for (int i = 0; i < int(uscite.size()); ++i)
        scriviUscita(*Fg1, i + 1, uscite[i], sortiPerRuota(uscite[i]), ColoreVerdeMedio);
    chiudiVerifica(*Fg1);
    Fg1->autoSize(0, Fg1->cols() - 1);
}

// ---- Best pairs and triples ----

void Ciclo2::classifica(int dimensione)
{
    const CopertureNumeri coperture = copertureTabella();
    barraPrincipaleMassimo(dimensione == 3 ? 88 : 89);
    const std::vector<FormazioneCoperta> elenco =
        miglioriFormazioni(coperture, dimensione, 200, barraPrincipaleValore);
    Grid::Batch lotto(*FgX);
    FgX->setRows(1);
    FgX->setRows(201);
    for (int i = 0; i < int(elenco.size()); ++i) {
        const FormazioneCoperta &f = elenco[i];
        for (int c = 0; c < dimensione; ++c) FgX->setTextMatrix(i + 1, c, intero(f.numeri[c]));
        FgX->setTextMatrix(i + 1, 3, intero(f.coperti));
    }
    FgX->setRangeForeColor(1, 3, 200, 3, RossoPuro);
}

void Ciclo2::Command5_Click() { classifica(2); }
void Ciclo2::Command6_Click() { classifica(3); }

void Ciclo2::FgX_Click()
{
    if (FgX->rows() < 2) return;
    FgX->setRangeBackColor(1, 0, FgX->rows() - 1, 3, Bianco);
    if (FgX->row() >= 1) FgX->setRangeBackColor(FgX->row(), 0, FgX->row(), 3, GialloPuro);
}

void Ciclo2::FgX_DblClick() { Command2_Click(); }

// ---- Copy, print, help ----

void Ciclo2::Command32_Click() { Command32->premi(); }
void Ciclo2::Command33_Click() { Command33->premi(); }
void Ciclo2::Command34_Click() { Command34->premi(); }
void Ciclo2::Command35_Click() { Command35->premi(); }
void Ciclo2::Command36_Click() { Command36->premi(); }
void Ciclo2::Command37_Click() { Command37->premi(); }
void Ciclo2::Command38_Click() { Command38->premi(); }
void Ciclo2::Command39_Click() { Command39->premi(); }
void Ciclo2::Command31_Click() { aiuto(310); }
void Ciclo2::Command45_Click() { aiuto(270); }
void Ciclo2::Command44_Click() { aiuto(280); }
void Ciclo2::Command43_Click() { aiuto(290); }
void Ciclo2::Command42_Click() { aiuto(300); }

void Ciclo2::aiuto(int argomento) { Guida::pulsante(this, argomento); }
