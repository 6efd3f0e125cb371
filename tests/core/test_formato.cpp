#include "core/Formato.h"
#include <gtest/gtest.h>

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
