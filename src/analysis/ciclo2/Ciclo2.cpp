#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/ciclo2/Ciclo2Ambate.h"
#include "analysis/ciclo2/Ciclo2Ambetti.h"
#include "analysis/ciclo2/Ciclo2Classi.h"
#include "analysis/ciclo2/Ciclo2Numeri.h"
#include "analysis/ciclo2/Ciclo2Quantita.h"
#include "analysis/ciclo2/Gruppi.h"
#include "core/Colori.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/CommutaSelezione.h"
#include "ui/CopiaStampaTabella.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/Principale.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

using namespace piattaforma;

namespace ciclo2 {

namespace {

QPointer<Ciclo2> finestra;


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

Ciclo2 *Ciclo2::apri() { return apriFinestra(finestra); }

Ciclo2 *Ciclo2::aperta() { return finestra; }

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
    Label1 = etichetta(this, "Label1", QString::fromUtf8("N° Cicli"), 8310, 90, 570, 165);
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
    // Two pixels wider than designed, and as much further left, so that "Posizioni" fits whole in the
    // program font, a pixel free on each side, and still ends two pixels before the picker.
    Lbl_Pic[1] = etichetta(this, "Lbl_Pic_1", "Posizioni", 4530, 510, 690, 195);
    connect(FgR, &Grid::clicked, this, &Ciclo2::FgR_Click);
    connect(FgPP, &Grid::clicked, this, &Ciclo2::FgPP_Click);

    // ---- Tab pages: their controls sit at their designed places, the tabs over the top strip ----
    SSTab2 = schedeSovrapposte(this, "SSTab2", 60, 840, 18225, 6315, 4500);
    m_numeri = aggiungiPagina<Ciclo2Numeri>(*this, SSTab2, "Numeri");
    m_quantita = aggiungiPagina<Ciclo2Quantita>(*this, SSTab2, QString::fromUtf8("Quantità"));
    m_classi = aggiungiPagina<Ciclo2Classi>(*this, SSTab2, "Formazioni classiche");
    m_ambetti = aggiungiPagina<Ciclo2Ambetti>(*this, SSTab2, "Serie e ambetti");
    m_ambate = aggiungiPagina<Ciclo2Ambate>(*this, SSTab2, "Ambate + abbinamenti");

    // ---- Verification grid and outcome tables ----
    Fg1 = griglia(this, "Fg1", 60, 7200, 13935, 3855, 50, 17, 1, 0,
                  QString::fromUtf8("N° C|Inizio|Fine  |Gioco |Colpo|B|C|F|G|M|N|P|R|T|V|Z|Sorti  "),
                  330);   // a wheel column holds a number whole
    // Wider and two pixels taller than designed: the whole table inside the frame, no scroll bar, and
    // five-digit counts whole in the program's face (the grid reaches further left, beside the
    // copy buttons).
    FgStat = griglia(this, "FgStat", 15195, 7200, 3075, 2685, 11, 6, 1, 1, "|1|2|3|4|5");
    FgStat->setScrollBars(GridScrollBars::None);
    FgStat->setFontBold(true);
    FgStat->setColWidth(0, 270);
    colonnePer(FgStat, 0, 0, "10");
    // The counts run to five digits (thousands of ambetti hits): in a face drawn wider than the
    // program's, the grid grows further to the left, into the free strip beside the copy buttons.
    for (int c = 1; c <= 5; ++c) FgStat->setColWidth(c, 540);
    colonnePer(FgStat, 1, 5, "99999");
    larghezzaDelleColonne(FgStat);
    for (int s = 1; s <= 10; ++s) FgStat->setTextMatrix(s, 0, testoIntero(s));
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

