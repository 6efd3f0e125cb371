#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "ui/Principale.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/Colorazione.h"
#include "ui/CopiaStampaTabella.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/RiepilogoEsiti.h"
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

using namespace piattaforma;

namespace quadratomaltese {

namespace {

constexpr int ArgomentoGuida = 480;
const QString TreSpazi = QStringLiteral("   ");
constexpr int LarghezzaLavoro = 1080;   // the columns N1..N5 of the working table of method 1

QString intero(int n) { return QString::number(n); }
// The case grids of the four pages share their first ten columns.
const QString FormatoQuadrato = QString::fromUtf8(
    "Pr   |N° Estr|Data Estraz  |R1 |R1|N1 |N2 |N3 |N4 |N5 |N° Estr|Data Estraz  |R2 |R2|N1 |N2 |N3 "
    "|N4 |N5 |A1 |A2 |A3 |B1 |B2 |B3 |C1 |C2 |C3 |Colpo|Data Esito     ");
const QString FormatoFineMese = QString::fromUtf8(
    "Pr   |N° Estr|Data Estraz  |R1 |R1|N1 |N2 |N3 |N4 |N5 |C1 |C2 |C3 |C4 |C5 |Colpo|Data Esito   "
    "|Esito");

QListWidget *elencoCourier(QWidget *padre, const char *nome, int x, int y, int l, int a)
{
    auto *lista = posa(new QListWidget, padre, nome, x, y, l, a);
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(8);
    lista->setFont(f);
    return lista;
}

// A grid in the square's face: Verdana 15.75 points bold, no scroll bars.
void facciaQuadrato(Grid *g)
{
    g->setFontName(QStringLiteral("Verdana"));
    g->setFontSize(15.75);
    g->setFontBold(true);
    g->setScrollBars(GridScrollBars::None);
}

// Column 0 of the case rows records each outcome by its colour; the summary reads them back.
ConteggioEsiti contaEsiti(const Grid &g)
{
    ConteggioEsiti c;
    c.casi = g.rows() - 1;
    for (int r = 1; r < g.rows(); ++r) {
        const Colore colore = g.cellBackColor(r, 0);
        if (colore == ColoreVerde)
            ++c.positivi;
        else if (colore == ColoreArancio)
            ++c.inGioco;
        else
            ++c.negativi;
    }
    return c;
}

// The heads of a grid's columns in one caption: its blank-separated words, each drawn centred over
// its column of the grid below, wherever the grid's columns fall in the program's font.
class TesteColonne : public QLabel
{
public:
    void sopra(const Grid *g) { m_griglia = g; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_griglia) return;
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        const QTableView *v = m_griglia->view();
        const QStringList teste = text().split(' ', Qt::SkipEmptyParts);
        for (int c = 0; c < int(teste.size()) && c < m_griglia->cols(); ++c) {
            const QPoint sinistra = mapFromGlobal(v->viewport()->mapToGlobal(QPoint(v->columnViewportPosition(c), 0)));
            p.drawText(QRect(sinistra.x(), 0, v->columnWidth(c), height()), Qt::AlignCenter, teste[c]);
        }
    }

private:
    const Grid *m_griglia = nullptr;
};

// Square cells in FgX: row and column of each, in the order of CellaQuadrato.
constexpr int RigaCella[9] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
constexpr int ColonnaCella[9] = {0, 1, 2, 0, 1, 2, 0, 1, 2};

} // namespace

Metodi_QuadratoMaltese::Metodi_QuadratoMaltese(QWidget *parent) : QWidget(parent)
{
    setObjectName("Metodi_QuadratoMaltese");
    setWindowTitle("Il quadrato Maltese");
    setFixedSize(px(15150), px(7905));
    costruisci();
    Guida::installa(this, ArgomentoGuida);
    Form_Load();
}

Metodi_QuadratoMaltese::~Metodi_QuadratoMaltese() = default;

