#include "core/Formato.h"
#include <gtest/gtest.h>
#include <limits>

TEST(Formato, Modelli)
{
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
    struct { const char *testo; double atteso; } casi[] = {
        {"12", 12}, {" 7", 7}, {"3.5x", 3.5}, {"", 0}, {"abc", 0}, {"-4", -4}, {"05", 5}, {" .5", 0.5},
        {"9 ", 9}, {"  ", 0},
    };
    for (auto c : casi) EXPECT_DOUBLE_EQ(numeroIniziale(c.testo), c.atteso) << c.testo;
}

TEST(Formato, InteriMetaAlPari)
{
    struct { double v; int atteso; } casi[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4, 2}, {2.6, 3}, {0.5, 0}};
    for (auto c : casi) EXPECT_EQ(interoPari(c.v), c.atteso) << c.v;
}

TEST(Formato, NumeriEnormiSiFermanoAiLimitiDegliInteri)
{
    constexpr int massimo = std::numeric_limits<int>::max(), minimo = std::numeric_limits<int>::min();
    struct { const char *testo; int atteso; } casi[] = {
        {"99999999999", massimo}, {"-99999999999", minimo}, {"2147483647", massimo},
        {"2147483646.6", massimo}, {"-2147483648", minimo}, {"1e400", 1},
        {"99999999999999999999999999999999999999999999999999", massimo},
    };
    for (auto c : casi) EXPECT_EQ(interoDaTesto(c.testo), c.atteso) << c.testo;
    EXPECT_EQ(interoPari(std::numeric_limits<double>::infinity()), massimo);
    EXPECT_EQ(interoPari(-std::numeric_limits<double>::infinity()), minimo);
    EXPECT_EQ(interoPari(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(formatta(1e300, "00"), "9000000000000000000");
    EXPECT_EQ(formatta(std::numeric_limits<double>::quiet_NaN(), "00"), "00");
}
