#include "analysis/cicliambi/CicliAMbi.h"
#include "core/Colori.h"
#include "ui/Principale.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/Colorazione.h"
#include "ui/CommutaSelezione.h"
#include "ui/CopiaStampaTabella.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr Colore GialloCampo = RGB(255, 255, 128);     // ELABORA, the formation lists
constexpr Colore AzzurroCampo = RGB(128, 255, 255);    // "2", "3", "2 AMBI", "3 AMBI"
constexpr Colore VerdeCampo = RGB(128, 255, 128);      // "CG", the two lists, page 2's ELABORA
constexpr Colore ArancioCampo = RGB(255, 192, 128);    // "CERCA MIGLIORI COPERTURE"

// Fixed widths of the designed views, in twips.
constexpr int LarghezzaPiena = 18465;
constexpr int LarghezzaFg1Estesa = 15405;
constexpr int LarghezzaFg3Estesa = 7185;
constexpr int AltezzaFg5 = 4935;
constexpr int AltezzaFg5Estesa = 8355;

// The wheel blocks of the draws grid: wheel w, position p at column 4 + 5w + p - 1.
constexpr int PrimaColonnaRuote = 4;

QPushButton *pulsanteColorato(QWidget *padre, const char *nome, const QString &testo, int x, int y,
                              int l, int a, Colore sfondo)
{
    QPushButton *b = pulsante(padre, nome, testo, x, y, l, a);
    coloraWidget(b, sfondo, Nero);
    return b;
}

// The family buttons act through the window's handlers, so that code and user run the same step.
template <class F>
void soloGestore(QPushButton *b, CicliAMbi *finestra, F gestore)
{
    QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(b, &QPushButton::clicked, finestra, gestore);
}

int intero(double v) { return int(std::lround(v)); }

// A click or double click on the rows of a list: one on its headings (which may sort it) acts on
// no row.
template <class F>
void suRighe(Grid *g, void (Grid::*segnale)(), CicliAMbi *finestra, F gestore)
{
    QObject::connect(g, segnale, finestra, [g, finestra, gestore] {
        if (g->mouseRow() >= g->fixedRows()) (finestra->*gestore)();
    });
}

} // namespace

CicliAMbi::CicliAMbi(QWidget *parent) : QWidget(parent)
{
    setObjectName("CicliAMbi");
    setWindowTitle("Gli ambi nei cicli");
    setFixedSize(px(18765), px(9390));
    costruisci();
    Guida::installa(this, 440);
    Form_Load();
}

CicliAMbi::~CicliAMbi() = default;

