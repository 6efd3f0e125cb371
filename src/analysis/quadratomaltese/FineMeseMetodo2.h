#pragma once
// Page 2 of the Maltese square window, "Cinquina per ambo e terno 2": the month-end cinquina by
// method 2 (Fg3) and its working for the newest or the clicked case on the sheet FG9.
#include "analysis/quadratomaltese/PaginaFineMese.h"

class CopiaTabella;
class QPushButton;

namespace quadratomaltese {

class FineMeseMetodo2 : public PaginaFineMese
{
    Q_OBJECT
public:
    FineMeseMetodo2(Metodi_QuadratoMaltese &finestra, QWidget *parent);

    // The page's part of the window's load step: the sheet's headings and colours, and where each
    // position stands on it.
    void carica();

    // The cell of FG9 that receives the number drawn at each position: [p][1] row, [p][2] column.
    std::array<std::array<int, 3>, 6> TabellaPosizioni{};

    void Command24_Click();   // copies Fg3
    void Command7_Click();    // "ELABORA"
    void Command6_Click();    // method 2 on every case (run by Command7_Click)
    void Fg3_Click();

    piattaforma::Grid *Fg3 = nullptr;
    QPushButton *Command7 = nullptr;
    QListWidget *List5 = nullptr;
    QLabel *Label10 = nullptr;
    piattaforma::Grid *FG9 = nullptr;
    CopiaTabella *Command24 = nullptr;

private:
    void verificaCasi() override { Command6_Click(); }
    void scriviLavoroMetodo2(const LavoroMetodo2 &l);
};

} // namespace quadratomaltese
