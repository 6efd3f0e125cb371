// The formations' verification and the companion numbers, on hand-made and random archives.
#include "ArchivioCasuale.h"
#include "analysis/ciclo2/Formazioni2.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <random>

using namespace ciclo2;

namespace {

SceltaRuote ruote(std::initializer_list<int> scelte)
{
    SceltaRuote r{};
    for (int w : scelte) r[size_t(w)] = true;
    return r;
}

const SceltaPosizioni Tutte = [] {
    SceltaPosizioni p{};
    for (int q = 1; q <= 5; ++q) p[size_t(q)] = true;
    return p;
}();

Maschera90 insieme(std::initializer_list<int> numeri)
{
    Maschera90 m = 0;
    for (int n : numeri) m |= bitNumero(n);
    return m;
}

FormazioneGioco formazione(int riga, std::initializer_list<int> numeri, int sorte)
{
    return {riga, insieme(numeri), int(numeri.size()), sorte};
}

// Three draws on Bari and Napoli.
const ArchivioEstrazioni &archivioTre()
{
    static const ArchivioDiProva p = [] {
        ArchivioDiProva a;
        a.estrazione("01/01/2020", {{BA, {10, 1, 2, 3, 4}}, {NA, {20, 5, 6, 7, 8}}});
        a.estrazione("02/01/2020", {{BA, {10, 20, 30, 9, 11}}, {NA, {20, 10, 12, 13, 14}}});
        a.estrazione("03/01/2020", {{BA, {30, 40, 50, 60, 70}}});
        return a;
    }();
    return p.estrazioni();
}

// QN as the rule says it: the chosen positions whose number belongs to the set.
int qnLetterale(const ArchivioEstrazioni &a, int d, int w, const SceltaPosizioni &p, const std::vector<int> &numeri)
{
    int q = 0;
    for (int pos = 1; pos <= 5; ++pos) {
        const int x = a.numero(d, w, pos);
        if (p[size_t(pos)] && x != 0 && std::find(numeri.begin(), numeri.end(), x) != numeri.end()) ++q;
    }
    return q;
}

} // namespace

TEST(Formazioni, IlColpoDiUnaFormazione)
{
    const ArchivioEstrazioni &a = archivioTre();
    // The first draw of the window with a hit; every hit of that draw, formations then wheels.
    const FinestraCiclo c{1, 1, 2, 3};
    struct { std::vector<FormazioneGioco> f; int estrazione; std::vector<std::array<int, 3>> colpi; } casi[] = {
        // 10 and 20 together first in draw 2, on both wheels.
        {{formazione(1, {10, 20}, 2)}, 2, {{BA, 0, 2}, {NA, 0, 2}}},
        // An ambata: draw 1, on both wheels.
        {{formazione(3, {10, 20}, 1)}, 1, {{BA, 0, 1}, {NA, 0, 1}}},
        // Two formations, both first in draw 2: the terno on Bari, then 30 alone on Bari.
        {{formazione(1, {10, 20, 30}, 3), formazione(2, {30}, 1)}, 2, {{BA, 0, 3}, {BA, 1, 1}}},
        // Sorte 0 (an empty "Sorte"): every chosen wheel of the first draw, with its count.
        {{formazione(1, {90}, 0)}, 1, {{BA, 0, 0}, {NA, 0, 0}}},
        {{formazione(1, {10, 20, 30, 40}, 4)}, 0, {}},
        {{}, 0, {}},
    };
    for (const auto &k : casi) {
        const auto colpi = primiColpi(a, c, ruote({BA, NA}), Tutte, k.f);
        ASSERT_EQ(colpi.size(), k.colpi.size()) << k.estrazione;
        for (size_t i = 0; i < colpi.size(); ++i) {
            EXPECT_EQ(colpi[i].estrazione, k.estrazione);
            EXPECT_EQ(colpi[i].colpo, k.estrazione);
            EXPECT_EQ(colpi[i].ruota, k.colpi[i][0]);
            EXPECT_EQ(colpi[i].formazione, k.colpi[i][1]);
            EXPECT_EQ(colpi[i].qn, k.colpi[i][2]);
        }
    }
    // The numbers drawn at the chosen positions come with the hit.
    SceltaPosizioni p{};
    p[1] = p[3] = true;
    const auto colpi = primiColpi(a, c, ruote({BA}), p, {formazione(1, {10, 30}, 2)});
    ASSERT_EQ(colpi.size(), 1u);
    EXPECT_EQ(colpi[0].estratti, (std::array<int, 5>{10, 0, 30, 0, 0}));
}

