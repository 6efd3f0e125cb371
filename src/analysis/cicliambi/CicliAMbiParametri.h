#pragma once
// The page "Parametri cicli" of "Gli ambi nei cicli": the cycles of the last run (Fg2) and, for the
// clicked one, every draw of its stretch on the chosen wheels (FgRuote), with the numbers chosen on
// the board FgX painted wherever they came out.
#include "analysis/cicliambi/AmbiNeiCicli.h"
#include <QWidget>
#include <array>
#include <vector>

namespace piattaforma { class Grid; }
class QPushButton;
class SelezionaTutte;
class TabelloneNumeri;

namespace cicliambi {

class CicliAMbi;

class CicliAMbiParametri : public QWidget
{
    Q_OBJECT
public:
    CicliAMbiParametri(CicliAMbi &finestra, QWidget *parent);

    // The page's part of the window's load step: the board and the headings of the draws grid.
    void carica();
    // The cycles a run cut, one row each with its first and last draw and their dates.
    void scriviTabellaCicli(const std::vector<CicloAmbi> &cicli);

    // The numbers painted in the draws grid by the last Evidenzia1.
    std::array<bool, 100> NumeriEvidenziati{};

    void Fg2_Click();         // the draws of one cycle
    void FgX_Click();
    void Evidenzia1();
    void Label11_Click();     // highlighted numbers: none
    void Command16_Click();   // help, page "Parametri cicli"

    piattaforma::Grid *Fg2 = nullptr;                // cycle table
    TabelloneNumeri *FgX = nullptr;     // numbers to highlight
    piattaforma::Grid *FgRuote = nullptr;            // draws of one cycle
    QPushButton *Command16 = nullptr;   // on the page's tab
    SelezionaTutte *Label11 = nullptr;

private:
    CicliAMbi &finestra;
};

} // namespace cicliambi