void Metodi_QuadratoMaltese::costruisci()
{
    // ---- Top row: the chosen draw and the shared parameters ----
    Label2 = etichetta(this, "Label2", QString(), 60, 150, 1605, 225);
    CmDHelp = figura(this, "CmDHelp", QStyle::SP_MessageBoxQuestion, "Help in linea", 1770, 90, 315, 315);
    coloraWidget(CmDHelp, RGB(255, 255, 192), Nero);
    connect(CmDHelp, &QPushButton::clicked, this, &Metodi_QuadratoMaltese::CmDHelp_Click);

    hs1 = posa(new BarraEstrazione, this, "hs1", 60, 450, 7395, 315);
    hs1->setFonteData(FonteData::Modello);
    hs1->setSegueMassimo(true);
    hs1->setVariabile(&EstrazioneScelta);
    hs1->setEtichetta(Label2);
    Command42[1] = posa(new CercaEstrazionePerData(hs1, RicercaData::ConTitolo), this, "Command42_1",
                        6330, 90, 345, 315);
    Command42[1]->setToolTip("Ricera per data");
    Command42[2] = posa(new CercaEstrazionePerIndice(hs1, 20), this, "Command42_2", 6720, 90, 345, 315);
    Command42[2]->setToolTip("Ricerca per numero estrazione");
    Command42[3] = posa(new VaiUltimaEstrazione(hs1), this, "Command42_3", 7110, 90, 345, 315);
    Command42[3]->setToolTip("Vai all'ultima estrazione");
    // The navigation buttons run the window's handler, which runs the family's step.
    for (int i = 1; i <= 3; ++i) {
        disconnect(Command42[i], &QPushButton::clicked, nullptr, nullptr);
        connect(Command42[i], &QPushButton::clicked, this, [this, i] { Command42_Click(i); });
    }

    etichetta(this, "Label8", "Ruota", 11850, 90);
    Combo1 = posa(new ParametriCiclo, this, "Combo1", 11820, 300, 855, 315);
    etichetta(this, "Label9", QString::fromUtf8("N° casistiche"), 12930, 90);
    Combo3 = posa(new ParametriCiclo, this, "Combo3", 12930, 300, 975, 315);
    etichetta(this, "Label13", "Colpi", 14130, 90);
    Combo4 = posa(new ParametriCiclo, this, "Combo4", 14130, 300, 975, 315);

    SSTab1 = schede(this, "SSTab1", 60, 870, 15045, 6975,
                    {"Versione semplificata per ambata", "Cinquina per ambo e terno 1",
                     "Cinquina per ambo e terno 2", "Cinquina per ambo e terno 3"});

    // ---- Page 0: the square method ----
    QWidget *p0 = pagina(SSTab1, 0);
    Fg1 = griglia(p0, "Fg1", 30, inPagina(390), 12585, 6525, 50, 30, 1, 1, FormatoQuadrato);
    Command9 = posa(new CopiaTabella(Fg1), p0, "Command9", 12660, inPagina(390), 345, 315);
    Command1 = pulsante(p0, "Command1", "ELABORA", 13200, inPagina(390), 1755, 495);
    coloraWidget(Command1, RGB(255, 255, 128), Nero);
    List4 = elencoCourier(p0, "List4", 12750, inPagina(960), 2205, 900);
    const struct { const char *testo; Colore sfondo, testoColore; int righe; } legenda[] = {
        {"A1 = Antiquinto (5° estratto 1° estrazione", RGB(128, 255, 128), Nero, 2},
        {"A3 = Primo ultimo (1° estratto 2° estrazione", RGB(128, 255, 255), Nero, 2},
        {"C1 = Quinto ultimo (5° estratto 2° estrazione", RGB(255, 192, 128), Nero, 2},
        {"A2 = A1 - A3", Bianco, RGB(0, 0, 255), 1},
        {"B1 = C1 - A1", Bianco, RGB(255, 0, 255), 1},
        {"C2 = A2 x B1", Bianco, RGB(0, 255, 0), 1},
        {"B2 = C2 - A2", Bianco, RGB(255, 128, 0), 1},
        {"B3 = B1 + B2", Bianco, RGB(0, 128, 0), 1},
        {"C3 = A3 + B3", RGB(255, 255, 0), RGB(255, 0, 0), 1},
    };
    // Three two-line captions, then six single lines, from 1980 down to 4530.
    const int cimaLegenda[9] = {1980, 2460, 2940, 3420, 3642, 3864, 4086, 4308, 4530};
    for (int i = 0; i < 9; ++i) {
        const QByteArray nome = "Label6_" + QByteArray::number(i);
        Label6[i] = etichetta(p0, nome.constData(), QString::fromUtf8(legenda[i].testo), 12780,
                              inPagina(cimaLegenda[i]), 2175, legenda[i].righe == 2 ? 420 : 210);
        Label6[i]->setWordWrap(legenda[i].righe == 2);
        coloraWidget(Label6[i], legenda[i].sfondo, legenda[i].testoColore);
    }
    Label12 = etichetta(p0, "Label12", QString(), 12960, inPagina(5070), 1965, 225);
    coloraWidget(Label12, RGB(255, 255, 128), Nero);
    Label1 = new TesteColonne;   // placed once FgX stands below it
    coloraTesto(Label1, RGB(0, 0, 255));
    Label3 = etichetta(p0, "Label3", "A", 12780, inPagina(5760), 150, 225);
    Label4 = etichetta(p0, "Label4", "B", 12780, inPagina(6150), 150, 225);
    Label5 = etichetta(p0, "Label5", "C", 12780, inPagina(6540), 150, 225);
    for (QLabel *l : {Label3, Label4, Label5}) coloraTesto(l, RGB(255, 0, 0));
    FgX = griglia(p0, "FgX", 12960, inPagina(5610), 1965, 1275, 3, 3, 0, 0);
    facciaQuadrato(FgX);
    for (int c = 0; c < 3; ++c) FgX->setColWidth(c, 650);
    for (int r = 0; r < 3; ++r) FgX->setRowHeight(r, 420);
    // The heads "1 2 3" span the square, each over its column.
    posa(Label1, p0, "Label1", 12960, inPagina(5400), 1965, 195);
    static_cast<TesteColonne *>(Label1)->sopra(FgX);
    Label1->setText("1       2         3");
    connect(Command1, &QPushButton::clicked, this, &Metodi_QuadratoMaltese::Command1_Click);
    connect(Fg1, &Grid::clicked, this, &Metodi_QuadratoMaltese::Fg1_Click);

    // ---- Page 1: month-end method 1 ----
    QWidget *p1 = pagina(SSTab1, 1);
    Fg2 = griglia(p1, "Fg2", 60, inPagina(390), 7965, 6525, 50, 18, 1, 1, FormatoFineMese);
    Command4 = pulsante(p1, "Command4", "ELABORA", 8130, inPagina(390), 1485, 465);
    coloraWidget(Command4, RGB(255, 255, 128), Nero);
    List3 = elencoCourier(p1, "List3", 10230, inPagina(390), 1635, 1110);
    Option1 = posa(new QRadioButton(QString::fromUtf8("Modalità calcolatrice")), p1, "Option1", 12090,
                   inPagina(390), 1905, 255);
    Option2 = posa(new QRadioButton(QString::fromUtf8("Modalità decimali fissi")), p1, "Option2", 12090,
                   inPagina(690), 1905, 255);
    Option2->setChecked(true);
    etichetta(p1, "Label7", "Cifre", 14250, inPagina(330));
    Combo2 = posa(new ParametriCiclo, p1, "Combo2", 14220, inPagina(540), 705, 315);
    Label11 = etichetta(p1, "Label11", QString(), 8130, inPagina(1500), 1995, 225);
    coloraWidget(Label11, RGB(255, 255, 128), Nero);
    Fg5 = griglia(p1, "Fg5", 8130, inPagina(1800), 6795, 2235, 8, 6, 1, 1, " |N1|N2|N3|N4|N5");
    // A point smaller than the window, so that five quotients of the default "Cifre" stand whole
    // side by side; longer ones widen their columns and the table scrolls.
    Fg5->setFontSize(7);
    Command3 = pulsante(p1, "Command3", "VISUALIZZA NUMERI CON DECIMALI", 8130, inPagina(4080), 6795, 345);
    coloraWidget(Command3, RGB(192, 255, 192), Nero);
    List1 = elencoCourier(p1, "List1", 8130, inPagina(4530), 6795, 1260);
    Command8 = posa(new CopiaTabella(Fg2), p1, "Command8", 8040, inPagina(6600), 345, 315);
    connect(Command4, &QPushButton::clicked, this, &Metodi_QuadratoMaltese::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &Metodi_QuadratoMaltese::Command3_Click);
    connect(Fg2, &Grid::clicked, this, &Metodi_QuadratoMaltese::Fg2_Click);

    // ---- Page 2: month-end method 2 ----
    QWidget *p2 = pagina(SSTab1, 2);
    Fg3 = griglia(p2, "Fg3", 60, inPagina(390), 7965, 6525, 50, 18, 1, 1, FormatoFineMese);
    Command7 = pulsante(p2, "Command7", "ELABORA", 8070, inPagina(390), 1485, 465);
    coloraWidget(Command7, RGB(255, 255, 128), Nero);
    List5 = elencoCourier(p2, "List5", 13260, inPagina(390), 1635, 1110);
    Label10 = etichetta(p2, "Label10", QString(), 8070, inPagina(1320), 1995, 225);
    coloraWidget(Label10, RGB(255, 255, 128), Nero);
    FG9 = griglia(p2, "FG9", 8070, inPagina(1590), 6825, 4095, 17, 9, 0, 1);
    FG9->setScrollBars(GridScrollBars::None);
    FG9->setGridLines(false);
    FG9->setEditable(true);
    Command24 = posa(new CopiaTabella(Fg3), p2, "Command24", 8070, inPagina(6600), 345, 315);
    connect(Command7, &QPushButton::clicked, this, &Metodi_QuadratoMaltese::Command7_Click);
    connect(Fg3, &Grid::clicked, this, &Metodi_QuadratoMaltese::Fg3_Click);

    // ---- Page 3: month-end method 3 ----
    QWidget *p3 = pagina(SSTab1, 3);
    Fg4 = griglia(p3, "Fg4", 60, inPagina(390), 7965, 6525, 50, 18, 1, 1, FormatoFineMese);
    Command10 = pulsante(p3, "Command10", "ELABORA", 8070, inPagina(390), 1485, 465);
    coloraWidget(Command10, RGB(255, 255, 128), Nero);
    List6 = elencoCourier(p3, "List6", 11250, inPagina(420), 1635, 1110);
    etichetta(p3, "Label15", "Disposizione estratti", 13470, inPagina(360));
    List2 = posa(new QListWidget, p3, "List2", 13470, inPagina(600), 1455, 2985);
    Label14 = etichetta(p3, "Label14", QString(), 8940, inPagina(3510), 1995, 225);
    coloraWidget(Label14, RGB(255, 255, 128), Nero);
    Fg55 = griglia(p3, "Fg55", 8910, inPagina(3780), 6015, 3045, 5, 5, 0, 0);
    facciaQuadrato(Fg55);
    for (int i = 0; i < 5; ++i) {
        Fg55->setRowHeight(i, 600);
        Fg55->setColWidth(i, 1200);
    }
    Command12 = posa(new CopiaTabella(Fg4), p3, "Command12", 8070, inPagina(6600), 345, 315);
    connect(Command10, &QPushButton::clicked, this, &Metodi_QuadratoMaltese::Command10_Click);
    connect(Fg4, &Grid::clicked, this, &Metodi_QuadratoMaltese::Fg4_Click);

    // The copy buttons run the window's handlers, which run the family's step.
    const std::pair<CopiaTabella *, void (Metodi_QuadratoMaltese::*)()> copie[] = {
        {Command9, &Metodi_QuadratoMaltese::Command9_Click},
        {Command8, &Metodi_QuadratoMaltese::Command8_Click},
        {Command24, &Metodi_QuadratoMaltese::Command24_Click},
        {Command12, &Metodi_QuadratoMaltese::Command12_Click},
    };
    for (const auto &[pulsanteCopia, azione] : copie) {
        disconnect(pulsanteCopia, &QPushButton::clicked, nullptr, nullptr);
        connect(pulsanteCopia, &QPushButton::clicked, this, azione);
    }

    // The month-end pages, each on its own controls.
    const Colore v = ColoreVerdeChiaro;
    m_pagine[1] = {Fg2, List3, Label11, false, {v, v, v, v, v}, {}, 0};
    m_pagine[2] = {Fg3, List5, Label10, true,
                   {v, ColoreGialloChiaro, ColoreArancioChiaro, ColoreAzzurroChiaro, ColoreBluChiaro}, {}, 0};
    m_pagine[3] = {Fg4, List6, Label14, true, {v, v, v, v, v}, {}, 0};
}

