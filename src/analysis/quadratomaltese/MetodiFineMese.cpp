#include "analysis/quadratomaltese/MetodiFineMese.h"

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
    return 2 * (prossimo == 13 ? 1 : prossimo);
}

int complemento90(int n)
{
    return n == 90 ? 90 : 90 - n;
}
