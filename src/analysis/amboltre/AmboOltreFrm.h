#pragma once
// The window "Il metodo di Ilandro": counting back from an end draw, the draws in which one pair of
// numbers came out on two of the chosen wheels (the cases), filtered by the window's options; for
// each case four forecast numbers and the test of their plays over the following draws, in two
// versions; a summary of hits and of positive, negative and open cases.
// Controls carry the names (and objectName) the program has always given them; handlers are
// public so that the main window and the tests can run them as the user would.
#include "analysis/amboltre/RicercaCasi.h"
#include "core/ArchivioEstrazioni.h"
#include <QWidget>
#include <array>

class BarraEstrazione;
class CercaEstrazionePerData;
class CercaEstrazionePerIndice;
namespace piattaforma { class Grid; }
class ParametriCiclo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SelettorePosizioni;
class SelettoreRuote;
class SelezionaTutte;
class TabelloneNumeri;
class VaiUltimaEstrazione;

namespace amboltre {

class AmboOltreFrm : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit AmboOltreFrm(QWidget *parent = nullptr);
    ~AmboOltreFrm() override;

    // ---- Window variables: what the last run read ----
    int IndiceFine = 0;
    int IndicePartenza = 0;
    int MaxCasi = 0;
    int NumeroColpi = 0;
    long ContaCasi = 0;
    std::array<bool, NumeroRuote> RuoteScelte{};
    std::array<bool, 6> PosizioniScelte{};   // [1..5]
    std::array<bool, NumeroTipiRuote> RuoteTipo{};
    bool PosAdiacentiR1 = false;
    bool PosAdiacentiR2 = false;
    bool IsotopiaAttiva = false;
    bool PosizioneEsatta = false;
    int TipoIsotopia = 2;
    // The allowed sums, differences, decades, cadences and figures, as the filter page was when the
    // last run started.
    FiltriAmbo Filtri;
    // The wheel pairs of each type; Bari-Venezia is adjacent as the last run set it.
    TipiCoppieRuote TipiRuote;
    // The hits and outcomes counted by the last run.
    ContatoriEsiti Contatori;

    // ---- Handlers ----
    void Form_Load();
    void ConfiguraParametri();
    void RilevaSommeDifferenze();
    void HsFine_Change();
    void Command8_Click();    // end draw by index
    void Command10_Click();   // end draw by date
    void Command9_Click();    // last draw
    void Command31_Click();   // help
    void FgR_Click();
    void Fgp_Click();
    void Label6_Click();      // wheels: all
    void Label9_Click();      // wheels: none
    void Label32_Click();     // positions: all
    void Label30_Click();     // positions: none
    void Fg1_DblClick();
    void FgS_Click();
    void FgD_Click();
    void FgF_Click();
    void Label17_Click();
    void Label16_Click();
    void Label19_Click();
    void Label18_Click();
    void Label21_Click();
    void Label20_Click();
    void Label23_Click();
    void Label22_Click();
    void Label25_Click();
    void Label24_Click();
    void Label27_Click();
    void Label26_Click();
    void Command2_Click();    // "SELEZIONA TUTTI"
    void Command6_Click();    // "DESELEZIONA TUTTI"
    void Command3_Click();    // "VERSIONE 1"
    void Command5_Click();    // "VERSIONE 2"

    // ---- Controls ----
    BarraEstrazione *HsFine = nullptr;
    BarraEstrazione *HsInizio = nullptr;   // set by the load step, shown nowhere
    QLabel *LabelFine = nullptr;
    CercaEstrazionePerIndice *Command8 = nullptr;
    CercaEstrazionePerData *Command10 = nullptr;
    VaiUltimaEstrazione *Command9 = nullptr;
    ParametriCiclo *ComboNC = nullptr;     // "N° Casi"
    ParametriCiclo *ComboC = nullptr;      // "Colpi"
    SelettoreRuote *FgR = nullptr;
    SelezionaTutte *Label6 = nullptr, *Label9 = nullptr;
    SelettorePosizioni *Fgp = nullptr;
    SelezionaTutte *Label32 = nullptr, *Label30 = nullptr;
    std::array<QCheckBox *, NumeroTipiRuote> Ch_RuoteTipo{};
    QCheckBox *Check2 = nullptr;           // "BA-VE Adiacenti"
    QCheckBox *ChPosAdi = nullptr, *ChPosAdi2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QCheckBox *ChPosIso = nullptr;
    QRadioButton *Option11 = nullptr, *Option22 = nullptr;
    QCheckBox *Ch_PE = nullptr, *Ch_NC = nullptr, *Ch_Nd = nullptr, *Ch_X1 = nullptr, *Ch_X2 = nullptr;
    QCheckBox *Ch1 = nullptr, *Ch2R = nullptr, *Ch2 = nullptr, *Ch3 = nullptr;
    QPushButton *Command3 = nullptr, *Command5 = nullptr;
    QLabel *Label11 = nullptr, *Label2 = nullptr, *Label8 = nullptr;
    QLabel *Label13 = nullptr, *Label12 = nullptr, *Label7 = nullptr;
    piattaforma::Grid *FgX = nullptr;                   // outcome summary
    QPushButton *Command31 = nullptr;
    QCheckBox *Check1 = nullptr;           // "Visualizza tutti i numeri"
    QTabWidget *SSTab1 = nullptr;
    // Page 0 "Elenco"
    QLabel *Label1 = nullptr;
    piattaforma::Grid *Fg1 = nullptr;                   // the cases
    // Page 1 "Somme - Differenze - Decine - Figure"
    TabelloneNumeri *FgS = nullptr;
    TabelloneNumeri *FgD = nullptr;
    piattaforma::Grid *FgF = nullptr;
    SelezionaTutte *Label17 = nullptr, *Label16 = nullptr, *Label19 = nullptr, *Label18 = nullptr;
    SelezionaTutte *Label21 = nullptr, *Label20 = nullptr, *Label23 = nullptr, *Label22 = nullptr;
    SelezionaTutte *Label25 = nullptr, *Label24 = nullptr, *Label27 = nullptr, *Label26 = nullptr;
    QPushButton *Command2 = nullptr, *Command6 = nullptr;

private:
    void costruisci();
    void costruisciFiltri(QWidget *pagina);
    void esegui(Versione versione);
    ParametriCasi parametri(Versione versione) const;
    void scriviCasi(const RisultatoCasi &r);
    void chiudi(const RisultatoCasi &r, Versione versione);
};

} // namespace amboltre
