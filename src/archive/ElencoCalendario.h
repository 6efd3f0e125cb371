#pragma once
// The archive window's calendar of draw days of one year, one row per month that holds a draw, one column
// per day of the month on which some draw of the year fell.
#include "core/ArchivioEstrazioni.h"
#include <QString>
#include <vector>

struct CalendarioAnno
{
    struct Mese
    {
        int mese = 0;                       // 1..12
        std::vector<int> giornoSettimana;   // per day column: 1 Sunday .. 7 Saturday, 0 no draw
    };
    int anno = 0;
    std::vector<int> giorni;                // day numbers of the columns, ascending
    std::vector<Mese> mesi;                 // months with at least one draw, in order
};

// The draw days of year `anno` from the in-memory archive (an empty calendar for a year with none).
CalendarioAnno calendarioAnno(const ArchivioEstrazioni &a, int anno);

// The weekday letter of a calendar cell: 1 "D", 2 "L", 3 "M", 4 "m", 5 "G", 6 "V", 7 "S"
// (Domenica .. Sabato); empty for anything else.
QString siglaGiorno(int giornoSettimana);

