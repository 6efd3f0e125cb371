/*
 * Implements the copy and print buttons. Each keeps the grid given at construction and acts on it
 * at every press. The print button builds its title from the reference label and the wheel picker,
 * and either of these may be null.
 */
#include "ui/CopiaStampaTabella.h"
#include "core/ArchivioEstrazioni.h"
#include "platform/Servizi.h"
#include "ui/Disposizione.h"
#include "ui/SelettoreRuote.h"
#include <QLabel>
#include <QStyle>

using namespace piattaforma;

CopiaTabella::CopiaTabella(Grid *griglia, QWidget *parent) : QPushButton(parent), m_griglia(griglia)
{
    setIcon(iconaStandard(QStyle::SP_FileDialogDetailedView));
    setToolTip(QStringLiteral("Copia tabella"));
    connect(this, &QPushButton::clicked, this, &CopiaTabella::premi);
}

void CopiaTabella::premi()
{
    const Grid &g = *m_griglia;
    // The clipboard is emptied first and then filled with the text from cell 0,0 to the last row
    // and column, header rows and columns included.
    Appunti::impostaTesto(QString());
    Appunti::impostaTesto(g.clipText(0, 0, g.rows() - 1, g.cols() - 1));
}

StampaTabella::StampaTabella(Grid *griglia, const QLabel *riferimento, const SelettoreRuote *ruote,
                             QWidget *parent)
    : QPushButton(parent), m_griglia(griglia), m_riferimento(riferimento), m_ruote(ruote)
{
    setIcon(iconaTema(QStringLiteral("document-print"), QStyle::SP_DialogSaveButton));
    setToolTip(QStringLiteral("Stampa tabella"));
    connect(this, &QPushButton::clicked, this, &StampaTabella::premi);
}

QString StampaTabella::titolo() const
{
    QString ruote;
    for (int w = 0; w < NumeroRuote; ++w)
        if (m_ruote && m_ruote->scelta(w)) ruote += QStringLiteral("  ") + m_ruote->textMatrix(0, w);
    return QStringLiteral("Estrazione: ") + (m_riferimento ? m_riferimento->text() : QString()) +
           QStringLiteral("   Ruote gioco  ") + ruote;
}

void StampaTabella::premi()
{
    m_griglia->printGrid(titolo(), true, 1, 450, 450);
}
