#include "analysis/amboltre/RicercaCasi.h"
#include "core/Tabelle.h"
#include <cstdlib>

int sommaNovanta(int a, int b)
{
    const int s = (a + b) % 90;
    return s == 0 ? 90 : s;
}

// ---- Wheel-pair types ----

TipiCoppieRuote TipiCoppieRuote::predefiniti()
{
    TipiCoppieRuote t;
    auto coppia = [](Coppie &c, int a, int b) { c[a][b] = c[b][a] = true; };
    for (int w = BA; w < VE; ++w) coppia(t.RuoteAdiacenti, w, w + 1);
    coppia(t.RuoteAdiacenti, BA, VE);
    for (int w = BA; w <= MI; ++w) {
        coppia(t.RuoteDiametrali, w, w + 5);
        coppia(t.RuoteGemelle, w, 9 - w);
    }
    for (int w : {GE, MI, TO, VE}) t.RuoteGMTV[w] = true;
    for (int w : {CA, FI, RO, NZ}) t.RuoteCFRZ[w] = true;
    for (int w : {BA, NA, PA}) t.RuoteBNP[w] = true;
    return t;
}

void TipiCoppieRuote::impostaBariVenezia(bool adiacenti)
{
    RuoteAdiacenti[BA][VE] = RuoteAdiacenti[VE][BA] = adiacenti;
}

bool TipiCoppieRuote::ammette(const std::array<bool, NumeroTipiRuote> &tipi, int r1, int r2) const
{
    if (tipi[Tutte]) return true;
    return (tipi[Adiacenti] && RuoteAdiacenti[r1][r2]) || (tipi[Diametrali] && RuoteDiametrali[r1][r2]) ||
           (tipi[Gemelle] && RuoteGemelle[r1][r2]) || (tipi[GMTV] && RuoteGMTV[r1] && RuoteGMTV[r2]) ||
           (tipi[CFRZ] && RuoteCFRZ[r1] && RuoteCFRZ[r2]) || (tipi[BNP] && RuoteBNP[r1] && RuoteBNP[r2]);
}

// ---- Pair filters ----

FiltriAmbo FiltriAmbo::tutti()
{
    FiltriAmbo f;
    f.SommeConsentite.fill(true);
    f.DifferenzeConsentite.fill(true);
    f.SommeConsentite[0] = f.DifferenzeConsentite[0] = false;
    f.DecineConsentite.fill(true);
    f.CadenzeConsentite.fill(true);
    f.FigureConsentite.fill(true);
    return f;
}

bool FiltriAmbo::ammette(int a, int b) const
{
    if (a < 1 || a > 90 || b < 1 || b > 90) return false;
    return SommeConsentite[sommaNovanta(a, b)] && DifferenzeConsentite[std::abs(a - b)] &&
           DecineConsentite[DecinaNumero[a]] && DecineConsentite[DecinaNumero[b]] &&
           CadenzeConsentite[CadenzaNumero[a]] && CadenzeConsentite[CadenzaNumero[b]] &&
           FigureConsentite[FiguraNumero[a]] && FigureConsentite[FiguraNumero[b]];
}
