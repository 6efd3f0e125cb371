#pragma once
// A "Gli ambi nei cicli" window on a chosen archive, with a scripted dialog double and a temporary
// program folder; grid cells are read through the model, as the user sees them.
#include "../../ui/LetturaGriglia.h"
#include "analysis/cicliambi/CicliAMbi.h"
#include "analysis/cicliambi/CicliAMbiElenco.h"
#include "analysis/cicliambi/CicliAMbiParametri.h"
#include "analysis/cicliambi/CicliAMbiSelezione.h"
#include "../rotondario/ArchivioReale.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace cicliambi {

using ::cella;

using ::sfondo;

using ::grassettoCella;

// The window on `a`, as after "PROCEDI" on that archive.
class FinestraCicliAMbi
{
public:
    explicit FinestraCicliAMbi(const ArchivioEstrazioni &a) : precedente(programma().estrazioni)
    {
        SettaValoriBase();
        programma().estrazioni = a;
        archivioModelloTutto();
        programma().CartellaProgramma = cartella.path();
        f = std::make_unique<CicliAMbi>();
    }
    // The program's archive goes back to what the other tests left.
    ~FinestraCicliAMbi()
    {
        f.reset();
        programma().estrazioni = precedente;
        archivioModelloTutto();
    }

    template <class T> T *trova(const char *nome) { return trovaIn<T>(f.get(), nome); }
    void premi(const char *nome) { premiIn(f.get(), nome); }

    // The pages of the window under test.
    CicliAMbiElenco *paginaElenco() const { return f->paginaElenco(); }
    CicliAMbiParametri *paginaParametri() const { return f->paginaParametri(); }
    CicliAMbiSelezione *paginaSelezione() const { return f->paginaSelezione(); }

    ArchivioEstrazioni precedente;
    QTemporaryDir cartella;
    piattaforma::DialoghiProgrammati dialoghi;
    std::unique_ptr<CicliAMbi> f;
};

} // namespace cicliambi
