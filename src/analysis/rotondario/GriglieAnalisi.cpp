/*
 * Reads and writes the grids of the rotondario analysis. The cycle table FgX and the formula list
 * FgY are read into Ciclo and FormulaElenco, and each valid formula is evaluated over the cycles.
 * The outcomes go to the detail grid Fg1, the side-by-side grid Fg3, the merged list FG9, the pair
 * table FgC and the summaries. Grid colours carry state between steps: affiancaFormule marks the
 * formula that came out first with VerdePuro in its colpo cell, and scriviElencoAccorpato reads
 * those marks from Fg3. riepilogaElencoAccorpato then reads FG9's column 0 colours, so these three
 * must run in that order.
 */
#include "analysis/rotondario/GriglieAnalisi.h"
#include "core/Formato.h"
#include "core/Tabelle.h"
#include "platform/Grid.h"
#include "ui/RiepilogoEsiti.h"
#include <array>
#include <cmath>

using namespace piattaforma;

namespace rotondario {

namespace {

// Columns of the formula list FgY.
enum ColonnaElenco {
    // Only the columns this code reads or writes are named; the gaps are columns it never touches.
    ElNumero = 0, ElR1 = 1, ElRuotaRilevazione = 2, ElE1 = 3, ElVal = 4, ElOp = 5, ElR2 = 6,
    ElRuotaGioco = 7, ElP2 = 11, ElAAA = 12, ElAB1 = 13, ElAB2 = 14, ElABQ = 15, ElRitardo = 16,
    ElUP = 21
};
// Columns of the cycle table FgX.
enum ColonnaCicli { CiNumero = 0, CiInizio = 1, CiDataInizio = 2, CiFine = 3, CiConsid = 5,
                    CiDataConsid = 6, CiInizioGioco = 7 };
// Columns of a detail row (Fg1 and each half of Fg3).
enum ColonnaDettaglio { DeNumero = 1, DeInizio = 2, DeData = 3, DeColpo = 4, DeRuota = 5, DeUno = 6,
                        DeQuattro = 9, DeAmbata = 10, DeAmbo1 = 11, DeAmbo2 = 12, DeQuartina = 13 };
// The two halves of Fg3 span DeNumero..DeQuartina, that is 1..13 and 17..29. Columns 14, 15 and 16
// between them hold the markers set in affiancaFormule.
constexpr int MetaFg3 = 16;          // column c + 16 of Fg3 is column c of the second formula
// Column of FG9 that names the formula that came out: "1", "2" or "12".
constexpr int RifFG9 = 14;

int intero(const Grid &g, int r, int c)
{
    return interoPari(g.valueMatrix(r, c));
}

QString numero(int n)
{
    return QString::number(n);
}

bool haTesto(const Grid &g, int r, int c)
{
    return !g.textMatrix(r, c).isEmpty();
}

// The rows of the last run go, with their colours; n empty data rows stand under the header.
void righeNuove(Grid &g, int n)
{
    g.setRows(1);
    g.setRows(n + 1);
}

}   // namespace

std::vector<Ciclo> leggiTabellaCicli(const Grid &FgX)
{
    std::vector<Ciclo> cicli;
    // Stops at the first row with an empty number cell, so rows below a gap are never read. The
    // row index is the cycle's number.
    for (int r = 1; r < FgX.rows() && haTesto(FgX, r, CiNumero); ++r)
        cicli.push_back({r, intero(FgX, r, CiInizio), intero(FgX, r, CiFine), intero(FgX, r, CiConsid),
                         intero(FgX, r, CiInizioGioco)});
    return cicli;
}

FormulaElenco leggiFormula(const Grid &FgY, int r)
{
    FormulaElenco f;
    // A row outside the data rows gives f as default-built; every caller goes by f.valida.
    if (r < 1 || r >= FgY.rows()) return f;
    const QString segno = FgY.textMatrix(r, ElOp);
    // An empty sign gives -1, which the validity check below rejects. A valid row therefore always
    // has a first character in ElOp, which evidenziaFormula relies on.
    const int operazione = segno.isEmpty() ? -1 : indiceOperazione(segno[0]);
    const int rilevazione = intero(FgY, r, ElRuotaRilevazione);
    const int gioco = intero(FgY, r, ElRuotaGioco);
    const int posizione = intero(FgY, r, ElE1);
    f.formula = {rilevazione, posizione, intero(FgY, r, ElVal), operazione, gioco};
    f.compagni = {intero(FgY, r, ElAB1), intero(FgY, r, ElAB2), intero(FgY, r, ElABQ)};
    // For a valid formula the wheel bounds keep SigleRuote and the FgE row in range, and the
    // position must be 1..5, a column of FgE.
    f.valida = haTesto(FgY, r, ElR1) && operazione >= 0 && rilevazione >= 0 &&
               rilevazione < NumeroRuote && gioco >= 0 && gioco < NumeroRuote && posizione >= 1 &&
               posizione <= 5;
    return f;
}

namespace {

// The texts of cycle k of formula f as a detail row shows them, columns DeNumero to DeQuartina: a
// positive cycle shows its detection draw and the colpo, a negative one its first draw.
using RigaDettaglio = std::array<QString, DeQuartina + 1>;

RigaDettaglio rigaDettaglio(const Grid &FgX, int k, const FormulaElenco &f, const EsitoCiclo &e)
{
    RigaDettaglio t;
    const bool positivo = e.positivo();
    t[DeNumero] = numero(k);
    t[DeInizio] = FgX.textMatrix(k, positivo ? CiConsid : CiInizio);
    t[DeData] = FgX.textMatrix(k, positivo ? CiDataConsid : CiDataInizio);
    if (positivo) t[DeColpo] = numero(e.colpo);
    t[DeRuota] = SigleRuote[f.formula.ruotaGioco];
    // A cycle whose detection draw held no number has no forecast to show.
    if (e.valore > 0) t[DeUno] = numero(e.valore);
    // The three companions in columns 7..9 are written on every row, hit or not, including a 0.
    for (int i = 0; i < 3; ++i) t[DeUno + 1 + i] = numero(f.compagni[i]);
    // DeAmbata repeats the forecast only when the ambata came out, so an empty cell there means no
    // ambata hit.
    if (e.ambata) t[DeAmbata] = numero(e.valore);
    t[DeAmbo1] = e.ambo1.testo();
    t[DeAmbo2] = e.ambo2.testo();
    t[DeQuartina] = e.quartina.testo();
    return t;
}

// Row k of G from column DeNumero + scarto on, each half of Fg3 having its own scarto.
void scriviRigaDettaglio(Grid &G, int k, int scarto, const RigaDettaglio &t)
{
    // Column 0 is never written. scarto is 0 for Fg1 and for Fg3's first half, and MetaFg3 for its
    // second half.
    for (int c = DeNumero; c <= DeQuartina; ++c) G.setTextMatrix(k, c + scarto, t[c]);
}

}   // namespace

void scriviDettaglioCicli(Grid &G, const Grid &FgX, const FormulaElenco &f,
                          const std::vector<EsitoCiclo> &esiti, bool coloriStatistica)
{
    Grid::Batch batch(G);
    const int n = int(esiti.size());
    righeNuove(G, n);
    for (int k = 1; k <= n; ++k) {
        const EsitoCiclo &e = esiti[k - 1];
        scriviRigaDettaglio(G, k, 0, rigaDettaglio(FgX, k, f, e));
        // A negative cycle's row turns ColoreRossoMedio across all its columns 1..13.
        if (!e.positivo()) G.setRangeBackColor(k, DeNumero, k, DeQuartina, ColoreRossoMedio);
    }
    // dettaglioCoppia passes false, which leaves only the negative rows coloured in Fg1. With no
    // cycles, the ranges starting at row 1 are not applied.
    if (!coloriStatistica || n == 0) return;
    G.setRangeBackColor(1, DeUno, n, DeUno, GialloPuro);
    G.setRangeBold(1, DeUno, n, DeUno, true);
    G.setRangeBackColor(1, DeUno + 1, n, DeQuattro, ColoreGialloChiaro);
    G.setRangeForeColor(1, DeAmbata, n, DeAmbata, RossoPuro);
    G.setRangeForeColor(1, DeAmbo1, n, DeQuartina, BluPuro);
    G.setRangeBold(1, DeAmbata, n, DeQuartina, true);
}

void scriviRiepilogoStatistica(RiepilogoEsiti &FgSt1, int numeroCicli, const QString &p2)
{
    FgSt1.svuota();
    if (numeroCicli == 0) return;   // no search yet: no share can be taken
    // E.g. 20 cycles with P2 "13" give 13 positives and 7 negatives, with bars 13/20 and 7/20. The
    // positives' count is shown as P2's own text.
    const int positivi = interoDaTesto(p2);
    const int negativi = numeroCicli - positivi;
    FgSt1.conteggio(1, numeroCicli);
    FgSt1.conteggio(2, p2);
    FgSt1.conteggio(3, negativi);
    FgSt1.quota(2, positivi, numeroCicli, VerdePuro);
    FgSt1.quota(3, negativi, numeroCicli, RossoPuro);
    FgSt1.griglia().setRangeBold(1, 1, 3, 2, true);
}

void scriviTabellaCoppie(Grid &FgC, const std::vector<Coppia> &coppie)
{
    Grid::Batch batch(FgC);
    const int n = int(coppie.size());
    righeNuove(FgC, n);
    for (int k = 1; k <= n; ++k) {
        const Coppia &c = coppie[k - 1];
        FgC.setTextMatrix(k, 1, numero(c.prima));
        FgC.setTextMatrix(k, 2, numero(c.seconda));
        FgC.setTextMatrix(k, 3, numero(c.presenze));
        FgC.setTextMatrix(k, 4, numero(c.ambate));
        FgC.setTextMatrix(k, 5, numero(c.ambi));
        FgC.setTextMatrix(k, 6, numero(c.quartine));
    }
    // With no pairs only the header stays and no range is styled.
    if (n == 0) return;
    FgC.setRangeBold(1, 1, n, 2, true);
    FgC.setRangeBackColor(1, 3, n, 3, ColoreGialloChiaro);
    FgC.setRangeBold(1, 4, n, 6, true);
    FgC.setRangeForeColor(1, 4, n, 4, RossoPuro);
    FgC.setRangeForeColor(1, 5, n, 5, BluPuro);
}

void affiancaFormule(Grid &Fg3, const Grid &FgX, const FormulaEsiti &prima, const FormulaEsiti &seconda)
{
    Grid::Batch batch(Fg3);
    // Rows follow prima's cycles, and seconda must have an entry for each, as when dettaglioCoppia
    // evaluates both over the same cycle table.
    const int n = int(prima.esiti.size());
    righeNuove(Fg3, n);
    const int colpo2 = DeColpo + MetaFg3;
    for (int i = 1; i <= n; ++i) {
        const EsitoCiclo &e1 = prima.esiti[i - 1], &e2 = seconda.esiti[i - 1];
        const RigaDettaglio t1 = rigaDettaglio(FgX, i, prima.formula, e1);
        const RigaDettaglio t2 = rigaDettaglio(FgX, i, seconda.formula, e2);
        scriviRigaDettaglio(Fg3, i, 0, t1);
        scriviRigaDettaglio(Fg3, i, MetaFg3, t2);
        // Each half on the colour of its detail row: ColoreRossoMedio for a negative cycle.
        const bool negativa1 = !e1.positivo(), negativa2 = !e2.positivo();
        Fg3.setRangeBackColor(i, DeNumero, i, DeQuartina, negativa1 ? ColoreRossoMedio : Fg3.backColor());
        Fg3.setRangeBackColor(i, DeNumero + MetaFg3, i, DeQuartina + MetaFg3,
                              negativa2 ? ColoreRossoMedio : Fg3.backColor());
        // Column 15 between the halves shows the cycle as a whole: RossoPuro when both formulas
        // failed, VerdePuro when either came out.
        Fg3.setCellBackColor(i, 15, negativa1 && negativa2 ? RossoPuro : VerdePuro);

        // Which formula came out first in the cycle.
        if (negativa1 && !negativa2) {
            Fg3.setCellBackColor(i, colpo2, VerdePuro);
        } else if (negativa2 && !negativa1) {
            Fg3.setCellBackColor(i, DeColpo, VerdePuro);
        } else if (!negativa1 && !negativa2) {
            // When both hit, the lower colpo came out first. E.g. colpi 3 and 5 mark the first
            // half's colpo cell and column 14; equal colpi mark columns 14..16 and both colpo
            // cells.
            if (e2.colpo < e1.colpo) {
                Fg3.setCellBackColor(i, colpo2, VerdePuro);
                Fg3.setCellBackColor(i, 16, VerdePuro);
            } else if (e1.colpo < e2.colpo) {
                Fg3.setCellBackColor(i, DeColpo, VerdePuro);
                Fg3.setCellBackColor(i, 14, VerdePuro);
            } else {
                Fg3.setRangeBackColor(i, 14, i, 16, VerdePuro);
                Fg3.setCellBackColor(i, DeColpo, VerdePuro);
                Fg3.setCellBackColor(i, colpo2, VerdePuro);
            }
        }
        // The plays of the formula that came out first stand out.
        const auto evidenzia = [&](int scarto, const RigaDettaglio &t) {
            // Reads back the mark just set, so it must come after the marking above. Only the
            // winner's non-empty ambata, ambo and quartina cells are highlighted.
            if (Fg3.cellBackColor(i, DeColpo + scarto) != VerdePuro) return;
            for (int c = DeAmbata; c <= DeQuartina; ++c) {
                if (t[c].isEmpty()) continue;
                Fg3.setCellBackColor(i, c + scarto, ColoreArancioMedio);
                Fg3.setCellBold(i, c + scarto, true);
            }
        };
        evidenzia(0, t1);
        evidenzia(MetaFg3, t2);
    }
}

void scriviElencoAccorpato(Grid &FG9, const Grid &Fg3)
{
    Grid::Batch batch(FG9);
    // One row per data row of Fg3, so affiancaFormule must have run first.
    righeNuove(FG9, Fg3.rows() - 1);
    auto copia = [&](int k, int da, int a) {
        FG9.setTextMatrix(k, a, Fg3.textMatrix(k, da));
        FG9.setCellBackColor(k, a, Fg3.cellBackColor(k, da));
    };
    for (int k = 1; k < FG9.rows(); ++k) {
        for (int c : {DeNumero, DeInizio, DeData, DeRuota}) FG9.setTextMatrix(k, c, Fg3.textMatrix(k, c));
        // The winner is known only from the VerdePuro marks that affiancaFormule put on the two
        // colpo cells.
        const bool prima = Fg3.cellBackColor(k, DeColpo) == VerdePuro;
        const bool seconda = Fg3.cellBackColor(k, DeColpo + MetaFg3) == VerdePuro;
        if (prima || seconda) FG9.setCellBackColor(k, 0, VerdePuro);
        if (prima && !seconda) {
            for (int c = DeColpo; c <= DeQuartina; ++c) copia(k, c, c);
            FG9.setTextMatrix(k, RifFG9, "1");
        } else if (seconda && !prima) {
            for (int c = DeColpo; c <= DeQuartina; ++c) copia(k, c + MetaFg3, c);
            FG9.setTextMatrix(k, RifFG9, "2");
        } else if (prima && seconda) {
            // Came out in the same draw: the second formula's numbers join the first's.
            for (int c = DeColpo; c <= DeQuartina; ++c) copia(k, c, c);
            // From the forecast column on, a cell the second formula filled is merged: "12" and
            // "45" give "12 / 45", and an empty first cell just takes "45". The merged cell takes
            // the second half's colour.
            for (int m = DeUno; m <= DeQuartina; ++m) {
                const QString t1 = Fg3.textMatrix(k, m), t2 = Fg3.textMatrix(k, m + MetaFg3);
                if (t2.isEmpty()) continue;
                FG9.setTextMatrix(k, m, t1.isEmpty() ? t2 : t1 + " / " + t2);
                FG9.setCellBackColor(k, m, Fg3.cellBackColor(k, m + MetaFg3));
            }
            FG9.setTextMatrix(k, RifFG9, "12");
            FG9.setCellBackColor(k, RifFG9, ColoreArancio);
        } else {
            // No formula came out: the whole row up to RifFG9 turns red, with white bold text.
            FG9.setRangeBackColor(k, 0, k, RifFG9, ColoreRosso);
            FG9.setRangeForeColor(k, 0, k, RifFG9, Bianco);
            FG9.setRangeBold(k, 0, k, RifFG9, true);
        }
    }
    if (FG9.rows() > 1) FG9.setRangeBold(1, DeAmbata, FG9.rows() - 1, DeQuartina, true);
    FG9.autoSize(0, RifFG9);
}

void riepilogaElencoAccorpato(RiepilogoEsiti &fG7, const Grid &FG9, int numeroCicli)
{
    fG7.svuota();
    const int cicli = FG9.rows() - 1;
    int ambate = 0, ambi = 0, quartine = 0, positivi = 0;
    for (int i = 1; i <= cicli; ++i) {
        ambate += haTesto(FG9, i, DeAmbata);
        ambi += haTesto(FG9, i, DeAmbo1) + haTesto(FG9, i, DeAmbo2);
        quartine += haTesto(FG9, i, DeQuartina);
        // Positives are the rows that scriviElencoAccorpato marked VerdePuro in column 0.
        positivi += FG9.cellBackColor(i, 0) == VerdePuro;
    }
    // Rows "1", "2", "Q-2", "Q-3", "Q-4", "Cicli", "Pos", "Neg"; "Q-3" and "Q-4" are never counted.
    const int conteggi[] = {ambate, ambi, quartine, 0, 0, cicli, positivi, cicli - positivi};
    for (int r = 1; r <= 8; ++r) {
        // Rows 4 and 5 get no count, and row 6, Cicli, gets a count but no bar. Shares are taken
        // over numeroCicli, not over FG9's rows: e.g. 6 ambate in 20 cycles give 6/20 with a
        // ColoreVerdeScuro bar.
        if (r != 4 && r != 5) fG7.conteggio(r, conteggi[r - 1]);
        if (r == 6) continue;
        const Colore barra = r == 7 ? VerdePuro : r == 8 ? RossoPuro : ColoreVerdeScuro;
        fG7.quota(r, conteggi[r - 1], numeroCicli, barra);
    }
    fG7.griglia().setRangeBold(1, 1, fG7.griglia().rows() - 1, 2, true);
}

bool mostraStatisticaFormula(const ContestoAnalisi &x, const Grid &FgY, int r, Grid &Fg1,
                             RiepilogoEsiti &FgSt1)
{
    const FormulaElenco f = leggiFormula(FgY, r);
    // Nothing is written when the row is not a valid formula or there are no cycles; the caller
    // learns this from the false result.
    if (!f.valida || x.numeroCicli == 0) return false;
    const std::vector<EsitoCiclo> esiti =
        valutaFormula(x.archivio, leggiTabellaCicli(x.FgX), f, x.numeroColpi, x.limite);
    scriviDettaglioCicli(Fg1, x.FgX, f, esiti, true);
    // The summary takes its positives from FgY's P2 text, not from the outcomes just computed.
    scriviRiepilogoStatistica(FgSt1, x.numeroCicli, FgY.textMatrix(r, ElP2));
    return true;
}

void accoppiaElenco(const ContestoAnalisi &x, const Grid &FgY, Grid &FgC,
                    const std::function<void(int)> &massimo, const std::function<void(int)> &valore)
{
    const std::vector<Ciclo> cicli = leggiTabellaCicli(x.FgX);
    std::vector<FormulaValutata> formule;
    for (int r = 1; r < FgY.rows(); ++r) {
        const FormulaElenco f = leggiFormula(FgY, r);
        // Invalid rows are skipped, but each formula keeps its FgY row as riga, so the pair table
        // names rows of the list.
        if (f.valida) formule.push_back({r, valutaFormula(x.archivio, cicli, f, x.numeroColpi, x.limite)});
    }
    // The bar follows the formulas that are paired, never beyond its maximum.
    if (massimo) massimo(std::max(int(formule.size()) - 1, 1));
    scriviTabellaCoppie(FgC, accoppiaFormule(formule, valore));
}

bool dettaglioCoppia(const ContestoAnalisi &x, const Grid &FgY, int i, int j, Grid &Fg1, Grid &Fg3)
{
    const FormulaElenco f1 = leggiFormula(FgY, i), f2 = leggiFormula(FgY, j);
    if (!f1.valida || !f2.valida) return false;
    const std::vector<Ciclo> cicli = leggiTabellaCicli(x.FgX);
    const FormulaEsiti prima{f1, valutaFormula(x.archivio, cicli, f1, x.numeroColpi, x.limite)};
    const FormulaEsiti seconda{f2, valutaFormula(x.archivio, cicli, f2, x.numeroColpi, x.limite)};
    // Fg1 gets the first formula's cycles without the statistic colours, while Fg3 holds both
    // formulas side by side.
    scriviDettaglioCicli(Fg1, x.FgX, f1, prima.esiti, false);
    affiancaFormule(Fg3, x.FgX, prima, seconda);
    return true;
}

void preparaUltimeNegative(Grid &FgY)
{
    // Paints every list row's R1 cell ColoreGialloMedio; evidenziaUltimeNegative only turns cells
    // RossoPuro and never back.
    if (FgY.rows() > 1) FgY.setRangeBackColor(1, ElR1, FgY.rows() - 1, ElR1, ColoreGialloMedio);
}

std::optional<int> evidenziaUltimeNegative(const ContestoAnalisi &x, Grid &FgY, int n, Grid &Fg1,
                                           RiepilogoEsiti &FgSt1)
{
    const std::vector<Ciclo> cicli = leggiTabellaCicli(x.FgX);
    std::optional<int> ultima;
    Grid::Batch batch(FgY);
    for (int r = 1; r < FgY.rows(); ++r) {
        const FormulaElenco f = leggiFormula(FgY, r);
        if (!f.valida) continue;
        // Only formulas for which ultimeNegative holds with n turn RossoPuro; the other cells keep
        // their colour.
        if (ultimeNegative(valutaFormula(x.archivio, cicli, f, x.numeroColpi, x.limite), n))
            FgY.setCellBackColor(r, ElR1, RossoPuro);
        // ultima ends as the last valid row, whether flagged or not.
        ultima = r;
    }
    // Only the last formula's statistics stay on view: they are drawn once, at the end.
    if (ultima) mostraStatisticaFormula(x, FgY, *ultima, Fg1, FgSt1);
    return ultima;
}

std::optional<int> leggiNumeroNegative(const std::optional<QString> &risposta)
{
    if (!risposta) return std::nullopt;
    bool ok = false;
    const double v = risposta->trimmed().toDouble(&ok);
    // Accepts text that parses to a finite number within half a unit of -32768..32767. A cancelled
    // dialog, "abc" or "40000" all give nullopt.
    if (!ok || !std::isfinite(v) || v < -32768.5 || v > 32767.5) return std::nullopt;
    const int n = interoPari(v);
    // Checked again after rounding, so only values in -32768..32767 are returned.
    if (n < -32768 || n > 32767) return std::nullopt;
    return n;
}

void evidenziaFormula(Grid &FgE, Grid &FgTr, const Grid &FgY, int r)
{
    const FormulaElenco f = leggiFormula(FgY, r);
    if (!f.valida) return;
    // The 11 x 5 data cells are whitened first, so only this formula's cell stays green.
    FgE.setRangeBackColor(1, 1, 11, 5, Bianco);
    // Row 0 is the header, hence wheel + 1. E.g. wheel 0 and position 3 mark cell (1, 3), whose
    // value svolgiFormula takes as the number.
    const int riga = f.formula.ruotaRilevazione + 1, colonna = f.formula.posizione;
    FgE.setCellBackColor(riga, colonna, VerdePuro);
    const FormulaSvolta s =
        svolgiFormula(FgY.textMatrix(r, ElOp)[0], intero(FgE, riga, colonna), f.formula.valore);
    const QString valori[] = {s.numero, s.operazione, s.fisso, s.formula, s.risultato};
    for (int i = 0; i < 5; ++i) FgTr.setTextMatrix(i + 1, 1, valori[i]);
}

void spostaNelControllo(Grid &Fg13, const Grid &FgY, int r, bool svuotaPrima)
{
    // A full list is left untouched. The check comes before svuotaPrima, so a refused add never
    // clears the list.
    if (Fg13.rows() - 1 >= MassimoRigheControllo) return;
    if (!leggiFormula(FgY, r).valida) return;
    if (svuotaPrima) Fg13.setRows(1);
    const QString formula = FgY.textMatrix(r, ElNumero);
    // A formula already present, matched by its number text, is not added twice.
    for (int k = 1; k < Fg13.rows(); ++k)
        if (Fg13.textMatrix(k, 0) == formula) return;
    const int k = Fg13.rows();
    Fg13.setRows(k + 1);
    Fg13.setRowHeight(k, AltezzaRigaControllo);
    // Columns 0..6 of Fg13 take the formula number, the ambata, the three companions, R2 and the
    // play wheel, the order in which leggiElencoControllo reads them back.
    const int colonne[] = {ElNumero, ElAAA, ElAB1, ElAB2, ElABQ, ElR2, ElRuotaGioco};
    for (int c = 0; c < 7; ++c) Fg13.setTextMatrix(k, c, FgY.textMatrix(r, colonne[c]));
}

std::vector<RigaControllo> leggiElencoControllo(const Grid &Fg13)
{
    std::vector<RigaControllo> elenco;
    for (int k = 1; k < Fg13.rows(); ++k)
        elenco.push_back({Fg13.textMatrix(k, 0), intero(Fg13, k, 1), intero(Fg13, k, 2),
                          intero(Fg13, k, 3), intero(Fg13, k, 4), Fg13.textMatrix(k, 5),
                          intero(Fg13, k, 6)});
    return elenco;
}

void scriviRiscontri(Grid &FgUU, const std::vector<Riscontro> &righe)
{
    Grid::Batch batch(FgUU);
    righeNuove(FgUU, int(righe.size()));
    for (int k = 1; k < FgUU.rows(); ++k) {
        const Riscontro &x = righe[k - 1];
        FgUU.setTextMatrix(k, 0, x.formula);
        FgUU.setTextMatrix(k, 1, numero(x.colpo));
        FgUU.setTextMatrix(k, 2, numero(x.estrazione));
        FgUU.setTextMatrix(k, 3, x.data);
        FgUU.setTextMatrix(k, 4, SigleRuote[x.ruota]);
        for (int p = 0; p < 5; ++p) {
            FgUU.setTextMatrix(k, 5 + p, numero(x.numeri[p]));
            // Only the numbers that carry a colour get a background; the rest keep the grid's.
            if (x.colori[p]) FgUU.setCellBackColor(k, 5 + p, *x.colori[p]);
        }
    }
}

void scriviRitardiAmbate(Grid &FgRit, const Grid &FgY)
{
    std::vector<FormulaRitardo> formule;
    // An ambata that never came out on its wheel has no delay: it is not counted as a delay of 0.
    for (int r = 1; r < FgY.rows(); ++r)
        if (leggiFormula(FgY, r).valida && haTesto(FgY, r, ElRitardo))
            formule.push_back({intero(FgY, r, ElRitardo), intero(FgY, r, ElRuotaGioco)});
    const std::vector<RitardoRuota> righe = contaRitardi(formule);
    Grid::Batch batch(FgRit);
    righeNuove(FgRit, int(righe.size()));
    for (int k = 1; k < FgRit.rows(); ++k) {
        const RitardoRuota &x = righe[k - 1];
        FgRit.setTextMatrix(k, 1, SigleRuote[x.ruota]);
        FgRit.setTextMatrix(k, 2, numero(x.ritardo));
        FgRit.setTextMatrix(k, 3, numero(x.quante));
    }
}

void scriviUltimePresenze(Grid &FgPres, Grid &FgY, const Presenze &presenze)
{
    Grid::Batch batchElenco(FgY);
    Grid::Batch batch(FgPres);
    const int righeElenco = FgY.rows() - 1;
    if (righeElenco > 0) {
        // The UP column is cleared first, so a row whose ambata no longer has presences ends blank
        // and white.
        FgY.setRangeText(1, ElUP, righeElenco, ElUP, QString());
        FgY.setRangeBackColor(1, ElUP, righeElenco, ElUP, Bianco);
    }
    // Row n holds number n for n = 1..90, and presenze is indexed by number, then by wheel.
    righeNuove(FgPres, 90);
    for (int n = 1; n <= 90; ++n) {
        FgPres.setTextMatrix(n, 0, numero(n));
        for (int w = 0; w < NumeroRuote; ++w) {
            const int conta = presenze[n][w];
            // A count of 0 leaves the cell empty and uncoloured; colorePresenze is only read for
            // counts above 0.
            if (conta == 0) continue;
            FgPres.setTextMatrix(n, w + 1, numero(conta));
            FgPres.setCellBackColor(n, w + 1, *colorePresenze(conta));
        }
    }
    FgPres.setRangeBold(1, 0, 90, 0, true);
    for (int r = 1; r <= righeElenco; ++r) {
        if (!leggiFormula(FgY, r).valida) continue;
        const int a = intero(FgY, r, ElAAA), w = intero(FgY, r, ElRuotaGioco);
        // Ambatas outside 1..90 are skipped before presenze is indexed with them.
        if (a < 1 || a > 90 || presenze[a][w] == 0) continue;
        FgY.setTextMatrix(r, ElUP, numero(presenze[a][w]));
        FgY.setCellBackColor(r, ElUP, *colorePresenze(presenze[a][w]));
    }
}

void filtraNumeriAmbata(Grid &FgPres, const Grid &FgY)
{
    std::array<bool, 100> segnati{};
    for (int r = 1; r < FgY.rows(); ++r) {
        const int n = intero(FgY, r, ElAB1);
        // Marks the numbers in the ElAB1 column of valid rows. The array has room past 90, but
        // only 1..90 are ever set.
        if (leggiFormula(FgY, r).valida && n >= 1 && n <= 90) segnati[n] = true;
    }
    for (int k = 1; k < FgPres.rows(); ++k) {
        const int n = intero(FgPres, k, 0);
        // Every row whose number is not marked, or lies outside 1..90, is hidden, and marked rows
        // are shown again.
        FgPres.setRowHidden(k, !(n >= 1 && n <= 90 && segnati[n]));
    }
}

void scriviUltimiRitardi(Grid &Fg5R, const std::array<UltimiRitardiNumero, 91> &ritardi)
{
    Grid::Batch batch(Fg5R);
    righeNuove(Fg5R, 90);
    for (int n = 1; n <= 90; ++n) {
        // ritardi is indexed by number, so entry 0 is never read.
        const UltimiRitardiNumero &x = ritardi[n];
        Fg5R.setTextMatrix(n, 0, numero(n));
        for (int k = 0; k < x.trovati; ++k) {
            Fg5R.setTextMatrix(n, k + 1, numero(x.ritardi[k]));
            // A delay with piuRuote set is shown red and bold.
            if (!x.piuRuote[k]) continue;
            Fg5R.setCellForeColor(n, k + 1, RossoPuro);
            Fg5R.setCellBold(n, k + 1, true);
        }
        Fg5R.setTextMatrix(n, 6, formatta(x.media(), "##0.0"));
        Fg5R.setTextMatrix(n, 7, numero(x.ne()));
        Fg5R.setTextMatrix(n, 8, formatta(x.ic(), "##0.0"));
    }
    Fg5R.setRangeBold(1, 0, 90, 0, true);
    // Columns 1..5 are yellow on every row, whether filled or not.
    Fg5R.setRangeBackColor(1, 1, 90, 5, ColoreGialloChiaro);
    Fg5R.setRangeBackColor(1, 7, 90, 7, ColoreVerdeChiaro);
    Fg5R.setRangeForeColor(1, 6, 90, 6, BluPuro);
    Fg5R.setRangeForeColor(1, 8, 90, 8, RossoPuro);
}

} // namespace rotondario
