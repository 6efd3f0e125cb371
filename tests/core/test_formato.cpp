/*
 * Tests the text formatting and number reading in core/Formato by fixed input and expected output
 * pairs. formatta writes a double by a pattern of "0" and "#" places, numeroIniziale reads the
 * number a text starts with, and interoPari, interoDaTesto and parteInteraDaTesto turn values or
 * texts into ints. Limit cases show clamping to the int range and NaN handling. testoIntero must
 * give the same text as QString::number.
 */
#include "core/Formato.h"
#include <gtest/gtest.h>
#include <limits>

TEST(Formato, Modelli)
{
    // A "#" place may stay empty: 0.5 with "#.0" gives ".5", not "0.5". Halves round away from
    // zero: 0.25 gives "0.3", -1.25 gives "-1.3".
    struct { double v; const char *modello, *atteso; } casi[] = {
        {5, "00", "05"},          {90, "00", "90"},        {123, "00000", "00123"},
        {0.5, "#.0", ".5"},       {0, "#.0", ".0"},        {12.34, "#.0", "12.3"},
        {0, "##0.0", "0.0"},      {66.66, "##0.0", "66.7"}, {100, "##0.0", "100.0"},
        {0.25, "0.0", "0.3"},     {0.35, "##.0", ".4"},    {3.456, "####.00", "3.46"},
        {2.675, "####.00", "2.68"}, {-1.25, "0.0", "-1.3"}, {7, "#.0", "7.0"},
    };
    for (auto c : casi) EXPECT_EQ(formatta(c.v, c.modello), c.atteso) << c.v << ' ' << c.modello;
}

TEST(Formato, LetturaDelNumeroIniziale)
{
    // Leading blanks are skipped and reading stops at the first character that cannot continue the
    // number, so "3.5x" gives 3.5; a text with no number, such as "abc" or blanks only, gives 0.
    struct { const char *testo; double atteso; } casi[] = {
        {"12", 12}, {" 7", 7}, {"3.5x", 3.5}, {"", 0}, {"abc", 0}, {"-4", -4}, {"05", 5}, {" .5", 0.5},
        {"9 ", 9}, {"  ", 0},
    };
    for (auto c : casi) EXPECT_DOUBLE_EQ(numeroIniziale(c.testo), c.atteso) << c.testo;
}

TEST(Formato, InteriMetaAlPari)
{
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, 0.5 gives 0, -2.5 gives -2. Other
    // values go to the nearer int.
    struct { double v; int atteso; } casi[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4, 2}, {2.6, 3}, {0.5, 0}};
    for (auto c : casi) EXPECT_EQ(interoPari(c.v), c.atteso) << c.v;
}

// Quotients as the month-end methods write them: 15 significant digits, then the pattern's
// decimals rounded on those digits, halves away from zero; "0" and "#" place by place.
TEST(Formato, CifreSignificativeEModelliDeiDecimali)
{
    // Nine and thirty-four decimal places. With 34, 2/3 keeps its 15 significant digits,
    // ".666666666666667", and the remaining 19 places are zeros.
    const QString zeri9 = "###." + QString(9, '0');
    const QString zeri34 = "####." + QString(34, '0');
    // 2.675 is stored in binary just under 2.675. Cut to 15 significant digits it reads 2.675
    // again, so the half rounds up to "2.68" rather than down.
    struct { double v; QString modello, atteso; } casi[] = {
        {76.125, "####.00", "76.13"},            {74.375, "####.00", "74.38"},
        {1246.0 / 16, "###.00", "77.88"},        {77, "###.00", "77.00"},
        {49.5, "####.00", "49.50"},              {1080, "####.00", "1080.00"},
        {78, "###.", "78."},                     {77.875, "###.", "78."},
        {0.4, "###.", "."},                      {2.0 / 3, zeri9, ".666666667"},
        {52, zeri9, "52.000000000"},             {1080, "###.0", "1080.0"},
        {2.0 / 3, zeri34, ".666666666666667" + QString(19, '0')},
        {1080, zeri34, "1080." + QString(34, '0')},
        {0.1 + 0.2, "###.0000000000000000", ".3000000000000000"},   // binary noise beyond 15 digits
        {9.9999999999999995, "###.00", "10.00"},
        {52, "0###", "052"},                     {0, "0###", "0"},
        {7, "0###", "07"},                       {1080, "0###", "1080"},
        {12345, "0###", "12345"},                {-76.125, "###.00", "-76.13"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(formatta(c.v, c.modello), c.atteso) << c.v << ' ' << c.modello.toStdString();
}

TEST(Formato, ParteInteraDelTesto)
{
    struct { const char *testo; int atteso; } casi[] = {
        {"76.13", 76}, {".666666667", 0}, {"78.", 78}, {".", 0}, {"1080.0", 1080}, {"", 0}, {"52.5", 52},
    };
    for (auto c : casi) EXPECT_EQ(parteInteraDaTesto(c.testo), c.atteso) << c.testo;
    // 52.5 gives 52 and 53.5 gives 54, while parteInteraDaTesto drops the decimals of both.
    EXPECT_EQ(interoDaTesto("52.5"), 52);   // a whole number read from a text keeps halves to even
    EXPECT_EQ(interoDaTesto("53.5"), 54);
}

TEST(Formato, NumeriEnormiSiFermanoAiLimitiDegliInteri)
{
    constexpr int massimo = std::numeric_limits<int>::max(), minimo = std::numeric_limits<int>::min();
    // Values past the int range stop at its ends rather than wrapping, and "2147483646.6" rounds
    // up to the maximum itself. "1e400" is expected to give 1.
    struct { const char *testo; int atteso; } casi[] = {
        {"99999999999", massimo}, {"-99999999999", minimo}, {"2147483647", massimo},
        {"2147483646.6", massimo}, {"-2147483648", minimo}, {"1e400", 1},
        {"99999999999999999999999999999999999999999999999999", massimo},
    };
    for (auto c : casi) EXPECT_EQ(interoDaTesto(c.testo), c.atteso) << c.testo;
    // Infinities clamp like huge numbers, and NaN gives 0.
    EXPECT_EQ(interoPari(std::numeric_limits<double>::infinity()), massimo);
    EXPECT_EQ(interoPari(-std::numeric_limits<double>::infinity()), minimo);
    EXPECT_EQ(interoPari(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(parteInteraDaTesto("99999999999"), massimo);
    EXPECT_EQ(parteInteraDaTesto("-99999999999.5"), minimo);
    EXPECT_EQ(formatta(1e300, "00"), "1" + QString(300, '0'));
    // NaN prints the pattern's zeros, as 0 would.
    EXPECT_EQ(formatta(std::numeric_limits<double>::quiet_NaN(), "00"), "00");
}

TEST(Formato, TestiDegliInteriCondivisiComeQuelliScritti)
{
    for (int n : {-7, 10001, 123456})
        EXPECT_EQ(testoIntero(n), QString::number(n)) << n;
    // Every value from 0 to 10000 is checked, so any wrong text across that whole range fails.
    for (int n = 0; n <= 10000; ++n)
        ASSERT_EQ(testoIntero(n), QString::number(n)) << n;
    // A shared text changed in one place leaves the others as they were.
    QString t = testoIntero(42);
    // Appending to the returned text must detach it, so the text testoIntero returns later for 42
    // is unchanged.
    t.append('!');
    EXPECT_EQ(t, "42!");
    EXPECT_EQ(testoIntero(42), "42");
}
