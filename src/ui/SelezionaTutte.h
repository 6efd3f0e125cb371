#pragma once
// The two small squares beside a picker: the first, coloured, with the tooltip "Seleziona tutti",
// paints the picker's row (columns c1..c2) with the selection colour; the second, white, with the
// tooltip "Deseleziona", paints it white. Nothing else happens.
#include "platform/Grid.h"
#include <QLabel>

class SelezionaTutte : public QLabel
{
    Q_OBJECT
public:
    // `scegli`: true for "Seleziona tutti" (the square shown in `coloreQuadrato`), false for
    // "Deseleziona" (a white square).
    SelezionaTutte(bool scegli, piattaforma::Grid *griglia, int riga, int c1, int c2,
                   piattaforma::GridColor selezione, piattaforma::GridColor coloreQuadrato,
                   QWidget *parent = nullptr);
    void premi();   // what a click does
    // A board of several rows: the squares paint rows prima..ultima (columns c1..c2 of each).
    void setRighe(int prima, int ultima) { m_riga = prima; m_ultimaRiga = ultima; }

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    bool m_scegli;
    piattaforma::Grid *m_griglia;
    int m_riga, m_c1, m_c2;
    int m_ultimaRiga;
    piattaforma::GridColor m_selezione;
};
