/*
 * Paints a block of a grid in one colour when pressed: the constructor fixes the square's colour
 * from scegli, setRighe may widen the rows, and each left press calls premi to repaint rows
 * m_riga..m_ultimaRiga, columns c1..c2.
 */
#include "ui/SelezionaTutte.h"
#include "core/Colori.h"
#include <QMouseEvent>

using namespace piattaforma;

SelezionaTutte::SelezionaTutte(bool scegli, Grid *griglia, int riga, int c1, int c2,
                               GridColor selezione, GridColor coloreQuadrato, QWidget *parent)
    : QLabel(parent), m_scegli(scegli), m_griglia(griglia), m_riga(riga), m_c1(c1), m_c2(c2),
      m_ultimaRiga(riga), m_selezione(selezione)
{
    setToolTip(scegli ? "Seleziona tutti" : "Deseleziona");
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qcolore(scegli ? coloreQuadrato : Bianco));
    setPalette(pal);
}

void SelezionaTutte::premi()
{
    // With no grid a press does nothing; m_ultimaRiga starts equal to riga, so without setRighe
    // only one row is painted.
    if (m_griglia)
        m_griglia->setRangeBackColor(m_riga, m_c1, m_ultimaRiga, m_c2, m_scegli ? m_selezione : Bianco);
}

void SelezionaTutte::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) premi();
    QLabel::mousePressEvent(e);
}