void CicliAMbi::costruisci()
{
    // ---- Top strip: reference draw, cycle parameters, wheels, help ----
    Hs2 = posa(new BarraEstrazione, this, "Hs2", 60, 60, 4995, 315);
    Label3 = etichetta(this, "Label3", QString(), 5100, 60, 2145, 285);
    coloraWidget(Label3, Bianco, Nero);
    Label8 = etichetta(this, "Label8", QString(), 7380, 60, 435, 285);
    coloraWidget(Label8, RGB(255, 255, 192), RossoPuro);
    Label8->setAlignment(Qt::AlignCenter);
    Command62 = posa(new CercaEstrazionePerData(Hs2, RicercaData::ConTitolo), this, "Command62", 8250,
                     60, 345, 345);
    Command61 = posa(new CercaEstrazionePerIndice(Hs2, 20), this, "Command61", 8640, 60, 345, 345);
    Command79 = posa(new VaiUltimaEstrazione(Hs2), this, "Command79", 9030, 60, 375, 345);
    soloGestore(Command62, this, &CicliAMbi::Command62_Click);
    soloGestore(Command61, this, &CicliAMbi::Command61_Click);
    soloGestore(Command79, this, &CicliAMbi::Command79_Click);
    Hs2->setFonteData(FonteData::Modello);
    Hs2->setSegueMassimo(true);
    Hs2->setVariabile(&Riferimento);
    Hs2->setScrittoreEtichetta([this](int v) {
        Label3->setText(testoEstrazione(v, FonteData::Modello));
        // The draws after the reference draw, when no more than one cycle.
        const int dopo = NumeroEstrazioni() - v;
        Label8->setText(dopo <= Combo_Durata->valore() ? QString::number(dopo) : QString());
    });

    Label1 = etichetta(this, "Label1", QString::fromUtf8("N° Cicli"), 9810, 120, 555, 195);
    Combo_Cicli = posa(new ParametriCiclo, this, "Combo_Cicli", 10380, 60, 705, 315);
    Label10 = etichetta(this, "Label10", "Durata", 11310, 120, 495, 255);
    Combo_Durata = posa(new ParametriCiclo, this, "Combo_Durata", 11820, 60, 675, 315);
    connect(Combo_Durata, &QComboBox::currentIndexChanged, this, &CicliAMbi::Combo_Durata_Click);

    FgR = posa(new SelettoreRuote(nullptr, VerdePuro, 350), this, "FgR", 12750, 90, 3795, 255);
    Label6 = posa(new SelezionaTutte(true, FgR, 0, 0, NumeroRuote - 1, VerdePuro, ColoreVerdeScuro),
                  this, "Label6", 16590, 90, 255, 255);
    Label9 = posa(new SelezionaTutte(false, FgR, 0, 0, NumeroRuote - 1, VerdePuro, Bianco), this,
                  "Label9", 16890, 90, 255, 255);
    connect(FgR, &Grid::clicked, this, &CicliAMbi::FgR_Click);
    Command31 = figura(this, "Command31", QStyle::SP_MessageBoxQuestion, "Apre la guida", 18330, 90);
    connect(Command31, &QPushButton::clicked, this, &CicliAMbi::Command31_Click);

    SSTab1 = schede(this, "SSTab1", 60, 480, 18645, 8865,
                    {"Elenco completo", "Parametri cicli", "Selezione ambi"});
    linguetteUguali(SSTab1);

    // ---- Page 0 "Elenco completo" ----
    QWidget *p0 = pagina(SSTab1, 0);
    // The best combinations lie under the right end of the ambo table; the extended view uncovers them.
    FG9 = griglia(p0, "FG9", 15570, inPagina(1770), 2985, 7005, 11, 8, 1, 1,
                  "  |N1 |N2 |N3 |N4 |N5 |N6 |CC   ");
    Fg1 = griglia(p0, "Fg1", 90, inPagina(1770), LarghezzaPiena, 7005, 50, 10, 1, 0, "  |N1 |N2 |CC|NP|");
    Fg1->setCols(10);
    Fg1->raise();
    suRighe(Fg1, &Grid::doubleClicked, this, &CicliAMbi::Fg1_DblClick);
    suRighe(FG9, &Grid::doubleClicked, this, &CicliAMbi::FG9_DblClick);

    Check1 = casella(SSTab1, "Check1", "Ordine decrescente", 120, 120, true, 1785, 195);
    sullaLinguetta(SSTab1, 0, Check1);
    Command15 = figura(SSTab1, "Command15", QStyle::SP_MessageBoxQuestion, "Apre la guida", 5820, 60);
    sullaLinguetta(SSTab1, 0, Command15);
    connect(Command15, &QPushButton::clicked, this, &CicliAMbi::Command15_Click);

    Command1 = pulsanteColorato(p0, "Command1", "ELABORA", 90, inPagina(390), 1245, 555, GialloCampo);
    grassetto(Command1);
    cMD_4 = pulsanteColorato(p0, "cMD_4", "2", 1380, inPagina(540), 435, 405, AzzurroCampo);
    cMD_4->setToolTip("Elabora 2 ambi");
    Cmd_33 = pulsanteColorato(p0, "Cmd_33", "3", 1890, inPagina(540), 435, 405, AzzurroCampo);
    Cmd_33->setToolTip("Elabora 3 ambi");
    Command9 = figura(p0, "Command9", QStyle::SP_ArrowLeft, "Visualizza elenco esteso", 2430,
                      inPagina(630), 315, 315);
    Command5 = figura(p0, "Command5", QStyle::SP_ArrowRight, "Visualizza standard", 2760,
                      inPagina(630), 315, 315);
    Command11 = posa(new CopiaTabella(Fg1), p0, "Command11", 3180, inPagina(630), 315, 315);
    soloGestore(Command11, this, &CicliAMbi::Command11_Click);
    Label12 = etichetta(p0, "Label12", "Formazioni", 3690, inPagina(360), 1125, 225);
    coloraWidget(Label12, ColoreArancioChiaro, BluPuro);
    Label12->setAlignment(Qt::AlignCenter);
    Label12->setCursor(Qt::PointingHandCursor);
    Label12->installEventFilter(this);
    Combo2 = posa(new ParametriCiclo, p0, "Combo2", 3660, inPagina(630), 585, 315);
    coloraWidget(Combo2, GialloCampo, RossoPuro);
    Combo1 = posa(new ParametriCiclo, p0, "Combo1", 4290, inPagina(630), 555, 315);
    coloraWidget(Combo1, GialloCampo, Nero);
    Command10 = pulsanteColorato(p0, "Command10", "CG", 4950, inPagina(480), 465, 435, VerdeCampo);
    Command10->setToolTip("Elabora capogioco");
    Command20 = figura(p0, "Command20", QStyle::SP_FileDialogListView, "Genera ambi dai due elenchi",
                       4950, inPagina(1140), 465, 435);
    coloraWidget(Command20, VerdeCampo, Nero);
    connect(Command1, &QPushButton::clicked, this, &CicliAMbi::Command1_Click);
    connect(cMD_4, &QPushButton::clicked, this, &CicliAMbi::cMD_4_Click);
    connect(Cmd_33, &QPushButton::clicked, this, &CicliAMbi::Cmd_33_Click);
    connect(Command9, &QPushButton::clicked, this, &CicliAMbi::Command9_Click);
    connect(Command5, &QPushButton::clicked, this, &CicliAMbi::Command5_Click);
    connect(Command10, &QPushButton::clicked, this, &CicliAMbi::Command10_Click);
    connect(Command20, &QPushButton::clicked, this, &CicliAMbi::Command20_Click);

    auto tabellone = [](QWidget *padre, const char *nome, FormaTabellone forma, int x, int y, int l,
                        int a, int larghezza) {
        auto *t = posa(new TabelloneNumeri(nullptr, forma), padre, nome, x, y, l, a);
        for (int c = 0; c < t->colonne(); ++c) t->setColWidth(c, larghezza);
        t->setScrollBars(GridScrollBars::None);
        return t;
    };
    Fg90 = tabellone(p0, "Fg90", FormaTabellone::DueQuarantacinque, 5460, inPagina(450), 12825, 495, 280);
    Fg95 = tabellone(p0, "Fg95", FormaTabellone::DueQuarantacinque, 5460, inPagina(1080), 12825, 495, 280);
    connect(Fg90, &Grid::clicked, this, &CicliAMbi::Fg90_Click);
    connect(Fg95, &Grid::clicked, this, &CicliAMbi::Fg95_Click);
    auto quadrato = [](QWidget *padre, const char *nome, bool scegli, TabelloneNumeri *t,
                       Colore selezione, Colore colore, int x, int y, int lato) {
        auto *q = posa(new SelezionaTutte(scegli, t, 0, 0, t->colonne() - 1, selezione, colore), padre,
                       nome, x, y, lato, lato);
        q->setRighe(0, t->righe() - 1);
        return q;
    };
    Label2 = quadrato(p0, "Label2", true, Fg90, VerdePuro, ColoreVerdeScuro, 18330, inPagina(450), 225);
    Label4 = quadrato(p0, "Label4", false, Fg90, VerdePuro, Bianco, 18330, inPagina(720), 225);
    Label14 = quadrato(p0, "Label14", true, Fg95, Ciano, Ciano, 18330, inPagina(1080), 225);
    Label13 = quadrato(p0, "Label13", false, Fg95, Ciano, Bianco, 18330, inPagina(1350), 225);

    Command7 = figura(p0, "Command7", QStyle::SP_MediaSeekForward, "Sposta in Selezione ambi", 120,
                      inPagina(1260), 465, 465);
    Command22 = figura(p0, "Command22", QStyle::SP_MessageBoxWarning, "Evidenzia ultime negative", 2700,
                       inPagina(1380));
    connect(Command7, &QPushButton::clicked, this, &CicliAMbi::Command7_Click);
    connect(Command22, &QPushButton::clicked, this, &CicliAMbi::Command22_Click);

    // ---- Page 1 "Parametri cicli" ----
    QWidget *p1 = pagina(SSTab1, 1);
    Fg2 = griglia(p1, "Fg2", 150, inPagina(420), 4065, 8355, 1, 6, 1, 1,
                  "  |NC|Inizio|DataINizio|Fine|DataFine");
    connect(Fg2, &Grid::clicked, this, &CicliAMbi::Fg2_Click);
    FgX = tabellone(p1, "FgX", FormaTabellone::DueQuarantacinque, 4710, inPagina(450), 13515, 495, 300);
    connect(FgX, &Grid::clicked, this, &CicliAMbi::FgX_Click);
    FgRuote = griglia(p1, "FgRuote", 4290, inPagina(1020), 14265, 7725, 50, 59, 2, 1,
                      QString::fromUtf8("Prog|N° Est|Data Estrazione|"));
    FgRuote->setCols(59);
    FgRuote->setFrozenCols(2);   // index and date stay in view when the wheels scroll sideways
    Command16 = figura(SSTab1, "Command16", QStyle::SP_MessageBoxQuestion, "Apre la guida", 12000, 90);
    sullaLinguetta(SSTab1, 1, Command16);
    connect(Command16, &QPushButton::clicked, this, &CicliAMbi::Command16_Click);
    Label11 = quadrato(p1, "Label11", false, FgX, VerdePuro, Bianco, 18300, inPagina(570), 225);

    // ---- Page 2 "Selezione ambi" ----
    QWidget *p2 = pagina(SSTab1, 2);
    FgN = tabellone(p2, "FgN", FormaTabellone::NoveDieci, 90, inPagina(420), 3465, 2175, 350);
    connect(FgN, &Grid::clicked, this, &CicliAMbi::FgN_Click);
    Command2 = figura(p2, "Command2", QStyle::SP_DialogApplyButton, "Inserisce ambo", 3630,
                      inPagina(450), 345, 345);
    Command4 = figura(p2, "Command4", QStyle::SP_DialogResetButton, "Azzera elenco ambi", 3630,
                      inPagina(2250), 345, 345);
    FgA = griglia(p2, "FgA", 4230, inPagina(420), 1245, 3855, 16, 3, 1, 0, "|N1|N2", 400);
    const int larghezzeA[] = {285, 390, 390};
    for (int c = 0; c < 3; ++c) FgA->setColWidth(c, larghezzeA[c]);
    for (int r = 1; r <= 15; ++r) FgA->setTextMatrix(r, 0, QString::number(r));
    FgA->setScrollBars(GridScrollBars::None);
    FgA->setSortOnHeaderClick(true);
    Command6 = pulsanteColorato(p2, "Command6", "ELABORA", 5610, inPagina(420), 1605, 585, VerdeCampo);
    grassetto(Command6);
    Cmd_elimina = figura(p2, "Cmd_elimina", QStyle::SP_DialogDiscardButton, "Elimina riga selezionata",
                         5550, inPagina(1680), 345, 345);
    Command3 = figura(p2, "Command3", QStyle::SP_TrashIcon, "Azzera elenco ambi", 5550,
                      inPagina(2700), 345, 345);
    auto quadratoLista = [&](const char *nome, bool scegli, Colore colore, int y) {
        auto *q = posa(new SelezionaTutte(scegli, FgA, 1, 0, 0, VerdePuro, colore), p2, nome, 5520,
                       inPagina(y), 255, 255);
        q->setRighe(1, 15);
        return q;
    };
    Label7 = quadratoLista("Label7", false, Bianco, 3720);
    Label5 = quadratoLista("Label5", true, ColoreVerdeScuro, 4020);
    Fg6 = griglia(p2, "Fg6", 90, inPagina(2700), 3105, 2685, 11, 8, 1, 1,
                  "  |N1 |N2 |N3 |N4 |N5 |N6 |CC   ");
    Fg6->setExtendLastCol(true);
    Fg6->setSortOnHeaderClick(true);
    Cmd_2 = pulsanteColorato(p2, "Cmd_2", "2 AMBI", 3240, inPagina(4470), 915, 405, AzzurroCampo);
    Cmd_3ambi = pulsanteColorato(p2, "Cmd_3ambi", "3 AMBI", 3240, inPagina(4950), 915, 405, AzzurroCampo);
    Command19 = pulsanteColorato(p2, "Command19", "CERCA MIGLIORI COPERTURE", 4410, inPagina(4470),
                                 2895, 405, ArancioCampo);
    Command12 = figura(p2, "Command12", QStyle::SP_MessageBoxWarning, "Evidenzia negativi", 4410,
                       inPagina(5010), 345, 345);
    Check3 = casella(p2, "Check3", "Solo evidenziati", 4800, inPagina(5070), false, 1455, 195);
    Command21 = figura(p2, "Command21", QStyle::SP_CommandLink, "Aggiunge i numeri degli ambi nel modulo 2",
                       6960, inPagina(3000), 345, 345);
    Command18 = figura(p2, "Command18", QStyle::SP_MediaPlay, "Mostra esiti dopo estrazione di riferimento",
                       6960, inPagina(3990), 345, 345);
    Cmd_adatta = figura(p2, "Cmd_adatta", QStyle::SP_TitleBarMaxButton, "Visualizza elenco esteso", 6540,
                        inPagina(5010), 345, 345);
    Command8 = figura(p2, "Command8", QStyle::SP_TitleBarNormalButton, "Visualizza standard", 6960,
                      inPagina(5010), 345, 345);
    Fg5 = griglia(p2, "Fg5", 7380, inPagina(450), 11175, AltezzaFg5, 50, 6, 1, 1,
                  "  |NC|Inizio|DataINizio|Fine|DataFine");
    Fg5->setFrozenCols(5);   // the cycle's number, draws and dates stay in view beside the ambi
    Fg3 = griglia(p2, "Fg3", 90, inPagina(5460), LarghezzaPiena, 3315, 11, 10, 1, 1, "  |N1 |N2 |CC|NP|");
    Fg3->setCols(10);
    Fg3->setSortOnHeaderClick(true);
    Command17 = figura(SSTab1, "Command17", QStyle::SP_MessageBoxQuestion, "Apre la guida", 18180, 90);
    sullaLinguetta(SSTab1, 2, Command17);

    connect(Command2, &QPushButton::clicked, this, &CicliAMbi::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &CicliAMbi::Command4_Click);
    suRighe(FgA, &Grid::clicked, this, &CicliAMbi::FgA_Click);
    suRighe(FgA, &Grid::doubleClicked, this, &CicliAMbi::FgA_DblClick);
    connect(Command6, &QPushButton::clicked, this, &CicliAMbi::Command6_Click);
    connect(Cmd_elimina, &QPushButton::clicked, this, &CicliAMbi::Cmd_elimina_Click);
    connect(Command3, &QPushButton::clicked, this, &CicliAMbi::Command3_Click);
    suRighe(Fg6, &Grid::doubleClicked, this, &CicliAMbi::Fg6_DblClick);
    connect(Cmd_2, &QPushButton::clicked, this, &CicliAMbi::Cmd_2_Click);
    connect(Cmd_3ambi, &QPushButton::clicked, this, &CicliAMbi::Cmd_3ambi_Click);
    connect(Command19, &QPushButton::clicked, this, &CicliAMbi::Command19_Click);
    connect(Command12, &QPushButton::clicked, this, &CicliAMbi::Command12_Click);
    connect(Command21, &QPushButton::clicked, this, &CicliAMbi::Command21_Click);
    connect(Command18, &QPushButton::clicked, this, &CicliAMbi::Command18_Click);
    connect(Cmd_adatta, &QPushButton::clicked, this, &CicliAMbi::Cmd_adatta_Click);
    connect(Command8, &QPushButton::clicked, this, &CicliAMbi::Command8_Click);
    connect(Command17, &QPushButton::clicked, this, &CicliAMbi::Command17_Click);
}

