#pragma once
// The page "Serie e ambetti" of the cycle module: up to ten numbers marked on the board Fg90, listed
// in FgN, with their ambetti in Fg91; "VERIFICA AMBETTI" lists every hit of the ambetti cycle by
// cycle in FgY, "VERIFICA SERIE" verifies the numbers as one formation with the sorte of Comboss
// into the verification grid, and "Controllo sfaldamenti ambetti" looks for the ambetti in the draws
// after the reference draw.
#include <QWidget>

class CopiaTabella;
namespace piattaforma { class Grid; }
class ParametriCiclo;
class QPushButton;
class TabelloneNumeri;

namespace ciclo2 {

class Ciclo2;

class Ciclo2Ambetti : public QWidget
{
    Q_OBJECT
public:
    Ciclo2Ambetti(Ciclo2 &finestra, QWidget *parent);

    // The page's part of the window's load step: the board and the list of sortes.
    void carica();

    // Lists the numbers marked on the board Fg90 (yellow) in FgN and rebuilds their ambetti in
    // Fg91, as Command60 does. Of more than ten marks the first ten are used, the others unmarked,
    // and the user told.
    void ConfiguraAMbetti();

    void Fg90_Click();
    void Command60_Click();   // lists the chosen numbers and their ambetti
    void Command9_Click();    // clears Fg90, FgN and Fg91
    void Command30_Click();   // "Copia numeri in selezione"
    void Command4_Click();    // "VERIFICA AMBETTI"
    void Command7_Click();    // "VERIFICA SERIE"
    void Command41_Click();   // "Controllo sfaldamenti ambetti"
    void Command36_Click();   // copy FgY
    void Command43_Click();   // help, "Serie e ambetti"

    QPushButton *Command43 = nullptr;
    piattaforma::Grid *Fg91 = nullptr;
    piattaforma::Grid *FgY = nullptr;
    CopiaTabella *Command36 = nullptr;
    TabelloneNumeri *Fg90 = nullptr;
    piattaforma::Grid *FgN = nullptr;
    QPushButton *Command30 = nullptr;
    QPushButton *Command9 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command41 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command60 = nullptr;
    ParametriCiclo *Comboss = nullptr;

private:
    // Whether a row of the best pairs and triples (page "Numeri") is the current one: the
    // verifications of this page start only then.
    bool formazioneCorrente() const;

    Ciclo2 &finestra;
};

} // namespace ciclo2
