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

namespace piattaforma { class Grid; }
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
    // The controls the shared steps write on, set by the page once built.
    void collega(piattaforma::Grid *casi, QListWidget *riepilogo, QLabel *didascalia);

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
    // The case row r of the case grid: its draw (0 for a row that holds no case).
    int casoDellaRiga(int r) const;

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
