#pragma once
// What the three month-end pages of the Maltese square window share: each lists the month-end
// cases of the chosen wheel in its case grid, computes and tests its cinquina for every case by its
// own method, and closes with the caption of the newest case and the summary of the outcomes.
// FineMeseMetodo1.h ... FineMeseMetodo3.h build each page on these steps.
#include "analysis/quadratomaltese/CinquineFineMese.h"
#include "core/Colori.h"
#include <QWidget>
#include <array>
#include <vector>

#include "platform/Grid.h"
#include <QPushButton>

class QLabel;
class QListWidget;

namespace quadratomaltese {

class Metodi_QuadratoMaltese;

class PaginaFineMese : public QWidget
{
    Q_OBJECT
protected:
    // `svuotaRiepilogoSubito`: the summary is emptied by ELABORA's first step rather than at the
    // close; `coloriNumeri`: the backgrounds of N1..N5 at the close.
    PaginaFineMese(Metodi_QuadratoMaltese &finestra, QWidget *parent, bool svuotaRiepilogoSubito,
                   const std::array<Colore, 5> &coloriNumeri);

    // The page's case grid, at the place it has on every month-end page, its wheel index column
    // hidden as the program's own.
    piattaforma::Grid *grigliaCasi(const char *nome);
    // The page's yellow ELABORA button, at its designed left edge on the case grid's top line, and
    // the yellow caption of the newest case.
    QPushButton *pulsanteElabora(const char *nome, int x);
    QLabel *didascaliaCaso(const char *nome, int x, int y);
    // The controls the shared steps write on, set by the page once built.
    void collega(piattaforma::Grid *casi, QListWidget *riepilogo, QLabel *didascalia);
    // ELABORA, a click on the case grid and the copy button on the page's own handlers (the copy
    // button runs the page's handler, which runs the family's step); after collega().
    template <class P>
    void colleghiPulsanti(P *pagina, QPushButton *elabora, void (P::*suElabora)(), void (P::*suCaso)(),
                          QPushButton *copia, void (P::*suCopia)())
    {
        connect(elabora, &QPushButton::clicked, pagina, suElabora);
        connect(m_casi, &piattaforma::Grid::clicked, pagina, suCaso);
        disconnect(copia, &QPushButton::clicked, nullptr, nullptr);
        connect(copia, &QPushButton::clicked, pagina, suCopia);
    }

    // ELABORA: the parameters read, the cases listed, the page's method run on them.
    void elabora();
    // What the page reads for itself before the cases are listed (method 3: its arrangement).
    virtual void leggiScelte() {}
    // The page's method on every listed case (run by elabora()).
    virtual void verificaCasi() = 0;

    // Whether the case grid holds the cases the last ELABORA listed.
    bool casiElencati() const;
    void scriviCasi(const std::vector<CasoFineMese> &casi);
    void scriviEsito(int riga, const CasoFineMese &c);
    void formattaCasi();
    void chiudi();
    // The case row r of the case grid: its draw (0 for a row that holds no case), its five numbers
    // N1..N5, and its number and date written in the caption.
    int casoDellaRiga(int r) const;
    // The case grid's current row when it holds a case; 0 otherwise.
    int rigaCorrenteConCaso() const;
    NumeriRuota numeriDellaRiga(int r) const;
    void didascaliaDellaRiga(int r);

    Metodi_QuadratoMaltese &finestra;
    std::vector<int> elencoCasi;   // the cases the last ELABORA listed
    int colpi = 0;                 // the colpi of the run that built the case grid

private:
    piattaforma::Grid *m_casi = nullptr;
    QListWidget *m_riepilogo = nullptr;
    QLabel *m_didascalia = nullptr;
    bool m_svuotaRiepilogoSubito = false;
    std::array<Colore, 5> m_coloriNumeri{};
};

} // namespace quadratomaltese
