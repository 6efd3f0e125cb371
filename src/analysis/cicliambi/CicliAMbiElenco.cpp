/*
 * The page "Elenco completo" of "Gli ambi nei cicli". The constructor lays out its controls, some
 * on the window's tab strip, and wires each one to a handler; carica fills the two boards and the
 * formation lists. ELABORA, "CG" and the two-list button each wrap one generator of ambi in a
 * lambda and pass it to contaAmbi. contaAmbi refreshes the window variables, cuts the cycles,
 * writes them to the parameters page and fills Fg1 with the hits. Later steps read Fg1 in the
 * order it currently shows: the best combinations into FG9, ambi handed to the selection page, and
 * the uncovered-cycle count that contaScoperti writes back into it.
 */
#include "analysis/cicliambi/CicliAMbiElenco.h"
#include "analysis/cicliambi/CicliAMbi.h"
#include "analysis/cicliambi/CicliAMbiParametri.h"
#include "analysis/cicliambi/CicliAMbiSelezione.h"
#include "analysis/cicliambi/CombinazioniAmbi.h"
#include "analysis/cicliambi/PagineCicliAMbi.h"
#include "analysis/cicliambi/EsitiAmbi.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "ui/Colorazione.h"
#include "ui/BarraEstrazione.h"
#include "ui/CommutaSelezione.h"
#include "ui/CopiaStampaTabella.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/Principale.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>

using namespace piattaforma;

