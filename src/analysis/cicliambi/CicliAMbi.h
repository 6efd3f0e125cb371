#pragma once
// The window "Gli ambi nei cicli": the hits of pairs of numbers (ambi) cycle by cycle, counted back
// from a reference draw on the chosen wheels, with the draws of one cycle shown on demand. The
// window holds what its pages share: the reference bar, the cycle parameters and the wheels, and
// what the last run read of them; each page is a class of its own with its controls and handlers
// (CicliAMbiElenco.h, CicliAMbiParametri.h, CicliAMbiSelezione.h). Controls carry the names (and
// objectName) the program has always given them; handlers are public so that the main window and
// the tests can run them as the user would.
#include "analysis/cicliambi/AmbiNeiCicli.h"
#include "core/ArchivioEstrazioni.h"
#include <QWidget>
#include <array>

class BarraEstrazione;
class CercaEstrazionePerData;
class CercaEstrazionePerIndice;
namespace piattaforma { class Grid; }
class ParametriCiclo;
class QLabel;
class QPushButton;
class QTabWidget;
class SelettoreRuote;
class SelezionaTutte;
class VaiUltimaEstrazione;

namespace cicliambi {

class CicliAMbiElenco;
class CicliAMbiParametri;
class CicliAMbiSelezione;

class CicliAMbi : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit CicliAMbi(QWidget *parent = nullptr);
    ~CicliAMbi() override;

    // The pages, in the order of their tabs.
    CicliAMbiElenco *paginaElenco() const { return m_elenco; }
    CicliAMbiParametri *paginaParametri() const { return m_parametri; }
    CicliAMbiSelezione *paginaSelezione() const { return m_selezione; }

    // ---- Window variables: the reference draw and what the last run read ----
    int Riferimento = 0;
    int NumeroCicli = 0;
    int Durata = 0;
    std::array<bool, NumeroRuote> RuoteScelte{};

    // The cycle parameters and the wheels into the window variables, as every run starts.
    void leggiParametri();
    // Opens the help on a topic and makes it the window's F1 topic, as the help buttons do.
    void aiuto(int argomento);

    // ---- Handlers: window, reference bar, parameters, wheels ----
    void Form_Load();
    void Hs2_Change();
    void Combo_Durata_Click();
    void Command61_Click();   // reference draw by index
    void Command62_Click();   // reference draw by date
    void Command79_Click();   // last draw
    void FgR_Click();
    void Label6_Click();      // wheels: all
    void Label9_Click();      // wheels: none
    void Command31_Click();   // help, window

    // ---- Controls: top strip ----
    BarraEstrazione *Hs2 = nullptr;
    QLabel *Label3 = nullptr;           // index and date of the reference draw
    QLabel *Label8 = nullptr;           // draws after the reference draw, when few
    CercaEstrazionePerData *Command62 = nullptr;
    CercaEstrazionePerIndice *Command61 = nullptr;
    VaiUltimaEstrazione *Command79 = nullptr;
    QLabel *Label1 = nullptr;
    ParametriCiclo *Combo_Cicli = nullptr;
    QLabel *Label10 = nullptr;
    ParametriCiclo *Combo_Durata = nullptr;
    SelettoreRuote *FgR = nullptr;
    SelezionaTutte *Label6 = nullptr, *Label9 = nullptr;
    QPushButton *Command31 = nullptr;
    QTabWidget *SSTab1 = nullptr;

private:
    void costruisci();

    CicliAMbiElenco *m_elenco = nullptr;
    CicliAMbiParametri *m_parametri = nullptr;
    CicliAMbiSelezione *m_selezione = nullptr;
};

} // namespace cicliambi
