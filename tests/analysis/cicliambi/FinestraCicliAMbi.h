#pragma once
// A "Gli ambi nei cicli" window on a chosen archive, with a scripted dialog double and a temporary
// program folder; grid cells are read through the model, as the user sees them.
#include "analysis/cicliambi/CicliAMbi.h"
#include "../rotondario/ArchivioReale.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace cicliambi {

inline QString cella(const Grid *g, int r, int c)
{
    return g->model()->data(g->model()->index(r, c), Qt::DisplayRole).toString();
}

inline Colore sfondo(const Grid *g, int r, int c)
{
    const QVariant v = g->model()->data(g->model()->index(r, c), Qt::BackgroundRole);
    return v.isValid() ? valoreColore(v.value<QColor>()) : Colore(0xFFFFFFFF);
}

inline bool grassettoCella(const Grid *g, int r, int c)
{
    return g->model()->data(g->model()->index(r, c), Qt::FontRole).value<QFont>().bold();
}

// The window on `a`, as after "PROCEDI" on that archive.
class FinestraCicliAMbi
{
public:
    explicit FinestraCicliAMbi(const Archivio &a) : precedente(programma().archivio)
    {
        SettaValoriBase();
        programma().archivio = a;
        archivioModelloTutto();
        programma().CartellaProgramma = cartella.path();
        f = std::make_unique<CicliAMbi>();
    }
    // The program's archive goes back to what the other tests left.
    ~FinestraCicliAMbi()
    {
        f.reset();
        programma().archivio = precedente;
        archivioModelloTutto();
    }

    template <class T> T *trova(const char *nome)
    {
        T *w = f->findChild<T *>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    void premi(const char *nome)
    {
        QPushButton *b = f->findChild<QPushButton *>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr) << nome;
        b->click();
    }

    Archivio precedente;
    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;
    std::unique_ptr<CicliAMbi> f;
};

} // namespace cicliambi
