#include "archive/Estrazioni_minielenco.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/CommutaSelezione.h"
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr int Twip = 15;
constexpr int Larghezza = 2670 / Twip, Altezza = 4050 / Twip;
}

Estrazioni_minielenco::Estrazioni_minielenco(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Estrazioni_minielenco"));
    setWindowTitle(QStringLiteral("Mini elenco"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Larghezza, Altezza);

    hs1 = new BarraEstrazione(this);
    hs1->setObjectName(QStringLiteral("hs1"));
    hs1->setGeometry(2, 42, Larghezza - 4, 16);
    hs1->setFonteData(FonteData::Diretta);
    hs1->setSegueMassimo(true);
    hs1->setScrittoreEtichetta([this](int v) {
        Label2->setText(QString::number(v));
        Label1->setText(archivio().data(v));
    });
    hs1->setPassiFinestra([this](int v) { mostraEstrazione(v); });

    Command42_1 = new CercaEstrazionePerData(hs1, RicercaData::ConTitolo, this);
    Command42_1->setObjectName(QStringLiteral("Command42(1)"));
    Command42_1->setToolTip(QStringLiteral("Cerca estrazione per data"));
    Command42_1->setGeometry(2, 4, 22, 22);
    Command42_0 = new CercaEstrazionePerIndice(hs1, 1, this);
    Command42_0->setObjectName(QStringLiteral("Command42(0)"));
    Command42_0->setToolTip(QStringLiteral("Ricerca per numero indice"));
    Command42_0->setGeometry(26, 4, 22, 22);
    Command56 = new VaiUltimaEstrazione(hs1, this);
    Command56->setObjectName(QStringLiteral("Command56"));
    Command56->setToolTip(QStringLiteral("Ultima estrazione"));
    Command56->setGeometry(50, 4, 22, 22);

    auto etichetta = [this](const char *nome, int x, int y, int w, int h) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setGeometry(x, y, w, h);
        return l;
    };
    Label2 = etichetta("Label2", 80, 2, Larghezza - 84, 18);
    Label1 = etichetta("Label1", 80, 20, Larghezza - 84, 18);
    for (QLabel *l : {Label2, Label1}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = etichetta("Label3", 4, Altezza - 22, Larghezza - 34, 20);

    Fg3 = new Grid(this);
    Fg3->setObjectName(QStringLiteral("Fg3"));
    Fg3->setGeometry(2, 60, Larghezza - 4, Altezza - 84);
    Fg3->setFontSize(8);
    Fg3->setRowHeightMin(15 * Twip);
    Fg3->setScrollBars(GridScrollBars::None);
    Fg3->setFormatString(QStringLiteral("Ruota| N1 | N2 | N3 | N4 | N5 "));
    Fg3->setFixedRows(1);
    Fg3->setFixedCols(1);
    Fg3->setRows(12);
    Fg3->setExtendLastCol(true);
    for (int r = 0; r < 12; ++r) Fg3->setRowHeight(r, 15 * Twip);
    // Six columns in the narrow window: the codes and five numbers of two digits.
    Fg3->setColWidth(0, 38 * Twip);
    for (int c = 1; c <= 5; ++c) Fg3->setColWidth(c, 26 * Twip);
    connect(Fg3, &Grid::clicked, this, &Estrazioni_minielenco::Fg3_Click);

    Command81 = new QPushButton(this);
    Command81->setObjectName(QStringLiteral("Command81"));
    Command81->setToolTip(QStringLiteral("Resetta colorazione"));
    Command81->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    Command81->setGeometry(Larghezza - 26, Altezza - 24, 22, 22);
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
    const Archivio &a = archivio();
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
