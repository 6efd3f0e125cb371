#pragma once
// A Maltese square window on an archive of the test's choice (the real draws unless told), with a
// scripted dialog double; grid cells are read through the model, as the user sees them.
#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "../rotondario/ArchivioReale.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace quadrato {

inline QString cella(const Grid *g, int r, int c)
{
    return g->model()->data(g->model()->index(r, c), Qt::DisplayRole).toString();
}

inline Colore sfondo(const Grid *g, int r, int c)
{
    const QVariant v = g->model()->data(g->model()->index(r, c), Qt::BackgroundRole);
    return v.isValid() ? valoreColore(v.value<QColor>()) : Colore(0xFFFFFFFF);
}

inline Colore testo(const Grid *g, int r, int c)
{
    const QVariant v = g->model()->data(g->model()->index(r, c), Qt::ForegroundRole);
    return v.isValid() ? valoreColore(v.value<QColor>()) : Colore(0xFFFFFFFF);
}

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
inline QStringList riga(const Grid *g, int r, int c1, int c2)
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
    void apri(const Archivio &a)
    {
        f.reset();
        programma().archivio = a;
        archivioModelloTutto();
        f = std::make_unique<Metodi_QuadratoMaltese>();
    }
    void apriReale()
    {
        static const Archivio reale = caricaArchivioReale();
        apri(reale);
    }

    template <class T> T *trova(const char *nome)
    {
        T *w = f->findChild<T *>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }

    DialoghiProgrammati dialoghi;
    std::unique_ptr<Metodi_QuadratoMaltese> f;
};
