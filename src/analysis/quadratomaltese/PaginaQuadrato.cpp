/*
 * Builds and drives the square page. The constructor lays out the case grid Fg1, the ELABORA
 * button, the colour legend, the summary list List4 and the 3 x 3 grid FgX with its column heads.
 * Command1_Click reads the window's choices, runs elaboraQuadrato, fills the draw columns and then
 * calls Command2_Click, which writes each square and outcome, colours the columns, shows the
 * newest square in FgX and the summary in List4. m_quadrati holds the last run's cases and is
 * shared by those two handlers. A row click rebuilds that row's square in FgX from the row's
 * texts.
 */
#include "analysis/quadratomaltese/PaginaQuadrato.h"
#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "analysis/quadratomaltese/PagineQuadratoMaltese.h"
#include "core/Colori.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Grid.h"
#include "ui/Colorazione.h"
#include "ui/CopiaStampaTabella.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/RiepilogoEsiti.h"
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableView>

using namespace piattaforma;

namespace quadratomaltese {

namespace {

// Headings of Fg1's 30 columns, one per '|'-separated piece: the row index; the earlier draw
// (index, date, wheel sigla, wheel index, five numbers); the later draw in the same layout; the
// nine square cells A1..C3; then the colpo and the date of the hit.
const QString FormatoQuadrato = QString::fromUtf8(
    "Pr   |N° Estr|Data Estraz  |R1 |R1|N1 |N2 |N3 |N4 |N5 |N° Estr|Data Estraz  |R2 |R2|N1 |N2 |N3 "
    "|N4 |N5 |A1 |A2 |A3 |B1 |B2 |B3 |C1 |C2 |C3 |Colpo|Data Esito     ");

// The heads of a grid's columns in one caption: its blank-separated words, each drawn centred over
// its column of the grid below, wherever the grid's columns fall in the program's font.
class TesteColonne : public QLabel
{
public:
    // Until a grid is set, paintEvent returns at once. Because it never calls QLabel's own
    // painting, the label's text appears only as the heads drawn here.
    void sopra(const Grid *g) { m_griglia = g; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_griglia) return;
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        const QTableView *v = m_griglia->view();
        // The text "1       2         3" splits into three words and runs of blanks are dropped,
        // so only the order of the words matters. Words beyond the grid's column count are not
        // drawn.
        const QStringList teste = text().split(' ', Qt::SkipEmptyParts);
        for (int c = 0; c < int(teste.size()) && c < m_griglia->cols(); ++c) {
            // The column's left edge in the table's viewport is carried through global coordinates
            // into this label's own, since the label and the grid are separate widgets. Working it
            // out on every paint follows the columns wherever they lie.
            const QPoint sinistra = mapFromGlobal(v->viewport()->mapToGlobal(QPoint(v->columnViewportPosition(c), 0)));
            p.drawText(QRect(sinistra.x(), 0, v->columnWidth(c), height()), Qt::AlignCenter, teste[c]);
        }
    }

private:
    const Grid *m_griglia = nullptr;
};

// Square cells in FgX: row and column of each, in the order of CellaQuadrato.
constexpr int RigaCella[9] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
// Indexed by CellaQuadrato: B1 = 3 maps to row 1, column 0, and C3 = 8 to row 2, column 2, so rows
// read A, B, C and columns 1, 2, 3.
constexpr int ColonnaCella[9] = {0, 1, 2, 0, 1, 2, 0, 1, 2};

} // namespace

