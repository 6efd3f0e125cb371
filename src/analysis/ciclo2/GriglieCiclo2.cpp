/*
 * Reads the cycle table back into windows and coverage masks, and writes verification results and
 * outcome tallies into the module's grids. leggiCicli and leggiCoperture supply the inputs of the
 * analyses. preparaVerifica copies each cycle's first four cells into Fg1, and scriviUscita then
 * fills the row of each positive cycle. chiudiVerifica styles the Sorti column last.
 * scriviTabelleEsiti and svuotaTabelleEsiti both work on rows 1..10 and columns 1..5 of FgStat.
 */
#include "analysis/ciclo2/GriglieCiclo2.h"
#include "core/Formato.h"
#include "platform/Grid.h"
#include "ui/Disposizione.h"
#include "ui/RiepilogoEsiti.h"
#include "ui/TabelloneNumeri.h"

using namespace piattaforma;

namespace ciclo2 {

int interoCella(const Grid &g, int r, int c) { return interoPari(g.valueMatrix(r, c)); }

std::vector<FinestraCiclo> leggiCicli(const Grid &FgCicli)
{
    std::vector<FinestraCiclo> cicli;
    // Row 0 is the header. Body row r becomes the cycle at index r - 1, its four cells taken in
    // the order N C, Inizio, Fine, Gioco.
    for (int r = 1; r < FgCicli.rows(); ++r)
        cicli.push_back({interoCella(FgCicli, r, 0), interoCella(FgCicli, r, 1), interoCella(FgCicli, r, 2),
                         interoCella(FgCicli, r, 3)});
    return cicli;
}

CopertureNumeri leggiCoperture(const Grid &FgCicli)
{
    CopertureNumeri coperture{};
    // Rows past MassimoCicliMaschera are ignored, so the shift below never goes beyond the width
    // of the mask.
    const int ultima = std::min(FgCicli.rows() - 1, MassimoCicliMaschera);
    for (int c = 4; c < FgCicli.cols(); ++c) {
        // Column c holds number c - 3, so columns 4 to 93 map to 1 to 90; any other column is
        // passed over. Example: a value of 2 in row 3 of column 16 sets bit 2 of number 13.
        const int n = c - 3;
        if (n < 1 || n > 90) continue;
        for (int r = 1; r <= ultima; ++r)
            if (FgCicli.valueMatrix(r, c) > 0) coperture[n] |= MascheraCicli(1) << (r - 1);
    }
    return coperture;
}

void preparaVerifica(Grid &Fg1, const Grid &FgCicli)
{
    Fg1.setRows(1);
    // The maximum keeps the header row even when FgCicli has no rows.
    Fg1.setRows(std::max(FgCicli.rows(), 1));
    for (int r = 1; r < FgCicli.rows(); ++r)
        for (int c = 0; c < 4; ++c) {
            Fg1.setTextMatrix(r, c, FgCicli.textMatrix(r, c));
            Fg1.setCellBackColor(r, c, FgCicli.cellBackColor(r, c));
        }
}

void scriviUscita(Grid &Fg1, int riga, const UscitaCiclo &u, const QString &sorti, Colore colore,
                  ElencoNumeri elenco)
{
    // A negative cycle leaves its row as preparaVerifica wrote it.
    if (!u.positivo()) return;
    Fg1.setTextMatrix(riga, ColonnaColpo, QString::number(u.colpo));
    for (int w = 0; w < NumeroRuote; ++w) {
        // A wheel without numbers keeps its cell empty and uncoloured.
        if (u.quanti[w] == 0) continue;
        QString testo;
        for (int i = 0; i < u.quanti[w]; ++i) {
            const int n = u.numeri[w][i];
            switch (elenco) {
            case ElencoNumeri::Trattino:
                if (i > 0) testo += '-';
                testo += QString::number(n);
                break;
            case ElencoNumeri::Spazio:
                if (i > 0) testo += ' ';
                testo += QString::number(n);
                break;
            case ElencoNumeri::DueCifre:
                testo += QStringLiteral(" %1").arg(n, 2, 10, QChar('0'));
                break;
            }
        }
        Fg1.setTextMatrix(riga, ColonnaPrimaRuota + w, testo);
        Fg1.setCellBackColor(riga, ColonnaPrimaRuota + w, colore);
    }
    Fg1.setTextMatrix(riga, ColonnaSorti, sorti);
    // Column 0, the cycle number, turns green to mark the row as positive.
    Fg1.setCellBackColor(riga, 0, VerdePuro);
}

QString sortiPerRuota(const UscitaCiclo &u)
{
    QString s;
    for (int q : u.quanti)
        if (q > 0) s += QString::number(q);
    return s;
}

void chiudiVerifica(Grid &Fg1)
{
    const int ultima = Fg1.rows() - 1;
    // A grid that has only its header row gets no styling.
    if (ultima < 1) return;
    Fg1.setRangeBold(1, ColonnaSorti, ultima, ColonnaSorti, true);
    Fg1.setRangeForeColor(1, ColonnaSorti, ultima, ColonnaSorti, RossoPuro);
}

void scriviTabelleEsiti(Grid &FgStat, Grid &FgStat2, const TabellaEsiti &esiti, int cicliPositivi,
                        int numeroCicli)
{
    // The whole 10 by 5 body is cleared first, so a cell whose tally is now 0 does not keep an old
    // value.
    FgStat.setRangeText(1, 1, 10, 5, QString());
    FgStat.setRangeBackColor(1, 1, 10, 5, Bianco);
    for (int s = 1; s <= 10; ++s)
        for (int k = 1; k <= 5; ++k)
            if (esiti[s][k] > 0) {
                FgStat.setTextMatrix(s, k, QString::number(esiti[s][k]));
                FgStat.setCellBackColor(s, k, ColoreArancioMedio);
            }

    RiepilogoEsiti riepilogo(FgStat2, QStringLiteral("##0.0"));
    riepilogo.svuota();
    // Negatives are derived rather than counted: they are the listed cycles that are not positive.
    const int negativi = numeroCicli - cicliPositivi;
    riepilogo.conteggio(1, numeroCicli);
    riepilogo.conteggio(2, cicliPositivi);
    riepilogo.conteggio(3, negativi);
    // With no cycle listed (a reference of 0) there is nothing to divide by: no share, no bar.
    riepilogo.quota(2, cicliPositivi, numeroCicli, ColoreVerdeScuro);
    riepilogo.quota(3, negativi, numeroCicli, RossoPuro);
}

void svuotaTabelleEsiti(Grid &FgStat, Grid &FgStat2)
{
    FgStat.setRangeText(1, 1, 10, 5, QString());
    FgStat.setRangeBackColor(1, 1, 10, 5, Bianco);
    RiepilogoEsiti(FgStat2, QStringLiteral("##0.0")).svuota();
}

TabelloneNumeri *tabellone(QWidget *pagina, const char *nome, int x, int y, int l, int a)
{
    auto *t = posa(new TabelloneNumeri, pagina, nome, x, y, l, a);
    t->setFontSize(9.75);
    t->setScrollBars(GridScrollBars::None);
    // The margins of 60 and 30 are taken off before dividing, and integer division may leave a few
    // units unused. Example: l = 3060 over 10 columns gives 300 each.
    for (int c = 0; c < t->colonne(); ++c) t->setColWidth(c, (l - 60) / t->colonne());
    for (int r = 0; r < t->righe(); ++r) t->setRowHeight(r, (a - 30) / t->righe());
    return t;
}

} // namespace ciclo2
