#pragma once
// The page "Numeri" of the cycle module: the cycle table FgCicli that "RILEVA CICLI" fills and every
// page reads, each number's covered cycles and presences (FgB1), the verification of the number of
// a column ("Elabora numero") and the best pairs and triples by covered cycles (FgX) with the
// verification of one of them.
#include "analysis/ciclo2/PresenzeNeiCicli.h"
#include <QWidget>
#include <vector>

class CopiaTabella;
namespace piattaforma { class Grid; }
class QLabel;
class QPushButton;

namespace ciclo2 {

class Ciclo2;

class Ciclo2Numeri : public QWidget
{
    Q_OBJECT
public:
    Ciclo2Numeri(Ciclo2 &finestra, QWidget *parent);

    // The page's part of the window's load step: the numbers heading the cycle table.
    void carica();
    // What "RILEVA CICLI" shows here: the cycles with every presence in FgCicli (the header of a
    // number present in every cycle green), every number's covered cycles and presences in FgB1.
    void scriviCicli(const std::vector<FinestraCiclo> &cicli, const PresenzeCicli &presenze);

    void FgCicli_Click();
    void FgCicli_DblClick();
    void Command1_Click();    // "Elabora numero": the number of the current column of FgCicli
    void Command2_Click();    // "Elabora numero": the pair or triple of the current row of FgX
    void Command5_Click();    // "2": best pairs
    void Command6_Click();    // "3": best triples
    void FgX_Click();
    void FgX_DblClick();
    void Command32_Click();   // copy FgCicli

    QLabel *Label16 = nullptr;                   // the clicked number
    QLabel *Label17 = nullptr;                   // its cycles
    QPushButton *Command1 = nullptr;
    CopiaTabella *Command32 = nullptr;
    QLabel *Label18 = nullptr;                   // "CC"
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command2 = nullptr;
    piattaforma::Grid *FgCicli = nullptr;
    piattaforma::Grid *FgB1 = nullptr;
    piattaforma::Grid *FgX = nullptr;

private:
    void classifica(int dimensione);

    Ciclo2 &finestra;
};

} // namespace ciclo2