PaginaQuadrato::PaginaQuadrato(Metodi_QuadratoMaltese &finestra, QWidget *parent)
    : QWidget(parent), finestra(finestra)
{
    Fg1 = griglia(this, "Fg1", 30, inPagina(390), 12585, 6525, 50, 30, 1, 1, FormatoQuadrato);
    Command9 = posa(new CopiaTabella(Fg1), this, "Command9", 12660, inPagina(390), 345, 315);
    Command1 = pulsante(this, "Command1", "ELABORA", 13200, inPagina(390), 1755, 495);
    coloraWidget(Command1, RGB(255, 255, 128), Nero);
    List4 = elencoCourier(this, "List4", 12750, inPagina(960), 2205, 900);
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
        Label6[i] = etichetta(this, nome.constData(), QString::fromUtf8(legenda[i].testo), 12780,
                              inPagina(cimaLegenda[i]), 2175, legenda[i].righe == 2 ? 420 : 210);
        Label6[i]->setWordWrap(legenda[i].righe == 2);
        coloraWidget(Label6[i], legenda[i].sfondo, legenda[i].testoColore);
    }
    Label12 = etichetta(this, "Label12", QString(), 12960, inPagina(5070), 1965, 225);
    coloraWidget(Label12, RGB(255, 255, 128), Nero);
    Label1 = new TesteColonne;   // placed once FgX stands below it
    coloraTesto(Label1, RGB(0, 0, 255));
    Label3 = etichetta(this, "Label3", "A", 12780, inPagina(5760), 150, 225);
    Label4 = etichetta(this, "Label4", "B", 12780, inPagina(6150), 150, 225);
    Label5 = etichetta(this, "Label5", "C", 12780, inPagina(6540), 150, 225);
    for (QLabel *l : {Label3, Label4, Label5}) coloraTesto(l, RGB(255, 0, 0));
    FgX = griglia(this, "FgX", 12960, inPagina(5610), 1965, 1275, 3, 3, 0, 0);
    facciaQuadrato(FgX);
    // Three columns of 650 and three rows of 420 fit inside the grid's 1965 by 1275, which
    // facciaQuadrato leaves without scroll bars.
    for (int c = 0; c < 3; ++c) FgX->setColWidth(c, 650);
    for (int r = 0; r < 3; ++r) FgX->setRowHeight(r, 420);
    // The heads "1 2 3" span the square, each over its column.
    posa(Label1, this, "Label1", 12960, inPagina(5400), 1965, 195);
    // The cast holds because Label1 was created as a TesteColonne above. Without this call its
    // heads are never painted.
    static_cast<TesteColonne *>(Label1)->sopra(FgX);
    Label1->setText("1       2         3");
    connect(Command1, &QPushButton::clicked, this, &PaginaQuadrato::Command1_Click);
    connect(Fg1, &Grid::clicked, this, &PaginaQuadrato::Fg1_Click);
    // The copy button runs the page's handler, which runs the family's step.
    disconnect(Command9, &QPushButton::clicked, nullptr, nullptr);
    connect(Command9, &QPushButton::clicked, this, &PaginaQuadrato::Command9_Click);
}

void PaginaQuadrato::carica()
{
    centraColonne(FgX);
    // The wheel index columns are the program's own.
    Fg1->setColHidden(4, true);
    Fg1->setColHidden(13, true);
}

void PaginaQuadrato::Command9_Click() { Command9->premi(); }

void PaginaQuadrato::Command1_Click()
{
    List4->clear();
    // The combo indices are 0-based: index 0 of Combo4 means one colpo. Combo1's index is the
    // wheel, used as is both for SigleRuote and for the search.
    finestra.NumeroColpi = finestra.Combo4->indice() + 1;
    finestra.RuotaScelta = finestra.Combo1->indice();
    finestra.MaxCasi = finestra.Combo3->valore();

    const ArchivioEstrazioni &a = archivioInMemoria();
    m_quadrati = elaboraQuadrato(
        a, {finestra.EstrazioneScelta, finestra.RuotaScelta, finestra.NumeroColpi, finestra.MaxCasi});
    finestra.ContaCasi = int(m_quadrati.size());
    const int n = finestra.ContaCasi;
    {
        // The batch spans every write to Fg1 in this block, including those made by
        // Command2_Click.
        Grid::Batch lotto(*Fg1);
        Fg1->setRows(1);
        // With no case only the header stays. Command2_Click and setTopRow are skipped, so FgX and
        // Label12 keep what they showed before, while List4 is already empty.
        if (n == 0) return;
        Fg1->setRows(n + 1);
        // Oldest case first, as the sort on the first draw's index leaves them.
        for (int i = 0; i < n; ++i) {
            const CasoQuadrato &c = m_quadrati[size_t(i)];
            const int r = i + 1;
            Fg1->setTextMatrix(r, 0, testoIntero(r));
            Fg1->setTextMatrix(r, 1, testoIntero(c.prima));
            Fg1->setTextMatrix(r, 2, a.data(c.prima));
            Fg1->setTextMatrix(r, 3, SigleRuote[finestra.RuotaScelta]);
            Fg1->setTextMatrix(r, 4, testoIntero(finestra.RuotaScelta));
            Fg1->setTextMatrix(r, 10, testoIntero(c.prima + 1));
            Fg1->setTextMatrix(r, 11, a.data(c.prima + 1));
            Fg1->setTextMatrix(r, 12, SigleRuote[finestra.RuotaScelta]);
            for (int k = 0; k < 5; ++k) {
                Fg1->setTextMatrix(r, 5 + k, testoIntero(c.numeriPrima[k]));
                Fg1->setTextMatrix(r, 14 + k, testoIntero(c.numeriSeconda[k]));
            }
        }
        // Columns 9, 14 and 18 hold A1, A3 and C1, the drawn numbers the square starts from, and
        // each gets its own background.
        Fg1->setRangeBackColor(1, 9, n, 9, ColoreVerdeMedio);
        Fg1->setRangeBackColor(1, 14, n, 14, ColoreAzzurroChiaro);
        Fg1->setRangeBackColor(1, 18, n, 18, ColoreArancioChiaro);
        Command2_Click();
    }
    Fg1->setTopRow(n);
}

