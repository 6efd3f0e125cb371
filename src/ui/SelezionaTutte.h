#pragma once
// The two small squares beside a picker: the first, coloured, with the tooltip "Seleziona tutti",
// paints the picker's row (columns c1..c2) with the selection colour; the second, white, with the
// tooltip "Deseleziona", paints it white. Nothing else happens. A square of a board paints a block of
// rows instead (setUltimaRiga).
#include "platform/Grid.h"
#include <QLabel>

class SelezionaTutte : public QLabel
{
    Q_OBJECT
public:
    // `scegli`: true for "Seleziona tutti" (the square shown in `coloreQuadrato`), false for
    // "Deseleziona" (a white square).
    SelezionaTutte(bool scegli, Grid *griglia, int riga, int c1, int c2, GridColor selezione,
                   GridColor coloreQuadrato, QWidget *parent = nullptr);
    void premi();   // what a click does
    // Paints rows riga..ultima (columns c1..c2) instead of the one row.
    void setUltimaRiga(int ultima) { m_ultima = ultima; }

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    bool m_scegli;
    Grid *m_griglia;
    int m_riga, m_c1, m_c2;
    int m_ultima = -1;   // last row painted; below m_riga: m_riga alone
    GridColor m_selezione;
};
