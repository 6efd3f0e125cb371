#pragma once
// The window "L'ambata dinamica": the past occurrences of a spy number on the detection wheels, the
// matrix of sources that gives the ambata played at each colpo, the play of every occurrence with
// its outcome summary, the best source for one matrix row, the working of one case in the list
// window, and the configurations saved in the settings database.
// Controls carry the names (and objectName) the program has always given them; handlers are public
// so that the main window and the tests can run them as the user would.
#include "core/ArchivioEstrazioni.h"
#include "platform/DataControl.h"
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class BarraEstrazione;
class CercaEstrazionePerData;
class CercaEstrazionePerIndice;
namespace piattaforma { class Grid; }
class IntervalloEstrazioni;
class ParametriCiclo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RiepilogoEsiti;
class SelettorePosizioni;
class SelettoreRuote;
class SelezionaTutte;
class VaiUltimaEstrazione;

namespace metodi {

class ElencoEstrazioni;
struct Fonte;
struct FinestraGioco;
struct ParametriGioco;

class MetodoAmbata : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit MetodoAmbata(QWidget *parent = nullptr);
    ~MetodoAmbata() override;

    // ---- Window variables ----
    int IndiceFine = 0;                                   // the end draw, set by HsFine's change step
    // What the last RILEVAZIONE read; ELABORA, MIGLIORI and the evolution list go on from it.
    std::array<bool, NumeroRuote> RuoteRilevazione{};
    std::array<bool, NumeroRuote> RuoteGioco{};
    std::array<bool, 6> PosizioniScelte{};                // [1..5]
    int NumeroSpia = 0;
    int NumeroPresenze = 0;
    int NumeroColpi = 0;
    int LimiteGioco = 0;
    int NumeroCasi = 0;

    // ---- Handlers ----
    void Form_Load();
    void HsFine_Change();
    void Command8_Click();    // end draw by index
    void Command10_Click();   // end draw by date
    void Command9_Click();    // end draw at the last draw
    void Command31_Click();   // help
    void FgR_Click();
    void FgG_Click();
    void Fgp_Click();
    void Label6_Click();      // detection wheels: all
    void Label9_Click();      // detection wheels: none
    void Label5_Click();      // play wheels: all
    void Label7_Click();      // play wheels: none
    void Txt_Denominazione_DblClick();
    void fGm_Click();         // matrix size: the clicked cell
    void FgH_Click();         // marks the current matrix row when the click falls in column 0
    void Command1_Click();    // "RILEVAZIONE"
    void Command3_Click();    // "CONFIGURA"
    void Command2_Click();    // "ELABORA"
    void Command4_Click();    // "MIGLIORI"
    void FgE_DblClick();      // the chosen source into the current matrix row
    void Command5_Click();    // evolution of the current case in the list window
    void Command6_Click();    // "SALVA"
    void Command11_Click();   // "ELENCO"
    void Cmd_elimina_Click(); // "ELIMINA"
    void FgMemo_DblClick();   // loads the chosen configuration

    // The program's list window, once an evolution has been shown (null before, or after it was
    // closed).
    ElencoEstrazioni *elencoEstrazioni() const;

    // ---- Controls ----
    BarraEstrazione *HsFine = nullptr;
    QLabel *LabelFine = nullptr;
    CercaEstrazionePerIndice *Command8 = nullptr;
    CercaEstrazionePerData *Command10 = nullptr;
    VaiUltimaEstrazione *Command9 = nullptr;
    ParametriCiclo *ComboPres = nullptr;
    ParametriCiclo *ComboColpi = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command31 = nullptr;
    piattaforma::Grid *fGm = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command2 = nullptr;
    piattaforma::Grid *FgH = nullptr;
    QPushButton *Command4 = nullptr;
    piattaforma::Grid *FgE = nullptr;
    SelettoreRuote *FgR = nullptr;
    SelettoreRuote *FgG = nullptr;
    SelezionaTutte *Label6 = nullptr, *Label9 = nullptr, *Label5 = nullptr, *Label7 = nullptr;
    QLineEdit *TxtNumero = nullptr;
    QPushButton *Command5 = nullptr;
    QCheckBox *Check1 = nullptr;   // "Utilizza somme"
    SelettorePosizioni *Fgp = nullptr;
    piattaforma::Grid *FgRif = nullptr;
    piattaforma::Grid *FgStat2 = nullptr;
    QTabWidget *SSTab1 = nullptr;
    piattaforma::Grid *Fg1 = nullptr;                    // page "Elenco"
    QLineEdit *Txt_Denominazione = nullptr; // page "Database"
    QPushButton *Command6 = nullptr;
    QPushButton *Command11 = nullptr;
    QPushButton *Cmd_elimina = nullptr;
    piattaforma::Grid *FgMemo = nullptr;
    piattaforma::DataControl Data1;                      // feeds FgMemo; never shown

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void costruisci();
    // CONFIGURA's work; false (with its message shown) when a matrix row names no wheel.
    bool configura();
    // What ELABORA and MIGLIORI read of the grids: the play windows of the occurrences, the "Rif" of
    // every colpo and the matrix sources.
    std::vector<FinestraGioco> finestreCasi() const;
    ParametriGioco parametriGioco() const;
    std::vector<Fonte> fontiMatrice() const;
    // The column of FgMemo titled with a field's name (-1 when there is none).
    int colonnaCampo(const QString &campo) const;
    // Loads the chosen record into the controls and configures the matrix; false when a field
    // does not fit them (the caller tells the user).
    bool caricaConfigurazione();
    // Paints cells 0.. of a one-row picker from a saved text; false when the text is longer.
    bool dipingiScelte(piattaforma::Grid *g, const QString &testo);

    IntervalloEstrazioni *m_barraFine = nullptr;   // HsFine, LabelFine and IndiceFine
    std::unique_ptr<RiepilogoEsiti> m_riepilogo;
};

} // namespace metodi