void CicliAMbi::Form_Load()
{
    SSTab1->setCurrentIndex(0);
    Fg90->riempi();
    FgX->riempi();
    Fg95->riempi();
    Label2_Click();
    Label14_Click();
    FgN->riempi();
    FgR->scriviSigle();
    FgRuote->setColHidden(3, true);

    Combo_Cicli->riempi(1, 100);
    Combo_Cicli->scegliTesto("15");
    Combo_Durata->riempi(1, 60);
    Combo_Durata->scegliTesto("18");
    Combo1->riempi(0, 9);
    Combo1->scegliTesto("0");
    Combo2->riempi(QStringList{"D", "C", "F"});
    Combo2->scegliTesto("D");

    // The header of the draws grid: each wheel's code over its five positions.
    {
        Grid::Batch lotto(*FgRuote);
        for (int w = 0; w < NumeroRuote; ++w)
            for (int p = 1; p <= 5; ++p) {
                const int c = PrimaColonnaRuote + 5 * w + p - 1;
                FgRuote->setTextMatrix(0, c, SigleRuote[w]);
                FgRuote->setTextMatrix(1, c, QString::number(p));
                FgRuote->setColWidth(c, 300);
            }
        FgRuote->setMergeCells(GridMerge::FixedOnly);
        FgRuote->setMergeRow(0, true);
        centraColonne(FgRuote);
        FgRuote->setRangeBold(0, PrimaColonnaRuote, 1, FgRuote->cols() - 1, true);
    }

    FgR->scegli(BA, true);

    // A one-draw archive leaves the bar where it stands: the change steps run all the same.
    const int ultima = qMax(1, NumeroEstrazioni());
    const int prima = Hs2->value();
    Hs2->setMaximum(ultima);
    Hs2->setValue(ultima);
    if (Hs2->value() == prima) Hs2_Change();
}

