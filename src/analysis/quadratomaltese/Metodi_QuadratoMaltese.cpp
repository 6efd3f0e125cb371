/*
 * Builds the Maltese square window and starts it. The constructor lays out the shared controls and
 * the four pages, installs help and runs Form_Load. Form_Load loads the pages, fills the parameter
 * lists and puts the draw bar on the latest draw so that its change step runs. The pages read the
 * chosen draw from EstrazioneScelta, which the bar is tied to, and the parameters from Combo1,
 * Combo3 and Combo4.
 */
#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "analysis/quadratomaltese/FineMeseMetodo1.h"
#include "analysis/quadratomaltese/FineMeseMetodo2.h"
#include "analysis/quadratomaltese/FineMeseMetodo3.h"
#include "analysis/quadratomaltese/PaginaQuadrato.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/Colorazione.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace piattaforma;

namespace quadratomaltese {

namespace {

// The same value is given to Guida::installa and to Guida::pulsante.
constexpr int ArgomentoGuida = 480;

} // namespace

Metodi_QuadratoMaltese::Metodi_QuadratoMaltese(QWidget *parent) : QWidget(parent)
{
    setObjectName("Metodi_QuadratoMaltese");
    setWindowTitle("Il quadrato Maltese");
    setFixedSize(px(15150), px(7905));
    costruisci();
    Guida::installa(this, ArgomentoGuida);
    // Form_Load comes last because it uses the controls and pages that costruisci made.
    Form_Load();
}

Metodi_QuadratoMaltese::~Metodi_QuadratoMaltese() = default;

void Metodi_QuadratoMaltese::costruisci()
{
    // ---- Top row: the chosen draw and the shared parameters ----
    Label2 = etichetta(this, "Label2", QString(), 60, 150, 1605, 225);
    CmDHelp = figura(this, "CmDHelp", QStyle::SP_MessageBoxQuestion, "Help in linea", 1770, 90, 315, 315);
    coloraWidget(CmDHelp, RGB(255, 255, 192), Nero);
    connect(CmDHelp, &QPushButton::clicked, this, &Metodi_QuadratoMaltese::CmDHelp_Click);

    hs1 = posa(new BarraEstrazione, this, "hs1", 60, 450, 7395, 315);
    hs1->setFonteData(FonteData::Modello);
    hs1->setSegueMassimo(true);
    // hs1 is tied to the window's EstrazioneScelta and to Label2, so the pages find the chosen
    // draw in the window's variable.
    hs1->setVariabile(&EstrazioneScelta);
    hs1->setEtichetta(Label2);
    Command42[1] = posa(new CercaEstrazionePerData(hs1, RicercaData::ConTitolo), this, "Command42_1",
                        6330, 90, 345, 315);
    Command42[1]->setToolTip("Ricera per data");
    Command42[2] = posa(new CercaEstrazionePerIndice(hs1, 20), this, "Command42_2", 6720, 90, 345, 315);
    Command42[2]->setToolTip("Ricerca per numero estrazione");
    Command42[3] = posa(new VaiUltimaEstrazione(hs1), this, "Command42_3", 7110, 90, 345, 315);
    Command42[3]->setToolTip("Vai all'ultima estrazione");
    // The navigation buttons run the window's handler, which runs the family's step.
    for (int i = 1; i <= 3; ++i) {
        // Each button's own clicked connection is dropped and replaced by Command42_Click(i),
        // which calls that button's premi(). Every click therefore passes through the window's
        // handler.
        disconnect(Command42[i], &QPushButton::clicked, nullptr, nullptr);
        connect(Command42[i], &QPushButton::clicked, this, [this, i] { Command42_Click(i); });
    }

    etichetta(this, "Label8", "Ruota", 11850, 90);
    Combo1 = posa(new ParametriCiclo, this, "Combo1", 11820, 300, 855, 315);
    etichetta(this, "Label9", QString::fromUtf8("N° casistiche"), 12930, 90);
    Combo3 = posa(new ParametriCiclo, this, "Combo3", 12930, 300, 975, 315);
    etichetta(this, "Label13", "Colpi", 14130, 90);
    Combo4 = posa(new ParametriCiclo, this, "Combo4", 14130, 300, 975, 315);

    // The pages are built on the tab control, each added as its tab.
    SSTab1 = schede(this, "SSTab1", 60, 870, 15045, 6975, {});
    // aggiungiPagina adds each page as a tab in this order, which is the order the page getters
    // follow.
    m_quadrato = aggiungiPagina<PaginaQuadrato>(*this, SSTab1, "Versione semplificata per ambata");
    m_metodo1 = aggiungiPagina<FineMeseMetodo1>(*this, SSTab1, "Cinquina per ambo e terno 1");
    m_metodo2 = aggiungiPagina<FineMeseMetodo2>(*this, SSTab1, "Cinquina per ambo e terno 2");
    m_metodo3 = aggiungiPagina<FineMeseMetodo3>(*this, SSTab1, "Cinquina per ambo e terno 3");
}

void Metodi_QuadratoMaltese::Form_Load()
{
    m_metodo3->carica();
    m_metodo2->carica();

    // The parameter lists.
    QStringList ruote;
    for (int w = 0; w < NumeroRuote; ++w) ruote << SigleRuote[w];
    Combo1->riempi(ruote);
    Combo1->scegli(0);
    Combo3->riempi(10, 500, 10);
    Combo4->riempi(1, 30);
    // Index 9 gives 10 colpi, since ELABORA reads Combo4's index plus 1. On Combo3 it picks the
    // tenth value of the 10..500 list.
    for (ParametriCiclo *c : {Combo3, Combo4}) c->scegli(9);
    m_metodo1->carica();
    m_quadrato->carica();

    // The bar on the last draw; a one-draw archive leaves it where it stands, so the change
    // step runs all the same.
    const int ultima = qMax(1, NumeroEstrazioni());
    const int prima = hs1->value();
    hs1->setMaximum(ultima);
    hs1->setValue(ultima);
    // Comparing with the value read before setValue shows whether the bar moved. Any archive whose
    // last draw equals the starting value takes this path, not only a one-draw archive.
    if (hs1->value() == prima) hs1_Change();
}

void Metodi_QuadratoMaltese::hs1_Change() { hs1->cambia(); }

void Metodi_QuadratoMaltese::Command42_Click(int indice)
{
    switch (indice) {
    // The casts rely on costruisci having put exactly these button types at indices 1..3. Any
    // other index does nothing.
    case 1: static_cast<CercaEstrazionePerData *>(Command42[1])->premi(); break;
    case 2: static_cast<CercaEstrazionePerIndice *>(Command42[2])->premi(); break;
    case 3: static_cast<VaiUltimaEstrazione *>(Command42[3])->premi(); break;
    default: break;
    }
}

void Metodi_QuadratoMaltese::CmDHelp_Click() { Guida::pulsante(this, ArgomentoGuida); }

} // namespace quadratomaltese
