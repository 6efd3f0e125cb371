/*
 * Fills a three-column grid of outcomes: labels, counts, and percentages with an optional bar.
 * prepara or preparaSenzaIntestazione lays out the rows first. svuota clears counts and shares
 * below the fixed rows. conteggio and quota each write one row's cell in bold. riepilogoInElenco
 * writes four totals as lines of a list.
 */
#include "ui/RiepilogoEsiti.h"
#include "core/Formato.h"
#include "platform/Grid.h"
#include <QListWidget>
#include <algorithm>

using namespace piattaforma;

RiepilogoEsiti::RiepilogoEsiti(Grid &griglia, const QString &formato)
    : m_griglia(griglia), m_formato(formato)
{
}

void RiepilogoEsiti::prepara(const QStringList &intestazioni, const QStringList &etichette)
{
    // One header row sits above the labels, so label r lands on grid row r+1; headers past the
    // third are ignored.
    m_griglia.setRows(int(etichette.size()) + 1);
    m_griglia.setCols(3);
    m_griglia.setFixedRows(1);
    m_griglia.setFixedCols(1);
    for (int c = 0; c < 3 && c < intestazioni.size(); ++c) m_griglia.setTextMatrix(0, c, intestazioni[c]);
    for (int r = 0; r < etichette.size(); ++r) m_griglia.setTextMatrix(r + 1, 0, etichette[r]);
}

void RiepilogoEsiti::preparaSenzaIntestazione(const QStringList &etichette)
{
    // With no header row, label r sits on grid row r.
    m_griglia.setRows(int(etichette.size()));
    m_griglia.setCols(3);
    m_griglia.setFixedRows(0);
    m_griglia.setFixedCols(0);
    for (int r = 0; r < etichette.size(); ++r) m_griglia.setTextMatrix(r, 0, etichette[r]);
}

void RiepilogoEsiti::svuota()
{
    const int prima = m_griglia.fixedRows(), ultima = m_griglia.rows() - 1;
    // A grid that holds only its header row, or no rows at all, has nothing to clear.
    if (ultima < prima) return;
    m_griglia.setRangeText(prima, 1, ultima, 2, QString());
    m_griglia.setRangeBarPercent(prima, 1, ultima, 2, 0);
}

void RiepilogoEsiti::conteggio(int riga, int valore)
{
    conteggio(riga, QString::number(valore));
}

void RiepilogoEsiti::conteggio(int riga, const QString &testo)
{
    m_griglia.setTextMatrix(riga, 1, testo);
    m_griglia.setCellBold(riga, 1, true);
}

void RiepilogoEsiti::quota(int riga, double valore, int totale, std::optional<Colore> barra)
{
    // A zero total writes no share, so the cell keeps whatever it showed before.
    if (totale == 0) return;
    // For example, 7 of 8 gives 87.5, which is shown with m_formato. The bar fills 88, because
    // clamping keeps the bar within 0..100 while the text shows the share as computed.
    const double percento = valore * 100.0 / totale;
    m_griglia.setTextMatrix(riga, 2, formatta(percento, m_formato));
    m_griglia.setCellBold(riga, 2, true);
    // The bar takes the share to a whole number, halves to the even one (12.5 fills 12).
    if (barra) m_griglia.setCellBar(riga, 2, interoPari(std::clamp(percento, 0.0, 100.0)), *barra);
}

void riepilogoInElenco(QListWidget &elenco, int casi, int positivi, int negativi, int inGioco)
{
    // The trailing spaces set each number after its label, and fromUtf8 keeps the non-ASCII ° sign
    // intact.
    const std::pair<const char *, int> righe[] = {
        {"N° Casi   ", casi}, {"Positivi  ", positivi}, {"Negativi  ", negativi}, {"In gioco  ", inGioco}};
    for (const auto &[etichetta, valore] : righe)
        elenco.addItem(QString::fromUtf8(etichetta) + QString::number(valore));
}
