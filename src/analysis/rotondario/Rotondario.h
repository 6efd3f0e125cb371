#pragma once
// The Rotondario window: cycles counted back from a reference draw, the search of the formulas of
// one operation over the chosen detection and play wheels, and the grids of its results.
// Controls carry the names (and objectName) the program has always given them; handlers are
// public so that the main window and the tests can run them as the user would.
#include "core/ArchivioEstrazioni.h"
#include <QWidget>
#include <array>

class BarraEstrazione;
class CercaEstrazionePerData;
class CercaEstrazionePerIndice;
namespace piattaforma { class Grid; }
class ParametriCiclo;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SelettoreRuote;
class SelezionaTutte;
class VaiUltimaEstrazione;

namespace rotondario {

struct RisultatoRicerca;

class Rotondario : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit Rotondario(QWidget *parent = nullptr);
    ~Rotondario() override;

    // ---- Window variables: the reference draw and what the last ELABORA read ----
    int Riferimento = 0;
    int NumeroCicli = 0;
    int Durata = 0;
    int Considera = 0;
    int NumeroColpi = 0;
    int Elenco = 0;
    int Operazione = 0;           // entry index of "Operatore"
    QString SegnoOperazione;      // "+", "-", "X", "F", "C", "V"; empty before the first run
    std::array<bool, NumeroRuote> RuoteRilevazione{};
    std::array<bool, NumeroRuote> RuoteGioco{};

    // ---- Handlers ----
    void Form_Load();
    void Hs2_Change();
    void Command62_Click();   // reference draw by date
    void Command61_Click();   // reference draw by index
    void Command79_Click();   // last draw
    void Combo_Durata_Click();
    void FgR_Click();
    void FgG_Click();
    void Label6_Click();      // detection wheels: all
    void Label9_Click();      // detection wheels: none
    void Label5_Click();      // play wheels: all
    void Label7_Click();      // play wheels: none
    void Command3_Click();    // "ELABORA"
    void CmDHelp_Click();
    void FgX_Click();
    void FgY_Click();
    void FgY_DblClick();
    void Fg13_Click();
    void Cmd_Memo_Click(int indice);   // "M1" .. "M5"
    void Cmd_Load_Click(int indice);   // "L1" .. "L5"

    // The operations on the results of ELABORA (statistics, pairing, control panel, delays,
    // worked formula) are laid out here and run from these handlers.
    void Command1_Click();              // "STATISTICA" (no visible button)
    void Command6_Click();              // "ACCOPPIAMENTI"
    void Command7_Click();              // "RIEPILOGO"
    void Cmd_elencoAccorpato_Click();   // "ELENCO ACORPATO" (no visible button)
    void FgC_DblClick();
    void Command11_Click();             // "RITARDI"
    void Command12_Click();             // "ULTIMI 5 RITARDI"
    void Command13_Click();             // "Evidenzia"
    void Command14_Click();             // "Sposta numero"
    void Command15_Click();             // "Resetta grid"
    void Command16_Click();             // "VERIFICA"
    void Command17_Click();             // "ULTIME PRESENZE"
    void Command18_Click();             // "Filtra numeri ambata"
    void Command19_Click();             // help, page "Accoppiamenti"
    void Command20_Click();             // help, page "Elenco accorpato"
    void Command21_Click();             // help, page "Controllo"
    void Command22_Click();             // "Evidenzia ultime negative"
    void Command23_Click();             // "Elimina riga selezionata"

    // ---- Controls ----
    QLabel *Label15 = nullptr;          // draws after the reference draw
    BarraEstrazione *Hs2 = nullptr;
    QLabel *Label3 = nullptr;           // index and date of the reference draw
    CercaEstrazionePerData *Command62 = nullptr;
    CercaEstrazionePerIndice *Command61 = nullptr;
    VaiUltimaEstrazione *Command79 = nullptr;
    ParametriCiclo *Combo_Cicli = nullptr;
    ParametriCiclo *Combo_Durata = nullptr;
    ParametriCiclo *ComboConsidera = nullptr;
    ParametriCiclo *ComboColpi = nullptr;
    ParametriCiclo *ComboOP = nullptr;
    ParametriCiclo *ComboElenco = nullptr;
    ParametriCiclo *ComboRetro = nullptr;
    std::array<QPushButton *, 6> Cmd_Memo{};   // [1..5]
    std::array<QPushButton *, 6> Cmd_Load{};   // [1..5]
    QPushButton *Command3 = nullptr;
    QCheckBox *Check1 = nullptr;        // "Ritardo ambata"
    QPushButton *CmDHelp = nullptr;

    SelettoreRuote *FgR = nullptr;
    SelettoreRuote *FgG = nullptr;
    SelezionaTutte *Label6 = nullptr, *Label9 = nullptr, *Label5 = nullptr, *Label7 = nullptr;
    QCheckBox *ChX = nullptr;
    QPushButton *Command14 = nullptr, *Command13 = nullptr, *Command22 = nullptr;
    QCheckBox *Ch_Stop = nullptr;       // "Stop riferimento"

    piattaforma::Grid *FgX = nullptr;      // cycle table
    piattaforma::Grid *FgY = nullptr;      // formula list
    piattaforma::Grid *Fg4 = nullptr;      // forecasts per wheel and number
    piattaforma::Grid *FgC = nullptr;      // pair table
    QPushButton *Command6 = nullptr;

    QTabWidget *SSTab1 = nullptr;
    QPushButton *Command12 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    piattaforma::Grid *Fg5R = nullptr;
    piattaforma::Grid *FgCiclo = nullptr;

    // Page 0 "Dettaglio selezione"
    piattaforma::Grid *Fg1 = nullptr;
    QLabel *Label2 = nullptr;
    piattaforma::Grid *FgE = nullptr;
    piattaforma::Grid *FgTr = nullptr;
    piattaforma::Grid *FgSt1 = nullptr;
    // Page 1 "Accoppiamenti"
    piattaforma::Grid *Fg3 = nullptr;
    QPushButton *Command19 = nullptr;
    // Page 2 "Elenco accorpato"
    piattaforma::Grid *FG9 = nullptr;
    piattaforma::Grid *fG7 = nullptr;
    QPushButton *Command7 = nullptr;
    QCheckBox *Check5 = nullptr;        // "Visualizza"
    QPushButton *Command20 = nullptr;
    // Page 3 "Controllo"
    piattaforma::Grid *FgUU = nullptr, *Fg13 = nullptr, *FgPres = nullptr, *FgRit = nullptr;
    QPushButton *Command16 = nullptr, *Command15 = nullptr, *Command23 = nullptr,
                *Command17 = nullptr, *Command18 = nullptr, *Command11 = nullptr,
                *Command21 = nullptr;
    QCheckBox *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr;

private:
    void costruisci();
    void scriviTabellaCicli(const RisultatoRicerca &r);
    void coloraStriscia();
    void scriviElencoFormule(const RisultatoRicerca &r);
    void scriviTabellaPrevisioni(const RisultatoRicerca &r);
    void aiuto(int argomento);
};

} // namespace rotondario
