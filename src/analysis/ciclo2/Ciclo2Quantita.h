#pragma once
// The page "Quantità" of the cycle module: the numbers of each cycle grouped by their count of
// presences (FgMax), and a double click that shows the numbers of one group on the board of the
// list window Frm90.
#include "analysis/ciclo2/PresenzeNeiCicli.h"
#include <QWidget>
#include <vector>

class CopiaTabella;
namespace piattaforma { class Grid; }
class QPushButton;

namespace ciclo2 {

class Ciclo2;

class Ciclo2Quantita : public QWidget
{
    Q_OBJECT
public:
    Ciclo2Quantita(Ciclo2 &finestra, QWidget *parent);

    // What "RILEVA CICLI" shows here: for each cycle the numbers with 0, 1, 2... presences, each
    // list of two-digit numbers joined by dashes under its count.
    void scriviGruppi(const std::vector<FinestraCiclo> &cicli, const PresenzeCicli &presenze);

    void FgMax_DblClick();
    void Command35_Click();   // copy FgMax
    void Command45_Click();   // help, "Quantità"

    CopiaTabella *Command35 = nullptr;
    piattaforma::Grid *FgMax = nullptr;
    QPushButton *Command45 = nullptr;

private:
    Ciclo2 &finestra;
};

} // namespace ciclo2
