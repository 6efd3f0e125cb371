/*
 * Turns the five numbers of a month-end draw into a cinquina by one of three recipes, then tests
 * each play. calcolaMetodo1, calcolaMetodo2 and calcolaMetodo3 build one case's working from its
 * numbers and the month of the draw's date; method 3 also needs a table of delays. The elabora
 * functions run a recipe over every case in the order given and pass each play through
 * verificaCinquina. They keep in `ultimo` the working of the last case processed. Method 3 takes
 * its delays from ritardiAiCasi in one forward sweep, so its `casi` must ascend, while
 * ritardiAlCaso serves a single case by scanning backward.
 */
#include "analysis/quadratomaltese/CinquineFineMese.h"
#include "core/Formato.h"
#include <algorithm>

namespace quadratomaltese {

namespace {

NumeriRuota numeriDi(const ArchivioEstrazioni &a, int d, int ruota)
{
    NumeriRuota n{};
    // Index k holds position k + 1, so n[0] is the first number drawn on the wheel.
    for (int p = 1; p <= 5; ++p) n[p - 1] = a.numero(d, ruota, p);
    return n;
}

// The decimal places of the calculator mode's format mask.
const QString TrentaquattroZeri(34, '0');

} // namespace

CasoFineMese verificaCinquina(const ArchivioEstrazioni &a, int d, int ruota, const NumeriRuota &numeri,
                              const Cinquina &giocata, int colpi)
{
    CasoFineMese c;
    c.estrazione = d;
    c.ruota = ruota;
    c.numeri = numeri;
    c.giocata = togliRipetuti(giocata);
    // The play loses its repeats before its mask is built, so no number can count twice; 2 is the
    // least number of hits that counts.
    c.esito = verificaGioco(a, d, ruota, maschera(c.giocata), colpi, 2);
    return c;
}

int meseDiData(const QString &data)
{
    // Index 3 and length 2 take "MM" out of "DD/MM/YYYY"; a text that is not a number there gives
    // 0.
    return data.mid(3, 2).toInt();
}

int moltiplicatoreMese(int mese)
{
    return 2 * mese;
}

int divisoreMese(int mese)
{
    // For March the multiplier is 6 and the divisor 2 * 4 = 8; for December 13 becomes January, so
    // the divisor is 2.
    const int prossimo = mese + 1;
    return 2 * (prossimo == 13 ? 1 : prossimo);
}

int complemento90(int n)
{
    // For example 25 gives 65, 90 gives 90 rather than 0, and 0 gives 90.
    return n == 90 ? 90 : 90 - n;
}

// ---- Method 1 ----

QString scriviQuotiente(double quotiente, int cifre, bool calcolatrice)
{
    // In calculator mode the cut counts the integer digits and the point as well, and no rounding
    // happens at the cut.
    if (calcolatrice) return formatta(quotiente, "####." + TrentaquattroZeri).left(cifre);
    return formatta(quotiente, "###." + TrentaquattroZeri.left(cifre));
}

int numeroDaQuotiente(const QString &scritto)
{
    // The digits after the point are summed one by one, and a text without a point adds nothing.
    // For example "48.75" gives 48 + 7 + 5 = 60.
    int somma = 0;
    const int punto = int(scritto.indexOf('.'));
    if (punto >= 0)
        for (QChar c : scritto.mid(punto + 1))
            if (c.isDigit()) somma += c.digitValue();
    return riduci90(parteInteraDaTesto(scritto) + somma);
}

LavoroMetodo1 calcolaMetodo1(const NumeriRuota &numeri, int mese, int cifre, bool calcolatrice)
{
    LavoroMetodo1 l;
    l.numeri = numeri;
    l.moltiplicatore = moltiplicatoreMese(mese);
    l.divisore = divisoreMese(mese);
    // For example 25 in March with Cifre 2 and fixed decimals: complement 65, product 65 * 6 =
    // 390, quotient 390 / 8 = "48.75", play 48 + 12 = 60.
    for (int k = 0; k < 5; ++k) {
        l.complementi[k] = complemento90(numeri[k]);
        l.prodotti[k] = l.complementi[k] * l.moltiplicatore;
        l.risultati[k] = scriviQuotiente(double(l.prodotti[k]) / l.divisore, cifre, calcolatrice);
        l.giocata[k] = numeroDaQuotiente(l.risultati[k]);
    }
    return l;
}

// ---- Method 2 ----

LavoroMetodo2 calcolaMetodo2(const NumeriRuota &numeri, int mese)
{
    LavoroMetodo2 l;
    l.numeri = numeri;
    l.moltiplicatore = moltiplicatoreMese(mese);
    l.divisore = divisoreMese(mese);
    for (int k = 0; k < 5; ++k) {
        const int n = numeri[k], c = complemento90(n);
        l.complementi[k] = c;
        // The difference is 0 only for 45 and for 90, whose complements are themselves; it then
        // reads as 90.
        const int differenza = n <= c ? c - n : n - c;
        l.differenze[k] = differenza == 0 ? 90 : differenza;
        l.prodotti[k] = l.differenze[k] * l.moltiplicatore;
        l.divisioni[k] = formatta(double(l.prodotti[k]) / l.divisore, "####.00");
        // The last two characters are the decimals, read as one number. For example 10 in March:
        // complement 80, difference 70, 420 / 8 = "52.50", then 52 + 50 = 102, reduced.
        l.giocata[k] = riduci90(parteInteraDaTesto(l.divisioni[k]) + l.divisioni[k].right(2).toInt());
    }
    return l;
}

// ---- Method 3 ----

std::optional<Disposizione> leggiDisposizione(const QString &testo)
{
    if (testo.size() != 9) return std::nullopt;
    Disposizione d{};
    int visti = 0;
    for (int k = 0; k < 5; ++k) {
        const int p = testo[2 * k].digitValue();
        // `visti` keeps one bit per position already seen, so a repeated position fails.
        // digitValue gives -1 for a non-digit, which the range test rejects.
        if (p < 1 || p > 5 || (visti & (1 << p)) || (k < 4 && testo[2 * k + 1] != '-'))
            return std::nullopt;
        visti |= 1 << p;
        d[k] = p;
    }
    return d;
}

TabellaRitardi ritardiAlCaso(const ArchivioEstrazioni &a, int D, int ruota)
{
    TabellaRitardi r;
    r.fill(-1);
    Maschera90 trovati = 0;
    // Bits 1..90 set and bit 0 clear, so the scan stops once every number has been met.
    const Maschera90 tutti = ((Maschera90(1) << 91) - 1) & ~Maschera90(1);
    // When D lies beyond the archive, the scan starts at its last draw, but delays still count
    // from D.
    for (int j = std::min(D, a.numeroEstrazioni()); j >= 1 && trovati != tutti; --j) {
        // Only numbers not met in a newer draw take a delay, so each number keeps its latest
        // presence; numbers never met stay -1.
        const Maschera90 nuovi = a.maschera(j, ruota) & ~trovati;
        if (!nuovi) continue;
        for (int p = 1; p <= 5; ++p) {
            const int n = a.numero(j, ruota, p);
            if (nuovi & bitNumero(n)) r[n] = D - j;
        }
        trovati |= nuovi;
    }
    return r;
}

std::vector<TabellaRitardi> ritardiAiCasi(const ArchivioEstrazioni &a, const std::vector<int> &casi,
                                          int ruota)
{
    std::vector<TabellaRitardi> tabelle(casi.size());
    std::array<int, 91> ultima{};   // the latest draw of each number so far; 0: none yet
    int j = 1;
    for (size_t k = 0; k < casi.size(); ++k) {
        const int D = casi[k];
        // `j` is never rewound, so each case reads only the draws after the previous case. With
        // ascending `casi` this leaves `ultima` holding the latest draw up to D.
        for (; j <= D && j <= a.numeroEstrazioni(); ++j)
            for (int p = 1; p <= 5; ++p)
                if (const int n = a.numero(j, ruota, p)) ultima[n] = j;
        TabellaRitardi &t = tabelle[k];
        t[0] = -1;
        for (int n = 1; n <= 90; ++n) t[n] = ultima[n] ? D - ultima[n] : -1;
    }
    return tabelle;
}

LavoroMetodo3 calcolaMetodo3(const NumeriRuota &numeri, const Disposizione &disposizione,
                             const TabellaRitardi &ritardi)
{
    LavoroMetodo3 l;
    // Position disposizione[k], from 1 to 5, goes to column k.
    for (int k = 0; k < 5; ++k) l.disposti[k] = numeri[disposizione[k] - 1];
    for (int j = 0; j < 5; ++j) l.specchio[j] = l.disposti[4 - j];
    // Column c adds disposti[c] and disposti[4 - c]. So column 4 always repeats column 0's sum and
    // column 3 repeats column 1's, while the middle column doubles its own number.
    for (int c = 0; c < 5; ++c) l.somme[c] = riduci90(l.disposti[c] + l.specchio[c]);

    for (int c = 0; c < 5; ++c) {
        TabellaCandidati &t = l.candidati[c];
        t.quante = 10;
        for (int i = 0; i < 10; ++i) {
            // m runs 9, 18, ..., 90, which gives the ten numbers of the sum's figure.
            const int m = 9 * (i + 1);
            const int x = riduci90(l.somme[c] + m);
            t.righe[i] = {m, x, ritardi[x]};
        }
        // Most delayed first; a number never drawn reads as a delay of 0; ties keep m's order.
        std::stable_sort(t.righe.begin(), t.righe.end(), [](const Candidato &p, const Candidato &q) {
            return std::max(p.ritardo, 0) > std::max(q.ritardo, 0);
        });
    }
    // The k-th column carrying the same sum takes the k-th most delayed number of its figure.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 5; ++b)
            if (l.somme[b] == l.somme[a]) {
                l.ripetuta[b] = true;
                TabellaCandidati &t = l.candidati[b];
                if (t.quante == 0) continue;
                // The leading row is dropped by shifting the rest up, and the freed last row is
                // blanked. Each earlier column with the same sum moves this column one place down
                // its ranking. For example, 10, 20, 30, 40, 50 laid out in that order give 60 in
                // all five columns, and columns 0..4 then take the 1st to 5th most delayed
                // candidate.
                std::move(t.righe.begin() + 1, t.righe.begin() + t.quante, t.righe.begin());
                t.righe[--t.quante] = Candidato{};
            }
    for (int c = 0; c < 5; ++c) {
        // The multiple of the top row, so the play equals that row's number.
        l.multipli[c] = l.candidati[c].righe[0].multiplo;
        l.giocata[c] = riduci90(l.somme[c] + l.multipli[c]);
    }
    return l;
}

// ---- Whole runs ----

RisultatoFineMese<LavoroMetodo1> elaboraMetodo1(const ArchivioEstrazioni &a, const std::vector<int> &casi,
                                                const ParametriFineMese &p, int cifre,
                                                bool calcolatrice)
{
    RisultatoFineMese<LavoroMetodo1> r;
    r.casi.reserve(casi.size());
    for (int d : casi) {
        const NumeriRuota numeri = numeriDi(a, d, p.ruota);
        // `ultimo` is overwritten for each case and ends with the last one's working; the month
        // comes from the case draw's date.
        r.ultimo = calcolaMetodo1(numeri, meseDiData(a.data(d)), cifre, calcolatrice);
        r.casi.push_back(verificaCinquina(a, d, p.ruota, numeri, r.ultimo.giocata, p.colpi));
    }
    return r;
}

RisultatoFineMese<LavoroMetodo2> elaboraMetodo2(const ArchivioEstrazioni &a, const std::vector<int> &casi,
                                                const ParametriFineMese &p)
{
    RisultatoFineMese<LavoroMetodo2> r;
    r.casi.reserve(casi.size());
    for (int d : casi) {
        const NumeriRuota numeri = numeriDi(a, d, p.ruota);
        r.ultimo = calcolaMetodo2(numeri, meseDiData(a.data(d)));
        r.casi.push_back(verificaCinquina(a, d, p.ruota, numeri, r.ultimo.giocata, p.colpi));
    }
    return r;
}

RisultatoMetodo3 elaboraMetodo3(const ArchivioEstrazioni &a, const std::vector<int> &casi,
                                const ParametriFineMese &p, const Disposizione &disposizione,
                                const std::function<void(int)> &avanzamento)
{
    RisultatoMetodo3 r;
    r.casi.reserve(casi.size());
    // Every case's delay table is built before the loop, in a single sweep that needs `casi`
    // ascending.
    const std::vector<TabellaRitardi> ritardi = ritardiAiCasi(a, casi, p.ruota);
    for (size_t i = 0; i < casi.size(); ++i) {
        // Called before each case is worked, so the last call passes casi.size().
        if (avanzamento) avanzamento(int(i) + 1);
        const int d = casi[i];
        const NumeriRuota numeri = numeriDi(a, d, p.ruota);
        r.ultimo = calcolaMetodo3(numeri, disposizione, ritardi[i]);
        // Only the last case's table stays in the result.
        r.ritardi = ritardi[i];
        r.casi.push_back(verificaCinquina(a, d, p.ruota, numeri, r.ultimo.giocata, p.colpi));
    }
    return r;
}

} // namespace quadratomaltese
