#pragma once
// A Ciclo2 window on an archive of the test's choice (the real draws unless told), with a
// scripted dialog double and a temporary program folder; grid cells are read through the model,
// as the user sees them.
#include "../../ui/LetturaGriglia.h"
#include "../rotondario/ArchivioReale.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/ciclo2/Ciclo2Ambate.h"
#include "analysis/ciclo2/Ciclo2Ambetti.h"
#include "analysis/ciclo2/Ciclo2Classi.h"
#include "analysis/ciclo2/Ciclo2Numeri.h"
#include "analysis/ciclo2/Ciclo2Quantita.h"
#include "analysis/ciclo2/Frm90.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace ciclo2;

inline QString testo(const piattaforma::Grid *g, int r, int c) { return cella(g, r, c); }

inline Colore fondo(const piattaforma::Grid *g, int r, int c) { return sfondo(g, r, c); }


class FinestraCiclo2 : public ::testing::Test
{
protected:
    // The window opens on `a` (model archive = every draw), as after "PROCEDI".
    void apri(const ArchivioEstrazioni &a)
    {
        programma().estrazioni = a;
        archivioModelloTutto();
        programma().CartellaProgramma = cartella.path();
        f = std::make_unique<Ciclo2>();
    }
    void SetUp() override { SettaValoriBase(); }
    void TearDown() override
    {
        f.reset();
        if (Frm90 *l = Frm90::aperta()) delete l;
    }

    // The lists and pickers as a user sets them before "RILEVA CICLI".
    void imposta(int cicli, int durata, int salto, int colpi)
    {
        f->Combo_Cicli->scegliTesto(QString::number(cicli));
        f->Combo_Durata->scegliTesto(QString::number(durata));
        f->ComboSalto->scegliTesto(QString::number(salto));
        f->ComboColpi->scegliTesto(QString::number(colpi));
    }
    void ruote(std::initializer_list<int> scelte)
    {
        for (int w = 0; w < NumeroRuote; ++w) f->FgR->scegli(w, false);
        for (int w : scelte) f->FgR->scegli(w, true);
    }
    void posizioni(std::initializer_list<int> scelte)
    {
        for (int p = 1; p <= 5; ++p) f->FgPP->scegli(p, false);
        for (int p : scelte) f->FgPP->scegli(p, true);
    }
    // The cell a user clicks: it becomes the current one.
    static void clic(piattaforma::Grid *g, int r, int c)
    {
        g->setRow(r);
        g->setCol(c);
    }
    void premi(const char *nome) { premiIn(f.get(), nome); }

    // The pages of the window under test.
    Ciclo2Numeri *paginaNumeri() const { return f->paginaNumeri(); }
    Ciclo2Quantita *paginaQuantita() const { return f->paginaQuantita(); }
    Ciclo2Classi *paginaClassi() const { return f->paginaClassi(); }
    Ciclo2Ambetti *paginaAmbetti() const { return f->paginaAmbetti(); }
    Ciclo2Ambate *paginaAmbate() const { return f->paginaAmbate(); }

    QTemporaryDir cartella;
    piattaforma::DialoghiProgrammati dialoghi;
    std::unique_ptr<Ciclo2> f;
};

// One row of the verification grid Fg1 as a verification writes it: the colpo, the hit wheels
// (text and colour), the sorti in bold red.
struct RigaVerifica
{
    QString colpo;
    std::vector<std::pair<int, QString>> ruote;   // wheel, text
    QString sorti;
};

inline void controllaRiga(const piattaforma::Grid *g, int r, const RigaVerifica &a, const std::string &caso)
{
    EXPECT_EQ(testo(g, r, 4), a.colpo) << caso << " riga " << r;
    for (int w = 0; w < NumeroRuote; ++w) {
        QString atteso;
        for (const auto &[ruota, t] : a.ruote)
            if (ruota == w) atteso = t;
        EXPECT_EQ(testo(g, r, 5 + w), atteso) << caso << " riga " << r << " ruota " << w;
        EXPECT_EQ(fondo(g, r, 5 + w), atteso.isEmpty() ? Bianco : ColoreVerdeMedio) << caso << " riga " << r;
    }
    EXPECT_EQ(testo(g, r, 16), a.sorti) << caso << " riga " << r;
    EXPECT_EQ(fondo(g, r, 0), a.colpo.isEmpty() ? Bianco : VerdePuro) << caso << " riga " << r;
    EXPECT_TRUE(g->cellBold(r, 16));
    EXPECT_EQ(g->cellForeColor(r, 16), RossoPuro);
}
