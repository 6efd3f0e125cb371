/*
 * Drives the dynamic-ambata window. RILEVAZIONE finds the draws where the spy number stands on the
 * chosen wheels and positions up to the end draw, and writes one Fg1 row per case. The matrix (fGm
 * for its size, FgH for its source rows) is turned by CONFIGURA into one FgRif reference per
 * colpo. ELABORA then plays every case and writes the ambata of each colpo, the hit and the
 * summary in FgStat2. RuoteGioco and NumeroColpi are kept from the last RILEVAZIONE, while the
 * sums box, FgRif and FgH are read when the play runs, so RILEVAZIONE and CONFIGURA must come
 * before ELABORA. The Database page saves, lists, deletes and reloads configurations, and a reload
 * replays RILEVAZIONE and CONFIGURA.
 */
#include "analysis/metodi/MetodoAmbata.h"
#include "analysis/metodi/AmbataDinamica.h"
#include "analysis/metodi/ConfigurazioniAmbata.h"
#include "analysis/metodi/ElencoEstrazioni.h"
#include "core/Colori.h"
#include "ui/Principale.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Database.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/Colorazione.h"
#include "ui/CommutaSelezione.h"
#include "ui/Disposizione.h"
#include "ui/IntervalloEstrazioni.h"
#include "ui/ParametriCiclo.h"
#include "ui/RiepilogoEsiti.h"
#include "ui/ScritturaFallita.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

using namespace piattaforma;

