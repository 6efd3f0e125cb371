// Both versions on the real draws, as a user sees them.
#include "FinestraAmboOltre.h"
#include "../../ui/testi_interi.h"
#include "core/Tabelle.h"
#include "ui/ParametriCiclo.h"
#include <QLabel>
#include <QTabWidget>
#include <set>

// Runs both search versions on the real archive asking for 500 cases and checks every row of the
// case grid against itself and the archive: the running number, draw indices that never rise, the
// date of each draw, two yellow first-wheel numbers equal to the green second-wheel ones, the
// forecast columns and the outcome colour in column 0. The green, orange and remaining rows are
// counted and must match the positive, negative and open totals in FgX rows 5 to 7. The shown
// window must then have no clipped text, and it is captured.
TEST_F(FinestraAmboOltre, CinquecentoCasiSullArchivioReale)
{
    apri(reale());
    f->ComboNC->scegliTesto("500");
    for (const char *versione : {"Command3", "Command5"}) {
        premi(versione);
        // Row 0 of Fg1 is the header, so the cases are the rows less one.
        const int casi = f->Fg1->rows() - 1;
        ASSERT_GE(casi, 500) << versione;
        EXPECT_LT(casi, 500 + 60);   // only the cases of the last draw scanned go beyond
        EXPECT_EQ(f->Label1->text(), QString::number(casi));
        EXPECT_EQ(f->ContaCasi, casi);

        // precedente starts at the last draw, so the first row is checked against the archive's
        // end; indices may repeat but never rise.
        int positivi = 0, negativi = 0, aperti = 0, precedente = NumeroEstrazioni();
        for (int r = 1; r <= casi; ++r) {
            EXPECT_EQ(cella(f->Fg1, r, 0), QString::number(r));
            const int i = cella(f->Fg1, r, 1).toInt();
            EXPECT_LE(i, precedente) << r;
            precedente = i;
            EXPECT_EQ(cella(f->Fg1, r, 2), archivioInMemoria().data(i));
            EXPECT_NE(cella(f->Fg1, r, 8), "NZ");
            // The yellow numbers of the first wheel are the green numbers of the second.
            std::multiset<int> primo, secondo;
            for (int c = 9; c <= 13; ++c)
                if (sfondo(f->Fg1, r, c) == GialloPuro) primo.insert(cella(f->Fg1, r, c).toInt());
            for (int c = 18; c <= 22; ++c)
                if (sfondo(f->Fg1, r, c) == VerdePuro) secondo.insert(cella(f->Fg1, r, c).toInt());
            ASSERT_EQ(primo.size(), 2u) << r;
            EXPECT_EQ(primo, secondo) << r;
            // The forecast is computed from the pair ordered low then high, the multiset's first
            // and last element.
            const Previsione p = previsione(*primo.begin(), *primo.rbegin());
            EXPECT_EQ(cella(f->Fg1, r, 23), QString::number(p.A1)) << r;
            EXPECT_EQ(cella(f->Fg1, r, 26), QString::number(p.B2)) << r;
            const Colore esito = sfondo(f->Fg1, r, 0);
            if (esito == VerdePuro) {
                ++positivi;
                const int colpo = cella(f->Fg1, r, 28).toInt();
                EXPECT_TRUE(colpo >= 1 && colpo <= 9) << r;
            } else if (esito == ColoreArancio) {
                ++aperti;
                // An orange, still open case must come from a draw fewer than 9 draws before the
                // end.
                EXPECT_LT(NumeroEstrazioni() - i, 9) << r;
            } else {
                ++negativi;
                EXPECT_EQ(cella(f->Fg1, r, 28), "") << r;
            }
        }
        EXPECT_EQ(cella(f->FgX, 5, 1), QString::number(positivi));
        EXPECT_EQ(cella(f->FgX, 6, 1), QString::number(negativi));
        EXPECT_EQ(cella(f->FgX, 7, 1), QString::number(aperti));
        EXPECT_EQ(positivi + negativi + aperti, casi);
        EXPECT_GT(positivi, 0);
        EXPECT_GT(negativi, 0);
    }
    f->show();
    EXPECT_EQ(testiTagliati(f.get()), QStringList());
    scatta(f.get(), "AmboOltreFrm_versione2");
}