    // A click or double click on a header leaves the current cell where it was: it does nothing.
    connect(Fg1, &Grid::doubleClicked, this, [this] {
        if (Fg1->mouseRow() >= Fg1->fixedRows()) Fg1_DblClick();
    });
}

void Ciclo2::Form_Load()
{
    SSTab2->setCurrentIndex(0);
    m_numeri->carica();
    m_classi->carica();
    m_ambetti->carica();
    m_ambate->carica();
    for (Grid *g : {FgStat, FgStat2}) centraColonne(g);

    FgPP->scriviPosizioni(true);
    for (Grid *g : {Fg1, static_cast<Grid *>(FgPP), static_cast<Grid *>(FgR)}) centraColonne(g);

    // On an archive of a single draw the bar stays on its design value: no change, no reference.
    Hs2->setMaximum(qMax(1, NumeroEstrazioni()));
    Hs2->setValue(qMax(1, NumeroEstrazioni()));

    Combo_Cicli->riempi(1, 100);
    Combo_Cicli->scegli(14);
    Combo_Durata->riempi(1, 60);
    Combo_Durata->scegli(17);
    ComboColpi->riempi(1, 60);
    ComboColpi->scegli(8);
    ComboSalto->riempi(0, 18);
    ComboSalto->scegli(0);

    FgR->scriviSigle();
    FgR->scegli(BA, true);

    FgStat2->setCellBackColor(1, 1, ColoreGiallo);
    FgStat2->setCellBackColor(2, 1, ColoreVerdeChiaro);
    FgStat2->setCellBackColor(3, 1, ColoreRossoChiaro);
}

// ---- The hand-over from the ambi-in-cycles selection ----

void Ciclo2::ricevi(const ConsegnaAmbetti &consegna)
{
    SSTab2->setCurrentWidget(m_ambetti);
    Combo_Cicli->scegli(consegna.indiceCicli);
    Combo_Durata->scegli(consegna.indiceDurata);
    ComboColpi->scegli(consegna.indiceColpi);
    for (int w = 0; w < NumeroRuote; ++w) FgR->scegli(w, consegna.ruote[size_t(w)]);
    m_ambetti->Command9_Click();
    for (int n : consegna.numeri) m_ambetti->Fg90->segna(n, ColoreGiallo, true);
    if (consegna.riferimento > Hs2->maximum()) Hs2->setMaximum(NumeroEstrazioni());
    Hs2->setValue(consegna.riferimento);
    m_ambetti->ConfiguraAMbetti();
    portaDavanti(this);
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

std::vector<FinestraCiclo> Ciclo2::leggiParametri()
{
    Salto = ComboSalto->valore();
    Durata = Combo_Durata->valore();
    NumeroCicli = Combo_Cicli->valore();
    NumeroColpi = ComboColpi->valore();
    RuoteScelte = FgR->ruoteScelte();
    PosizioniScelte = FgPP->posizioniScelte();
    return tagliaCicliConSalto(Riferimento, Durata, Salto, NumeroColpi, NumeroCicli);
}

// ---- The cycle table as the pages read it ----

const Grid &Ciclo2::tabellaCicli() const { return *m_numeri->FgCicli; }
std::vector<FinestraCiclo> Ciclo2::cicliTabella() const { return leggiCicli(tabellaCicli()); }
CopertureNumeri Ciclo2::copertureTabella() const { return leggiCoperture(tabellaCicli()); }
int Ciclo2::numeroCicliTabella() const { return tabellaCicli().rows() - 1; }

// ---- RILEVA CICLI ----

void Ciclo2::Command12_Click()
{
    ResetElementi();
    const std::vector<FinestraCiclo> cicli = leggiParametri();
    const PresenzeCicli presenze = contaPresenzeNeiCicli(archivioInMemoria(), cicli, RuoteScelte, PosizioniScelte);
    m_numeri->scriviCicli(cicli, presenze);
    m_quantita->scriviGruppi(cicli, presenze);
    m_ambate->preparaStriscia(int(cicli.size()));
}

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

// ---- The verification grid ----

void Ciclo2::Fg1_DblClick()
{
    if (SSTab2->currentWidget() != m_classi) return;
    const int r = Fg1->row(), c = Fg1->col();
    if (r < 1 || c < ColonnaPrimaRuota || c >= ColonnaPrimaRuota + NumeroRuote) return;
    // Every number the cell lists, whether written with two digits after a space, separated by
    // spaces or joined by dashes.
    m_classi->segnaNeiGruppi(numeriDiCella(Fg1->textMatrix(r, c)));
}

void Ciclo2::Command33_Click() { Command33->premi(); }
void Ciclo2::Command34_Click() { Command34->premi(); }
void Ciclo2::Command31_Click() { aiuto(310); }

void Ciclo2::aiuto(int argomento) { Guida::pulsante(this, argomento); }

} // namespace ciclo2
