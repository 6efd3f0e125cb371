/*
 * Builds the window "Gli ambi nei cicli": a top strip with the reference-draw bar and its labels,
 * the number and length of cycles, the wheel selector and help, and a tab control holding three
 * pages. The constructor builds every control first and then runs Form_Load, which relies on them
 * all existing. Form_Load fills the pages and combo boxes, ticks Bari and moves the bar to the
 * last draw, so the bar's change steps write its labels. leggiParametri copies the cycle count,
 * duration and chosen wheels into the fields a run reads.
 */
#include "analysis/cicliambi/CicliAMbi.h"
#include "analysis/cicliambi/CicliAMbiElenco.h"
#include "analysis/cicliambi/CicliAMbiParametri.h"
#include "analysis/cicliambi/CicliAMbiSelezione.h"
#include "analysis/cicliambi/PagineCicliAMbi.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/Colorazione.h"
#include "ui/CommutaSelezione.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

using namespace piattaforma;

namespace cicliambi {

CicliAMbi::CicliAMbi(QWidget *parent) : QWidget(parent)
{
    setObjectName("CicliAMbi");
    setWindowTitle("Gli ambi nei cicli");
    setFixedSize(px(18765), px(9390));
    costruisci();
    // The help installed on the window and the question button both open topic 440.
    Guida::installa(this, 440);
    Form_Load();
}

CicliAMbi::~CicliAMbi() = default;

void CicliAMbi::costruisci()
{
    // ---- Top strip: reference draw, cycle parameters, wheels, help ----
    Hs2 = posa(new BarraEstrazione, this, "Hs2", 60, 60, 4995, 315);
    Label3 = etichetta(this, "Label3", QString(), 5100, 60, 2145, 285);
    coloraWidget(Label3, Bianco, Nero);
    Label8 = etichetta(this, "Label8", QString(), 7380, 60, 435, 285);
    coloraWidget(Label8, RGB(255, 255, 192), RossoPuro);
    Label8->setAlignment(Qt::AlignCenter);
    Command62 = posa(new CercaEstrazionePerData(Hs2, RicercaData::ConTitolo), this, "Command62", 8250,
                     60, 345, 345);
    Command61 = posa(new CercaEstrazionePerIndice(Hs2, 20), this, "Command61", 8640, 60, 345, 345);
    Command79 = posa(new VaiUltimaEstrazione(Hs2), this, "Command79", 9030, 60, 375, 345);
    soloGestore(Command62, this, &CicliAMbi::Command62_Click);
    soloGestore(Command61, this, &CicliAMbi::Command61_Click);
    soloGestore(Command79, this, &CicliAMbi::Command79_Click);
    Hs2->setFonteData(FonteData::Modello);
    Hs2->setSegueMassimo(true);
    // The bar keeps Riferimento equal to its value, so code reading Riferimento sees the draw the
    // bar shows.
    Hs2->setVariabile(&Riferimento);
    Hs2->setScrittoreEtichetta([this](int v) {
        Label3->setText(testoEstrazione(v, FonteData::Modello));
        // The draws after the reference draw, when no more than one cycle.
        const int dopo = NumeroEstrazioni() - v;
        // With 1000 draws and a duration of 18, reference 990 gives 10 draws after it and shows
        // "10", while reference 900 gives 100, which is more than 18, and leaves the label empty.
        Label8->setText(dopo <= Combo_Durata->valore() ? QString::number(dopo) : QString());
    });

    Label1 = etichetta(this, "Label1", QString::fromUtf8("N° Cicli"), 9780, 120, 570, 195);
    Combo_Cicli = posa(new ParametriCiclo, this, "Combo_Cicli", 10380, 60, 705, 315);
    Label10 = etichetta(this, "Label10", "Durata", 11265, 120, 525, 255);
    Combo_Durata = posa(new ParametriCiclo, this, "Combo_Durata", 11820, 60, 675, 315);
    // A new duration re-runs the bar's change step, so Label8 is checked again against the new
    // length.
    connect(Combo_Durata, &QComboBox::currentIndexChanged, this, &CicliAMbi::Combo_Durata_Click);

    FgR = posa(new SelettoreRuote(nullptr, VerdePuro, 350), this, "FgR", 12750, 90, 3795, 255);
    Label6 = posa(new SelezionaTutte(true, FgR, 0, 0, NumeroRuote - 1, VerdePuro, ColoreVerdeScuro),
                  this, "Label6", 16590, 90, 255, 255);
    Label9 = posa(new SelezionaTutte(false, FgR, 0, 0, NumeroRuote - 1, VerdePuro, Bianco), this,
                  "Label9", 16890, 90, 255, 255);
    connect(FgR, &Grid::clicked, this, &CicliAMbi::FgR_Click);
    Command31 = figura(this, "Command31", QStyle::SP_MessageBoxQuestion, "Apre la guida", 18330, 90);
    connect(Command31, &QPushButton::clicked, this, &CicliAMbi::Command31_Click);

    // The pages are built on the tab control, each added as its tab.
    SSTab1 = schede(this, "SSTab1", 60, 480, 18645, 8865, {});
    linguetteUguali(SSTab1);
    // The pages are added in tab order, so index 0, the page Form_Load shows first, is "Elenco
    // completo".
    m_elenco = aggiungiPagina<CicliAMbiElenco>(*this, SSTab1, "Elenco completo");
    m_parametri = aggiungiPagina<CicliAMbiParametri>(*this, SSTab1, "Parametri cicli");
    m_selezione = aggiungiPagina<CicliAMbiSelezione>(*this, SSTab1, "Selezione ambi");
}

void CicliAMbi::Form_Load()
{
    SSTab1->setCurrentIndex(0);
    m_elenco->carica();
    m_parametri->carica();
    m_selezione->carica();
    FgR->scriviSigle();

    Combo_Cicli->riempi(1, 100);
    Combo_Cicli->scegliTesto("15");
    Combo_Durata->riempi(1, 60);
    Combo_Durata->scegliTesto("18");

    // Bari starts ticked.
    FgR->scegli(BA, true);

    // A one-draw archive leaves the bar where it stands: the change steps run all the same.
    const int ultima = qMax(1, NumeroEstrazioni());
    // The bar's value is read before setMaximum and setValue, so it can be compared afterwards.
    // When it has not moved, the change step has not run yet and is called directly.
    const int prima = Hs2->value();
    Hs2->setMaximum(ultima);
    Hs2->setValue(ultima);
    if (Hs2->value() == prima) Hs2_Change();
}

// ---- Reference bar, parameters, wheels ----

void CicliAMbi::Hs2_Change() { Hs2->cambia(); }
void CicliAMbi::Combo_Durata_Click() { Hs2_Change(); }
void CicliAMbi::Command61_Click() { Command61->premi(); }
void CicliAMbi::Command62_Click() { Command62->premi(); }
void CicliAMbi::Command79_Click() { Command79->premi(); }

// A click on the wheel grid toggles the choice on row 0, marked in VerdePuro.
void CicliAMbi::FgR_Click() { CommutaSelezioneRiga0(*FgR, VerdePuro); }
void CicliAMbi::Label6_Click() { Label6->premi(); }
void CicliAMbi::Label9_Click() { Label9->premi(); }

void CicliAMbi::aiuto(int argomento) { Guida::pulsante(this, argomento); }
void CicliAMbi::Command31_Click() { aiuto(440); }

// Changes made in the controls reach NumeroCicli, Durata and RuoteScelte only when this copies
// them.
void CicliAMbi::leggiParametri()
{
    NumeroCicli = Combo_Cicli->valore();
    Durata = Combo_Durata->valore();
    RuoteScelte = FgR->ruoteScelte();
}

} // namespace cicliambi