bool CicliAMbi::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == Label12 && evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        Label12_Click();
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

// ---- Reference bar, parameters, pickers, views ----

void CicliAMbi::Hs2_Change() { Hs2->cambia(); }
void CicliAMbi::Combo_Durata_Click() { Hs2_Change(); }
void CicliAMbi::Command61_Click() { Command61->premi(); }
void CicliAMbi::Command62_Click() { Command62->premi(); }
void CicliAMbi::Command79_Click() { Command79->premi(); }

void CicliAMbi::FgR_Click() { CommutaSelezioneRiga0(*FgR, VerdePuro); }
void CicliAMbi::Fg90_Click() { CommutaSelezione(*Fg90, VerdePuro); }
void CicliAMbi::Fg95_Click() { CommutaSelezione(*Fg95, Ciano); }
void CicliAMbi::Label6_Click() { Label6->premi(); }
void CicliAMbi::Label9_Click() { Label9->premi(); }
void CicliAMbi::Label2_Click() { Label2->premi(); }
void CicliAMbi::Label4_Click() { Label4->premi(); }
void CicliAMbi::Label14_Click() { Label14->premi(); }
void CicliAMbi::Label13_Click() { Label13->premi(); }
// The board goes white; the numbers already painted in the draws grid stay until the next click.
void CicliAMbi::Label11_Click() { Label11->premi(); }
void CicliAMbi::Command4_Click() { FgN->setRangeBackColor(0, 0, FgN->righe() - 1, FgN->colonne() - 1, Bianco); }