namespace cicliambi {

namespace {

// Fixed widths of the complete list's views, in twips.
constexpr int LarghezzaFg1Estesa = 15405;
// FG9 always gets this many data rows, whatever the search returns; the same value caps the search
// and bounds the colouring, and rows past the results stay empty.
constexpr int PostiMigliori = 200;       // rows of the best-combinations list FG9

} // namespace

CicliAMbiElenco::CicliAMbiElenco(CicliAMbi &finestra, QWidget *parent) : QWidget(parent), finestra(finestra)
{
    // The best combinations lie under the right end of the ambo table; the extended view uncovers them.
    FG9 = griglia(this, "FG9", 15570, inPagina(1770), 2985, 7005, 11, 8, 1, 1,
                  "  |N1 |N2 |N3 |N4 |N5 |N6 |CC   ");
    Fg1 = griglia(this, "Fg1", 90, inPagina(1770), LarghezzaPiena, 7005, 50, 10, 1, 0, "  |N1 |N2 |CC|NP|");
    Fg1->setCols(10);
    // Fg1 lies above FG9. With the extended width it ends at 90 + 15405 = 15495 twips, short of
    // FG9's left edge at 15570, so FG9 shows.
    Fg1->raise();
    suRighe(Fg1, &Grid::doubleClicked, this, &CicliAMbiElenco::Fg1_DblClick);
    suRighe(FG9, &Grid::doubleClicked, this, &CicliAMbiElenco::FG9_DblClick);

    // As tall as its mark (195 twips cut the box's bottom edge), about the designed middle.
    Check1 = casella(finestra.SSTab1, "Check1", "Ordine decrescente", 120, 105, true, 1785, 240);
    sullaLinguetta(finestra.SSTab1, 0, Check1);
    Command15 =
        figura(finestra.SSTab1, "Command15", QStyle::SP_MessageBoxQuestion, "Apre la guida", 5820, 60);
    sullaLinguetta(finestra.SSTab1, 0, Command15);
    connect(Command15, &QPushButton::clicked, this, &CicliAMbiElenco::Command15_Click);

    Command1 = pulsanteColorato(this, "Command1", "ELABORA", 90, inPagina(390), 1245, 555, GialloCampo);
    grassetto(Command1);
    cMD_4 = pulsanteColorato(this, "cMD_4", "2", 1380, inPagina(540), 435, 405, AzzurroCampo);
    cMD_4->setToolTip("Elabora 2 ambi");
    Cmd_33 = pulsanteColorato(this, "Cmd_33", "3", 1890, inPagina(540), 435, 405, AzzurroCampo);
    Cmd_33->setToolTip("Elabora 3 ambi");
    Command9 = figura(this, "Command9", QStyle::SP_ArrowLeft, "Visualizza elenco esteso", 2430,
                      inPagina(630), 315, 315);
    Command5 = figura(this, "Command5", QStyle::SP_ArrowRight, "Visualizza standard", 2760,
                      inPagina(630), 315, 315);
    Command11 = posa(new CopiaTabella(Fg1), this, "Command11", 3180, inPagina(630), 315, 315);
    soloGestore(Command11, this, &CicliAMbiElenco::Command11_Click);
    Label12 = etichetta(this, "Label12", "Formazioni", 3690, inPagina(360), 1125, 225);
    coloraWidget(Label12, ColoreArancioChiaro, BluPuro);
    Label12->setAlignment(Qt::AlignCenter);
    Label12->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal; eventFilter turns a left press on it into Label12_Click.
    Label12->installEventFilter(this);
    Combo2 = posa(new ParametriCiclo, this, "Combo2", 3660, inPagina(630), 585, 315);
    coloraWidget(Combo2, GialloCampo, RossoPuro);
    Combo1 = posa(new ParametriCiclo, this, "Combo1", 4290, inPagina(630), 555, 315);
    coloraWidget(Combo1, GialloCampo, Nero);
    Command10 = pulsanteColorato(this, "Command10", "CG", 4950, inPagina(480), 465, 435, VerdeCampo);
    Command10->setToolTip("Elabora capogioco");
    Command20 = figura(this, "Command20", QStyle::SP_FileDialogListView, "Genera ambi dai due elenchi",
                       4950, inPagina(1140), 465, 435);
    coloraWidget(Command20, VerdeCampo, Nero);
    connect(Command1, &QPushButton::clicked, this, &CicliAMbiElenco::Command1_Click);
    connect(cMD_4, &QPushButton::clicked, this, &CicliAMbiElenco::cMD_4_Click);
    connect(Cmd_33, &QPushButton::clicked, this, &CicliAMbiElenco::Cmd_33_Click);
    connect(Command9, &QPushButton::clicked, this, &CicliAMbiElenco::Command9_Click);
    connect(Command5, &QPushButton::clicked, this, &CicliAMbiElenco::Command5_Click);
    connect(Command10, &QPushButton::clicked, this, &CicliAMbiElenco::Command10_Click);
    connect(Command20, &QPushButton::clicked, this, &CicliAMbiElenco::Command20_Click);

    Fg90 = tabellone(this, "Fg90", FormaTabellone::DueQuarantacinque, 5460, inPagina(450), 12825, 495, 280);
    Fg95 = tabellone(this, "Fg95", FormaTabellone::DueQuarantacinque, 5460, inPagina(1080), 12825, 495, 280);
    connect(Fg90, &Grid::clicked, this, &CicliAMbiElenco::Fg90_Click);
    connect(Fg95, &Grid::clicked, this, &CicliAMbiElenco::Fg95_Click);
    Label2 = quadrato(this, "Label2", true, Fg90, VerdePuro, ColoreVerdeScuro, 18330, inPagina(450), 225);
    Label4 = quadrato(this, "Label4", false, Fg90, VerdePuro, Bianco, 18330, inPagina(720), 225);
    Label14 = quadrato(this, "Label14", true, Fg95, Ciano, Ciano, 18330, inPagina(1080), 225);
    Label13 = quadrato(this, "Label13", false, Fg95, Ciano, Bianco, 18330, inPagina(1350), 225);

    Command7 = figura(this, "Command7", QStyle::SP_MediaSeekForward, "Sposta in Selezione ambi", 120,
                      inPagina(1260), 465, 465);
    Command22 = figura(this, "Command22", QStyle::SP_MessageBoxWarning, "Evidenzia ultime negative", 2700,
                       inPagina(1380));
    connect(Command7, &QPushButton::clicked, this, &CicliAMbiElenco::Command7_Click);
    connect(Command22, &QPushButton::clicked, this, &CicliAMbiElenco::Command22_Click);
}

void CicliAMbiElenco::carica()
{
    // The boards are filled before the "all" squares are pressed, so at load every number of both
    // lists is chosen. The formation type defaults to "D" and its value to "0".
    Fg90->riempi();
    Fg95->riempi();
    Label2_Click();
    Label14_Click();
    Combo1->riempi(0, 9);
    Combo1->scegliTesto("0");
    Combo2->riempi(QStringList{"D", "C", "F"});
    Combo2->scegliTesto("D");
}

bool CicliAMbiElenco::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Only a left press on Label12 is consumed; every other event goes to the base filter.
    if (oggetto == Label12 && evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        Label12_Click();
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

// ---- The two boards, the views ----

void CicliAMbiElenco::Fg90_Click() { CommutaSelezione(*Fg90, VerdePuro); }
void CicliAMbiElenco::Fg95_Click() { CommutaSelezione(*Fg95, Ciano); }
void CicliAMbiElenco::Label2_Click() { Label2->premi(); }
void CicliAMbiElenco::Label4_Click() { Label4->premi(); }
void CicliAMbiElenco::Label14_Click() { Label14->premi(); }
void CicliAMbiElenco::Label13_Click() { Label13->premi(); }
void CicliAMbiElenco::Command15_Click() { finestra.aiuto(420); }
// Back to the full width, so Fg1 covers FG9 again.
void CicliAMbiElenco::Command5_Click() { Fg1->resize(px(LarghezzaPiena), Fg1->height()); }
void CicliAMbiElenco::Command9_Click() { Fg1->resize(px(LarghezzaFg1Estesa), Fg1->height()); }
void CicliAMbiElenco::Command11_Click() { Command11->premi(); }

// ---- The ambi of the chosen numbers, of a head number, of two lists ----

void CicliAMbiElenco::Command1_Click()
{
    // Fewer than two chosen numbers make no ambo, so the run stops before any table changes.
    const std::vector<int> scelti = Fg90->scelti(VerdePuro);
    if (scelti.size() < 2) {
        dialoghi().messaggio(&finestra, MessaggioDueNumeri, "Avviso", IconaMessaggio::Informazione);
        return;
    }
    // Clearing NumeriScelti first keeps numbers from an earlier run out of the set. FG9 is emptied
    // to its header and the standard view restored, so no combinations from an earlier list stay
    // beside the new one.
    NumeriScelti.fill(false);
    FG9->setRows(1);
    Command5_Click();
    for (int n : scelti) NumeriScelti[size_t(n)] = true;
    contaAmbi([&] { return ambiDeiNumeri(NumeriScelti, barraPrincipaleValore); }, true);
}

void CicliAMbiElenco::Command10_Click()
{
    const std::vector<int> scelti = Fg90->scelti(VerdePuro);
    // With nothing chosen the head number is 0. Unlike ELABORA, this run leaves FG9 and the view
    // as they are and passes centra false.
    Capogioco = scelti.empty() ? 0 : scelti.front();   // the first chosen in reading order
    contaAmbi([&] { return ambiDelCapogioco(Capogioco, barraPrincipaleValore); }, false);
}

void CicliAMbiElenco::Command20_Click()
{
    // Both sets start all false. Only the first list is required to be non-empty; an empty second
    // list goes to the generator as it is.
    InsiemeNumeri primo{}, secondo{};
    for (int n : Fg90->scelti(VerdePuro)) primo[size_t(n)] = true;
    for (int n : Fg95->scelti(Ciano)) secondo[size_t(n)] = true;
    if (std::find(primo.begin(), primo.end(), true) == primo.end()) {
        dialoghi().messaggio(&finestra, "Attenzione ! bisogna selezionare almeno un numero nel primo elenco.",
                             "Avviso", IconaMessaggio::Informazione);
        return;
    }
    FG9->setRows(1);
    Command5_Click();
    contaAmbi([&] { return ambiDeiDueElenchi(primo, secondo, barraPrincipaleValore); }, true);
}

void CicliAMbiElenco::contaAmbi(const std::function<std::vector<Ambo>()> &ambi, bool centra)
{
    CicliAMbi &f = finestra;
    f.leggiParametri();

    // leggiParametri must run first, so the cut uses the controls as they are now. The cycles
    // reach the parameters page before counting, so its drill-down shows exactly the cycles behind
    // Fg1.
    const std::vector<CicloAmbi> cicli = tagliaCicliContigui(f.Riferimento, f.Durata, f.NumeroCicli);
    f.paginaParametri()->scriviTabellaCicli(cicli);
    barraPrincipaleMassimo(89);
    // ambi() is evaluated only here, after the bar's maximum is set, so its progress lands on the
    // fresh bar. Check1 decides the descending order.
    scriviTabellaAmbi(*Fg1, contaColpi(archivioInMemoria(), cicli, f.NumeroCicli, f.RuoteScelte, ambi()),
                      centra, Check1->isChecked());
}

void CicliAMbiElenco::Label12_Click()
{
    // The whole board goes white first, so afterwards the green cells are exactly the formation's
    // numbers. The previous choice is lost.
    Fg90->setRangeBackColor(0, 0, Fg90->righe() - 1, Fg90->colonne() - 1, Bianco);
    const QString tipo = Combo2->currentText();
    // Any text other than D, C or F gives '\0'; carica fills the list with only those three.
    const char t = tipo == "D" ? 'D' : tipo == "C" ? 'C' : tipo == "F" ? 'F' : '\0';
    const InsiemeNumeri scelti = numeriFormazione(t, Combo1->valore());
    // Numbers run 1 to 90; rigaDi and colonnaDi map each one to its cell on the board.
    for (int n = 1; n <= 90; ++n)
        if (scelti[size_t(n)]) Fg90->setCellBackColor(Fg90->rigaDi(n), Fg90->colonnaDi(n), VerdePuro);
}

// ---- Best combinations of the complete list ----

void CicliAMbiElenco::cMD_4_Click() { miglioriCombinazioniFg1(2, 150); }
// "2" pairs up to the first 150 ambi; "3" makes triples from the first 60.
void CicliAMbiElenco::Cmd_33_Click() { miglioriCombinazioniFg1(3, 60); }

void CicliAMbiElenco::miglioriCombinazioniFg1(int quanti, int limite)
{
    // The first ambi of the complete list in the order it shows now.
    const int presi = std::max(0, std::min(Fg1->rows() - 1, limite));
    if (presi > 0) barraPrincipaleMassimo(presi);
    std::vector<MascheraCicli> maschere;
    maschere.reserve(size_t(presi));
    // The rows are read in the current display order, so the sort from Check1 or from
    // contaScoperti decides which ambi enter.
    for (int r = 1; r <= presi; ++r) maschere.push_back(mascheraRiga(*Fg1, r, PrimaColonnaCicli));
    const std::vector<Combinazione> migliori =
        miglioriCombinazioni(maschere, quanti, PostiMigliori, barraPrincipaleValore);

    {
        // The batch ends at the closing brace, before the view is widened.
        Grid::Batch lotto(*FG9);
        FG9->setRows(1);
        // Shrinking to the header and then growing wipes every earlier result.
        FG9->setRows(PostiMigliori + 1);
        for (size_t i = 0; i < migliori.size(); ++i) {
            const int riga = int(i) + 1;
            const Combinazione &x = migliori[i];
            for (int j = 0; j < quanti; ++j) {
                // x.righe holds 0-based mask positions; +1 gives the Fg1 row. Ambo j goes to
                // columns 1 + 2j and 2 + 2j (1–6 for three ambi) and the coverage to column 7. A
                // pair leaves columns 5 and 6 empty.
                const int origine = x.righe[size_t(j)] + 1;
                FG9->setTextMatrix(riga, 1 + 2 * j, Fg1->textMatrix(origine, 1));
                FG9->setTextMatrix(riga, 2 + 2 * j, Fg1->textMatrix(origine, 2));
            }
            FG9->setTextMatrix(riga, 7, QString::number(x.copertura));
        }
        if (!migliori.empty()) FG9->setCol(7);
        coloraCombinazioni(*FG9, PostiMigliori);
    }
    // The extended view uncovers FG9, so the results show at once.
    Command9_Click();
}

void CicliAMbiElenco::FG9_DblClick()
{
    // The selection page comes into view only when a row was handed over.
    if (consegnaCombinazione()) finestra.SSTab1->setCurrentWidget(finestra.paginaSelezione());
}

bool CicliAMbiElenco::consegnaCombinazione()
{
    const int r = FG9->row();
    // Rows at or below 1 mean only the header exists.
    if (FG9->rows() <= 1 || r < 1) return false;
    // The row's two or three ambi, each active, into the selection, and its analysis.
    std::vector<std::pair<QString, QString>> ambi;
    for (int j = 0; j < 2; ++j)
        ambi.emplace_back(FG9->textMatrix(r, 1 + 2 * j), FG9->textMatrix(r, 2 + 2 * j));
    // Column 5 holds a number only in a three-ambo row; in a pair it stays empty, so only two ambi
    // are sent.
    if (numero(*FG9, r, 5) > 0) ambi.emplace_back(FG9->textMatrix(r, 5), FG9->textMatrix(r, 6));
    CicliAMbiSelezione &selezione = *finestra.paginaSelezione();
    // All of the handed ambi are active; Command6_Click then runs the selection analysis on them.
    selezione.elencaAmbi(ambi, int(ambi.size()));
    selezione.Command6_Click();
    return true;
}

void CicliAMbiElenco::Command22_Click()
{
    const int righe = FG9->rows() - 1;
    // Column 0 goes back to the button face, so red marks from an earlier run do not survive.
    if (righe > 0) FG9->setRangeBackColor(1, 0, righe, 0, Grid::buttonFace());
    const std::optional<QString> risposta =
        dialoghi().input(&finestra, "Inserire ultime casistiche negative consecutive.",
                         "Inserimento esiti negativi consecutivi", "3");
    // Both a cancelled dialog and an unusable answer end in the same message.
    const std::optional<int> n = risposta ? indiceDaRisposta(*risposta) : std::nullopt;
    if (!n) {
        dialoghi().messaggio(&finestra, "Attenzione valore inserito non coerente.", "Avviso",
                             IconaMessaggio::Critico);
        return;
    }

    // Each combination judged on the cycles the selection analysis would cut now; only the last
    // one is then really handed over, so that the selection page holds its analysis. This page
    // stays in view: the selection page is not shown on the way.
    CicliAMbi &f = finestra;
    f.leggiParametri();
    std::vector<int> esaminate;
    std::vector<std::vector<Ambo>> combinazioni;
    for (int r = 1; r <= righe; ++r) {
        // Empty rows are skipped, so esaminate keeps the row numbers aligned with the indexes of
        // negative. Example: rows 1–3 filled give esaminate {1, 2, 3}.
        if (FG9->textMatrix(r, 1).isEmpty()) continue;
        esaminate.push_back(r);
        std::vector<Ambo> ambi;
        // As the analysis lists them: the ambi whose first number is a number.
        for (const Ambo &x : ambiDellaRiga(*FG9, r))
            if (x.n1 > 0) ambi.push_back(x);
        combinazioni.push_back(std::move(ambi));
    }
    const std::vector<bool> negative =
        combinazioniNegative(archivioInMemoria(), tagliaCicliContigui(f.Riferimento, f.Durata, f.NumeroCicli),
                             f.RuoteScelte, combinazioni, *n);
    for (size_t i = 0; i < esaminate.size(); ++i)
        if (negative[i]) FG9->setCellBackColor(esaminate[i], 0, RossoPuro);
    // The last examined row is made current before consegnaCombinazione, which reads FG9->row().
    if (!esaminate.empty()) {
        FG9->setRow(esaminate.back());
        consegnaCombinazione();
    }
    f.SSTab1->setCurrentWidget(this);
}

// ---- Ambi into the selection ----

void CicliAMbiElenco::Command7_Click()
{
    // The check counts the chosen board numbers, but the ambi handed over come from Fg1.
    if (Fg90->scelti(VerdePuro).size() < 2) {
        dialoghi().messaggio(&finestra, MessaggioDueNumeri, "Avviso", IconaMessaggio::Informazione);
        return;
    }
    // The first ambi of the list as it shows now, every row of the selection active.
    std::vector<std::pair<QString, QString>> ambi;
    // Example: Fg1 with 5 data rows sends 5 ambi. RigheElenco is still passed as the active count.
    const int quanti = std::min(RigheElenco, Fg1->rows() - 1);
    for (int r = 1; r <= quanti; ++r) ambi.emplace_back(Fg1->textMatrix(r, 1), Fg1->textMatrix(r, 2));
    CicliAMbiSelezione &selezione = *finestra.paginaSelezione();
    selezione.elencaAmbi(ambi, RigheElenco);
    finestra.SSTab1->setCurrentWidget(&selezione);
}

void CicliAMbiElenco::Fg1_DblClick()
{
    const int r = Fg1->row();
    // Row 0 is the header; a row whose first number is 0 holds no ambo.
    if (r < 1) return;
    const int n1 = numero(*Fg1, r, 1), n2 = numero(*Fg1, r, 2);
    if (n1 == 0) return;
    CicliAMbiSelezione &selezione = *finestra.paginaSelezione();
    selezione.aggiungiAmbo(n1, n2);
    finestra.SSTab1->setCurrentWidget(&selezione);
}

// ---- The cycles the selection leaves uncovered ----

void CicliAMbiElenco::contaScoperti(const std::array<bool, 101> &scoperti)
{
    // Column 4 + k of the complete list is cycle k.
    std::vector<int> colonne;
    // The c - 4 <= 100 bound keeps the index inside the 101 entries; for example, column 9 reads
    // scoperti[5].
    for (int c = PrimaColonnaCicli; c < Fg1->cols(); ++c)
        if (c - 4 <= 100 && scoperti[size_t(c - 4)]) colonne.push_back(c);

    const int righe = Fg1->rows() - 1;
    if (righe > 0) {
        const GridModel &modello = *Fg1->model();
        Grid::Batch lotto(*Fg1);
        std::vector<QString> testi;
        for (int r = 1; r <= righe; ++r) {
            int quanti = 0;
            // quanti counts the uncovered-cycle columns whose text testoSopraZero accepts for this
            // row.
            for (int c : colonne) quanti += testoSopraZero(modello.text(r, c));
            // One string is kept per count and grown on demand, so rows with the same count share
            // it.
            if (size_t(quanti) >= testi.size()) testi.resize(size_t(quanti) + 1);
            if (testi[size_t(quanti)].isNull()) testi[size_t(quanti)] = QString::number(quanti);
            Fg1->setTextMatrix(r, 4, testi[size_t(quanti)]);
        }
        Fg1->setCol(4);
        // Sorting reorders Fg1, so the best-combination search and "Sposta in Selezione ambi" then
        // take the rows with the most uncovered cycles first.
        Fg1->sort(4, GridSort::NumericDescending);
        Fg1->setRangeBackColor(1, 4, righe, 4, RossoPuro);
    }
}

} // namespace cicliambi
