#pragma once
// Whether a grid on screen shows its cells whole at their edges, read from where its panes put each
// row and column, which is where they paint them: the first row (column) in view starts right under
// the fixed rows (right of the fixed and frozen columns), in the pane of the cells and in the fixed
// pane beside it, which shows the same one; with a bar at its end, the last row (column) ends inside
// the cells; and topRow() names the first row in view. Beside it, the ways a user takes a bar to its
// end.
#include "../ui/LetturaGriglia.h"
#include "platform/Grid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStringList>
#include <QTableView>
#include <QWheelEvent>

// One line for each edge that is cut; empty when none is.
inline QStringList celleTagliate(const piattaforma::Grid *g)
{
    QStringList d;
    QTableView *celle = panoCelle(g);
    if (!celle || !celle->isVisible()) return d;
    const QList<QTableView *> fissi = celle->findChildren<QTableView *>();
    const auto verso = [&](bool righe) {
        const QString nome = righe ? QStringLiteral("row") : QStringLiteral("column");
        const auto testata = [righe](const QTableView *v) { return righe ? v->verticalHeader() : v->horizontalHeader(); };
        const QHeaderView *h = testata(celle);
        const int fisse = righe ? g->fixedRows() : g->fixedCols() + g->frozenCols();
        const int lunghezza = righe ? celle->viewport()->height() : celle->viewport()->width();
        // Where the scrolling cells start: the fixed ones stand in the pane of the cells until they
        // get panes of their own.
        int inizio = 0;
        if (fissi.isEmpty())
            for (int i = 0; i < std::min(fisse, h->count()); ++i)
                if (!h->isSectionHidden(i)) inizio += h->sectionSize(i);
        const int prima = h->logicalIndexAt(inizio);
        if (prima < 0) return;
        if (const int sopra = inizio - h->sectionViewportPosition(prima); sopra != 0)
            d << QStringLiteral("the first %1 in view, %2, starts %3 px %4 the cells' edge")
                     .arg(nome).arg(prima).arg(std::abs(sopra)).arg(sopra > 0 ? "before" : "after");
        const QScrollBar *barra = righe ? celle->verticalScrollBar() : celle->horizontalScrollBar();
        if (barra->maximum() > 0 && barra->value() == barra->maximum()) {
            int ultima = h->count() - 1;
            while (ultima > 0 && h->isSectionHidden(ultima)) --ultima;
            const int oltre = h->sectionViewportPosition(ultima) + h->sectionSize(ultima) - lunghezza;
            if (oltre > 0)
                d << QStringLiteral("at the bar's end the last %1, %2, ends %3 px past the cells")
                         .arg(nome).arg(ultima).arg(oltre);
        }
        for (const QTableView *pane : fissi) {
            const QHeaderView *ph = testata(pane);
            const int q = ph->logicalIndexAt(0);
            if (!pane->isVisible() || q < fisse) continue;   // a pane of fixed ones in this direction
            if (q != prima || ph->sectionViewportPosition(q) != 0)
                d << QStringLiteral("the fixed pane beside the cells shows %1 %2 at %3 px, the cells %4")
                         .arg(nome).arg(q).arg(ph->sectionViewportPosition(q)).arg(prima);
        }
        if (righe && prima >= fisse && g->topRow() != prima)
            d << QStringLiteral("topRow() is %1, the first row in view %2").arg(g->topRow()).arg(prima);
    };
    verso(true);
    verso(false);
    return d;
}

// A turn of the wheel over the cells of `g`, by `gradi` (a tilted wheel for the horizontal bar).
inline void rotella(const piattaforma::Grid *g, QPoint gradi)
{
    QWidget *vp = panoCelle(g)->viewport();
    const QPointF p = vp->rect().center();
    QWheelEvent e(p, vp->mapToGlobal(p), QPoint(), gradi, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(vp, &e);
}

// The slider of `b` dragged to its end.
inline void trascinaInFondo(QScrollBar *b)
{
    b->setSliderDown(true);
    b->setSliderPosition(b->maximum());
    b->setSliderDown(false);
}

// The wheel turned over the cells of `g`, or the bar `b` paged, until `b` stands at its end.
inline void rotellaInFondo(const piattaforma::Grid *g, QScrollBar *b)
{
    const QPoint gradi = b->orientation() == Qt::Vertical ? QPoint(0, -120) : QPoint(-120, 0);
    for (int i = 0; i < 5000 && b->value() < b->maximum(); ++i) rotella(g, gradi);
}
inline void pagineInFondo(QScrollBar *b)
{
    for (int i = 0; i < 5000 && b->value() < b->maximum(); ++i) b->triggerAction(QAbstractSlider::SliderPageStepAdd);
}
