/*
 * Methods 1 and 2 of the month-end cinquina, and their runs over the case list. For each case in
 * order, elaboraMetodo1 or elaboraMetodo2 reads the wheel's five numbers and the month of the
 * draw's date. It derives five numbers from complements and month factors and hands them to
 * verificaCinquina for the test. ultimo is overwritten on every case, so it ends holding the
 * working of the last case.
 */
#include "analysis/quadratomaltese/MetodiFineMese.h"
#include "core/Formato.h"

namespace {

NumeriRuota numeriDi(const Archivio &a, int d, int ruota)
{
    NumeriRuota n{};
    for (int p = 1; p <= 5; ++p) n[p - 1] = a.numero(d, ruota, p);
    return n;
}

const QString TrentaquattroZeri(34, '0');

} // namespace

CasoFineMese verificaCinquina(const Archivio &a, int d, int ruota, const NumeriRuota &numeri,
                              const Cinquina &giocata, int colpi)
{
    CasoFineMese c;
    c.estrazione = d;
    c.ruota = ruota;
    c.numeri = numeri;
    c.giocata = togliRipetuti(giocata);
    c.esito = verificaGioco(a, d, ruota, maschera(c.giocata), colpi, 2);
    return c;
}

int meseDiData(const QString &data)
{
    return data.mid(3, 2).toInt();
}

int moltiplicatoreMese(int mese)
{
    return 2 * mese;
}

int divisoreMese(int mese)
{
    const int prossimo = mese + 1;
    // For example, March gives 2 * 4 = 8.
    return 2 * (prossimo == 13 ? 1 : prossimo);
}

int complemento90(int n)
{
    return n == 90 ? 90 : 90 - n;
}

// ---- Method 1 ----

QString scriviQuotiente(double quotiente, int cifre, bool calcolatrice)
{
    // In calculator mode the quotient is written with 34 decimals and the whole text is cut to
    // `cifre` characters, integer digits and point included. Otherwise exactly `cifre` decimals
    // are written.
    if (calcolatrice) return formatta(quotiente, "####." + TrentaquattroZeri).left(cifre);
    return formatta(quotiente, "###." + TrentaquattroZeri.left(cifre));
}

int numeroDaQuotiente(const QString &scritto)
{
    int somma = 0;
    const int punto = int(scritto.indexOf('.'));
    if (punto >= 0)
        for (QChar c : scritto.mid(punto + 1))
            if (c.isDigit()) somma += c.digitValue();
    // The result is the integer part plus the sum of every decimal digit, reduced to 1..90. With
    // an integer part of 12, "12.345" gives 12 + 3 + 4 + 5 = 24.
    return riduci90(parteInteraDaTesto(scritto) + somma);
}

LavoroMetodo1 calcolaMetodo1(const NumeriRuota &numeri, int mese, int cifre, bool calcolatrice)
{
    LavoroMetodo1 l;
    l.numeri = numeri;
    l.moltiplicatore = moltiplicatoreMese(mese);
    l.divisore = divisoreMese(mese);
    for (int k = 0; k < 5; ++k) {
        l.complementi[k] = complemento90(numeri[k]);
        // Each complement is multiplied by twice the month and divided by twice the next month.
        // For example, 30 drawn in March gives complement 60, product 360, and 360 / 8 = 45.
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
        const int differenza = n <= c ? c - n : n - c;
        // This is the gap between a number and its complement, read as 90 when it is 0, as for 45
        // (45 and 45) or 90 (90 and 90).
        l.differenze[k] = differenza == 0 ? 90 : differenza;
        l.prodotti[k] = l.differenze[k] * l.moltiplicatore;
        l.divisioni[k] = formatta(double(l.prodotti[k]) / l.divisore, "####.00");
        // The integer part is added to the two decimals read as one number. With an integer part
        // of 12, "12.34" gives 12 + 34 = 46.
        l.giocata[k] = riduci90(parteInteraDaTesto(l.divisioni[k]) + l.divisioni[k].right(2).toInt());
    }
    return l;
}

// ---- Whole runs ----

RisultatoFineMese<LavoroMetodo1> elaboraMetodo1(const Archivio &a, const std::vector<int> &casi,
                                                const ParametriFineMese &p, int cifre,
                                                bool calcolatrice)
{
    RisultatoFineMese<LavoroMetodo1> r;
    r.casi.reserve(casi.size());
    for (int d : casi) {
        const NumeriRuota numeri = numeriDi(a, d, p.ruota);
        r.ultimo = calcolaMetodo1(numeri, meseDiData(a.data(d)), cifre, calcolatrice);
        r.casi.push_back(verificaCinquina(a, d, p.ruota, numeri, r.ultimo.giocata, p.colpi));
    }
    return r;
}

RisultatoFineMese<LavoroMetodo2> elaboraMetodo2(const Archivio &a, const std::vector<int> &casi,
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
