#include "analysis/ciclo2/Classi2.h"
#include "core/Tabelle.h"
#include <algorithm>
#include <bit>

namespace ciclo2 {

const RegolaClasse Cadenze{'C', &CadenzaNumero, 0, 9, 9};
const RegolaClasse Figure{'F', &FiguraNumero, 1, 9, 10};
const RegolaClasse Decine{'D', &DecinaNumero, 0, 8, 10};

const RegolaClasse *regolaClasse(const QString &tipo)
{
    if (tipo == QLatin1String("C")) return &Cadenze;
    if (tipo == QLatin1String("F")) return &Figure;
    if (tipo == QLatin1String("D")) return &Decine;
    return nullptr;
}

std::vector<int> RegolaClasse::numeri(int c) const
{
    std::vector<int> r;
    for (int n = 1; n <= 90; ++n)
        if (classe(n) == c) r.push_back(n);
    return r;
}

Maschera90 RegolaClasse::maschera(int c) const
{
    Maschera90 m = 0;
    for (int n : numeri(c)) m |= bitNumero(n);
    return m;
}

namespace {

std::vector<int> elencoPosizioni(const SceltaPosizioni &posizioni)
{
    std::vector<int> r;
    for (int p = 1; p <= 5; ++p)
        if (posizioni[p]) r.push_back(p);
    return r;
}

// The members of a class drawn on one wheel of one draw at the chosen positions, each as its place
// (0..9) in the class's ascending list; the count is returned.
int membriUsciti(const ArchivioEstrazioni &a, int e, int w, const std::vector<int> &posizioni,
                 const std::array<int8_t, 91> &posto, std::array<int, 5> &posti)
{
    int k = 0;
    for (int p : posizioni) {
        const int n = a.numero(e, w, p);
        if (n >= 1 && posto[size_t(n)] >= 0) posti[size_t(k++)] = posto[size_t(n)];
    }
    return k;
}

} // namespace

std::vector<ConteggiClassi> contaClassi(const ArchivioEstrazioni &a, const std::vector<FinestraCiclo> &cicli,
                                        const SceltaRuote &ruote, const SceltaPosizioni &posizioni,
                                        const RegolaClasse &regola, int sorte)
{
    std::vector<ConteggiClassi> conteggi(cicli.size(), ConteggiClassi{});
    const std::vector<int> elencoR = elencoRuote(ruote);
    const std::vector<int> elencoP = elencoPosizioni(posizioni);
    for (size_t k = 0; k < cicli.size(); ++k) {
        // Indices outside the archive hold no numbers: the window is clipped to it.
        const int da = std::max(cicli[k].inizio, 1);
        const int a_ = std::min(cicli[k].gioco, a.numeroEstrazioni());
        for (int e = da; e <= a_; ++e)
            for (int w : elencoR) {
                std::array<int, 10> classi{};
                for (int p : elencoP) {
                    const int n = a.numero(e, w, p);
                    if (n >= 1) ++classi[size_t(regola.classe(n))];
                }
                for (int c = 0; c < 10; ++c)
                    if (classi[size_t(c)] >= sorte) ++conteggi[k][size_t(c)];
            }
    }
    return conteggi;
}

std::vector<AmboClasse> ambiClasse(const ArchivioEstrazioni &a, const std::vector<FinestraCiclo> &cicli,
                                   const SceltaRuote &ruote, const SceltaPosizioni &posizioni,
                                   const RegolaClasse &regola, int classe, int riferimento)
{
    const std::vector<int> membri = regola.numeri(classe);
    const int m = int(membri.size());
    std::array<int8_t, 91> posto;
    posto.fill(-1);
    for (int i = 0; i < m; ++i) posto[size_t(membri[size_t(i)])] = int8_t(i);

    // The ambi by the places of their numbers in the class: ambo (i, j), i < j.
    std::array<std::array<AmboClasse, 10>, 10> ambi{};
    for (int i = 0; i < m; ++i)
        for (int j = i + 1; j < m; ++j) {
            ambi[size_t(i)][size_t(j)].n1 = membri[size_t(i)];
            ambi[size_t(i)][size_t(j)].n2 = membri[size_t(j)];
        }
    auto ambo = [&](int x, int y) -> AmboClasse & {
        return x < y ? ambi[size_t(x)][size_t(y)] : ambi[size_t(y)][size_t(x)];
    };

    const std::vector<int> elencoR = elencoRuote(ruote);
    const std::vector<int> elencoP = elencoPosizioni(posizioni);
    const Maschera90 mascheraClasse = regola.maschera(classe);
    std::array<int, 5> posti{};

    // Presences: every pair of members on one wheel of one draw of a window.
    for (const FinestraCiclo &c : cicli) {
        const int da = std::max(c.inizio, 1);
        const int a_ = std::min(c.gioco, a.numeroEstrazioni());
        for (int e = da; e <= a_; ++e)
            for (int w : elencoR) {
                // Fewer than two members on the wheel (at any position): no ambo.
                if (contaBit(a.maschera(e, w) & mascheraClasse) < 2) continue;
                const int k = membriUsciti(a, e, w, elencoP, posto, posti);
                for (int x = 0; x < k; ++x)
                    for (int y = x + 1; y < k; ++y)
                        if (posti[size_t(x)] != posti[size_t(y)]) ++ambo(posti[size_t(x)], posti[size_t(y)]).presenze;
            }
    }

    // Delays: one pass back from the reference over draws and wheels settles every ambo at its
    // latest draw (the lowest wheel within it), and stops when none is left to settle.
    int daRisolvere = m * (m - 1) / 2;
    for (int e = std::min(riferimento, a.numeroEstrazioni()); e >= 1 && daRisolvere > 0; --e)
        for (int w : elencoR) {
            if (contaBit(a.maschera(e, w) & mascheraClasse) < 2) continue;
            const int k = membriUsciti(a, e, w, elencoP, posto, posti);
            for (int x = 0; x < k; ++x)
                for (int y = x + 1; y < k; ++y) {
                    if (posti[size_t(x)] == posti[size_t(y)]) continue;
                    AmboClasse &am = ambo(posti[size_t(x)], posti[size_t(y)]);
                    if (am.ritardo >= 0) continue;
                    am.ritardo = riferimento - e;
                    am.ruota = w;
                    --daRisolvere;
                }
        }

    std::vector<AmboClasse> elenco;
    elenco.reserve(size_t(m * (m - 1) / 2));
    for (int i = 0; i < m; ++i)
        for (int j = i + 1; j < m; ++j) elenco.push_back(ambi[size_t(i)][size_t(j)]);
    std::stable_sort(elenco.begin(), elenco.end(), [](const AmboClasse &p, const AmboClasse &q) {
        return p.presenze > q.presenze;
    });
    return elenco;
}

RegolaUscita almenoSorte(int sorte)
{
    return [sorte](const std::array<int, 5> &, int quanti) { return quanti >= sorte; };
}

} // namespace ciclo2