void CicliAMbi::aiuto(int argomento) { Guida::pulsante(this, argomento); }
void CicliAMbi::Command15_Click() { aiuto(420); }
void CicliAMbi::Command16_Click() { aiuto(450); }
void CicliAMbi::Command17_Click() { aiuto(430); }
void CicliAMbi::Command31_Click() { aiuto(440); }

void CicliAMbi::Command5_Click() { Fg1->resize(px(LarghezzaPiena), Fg1->height()); }
void CicliAMbi::Command9_Click() { Fg1->resize(px(LarghezzaFg1Estesa), Fg1->height()); }
void CicliAMbi::Command8_Click()
{
    Fg3->resize(px(LarghezzaPiena), Fg3->height());
    Fg5->resize(Fg5->width(), px(AltezzaFg5));
}
void CicliAMbi::Cmd_adatta_Click()
{
    Fg3->resize(px(LarghezzaFg3Estesa), Fg3->height());
    Fg5->resize(Fg5->width(), px(AltezzaFg5Estesa));
}

void CicliAMbi::Command11_Click() { Command11->premi(); }

// ---- Cycle cut and ambo hits ----

void CicliAMbi::leggiParametri()
{
    NumeroCicli = Combo_Cicli->valore();
    Durata = Combo_Durata->valore();
    RuoteScelte = FgR->ruoteScelte();
}