void Metodi_QuadratoMaltese::Form_Load()
{
    // 1. The arrangements of the five positions, 1-3-5-2-4 chosen.
    List2->clear();
    for (int a = 1; a <= 5; ++a)
        for (int b = 1; b <= 5; ++b)
            for (int c = 1; c <= 5; ++c)
                for (int d = 1; d <= 5; ++d)
                    for (int e = 1; e <= 5; ++e)
                        if (((1 << a) | (1 << b) | (1 << c) | (1 << d) | (1 << e)) == 0b111110)
                            List2->addItem(QStringLiteral("%1-%2-%3-%4-%5").arg(a).arg(b).arg(c).arg(d).arg(e));
    List2->setCurrentRow(10);

    // 2. The working table of method 3.
    centraColonne(Fg55);
    Fg55->setRangeBackColor(0, 0, 0, 4, ColoreVerdeMedio);
    Fg55->setRangeBackColor(1, 0, 1, 4, ColoreVerdeChiaro);
    Fg55->setRangeBackColor(3, 0, 3, 4, ColoreGialloChiaro);
    Fg55->setRangeForeColor(4, 0, 4, 4, RGB(255, 0, 0));

    // 3. The sheet of method 2: three blocks of five rows, one coloured run per position.
    // "Moltiplicazione" takes three pixels more than designed, from the two columns between the
    // runs, which hold nothing: the nine columns still fill the sheet without scrolling.
    FG9->setColWidth(0, 1200);
    for (int c = 1; c <= 8; ++c) {
        FG9->setColWidth(c, c == 3 || c == 6 ? 680 : 700);
        FG9->setColAlignment(c, GridAlignment::Center);
    }
    const char *voci[] = {"Numero", "Comp 90", "Magg-Min", "Moltiplicazione", "Divisione"};
    for (int blocco : {0, 6, 12})
        for (int i = 0; i < 5; ++i) FG9->setTextMatrix(blocco + i, 0, QString::fromLatin1(voci[i]));
    FG9->setRangeBackColor(6, 4, 10, 4, ColoreVerdeChiaro);
    FG9->setRangeBackColor(0, 7, 4, 7, ColoreGialloChiaro);
    FG9->setRangeBackColor(12, 7, 16, 7, ColoreArancioChiaro);
    FG9->setRangeBackColor(12, 1, 16, 1, ColoreAzzurroChiaro);
    FG9->setRangeBackColor(0, 1, 4, 1, ColoreBluChiaro);
    for (const auto &[r, c] : {std::pair{4, 2}, {4, 8}, {10, 5}, {16, 2}, {16, 8}}) {
        FG9->setCellBold(r, c, true);
        FG9->setCellForeColor(r, c, RGB(255, 0, 0));
    }

    // 4. Where each position stands on the sheet.
    const int posti[6][2] = {{0, 0}, {6, 4}, {0, 7}, {12, 7}, {12, 1}, {0, 1}};
    for (int p = 1; p <= 5; ++p) TabellaPosizioni[p] = {0, posti[p][0], posti[p][1]};

    // 5, 6. The parameter lists.
    QStringList ruote;
    for (int w = 0; w < NumeroRuote; ++w) ruote << SigleRuote[w];
    Combo1->riempi(ruote);
    Combo1->scegli(0);
    Combo2->riempi(0, 30);
    Combo3->riempi(10, 500, 10);
    Combo4->riempi(1, 30);
    for (ParametriCiclo *c : {Combo2, Combo3, Combo4}) c->scegli(9);

    // 7. The square.
    centraColonne(FgX);

    // 8. The bar on the last draw; a one-draw archive leaves it where it stands, so the change
    // step runs all the same.
    const int ultima = qMax(1, NumeroEstrazioni());
    const int prima = hs1->value();
    hs1->setMaximum(ultima);
    hs1->setValue(ultima);
    if (hs1->value() == prima) hs1_Change();

    // 9. The working table of method 1.
    Fg5->setRows(1);
    Fg5->setRows(8);
    const char *righe[] = {"Numeri", "Complemento 90", "Moltiplicatore", "Prodotto", "Divisore",
                           "Risultato", "Cinquina"};
    for (int r = 1; r <= 7; ++r) Fg5->setTextMatrix(r, 0, QString::fromLatin1(righe[r - 1]));
    Fg5->setRangeBackColor(7, 1, 7, 5, RGB(255, 255, 0));
    Fg5->setRangeForeColor(7, 1, 7, 5, RGB(255, 0, 0));
    Fg5->setRangeBold(7, 1, 7, 5, true);
    Fg5->setRangeBackColor(1, 1, 1, 5, ColoreVerdeMedio);
    Fg5->setRangeBold(1, 1, 1, 5, true);
    Fg5->autoSize(0, 5);
    for (int c = 1; c <= 5; ++c) {
        Fg5->setColAlignment(c, GridAlignment::Center);
        Fg5->setCellAlignment(6, c, GridAlignment::Left);   // a long quotient shows its start
    }

    // 10. The wheel index columns are the program's own.
    Fg1->setColHidden(4, true);
    Fg1->setColHidden(13, true);
    for (Grid *g : {Fg2, Fg3, Fg4}) g->setColHidden(4, true);

    // 11.
    for (int c = 1; c <= 5; ++c) Fg5->setColWidth(c, LarghezzaLavoro);
}

