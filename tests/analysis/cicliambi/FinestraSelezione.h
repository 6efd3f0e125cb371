#pragma once
// The page "Selezione ambi" on sixty hand-made draws, with the window's parameters set so that
// every count can be worked by hand: reference draw 50, five cycles of ten draws, Bari and Roma.
//
// Only these wheels were drawn (Napoli is never chosen):
//   draw  4  Bari  17 40 70 71 72          cycle 5 (1..10), place 4
//   draw 12  Bari  40 88 73 74 75          cycle 4 (11..20), place 2
//   draw 19  Napoli 3 40 76 77 78          cycle 4, a wheel not chosen
//   draw 21  Bari   5 17 60 61 62          cycle 3 (21..30), place 1
//   draw 25  Roma   5 27 63 64 65          cycle 3, place 5
//   draw 28  Bari   5 17 66 67 68          cycle 3, place 8
//   draw 32  Bari   3 40 60 61 62          cycle 2 (31..40), place 2
//   draw 39  Roma  17 40 63 64 65          cycle 2, place 9
//   draw 43  Bari   5 27 70 71 72, Roma 5 27 73 74 75   cycle 1 (41..50), place 3, two wheels
//   draw 48  Bari   5 27 76 77 78          cycle 1, place 8
//   draw 55  Bari   3 40 79 80 81          after the reference draw, place 5
// So the ambi cover: 05-27 cycles 1 and 3 (3 hits in cycle 1), 03-40 cycle 2 (and after the
// reference draw), 17-40 cycles 2 and 5, 40-88 cycle 4, 05-17 cycle 3 (2 hits).
#include "FinestraCicliAMbi.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include "ui/TabelloneNumeri.h"
#include <QDate>
#include <vector>

namespace cicliambi {

inline QString dataSelezione(int d)
{
    return QDate(2001, 1, 1).addDays(2 * (d - 1)).toString("dd/MM/yyyy");
}

inline ArchivioEstrazioni archivioSelezione()
{
    ArchivioDiProva p;
    for (int d = 1; d <= 60; ++d) {
        const QString g = dataSelezione(d);
        switch (d) {
        case 4: p.estrazione(g, {{BA, {17, 40, 70, 71, 72}}}); break;
        case 12: p.estrazione(g, {{BA, {40, 88, 73, 74, 75}}}); break;
        case 19: p.estrazione(g, {{NA, {3, 40, 76, 77, 78}}}); break;
        case 21: p.estrazione(g, {{BA, {5, 17, 60, 61, 62}}}); break;
        case 25: p.estrazione(g, {{RO, {5, 27, 63, 64, 65}}}); break;
        case 28: p.estrazione(g, {{BA, {5, 17, 66, 67, 68}}}); break;
        case 32: p.estrazione(g, {{BA, {3, 40, 60, 61, 62}}}); break;
        case 39: p.estrazione(g, {{RO, {17, 40, 63, 64, 65}}}); break;
        case 43: p.estrazione(g, {{BA, {5, 27, 70, 71, 72}}, {RO, {5, 27, 73, 74, 75}}}); break;
        case 48: p.estrazione(g, {{BA, {5, 27, 76, 77, 78}}}); break;
        case 55: p.estrazione(g, {{BA, {3, 40, 79, 80, 81}}}); break;
        default: p.estrazione(g, {}); break;
        }
    }
    return p.estrazioni();
}

using Riga = std::vector<QString>;

inline Riga riga(const piattaforma::Grid *g, int r, int daColonna, int aColonna)
{
    Riga t;
    for (int c = daColonna; c <= aColonna; ++c) t.push_back(cella(g, r, c));
    return t;
}

class FinestraSelezione : public ::testing::Test, public FinestraCicliAMbi
{
protected:
    FinestraSelezione() : FinestraCicliAMbi(archivioSelezione())
    {
        f->Hs2->setValue(50);
        f->Combo_Cicli->scegliTesto("5");
        f->Combo_Durata->scegliTesto("10");
        f->FgR->scegli(RO, true);
    }

    // Writes ambi into the list from row 1, each active.
    void elenca(std::initializer_list<std::pair<int, int>> ambi)
    {
        int r = 1;
        for (auto [n1, n2] : ambi) {
            paginaSelezione()->FgA->setTextMatrix(r, 1, QString::number(n1));
            paginaSelezione()->FgA->setTextMatrix(r, 2, QString::number(n2));
            paginaSelezione()->FgA->setCellBackColor(r, 0, VerdePuro);
            ++r;
        }
    }
    // The five ambi of the fixture, in the list in this order.
    void elencaLeCinque() { elenca({{5, 27}, {3, 40}, {17, 40}, {40, 88}, {5, 17}}); }

    // The list as (N1, N2) texts, rows 1 to 15.
    std::vector<std::pair<QString, QString>> elenco() const
    {
        std::vector<std::pair<QString, QString>> e;
        for (int r = 1; r <= 15; ++r)
            e.emplace_back(cella(paginaSelezione()->FgA, r, 1), cella(paginaSelezione()->FgA, r, 2));
        return e;
    }
    std::vector<bool> attive() const
    {
        std::vector<bool> a;
        for (int r = 1; r <= 15; ++r) a.push_back(sfondo(paginaSelezione()->FgA, r, 0) == VerdePuro);
        return a;
    }
    // The numbers picked on the ambo picker.
    std::vector<int> piccati() const { return paginaSelezione()->FgN->scelti(VerdePuro); }
    void clicPicker(int n)
    {
        paginaSelezione()->FgN->setRow(paginaSelezione()->FgN->rigaDi(n));
        paginaSelezione()->FgN->setCol(paginaSelezione()->FgN->colonnaDi(n));
        paginaSelezione()->FgN_Click();
    }
    // Chooses numbers on the first list of page 0.
    void scegliNumeri(std::initializer_list<int> numeri)
    {
        paginaElenco()->Fg90->setRangeBackColor(0, 0, 1, 44, Bianco);
        for (int n : numeri)
            paginaElenco()->Fg90->setCellBackColor(paginaElenco()->Fg90->rigaDi(n),
                                                   paginaElenco()->Fg90->colonnaDi(n), VerdePuro);
    }
};

} // namespace cicliambi
