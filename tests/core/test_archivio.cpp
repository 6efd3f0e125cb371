/*
 * Tests how ArchivioEstrazioni reads each wheel's field, keeps the stored text for listing,
 * answers queries outside its range and counts draws within a month and a year. Each test fills an
 * archive directly or through ArchivioDiProva, then reads it back through the query methods.
 */
#include "core/ArchivioEstrazioni.h"
#include "core/Caricamento.h"
#include <gtest/gtest.h>

TEST(ArchivioEstrazioni, CampoRuotaLettoPerPosizione)
{
    // Numbers are taken from the pairs at characters 0, 3, 6, 9 and 12, whatever separates them.
    // In "ab-17-  -4 -90" those pairs are "ab", "17", "  ", "4 " and "90", giving 0, 17, 0, 4 and
    // 90.
    struct { const char *campo; NumeriRuota atteso; } casi[] = {
        {"05-17-33-48-90", {5, 17, 33, 48, 90}},
        {"05.17.33.48.90", {5, 17, 33, 48, 90}},
        {"05 17x33/48|90", {5, 17, 33, 48, 90}},
        {"", {0, 0, 0, 0, 0}},
        {"              ", {0, 0, 0, 0, 0}},
        {"ab-17-  -4 -90", {0, 17, 0, 4, 90}},
    };
    for (auto c : casi) EXPECT_EQ(numeriCampoRuota(QString::fromUtf8(c.campo)), c.atteso) << c.campo;
}

// The list shows each field as the table stores it, whatever the separator or shape.
TEST(ArchivioEstrazioni, CampoComeMemorizzato)
{
    const char *casi[] = {"05-17-33-48-90", "05.17.33.48.90", "05 17 33 48 90", "", "              ",
                          "05.17-33.48.90", "5-17-33-48-90", "05-17-33-48-90-", "ab-17-  -4 -90"};
    ArchivioEstrazioni a;
    for (const char *campo : casi) {
        NumeriEstrazione numeri{};
        numeri[BA] = numeriCampoRuota(QString::fromUtf8(campo));
        a.aggiungi(QStringLiteral("05/01/2023"), numeri);
        a.campoMemorizzato(BA, QUtf8StringView(campo));
        EXPECT_EQ(a.campo(a.numeroEstrazioni(), BA), QString::fromUtf8(campo)) << campo;
    }
    // The longest text stored for BA is "05-17-33-48-90-", which has 15 characters. CA has no
    // stored text and still reports 14.
    EXPECT_EQ(a.lunghezzaMassimaCampo(BA), 15);
    EXPECT_EQ(a.lunghezzaMassimaCampo(CA), 14);
    // A draw appended without a stored text lists its numbers joined by dashes.
    ArchivioDiProva p;
    p.estrazione("05/01/2023", {{BA, {5, 17, 33, 48, 90}}});
    EXPECT_EQ(p.estrazioni().campo(1, BA), "05-17-33-48-90");
    EXPECT_EQ(p.estrazioni().campo(1, CA), "");
    EXPECT_EQ(p.estrazioni().campo(2, BA), "");
}

TEST(ArchivioEstrazioni, FuoriDall_ArchivioNonEsceNulla)
{
    ArchivioDiProva p;
    p.estrazione("05/01/2023", {{BA, {5, 17, 33, 48, 90}}});
    const ArchivioEstrazioni &a = p;
    EXPECT_EQ(a.numero(1, BA, 1), 5);
    EXPECT_TRUE(a.uscito(1, BA, 90));
    EXPECT_FALSE(a.uscito(1, BA, 0));        // an archive 0 is no number
    EXPECT_FALSE(a.uscito(1, CA, 0));
    // Draw 0, a negative draw and any draw past the last (here 2 and 10000) all give zero, an
    // empty mask and an empty date.
    for (int e : {0, -1, 2, 10000}) {
        EXPECT_EQ(a.numero(e, BA, 1), 0) << e;
        EXPECT_EQ(a.maschera(e, BA), Maschera90(0)) << e;
        EXPECT_EQ(a.data(e), "") << e;
    }
    // Positions outside 1 to 5 and wheel index 11, one past the eleven wheels, also give 0.
    EXPECT_EQ(a.numero(1, BA, 0), 0);
    EXPECT_EQ(a.numero(1, BA, 6), 0);
    EXPECT_EQ(a.numero(1, 11, 1), 0);
}

TEST(ArchivioEstrazioni, ProgressiviDiMeseEAnno)
{
    // Only the month number is compared: January 2022 followed by January 2023 goes on counting.
    ArchivioDiProva p;
    for (const char *d : {"15/01/2022", "10/01/2023", "14/01/2023", "01/02/2023", "30/12/2023",
                          "02/01/2024", "05/01/2024"})
        p.estrazione(d, {});
    const ArchivioEstrazioni &a = p;
    const int mese[] = {1, 2, 3, 1, 1, 1, 2};
    // The year count restarts when the year changes. 2022 gives 1, the four 2023 draws give 1 to
    // 4, and 2024 gives 1 and 2.
    const int anno[] = {1, 1, 2, 3, 4, 1, 2};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(a.progressivoMese(i), mese[i - 1]) << i;
        EXPECT_EQ(a.progressivoAnno(i), anno[i - 1]) << i;
    }
}
