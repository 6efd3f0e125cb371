#include "core/Formato.h"
#include <algorithm>
#include <cmath>
#include <limits>

QString formatta(double valore, const QString &modello)
{
    const int punto = modello.indexOf('.');
    const QString parteIntera = punto < 0 ? modello : modello.left(punto);
    const int decimali = punto < 0 ? 0 : int(modello.size() - punto - 1);
    const int cifreMinime = int(parteIntera.count('0'));

    const bool negativo = valore < 0;
    const double scala = std::pow(10.0, decimali);
    // Round half away from zero on the absolute value; a tiny nudge absorbs binary noise (2.675).
    // A value past what a 64-bit whole number holds is written as that bound, and what is no
    // number as 0, so that the conversions below stay defined.
    const double limite = 9.0e18;
    const double assoluto = std::isnan(valore) ? 0.0 : std::min(std::fabs(valore) * scala, limite);
    const double arrotondato = std::floor(assoluto + 0.5 + 1e-9);
    const qlonglong intero = qlonglong(arrotondato / scala);
    const qlonglong frazione = qlonglong(arrotondato - double(intero) * scala);

    QString testo = (intero == 0 && cifreMinime == 0) ? QString() : QString::number(intero);
    if (testo.size() < cifreMinime) testo = QString(cifreMinime - testo.size(), '0') + testo;
    if (decimali > 0)
        testo += '.' + QString::number(frazione).rightJustified(decimali, '0');
    if (negativo && arrotondato != 0) testo.prepend('-');
    return testo;
}

double numeroIniziale(const QString &testo)
{
    int i = 0;
    const int n = int(testo.size());
    while (i < n && (testo[i] == ' ' || testo[i] == '\t')) ++i;
    int inizio = i;
    if (i < n && (testo[i] == '+' || testo[i] == '-')) ++i;
    bool cifre = false;
    while (i < n && testo[i].isDigit() && testo[i].unicode() < 128) { ++i; cifre = true; }
    if (i < n && testo[i] == '.') {
        ++i;
        while (i < n && testo[i].isDigit() && testo[i].unicode() < 128) { ++i; cifre = true; }
    }
    if (!cifre) return 0;
    return testo.mid(inizio, i - inizio).toDouble();
}

int interoPari(double valore)
{
    // A box or a setting may hold any number ("99999999999"): beyond the range of int it stops
    // at its bounds, and what is no number at all counts 0.
    if (std::isnan(valore)) return 0;
    const double arrotondato = std::nearbyint(valore);   // the default rounding mode rounds halves to even
    if (arrotondato >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (arrotondato <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(arrotondato);
}
