#include "core/Formato.h"
#include <cmath>
#include <array>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

// The decimal digits of |valore| to 15 significant digits: the digits before and after the point,
// the whole part without leading zeros (empty for a value below 1).
void cifreSignificative(double valore, QString &intere, QString &decimali)
{
    intere.clear();
    decimali.clear();
    if (valore == 0 || !std::isfinite(valore)) return;
    char testo[40];
    std::snprintf(testo, sizeof testo, "%.14e", std::fabs(valore));   // d.dddddddddddddde+XX
    const QString t = QString::fromLatin1(testo);
    const int e = int(t.indexOf('e'));
    const QString cifre = t.left(1) + t.mid(2, e - 2);                  // 15 digits
    const int punto = t.mid(e + 1).toInt() + 1;                         // digits before the point
    if (punto <= 0) {
        decimali = QString(-punto, '0') + cifre;
    } else if (punto >= cifre.size()) {
        intere = cifre + QString(punto - cifre.size(), '0');
    } else {
        intere = cifre.left(punto);
        decimali = cifre.mid(punto);
    }
    while (intere.startsWith('0')) intere.remove(0, 1);
}

// Adds one to a run of decimal digits, carrying; "99" becomes "100", "" becomes "1".
QString piuUno(QString cifre)
{
    int i = int(cifre.size()) - 1;
    while (i >= 0 && cifre[i] == '9') cifre[i--] = '0';
    if (i < 0) return '1' + cifre;
    cifre[i] = QChar(cifre[i].unicode() + 1);
    return cifre;
}

// A whole number of the double taken to int: a box or a setting may hold any number
// ("99999999999"), which stops at the bounds of int, and what is no number at all counts 0.
int intLimitato(double intero)
{
    if (std::isnan(intero)) return 0;
    if (intero >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (intero <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(intero);
}

} // namespace

QString formatta(double valore, const QString &modello)
{
    const int punto = int(modello.indexOf('.'));
    const QString posti = punto < 0 ? modello : modello.left(punto);
    const int decimali = punto < 0 ? 0 : int(modello.size() - punto - 1);

    QString intere, frazione;
    cifreSignificative(valore, intere, frazione);
    // Round on the decimal digits: a dropped part of one half or more goes up, away from zero.
    const bool suCifra = frazione.size() > decimali && frazione[decimali] >= '5';
    frazione = frazione.left(decimali);
    frazione += QString(decimali - frazione.size(), '0');
    if (suCifra) {
        const QString tutte = piuUno(intere + frazione);
        intere = tutte.left(tutte.size() - decimali);
        frazione = tutte.right(decimali);
    }
    while (intere.startsWith('0')) intere.remove(0, 1);

    // Each place of the pattern, the units place last.
    const int k = int(posti.size()), s = int(intere.size());
    QString testo = s > k ? intere.left(s - k) : QString();
    for (int i = 0; i < k; ++i) {
        const int posto = k - 1 - i;
        if (posto < s)
            testo += intere[s - 1 - posto];
        else if (posti[i] == '0')
            testo += '0';
    }
    if (punto >= 0) testo += '.' + frazione;
    bool zero = intere.isEmpty();
    for (QChar c : frazione) zero = zero && c == '0';
    if (valore < 0 && !zero) testo.prepend('-');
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
    return intLimitato(std::nearbyint(valore));   // the default rounding mode rounds halves to even
}

int parteInteraDaTesto(const QString &testo)
{
    return intLimitato(std::trunc(numeroIniziale(testo)));
}

namespace {
constexpr int TestiCondivisi = 10001;
// The texts of 0 to 10,000, each ended by a 0 as a string's data is expected to be; made by the
// compiler, so that they cost a process nothing until read.
using TestoCifre = std::array<char16_t, 6>;
constexpr std::array<TestoCifre, TestiCondivisi> TestiInteri = [] {
    std::array<TestoCifre, TestiCondivisi> t{};
    for (int v = 0; v < TestiCondivisi; ++v) {
        int cifre = 1;
        for (int r = v / 10; r > 0; r /= 10) ++cifre;
        for (int i = cifre - 1, r = v; i >= 0; --i, r /= 10) t[size_t(v)][size_t(i)] = char16_t(u'0' + r % 10);
    }
    return t;
}();
} // namespace

QString testoIntero(int n)
{
    if (n < 0 || n >= TestiCondivisi) return QString::number(n);
    const char16_t *testo = TestiInteri[size_t(n)].data();
    return QString::fromRawData(reinterpret_cast<const QChar *>(testo),
                                qsizetype(std::char_traits<char16_t>::length(testo)));
}