void Metodi_QuadratoMaltese::hs1_Change() { hs1->cambia(); }

void Metodi_QuadratoMaltese::Command42_Click(int indice)
{
    switch (indice) {
    case 1: static_cast<CercaEstrazionePerData *>(Command42[1])->premi(); break;
    case 2: static_cast<CercaEstrazionePerIndice *>(Command42[2])->premi(); break;
    case 3: static_cast<VaiUltimaEstrazione *>(Command42[3])->premi(); break;
    default: break;
    }
}

void Metodi_QuadratoMaltese::CmDHelp_Click() { Guida::pulsante(this, ArgomentoGuida); }

void Metodi_QuadratoMaltese::Command9_Click() { Command9->premi(); }
void Metodi_QuadratoMaltese::Command8_Click() { Command8->premi(); }
void Metodi_QuadratoMaltese::Command24_Click() { Command24->premi(); }
void Metodi_QuadratoMaltese::Command12_Click() { Command12->premi(); }

// ---------------------------------------------------------------------------------------------
// Page 0: the square method

void Metodi_QuadratoMaltese::Command1_Click()
{
    List4->clear();
    NumeroColpi = Combo4->indice() + 1;
    RuotaScelta = Combo1->indice();
    MaxCasi = Combo3->valore();

    const ArchivioEstrazioni &a = archivioInMemoria();
    m_quadrati = elaboraQuadrato(a, {EstrazioneScelta, RuotaScelta, NumeroColpi, MaxCasi});
    ContaCasi = int(m_quadrati.size());
    const int n = ContaCasi;
    {
        Grid::Batch lotto(*Fg1);
        Fg1->setRows(1);
        if (n == 0) return;
        Fg1->setRows(n + 1);
        // Oldest case first, as the sort on the first draw's index leaves them.
        for (int i = 0; i < n; ++i) {
            const CasoQuadrato &c = m_quadrati[size_t(i)];
            const int r = i + 1;
            Fg1->setTextMatrix(r, 0, intero(r));
            Fg1->setTextMatrix(r, 1, intero(c.prima));
            Fg1->setTextMatrix(r, 2, a.data(c.prima));
            Fg1->setTextMatrix(r, 3, SigleRuote[RuotaScelta]);
            Fg1->setTextMatrix(r, 4, intero(RuotaScelta));
            Fg1->setTextMatrix(r, 10, intero(c.prima + 1));
            Fg1->setTextMatrix(r, 11, a.data(c.prima + 1));
            Fg1->setTextMatrix(r, 12, SigleRuote[RuotaScelta]);
            for (int k = 0; k < 5; ++k) {
                Fg1->setTextMatrix(r, 5 + k, intero(c.numeriPrima[k]));
                Fg1->setTextMatrix(r, 14 + k, intero(c.numeriSeconda[k]));
            }
        }
        Fg1->setRangeBackColor(1, 9, n, 9, ColoreVerdeMedio);
        Fg1->setRangeBackColor(1, 14, n, 14, ColoreAzzurroChiaro);
        Fg1->setRangeBackColor(1, 18, n, 18, ColoreArancioChiaro);
        Command2_Click();
    }
    Fg1->setTopRow(n);
}