void CicliAMbi::Command1_Click()
{
    const std::vector<int> scelti = Fg90->scelti(VerdePuro);
    if (scelti.size() < 2) {
        dialoghi().messaggio(this, "Attenzione ! bisogna selezionare almeno 2 numeri.", "Avviso",
                             IconaMessaggio::Informazione);
        return;
    }
    NumeriScelti.fill(false);
    FG9->setRows(1);
    Command5_Click();
    for (int n : scelti) NumeriScelti[size_t(n)] = true;
    leggiParametri();

    const std::vector<CicloAmbi> cicli = tagliaCicli(Riferimento, Durata, NumeroCicli);
    scriviTabellaCicli(cicli);
    barraPrincipaleMassimo(89);
    scriviTabellaAmbi(*Fg1, contaColpi(archivio(), cicli, NumeroCicli, RuoteScelte,
                                 ambiDeiNumeri(NumeriScelti, barraPrincipaleValore)),
                      true, Check1->isChecked());
}

void CicliAMbi::Command10_Click()
{
    const std::vector<int> scelti = Fg90->scelti(VerdePuro);
    Capogioco = scelti.empty() ? 0 : scelti.front();   // the first chosen in reading order
    leggiParametri();

    const std::vector<CicloAmbi> cicli = tagliaCicli(Riferimento, Durata, NumeroCicli);
    scriviTabellaCicli(cicli);
    barraPrincipaleMassimo(89);
    scriviTabellaAmbi(*Fg1, contaColpi(archivio(), cicli, NumeroCicli, RuoteScelte,
                                 ambiDelCapogioco(Capogioco, barraPrincipaleValore)),
                      false, Check1->isChecked());
}

