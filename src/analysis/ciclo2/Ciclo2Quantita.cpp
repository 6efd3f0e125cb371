#include "analysis/ciclo2/Ciclo2Quantita.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/ciclo2/Frm90.h"
#include "core/Colori.h"
#include "core/Formato.h"
#include "platform/Grid.h"
#include "ui/CopiaStampaTabella.h"
#include "ui/Disposizione.h"
#include <QPushButton>
#include <QStyle>
#include <array>

using namespace piattaforma;

namespace ciclo2 {

Ciclo2Quantita::Ciclo2Quantita(Ciclo2 &finestra, QWidget *parent) : QWidget(parent), finestra(finestra)
{
    FgMax = griglia(this, "FgMax", 90, 390, 17415, 5835, 50, 4, 1, 0, "N C|Inizio |Fine |Gioco");
    Command35 = posa(new CopiaTabella(FgMax), this, "Command35", 3900, 60, 345, 315);
    Command45 = figura(this, "Command45", QStyle::SP_MessageBoxQuestion, "Apre la guida", 17790, 390);

    connect(FgMax, &Grid::doubleClicked, this, [this] {
        if (FgMax->mouseRow() >= FgMax->fixedRows()) FgMax_DblClick();
    });
    connect(Command45, &QPushButton::clicked, this, &Ciclo2Quantita::Command45_Click);
}

void Ciclo2Quantita::scriviGruppi(const std::vector<FinestraCiclo> &cicli, const PresenzeCicli &presenze)
{
    // The numbers of each cycle grouped by their count, 0 to the largest, two digits each.
    static const std::array<QString, 91> dueCifre = [] {
        std::array<QString, 91> t;
        for (int n = 0; n <= 90; ++n) t[size_t(n)] = formatta(n, "00");
        return t;
    }();
    const int ultima = int(cicli.size());
    const int colonne = presenze.massimo + 5;
    std::vector<QString> gruppi(cicli.size() * size_t(presenze.massimo + 1));
    auto gruppo = [&](int k, int q) -> QString & {
        return gruppi[size_t(k) * size_t(presenze.massimo + 1) + size_t(q)];
    };
    for (int k = 0; k < int(cicli.size()); ++k)
        for (int n = 1; n <= 90; ++n) {
            QString &g = gruppo(k, presenze.conteggi[k][n]);
            if (!g.isEmpty()) g += '-';
            g += dueCifre[size_t(n)];
        }

    Grid::Batch lotto(*FgMax);
    FgMax->setRows(1);
    FgMax->setCols(4);
    FgMax->setRows(ultima + 1);
    FgMax->setCols(colonne);
    for (int q = 0; q <= presenze.massimo; ++q) FgMax->setTextMatrix(0, q + 4, testoIntero(q));
    // Each cycle's "N C", "Inizio", "Fine" and "Gioco", as the cycle table shows them.
    for (int k = 0; k < ultima; ++k) {
        const FinestraCiclo &c = cicli[size_t(k)];
        const int estremi[4] = {c.numero, c.inizio, c.fine, c.gioco};
        for (int i = 0; i < 4; ++i) FgMax->setTextMatrix(k + 1, i, testoIntero(estremi[i]));
    }
    FgMax->setRangeBold(0, 4, 0, colonne - 1, true);
    // Every column is sized to its content. The lists are two-digit numbers joined by dashes,
    // so the longest list of a column is its widest: the columns are sized while each holds
    // its longest list alone, and the shorter ones are written after.
    std::vector<int> piuLunga(size_t(presenze.massimo + 1), -1);
    for (int q = 0; q <= presenze.massimo; ++q)
        for (int k = 0; k < int(cicli.size()); ++k)
            if (piuLunga[size_t(q)] < 0 || gruppo(k, q).size() > gruppo(piuLunga[size_t(q)], q).size())
                piuLunga[size_t(q)] = k;
    for (int q = 0; q <= presenze.massimo; ++q)
        if (piuLunga[size_t(q)] >= 0)
            FgMax->setTextMatrix(piuLunga[size_t(q)] + 1, q + 4, gruppo(piuLunga[size_t(q)], q));
    FgMax->autoSize(0, colonne - 1);
    for (int k = 0; k < int(cicli.size()); ++k)
        for (int q = 0; q <= presenze.massimo; ++q) FgMax->setTextMatrix(k + 1, q + 4, gruppo(k, q));
    centraColonne(FgMax);
    if (ultima >= 1) {
        FgMax->setRangeBackColor(1, 3, ultima, 3, ColoreGialloChiaro);
        FgMax->setRangeBackColor(1, 1, ultima, 2, ColoreVerdeChiaro);
    }
}

void Ciclo2Quantita::FgMax_DblClick()
{
    const int r = FgMax->row(), c = FgMax->col();
    if (c < 4 || r < 1) return;
    FgMax->setRangeBackColor(1, 4, FgMax->rows() - 1, FgMax->cols() - 1, Bianco);
    FgMax->setCellBackColor(r, c, ColoreVerde);

    Frm90 *f = Frm90::apri();
    const QString titolo = QString::fromUtf8("Ciclo N° ") + FgMax->textMatrix(r, 0) + " Numeri con " +
                           FgMax->textMatrix(0, c) + " presenze";
    // The cell lists two-digit numbers joined by dashes.
    const QString testo = FgMax->textMatrix(r, c);
    std::vector<int> numeri;
    for (int i = 0; i < testo.size(); i += 3) {
        const int n = interoDaTesto(testo.mid(i, 2));
        if (n >= 1 && n <= 90) numeri.push_back(n);
    }
    f->mostra(titolo, numeri);
}

void Ciclo2Quantita::Command35_Click() { Command35->premi(); }
void Ciclo2Quantita::Command45_Click() { finestra.aiuto(270); }

} // namespace ciclo2