void Metodi_QuadratoMaltese::scriviQuadrato(const Quadrato &q, const QString &a1, const QString &a3,
                                            const QString &c1)
{
    FgX->setRangeText(0, 0, 2, 2, QString());
    FgX->setTextMatrix(0, 0, a1);
    FgX->setCellBackColor(0, 0, ColoreVerdeMedio);
    FgX->setTextMatrix(0, 2, a3);
    FgX->setCellBackColor(0, 2, ColoreAzzurroMedio);
    FgX->setTextMatrix(2, 0, c1);
    FgX->setCellBackColor(2, 0, ColoreArancioMedio);
    const std::pair<CellaQuadrato, Colore> calcolate[] = {
        {B1, ColoreMagenta}, {A2, RGB(0, 0, 255)}, {C2, ColoreVerde},
        {B2, ColoreArancio}, {B3, ColoreVerdeScuro}, {C3, ColoreRosso},
    };
    for (const auto &[cella, colore] : calcolate) {
        FgX->setTextMatrix(RigaCella[cella], ColonnaCella[cella], intero(q[cella]));
        FgX->setCellForeColor(RigaCella[cella], ColonnaCella[cella], colore);
    }
    FgX->setCellForeColor(2, 2, ColoreRosso);
    FgX->setCellBackColor(2, 2, ColoreGiallo);
}

