#include "platform/DateIso.h"

#include <QDate>
#include <QTime>

namespace piattaforma {

namespace {

// Reads the digits of `s` at [inizio, inizio + n); -1 when one of them is no digit.
int cifre(QStringView s, int inizio, int n)
{
    int v = 0;
    for (int i = inizio; i < inizio + n; ++i) {
        if (!s[i].isDigit() || s[i].unicode() > '9')
            return -1;
        v = v * 10 + (s[i].unicode() - '0');
    }
    return v;
}

// Whether `s` holds a real day with its year, month and day digits at these places.
bool giorno(QStringView s, int anno, int mese, int giorno)
{
    const int a = cifre(s, anno, 4), m = cifre(s, mese, 2), g = cifre(s, giorno, 2);
    return a >= 0 && m >= 0 && g >= 0 && QDate::isValid(a, m, g);
}

// Digits written one by one: a date and a time go with every record an update writes, and a
// formatted QDate or QTime costs more than the write.
void cifreIn(QChar *c, int valore, int quante)
{
    for (int i = quante - 1; i >= 0; --i, valore /= 10) c[i] = QChar(u'0' + valore % 10);
}

} // namespace

// The texts are rearranged character by character once the day is known to be real: every draw
// of a load or an update passes through here, and a formatted QDate costs more than the read.
QString isoFromDateText(const QString &ddmmyyyy)
{
    const QStringView s = QStringView(ddmmyyyy).trimmed();
    if (s.size() != 10 || s[2] != u'/' || s[5] != u'/' || !giorno(s, 6, 3, 0))
        return {};
    QString iso(10, u'-');
    QChar *c = iso.data();
    for (int i = 0; i < 4; ++i) c[i] = s[6 + i];
    c[5] = s[3], c[6] = s[4], c[8] = s[0], c[9] = s[1];
    return iso;
}

QString dateTextFromIso(const QString &iso)
{
    // A time part, as a date written by another program may carry, is no part of the day.
    const QStringView s = QStringView(iso).trimmed();
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-' || (s.size() > 10 && s[10] != u'T' && s[10] != u' '))
        return {};
    if (!giorno(s, 0, 5, 8))
        return {};
    QString testo(10, u'/');
    QChar *c = testo.data();
    c[0] = s[8], c[1] = s[9], c[3] = s[5], c[4] = s[6];
    for (int i = 0; i < 4; ++i) c[6 + i] = s[i];
    return testo;
}

QString testoOra(const QTime &t)
{
    QString s(8, u':');
    cifreIn(s.data(), t.hour(), 2);
    cifreIn(s.data() + 3, t.minute(), 2);
    cifreIn(s.data() + 6, t.second(), 2);
    return s;
}

QString testoIso(const QDate &d)
{
    if (d.year() < 1 || d.year() > 9999) return d.toString(Qt::ISODate);
    QString s(10, u'-');
    cifreIn(s.data(), d.year(), 4);
    cifreIn(s.data() + 5, d.month(), 2);
    cifreIn(s.data() + 8, d.day(), 2);
    return s;
}

} // namespace piattaforma
