#pragma once
// The window "Sequenza dei ritardi": a period of draws between a start and an end bar, the wheels
// and positions to watch, and for every number 1 to 90 the sequence of its delays, inside the
// period ("PERIODO") or back from the end draw to a number of presences ("PRESENZE ").
// Controls carry the names (and objectName) the program has always given them; handlers are
// public so that the main window and the tests can run them as the user would.
#include "core/ArchivioEstrazioni.h"
#include <QWidget>
#include <array>

class BarraEstrazione;
class CercaEstrazionePerData;
class CercaEstrazionePerIndice;
namespace piattaforma { class Grid; }
class IntervalloEstrazioni;
class QLabel;
class QLineEdit;
class QPushButton;
class SelettorePosizioni;
class SelettoreRuote;
class SelezionaTutte;
class VaiPrimaEstrazione;
class VaiUltimaEstrazione;

namespace metodi {

struct RisultatoSequenze;

class RitardiSequenza : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit RitardiSequenza(QWidget *parent = nullptr);
    ~RitardiSequenza() override;

    // ---- Window variables ----
    int IndiceInizio = 0;   // first draw of the period, as the start bar last set it
    int IndiceFine = 0;     // last draw of the period, as the end bar last set it
    std::array<bool, NumeroRuote> RuoteScelte{};
    std::array<bool, 6> PosizioniScelte{};   // [1..5]

    // ---- Handlers ----
    void Form_Load();
    void HsInizio_Change();
    void HsFine_Change();
    void CmDHelp_Click();
    void Command61_Click();   // start by index
    void Command62_Click();   // start by date
    void Command4_Click();    // start to draw 1
    void Command5_Click();    // start to the last draw
    void Command8_Click();    // end by index
    void Command10_Click();   // end by date
    void Command12_Click();   // end to draw 1
    void Command9_Click();    // end to the last draw
    void Command13_Click();   // the last N draws
    void Label4_Click();      // "1945"
    void Label7_Click();      // "NAZ"
    void FgR_Click();
    void Fgp_Click();
    void Label6_Click();      // every wheel
    void Label9_Click();      // no wheel
    void Txt_Ultime_DblClick();
    void Command2_Click();    // "PERIODO"
    void Command1_Click();    // "PRESENZE "
    void Grid2X();
    void Fg2_Click();
    void Lbl0_Click();        // "<<<"
    void Lbl1_Click();        // "==="
    void Lbl2_Click();        // ">>>"

    // ---- Controls ----
    BarraEstrazione *HsInizio = nullptr;
    QLabel *LabelInizio = nullptr;
    CercaEstrazionePerIndice *Command61 = nullptr;
    CercaEstrazionePerData *Command62 = nullptr;
    VaiPrimaEstrazione *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    SelettoreRuote *FgR = nullptr;
    SelezionaTutte *Label6 = nullptr, *Label9 = nullptr;
    QPushButton *CmDHelp = nullptr;
    QPushButton *Command2 = nullptr;
    QLabel *Label4 = nullptr, *Label7 = nullptr;
    QLabel *Label1 = nullptr;           // draws in the period
    QLabel *Label2 = nullptr;           // "Sequenza ritardi"
    BarraEstrazione *HsFine = nullptr;
    QLabel *LabelFine = nullptr;
    CercaEstrazionePerIndice *Command8 = nullptr;
    CercaEstrazionePerData *Command10 = nullptr;
    VaiPrimaEstrazione *Command12 = nullptr;
    VaiUltimaEstrazione *Command9 = nullptr;
    QLineEdit *Txt_Ultime = nullptr;
    QPushButton *Command13 = nullptr;
    QLabel *Lbl0 = nullptr, *Lbl1 = nullptr, *Lbl2 = nullptr;
    SelettorePosizioni *Fgp = nullptr;
    QLineEdit *TxtPres = nullptr;
    QPushButton *Command1 = nullptr;
    piattaforma::Grid *Fg2 = nullptr;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void costruisci();
    void esegui(bool presenze);
    void scriviSequenze(const RisultatoSequenze &r);
    void evidenziaTendenza(int tipo);

    IntervalloEstrazioni *m_periodo = nullptr;
    bool m_eseguito = false;   // the sums and trend marks work on the rows of a run
};

} // namespace metodi
