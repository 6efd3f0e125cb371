/*
 * Shared steps of the three month-end pages. A page builds its grid, button and caption with
 * grigliaCasi, pulsanteElabora and didascaliaCaso, passes them to collega, then wires its
 * handlers. elabora checks Cifre, stores the parameters in the window, lists the cases in the grid
 * and calls the page's verificaCasi. The page's method then writes rows through scriviEsito or
 * scriviCasi, and chiudi formats the grid and writes the caption and the summary.
 */
#include "analysis/quadratomaltese/PaginaFineMese.h"
#include "analysis/quadratomaltese/FineMeseMetodo1.h"
#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "analysis/quadratomaltese/PagineQuadratoMaltese.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "ui/Colorazione.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/RiepilogoEsiti.h"
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace piattaforma;

namespace quadratomaltese {

PaginaFineMese::PaginaFineMese(Metodi_QuadratoMaltese &finestra, QWidget *parent, bool svuotaRiepilogoSubito,
                               const std::array<Colore, 5> &coloriNumeri)
    : QWidget(parent), finestra(finestra), m_svuotaRiepilogoSubito(svuotaRiepilogoSubito),
      m_coloriNumeri(coloriNumeri)
{
}

Grid *PaginaFineMese::grigliaCasi(const char *nome)
{
    static const QString formato = QString::fromUtf8(
        "Pr   |N° Estr|Data Estraz  |R1 |R1|N1 |N2 |N3 |N4 |N5 |C1 |C2 |C3 |C4 |C5 |Colpo|Data Esito   "
        "|Esito");
    Grid *g = griglia(this, nome, 60, inPagina(390), 7965, 6525, 50, 18, 1, 1, formato);
    // Column 3 shows the wheel's sigla. Column 4 holds its index as a number and stays hidden.
    g->setColHidden(4, true);
    return g;
}

QPushButton *PaginaFineMese::pulsanteElabora(const char *nome, int x)
{
    QPushButton *b = pulsante(this, nome, "ELABORA", x, inPagina(390), 1485, 465);
    coloraWidget(b, RGB(255, 255, 128), Nero);
    return b;
}

QLabel *PaginaFineMese::didascaliaCaso(const char *nome, int x, int y)
{
    QLabel *l = etichetta(this, nome, QString(), x, y, 1995, 225);
    coloraWidget(l, RGB(255, 255, 128), Nero);
    return l;
}

void PaginaFineMese::collega(Grid *casi, QListWidget *riepilogo, QLabel *didascalia)
{
    m_casi = casi;
    m_riepilogo = riepilogo;
    m_didascalia = didascalia;
}

int PaginaFineMese::rigaCorrenteConCaso() const
{
    const int r = m_casi->row();
    // A row whose draw cell reads below 1, such as the header row, gives 0.
    return casoDellaRiga(r) >= 1 ? r : 0;
}

NumeriRuota PaginaFineMese::numeriDellaRiga(int r) const
{
    NumeriRuota numeri{};
    for (int k = 0; k < 5; ++k) numeri[k] = interoDaTesto(m_casi->textMatrix(r, 5 + k));
    return numeri;
}

void PaginaFineMese::didascaliaDellaRiga(int r)
{
    m_didascalia->setText(m_casi->textMatrix(r, 1) + TreSpazi + m_casi->textMatrix(r, 2));
}

int PaginaFineMese::casoDellaRiga(int r) const
{
    // Row 0 is the header, and rows past the end also give 0. Negative texts are clamped to 0.
    if (r < 1 || r >= m_casi->rows()) return 0;
    return qMax(0, interoDaTesto(m_casi->textMatrix(r, 1)));
}

bool PaginaFineMese::casiElencati() const
{
    // The grid has one header row plus one row per listed case, so 10 cases need 11 rows. An empty
    // list fails the rows >= 2 test.
    return m_casi->rows() >= 2 && int(elencoCasi.size()) == m_casi->rows() - 1;
}

void PaginaFineMese::elabora()
{
    // Pages built with svuotaRiepilogoSubito empty the summary here, before the Cifre check, so a
    // refused run still leaves the summary empty. The other pages empty it in chiudi.
    if (m_svuotaRiepilogoSubito) m_riepilogo->clear();

    // "Cifre" and the calculator mode stand on the page of method 1 and hold for every page.
    const FineMeseMetodo1 &metodo1 = *finestra.paginaMetodo1();
    // With Option1 checked, a Cifre index below 6 ends the run here, before any parameter is read
    // or the grid is touched.
    if (metodo1.Option1->isChecked() && metodo1.Combo2->indice() < 6) {
        dialoghi().messaggio(&finestra, "Attenzione il valore ' Cifre ' deve essere almeno 6", "Avviso",
                             IconaMessaggio::Critico);
        return;
    }

    // A latest draw late in its month may be the month's last: only the user knows.
    const int ultima = NumeroEstrazioni();
    const QString dataUltima = dataArchivioModello(ultima);
    bool ultimaDelMese = false;
    // The user is asked only when the day of the latest draw is above 25. An earlier day leaves
    // ultimaDelMese false, and then the latest draw is never a case.
    if (dataUltima.left(2).toInt() > 25)
        ultimaDelMese = dialoghi().domanda(
            &finestra,
            QString::fromUtf8("L'ultima estrazione disponibile è l'ultima del mese ? ") + dataUltima,
            "Richiesta");

    // NumeroColpi is Combo4's index plus 1, so index 0 means 1 colpo. The wheel is Combo1's index
    // into SigleRuote.
    finestra.NumeroColpi = finestra.Combo4->indice() + 1;
    finestra.RuotaScelta = finestra.Combo1->indice();
    finestra.MaxCasi = finestra.Combo3->valore();
    leggiScelte();

    const ArchivioEstrazioni &a = archivioInMemoria();
    const int ruota = finestra.RuotaScelta;
    elencoCasi = casiFineMese(a, finestra.EstrazioneScelta, ruota, finestra.MaxCasi, ultimaDelMese);
    colpi = finestra.NumeroColpi;
    finestra.ContaCasi = int(elencoCasi.size());
    const int n = finestra.ContaCasi;
    Grid &g = *m_casi;
    {
        Grid::Batch lotto(g);
        g.setRows(1);
        // With no cases the grid keeps only its header row. The return leaves the batch before the
        // page's method runs and before the grid is scrolled.
        if (n == 0) return;
        g.setRows(n + 1);
        for (int i = 0; i < n; ++i) {
            const int d = elencoCasi[size_t(i)], r = i + 1;
            g.setTextMatrix(r, 0, testoIntero(r));
            g.setTextMatrix(r, 1, testoIntero(d));
            g.setTextMatrix(r, 2, a.data(d));
            g.setTextMatrix(r, 3, SigleRuote[ruota]);
            g.setTextMatrix(r, 4, testoIntero(ruota));
            for (int k = 1; k <= 5; ++k) g.setTextMatrix(r, 4 + k, testoIntero(a.numero(d, ruota, k)));
        }
        // verificaCasi runs inside the batch, so the method's writes join the same batch of
        // updates.
        verificaCasi();
    }
    g.setTopRow(n);
}

void PaginaFineMese::scriviEsito(int r, const CasoFineMese &c)
{
    Grid &g = *m_casi;
    for (int k = 0; k < 5; ++k)
        g.setTextMatrix(r, 10 + k, c.giocata[k] ? testoIntero(c.giocata[k]) : QString());
    if (c.esito.positivo()) {
        g.setTextMatrix(r, 15, testoIntero(c.esito.colpo));
        // A green case number marks a hit.
        g.setCellBackColor(r, 0, ColoreVerde);
        g.setTextMatrix(r, 16, archivioInMemoria().data(c.esito.estrazione));
        g.setTextMatrix(r, 17, testoIntero(c.esito.quanti));
        const Maschera90 uscita = archivioInMemoria().maschera(c.esito.estrazione, c.ruota);
        for (int k = 0; k < 5; ++k)
            if (uscita & bitNumero(c.giocata[k])) g.setCellBackColor(r, 10 + k, ColoreGiallo);
    } else if (c.esito.inGioco) {
        // Orange marks a case that is still open. A negative row keeps its colour.
        g.setCellBackColor(r, 0, ColoreArancio);
    }
}

void PaginaFineMese::scriviCasi(const std::vector<CasoFineMese> &casi)
{
    for (size_t i = 0; i < casi.size(); ++i) scriviEsito(int(i) + 1, casi[i]);
}

void PaginaFineMese::formattaCasi()
{
    Grid &g = *m_casi;
    const int n = g.rows() - 1;
    if (n < 1) return;
    // N1..N5 each take the page's own colour down all case rows. C1..C5 become bold red and the
    // wheel's sigla becomes bold.
    for (int k = 0; k < 5; ++k) g.setRangeBackColor(1, 5 + k, n, 5 + k, m_coloriNumeri[size_t(k)]);
    g.setRangeBold(1, 10, n, 14, true);
    g.setRangeForeColor(1, 10, n, 14, ColoreRosso);
    g.setRangeBold(1, 3, n, 3, true);
}

void PaginaFineMese::chiudi()
{
    Grid &g = *m_casi;
    const int n = g.rows() - 1;
    // The caption takes the number and date of the last row, which is the newest case because the
    // grid lists the oldest first.
    m_didascalia->setText(g.textMatrix(n, 1) + TreSpazi + g.textMatrix(n, 2));
    formattaCasi();
    // For the other pages, the summary is emptied only now, just before it is rewritten from the
    // grid's outcomes.
    if (!m_svuotaRiepilogoSubito) m_riepilogo->clear();
    const ConteggioEsiti e = contaEsiti(g);
    riepilogoInElenco(*m_riepilogo, e.casi, e.positivi, e.negativi, e.inGioco);
}

} // namespace quadratomaltese
