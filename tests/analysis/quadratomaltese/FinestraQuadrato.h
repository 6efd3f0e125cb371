#pragma once
// A Maltese square window on an archive of the test's choice (the real draws unless told), with a
// scripted dialog double; grid cells are read through the model, as the user sees them.
#include "../../ui/LetturaGriglia.h"
#include "analysis/quadratomaltese/FineMeseMetodo1.h"
#include "analysis/quadratomaltese/FineMeseMetodo2.h"
#include "analysis/quadratomaltese/FineMeseMetodo3.h"
#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "analysis/quadratomaltese/PaginaQuadrato.h"
#include "../rotondario/ArchivioReale.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace quadratomaltese;

namespace quadrato {

using ::cella;

using ::sfondo;

inline Colore testo(const piattaforma::Grid *g, int r, int c) { return inchiostro(g, r, c); }

inline QStringList righe(const QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

// A list of texts in one line, as a test failure prints it.
inline std::string unite(const QStringList &l)
{
    return l.join(" | ").toStdString();
}

// A row of a case grid as texts, columns c1..c2.
inline QStringList riga(const piattaforma::Grid *g, int r, int c1, int c2)
{
    QStringList out;
    for (int c = c1; c <= c2; ++c) out << cella(g, r, c);
    return out;
}

// Checks every case row of a case grid against the colpi of its case draw d: `colpi` the draws
// after d, in order, in which the wheel holds numbers as `conNumeri` says, at most `quanti`. The
// first of them holding `minimo` numbers of the row's play (`giocata`) is the hit, with its place
// among them as the colpo; without a hit the row is open when fewer than `quanti` colpi exist and
// negative otherwise. Returns the counts of the summary and, through `dopoUnVuoto`, how many hits
// came after a draw without numbers.
struct ColonneEsito
{
    int colpo, data;
};
inline ConteggioEsiti controllaColpi(const piattaforma::Grid *g, const ArchivioEstrazioni &a, int ruota,
                                     const std::function<bool(int)> &conNumeri, int quanti,
                                     const std::function<Maschera90(int)> &giocata, int minimo,
                                     ColonneEsito colonne, int *dopoUnVuoto = nullptr)
{
    ConteggioEsiti c;
    c.casi = g->rows() - 1;
    for (int r = 1; r < g->rows(); ++r) {
        const int d = cella(g, r, 1).toInt();
        std::vector<int> colpi;
        for (int j = d + 1; j <= a.numeroEstrazioni() && int(colpi.size()) < quanti; ++j)
            if (conNumeri(j)) colpi.push_back(j);
        int colpo = 0;
        for (size_t k = 0; k < colpi.size() && !colpo; ++k)
            if (contaBit(a.maschera(colpi[k], ruota) & giocata(r)) >= minimo) colpo = int(k) + 1;
        if (colpo) {
            ++c.positivi;
            const int j = colpi[size_t(colpo - 1)];
            if (dopoUnVuoto && j - d > colpo) ++*dopoUnVuoto;
            EXPECT_EQ(cella(g, r, colonne.colpo), QString::number(colpo)) << "d " << d;
            EXPECT_EQ(cella(g, r, colonne.data), a.data(j)) << "d " << d;
            EXPECT_EQ(sfondo(g, r, 0), ColoreVerde) << "d " << d;
        } else {
            const bool aperto = int(colpi.size()) < quanti;
            ++(aperto ? c.inGioco : c.negativi);
            EXPECT_EQ(cella(g, r, colonne.colpo), "") << "d " << d;
            EXPECT_EQ(sfondo(g, r, 0), aperto ? ColoreArancio : piattaforma::Grid::buttonFace()) << "d " << d;
        }
    }
    return c;
}

inline QStringList righeRiepilogo(const ConteggioEsiti &c)
{
    return {QString::fromUtf8("N° Casi   ") + QString::number(c.casi), "Positivi  " + QString::number(c.positivi),
            "Negativi  " + QString::number(c.negativi), "In gioco  " + QString::number(c.inGioco)};
}

} // namespace quadrato

class FinestraQuadrato : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { SettaValoriBase(); }

    // The window opened on `a` (the model archive every draw, as after a reload).
    void apri(const ArchivioEstrazioni &a)
    {
        f.reset();
        programma().estrazioni = a;
        archivioModelloTutto();
        f = std::make_unique<Metodi_QuadratoMaltese>();
    }
    void apriReale()
    {
        apri(archivioRealeCondiviso());
    }

    template <class T> T *trova(const char *nome) { return trovaIn<T>(f.get(), nome); }

    // The pages of the window under test.
    PaginaQuadrato *paginaQuadrato() const { return f->paginaQuadrato(); }
    FineMeseMetodo1 *paginaMetodo1() const { return f->paginaMetodo1(); }
    FineMeseMetodo2 *paginaMetodo2() const { return f->paginaMetodo2(); }
    FineMeseMetodo3 *paginaMetodo3() const { return f->paginaMetodo3(); }

    piattaforma::DialoghiProgrammati dialoghi;
    std::unique_ptr<Metodi_QuadratoMaltese> f;
};