void Metodi_QuadratoMaltese::Command2_Click()
{
    const int n = Fg1->rows() - 1;
    if (n < 1 || int(m_quadrati.size()) != n) return;
    const ArchivioEstrazioni &a = archivioInMemoria();
    Grid::Batch lotto(*Fg1);
    for (int i = 0; i < n; ++i) {
        const CasoQuadrato &c = m_quadrati[size_t(i)];
        const int r = i + 1;
        for (int k = 0; k < 9; ++k) Fg1->setTextMatrix(r, 19 + k, intero(c.quadrato[k]));
        if (c.esito.positivo()) {
            Fg1->setTextMatrix(r, 29, a.data(c.esito.estrazione));
            Fg1->setTextMatrix(r, 28, intero(c.esito.colpo));
            Fg1->setCellBackColor(r, 0, ColoreVerde);
        } else if (c.esito.inGioco) {
            Fg1->setCellBackColor(r, 0, ColoreArancio);
        }
    }
    // FgX shows the newest case's square, as the last one built.
    scriviQuadrato(m_quadrati.back().quadrato, Fg1->textMatrix(n, 9), Fg1->textMatrix(n, 14),
                   Fg1->textMatrix(n, 18));
    Label12->setText(Fg1->textMatrix(n, 1) + TreSpazi + Fg1->textMatrix(n, 2));

    Fg1->setRangeBackColor(1, 19, n, 19, ColoreVerdeMedio);
    Fg1->setRangeForeColor(1, 20, n, 20, RGB(0, 0, 255));
    Fg1->setRangeBackColor(1, 21, n, 21, ColoreAzzurroMedio);
    Fg1->setRangeForeColor(1, 22, n, 22, ColoreMagenta);
    Fg1->setRangeForeColor(1, 23, n, 23, ColoreArancio);
    Fg1->setRangeForeColor(1, 24, n, 24, ColoreVerdeScuro);
    Fg1->setRangeBackColor(1, 25, n, 25, ColoreArancioMedio);
    Fg1->setRangeForeColor(1, 26, n, 26, ColoreVerde);
    Fg1->setRangeBackColor(1, 27, n, 27, ColoreGiallo);
    Fg1->setRangeForeColor(1, 27, n, 27, ColoreRosso);
    Fg1->setRangeBold(1, 19, n, 27, true);
    Fg1->setRangeBold(1, 3, n, 3, true);
    Fg1->setRangeBold(1, 12, n, 12, true);
    Fg1->setRangeBackColor(1, 10, n, 11, ColoreGialloChiaro);

    const ConteggioEsiti e = contaEsiti(*Fg1);
    riepilogoInElenco(*List4, e.casi, e.positivi, e.negativi, e.inGioco);
}

void Metodi_QuadratoMaltese::Fg1_Click()
{
    const int r = Fg1->row();
    if (Fg1->rows() < 2 || r < 1 || r >= Fg1->rows()) return;
    Label12->setText(Fg1->textMatrix(r, 1) + TreSpazi + Fg1->textMatrix(r, 2));
    // The numbers the row holds: a row without a case reads as 0 everywhere.
    const QString a1 = Fg1->textMatrix(r, 9), a3 = Fg1->textMatrix(r, 14), c1 = Fg1->textMatrix(r, 18);
    scriviQuadrato(costruisciQuadrato(interoDaTesto(a1), interoDaTesto(a3), interoDaTesto(c1)), a1, a3, c1);
}

// ---------------------------------------------------------------------------------------------
// Pages 1 to 3: the month-end cases, the cinquina test and the close

int Metodi_QuadratoMaltese::casoDellaRiga(const Grid &g, int r)
{
    if (r < 1 || r >= g.rows()) return 0;
    return qMax(0, interoDaTesto(g.textMatrix(r, 1)));
}

void Metodi_QuadratoMaltese::elaboraFineMese(int pagina)
{
    PaginaFineMese &p = m_pagine[size_t(pagina)];
    if (p.svuotaRiepilogoSubito) p.riepilogo->clear();

    if (Option1->isChecked() && Combo2->indice() < 6) {
        dialoghi().messaggio(this, "Attenzione il valore ' Cifre ' deve essere almeno 6", "Avviso",
                             IconaMessaggio::Critico);
        return;
    }

    // A latest draw late in its month may be the month's last: only the user knows.
    const int ultima = NumeroEstrazioni();
    const QString dataUltima = dataArchivioModello(ultima);
    bool ultimaDelMese = false;
    if (dataUltima.left(2).toInt() > 25)
        ultimaDelMese = dialoghi().domanda(
            this, QString::fromUtf8("L'ultima estrazione disponibile è l'ultima del mese ? ") + dataUltima,
            "Richiesta");

    NumeroColpi = Combo4->indice() + 1;
    RuotaScelta = Combo1->indice();
    MaxCasi = Combo3->valore();
    if (pagina == 3)
        DisposizioneScelta = List2->currentItem() ? List2->currentItem()->text() : QStringLiteral("1-3-5-2-4");

    const ArchivioEstrazioni &a = archivioInMemoria();
    p.elencoCasi = casiFineMese(a, EstrazioneScelta, MaxCasi, ultimaDelMese);
    p.colpi = NumeroColpi;
    ContaCasi = int(p.elencoCasi.size());
    const int n = ContaCasi;
    Grid &g = *p.casi;
    {
        Grid::Batch lotto(g);
        g.setRows(1);
        if (n == 0) return;
        g.setRows(n + 1);
        for (int i = 0; i < n; ++i) {
            const int d = p.elencoCasi[size_t(i)], r = i + 1;
            g.setTextMatrix(r, 0, intero(r));
            g.setTextMatrix(r, 1, intero(d));
            g.setTextMatrix(r, 2, a.data(d));
            g.setTextMatrix(r, 3, SigleRuote[RuotaScelta]);
            g.setTextMatrix(r, 4, intero(RuotaScelta));
            for (int k = 1; k <= 5; ++k) g.setTextMatrix(r, 4 + k, intero(a.numero(d, RuotaScelta, k)));
        }
        switch (pagina) {
        case 1: Command5_Click(); break;
        case 2: Command6_Click(); break;
        case 3: Command11_Click(); break;
        default: break;
        }
    }
    g.setTopRow(n);
}

void Metodi_QuadratoMaltese::scriviEsitoFineMese(Grid &g, int r, const CasoFineMese &c)
{
    for (int k = 0; k < 5; ++k) g.setTextMatrix(r, 10 + k, c.giocata[k] ? intero(c.giocata[k]) : QString());
    if (c.esito.positivo()) {
        g.setTextMatrix(r, 15, intero(c.esito.colpo));
        g.setCellBackColor(r, 0, ColoreVerde);
        g.setTextMatrix(r, 16, archivioInMemoria().data(c.esito.estrazione));
        g.setTextMatrix(r, 17, intero(c.esito.quanti));
        const Maschera90 uscita = archivioInMemoria().maschera(c.esito.estrazione, c.ruota);
        for (int k = 0; k < 5; ++k)
            if (uscita & bitNumero(c.giocata[k])) g.setCellBackColor(r, 10 + k, ColoreGiallo);
    } else if (c.esito.inGioco) {
        g.setCellBackColor(r, 0, ColoreArancio);
    }
}