void CicliAMbi::Command20_Click()
{
    InsiemeNumeri primo{}, secondo{};
    for (int n : Fg90->scelti(VerdePuro)) primo[size_t(n)] = true;
    for (int n : Fg95->scelti(Ciano)) secondo[size_t(n)] = true;
    if (std::find(primo.begin(), primo.end(), true) == primo.end()) {
        dialoghi().messaggio(this, "Attenzione ! bisogna selezionare almeno un numero nel primo elenco.",
                             "Avviso", IconaMessaggio::Informazione);
        return;
    }
    FG9->setRows(1);
    Command5_Click();
    leggiParametri();

    const std::vector<CicloAmbi> cicli = tagliaCicli(Riferimento, Durata, NumeroCicli);
    scriviTabellaCicli(cicli);
    barraPrincipaleMassimo(89);
    scriviTabellaAmbi(*Fg1, contaColpi(archivio(), cicli, NumeroCicli, RuoteScelte,
                                 ambiDeiDueElenchi(primo, secondo, barraPrincipaleValore)),
                      true, Check1->isChecked());
}

void CicliAMbi::Label12_Click()
{
    Fg90->setRangeBackColor(0, 0, Fg90->righe() - 1, Fg90->colonne() - 1, Bianco);
    const QString tipo = Combo2->currentText();
    const char t = tipo == "D" ? 'D' : tipo == "C" ? 'C' : tipo == "F" ? 'F' : '\0';
    const InsiemeNumeri scelti = numeriFormazione(t, Combo1->valore());
    for (int n = 1; n <= 90; ++n)
        if (scelti[size_t(n)]) Fg90->setCellBackColor(Fg90->rigaDi(n), Fg90->colonnaDi(n), VerdePuro);
}

void CicliAMbi::scriviTabellaCicli(const std::vector<CicloAmbi> &cicli)
{
    const Archivio &a = archivio();
    Grid::Batch lotto(*Fg2);
    Fg2->setRows(1);
    Fg2->setRows(int(cicli.size()) + 1);
    for (const CicloAmbi &c : cicli) {
        const int r = c.numero;
        Fg2->setTextMatrix(r, 1, QString::number(c.numero));
        Fg2->setTextMatrix(r, 2, QString::number(c.inizio));
        Fg2->setTextMatrix(r, 3, a.data(c.inizio));
        Fg2->setTextMatrix(r, 4, QString::number(c.fine));
        Fg2->setTextMatrix(r, 5, a.data(c.fine));
    }
    Fg2->autoSize(0, Fg2->cols() - 1);
}

void CicliAMbi::scriviTabellaAmbi(Grid &g, const ColpiAmbi &r, bool centra, bool ordina)
{
    const int n = int(r.ambi.size());
    const int cicli = r.numeroCicli;
    const int colonne = cicli + 5;

    // The few whole numbers the table shows, each made into text once and shared by its cells.
    std::vector<QString> testi;
    auto testo = [&testi](int v) -> const QString & {
        if (size_t(v) >= testi.size()) testi.resize(size_t(v) + 1);
        QString &t = testi[size_t(v)];
        if (t.isNull()) t = QString::number(v);
        return t;
    };
    std::vector<int> massimi(size_t(colonne), 0);   // the widest value of each column

    // Asked sorted, the ambi are written in "CC" order at once, as the grid's stable sort would leave
    // them: most cycles first, equal counts in the order generated (column 0 keeps that order's number).
    std::vector<int> ordine(static_cast<size_t>(n));
    std::iota(ordine.begin(), ordine.end(), 0);
    if (ordina)
        std::stable_sort(ordine.begin(), ordine.end(),
                         [&r](int a, int b) { return r.cc[size_t(a)] > r.cc[size_t(b)]; });

    Grid::Batch lotto(g);
    // The rows of the last run go first, then its columns with their texts and formatting: the
    // header row alone is reshaped, and the new matrix is made once.
    g.setRows(1);
    g.setCols(5);
    g.setCols(colonne);
    for (int c = 5; c < colonne; ++c) g.setTextMatrix(0, c, testo(c - 4));
    g.setRows(n + 1);
    for (int riga = 1; riga <= n; ++riga) {
        const int i = ordine[size_t(riga - 1)];
        const int valori[] = {i + 1, r.ambi[size_t(i)].n1, r.ambi[size_t(i)].n2, r.cc[size_t(i)],
                              r.np[size_t(i)]};
        for (int c = 0; c < 5; ++c) {
            g.setTextMatrix(riga, c, testo(valori[c]));
            massimi[size_t(c)] = std::max(massimi[size_t(c)], valori[c]);
        }
        for (int k = 1; k <= cicli; ++k) {
            const int h = r.colpo(i, k);
            if (h == 0) continue;
            g.setTextMatrix(riga, 4 + k, testo(h));
            massimi[size_t(4 + k)] = std::max(massimi[size_t(4 + k)], h);
        }
    }

    // Each column as wide as its widest text: digits are all as wide, so the largest value is it.
    for (int c = 0; c < colonne; ++c) {
        const bool grassettoDati = n > 0 && (c == 1 || c == 2);
        int larghezza = g.textWidth(g.textMatrix(0, c), g.cellBold(0, c));
        if (n > 0 && (massimi[size_t(c)] > 0 || c < 5))
            larghezza = std::max(larghezza, g.textWidth(testo(massimi[size_t(c)]), grassettoDati));
        g.setColWidth(c, larghezza);
    }

    if (n == 0) return;
    g.setRangeBold(1, 1, n, 2, true);
    g.setRangeBackColor(1, 3, n, 3, ColoreVerdeChiaro);
    g.setRangeBackColor(1, 4, n, 4, ColoreGialloChiaro);
    if (centra) centraColonne(&g);
    if (ordina) g.setCol(3);
}

