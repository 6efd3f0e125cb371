/*
 * Searches for the formulas that hit most of a set of past cycles and works out what each one
 * plays. A formula takes the number at one position of a cycle's detection draw on its detection
 * wheel, combines it with a value by one of six operations, and plays the result on its play wheel
 * for a window of draws after the cycle. cercaFormule runs the steps in order: cycles, ranked
 * search on the ambata alone, companions, counts with companions, forecast table, delays.
 */
#include "analysis/rotondario/RicercaFormule.h"
#include "core/Tabelle.h"
#include <algorithm>
#include <bit>
#include <climits>

namespace rotondario {

// The first character of each name is the operation's sign in the formula list; segnoOperazione
// and indiceOperazione map between that sign and the index.
const std::array<QString, NumeroOperazioni> NomiOperazioni = {
    "+ Somma", "- Sottrae", "X Moltiplica", "F Somma + Figura", "C Somma + Cadenza",
    "V Somma + Vertibile"};

QChar segnoOperazione(int operazione)
{
    return (operazione >= 0 && operazione < NumeroOperazioni) ? NomiOperazioni[operazione][0]
                                                              : QChar();
}

int indiceOperazione(QChar segno)
{
    for (int o = 0; o < NumeroOperazioni; ++o)
        if (NomiOperazioni[o][0] == segno) return o;
    return -1;
}

int applicaOperazione(int operazione, int n, int v)
{
    // A detection number of 0 or out of range gives 0, which callers read as no number to play.
    if (n < 1 || n > 90) return 0;
    int r = 0;
    switch (operazione) {
    case 0: r = (n + v) % 90; break;
    case 1: r = n > v ? n - v : v - n; break;
    case 2: r = (n * v) % 90; break;
    case 3: r = (n + v + FiguraNumero[n]) % 90; break;
    case 4: r = (n + v + CadenzaNumero[n]) % 90; break;
    case 5: r = (n + v + VertibileNumero[n]) % 90; break;
    default: return 0;
    }
    // Results stay in 1..90 because a remainder or difference of 0 becomes 90: 50 + 60 gives 20,
    // 45 + 45 gives 90, 30 - 30 gives 90.
    return r == 0 ? 90 : r;
}

std::vector<Ciclo> costruisciCicli(int riferimento, int durata, int considera, int numeroCicli)
{
    std::vector<Ciclo> cicli;
    if (durata < 1) return cicli;
    // The detection draw must fall inside its cycle, so considera is held to 1..durata.
    considera = std::clamp(considera, 1, durata);
    // Cycles run back from the reference, each durata draws long: reference 100, durata 10 and
    // considera 3 give cycle 1 as draws 91..100 with detection draw 93 and play from 101, cycle 2
    // as 81..90 with detection 83 and play from 91.
    for (int fine = riferimento, j = 1; j <= numeroCicli; fine -= durata, ++j) {
        const int inizio = fine - durata + 1;
        if (inizio < 1) break;   // older cycles would begin even earlier
        cicli.push_back({j, inizio, fine, inizio - 1 + considera, fine + 1});
    }
    return cicli;
}

int risultatoFormula(const ArchivioEstrazioni &a, const Formula &f, const Ciclo &c)
{
    return applicaOperazione(f.operazione, a.numero(c.considera, f.ruotaRilevazione, f.posizione),
                             f.valore);
}

QString NumeriUsciti::testo() const
{
    QString t;
    for (int i = 0; i < quanti; ++i) t += ' ' + QString::number(numeri[i]);
    return t;
}

namespace {

// The drawn numbers of (draw, wheel) that belong to a set, in drawn order.
NumeriUsciti numeriNelInsieme(const ArchivioEstrazioni &a, int estrazione, int ruota, Maschera90 insieme)
{
    NumeriUsciti u;
    for (int pos = 1; pos <= 5; ++pos) {
        const int n = a.numero(estrazione, ruota, pos);
        if (insieme & bitNumero(n)) u.numeri[u.quanti++] = n;
    }
    return u;
}

} // namespace

EsitoCiclo valutaCiclo(const ArchivioEstrazioni &a, const Ciclo &c, const Formula &f,
                       const Compagni &compagni, int numeroColpi, int limite)
{
    EsitoCiclo e;
    e.valore = risultatoFormula(a, f, c);
    if (e.valore == 0) return e;   // no number to play in this cycle
    const Maschera90 ambata = bitNumero(e.valore);
    const Maschera90 ambo1 = ambata | bitNumero(compagni[0]);
    const Maschera90 ambo2 = ambata | bitNumero(compagni[1]);
    const Maschera90 quartina = ambo1 | ambo2 | bitNumero(compagni[2]);
    // numeroColpi draws from the start of play, never past limite: start 101, 5 colpi and limite
    // 103 test draws 101..103.
    const int ultima = std::min(c.inizioGioco + numeroColpi - 1, limite);
    for (int k = c.inizioGioco; k <= ultima; ++k) {
        const Maschera90 m = a.maschera(k, f.ruotaGioco);
        const bool esceAmbata = (m & ambata) != 0;
        // An ambo needs both its numbers in one draw; the quartina needs any two of its four.
        const bool esceAmbo1 = contaBit(m & ambo1) == 2;
        const bool esceAmbo2 = contaBit(m & ambo2) == 2;
        const bool esceQuartina = contaBit(m & quartina) >= 2;
        // Only the first draw with any hit is recorded; later draws in the window are not looked
        // at.
        if (!esceAmbata && !esceAmbo1 && !esceAmbo2 && !esceQuartina) continue;
        e.colpo = k - c.inizioGioco + 1;
        e.estrazione = k;
        e.ambata = esceAmbata;
        if (esceAmbo1) e.ambo1 = numeriNelInsieme(a, k, f.ruotaGioco, ambo1);
        if (esceAmbo2) e.ambo2 = numeriNelInsieme(a, k, f.ruotaGioco, ambo2);
        if (esceQuartina) e.quartina = numeriNelInsieme(a, k, f.ruotaGioco, quartina);
        break;
    }
    return e;
}

bool ParametriRicerca::haRuote() const
{
    auto una = [](const std::array<bool, NumeroRuote> &r) {
        return std::find(r.begin(), r.end(), true) != r.end();
    };
    return una(ruoteRilevazione) && una(ruoteGioco);
}

int ParametriRicerca::limiteGioco(const ArchivioEstrazioni &a) const
{
    return stopRiferimento ? riferimento : a.numeroEstrazioni();
}

std::vector<RigaElenco> cercaMiglioriFormule(const ArchivioEstrazioni &a, const ParametriRicerca &p,
                                             const std::vector<Ciclo> &cicli,
                                             const std::function<void(int)> &avanzamento)
{
    const int nc = int(cicli.size());
    const int limite = p.limiteGioco(a);

    // Per cycle and play wheel, every number that came out in the tested draws of the play window:
    // a formula's cycle is positive when its result is in that mask.
    std::vector<std::array<Maschera90, NumeroRuote>> finestra(nc);
    // Per cycle, detection wheel and position, the number drawn in the detection draw.
    std::vector<std::array<std::array<int, 5>, NumeroRuote>> rilevati(nc);
    // Computed once, so the search over 90 values, wheels and positions only does lookups and mask
    // tests; the window bounds are those of valutaCiclo.
    for (int j = 0; j < nc; ++j) {
        const Ciclo &c = cicli[j];
        const int ultima = std::min(c.inizioGioco + p.numeroColpi - 1, limite);
        for (int g = 0; g < NumeroRuote; ++g) {
            Maschera90 m = 0;
            for (int k = c.inizioGioco; k <= ultima; ++k) m |= a.maschera(k, g);
            finestra[j][g] = m;
            for (int pos = 1; pos <= 5; ++pos) rilevati[j][g][pos - 1] = a.numero(c.considera, g, pos);
        }
    }

    const int elenco = std::max(p.elenco, 0);
    std::vector<RigaElenco> lista;   // best first; equal counts in order of entry
    lista.reserve(elenco + 1);
    std::vector<int> risultati(nc);
    for (int v = 0; v <= 89; ++v) {
        if (avanzamento) avanzamento(v);
        for (int d = 0; d < NumeroRuote; ++d) {
            if (!p.ruoteRilevazione[d]) continue;
            for (int pos = 1; pos <= 5; ++pos) {
                for (int j = 0; j < nc; ++j)
                    risultati[j] = applicaOperazione(p.operazione, rilevati[j][d][pos - 1], v);
                for (int g = 0; g < NumeroRuote; ++g) {
                    if (!p.ruoteGioco[g]) continue;
                    int positivi = 0;
                    for (int j = 0; j < nc; ++j)
                        positivi += (finestra[j][g] & bitNumero(risultati[j])) != 0;
                    // The last slot is the entry point: a count equal to it replaces it.
                    const bool pieno = int(lista.size()) == elenco;
                    if (elenco == 0 || (pieno && positivi < lista.back().positivi)) continue;
                    if (pieno) lista.pop_back();
                    RigaElenco r;
                    r.formula = {d, pos, v, p.operazione, g};
                    r.positivi = positivi;
                    // After all rows with an equal or greater count: the stable descending sort.
                    auto dove = std::upper_bound(
                        lista.begin(), lista.end(), positivi,
                        [](int conta, const RigaElenco &x) { return conta > x.positivi; });
                    lista.insert(dove, r);
                }
            }
        }
    }
    for (int i = 0; i < int(lista.size()); ++i) lista[i].numero = i + 1;
    return lista;
}

void calcolaPrevisioni(const ArchivioEstrazioni &a, const ParametriRicerca &p,
                       const std::vector<Ciclo> &cicli, std::vector<RigaElenco> &formule)
{
    const int limite = p.limiteGioco(a);
    for (RigaElenco &r : formule) {
        // Per number, how many positive cycles had it come out beside the ambata in the draw
        // found.
        std::array<int, 91> conta{};
        for (const Ciclo &c : cicli) {
            // Evaluated with empty companions; every other number of the play wheel in the draw
            // found is counted.
            const EsitoCiclo e = valutaCiclo(a, c, r.formula, {}, p.numeroColpi, limite);
            if (!e.positivo()) continue;
            for (int pos = 1; pos <= 5; ++pos) {
                const int n = a.numero(e.estrazione, r.formula.ruotaGioco, pos);
                if (n != e.valore) ++conta[n];
            }
        }
        // Numbers by count, most first; equal counts keep the smaller number first.
        std::array<int, 90> ordine;
        for (int n = 1; n <= 90; ++n) ordine[n - 1] = n;
        // Stable, so equal counts keep ascending order and the three most frequent numbers come
        // first, the smallest number winning ties.
        std::stable_sort(ordine.begin(), ordine.end(),
                         [&](int x, int y) { return conta[x] > conta[y]; });
        // The ambata to play is the formula's result in cycle 1, whose end is the reference draw.
        r.ambata = cicli.empty() ? 0 : risultatoFormula(a, r.formula, cicli.front());
        // A companion equal to the ambata becomes 0, an empty forecast cell.
        for (int i = 0; i < 3; ++i) r.compagni[i] = ordine[i] == r.ambata ? 0 : ordine[i];
    }
}

void contaPositiviEstesi(const ArchivioEstrazioni &a, const ParametriRicerca &p,
                         const std::vector<Ciclo> &cicli, std::vector<RigaElenco> &formule)
{
    const int limite = p.limiteGioco(a);
    for (RigaElenco &r : formule) {
        r.positiviEstesi = 0;
        for (const Ciclo &c : cicli)
            r.positiviEstesi += valutaCiclo(a, c, r.formula, r.compagni, p.numeroColpi, limite).positivo();
    }
}

std::vector<RigaPrevisione> compilaTabellaPrevisioni(const std::vector<RigaElenco> &formule)
{
    std::array<std::array<int, NumeroRuote>, 91> conta{};
    // Formulas per ambata and play wheel; an ambata of 0 lands in row 0, which the table loop
    // never reads.
    for (const RigaElenco &r : formule) ++conta[r.ambata][r.formula.ruotaGioco];
    std::vector<RigaPrevisione> tabella;
    for (int n = 1; n <= 90; ++n)
        for (int w = 0; w < NumeroRuote; ++w)
            if (conta[n][w] > 0) tabella.push_back({w, n, conta[n][w], 0});
    // Most formulas first; being stable, ties stay in order of number, then wheel.
    std::stable_sort(tabella.begin(), tabella.end(),
                     [](const RigaPrevisione &x, const RigaPrevisione &y) { return x.formule > y.formule; });
    return tabella;
}

void calcolaRitardi(const ArchivioEstrazioni &a, const ParametriRicerca &p, std::vector<RigaElenco> &formule)
{
    const int rif = p.riferimento;
    for (RigaElenco &r : formule) {
        const int g = r.formula.ruotaGioco;
        const std::array<int, 4> previsione = {r.ambata, r.compagni[0], r.compagni[1], r.compagni[2]};
        r.sommaRitardi = 0;
        for (int i = 0; i < 4; ++i) {
            // -1 means the cell is empty or the number never came out on the play wheel from the
            // reference back to draw 1.
            r.ritardi[i] = -1;
            if (previsione[i] == 0) continue;
            for (int d = rif; d >= 1; --d) {
                if (a.uscito(d, g, previsione[i])) {
                    r.ritardi[i] = rif - d;
                    break;
                }
            }
            r.sommaRitardi += std::max(r.ritardi[i], 0);
        }

        // The first draw after the reference in which the ambata, or two numbers of the forecast,
        // came out; its forecast numbers are marked. "Stop riferimento" plays no part here.
        r.uscitoDopo = {};
        // With the reference at the archive's end there is no later draw to look at.
        if (rif == a.numeroEstrazioni()) continue;
        Maschera90 tutti = 0;
        for (int x : previsione) tutti |= bitNumero(x);
        const int ultima = std::min(rif + p.numeroColpi, a.numeroEstrazioni());
        for (int k = rif + 1; k <= ultima; ++k) {
            const Maschera90 m = a.maschera(k, g);
            // A hit is the ambata, or at least two of the four forecast numbers, in one draw.
            if ((m & bitNumero(r.ambata)) == 0 && contaBit(m & tutti) < 2) continue;
            for (int i = 0; i < 4; ++i) r.uscitoDopo[i] = (m & bitNumero(previsione[i])) != 0;
            break;
        }
    }
}

RisultatoRicerca cercaFormule(const ArchivioEstrazioni &a, const ParametriRicerca &p,
                              const std::function<void(int)> &avanzamento)
{
    RisultatoRicerca ris;
    ris.cicli = costruisciCicli(p.riferimento, p.durata, p.considera, p.numeroCicli);
    // Without a detection and a play wheel only the cycles come back; the formula list stays
    // empty.
    ris.ruoteScelte = p.haRuote();
    if (!ris.ruoteScelte) return ris;

    ris.formule = cercaMiglioriFormule(a, p, ris.cicli, avanzamento);
    // calcolaPrevisioni must come first: the next three steps read the ambata and companions it
    // stores.
    calcolaPrevisioni(a, p, ris.cicli, ris.formule);
    contaPositiviEstesi(a, p, ris.cicli, ris.formule);
    ris.previsioni = compilaTabellaPrevisioni(ris.formule);
    calcolaRitardi(a, p, ris.formule);

    // "Rit": the ambata's delay from the first formula, in rank order, that gives the row.
    for (RigaPrevisione &t : ris.previsioni) {
        for (const RigaElenco &r : ris.formule) {
            if (r.ambata == t.numero && r.formula.ruotaGioco == t.ruota) {
                t.ritardo = std::max(r.ritardi[0], 0);
                break;
            }
        }
    }
    if (p.ritardoAmbata) {
        // Smallest delay first; an ambata never drawn up to the reference has no delay: last.
        auto chiave = [](const RigaElenco &r) { return r.ritardi[0] < 0 ? INT_MAX : r.ritardi[0]; };
        // Stable, so formulas with equal delay keep their rank order.
        std::stable_sort(ris.formule.begin(), ris.formule.end(),
                         [&](const RigaElenco &x, const RigaElenco &y) { return chiave(x) < chiave(y); });
    }
    return ris;
}

} // namespace rotondario
