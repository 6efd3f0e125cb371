#pragma once
// Page 1 of the Maltese square window, "Cinquina per ambo e terno 1": the month-end cinquina by
// method 1 (Fg2), its working for the newest or the clicked case (Fg5) with the quotients'
// decimals on demand (List1). "Cifre" and the calculator mode chosen here hold for every page.
#include "analysis/quadratomaltese/PaginaFineMese.h"

class CopiaTabella;
class ParametriCiclo;
class QPushButton;
class QRadioButton;

namespace quadratomaltese {

class FineMeseMetodo1 : public PaginaFineMese
{
    Q_OBJECT
public:
    FineMeseMetodo1(Metodi_QuadratoMaltese &finestra, QWidget *parent);

    // The page's part of the window's load step: "Cifre" and the working table.
    void carica();

    QString ZeriDecimali;

    void Command8_Click();    // copies Fg2
    void Command4_Click();    // "ELABORA"
    void Command5_Click();    // method 1 on every case (run by Command4_Click)
    void Command3_Click();    // "VISUALIZZA NUMERI CON DECIMALI"
    void Fg2_Click();

    piattaforma::Grid *Fg2 = nullptr;
    QPushButton *Command4 = nullptr;
    QListWidget *List3 = nullptr;
    QRadioButton *Option1 = nullptr;    // "Modalità calcolatrice"
    QRadioButton *Option2 = nullptr;    // "Modalità decimali fissi"
    ParametriCiclo *Combo2 = nullptr;   // "Cifre"
    QLabel *Label11 = nullptr;
    piattaforma::Grid *Fg5 = nullptr;
    QPushButton *Command3 = nullptr;
    QListWidget *List1 = nullptr;
    CopiaTabella *Command8 = nullptr;

private:
    void verificaCasi() override { Command5_Click(); }
    void scriviLavoroMetodo1(const LavoroMetodo1 &l);
};

} // namespace quadratomaltese