// ---- Cycle drill-down ----

void CicliAMbi::Fg2_Click()
{
    const int r = Fg2->row();
    if (r < 1) return;
    RuoteScelte = FgR->ruoteScelte();
    const int ultimaRiga = Fg2->rows() - 1, ultimaColonna = Fg2->cols() - 1;
    Fg2->setRangeBackColor(1, 1, ultimaRiga, ultimaColonna, Bianco);
    Fg2->setRangeBackColor(r, 1, r, ultimaColonna, ColoreArancioMedio);

    // A cycle reaching back before the archive is shown from index 0, as the cut lists it.
    const int prima = std::max(0, intero(Fg2->valueMatrix(r, 2)));
    const int ultima = intero(Fg2->valueMatrix(r, 4));
    const Archivio &a = archivio();
    {
        Grid::Batch lotto(*FgRuote);
        FgRuote->setRows(2);
        FgRuote->setRows(2 + std::max(0, ultima - prima + 1));
        for (int d = prima; d <= ultima; ++d) {
            const int riga = d - prima + 2;
            FgRuote->setTextMatrix(riga, 0, QString::number(riga - 1));
            FgRuote->setTextMatrix(riga, 1, QString::number(d));
            FgRuote->setTextMatrix(riga, 2, a.data(d));
            for (int w = 0; w < NumeroRuote; ++w)
                for (int p = 1; p <= 5; ++p)
                    FgRuote->setTextMatrix(riga, PrimaColonnaRuote + 5 * w + p - 1,
                                           QString::number(a.numero(d, w, p)));
        }
        // Only the chosen wheels show; each column knows its wheel by the code over it.
        for (int c = PrimaColonnaRuote; c < FgRuote->cols(); ++c) {
            QString codice = FgRuote->textMatrix(0, c);
            IndiceRuota(codice);
            FgRuote->setColHidden(c, !RuoteScelte[size_t(IndiceRuotaCorrente.numero())]);
        }
    }
    Evidenzia1();
}

void CicliAMbi::FgX_Click()
{
    CommutaSelezione(*FgX, VerdePuro);
    Evidenzia1();
}

void CicliAMbi::Evidenzia1()
{
    NumeriEvidenziati.fill(false);
    const int ultimaRiga = FgRuote->rows() - 1, ultimaColonna = FgRuote->cols() - 1;
    Grid::Batch lotto(*FgRuote);
    FgRuote->setRangeBackColor(2, PrimaColonnaRuote, ultimaRiga, ultimaColonna, Bianco);
    // The visible wheels in alternate bands, the first light yellow.
    int visibili = 0;
    for (int c = PrimaColonnaRuote; c + 4 <= ultimaColonna; c += 5) {
        if (FgRuote->colHidden(c)) continue;
        ++visibili;
        FgRuote->setRangeBackColor(1, c, ultimaRiga, c + 4, visibili % 2 ? ColoreGialloChiaro : Bianco);
    }
    for (int r = 0; r < FgX->righe(); ++r)
        for (int c = 0; c < FgX->colonne(); ++c)
            if (selezionata(*FgX, r, c, VerdePuro)) {
                const int n = intero(FgX->valueMatrix(r, c));
                if (n >= 0 && n < int(NumeriEvidenziati.size())) NumeriEvidenziati[size_t(n)] = true;
            }
    NumeriEvidenziati[0] = false;   // an archive 0 is no number
    for (int r = 2; r <= ultimaRiga; ++r)
        for (int c = PrimaColonnaRuote; c <= ultimaColonna; ++c) {
            const int n = intero(FgRuote->valueMatrix(r, c));
            if (n > 0 && n < int(NumeriEvidenziati.size()) && NumeriEvidenziati[size_t(n)])
                FgRuote->setCellBackColor(r, c, VerdePuro);
        }
}
