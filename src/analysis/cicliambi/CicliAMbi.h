#pragma once
// The window "Gli ambi nei cicli": the hits of pairs of numbers (ambi) cycle by cycle, counted back
// from a reference draw on the chosen wheels, with the draws of one cycle shown on demand.
// Controls carry the names (and objectName) the program has always given them; handlers are
// public so that the main window and the tests can run them as the user would.
#include "analysis/cicliambi/AmbiNeiCicli.h"
#include "core/Archivio.h"
#include <QWidget>
#include <array>

class BarraEstrazione;
class CercaEstrazionePerData;
class CercaEstrazionePerIndice;
class CopiaTabella;
class Grid;
class ParametriCiclo;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class SelettoreRuote;
class SelezionaTutte;
class TabelloneNumeri;
class VaiUltimaEstrazione;

class CicliAMbi : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit CicliAMbi(QWidget *parent = nullptr);
    ~CicliAMbi() override;

    // ---- Window variables: the reference draw and what the last run read ----
    int Riferimento = 0;
    int NumeroCicli = 0;
    int Durata = 0;
    int Capogioco = 0;
    InsiemeNumeri NumeriScelti{};
    std::array<bool, NumeroRuote> RuoteScelte{};
    std::array<bool, 100> NumeriEvidenziati{};
    // The ambi of the active rows of the selection list, [N1][N2], as the last selection run read them.
    std::array<std::array<bool, 91>, 91> AmbiScelti{};

    // ---- Handlers: window, reference bar, parameters, pickers ----
    void Form_Load();
    void Hs2_Change();
    void Combo_Durata_Click();
    void Command61_Click();   // reference draw by index
    void Command62_Click();   // reference draw by date
    void Command79_Click();   // last draw
    void FgR_Click();
    void Fg90_Click();
    void Fg95_Click();
    void Label6_Click();      // wheels: all
    void Label9_Click();      // wheels: none
    void Label2_Click();      // first list: all
    void Label4_Click();      // first list: none
    void Label14_Click();     // second list: all
    void Label13_Click();     // second list: none
    void Label11_Click();     // highlighted numbers: none
    void Command4_Click();    // "Azzera elenco ambi": the ambo picker blank
    void Command15_Click();   // help, page "Elenco completo"
    void Command16_Click();   // help, page "Parametri cicli"
    void Command17_Click();   // help, page "Selezione ambi"
    void Command31_Click();   // help, window
    void Command5_Click();    // "Visualizza standard" (page 0)
    void Command9_Click();    // "Visualizza elenco esteso" (page 0)
    void Command8_Click();    // "Visualizza standard" (page 2)
    void Cmd_adatta_Click();  // "Visualizza elenco esteso" (page 2)
    void Command11_Click();   // "Copia tabella"

    // ---- The analyses of page 0 and the cycle drill-down ----
    void Command1_Click();    // "ELABORA"
    void Command10_Click();   // "CG"
    void Command20_Click();   // "Genera ambi dai due elenchi"
    void Label12_Click();     // "Formazioni"
    void Fg2_Click();         // the draws of one cycle
    void FgX_Click();
    void Evidenzia1();

    // ---- Best combinations, selection of ambi, hand-over to the cycle module ----
    void cMD_4_Click();       // "2"
    void Cmd_33_Click();      // "3"
    void Command22_Click();   // "Evidenzia ultime negative"
    void FG9_DblClick();
    void Command7_Click();    // "Sposta in Selezione ambi"
    void Fg1_DblClick();
    void FgN_Click();
    void Command2_Click();    // "Inserisce ambo"
    void FgA_Click();
    void FgA_DblClick();
    void Cmd_elimina_Click();
    void Command3_Click();    // "Azzera elenco ambi" (the list)
    void Label5_Click();      // the list: all active
    void Label7_Click();      // the list: none active
    void Command6_Click();    // "ELABORA" (page 2)
    void Command18_Click();   // "Mostra esiti dopo estrazione di riferimento"
    void Command13_Click();   // marks the ambi out after the reference draw
    void Command12_Click();   // "Evidenzia negativi"
    void Command19_Click();   // "CERCA MIGLIORI COPERTURE"
    void Cmd_2_Click();       // "2 AMBI"
    void Cmd_3ambi_Click();   // "3 AMBI"
    void Fg6_DblClick();
    void Command21_Click();   // "Aggiunge i numeri degli ambi nel modulo 2"

    // ---- Controls: top strip ----
    BarraEstrazione *Hs2 = nullptr;
    QLabel *Label3 = nullptr;           // index and date of the reference draw
    QLabel *Label8 = nullptr;           // draws after the reference draw, when few
    CercaEstrazionePerData *Command62 = nullptr;
    CercaEstrazionePerIndice *Command61 = nullptr;
    VaiUltimaEstrazione *Command79 = nullptr;
    QLabel *Label1 = nullptr;
    ParametriCiclo *Combo_Cicli = nullptr;
    QLabel *Label10 = nullptr;
    ParametriCiclo *Combo_Durata = nullptr;
    SelettoreRuote *FgR = nullptr;
    SelezionaTutte *Label6 = nullptr, *Label9 = nullptr;
    QPushButton *Command31 = nullptr;
    QTabWidget *SSTab1 = nullptr;

    // Page 0 "Elenco completo"
    QCheckBox *Check1 = nullptr;        // "Ordine decrescente"
    QPushButton *Command1 = nullptr;
    QPushButton *cMD_4 = nullptr, *Cmd_33 = nullptr;
    QPushButton *Command9 = nullptr, *Command5 = nullptr;
    CopiaTabella *Command11 = nullptr;
    QLabel *Label12 = nullptr;
    ParametriCiclo *Combo2 = nullptr, *Combo1 = nullptr;
    QPushButton *Command10 = nullptr, *Command20 = nullptr, *Command15 = nullptr;
    TabelloneNumeri *Fg90 = nullptr, *Fg95 = nullptr;
    SelezionaTutte *Label2 = nullptr, *Label4 = nullptr, *Label14 = nullptr, *Label13 = nullptr;
    QPushButton *Command7 = nullptr, *Command22 = nullptr;
    Grid *Fg1 = nullptr;                // ambo table
    Grid *FG9 = nullptr;                // best combinations

    // Page 1 "Parametri cicli"
    Grid *Fg2 = nullptr;                // cycle table
    TabelloneNumeri *FgX = nullptr;     // numbers to highlight
    Grid *FgRuote = nullptr;            // draws of one cycle
    QPushButton *Command16 = nullptr;
    SelezionaTutte *Label11 = nullptr;

    // Page 2 "Selezione ambi"
    TabelloneNumeri *FgN = nullptr;     // ambo picker
    QPushButton *Command2 = nullptr, *Command4 = nullptr;
    Grid *FgA = nullptr;                // list of chosen ambi
    QPushButton *Command6 = nullptr, *Cmd_elimina = nullptr, *Command3 = nullptr;
    SelezionaTutte *Label7 = nullptr, *Label5 = nullptr;
    Grid *Fg6 = nullptr;                // combinations of the chosen ambi
    QPushButton *Cmd_2 = nullptr, *Cmd_3ambi = nullptr, *Command19 = nullptr, *Command12 = nullptr;
    QCheckBox *Check3 = nullptr;        // "Solo evidenziati"
    QPushButton *Command21 = nullptr, *Command18 = nullptr, *Cmd_adatta = nullptr,
                *Command8 = nullptr, *Command17 = nullptr;
    Grid *Fg5 = nullptr;                // cycles by chosen ambi
    Grid *Fg3 = nullptr;                // ambo table of the selection

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void costruisci();
    void leggiParametri();
    void scriviTabellaCicli(const std::vector<CicloAmbi> &cicli);
    // The ambo table layout of Fg1, also that of the selection's Fg3.
    void scriviTabellaAmbi(Grid &g, const ColpiAmbi &r, bool centra, bool ordina);
    // Fg5: one row per stretch of draws and one column per active ambo of the list, with where each
    // ambo first came out in each stretch.
    void scriviEsiti(const std::vector<CicloAmbi> &tratti);
    void miglioriCombinazioniFg1(int quanti, int limite);
    void combinazioniSelezione(int quanti);
    void aiuto(int argomento);
};
