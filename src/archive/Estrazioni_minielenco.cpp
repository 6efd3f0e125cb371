#include "archive/Estrazioni_minielenco.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/CommutaSelezione.h"
#include "ui/Disposizione.h"
#include <QLabel>
#include <QPushButton>
#include <QStyle>

using namespace piattaforma;

Estrazioni_minielenco::Estrazioni_minielenco(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Estrazioni_minielenco"));
    setWindowTitle(QStringLiteral("Mini elenco"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The design, in twips: the three search buttons and the index and date at the top, the bar
    // across, the draw, the progressives and the reset button at the foot.
    setFixedSize(px(2670), px(4050));

    hs1 = posa(new BarraEstrazione, this, "hs1", 30, 630, 2610, 240);
    hs1->setFonteData(FonteData::Diretta);
    hs1->setSegueMassimo(true);
    hs1->setScrittoreEtichetta([this](int v) {
        Label2->setText(QString::number(v));
        Label1->setText(archivioInMemoria().data(v));
    });
    hs1->setPassiFinestra([this](int v) { mostraEstrazione(v); });

    Command42_1 = posa(new CercaEstrazionePerData(hs1, RicercaData::ConTitolo), this, "Command42(1)", 30, 60, 330, 330);
    Command42_1->setToolTip(QStringLiteral("Cerca estrazione per data"));
    Command42_0 = posa(new CercaEstrazionePerIndice(hs1, 1), this, "Command42(0)", 390, 60, 330, 330);
    Command42_0->setToolTip(QStringLiteral("Ricerca per numero indice"));
    Command56 = posa(new VaiUltimaEstrazione(hs1), this, "Command56", 750, 60, 330, 330);
    Command56->setToolTip(QStringLiteral("Ultima estrazione"));

    Label2 = etichetta(this, "Label2", QString(), 1200, 30, 1410, 270);
    Label1 = etichetta(this, "Label1", QString(), 1200, 300, 1410, 270);
    for (QLabel *l : {Label2, Label1}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = etichetta(this, "Label3", QString(), 60, 3720, 2160, 300);

    // Twelve rows of 225 twips in view without scroll bars; six columns in the narrow window, the
    // codes and five numbers of two digits, the last reaching the grid's edge.
    Fg3 = griglia(this, "Fg3", 30, 900, 2610, 2790, 12, 6, 1, 1,
                  QStringLiteral("Ruota| N1 | N2 | N3 | N4 | N5 "));
    Fg3->setRowHeightMin(225);
    Fg3->setScrollBars(GridScrollBars::None);
    Fg3->setExtendLastCol(true);
    for (int r = 0; r < 12; ++r) Fg3->setRowHeight(r, 225);
    Fg3->setColWidth(0, 570);
    for (int c = 1; c <= 5; ++c) Fg3->setColWidth(c, 390);
    connect(Fg3, &Grid::clicked, this, &Estrazioni_minielenco::Fg3_Click);

    Command81 = figura(this, "Command81", QStyle::SP_DialogResetButton, QStringLiteral("Resetta colorazione"),
                       2280, 3690, 330, 330);
    connect(Command81, &QPushButton::clicked, this, &Estrazioni_minielenco::Command81_Click);

    Guida::installa(this, 410);
    Form_Load();
}

void Estrazioni_minielenco::Form_Load()
{
    const int n = NumeroEstrazioni();
    hs1->setMaximum(qMax(1, n));
    if (hs1->value() == n)
        hs1->cambia();   // a one-draw archive: the value does not change, the draw is shown all the same
    else
        hs1->setValue(n);
    Fg3->setRows(12);
    for (int r = 1; r <= 11; ++r) Fg3->setTextMatrix(r, 0, SigleRuote[r - 1]);
    Fg3->setRangeBold(1, 0, 11, 0, true);
}

void Estrazioni_minielenco::hs1_Change() { hs1->cambia(); }

void Estrazioni_minielenco::mostraEstrazione(int v)
{
    const ArchivioEstrazioni &a = archivioInMemoria();
    Fg3->setRangeBackColor(1, 1, 11, 5, Bianco);   // another draw: the marks go
    Label3->setText(QStringLiteral("PM=%1   PA=%2").arg(a.progressivoMese(v)).arg(a.progressivoAnno(v)));
    for (int r = 0; r < NumeroRuote; ++r)
        for (int p = 1; p <= 5; ++p) Fg3->setTextMatrix(r + 1, p, QString::number(a.numero(v, r, p)));
    for (int c = 0; c <= 5; ++c) Fg3->setColAlignment(c, GridAlignment::Center);
}

void Estrazioni_minielenco::Command42_Click(int indice)
{
    if (indice == 0) Command42_0->premi();
    if (indice == 1) Command42_1->premi();
}

void Estrazioni_minielenco::Command56_Click() { Command56->premi(); }

void Estrazioni_minielenco::Fg3_Click()
{
    // Only the numbers are marked: a click on the header or on a wheel code changes nothing.
    if (Fg3->mouseRow() == 0 || Fg3->mouseCol() == 0) return;
    if (Fg3->row() < 1 || Fg3->col() < 1) return;
    CommutaSelezione(*Fg3, ColoreVerde);
}

void Estrazioni_minielenco::Command81_Click()
{
    Fg3->setRangeBackColor(1, 1, Fg3->rows() - 1, Fg3->cols() - 1, Bianco);
    Fg3->setRangeBackColor(1, 0, Fg3->rows() - 1, 0, ColoreNeutro);
}