namespace metodi {

namespace {

// Columns of the occurrence grid Fg1.
constexpr int ColInizio = 3, ColFine = 4, ColRU = 5, ColR = 6, ColC = 12, ColEsito = 33, ColRuote = 34;
// Also caps the colpi offered by ComboColpi and every loop that writes colpo columns, so nothing
// written for a colpo reaches the Esito column.
constexpr int MassimoColpi = 20;                      // colpo columns 13..32
// Colpo c is 1-based: colpo 1 lands in column 13 and colpo 20 in column 32. Column 12 (ColC)
// itself holds the number of the winning colpo.
constexpr int colonnaColpo(int c) { return ColC + c; }

// Columns of the matrix FgH.
constexpr int ColRuota = 1, ColPE = 2, ColIndice = 3;

// 35 titles that must match the column constants: 0 N°, 1 Estr, 2 Data, 3 Inizio, 4 Fine, 5 RU, 6
// r, 7..11 the five numbers, 12 C, 13..32 the colpi, 33 Esito, 34 Ruote.
const QString FormatoFg1 = QString::fromUtf8(
    "N°   |Estr     |Data Estraz    |Inizio   |Fine    |RU |r|1  |2  |3  |4  |5  |C  |1|2|3|4|5|6|7|8|9|"
    "10|11|12|13|14|15|16|17|18|19|20|Esito|Ruote   ");

// An archive 0 is no number: its cell stays empty.
QString numero(int n) { return n > 0 ? QString::number(n) : QString(); }

// An informational box titled "Avviso", used for every refusal and inconsistency this window
// reports.
void avviso(QWidget *finestra, const QString &testo)
{
    dialoghi().messaggio(finestra, testo, QStringLiteral("Avviso"), IconaMessaggio::Informazione);
}

// Shown by configura when the matrix has no source row, and after ELABORA or MIGLIORI when the
// play reports an error.
const QString MancaConfigurazione = QStringLiteral("Attenzione ! manca una configurazione.");

} // namespace

// costruisci must come first, because Form_Load writes defaults into grids and combos that only
// exist once it has run.
MetodoAmbata::MetodoAmbata(QWidget *parent) : QWidget(parent)
{
    setObjectName("MetodoAmbata");
    setWindowTitle("L'ambata dinamica");
    setFixedSize(px(17655), px(8205));
    costruisci();
    Guida::installa(this, 370);
    Form_Load();
}

MetodoAmbata::~MetodoAmbata() = default;

// Only looks up the shared list window and never creates one; Command5_Click is the place that
// opens it.
ElencoEstrazioni *MetodoAmbata::elencoEstrazioni() const
{
    return ElencoEstrazioni::aperta();
}

// Creates every control at its designed position and wires each click to its handler.
void MetodoAmbata::costruisci()
{
    // ---- End draw, lists, RILEVAZIONE ----
    HsFine = posa(new BarraEstrazione, this, "HsFine", 60, 120, 4395, 315);
    // IntervalloEstrazioni receives this label and the address of IndiceFine, so moving HsFine
    // keeps both in step with the chosen end draw.
    LabelFine = etichetta(this, "LabelFine", QString(), 4470, 150, 1635, 225);
    // The end bar alone: no start bar to keep in order, no count of draws.
    m_barraFine = new IntervalloEstrazioni(nullptr, nullptr, nullptr, HsFine, LabelFine, &IndiceFine,
                                           nullptr, this);
    Command8 = posa(new CercaEstrazionePerIndice(HsFine, 1), this, "Command8", 6240, 60, 315, 345);
    Command10 = posa(new CercaEstrazionePerData(HsFine, RicercaData::SenzaTitolo), this, "Command10",
                     6600, 60, 315, 345);
    Command9 = posa(new VaiUltimaEstrazione(HsFine), this, "Command9", 6960, 60, 315, 345);
    // The buttons are the family's own; their clicks run the window's handlers, which run the family.
    for (QPushButton *b : {static_cast<QPushButton *>(Command8), static_cast<QPushButton *>(Command10),
                           static_cast<QPushButton *>(Command9)})
        disconnect(b, &QPushButton::clicked, nullptr, nullptr);
    // Each click now goes only through the window's handler, which calls premi once.
    connect(Command8, &QPushButton::clicked, this, &MetodoAmbata::Command8_Click);
    connect(Command10, &QPushButton::clicked, this, &MetodoAmbata::Command10_Click);
    connect(Command9, &QPushButton::clicked, this, &MetodoAmbata::Command9_Click);

    etichetta(this, "Label1", "Presenze", 7740, 90, 765, 165);
    ComboPres = posa(new ParametriCiclo, this, "ComboPres", 7710, 300, 795, 315);
    etichetta(this, "Label4_2", "Colpi", 8700, 90, 525, 165);
    ComboColpi = posa(new ParametriCiclo, this, "ComboColpi", 8670, 300, 675, 315);
    Command1 = pulsante(this, "Command1", "RILEVAZIONE", 9540, 150, 2295, 495);
    Command31 = figura(this, "Command31", QStyle::SP_MessageBoxQuestion, "Apre la guida", 12210, 120);
    connect(Command1, &QPushButton::clicked, this, &MetodoAmbata::Command1_Click);
    connect(Command31, &QPushButton::clicked, this, &MetodoAmbata::Command31_Click);

    // ---- Matrix: size, CONFIGURA, ELABORA, the rows, MIGLIORI and the best sources ----
    etichetta(this, "Label3", "Matrice", 12660, 30, 705, 195);
    // One row of five cells numbered 1..5. The single green cell is the chosen matrix size, read
    // back by Command6_Click.
    fGm = griglia(this, "fGm", 12630, 240, 1515, 315, 1, 5, 0, 0);
    fGm->setFontName("Verdana");
    fGm->setScrollBars(GridScrollBars::None);
    for (int c = 0; c < 5; ++c) {
        fGm->setColWidth(c, 300);
        fGm->setTextMatrix(0, c, testoIntero(c + 1));
    }
    Command3 = pulsante(this, "Command3", "CONFIGURA", 12660, 630, 1515, 405);
    Command2 = pulsante(this, "Command2", "ELABORA", 12660, 1110, 1515, 525);
    // One row per source: row number, wheel code, position (PE) and a hidden wheel index
    // (ColIndice), which is what the play reads.
    FgH = griglia(this, "FgH", 14280, 60, 1755, 1455, 2, 4, 1, 0, "|Ruota|PE|");
    FgH->setColWidth(0, 300);
    FgH->setColWidth(ColRuota, 600);
    FgH->setColWidth(ColPE, 450);
    // Editable so a wheel code or position can be picked in place from the combo lists that
    // Form_Load sets.
    FgH->setEditable(true);
    Command4 = pulsante(this, "Command4", "MIGLIORI", 16290, 90, 1275, 375);
    // Ranked sources: positive count, wheel code, hidden wheel index, position. FgE_DblClick
    // copies the last three into FgH.
    FgE = griglia(this, "FgE", 16290, 510, 1305, 6225, 1, 4, 1, 1, "Esiti|Ru|R|Es");
    FgE->setColWidth(0, 420);
    FgE->setColWidth(1, 330);
    FgE->setColWidth(3, 300);
    connect(fGm, &Grid::clicked, this, &MetodoAmbata::fGm_Click);
    connect(FgH, &Grid::clicked, this, &MetodoAmbata::FgH_Click);
    connect(Command3, &QPushButton::clicked, this, &MetodoAmbata::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &MetodoAmbata::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &MetodoAmbata::Command4_Click);
    connect(FgE, &Grid::doubleClicked, this, &MetodoAmbata::FgE_DblClick);

    // ---- Pickers, spy number, evolution button, running sums ----
    // A wheel picker on one row with its caption and its two squares, "all" and "none". Each picker
    // two pixels wider than designed: "NZ" whole inside the frame.
    auto selettore = [this](const char *nomeTitolo, const char *titolo, int larghezzaTitolo, const char *nome,
                            int y, const char *nomeTutte, const char *nomeNessuna, SelezionaTutte *&tutte,
                            SelezionaTutte *&nessuna) {
        etichetta(this, nomeTitolo, titolo, 60, y + 30, larghezzaTitolo, 195);
        auto *g = posa(new SelettoreRuote(nullptr, VerdePuro), this, nome, 990, y, 3495, 255);
        tutte = posa(new SelezionaTutte(true, g, 0, 0, NumeroRuote - 1, VerdePuro, ColoreVerdeScuro), this,
                     nomeTutte, 4500, y, 255, 255);
        nessuna = posa(new SelezionaTutte(false, g, 0, 0, NumeroRuote - 1, VerdePuro, Bianco), this, nomeNessuna,
                       4800, y, 255, 255);
        return g;
    };
    // FgR holds the wheels searched for the spy number; its choice becomes RuoteRilevazione when
    // RILEVAZIONE runs.
    FgR = selettore("Label4_4", "Rilevazione", 885, "FgR", 540, "Label6", "Label9", Label6, Label9);
    TxtNumero = posa(new QLineEdit, this, "TxtNumero", 5220, 510, 855, 690);
    // The spy number has at most two digits; 20 is only the starting value.
    TxtNumero->setMaxLength(2);
    TxtNumero->setText("20");
    TxtNumero->setAlignment(Qt::AlignCenter);
    QFont spia(QStringLiteral("Verdana"));
    spia.setPointSize(24);
    spia.setBold(true);
    TxtNumero->setFont(spia);
    TxtNumero->setFrame(false);
    coloraWidget(TxtNumero, GialloPuro, RossoPuro);
    // FgG holds the wheels the ambata is played on; they are kept as RuoteGioco only when
    // RILEVAZIONE runs.
    FgG = selettore("Label4_1", "Gioco", 765, "FgG", 900, "Label5", "Label7", Label5, Label7);
    Command5 = figura(this, "Command5", QStyle::SP_ComputerIcon, "Visualizza evoluzione ambata", 6270,
                      1200, 525, 405);
    // As tall as its mark (195 twips cut the box's bottom edge), about the designed middle.
    Check1 = casella(this, "Check1", "Utilizza somme", 11190, 1245, false, 1440, 240);
    etichetta(this, "Label2", "Posizioni", 2250, 1290, 690, 195);
    // The positions 1..5 the spy number may hold, as cells of row 0, toggled by
    // CommutaSelezioneRiga0 and read with scelta(p) for p = 1..5.
    Fgp = posa(new SelettorePosizioni(nullptr, VerdePuro), this, "Fgp", 2970, 1260, 1515, 255);
    connect(FgR, &Grid::clicked, this, &MetodoAmbata::FgR_Click);
    connect(FgG, &Grid::clicked, this, &MetodoAmbata::FgG_Click);
    connect(Fgp, &Grid::clicked, this, &MetodoAmbata::Fgp_Click);
    connect(Command5, &QPushButton::clicked, this, &MetodoAmbata::Command5_Click);

    // ---- Per-colpo references and the outcome summary ----
    FgRif = griglia(this, "FgRif", 14250, 1680, 1905, 5055, 21, 5, 1, 1, "Colpo|Rif|R |Ruota|Estr");
    // Header row plus four rows (cases, positives, negatives, in play) and three columns;
    // RiepilogoEsiti writes the values and the percentages formatted as "##0.0".
    FgStat2 = griglia(this, "FgStat2", 14220, 6930, 3345, 1215, 5, 3, 1, 1);
    FgStat2->setScrollBars(GridScrollBars::None);
    m_riepilogo = std::make_unique<RiepilogoEsiti>(*FgStat2, QStringLiteral("##0.0"));
    m_riepilogo->prepara({QString(), "Val", "Percentuale"},
                         {QString::fromUtf8("N° Casi"), "Positivi", "Negativi", "In gioco"});
    FgStat2->setColWidth(0, 900);
    FgStat2->setColWidth(1, 720);
    FgStat2->setColWidth(2, 1650);

    // ---- The two pages ----
    SSTab1 = schede(this, "SSTab1", 30, 1710, 14175, 6465, {"Elenco", "Database"});
    QWidget *elenco = pagina(SSTab1, 0);
    Fg1 = griglia(elenco, "Fg1", 30, inPagina(360), 14085, 6045, 1, 35, 1, 1, FormatoFg1);
    Fg1->setExtendLastCol(true);
    // A colpo column is titled with one digit but shows numbers of two, bold for the hit.
    for (int c = 1; c <= MassimoColpi; ++c) Fg1->setColWidth(colonnaColpo(c), 300);
    // "Ruote" holds the wheels of a hit, three of them in one draw on the real draws.
    colonnePer(Fg1, ColRuote, ColRuote, " NA PA RO");

    QWidget *database = pagina(SSTab1, 1);
    etichetta(database, "Label8", "Denominazione della procedura (Max 60 caratteri)", 150, inPagina(570),
              3825, 195);
    Txt_Denominazione = posa(new QLineEdit, database, "Txt_Denominazione", 120, inPagina(810), 6255, 285);
    Txt_Denominazione->setMaxLength(60);
    // The filter lets a double click on the name clear it, through eventFilter.
    Txt_Denominazione->installEventFilter(this);
    Command6 = pulsante(database, "Command6", "SALVA", 6480, inPagina(630), 975, 615);
    Command11 = pulsante(database, "Command11", "ELENCO", 9180, inPagina(810), 975, 615);
    Cmd_elimina = pulsante(database, "Cmd_elimina", "ELIMINA", 13080, inPagina(810), 975, 615);
    Cmd_elimina->setToolTip("Elimina riga selezionata");
    // Starts with one column. Command11_Click rebuilds its columns from the fields of the saved
    // configurations.
    FgMemo = griglia(database, "FgMemo", 150, inPagina(1470), 13935, 4845, 1, 1, 1, 1);
    FgMemo->setHighlightAlways(true);
    connect(Command6, &QPushButton::clicked, this, &MetodoAmbata::Command6_Click);
    connect(Command11, &QPushButton::clicked, this, &MetodoAmbata::Command11_Click);
    connect(Cmd_elimina, &QPushButton::clicked, this, &MetodoAmbata::Cmd_elimina_Click);
    connect(FgMemo, &Grid::doubleClicked, this, &MetodoAmbata::FgMemo_DblClick);
}

// Returning true consumes the double click, so the line edit never runs its own handling of it;
// every other event goes on to the base class.
bool MetodoAmbata::eventFilter(QObject *o, QEvent *e)
{
    if (o == Txt_Denominazione && e->type() == QEvent::MouseButtonDblClick) {
        Txt_Denominazione_DblClick();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------
// Load step and the controls of the parameters

void MetodoAmbata::Form_Load()
{
    // Also on a one-draw archive, where the value does not change, the end draw and its label are set.
    IntervalloEstrazioni::imposta(HsFine, NumeroEstrazioni(), NumeroEstrazioni());

    // Writes the wheel codes into the two pickers before their columns are centred.
    FgR->scriviSigle();
    FgG->scriviSigle();
    centraColonne(FgR);
    centraColonne(FgG);
    // Columns 0..33 are centred; the Ruote column keeps its own alignment for its list of codes.
    for (int c = 0; c <= ColEsito; ++c) Fg1->setColAlignment(c, GridAlignment::Center);
    FgStat2->setColAlignment(1, GridAlignment::Center);
    FgStat2->setColAlignment(2, GridAlignment::Center);
    centraColonne(fGm);

    // The default matrix has one source, so cell 0 is green and FgH holds its header plus one row:
    // BA, position 1, wheel index 0.
    fGm->setCellBackColor(0, 0, VerdePuro);
    FgH->setRows(2);
    FgH->setTextMatrix(1, 0, "1");
    FgH->setTextMatrix(1, ColRuota, SigleRuote[BA]);
    FgH->setTextMatrix(1, ColPE, "1");
    FgH->setTextMatrix(1, ColIndice, "0");
    // The r column keeps the wheel index beside its code, out of sight.
    Fg1->setColHidden(ColR, true);

    // BA starts chosen on both pickers, matching the default source row of FgH.
    FgR->scegli(BA, true);
    FgG->scegli(BA, true);
    Fgp->scriviPosizioni(false);

    // Colpi are offered only from 1 to 20, the number of colpo columns in Fg1; both combos start
    // at 9.
    ComboColpi->riempi(1, MassimoColpi);
    ComboColpi->scegliTesto("9");
    ComboPres->riempi(1, 100);
    ComboPres->scegliTesto("9");

    // The PE cells offer positions 1..5, and the Ruota cells offer the eleven wheel codes that
    // ruotaDaSigla accepts.
    FgH->setColComboList(ColPE, "|1|2|3|4|5");
    FgH->setColComboList(ColRuota, "|BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ");
    // The index is kept hidden because configura rewrites it from the visible code before any play
    // reads it.
    FgH->setColHidden(ColIndice, true);
    FgRif->setColHidden(2, true);
    FgE->setColHidden(2, true);

    FgStat2->setCellBackColor(1, 1, GialloPuro);
    FgStat2->setCellBackColor(2, 1, ColoreVerdeChiaro);
    FgStat2->setCellBackColor(3, 1, ColoreRossoChiaro);
    FgStat2->setCellBackColor(4, 1, ColoreArancioChiaro);

    // Loads the saved configurations into FgMemo, so the Database page shown next is already
    // filled.
    Command11_Click();
    // The saved configurations are what the user sees first.
    SSTab1->setCurrentIndex(1);
}

// Lets the end-bar helper update LabelFine and IndiceFine for the new position of HsFine.
void MetodoAmbata::HsFine_Change()
{
    m_barraFine->fineCambiato();
}

// These three handlers run the family button's own action, whose built-in connection was removed
// in costruisci.
void MetodoAmbata::Command8_Click()
{
    Command8->premi();
}

void MetodoAmbata::Command10_Click()
{
    Command10->premi();
}

void MetodoAmbata::Command9_Click()
{
    Command9->premi();
}

// Opens help page 370, the same page installed on the window by the constructor.
void MetodoAmbata::Command31_Click()
{
    Guida::pulsante(this, 370);
}

// Each click toggles the clicked wheel between chosen (green) and not chosen; the choice only
// counts at the next RILEVAZIONE.
void MetodoAmbata::FgR_Click()
{
    CommutaSelezione(*FgR, VerdePuro);
}

void MetodoAmbata::FgG_Click()
{
    CommutaSelezione(*FgG, VerdePuro);
}

// Positions sit in row 0, hence the row-0 variant of the toggle.
void MetodoAmbata::Fgp_Click()
{
    CommutaSelezioneRiga0(*Fgp, VerdePuro);
}

void MetodoAmbata::Label6_Click() { Label6->premi(); }
void MetodoAmbata::Label9_Click() { Label9->premi(); }
void MetodoAmbata::Label5_Click() { Label5->premi(); }
void MetodoAmbata::Label7_Click() { Label7->premi(); }

// Reached from eventFilter: a double click empties the name before a new one is typed.
void MetodoAmbata::Txt_Denominazione_DblClick()
{
    Txt_Denominazione->clear();
}

// ---------------------------------------------------------------------------------------------
// RILEVAZIONE

void MetodoAmbata::Command1_Click()
{
    LimiteGioco = NumeroEstrazioni();
    // These members outlive the call: parametriGioco, Command5_Click and ELABORA read them later.
    // Changing the pickers or combos after RILEVAZIONE therefore has no effect on the play until
    // RILEVAZIONE runs again.
    RuoteRilevazione = FgR->ruoteScelte();
    RuoteGioco = FgG->ruoteScelte();
    PosizioniScelte = Fgp->posizioniScelte();
    NumeroSpia = interoDaTesto(TxtNumero->text());
    NumeroPresenze = interoDaTesto(ComboPres->currentText());
    NumeroColpi = interoDaTesto(ComboColpi->currentText());

    ParametriRilevazione p;
    p.ruoteRilevazione = RuoteRilevazione;
    p.posizioni = PosizioniScelte;
    p.numeroSpia = NumeroSpia;
    p.numeroPresenze = NumeroPresenze;
    p.numeroColpi = NumeroColpi;
    p.indiceFine = IndiceFine;
    // One Presenza per occurrence found up to IndiceFine; each becomes one case row below.
    const std::vector<Presenza> presenze = rilevaPresenze(archivioInMemoria(), p);

    {
        Grid::Batch batch(*Fg1);
        // The grid is cut to the header row before it is grown, so no cell of an earlier run is
        // kept.
        Fg1->setRows(1);
        NumeroCasi = 0;
        // Header cells from colpo 1 to Ruote are reset first; only the colpi actually requested
        // are then painted orange.
        Fg1->setRangeBackColor(0, colonnaColpo(1), 0, ColRuote, Grid::buttonFace());
        const int colpi = std::min(NumeroColpi, MassimoColpi);
        // With 9 colpi, columns 13..21 turn orange. The min with 20 keeps an overlarge count from
        // spilling into Esito; a count below 1 paints none.
        if (colpi >= 1) Fg1->setRangeBackColor(0, colonnaColpo(1), 0, colonnaColpo(colpi), ColoreArancioMedio);
        Fg1->setRows(1 + int(presenze.size()));
        for (const Presenza &x : presenze) {
            // NumeroCasi doubles as the row index, so row r is case r and its N° cell reads r.
            const int r = ++NumeroCasi;
            Fg1->setTextMatrix(r, 0, testoIntero(r));
            Fg1->setTextMatrix(r, 1, testoIntero(x.estrazione));
            Fg1->setTextMatrix(r, 2, archivioInMemoria().data(x.estrazione));
            Fg1->setTextMatrix(r, ColInizio, testoIntero(x.inizio));
            Fg1->setTextMatrix(r, ColFine, testoIntero(x.fine));
            Fg1->setTextMatrix(r, ColRU, SigleRuote[x.ruota]);
            Fg1->setTextMatrix(r, ColR, testoIntero(x.ruota));
            // The five numbers of the wheel go to columns 7..11; numero leaves a 0 cell empty.
            for (int k = 0; k < 5; ++k) Fg1->setTextMatrix(r, 7 + k, numero(x.numeri[size_t(k)]));
            // Position p lands on column p + 6, so position 1 greens column 7, the first number,
            // marking where the spy number was found.
            Fg1->setCellBackColor(r, x.posizione + 6, VerdePuro);
        }
        // Ranges are painted only when a case exists, which avoids a range from row 1 to row 0.
        if (NumeroCasi > 0) {
            Fg1->setRangeBackColor(1, ColRU, NumeroCasi, ColRU, ColoreAzzurroChiaro);
            Fg1->setRangeBold(1, ColRU, NumeroCasi, ColRU, true);
            Fg1->setRangeBackColor(1, ColInizio, NumeroCasi, ColFine, ColoreGialloMedio);
        }
    }
    // The Elenco page comes forward only when cases were found; otherwise the current page stays.
    if (NumeroCasi > 0) SSTab1->setCurrentIndex(0);
}

// ---------------------------------------------------------------------------------------------
// The matrix and CONFIGURA

void MetodoAmbata::fGm_Click()
{
    const int c = fGm->col();
    // Only the five size cells count; a click elsewhere changes nothing.
    if (c < 0 || c > 4) return;
    fGm->setRangeBackColor(0, 0, 0, 4, Bianco);
    fGm->setCellBackColor(0, c, VerdePuro);
    // Clicking cell 2 gives three sources, so FgH gets 4 rows including its header; shrinking
    // drops the last rows, growing keeps the earlier ones.
    const int righe = c + 1;
    FgH->setRows(righe + 1);
    for (int r = 1; r <= righe; ++r) {
        FgH->setTextMatrix(r, 0, testoIntero(r));
        // Rows just added start from the wheels in order, at position 1; rows kept keep their source.
        if (FgH->textMatrix(r, ColRuota).isEmpty()) {
            // A new row 3, for example, starts as the third wheel code with index 2 and position
            // 1.
            FgH->setTextMatrix(r, ColRuota, SigleRuote[r - 1]);
            FgH->setTextMatrix(r, ColIndice, testoIntero(r - 1));
            FgH->setTextMatrix(r, ColPE, "1");
        }
    }
}

void MetodoAmbata::FgH_Click()
{
    // Only a click on the number column marks a row. The marked row is the one MIGLIORI ranks and
    // FgE_DblClick fills.
    if (FgH->col() != 0) return;
    const int ultima = FgH->rows() - 1;
    // Every row's marker is cleared first, so at most one row stays green.
    if (ultima >= 1) FgH->setRangeBackColor(1, 0, ultima, 0, Bianco);
    if (FgH->row() >= 1) FgH->setCellBackColor(FgH->row(), 0, VerdePuro);
}

void MetodoAmbata::Command3_Click()
{
    configura();
}

bool MetodoAmbata::configura()
{
    // The colpi are read from the combo at this moment, not from NumeroColpi; a negative value
    // gives no reference rows.
    const int colpi = std::max(0, interoDaTesto(ComboColpi->currentText()));
    const int m = FgH->rows() - 1;
    // Every code is looked up before anything is written: a row that names no wheel leaves no
    // assignment behind, so that no play follows a matrix half configured.
    std::vector<int> ruote;
    for (int r = 1; r <= m; ++r) {
        // A negative result means the cell names no wheel, for example an empty cell or an unknown
        // code.
        const int w = ruotaDaSigla(FgH->textMatrix(r, ColRuota));
        if (w < 0) {
            // FgRif is cut to its header, so a failed configuration leaves no reference for
            // ELABORA to read.
            FgRif->setRows(1);
            avviso(this, QStringLiteral("Attenzione ! la riga %1 della matrice non indica una ruota valida.")
                             .arg(r));
            return false;
        }
        ruote.push_back(w);
    }
    // Checked after the loop because with no source rows the loop does nothing.
    if (m < 1) {
        FgRif->setRows(1);
        avviso(this, MancaConfigurazione);
        return false;
    }
    Grid::Batch batch(*FgRif);
    FgRif->setRows(1);
    FgRif->setRows(1 + colpi);
    // The hidden indices are rewritten from the codes, so a code typed by hand (for example NA)
    // also changes the index that fontiMatrice hands to the play.
    for (int r = 1; r <= m; ++r) FgH->setTextMatrix(r, ColIndice, testoIntero(ruote[size_t(r - 1)]));
    for (int c = 1; c <= colpi; ++c) {
        const int r = rigaDelColpo(c, m);
        FgRif->setTextMatrix(c, 0, testoIntero(c));
        FgRif->setTextMatrix(c, 1, testoIntero(r));
        // Row c of FgRif holds colpo c, its matrix row, and that row's wheel index, code and
        // position at this moment.
        FgRif->setTextMatrix(c, 2, FgH->textMatrix(r, ColIndice));
        FgRif->setTextMatrix(c, 3, FgH->textMatrix(r, ColRuota));
        FgRif->setTextMatrix(c, 4, FgH->textMatrix(r, ColPE));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// What the play reads of the grids

std::vector<FinestraGioco> MetodoAmbata::finestreCasi() const
{
    std::vector<FinestraGioco> casi;
    // Case order is row order: row i+1 becomes entry i, which ELABORA and MIGLIORI rely on when
    // writing results back by index.
    for (int r = 1; r < Fg1->rows(); ++r)
        casi.push_back({interoDaTesto(Fg1->textMatrix(r, ColInizio)), interoDaTesto(Fg1->textMatrix(r, ColFine))});
    return casi;
}

std::vector<Fonte> MetodoAmbata::fontiMatrice() const
{
    // An empty cell names no wheel and no position.
    auto leggi = [this](int r, int c) {
        // Spaces alone also count as empty, so such a cell gives -1 instead of a number.
        const QString t = FgH->textMatrix(r, c);
        return t.trimmed().isEmpty() ? -1 : interoDaTesto(t);
    };
    std::vector<Fonte> fonti;
    // One source per FgH row, as pairs of (wheel index, position), in row order.
    for (int r = 1; r < FgH->rows(); ++r) fonti.push_back({leggi(r, ColIndice), leggi(r, ColPE)});
    return fonti;
}

ParametriGioco MetodoAmbata::parametriGioco() const
{
    // RuoteGioco and NumeroColpi come from the last RILEVAZIONE; the sums box, the references and
    // the matrix are read live.
    ParametriGioco p;
    p.ruoteGioco = RuoteGioco;
    p.somme = Check1->isChecked();
    p.numeroColpi = NumeroColpi;
    p.indiceFine = IndiceFine;
    // One reference per FgRif row, in colpo order: the matrix row that colpo uses.
    for (int r = 1; r < FgRif->rows(); ++r) p.riferimenti.push_back(interoDaTesto(FgRif->textMatrix(r, 1)));
    p.matrice = fontiMatrice();
    return p;
}

// ---------------------------------------------------------------------------------------------
// ELABORA

void MetodoAmbata::Command2_Click()
{
    // Plays every case row with the references and matrix as they stand now.
    const RisultatoGioco g = giocaAmbata(archivioInMemoria(), finestreCasi(), parametriGioco());
    const int n = Fg1->rows() - 1;
    {
        Grid::Batch batch(*Fg1);
        if (n >= 1) {
            // Every outcome cell, from C to Ruote, loses its text, colour, bold and background
            // before the new outcome is written.
            Fg1->setRangeText(1, ColC, n, ColRuote, QString());
            Fg1->setRangeForeColor(1, ColC, n, ColRuote, Nero);
            Fg1->setRangeBold(1, ColC, n, ColRuote, false);
            // A mark of an earlier run must not survive on a case whose outcome is now another.
            Fg1->setRangeBackColor(1, ColC, n, ColRuote, Fg1->backColor());
        }
        for (size_t i = 0; i < g.casi.size(); ++i) {
            const EsitoCaso &e = g.casi[i];
            const int r = int(i) + 1;
            // Ambate beyond the 20th colpo have no column and are not shown.
            for (size_t c = 1; c <= e.ambate.size() && int(c) <= MassimoColpi; ++c)
                Fg1->setTextMatrix(r, colonnaColpo(int(c)), numero(e.ambate[c - 1]));
            // A positive colpoVincente is a hit. Colpo 4, for example, writes 4 under C and turns
            // column 16 red and bold; the wheels are joined as " NA PA".
            if (e.colpoVincente > 0) {
                QString ruote;
                for (int k : e.ruoteVincenti) ruote += ' ' + SigleRuote[k];
                Fg1->setTextMatrix(r, ColC, testoIntero(e.colpoVincente));
                Fg1->setTextMatrix(r, ColEsito, testoIntero(e.numeroVincente));
                Fg1->setTextMatrix(r, ColRuote, ruote);
                Fg1->setCellForeColor(r, colonnaColpo(e.colpoVincente), RossoPuro);
                Fg1->setCellBold(r, colonnaColpo(e.colpoVincente), true);
            }
        }
        // Case markers and column colours are painted only for a play that reported no error.
        if (!g.errore && n >= 1) {
            Fg1->setRangeBackColor(1, 0, n, 0, Grid::buttonFace());
            for (size_t i = 0; i < g.casi.size(); ++i) {
                const EsitoCaso &e = g.casi[i];
                const int r = int(i) + 1;
                if (e.esito == Esito::Positivo) {
                    Fg1->setCellBackColor(r, 0, VerdePuro);
                } else if (e.esito == Esito::InGioco) {
                    // A case still in play is marked orange together with its last played colpo.
                    // With 6 ambate that is column 18, which Command5_Click recognises by its
                    // orange background.
                    Fg1->setCellBackColor(r, 0, ColoreArancio);
                    const int ultimo = std::min(int(e.ambate.size()), MassimoColpi);
                    if (ultimo >= 1) {
                        Fg1->setCellBackColor(r, colonnaColpo(ultimo), ColoreArancio);
                        Fg1->setCellBold(r, colonnaColpo(ultimo), true);
                    }
                }
            }
            Fg1->setRangeBackColor(1, ColC, n, ColC, GialloPuro);
            Fg1->setRangeBackColor(1, ColEsito, n, ColEsito, ColoreVerdeChiaro);
            Fg1->setRangeBold(1, ColEsito, n, ColEsito, true);
            Fg1->setRangeBackColor(1, ColRuote, n, ColRuote, ColoreArancioChiaro);
        }
    }
    // The grid is already written when the error is reported; the summary is left as it was.
    if (g.errore) {
        avviso(this, MancaConfigurazione);
        return;
    }
    // With no case there is no share to show: the counts read 0 and the bars stay empty.
    RiepilogoEsiti &s = *m_riepilogo;
    // The counts do not need to be re-read from the grid: negatives are what is left, so 30 cases
    // with 12 positive and 3 in play give 15 negatives.
    const int casi = int(g.casi.size());
    s.svuota();
    s.conteggio(1, casi);
    s.conteggio(2, g.positivi);
    s.conteggio(3, casi - g.positivi - g.inGioco);
    s.conteggio(4, g.inGioco);
    s.quota(2, g.positivi, casi, ColoreVerdeScuro);
    s.quota(3, casi - g.positivi - g.inGioco, casi, RossoPuro);
    s.quota(4, g.inGioco, casi, ColoreArancio);
}

// ---------------------------------------------------------------------------------------------
// MIGLIORI

void MetodoAmbata::Command4_Click()
{
    // The source row to rank is the one marked in FgH; classificaFonti receives it as is.
    const int riga = FgH->row();
    bool errore = false;
    const std::vector<FonteClassificata> fonti =
        classificaFonti(archivioInMemoria(), finestreCasi(), parametriGioco(), riga, &errore);
    {
        Grid::Batch batch(*FgE);
        // Cut to the header, then grown to one row per ranked source.
        FgE->setRows(1);
        FgE->setRows(1 + int(fonti.size()));
        for (size_t i = 0; i < fonti.size(); ++i) {
            const int r = int(i) + 1;
            FgE->setTextMatrix(r, 0, testoIntero(fonti[i].positivi));
            FgE->setTextMatrix(r, 1, SigleRuote[fonti[i].fonte.ruota]);
            FgE->setTextMatrix(r, 2, testoIntero(fonti[i].fonte.ruota));
            FgE->setTextMatrix(r, 3, testoIntero(fonti[i].fonte.posizione));
        }
        FgE->setCol(0);
        // The ranking is sorted by positive count, highest first.
        FgE->sort(0, GridSort::NumericDescending);
    }
    if (errore) avviso(this, MancaConfigurazione);
}

void MetodoAmbata::FgE_DblClick()
{
    // A valid data row is needed in FgE and in FgH, otherwise nothing is copied.
    const int e = FgE->row();
    const int h = FgH->row();
    if (e < 1 || e >= FgE->rows() || h < 1 || h >= FgH->rows()) return;
    // The code, hidden index and position all move together, so the row's index stays in step with
    // its code even before configura runs.
    FgH->setTextMatrix(h, ColRuota, FgE->textMatrix(e, 1));
    FgH->setTextMatrix(h, ColIndice, FgE->textMatrix(e, 2));
    FgH->setTextMatrix(h, ColPE, FgE->textMatrix(e, 3));
}

// ---------------------------------------------------------------------------------------------
// Evolution of one case

void MetodoAmbata::Command5_Click()
{
    // The case whose evolution is shown is the selected Fg1 row; the header or no selection does
    // nothing.
    const int i = Fg1->row();
    if (i < 1 || i >= Fg1->rows()) return;
    // The shared list window is opened or reused, and its contents are rewritten for this case.
    ElencoEstrazioni &elenco = *ElencoEstrazioni::apri();
    elenco.Label1->setText("RIFERIMENTO: RIGA " + Fg1->textMatrix(i, 0));

    // The evolution of this case is rebuilt from its draw (column 1), its end draw and the matrix
    // as it stands now.
    const std::vector<PassoEvoluzione> passi =
        evoluzioneCaso(archivioInMemoria(), interoDaTesto(Fg1->textMatrix(i, 1)),
                       interoDaTesto(Fg1->textMatrix(i, ColFine)), fontiMatrice());
    Grid &g = *elenco.Fg1;
    {
        Grid::Batch batch(g);
        g.setRows(1);
        // There is at least one row per requested colpo even when fewer steps come back. With 9
        // colpi and 6 steps, rows 7..9 exist but stay empty.
        g.setRows(std::max(NumeroColpi, int(passi.size())) + 1);
        for (const PassoEvoluzione &x : passi) {
            // The colpo number is the row index, so step order does not matter.
            const int j = x.colpo;
            g.setTextMatrix(j, 0, testoIntero(j));
            g.setTextMatrix(j, 1, testoIntero(x.riga));
            g.setTextMatrix(j, 2, testoIntero(x.estrazione));
            g.setTextMatrix(j, 3, archivioInMemoria().data(x.estrazione));
            // A negative wheel means the step has no source draw: its code and numbers stay empty.
            if (x.ruota >= 0) {
                g.setTextMatrix(j, 4, SigleRuote[x.ruota]);
                for (int k = 0; k < 5; ++k) g.setTextMatrix(j, 5 + k, numero(x.numeri[size_t(k)]));
            }
            // Position p lands on column p + 4, so position 1 greens column 5, titled "1".
            if (x.posizione >= 1) g.setCellBackColor(j, x.posizione + 4, VerdePuro);
            // The Gioco column repeats the ambata of that colpo from Fg1, with its red hit colour
            // and its orange in-play mark.
            if (j <= MassimoColpi) {
                const int c = colonnaColpo(j);
                g.setTextMatrix(j, 10, Fg1->textMatrix(i, c));
                g.setCellForeColor(j, 10, Fg1->cellForeColor(i, c));
                if (Fg1->cellBackColor(i, c) == ColoreArancio) g.setCellBackColor(j, 10, ColoreArancio);
            }
        }
        // The styling reaches every row, including colpi with no step.
        const int ultima = g.rows() - 1;
        if (ultima >= 1) {
            g.setRangeBackColor(1, 4, ultima, 4, Ciano);
            g.setRangeBold(1, 4, ultima, 4, true);
            g.setRangeBold(1, 10, ultima, 10, true);
            g.setRangeForeColor(1, 1, ultima, 1, BluPuro);
            g.setRangeBold(1, 1, ultima, 1, true);
        }
    }
    // The list window may already be open behind this one, so it is raised.
    portaDavanti(&elenco);
}

// ---------------------------------------------------------------------------------------------
// Saved configurations

void MetodoAmbata::Command6_Click()
{
    ConfigurazioneAmbata c;
    c.denominazione = Txt_Denominazione->text();
    c.estrazione = IndiceFine;
    std::vector<bool> rilevazione, gioco, posizioni, matrice;
    // One flag per wheel for both pickers, in wheel order.
    for (int w = 0; w < NumeroRuote; ++w) {
        rilevazione.push_back(FgR->scelta(w));
        gioco.push_back(FgG->scelta(w));
    }
    // Positions are read by their number 1..5; the matrix by its five cells, where only the green
    // one is chosen.
    for (int p = 1; p <= 5; ++p) posizioni.push_back(Fgp->scelta(p));
    for (int k = 0; k < 5; ++k) matrice.push_back(selezionata(*fGm, 0, k, VerdePuro));
    c.ruotericavo = codificaScelte(rilevazione);
    c.ruotegioco = codificaScelte(gioco);
    c.posizioni = codificaScelte(posizioni);
    // The spy number is stored as typed, unlike the combos, which go through numeroIniziale.
    c.numerospia = TxtNumero->text();
    c.presenze = numeroIniziale(ComboPres->currentText());
    c.colpi = numeroIniziale(ComboColpi->currentText());
    c.matrice = codificaScelte(matrice);
    c.utilizzasomme = Check1->isChecked() ? 1 : 0;
    // At most five rows, each stored as code and position joined, for example "NA3";
    // caricaConfigurazione splits it back with left(2) and right(1).
    for (int r = 1; r < FgH->rows() && r <= 5; ++r)
        c.righe[size_t(r - 1)] = FgH->textMatrix(r, ColRuota) + FgH->textMatrix(r, ColPE);

    Recordset *tabella = programma().Ambatadinamica.get();
    QString errore;
    // With no open table the result is a failed write, reported with the settings file.
    const EsitoSalvataggio esito = tabella ? salvaConfigurazione(*tabella, c, &errore) : EsitoSalvataggio::NonScritta;
    if (esito == EsitoSalvataggio::NomeNonValido) {
        avviso(this, QStringLiteral("Attenzione ! la configurazione non è stata salvata. Controllare i dati inseriti."));
        return;
    }
    if (esito == EsitoSalvataggio::NonScritta) {
        scritturaFallita(this, QStringLiteral("la configurazione non è stata salvata"), programma().PercorsoImpostazioni,
                         errore);
        return;
    }
    // The list is not reloaded here, hence the request to reload it with ELENCO.
    dialoghi().messaggio(this, QStringLiteral("Salvataggio effettuato, ricaricare l'elenco."),
                         QStringLiteral("Salvataggio"), IconaMessaggio::Informazione);
}

void MetodoAmbata::Command11_Click()
{
    // Reads the configurations from the settings file through the query; the grid below is rebuilt
    // even when the read fails.
    Data1.setDatabaseName(programma().PercorsoImpostazioni);
    Data1.setRecordSource(QueryConfigurazioni);
    QString motivo;
    const bool letto = Data1.refresh(&motivo);
    {
        Grid::Batch batch(*FgMemo);
        FgMemo->setRows(1);
        // Column 0 stays a narrow spare column, so field c lands in column c + 1; colonnaCampo
        // searches from there.
        FgMemo->setCols(1 + int(Data1.fields().size()));
        FgMemo->setRows(1 + Data1.recordCount());
        for (int c = 0; c < Data1.fields().size(); ++c) FgMemo->setTextMatrix(0, c + 1, Data1.fields()[c]);
        for (int r = 0; r < Data1.recordCount(); ++r) {
            const QStringList &valori = Data1.rows()[size_t(r)];
            for (int c = 0; c < valori.size(); ++c) FgMemo->setTextMatrix(r + 1, c + 1, valori[c]);
        }
        // Only the data columns are fitted to their contents, and only when there is at least one.
        if (FgMemo->cols() > 1) FgMemo->autoSize(1, FgMemo->cols() - 1);
        FgMemo->setColWidth(0, 240);
    }
    if (!letto) {
        // The reason names the file, as every refusal of a file does; one that does not is told as the
        // settings file's.
        const QString &file = programma().PercorsoImpostazioni;
        // A reason that already names the file is shown as is; otherwise it is prefixed with "Il
        // file … non può essere letto:".
        const QString perche =
            motivo.contains(file) ? motivo : QStringLiteral("Il file %1 non può essere letto: %2").arg(file, motivo);
        dialoghi().messaggio(this, QStringLiteral("Attenzione ! impossibile leggere l'elenco delle configurazioni.\n%1")
                                       .arg(perche),
                             QStringLiteral("Avviso"), IconaMessaggio::Esclamazione);
    }
}

int MetodoAmbata::colonnaCampo(const QString &campo) const
{
    // Header names match without regard to case; -1 means the field is absent.
    for (int c = FgMemo->fixedCols(); c < FgMemo->cols(); ++c)
        if (FgMemo->textMatrix(0, c).compare(campo, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

void MetodoAmbata::Cmd_elimina_Click()
{
    const int r = FgMemo->row();
    if (r < 1 || r >= FgMemo->rows()) return;
    // The name is the key of the delete, so the Denominazione column and the table must both
    // exist.
    const int c = colonnaCampo(QStringLiteral("Denominazione"));
    Recordset *tabella = programma().Ambatadinamica.get();
    if (c < 0 || !tabella) {
        avviso(this, QStringLiteral("Attenzione. Errore imprevisto."));
        return;
    }
    const QString nome = FgMemo->textMatrix(r, c);
    // The question defaults to No, so a hurried Enter deletes nothing.
    if (!dialoghi().domanda(this, "Confermi la cancellazione della configurazione " + nome + " ?",
                            QStringLiteral("Cancellazione record"), IconaMessaggio::Domanda, RispostaPredefinita::No))
        return;
    QString errore;
    // The list is not reloaded after a delete, so the row stays visible until ELENCO is pressed.
    if (!eliminaConfigurazione(*tabella, nome, &errore))
        scritturaFallita(this, QStringLiteral("la configurazione non è stata eliminata"),
                         programma().PercorsoImpostazioni, errore);
}

bool MetodoAmbata::dipingiScelte(Grid *g, const QString &testo)
{
    // More flags than columns means the text does not fit this grid, and nothing is painted.
    const std::vector<bool> scelte = decodificaScelte(testo);
    if (int(scelte.size()) > g->cols()) return false;
    // Cells past the decoded flags keep their colour.
    for (size_t i = 0; i < scelte.size(); ++i) g->setCellBackColor(0, int(i), scelte[i] ? VerdePuro : Bianco);
    return true;
}

void MetodoAmbata::FgMemo_DblClick()
{
    // Any field missing or out of range gives the same single message.
    if (!caricaConfigurazione()) avviso(this, QStringLiteral("Attenzione ! probabile incongruenza."));
}

bool MetodoAmbata::caricaConfigurazione()
{
    const int r = FgMemo->row();
    if (r < 1 || r >= FgMemo->rows()) return false;
    QString t;
    // Finds the named field's column and puts its cell of the selected row into t; false when the
    // field is absent.
    auto campo = [&](const QString &nome) {
        const int c = colonnaCampo(nome);
        if (c < 0) return false;
        t = FgMemo->textMatrix(r, c);
        return true;
    };

    // Fields apply one after another, and the first failure stops the load with the earlier ones
    // already applied.
    if (!campo("Estrazione")) return false;
    const int estrazione = interoDaTesto(t);
    // An end draw outside the bar's range, for example from a longer archive, rejects the record.
    if (estrazione < HsFine->minimum() || estrazione > HsFine->maximum()) return false;
    HsFine->setValue(estrazione);
    if (!campo("Ruotericavo") || !dipingiScelte(FgR, t)) return false;
    if (!campo("Ruotegioco") || !dipingiScelte(FgG, t)) return false;
    if (!campo("Posizioni") || !dipingiScelte(Fgp, t)) return false;
    if (!campo("Numerospia")) return false;
    TxtNumero->setText(t);
    // A value not offered by the combo rejects the record, for example Colpi 25 when the list runs
    // from 1 to 20.
    if (!campo("Presenze") || !ComboPres->scegliTesto(t)) return false;
    if (!campo("Colpi") || !ComboColpi->scegliTesto(t)) return false;
    if (!campo("Matrice") || !dipingiScelte(fGm, t)) return false;
    if (!campo("Utilizzasomme")) return false;
    const int somme = interoDaTesto(t);
    // Only 0 and 1 are valid for the sums flag.
    if (somme != 0 && somme != 1) return false;
    Check1->setChecked(somme == 1);
    for (int k = 1; k <= 5; ++k) {
        if (!campo(QStringLiteral("Riga%1").arg(k))) return false;
        // A filled row ends with its position; Riga1 cuts the matrix to one row, each next adds one.
        if (t.isEmpty() || numeroIniziale(t.right(1)) <= 0) continue;
        FgH->setRows(k + 1);
        // "NA3" gives code NA and position 3. The hidden index is filled later by configura.
        FgH->setTextMatrix(k, ColRuota, t.left(2));
        FgH->setTextMatrix(k, ColPE, t.right(1));
    }
    // The rows kept are renumbered so their number column matches their place.
    for (int k = 1; k < FgH->rows(); ++k) FgH->setTextMatrix(k, 0, testoIntero(k));
    // RILEVAZIONE runs again with the loaded pickers, so the cases and the kept RuoteGioco and
    // NumeroColpi match the record before configura rebuilds the references and indices.
    Command1_Click();
    // The record is read whole: a matrix row that names no wheel is configura's own message.
    configura();
    return true;
}

} // namespace metodi