void Metodi_QuadratoMaltese::scriviCasiFineMese(PaginaFineMese &p, const std::vector<CasoFineMese> &casi)
{
    for (size_t i = 0; i < casi.size(); ++i) scriviEsitoFineMese(*p.casi, int(i) + 1, casi[i]);
}

void Metodi_QuadratoMaltese::formattaCasiFineMese(PaginaFineMese &p)
{
    Grid &g = *p.casi;
    const int n = g.rows() - 1;
    if (n < 1) return;
    for (int k = 0; k < 5; ++k) g.setRangeBackColor(1, 5 + k, n, 5 + k, p.coloriNumeri[size_t(k)]);
    g.setRangeBold(1, 10, n, 14, true);
    g.setRangeForeColor(1, 10, n, 14, ColoreRosso);
    g.setRangeBold(1, 3, n, 3, true);
}

void Metodi_QuadratoMaltese::chiudiFineMese(PaginaFineMese &p)
{
    Grid &g = *p.casi;
    const int n = g.rows() - 1;
    p.didascalia->setText(g.textMatrix(n, 1) + TreSpazi + g.textMatrix(n, 2));
    formattaCasiFineMese(p);
    if (!p.svuotaRiepilogoSubito) p.riepilogo->clear();
    const ConteggioEsiti e = contaEsiti(g);
    riepilogoInElenco(*p.riepilogo, e.casi, e.positivi, e.negativi, e.inGioco);
}

void Metodi_QuadratoMaltese::Command4_Click() { elaboraFineMese(1); }
void Metodi_QuadratoMaltese::Command7_Click() { elaboraFineMese(2); }
void Metodi_QuadratoMaltese::Command10_Click() { elaboraFineMese(3); }

// ---------------------------------------------------------------------------------------------
// Page 1: month-end method 1

void Metodi_QuadratoMaltese::scriviLavoroMetodo1(const LavoroMetodo1 &l)
{
    Fg5->setRangeText(1, 1, Fg5->rows() - 1, Fg5->cols() - 1, QString());
    for (int k = 0; k < 5; ++k) {
        const int c = k + 1;
        Fg5->setTextMatrix(1, c, intero(l.numeri[k]));
        Fg5->setTextMatrix(2, c, intero(l.complementi[k]));
        Fg5->setTextMatrix(3, c, intero(l.moltiplicatore));
        Fg5->setTextMatrix(4, c, intero(l.prodotti[k]));
        Fg5->setTextMatrix(5, c, intero(l.divisore));
        Fg5->setTextMatrix(6, c, l.risultati[k]);
        Fg5->setTextMatrix(7, c, intero(l.giocata[k]));
    }
    // Each quotient whole: its column as wide as its longest value, never narrower than designed.
    Fg5->autoSize(1, 5);
    for (int c = 1; c <= 5; ++c) Fg5->setColWidth(c, std::max(Fg5->colWidth(c), LarghezzaLavoro));
}

void Metodi_QuadratoMaltese::Command5_Click()
{
    PaginaFineMese &p = m_pagine[1];
    if (Fg2->rows() < 2 || int(p.elencoCasi.size()) != Fg2->rows() - 1) return;
    NumeroCifre = Combo2->indice();
    ZeriDecimali = QString(34, '0');
    Grid::Batch lotto(*Fg2);
    const auto r = elaboraMetodo1(archivioInMemoria(), p.elencoCasi, {RuotaScelta, p.colpi}, NumeroCifre,
                                  Option1->isChecked());
    scriviCasiFineMese(p, r.casi);
    scriviLavoroMetodo1(r.ultimo);
    chiudiFineMese(p);
}

void Metodi_QuadratoMaltese::Fg2_Click()
{
    const int r = Fg2->row();
    const int d = casoDellaRiga(*Fg2, r);
    if (d < 1) return;   // a row that holds no case has nothing to show
    Label11->setText(Fg2->textMatrix(r, 1) + TreSpazi + Fg2->textMatrix(r, 2));
    NumeroCifre = Combo2->indice();
    ZeriDecimali = QString(34, '0');
    NumeriRuota numeri{};
    for (int k = 0; k < 5; ++k) numeri[k] = interoDaTesto(Fg2->textMatrix(r, 5 + k));
    // The working of a clicked case is always shown with fixed decimals.
    scriviLavoroMetodo1(calcolaMetodo1(numeri, meseDiData(Fg2->textMatrix(r, 2)), NumeroCifre, false));
}

void Metodi_QuadratoMaltese::Command3_Click()
{
    List1->clear();
    for (int k = 1; k <= 5; ++k) {
        const QString t = Fg5->textMatrix(6, k);
        List1->addItem(formatta(parteInteraDaTesto(t), "0###") + "  Dec  " + t.right(NumeroCifre));
    }
}

// ---------------------------------------------------------------------------------------------
// Page 2: month-end method 2

