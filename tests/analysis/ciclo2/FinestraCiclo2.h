#pragma once
// A Ciclo2 window on an archive of the test's choice (the real draws unless told), with a
// scripted dialog double and a temporary program folder; grid cells are read through the model,
// as the user sees them.
#include "../rotondario/ArchivioReale.h"
#include "analysis/ciclo2/Ciclo2.h"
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

inline QString testo(const Grid *g, int r, int c)
{
    return g->model()->data(g->model()->index(r, c), Qt::DisplayRole).toString();
}

inline Colore fondo(const Grid *g, int r, int c)
{
    const QVariant v = g->model()->data(g->model()->index(r, c), Qt::BackgroundRole);
    return v.isValid() ? valoreColore(v.value<QColor>()) : Colore(0xFFFFFFFF);
}

inline const Archivio &archivioRealeCondiviso()
{
    static const Archivio a = caricaArchivioReale();
    return a;
}

class FinestraCiclo2 : public ::testing::Test
{
protected:
    // The window opens on `a` (model archive = every draw), as after "PROCEDI".
    void apri(const Archivio &a)
    {
        programma().archivio = a;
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
    static void clic(Grid *g, int r, int c)
    {
        g->setRow(r);
        g->setCol(c);
    }
    void premi(const char *nome)
    {
        QPushButton *b = f->findChild<QPushButton *>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr) << nome;
        b->click();
    }

    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;
    std::unique_ptr<Ciclo2> f;
};
