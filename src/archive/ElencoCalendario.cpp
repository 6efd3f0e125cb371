/*
 * Builds the calendar grid of one year from the archive's draw dates and turns a weekday code into
 * its letter. calendarioAnno reads each draw's "DD/MM/YYYY" date text by fixed positions and fills
 * a month-by-day table. It then keeps only the day columns and month rows that hold some draw, so
 * every month row has one cell per kept day column.
 */
#include "archive/ElencoCalendario.h"
#include <QDate>
#include <array>

CalendarioAnno calendarioAnno(const ArchivioEstrazioni &a, int anno)
{
    CalendarioAnno c;
    c.anno = anno;
    // [month][day] = weekday of that day's draw, Sunday first.
    std::array<std::array<int, 32>, 13> celle{};
    std::array<bool, 32> giornoUsato{};
    std::array<bool, 13> meseUsato{};
    for (int e = 1; e <= a.numeroEstrazioni(); ++e) {
        const QString t = a.data(e);
        if (QStringView(t).mid(6, 4).toInt() != anno) continue;
        const QDate d(anno, QStringView(t).mid(3, 2).toInt(), QStringView(t).mid(0, 2).toInt());
        if (!d.isValid()) continue;
        // QDate counts 1 Monday .. 7 Sunday; % 7 + 1 turns Sunday 7 into 1 and Monday 1 into 2.
        // The cell then matches siglaGiorno's Sunday-first codes, and 0 still means no draw.
        celle[d.month()][d.day()] = d.dayOfWeek() % 7 + 1;
        giornoUsato[d.day()] = meseUsato[d.month()] = true;
    }
    for (int g = 1; g <= 31; ++g)
        if (giornoUsato[g]) c.giorni.push_back(g);
    for (int m = 1; m <= 12; ++m) {
        if (!meseUsato[m]) continue;
        CalendarioAnno::Mese mese;
        mese.mese = m;
        // A day column taken from another month that has no draw in this month reads 0 here.
        for (int g : c.giorni) mese.giornoSettimana.push_back(celle[m][g]);
        c.mesi.push_back(std::move(mese));
    }
    return c;
}

QString siglaGiorno(int giornoSettimana)
{
    static const char *sigle[] = {"D", "L", "M", "m", "G", "V", "S"};
    if (giornoSettimana < 1 || giornoSettimana > 7) return {};
    return QString::fromLatin1(sigle[giornoSettimana - 1]);
}

