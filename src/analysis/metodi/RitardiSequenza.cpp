#include "analysis/metodi/RitardiSequenza.h"
#include "analysis/metodi/StoricoRitardi.h"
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
#include "ui/Disposizione.h"
#include "ui/IntervalloEstrazioni.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <vector>

using namespace piattaforma;

namespace metodi {

namespace {

// Columns of the result grid.
// The designed widths of the delay columns: the current delay (bold) and the earlier ones.
constexpr int LarghezzaUltimoRitardo = 400, LarghezzaRitardo = 360;
constexpr int ColNum = 0, ColPres = 1, ColRMax = 2, ColRmed = 3, ColEst = 4, ColIC = 5, ColURIT = 6,
              ColRitardi = 7;

// A cell read as a number: its leading number, 0 when empty.
double valore(const Grid *g, int r, int c) { return g->valueMatrix(r, c); }

QLabel *cliccabile(QLabel *l, QObject *filtro)
{
    l->installEventFilter(filtro);
    return l;
}

QLineEdit *casellaTesto(QWidget *padre, const char *nome, const QString &testo, int x, int y, int l,
                        int a, int lunghezza)
{
    auto *e = posa(new QLineEdit(testo), padre, nome, x, y, l, a);
    e->setAlignment(Qt::AlignCenter);
    e->setMaxLength(lunghezza);
    return e;
}

} // namespace

RitardiSequenza::RitardiSequenza(QWidget *parent) : QWidget(parent)
{
    setObjectName("RitardiSequenza");
    setWindowTitle("Sequenza dei ritardi");
    setFixedSize(px(15105), px(8925));
    costruisci();
    Guida::installa(this, 360);
    Form_Load();
}

RitardiSequenza::~RitardiSequenza() = default;

void RitardiSequenza::costruisci()
{
    // ---- Start of the period ----
    etichetta(this, "Label16", "Inizio", 60, 120, 420, 195);
    HsInizio = posa(new BarraEstrazione, this, "HsInizio", 510, 60, 4395, 315);
    LabelInizio = etichetta(this, "LabelInizio", QString(), 4920, 90, 1635, 225);
    Command61 = posa(new CercaEstrazionePerIndice(HsInizio, 1), this, "Command61", 6690, 60, 315, 345);
    Command62 = posa(new CercaEstrazionePerData(HsInizio, RicercaData::SenzaTitolo), this, "Command62",
                     7050, 60, 315, 345);
    Command4 = posa(new VaiPrimaEstrazione(HsInizio), this, "Command4", 7410, 60, 315, 345);
    Command5 = figura(this, "Command5", QStyle::SP_MediaSkipForward, QString(), 7770, 60, 315, 345);

    // ---- Wheels, help, PERIODO ----
    FgR = posa(new SelettoreRuote(nullptr, VerdePuro, 350), this, "FgR", 8700, 90, 3795, 255);
    FgR->setFontBold(true);
    Label6 = posa(new SelezionaTutte(true, FgR, 0, 0, NumeroRuote - 1, VerdePuro, ColoreVerdeScuro),
                  this, "Label6", 12540, 90, 255, 255);
    Label9 = posa(new SelezionaTutte(false, FgR, 0, 0, NumeroRuote - 1, VerdePuro, Bianco), this,
                  "Label9", 12840, 90, 255, 255);
    CmDHelp = figura(this, "CmDHelp", QStyle::SP_MessageBoxQuestion, "Help in linea", 13260, 60, 405, 375);
    Command2 = pulsante(this, "Command2", "PERIODO", 13770, 60, 1275, 435);
    coloraWidget(Command2, RGB(255, 255, 128), Nero);

    // ---- Second line: fixed starts, count, captions ----
    Label4 = cliccabile(etichetta(this, "Label4", "1945", 3540, 390, 645, 255), this);
    Label7 = cliccabile(etichetta(this, "Label7", "NAZ", 4230, 390, 645, 255), this);
    for (QLabel *l : {Label4, Label7}) coloraWidget(l, GialloPuro, Nero);
    // 60 twips wider than designed and 45 further left: the caption needs 47 pixels in the program
    // font and a pixel free on each side; it ends two pixels before the count begins.
    etichetta(this, "Label3", QString::fromUtf8("N° Estraz"), 5115, 390, 735, 195);
    Label1 = etichetta(this, "Label1", QString(), 5880, 390, 675, 225);
    coloraTesto(Label1, BluPuro);
    etichetta(this, "Label18", "Ultime", 8190, 390, 495, 165);
    Label2 = etichetta(this, "Label2", "Sequenza ritardi", 9330, 480, 1365, 195);
    coloraWidget(Label2, RGB(255, 224, 192), Nero);
    etichetta(this, "Label5", "Posizioni", 11190, 510, 885, 195);

    // ---- End of the period ----
    etichetta(this, "Label17", "Fine", 60, 690, 405, 195);
    HsFine = posa(new BarraEstrazione, this, "HsFine", 510, 660, 4395, 315);
    LabelFine = etichetta(this, "LabelFine", QString(), 4920, 690, 1635, 225);
    Command8 = posa(new CercaEstrazionePerIndice(HsFine, 1), this, "Command8", 6690, 600, 315, 345);
    Command10 = posa(new CercaEstrazionePerData(HsFine, RicercaData::SenzaTitolo), this, "Command10",
                     7050, 600, 315, 345);
    Command12 = posa(new VaiPrimaEstrazione(HsFine), this, "Command12", 7410, 600, 315, 345);
    Command9 = posa(new VaiUltimaEstrazione(HsFine), this, "Command9", 7770, 600, 315, 345);
    m_periodo = new IntervalloEstrazioni(HsInizio, LabelInizio, &IndiceInizio, HsFine, LabelFine,
                                         &IndiceFine, Label1, this);

    // ---- Last N draws, trend labels, positions, presences ----
    Txt_Ultime = casellaTesto(this, "Txt_Ultime", "180", 8160, 600, 555, 285, 4);
    coloraTesto(Txt_Ultime, RossoPuro);
    Command13 = figura(this, "Command13", QStyle::SP_ArrowLeft, "Imposta le ultime... N.. estrazioni",
                       8760, 600, 315, 315);
    const struct { QLabel **l; const char *nome, *testo, *suggerimento; int x; } tendenze[] = {
        {&Lbl0, "Lbl0", "<<<", "Evidenzia decrescenti", 9300},
        {&Lbl1, "Lbl1", "===", "Evidenzia uguali", 9780},
        {&Lbl2, "Lbl2", ">>>", "Evidenzia crescenti", 10260},
    };
    for (const auto &t : tendenze) {
        *t.l = cliccabile(etichetta(this, t.nome, t.testo, t.x, 690, 465, 225), this);
        (*t.l)->setToolTip(t.suggerimento);
        (*t.l)->setAlignment(Qt::AlignCenter);
        coloraWidget(*t.l, RGB(192, 255, 192), Nero);
    }
    Fgp = posa(new SelettorePosizioni(nullptr, VerdePuro, 300), this, "Fgp", 11160, 750, 1515, 255);
    Fgp->setFontBold(true);
    TxtPres = casellaTesto(this, "TxtPres", "20", 13080, 570, 615, 420, 3);
    coloraWidget(TxtPres, GialloPuro, RossoPuro);
    Command1 = pulsante(this, "Command1", "PRESENZE ", 13770, 570, 1275, 435);
    coloraWidget(Command1, RGB(255, 255, 128), Nero);
    for (QLineEdit *e : {Txt_Ultime, TxtPres}) e->installEventFilter(this);

    // ---- The result grid: one header row and 49 empty rows over 10 columns until a run ----
    Fg2 = griglia(this, "Fg2", 30, 1080, 15015, 7725, 50, 10, 1, 0,
                  QString::fromUtf8("Num|Pres |RMax|Rmed|N° Est|IC    |URIT"));
    Fg2->setCols(10);
    Fg2->setSortOnHeaderClick(true);

    // ---- Events ----
    connect(CmDHelp, &QPushButton::clicked, this, &RitardiSequenza::CmDHelp_Click);
    connect(Command2, &QPushButton::clicked, this, &RitardiSequenza::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &RitardiSequenza::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &RitardiSequenza::Command5_Click);
    connect(Command13, &QPushButton::clicked, this, &RitardiSequenza::Command13_Click);
    connect(FgR, &Grid::clicked, this, &RitardiSequenza::FgR_Click);
    connect(Fgp, &Grid::clicked, this, &RitardiSequenza::Fgp_Click);
    connect(Fg2, &Grid::clicked, this, &RitardiSequenza::Fg2_Click);
}

void RitardiSequenza::Form_Load()
{
    // The bars take their maximum before their value; the start steps run even where a short
    // archive leaves the start on draw 1, which the bar already shows.
    const int n = NumeroEstrazioni();
    IntervalloEstrazioni::imposta(HsInizio, n, n - 359);
    IntervalloEstrazioni::imposta(HsFine, n, n);

    FgR->scegli(BA, true);
    centraColonne(FgR);
    centraColonne(Fgp);
    Fgp->scriviPosizioni(true);
    Fgp->scegliTutte();
    PosizioniScelte.fill(true);
    PosizioniScelte[0] = false;
    FgR->scriviSigle();
}

// ---- The period ----

void RitardiSequenza::HsInizio_Change() { HsInizio->cambia(); }
void RitardiSequenza::HsFine_Change() { HsFine->cambia(); }
void RitardiSequenza::Command61_Click() { Command61->premi(); }
void RitardiSequenza::Command62_Click() { Command62->premi(); }
void RitardiSequenza::Command4_Click() { Command4->premi(); }
void RitardiSequenza::Command8_Click() { Command8->premi(); }
void RitardiSequenza::Command10_Click() { Command10->premi(); }
void RitardiSequenza::Command12_Click() { Command12->premi(); }
void RitardiSequenza::Command9_Click() { Command9->premi(); }

void RitardiSequenza::Command5_Click()
{
    // After an archive update the bars' maxima lag behind: both reach the new last draw first.
    const int n = NumeroEstrazioni();
    if (n > HsInizio->maximum()) {
        HsInizio->setMaximum(n);
        HsFine->setMaximum(n);
    }
    HsInizio->setValue(n);
}

void RitardiSequenza::Command13_Click()
{
    const int n = interoDaTesto(Txt_Ultime->text());
    // A start past the bar's maximum (an N of 0 at the last draw) stops at the maximum.
    if (IndiceFine - n > 100) HsInizio->setValue(IndiceFine - n + 1);
}

void RitardiSequenza::Label4_Click() { HsInizio->setValue(314); }
void RitardiSequenza::Label7_Click() { HsInizio->setValue(3893); }
void RitardiSequenza::Txt_Ultime_DblClick() { Txt_Ultime->clear(); }

// ---- Pickers and help ----

void RitardiSequenza::FgR_Click() { CommutaSelezione(*FgR, FgR->coloreSelezione()); }
void RitardiSequenza::Fgp_Click() { CommutaSelezioneRiga0(*Fgp, Fgp->coloreSelezione()); }
void RitardiSequenza::Label6_Click() { Label6->premi(); }
void RitardiSequenza::Label9_Click() { Label9->premi(); }
void RitardiSequenza::CmDHelp_Click() { Guida::pulsante(this, 360); }

bool RitardiSequenza::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        if (oggetto == Label4) Label4_Click();
        else if (oggetto == Label7) Label7_Click();
        else if (oggetto == Lbl0) Lbl0_Click();
        else if (oggetto == Lbl1) Lbl1_Click();
        else if (oggetto == Lbl2) Lbl2_Click();
        return QWidget::eventFilter(oggetto, evento);
    }
    if (oggetto == Txt_Ultime && tipo == QEvent::MouseButtonDblClick) {
        Txt_Ultime_DblClick();
        return true;
    }
    if ((oggetto == Txt_Ultime || oggetto == TxtPres) && tipo == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (oggetto == Txt_Ultime && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            Command13_Click();
            return true;
        }
        // Only digits, the comma and control characters (backspace, Enter, the clipboard keys)
        // reach the boxes; keys that type nothing (arrows, Delete) keep their work.
        const QString t = k->text();
        if (!t.isEmpty()) {
            const QChar c = t.at(0);
            const bool passa = c.unicode() < 32 || (c >= u'0' && c <= u'9') || c == u',';
            if (!passa) return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

// ---- The two runs ----

void RitardiSequenza::Command2_Click() { esegui(false); }
void RitardiSequenza::Command1_Click() { esegui(true); }

void RitardiSequenza::esegui(bool presenze)
{
    ParametriSequenze p;
    p.perPresenze = presenze;
    if (presenze) p.presenze = interoDaTesto(TxtPres->text());

    // One model reset for the whole fill and its marks.
    Grid::Batch batch(*Fg2);
    // Every previous row goes, with its texts and colours, then the columns past the eighth: the
    // header row alone is reshaped, and the new matrix is made once, by scriviSequenze.
    Fg2->setRows(1);
    Fg2->setCols(8);

    RuoteScelte = FgR->ruoteScelte();
    PosizioniScelte = Fgp->posizioniScelte();
    barraPrincipaleMassimo(90);

    p.ruote = RuoteScelte;
    p.posizioni = PosizioniScelte;
    p.inizio = IndiceInizio;
    p.fine = IndiceFine;
    scriviSequenze(calcolaSequenze(archivioInMemoria(), p));
    m_eseguito = true;
    Grid2X();
}

void RitardiSequenza::scriviSequenze(const RisultatoSequenze &r)
{
    Fg2->setShape(91, std::max(ColRitardi + 1, ColRitardi + r.massimoPresenze));
    for (int n = 1; n <= 90; ++n) {
        barraPrincipaleValore(n);
        const SequenzaNumero &s = r.numeri[size_t(n)];
        Fg2->setTextMatrix(n, ColNum, testoIntero(n));
        for (size_t k = 0; k < s.ritardi.size(); ++k)
            Fg2->setTextMatrix(n, ColRitardi + int(k), testoIntero(s.ritardi[k]));
        Fg2->setTextMatrix(n, ColPres, testoIntero(s.presenze));
        Fg2->setTextMatrix(n, ColEst, testoIntero(s.esaminate));
        Fg2->setTextMatrix(n, ColRMax, testoIntero(s.ritardoMassimo));
        // Without a presence there is no mean delay, so neither it nor the index is shown.
        if (s.haPresenze()) {
            Fg2->setTextMatrix(n, ColRmed, formatta(s.ritardoMedio(), "0.0"));
            Fg2->setTextMatrix(n, ColIC, formatta(s.indice(), "##0.0"));
        }
    }
}

void RitardiSequenza::Grid2X()
{
    const int ultimaRiga = Fg2->rows() - 1, ultimaColonna = Fg2->cols() - 1;
    centraColonne(Fg2);

    Fg2->setRangeBackColor(1, ColPres, ultimaRiga, ColPres, ColoreVerdeChiaro);
    Fg2->setRangeBackColor(1, ColRMax, ultimaRiga, ColRMax, ColoreGiallo);
    Fg2->setRangeBackColor(1, ColIC, ultimaRiga, ColIC, ColoreArancioChiaro);
    Fg2->setRangeBackColor(1, ColURIT, ultimaRiga, ColURIT, ColoreAzzurroChiaro);
    Fg2->setRangeForeColor(1, ColRmed, ultimaRiga, ColRmed, BluPuro);
    Fg2->setRangeForeColor(1, ColRitardi, ultimaRiga, ColRitardi, RossoPuro);
    for (int c : {ColRMax, ColNum, ColRitardi}) Fg2->setRangeBold(1, c, ultimaRiga, c, true);

    // The longest delay, wherever it stands in the row, and the number that stands at it now.
    for (int r = 1; r <= std::min(90, ultimaRiga); ++r) {
        const int massimo = interoPari(valore(Fg2, r, ColRMax));
        if (valore(Fg2, r, ColRitardi) >= massimo) Fg2->setCellForeColor(r, ColNum, RossoPuro);
        for (int c = ColRitardi; c <= ultimaColonna; ++c)
            if (valore(Fg2, r, c) == massimo) Fg2->setCellBackColor(r, c, ColoreGiallo);
    }

    // A delay column holds delays no longer than the longest of its rows (RMax) under its number,
    // which passes 999 on a long run: each column as wide as both, measured once per count of digits.
    int piuLungo = 0;
    for (int r = 1; r <= std::min(90, ultimaRiga); ++r) piuLungo = std::max(piuLungo, interoPari(valore(Fg2, r, ColRMax)));
    const QString ritardo = testoIntero(piuLungo);
    int cifre = 0, larghezza = 0;
    for (int c = ColRitardi; c <= ultimaColonna; ++c) {
        const QString numero = testoIntero(c - ColURIT);
        Fg2->setTextMatrix(0, c, numero);
        if (numero.size() != cifre) {
            cifre = int(numero.size());
            larghezza = std::max({LarghezzaRitardo, Fg2->textWidth(numero), Fg2->textWidth(ritardo)});
        }
        Fg2->setColWidth(c, larghezza);
    }
    Fg2->setColWidth(ColRitardi, std::max(LarghezzaUltimoRitardo, Fg2->textWidth(ritardo, true)));
}

// ---- Sums and trends on the grid as it stands (the user may have sorted it) ----

void RitardiSequenza::Fg2_Click()
{
    const int k = Fg2->col();
    if (!m_eseguito || k < ColRitardi) return;
    for (int r = 1; r <= 90; ++r) {
        double somma = 0;
        for (int c = ColRitardi; c <= k; ++c) somma += valore(Fg2, r, c);
        Fg2->setTextMatrix(r, ColURIT, testoIntero(interoPari(somma)));
    }
    Fg2->setRangeBackColor(0, ColRitardi, 0, Fg2->cols() - 1, Fg2->backColorFixed());
    Fg2->setCellBackColor(0, k, ColoreArancio);
}

void RitardiSequenza::Lbl0_Click() { evidenziaTendenza(-1); }
void RitardiSequenza::Lbl1_Click() { evidenziaTendenza(0); }
void RitardiSequenza::Lbl2_Click() { evidenziaTendenza(1); }

void RitardiSequenza::evidenziaTendenza(int verso)
{
    if (!m_eseguito) return;
    const int ultimaColonna = Fg2->cols() - 1;
    for (int r = 1; r <= 90; ++r) {
        Fg2->setRangeBackColor(r, ColURIT, r, ultimaColonna, Bianco);
        for (int c = ultimaColonna; c >= ColRitardi + 1; --c) {
            if (Fg2->textMatrix(r, c).isEmpty()) continue;
            const double precedente = valore(Fg2, r, c), seguente = valore(Fg2, r, c - 1);
            const bool segna = verso < 0 ? seguente < precedente
                             : verso == 0 ? seguente == precedente
                                          : seguente > precedente;
            if (segna) Fg2->setCellBackColor(r, c - 1, ColoreVerdeMedio);
        }
    }
}

} // namespace metodi
