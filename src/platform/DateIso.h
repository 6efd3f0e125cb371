#pragma once
// How the database files hold days and times: a day as ISO text "YYYY-MM-DD", so that ORDER BY is
// chronological, and a time as "HH:MM:SS"; the program reads and writes a day as "DD/MM/YYYY".
#include <QString>

class QDate;
class QTime;

namespace piattaforma {

// "DD/MM/YYYY" <-> "YYYY-MM-DD"; a text that is no real day gives an empty result. A time part
// after the ISO day ("T..." or " ...") is no part of the day.
QString isoFromDateText(const QString &ddmmyyyy);
QString dateTextFromIso(const QString &iso);

// "YYYY-MM-DD" of a valid date; "HH:MM:SS" of a time.
QString testoIso(const QDate &d);
QString testoOra(const QTime &t);

} // namespace piattaforma
