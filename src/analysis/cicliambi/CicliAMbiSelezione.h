#pragma once
// The page "Selezione ambi" of "Gli ambi nei cicli": a short list of ambi (FgA) picked on the board
// FgN or brought from the complete list; its analysis cycle by cycle (Fg3, Fg5) and after the
// reference draw; the negative cycles and the ambi that would cover them; the combinations of two
// or three ambi of the list (Fg6); and the hand-over of their numbers to the cycle module.
#include <QString>
#include <QWidget>
#include <array>
#include <utility>
#include <vector>

namespace piattaforma { class Grid; }
class QCheckBox;
class QPushButton;
class SelezionaTutte;
class TabelloneNumeri;

namespace cicliambi {

class CicliAMbi;
struct CicloAmbi;

class CicliAMbiSelezione : public QWidget
{
    Q_OBJECT
public:
    CicliAMbiSelezione(CicliAMbi &finestra, QWidget *parent);

    // The page's part of the window's load step: the board.
    void carica();
    // The list emptied, then the given ambi (texts as the list they come from shows them) from row
    // 1, rows 1 to `attive` active: what "Sposta in Selezione ambi" and a chosen combination bring.
    void elencaAmbi(const std::vector<std::pair<QString, QString>> &ambi, int attive);
    // The ambo n1-n2 picked on the board and added to the list, as "Inserisce ambo" does.
    void aggiungiAmbo(int n1, int n2);

    // The ambi of the active rows of the list, [N1][N2], as the last analysis read them.
    std::array<std::array<bool, 91>, 91> AmbiScelti{};

    void FgN_Click();
    void Command2_Click();    // "Inserisce ambo"
    void Command4_Click();    // "Azzera elenco ambi": the ambo picker blank
    void FgA_Click();
    void FgA_DblClick();
    void Cmd_elimina_Click();
    void Command3_Click();    // "Azzera elenco ambi" (the list)
    void Label5_Click();      // the list: all active
    void Label7_Click();      // the list: none active
    void Command6_Click();    // "ELABORA"
    void Command18_Click();   // "Mostra esiti dopo estrazione di riferimento"
    void Command13_Click();   // marks the ambi out after the reference draw
    void Command12_Click();   // "Evidenzia negativi"
    void Command19_Click();   // "CERCA MIGLIORI COPERTURE"
    void Cmd_2_Click();       // "2 AMBI"
    void Cmd_3ambi_Click();   // "3 AMBI"
    void Fg6_DblClick();
    void Command21_Click();   // "Aggiunge i numeri degli ambi nel modulo 2"
    void Command8_Click();    // "Visualizza standard"
    void Cmd_adatta_Click();  // "Visualizza elenco esteso"
    void Command17_Click();   // help, page "Selezione ambi"

    TabelloneNumeri *FgN = nullptr;     // ambo picker
    QPushButton *Command2 = nullptr, *Command4 = nullptr;
    piattaforma::Grid *FgA = nullptr;                // list of chosen ambi
    QPushButton *Command6 = nullptr, *Cmd_elimina = nullptr, *Command3 = nullptr;
    SelezionaTutte *Label7 = nullptr, *Label5 = nullptr;
    piattaforma::Grid *Fg6 = nullptr;                // combinations of the chosen ambi
    QPushButton *Cmd_2 = nullptr, *Cmd_3ambi = nullptr, *Command19 = nullptr, *Command12 = nullptr;
    QCheckBox *Check3 = nullptr;        // "Solo evidenziati"
    QPushButton *Command21 = nullptr, *Command18 = nullptr, *Cmd_adatta = nullptr,
                *Command8 = nullptr;
    QPushButton *Command17 = nullptr;   // on the page's tab
    piattaforma::Grid *Fg5 = nullptr;                // cycles by chosen ambi
    piattaforma::Grid *Fg3 = nullptr;                // ambo table of the selection

private:
    // Fg5: one row per stretch of draws and one column per active ambo of the list, with where each
    // ambo first came out in each stretch.
    void scriviEsiti(const std::vector<CicloAmbi> &tratti);
    void combinazioniSelezione(int quanti);

    CicliAMbi &finestra;
};

} // namespace cicliambi
