#pragma once
// The page "Elenco completo" of "Gli ambi nei cicli": the ambi of the chosen numbers (ELABORA), of a
// head number ("CG") or of two lists, each with its first hit in every cycle (Fg1); the best
// combinations of two or three of them (FG9) and the cycles where they all came out negative; the
// first ambi handed to the page "Selezione ambi".
#include "analysis/cicliambi/AmbiNeiCicli.h"
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class CopiaTabella;
namespace piattaforma { class Grid; }
class ParametriCiclo;
class QCheckBox;
class QLabel;
class QPushButton;
class SelezionaTutte;
class TabelloneNumeri;

namespace cicliambi {

class CicliAMbi;

class CicliAMbiElenco : public QWidget
{
    Q_OBJECT
public:
    CicliAMbiElenco(CicliAMbi &finestra, QWidget *parent);

    // The page's part of the window's load step: the two boards and the formation lists.
    void carica();

    // What the last run read: the chosen numbers of ELABORA, the head number of "CG".
    InsiemeNumeri NumeriScelti{};
    int Capogioco = 0;

    void Command1_Click();    // "ELABORA"
    void Command10_Click();   // "CG"
    void Command20_Click();   // "Genera ambi dai due elenchi"
    void Label12_Click();     // "Formazioni"
    void Fg90_Click();
    void Fg95_Click();
    void Label2_Click();      // first list: all
    void Label4_Click();      // first list: none
    void Label14_Click();     // second list: all
    void Label13_Click();     // second list: none
    void Command5_Click();    // "Visualizza standard"
    void Command9_Click();    // "Visualizza elenco esteso"
    void Command11_Click();   // "Copia tabella"
    void Command15_Click();   // help, page "Elenco completo"
    void cMD_4_Click();       // "2"
    void Cmd_33_Click();      // "3"
    void Command22_Click();   // "Evidenzia ultime negative"
    void FG9_DblClick();
    void Command7_Click();    // "Sposta in Selezione ambi"
    void Fg1_DblClick();

    // What "CERCA MIGLIORI COPERTURE" of the selection shows here: in "NP" of every ambo, the
    // cycles `scoperti` (by number) in which it came out, the list sorted on them, most first.
    void contaScoperti(const std::array<bool, 101> &scoperti);

    // On the tab of the page (the tab control is their parent): "Ordine decrescente", help.
    QCheckBox *Check1 = nullptr;
    QPushButton *Command15 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cMD_4 = nullptr, *Cmd_33 = nullptr;
    QPushButton *Command9 = nullptr, *Command5 = nullptr;
    CopiaTabella *Command11 = nullptr;
    QLabel *Label12 = nullptr;
    ParametriCiclo *Combo2 = nullptr, *Combo1 = nullptr;
    QPushButton *Command10 = nullptr, *Command20 = nullptr;
    TabelloneNumeri *Fg90 = nullptr, *Fg95 = nullptr;
    SelezionaTutte *Label2 = nullptr, *Label4 = nullptr, *Label14 = nullptr, *Label13 = nullptr;
    QPushButton *Command7 = nullptr, *Command22 = nullptr;
    piattaforma::Grid *Fg1 = nullptr;                // ambo table
    piattaforma::Grid *FG9 = nullptr;                // best combinations

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // The three ELABORA buttons: the cycles cut and listed, then the hits of the ambi that
    // `ambi` generates (the progress bar following their first numbers) written into Fg1.
    void contaAmbi(const std::function<std::vector<Ambo>()> &ambi, bool centra);
    void miglioriCombinazioniFg1(int quanti, int limite);
    // The current row of FG9 handed to the selection page and analysed there, as a double click
    // does, without showing that page; false when no row is current.
    bool consegnaCombinazione();

    CicliAMbi &finestra;
};

} // namespace cicliambi