void Metodi_QuadratoMaltese::scriviLavoroMetodo2(const LavoroMetodo2 &l)
{
    FG9->setRangeText(1, 1, 16, 8, QString());
    for (int k = 1; k <= 5; ++k) {
        const int R = TabellaPosizioni[k][1], C = TabellaPosizioni[k][2];
        const int i = k - 1;
        FG9->setTextMatrix(R, C, intero(l.numeri[i]));
        FG9->setTextMatrix(R + 1, C, intero(l.complementi[i]));
        FG9->setTextMatrix(R + 2, C, intero(l.differenze[i]));
        FG9->setTextMatrix(R + 3, C, intero(l.prodotti[i]));
        FG9->setTextMatrix(R + 4, C, l.divisioni[i]);
        FG9->setTextMatrix(R + 4, C + 1, intero(l.giocata[i]));
    }
}

void Metodi_QuadratoMaltese::Command6_Click()
{
    PaginaFineMese &p = m_pagine[2];
    if (Fg3->rows() < 2 || int(p.elencoCasi.size()) != Fg3->rows() - 1) return;
    NumeroCifre = Combo2->indice();
    Grid::Batch lotto(*Fg3);
    const auto r = elaboraMetodo2(archivioInMemoria(), p.elencoCasi, {RuotaScelta, p.colpi});
    scriviCasiFineMese(p, r.casi);
    scriviLavoroMetodo2(r.ultimo);
    chiudiFineMese(p);
}

void Metodi_QuadratoMaltese::Fg3_Click()
{
    const int r = Fg3->row();
    const int d = casoDellaRiga(*Fg3, r);
    if (d < 1) return;
    NumeroCifre = Combo2->indice();
    Label10->setText(Fg3->textMatrix(r, 1) + TreSpazi + Fg3->textMatrix(r, 2));
    NumeriRuota numeri{};
    for (int k = 0; k < 5; ++k) numeri[k] = interoDaTesto(Fg3->textMatrix(r, 5 + k));
    scriviLavoroMetodo2(calcolaMetodo2(numeri, meseDiData(Fg3->textMatrix(r, 2))));
}

// ---------------------------------------------------------------------------------------------
// Page 3: month-end method 3

void Metodi_QuadratoMaltese::scriviLavoroMetodo3(const LavoroMetodo3 &l)
{
    Fg55->setRangeBackColor(0, 0, 4, 4, Bianco);
    for (int c = 0; c < 5; ++c) {
        Fg55->setTextMatrix(0, c, intero(l.disposti[c]));
        Fg55->setTextMatrix(1, c, intero(l.specchio[c]));
        Fg55->setTextMatrix(2, c, intero(l.somme[c]));
        if (l.ripetuta[c]) Fg55->setCellBackColor(2, c, ColoreArancio);
        Fg55->setTextMatrix(3, c, intero(l.multipli[c]));
        Fg55->setTextMatrix(4, c, intero(l.giocata[c]));
    }
}

void Metodi_QuadratoMaltese::lookFg55()
{
    Fg55->setRangeBackColor(0, 0, 0, 4, ColoreVerdeMedio);
    Fg55->setRangeBackColor(1, 0, 1, 4, ColoreVerdeChiaro);
    Fg55->setRangeBackColor(3, 0, 3, 4, ColoreGialloChiaro);
    Fg55->setRangeForeColor(4, 0, 4, 4, RGB(255, 0, 0));
}

void Metodi_QuadratoMaltese::Command11_Click()
{
    PaginaFineMese &p = m_pagine[3];
    if (Fg4->rows() < 2 || int(p.elencoCasi.size()) != Fg4->rows() - 1) return;
    barraPrincipaleMassimo(Fg4->rows());
    const Disposizione disposizione = leggiDisposizione(DisposizioneScelta).value_or(Disposizione{1, 3, 5, 2, 4});
    Grid::Batch lotto(*Fg4);
    const RisultatoMetodo3 r = elaboraMetodo3(archivioInMemoria(), p.elencoCasi, {RuotaScelta, p.colpi},
                                              disposizione, barraPrincipaleValore);
    FgRit = r.ritardi;
    FgY = r.ultimo.candidati;
    scriviCasiFineMese(p, r.casi);
    scriviLavoroMetodo3(r.ultimo);
    chiudiFineMese(p);
    lookFg55();
}

void Metodi_QuadratoMaltese::Fg4_Click()
{
    PaginaFineMese &p = m_pagine[3];
    const int r = Fg4->row();
    const int d = casoDellaRiga(*Fg4, r);
    if (d < 1) return;
    // The case is computed again on its own wheel and tested over the colpi of the run that
    // listed it, whatever the lists say now; what the last test wrote on the row goes first.
    const int ruota = qBound(0, interoDaTesto(Fg4->textMatrix(r, 4)), NumeroRuote - 1);
    NumeriRuota numeri{};
    for (int k = 0; k < 5; ++k) numeri[k] = interoDaTesto(Fg4->textMatrix(r, 5 + k));
    const Disposizione disposizione = leggiDisposizione(DisposizioneScelta).value_or(Disposizione{1, 3, 5, 2, 4});
    const ArchivioEstrazioni &a = archivioInMemoria();
    FgRit = ritardiAlCaso(a, d, ruota);
    const LavoroMetodo3 l = calcolaMetodo3(numeri, disposizione, FgRit);
    FgY = l.candidati;

    Fg4->setRangeText(r, 15, r, 17, QString());
    Fg4->setCellBackColor(r, 0, Fg4->backColorFixed());
    Fg4->setRangeBackColor(r, 10, r, 14, Fg4->backColor());
    scriviEsitoFineMese(*Fg4, r, verificaCinquina(a, d, ruota, numeri, l.giocata, p.colpi));

    Label14->setText(Fg4->textMatrix(r, 1) + TreSpazi + Fg4->textMatrix(r, 2));
    scriviLavoroMetodo3(l);
    lookFg55();
    formattaCasiFineMese(p);
}

} // namespace quadratomaltese