// A window reaching outside the archive: the missing draws are skipped, even with sorte 0.
TEST(Formazioni, FuoriDallArchivioNessunColpo)
{
    const ArchivioEstrazioni &a = archivioTre();
    const std::vector<FormazioneGioco> zero = {formazione(1, {10}, 0)};
    // Window -1..1: draws -1 and 0 are none; draw 1 is the window's third.
    auto colpi = primiColpi(a, {1, -1, 0, 1}, ruote({BA, NA}), Tutte, zero);
    ASSERT_EQ(colpi.size(), 2u);
    EXPECT_EQ(colpi[0].estrazione, 1);
    EXPECT_EQ(colpi[0].colpo, 3);
    // Window 4..6: past the last draw.
    EXPECT_TRUE(primiColpi(a, {1, 4, 5, 6}, ruote({BA, NA}), Tutte, zero).empty());
    // After the reference: 3..6 examines draw 3 alone, colpo 1; draws 4 to 6 are passed over.
    colpi = colpiNelleEstrazioni(a, 3, 6, ruote({BA, NA}), Tutte, zero);
    ASSERT_EQ(colpi.size(), 2u);   // Napoli was not drawn that day: a draw of the archive all the same
    EXPECT_EQ(colpi[1].ruota, NA);
    EXPECT_EQ(colpi[1].qn, 0);
    EXPECT_TRUE(colpiNelleEstrazioni(a, 4, 12, ruote({BA, NA}), Tutte, zero).empty());
    EXPECT_TRUE(colpiNelleEstrazioni(a, 2, 1, ruote({BA, NA}), Tutte, zero).empty());
}

// The companions as the rule is written: for every candidate, every included formation extended
// with it, every cycle, every draw, every chosen wheel; a cycle counts when some draw hits.
TEST(Abbinamenti, ComeINovantaCandidatiUnoPerUno)
{
    std::mt19937 caso(21);
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
    for (int prova = 0; prova < 30; ++prova) {
        const ArchivioEstrazioni a = archivioCasuale(caso, tra(1, 40), 16);
        const int n = a.numeroEstrazioni();
        const auto cicli = tagliaCicliConSalto(tra(1, n), tra(1, 6), tra(0, 2), tra(1, 8), tra(1, 9));
        SceltaRuote r{};
        for (bool &w : r) w = tra(0, 2) > 0;
        SceltaPosizioni p{};
        for (int q = 1; q <= 5; ++q) p[size_t(q)] = tra(0, 3) > 0;
        std::vector<FormazioneGioco> formazioni;
        std::vector<std::vector<int>> numeri;
        for (int f = 0, quante = tra(0, 4); f < quante; ++f) {
            std::vector<int> v;
            for (int i = 0, k = tra(1, 5); i < k; ++i) v.push_back(tra(1, 18));
            FormazioneGioco g;
            g.riga = f + 1;
            for (int x : v) g.numeri |= bitNumero(x);
            g.dimensione = int(v.size());
            g.sorte = tra(0, 4);
            formazioni.push_back(g);
            numeri.push_back(v);
        }
        const Abbinamenti ab = cercaAbbinamenti(a, cicli, r, p, formazioni);

        std::vector<bool> coperti(cicli.size(), false);
        for (int c = 1; c <= 90; ++c) {
            int conta = 0;
            for (size_t k = 0; k < cicli.size(); ++k) {
                bool colpito = false;
                for (int d = cicli[k].inizio; d <= cicli[k].gioco && !colpito; ++d) {
                    if (d < 1 || d > n) continue;
                    for (size_t f = 0; f < formazioni.size() && !colpito; ++f) {
                        std::vector<int> esteso = numeri[f];
                        if (std::find(esteso.begin(), esteso.end(), c) == esteso.end()) esteso.push_back(c);
                        for (int w = 0; w < NumeroRuote && !colpito; ++w)
                            if (r[size_t(w)] && qnLetterale(a, d, w, p, esteso) >= formazioni[f].sorte) colpito = true;
                    }
                }
                if (colpito) {
                    ++conta;
                    coperti[k] = true;
                }
            }
            ASSERT_EQ(ab.cicli[size_t(c)], conta) << "prova " << prova << " candidato " << c;
        }
        EXPECT_EQ(ab.coperti, coperti) << "prova " << prova;

        // A candidate already in every formation counts the cycles the formations cover alone.
        if (!formazioni.empty()) {
            const auto colpi = verificaFormazioni(a, cicli, r, p, formazioni);
            for (int c = 1; c <= 90; ++c) {
                bool inTutte = true;
                for (const auto &f : formazioni) inTutte = inTutte && (f.numeri & bitNumero(c));
                if (!inTutte) continue;
                int coperte = 0;
                for (const auto &k : colpi) coperte += k.empty() ? 0 : 1;
                EXPECT_EQ(ab.cicli[size_t(c)], coperte);
            }
        }
    }
}

TEST(Abbinamenti, SenzaFormazioniNessunCiclo)
{
    const auto cicli = tagliaCicliConSalto(3, 1, 0, 1, 3);
    const Abbinamenti ab = cercaAbbinamenti(archivioTre(), cicli, ruote({BA, NA}), Tutte, {});
    for (int c = 1; c <= 90; ++c) EXPECT_EQ(ab.cicli[size_t(c)], 0);
    EXPECT_EQ(ab.coperti, std::vector<bool>(3, false));
}
