#include "analysis/rotondario/Accoppiamenti.h"
#include <algorithm>

namespace rotondario {

namespace {

// What a pair comparison needs of one formula in one cycle, packed so that the 4,950 pairs of a
// list of 100 run through the cycles in cache.
struct Vincite
{
    int colpo = 0;
    int ambate = 0, ambi = 0, quartine = 0;
};

Vincite vincite(const EsitoCiclo &e)
{
    return {e.colpo, e.ambata ? 1 : 0, (e.ambo1.quanti > 0) + (e.ambo2.quanti > 0),
            e.quartina.quanti > 0 ? 1 : 0};
}

void conta(const Vincite &v, Coppia &c)
{
    c.ambate += v.ambate;
    c.ambi += v.ambi;
    c.quartine += v.quartine;
}

}   // namespace

std::vector<Coppia> accoppiaFormule(const std::vector<FormulaValutata> &formule,
                                    const std::function<void(int)> &avanzamento)
{
    const size_t n = formule.size();
    std::vector<std::vector<Vincite>> sintesi(n);
    for (size_t i = 0; i < n; ++i)
        for (const EsitoCiclo &e : formule[i].esiti) sintesi[i].push_back(vincite(e));

    std::vector<Coppia> coppie;
    if (n >= 2) coppie.reserve(n * (n - 1) / 2);
    for (size_t i = 0; i + 1 < n; ++i) {
        if (avanzamento) avanzamento(int(i) + 1);
        for (size_t j = i + 1; j < n; ++j) {
            Coppia c;
            c.prima = formule[i].riga;
            c.seconda = formule[j].riga;
            const size_t cicli = std::min(sintesi[i].size(), sintesi[j].size());
            for (size_t k = 0; k < cicli; ++k) {
                const Vincite &v1 = sintesi[i][k], &v2 = sintesi[j][k];
                // Only the formula that came out first counts, both when in the same draw.
                if (v1.colpo == 0 && v2.colpo == 0) continue;
                if (v2.colpo == 0 || (v1.colpo > 0 && v1.colpo <= v2.colpo)) conta(v1, c);
                if (v1.colpo == 0 || (v2.colpo > 0 && v2.colpo <= v1.colpo)) conta(v2, c);
                ++c.presenze;
            }
            coppie.push_back(c);
        }
    }
    std::stable_sort(coppie.begin(), coppie.end(),
                     [](const Coppia &x, const Coppia &y) { return x.presenze > y.presenze; });
    return coppie;
}

} // namespace rotondario
