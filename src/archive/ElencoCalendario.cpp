#include "archive/ElencoCalendario.h"
#include <QDate>
#include <array>

QString campoElenco(const Archivio &a, int e, int r)
{
    if (!a.ruotaEstratta(e, r)) return {};
    QString campo(14, Qt::Uninitialized);   // written in place: the list makes 110,000 of them
    QChar *t = campo.data();
    for (int p = 0; p < 5; ++p) {
        const int n = a.numero(e, r, p + 1);
        t[3 * p] = QChar(u'0' + n / 10);
        t[3 * p + 1] = QChar(u'0' + n % 10);
        if (p < 4) t[3 * p + 2] = u'-';
    }
    return campo;
}

CalendarioAnno calendarioAnno(const Archivio &a, int anno)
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
        celle[d.month()][d.day()] = d.dayOfWeek() % 7 + 1;
        giornoUsato[d.day()] = meseUsato[d.month()] = true;
    }
    for (int g = 1; g <= 31; ++g)
        if (giornoUsato[g]) c.giorni.push_back(g);
    for (int m = 1; m <= 12; ++m) {
        if (!meseUsato[m]) continue;
        CalendarioAnno::Mese mese;
        mese.mese = m;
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