void PaginaQuadrato::scriviQuadrato(const Quadrato &q, const QString &a1, const QString &a3,
                                    const QString &c1)
{
    // All nine cells are blanked first so nothing of the previous square is left. The three drawn
    // cells then show the texts as passed rather than q's values.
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
        FgX->setTextMatrix(RigaCella[cella], ColonnaCella[cella], testoIntero(q[cella]));
        FgX->setCellForeColor(RigaCella[cella], ColonnaCella[cella], colore);
    }
    FgX->setCellForeColor(2, 2, ColoreRosso);
    FgX->setCellBackColor(2, 2, ColoreGiallo);
}

void PaginaQuadrato::Command2_Click()
{
    const int n = Fg1->rows() - 1;
    // Runs only when Fg1's data rows match the cases in m_quadrati one for one, as after
    // Command1_Click has refilled both; otherwise nothing changes.
    if (n < 1 || int(m_quadrati.size()) != n) return;
    const ArchivioEstrazioni &a = archivioInMemoria();
    Grid::Batch lotto(*Fg1);
    for (int i = 0; i < n; ++i) {
        const CasoQuadrato &c = m_quadrati[size_t(i)];
        const int r = i + 1;
        // quadrato is in CellaQuadrato order, so k = 0..8 lands in columns 19..27 under the
        // headings A1 A2 A3 B1 B2 B3 C1 C2 C3.
        for (int k = 0; k < 9; ++k) Fg1->setTextMatrix(r, 19 + k, testoIntero(c.quadrato[k]));
        if (c.esito.positivo()) {
            Fg1->setTextMatrix(r, 29, a.data(c.esito.estrazione));
            Fg1->setTextMatrix(r, 28, testoIntero(c.esito.colpo));
            // The outcome is kept only as the colour of column 0: green for a hit, orange for a
            // case still in play, and the default for a loss. contaEsiti below reads these colours
            // back.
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
    // C3, the ambata, is the only column with both a background and a text colour, like its cell
    // in FgX.
    Fg1->setRangeForeColor(1, 27, n, 27, ColoreRosso);
    Fg1->setRangeBold(1, 19, n, 27, true);
    Fg1->setRangeBold(1, 3, n, 3, true);
    Fg1->setRangeBold(1, 12, n, 12, true);
    Fg1->setRangeBackColor(1, 10, n, 11, ColoreGialloChiaro);

    // Must follow the colouring of column 0 above, since the counts come from those colours.
    const ConteggioEsiti e = contaEsiti(*Fg1);
    riepilogoInElenco(*List4, e.casi, e.positivi, e.negativi, e.inGioco);
}

void PaginaQuadrato::Fg1_Click()
{
    const int r = Fg1->row();
    // Row 0 is the header; a click there, or on a grid with no cases, does nothing.
    if (Fg1->rows() < 2 || r < 1 || r >= Fg1->rows()) return;
    Label12->setText(Fg1->textMatrix(r, 1) + TreSpazi + Fg1->textMatrix(r, 2));
    // The numbers the row holds: a row without a case reads as 0 everywhere.
    const QString a1 = Fg1->textMatrix(r, 9), a3 = Fg1->textMatrix(r, 14), c1 = Fg1->textMatrix(r, 18);
    // The square is rebuilt from the row's texts, so it matches the columns shown. Empty texts
    // read as 0.
    scriviQuadrato(costruisciQuadrato(interoDaTesto(a1), interoDaTesto(a3), interoDaTesto(c1)), a1, a3, c1);
}

} // namespace quadratomaltese
