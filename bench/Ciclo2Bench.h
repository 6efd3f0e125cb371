#pragma once
// The cycle module as its benchmarks open it: the 9,999-draw archive, 100 cycles, "Colpi" 60, every
// wheel and position, the reference on the last draw.
#include "ArchiviBench.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/ciclo2/Ciclo2Ambate.h"
#include "analysis/ciclo2/Ciclo2Ambetti.h"
#include "analysis/ciclo2/Ciclo2Classi.h"
#include "analysis/ciclo2/Ciclo2Numeri.h"
#include "analysis/ciclo2/Ciclo2Quantita.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include <memory>

using namespace ciclo2;

inline std::unique_ptr<Ciclo2> ciclo2AlMassimo()
{
    impostaArchivioProgramma(archivio9999());
    auto f = std::make_unique<Ciclo2>();
    f->Combo_Cicli->scegliTesto("100");
    f->ComboColpi->scegliTesto("60");
    for (int w = 0; w < NumeroRuote; ++w) f->FgR->scegli(w, true);
    return f;
}
