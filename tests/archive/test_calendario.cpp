/*
 * Checks that calendarioAnno turns an archive into a year grid of drawn days and months, with
 * weekday codes aligned to the day list, and the letter siglaGiorno gives each code.
 */
#include "archive/ElencoCalendario.h"
#include <gtest/gtest.h>

namespace {
const ArchivioEstrazioni &archivioCalendario()
{
    // Built once on the first call and shared by every test; the 2022 draw checks that other years
    // are left out of the 2023 grid.
    static const ArchivioDiProva a = [] {
        ArchivioDiProva p;
        const NumeriRuota n{1, 2, 3, 4, 5};
        // 31/12/2022 Saturday; 2023: Tue 03/01, Thu 05/01, Sat 07/01, Thu 02/03, Tue 31/10.
        for (const char *d : {"31/12/2022", "03/01/2023", "05/01/2023", "07/01/2023", "02/03/2023", "31/10/2023"})
            p.estrazione(d, {{BA, n}});
        return p;
    }();
    return a;
}
}

TEST(Calendario, MesiEGiorniConEstrazioni)
{
    const CalendarioAnno c = calendarioAnno(archivioCalendario(), 2023);
    EXPECT_EQ(c.anno, 2023);
    // Only days on which a draw fell have a column; only months with draws have a row.
    EXPECT_EQ(c.giorni, std::vector<int>({2, 3, 5, 7, 31}));
    ASSERT_EQ(c.mesi.size(), 3u);
    EXPECT_EQ(c.mesi[0].mese, 1);
    // Entries follow c.giorni position by position; 3, 5 and 7 are the codes that siglaGiorno
    // turns into M, G and S.
    EXPECT_EQ(c.mesi[0].giornoSettimana, std::vector<int>({0, 3, 5, 7, 0}));   // Tue, Thu, Sat
    EXPECT_EQ(c.mesi[1].mese, 3);
    EXPECT_EQ(c.mesi[1].giornoSettimana, std::vector<int>({5, 0, 0, 0, 0}));
    EXPECT_EQ(c.mesi[2].mese, 10);
    EXPECT_EQ(c.mesi[2].giornoSettimana, std::vector<int>({0, 0, 0, 0, 3}));

    const CalendarioAnno vuoto = calendarioAnno(archivioCalendario(), 0);
    EXPECT_TRUE(vuoto.giorni.empty());
    EXPECT_TRUE(vuoto.mesi.empty());
}

TEST(Calendario, SigleDeiGiorni)
{
    const char *sigle[] = {"", "D", "L", "M", "m", "G", "V", "S", ""};
    // Codes 0 and 8, outside the range 1 to 7, give an empty string.
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(siglaGiorno(k), sigle[k]) << k;
}
