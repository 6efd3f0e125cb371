#include "analysis/rotondario/Accoppiamenti.h"
#include <algorithm>

PrimaUscita primaUscita(const EsitoCiclo &prima, const EsitoCiclo &seconda)
{
    if (!prima.positivo() && !seconda.positivo()) return PrimaUscita::Nessuna;
    if (!seconda.positivo()) return PrimaUscita::Prima;
    if (!prima.positivo()) return PrimaUscita::Seconda;
    if (prima.colpo == seconda.colpo) return PrimaUscita::Entrambe;
    return prima.colpo < seconda.colpo ? PrimaUscita::Prima : PrimaUscita::Seconda;
}

namespace {

void contaVincite(const EsitoCiclo &e, Coppia &c)
{
    if (e.ambata) ++c.ambate;
    if (e.ambo1.quanti > 0) ++c.ambi;
    if (e.ambo2.quanti > 0) ++c.ambi;
    if (e.quartina.quanti > 0) ++c.quartine;
}

}   // namespace

std::vector<Coppia> accoppiaFormule(const std::vector<FormulaValutata> &formule,
                                    const std::function<void(int)> &avanzamento)
{
    std::vector<Coppia> coppie;
    const size_t n = formule.size();
    if (n >= 2) coppie.reserve(n * (n - 1) / 2);
    for (size_t i = 0; i + 1 < n; ++i) {
        if (avanzamento) avanzamento(int(i) + 1);
        const FormulaValutata &f1 = formule[i];
        for (size_t j = i + 1; j < n; ++j) {
            const FormulaValutata &f2 = formule[j];
            Coppia c;
            c.prima = f1.riga;
            c.seconda = f2.riga;
            const size_t cicli = std::min(f1.esiti.size(), f2.esiti.size());
            for (size_t k = 0; k < cicli; ++k) {
                const EsitoCiclo &e1 = f1.esiti[k], &e2 = f2.esiti[k];
                switch (primaUscita(e1, e2)) {
                case PrimaUscita::Nessuna: continue;
                case PrimaUscita::Prima: contaVincite(e1, c); break;
                case PrimaUscita::Seconda: contaVincite(e2, c); break;
                case PrimaUscita::Entrambe: contaVincite(e1, c); contaVincite(e2, c); break;
                }
                ++c.presenze;
            }
            coppie.push_back(c);
        }
    }
    std::stable_sort(coppie.begin(), coppie.end(),
                     [](const Coppia &x, const Coppia &y) { return x.presenze > y.presenze; });
    return coppie;
}
