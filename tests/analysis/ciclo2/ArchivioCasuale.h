#pragma once
// A random archive of real-looking draws for checking an engine against the rule counted literally:
// five distinct numbers per wheel, now and then a wheel not drawn (all 0), numbers from 1 to
// `massimo` so that small formations come out often.
#include "core/ArchivioEstrazioni.h"
#include <algorithm>
#include <random>
#include <vector>

inline ArchivioEstrazioni archivioCasuale(std::mt19937 &caso, int estrazioni, int massimo)
{
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
    ArchivioEstrazioni a;
    for (int d = 1; d <= estrazioni; ++d) {
        NumeriEstrazione numeri{};
        for (int w = 0; w < NumeroRuote; ++w) {
            if (tra(0, 9) == 0) continue;   // a wheel not drawn that day
            std::vector<int> v;
            while (v.size() < 5) {
                const int n = tra(1, massimo);
                if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
            }
            for (int p = 0; p < 5; ++p) numeri[size_t(w)][size_t(p)] = v[size_t(p)];
        }
        a.aggiungi(QStringLiteral("01/01/2000"), numeri);
    }
    return a;
}
