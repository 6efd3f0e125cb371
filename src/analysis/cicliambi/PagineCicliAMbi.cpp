#include "analysis/cicliambi/PagineCicliAMbi.h"
#include "core/Formato.h"
#include "ui/Colorazione.h"
#include "ui/Disposizione.h"
#include "ui/SelezionaTutte.h"
#include <algorithm>
#include <cmath>
#include <numeric>

using namespace piattaforma;

namespace cicliambi {

QPushButton *pulsanteColorato(QWidget *padre, const char *nome, const QString &testo, int x, int y,
                              int l, int a, Colore sfondo)
{
    QPushButton *b = pulsante(padre, nome, testo, x, y, l, a);
    coloraWidget(b, sfondo, Nero);
    return b;
}

TabelloneNumeri *tabellone(QWidget *padre, const char *nome, FormaTabellone forma, int x, int y, int l,
                           int a, int larghezza)
{
    auto *t = posa(new TabelloneNumeri(nullptr, forma), padre, nome, x, y, l, a);
    for (int c = 0; c < t->colonne(); ++c) t->setColWidth(c, larghezza);
    t->setScrollBars(GridScrollBars::None);
    return t;
}

SelezionaTutte *quadrato(QWidget *padre, const char *nome, bool scegli, TabelloneNumeri *t,
                         Colore selezione, Colore colore, int x, int y, int lato)
{
    auto *q = posa(new SelezionaTutte(scegli, t, 0, 0, t->colonne() - 1, selezione, colore), padre, nome,
                   x, y, lato, lato);
    q->setRighe(0, t->righe() - 1);
    return q;
}

// ---- The ambo tables and the lists of combinations ----

int numero(const Grid &g, int r, int c) { return int(std::nearbyint(g.valueMatrix(r, c))); }

MascheraCicli mascheraRiga(const Grid &g, int r, int prima)
{
    MascheraCicli m = 0;
    const GridModel &modello = *g.model();
    for (int c = prima; c < g.cols(); ++c)
        if (testoSopraZero(modello.text(r, c))) m |= bitCiclo(c - prima);
    return m;
}

std::vector<Ambo> ambiDellaRiga(const Grid &g, int r)
{
    std::vector<Ambo> ambi{{numero(g, r, 1), numero(g, r, 2)}, {numero(g, r, 3), numero(g, r, 4)}};
    if (numero(g, r, 5) > 0) ambi.push_back({numero(g, r, 5), numero(g, r, 6)});
    return ambi;
}

void coloraCombinazioni(Grid &g, int righe)
{
    if (righe < 1) return;
    g.setRangeBackColor(1, 1, righe, 2, ColoreGialloChiaro);
    g.setRangeBackColor(1, 3, righe, 4, ColoreVerdeChiaro);
    g.setRangeBackColor(1, 5, righe, 6, ColoreArancioChiaro);
    g.setRangeForeColor(1, 7, righe, 7, RossoPuro);
    g.setRangeBold(1, 7, righe, 7, true);
}

void scriviTabellaAmbi(Grid &g, const ColpiAmbi &r, bool centra, bool ordina)
{
    const int n = int(r.ambi.size());
    const int cicli = r.numeroCicli;
    const int colonne = cicli + 5;

    std::vector<int> massimi(size_t(colonne), 0);   // the widest value of each column

    // Asked sorted, the ambi are written in "CC" order at once, as the grid's stable sort would leave
    // them: most cycles first, equal counts in the order generated (column 0 keeps that order's number).
    std::vector<int> ordine(static_cast<size_t>(n));
    std::iota(ordine.begin(), ordine.end(), 0);
    if (ordina)
        std::stable_sort(ordine.begin(), ordine.end(),
                         [&r](int a, int b) { return r.cc[size_t(a)] > r.cc[size_t(b)]; });

    Grid::Batch lotto(g);
    // The rows of the last run go first, then its columns with their texts and formatting: the
    // header row alone is reshaped, and the new matrix is made once.
    g.setRows(1);
    g.setCols(5);
    g.setCols(colonne);
    for (int c = 5; c < colonne; ++c) g.setTextMatrix(0, c, testoIntero(c - 4));
    g.setRows(n + 1);
    for (int riga = 1; riga <= n; ++riga) {
        const int i = ordine[size_t(riga - 1)];
        const int valori[] = {i + 1, r.ambi[size_t(i)].n1, r.ambi[size_t(i)].n2, r.cc[size_t(i)],
                              r.np[size_t(i)]};
        for (int c = 0; c < 5; ++c) {
            g.setTextMatrix(riga, c, testoIntero(valori[c]));
            massimi[size_t(c)] = std::max(massimi[size_t(c)], valori[c]);
        }
        for (int k = 1; k <= cicli; ++k) {
            const int h = r.colpo(i, k);
            if (h == 0) continue;
            g.setTextMatrix(riga, 4 + k, testoIntero(h));
            massimi[size_t(4 + k)] = std::max(massimi[size_t(4 + k)], h);
        }
    }

    // Each column as wide as its widest text: digits are all as wide, so the largest value is it.
    for (int c = 0; c < colonne; ++c) {
        const bool grassettoDati = n > 0 && (c == 1 || c == 2);
        int larghezza = g.textWidth(g.textMatrix(0, c), g.cellBold(0, c));
        if (n > 0 && (massimi[size_t(c)] > 0 || c < 5))
            larghezza = std::max(larghezza, g.textWidth(testoIntero(massimi[size_t(c)]), grassettoDati));
        g.setColWidth(c, larghezza);
    }

    if (n == 0) return;
    g.setRangeBold(1, 1, n, 2, true);
    g.setRangeBackColor(1, 3, n, 3, ColoreVerdeChiaro);
    g.setRangeBackColor(1, 4, n, 4, ColoreGialloChiaro);
    if (centra) centraColonne(&g);
    if (ordina) g.setCol(3);
}

} // namespace cicliambi
