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
