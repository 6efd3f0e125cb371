#pragma once
// The page "Formazioni classiche" of the cycle module: cadences, figures and decades counted cycle
// by cycle (FgSerie); the members (FgEl) and ambi (FgAmbi) of one class, its verification and the
// hand-over of its members to the ambetti; the groups A, B and C (FgK1) with their accepted counts
// (FgK2) and their verification.
#include "analysis/ciclo2/GriglieCiclo2.h"
#include <QString>
#include <QWidget>
#include <vector>

namespace piattaforma { class Grid; }
class ParametriCiclo;
class QPushButton;
class SelezionaTutte;
class TabelloneNumeri;

namespace ciclo2 {

class Ciclo2;

class Ciclo2Classi : public QWidget
{
    Q_OBJECT
public:
    Ciclo2Classi(Ciclo2 &finestra, QWidget *parent);

    // The page's part of the window's load step: the board, the lists, the colours of the groups.
    void carica();
    // The numbers of the groups that are among `numeri` in red, every other in black: what a double
    // click on a wheel cell of the verification grid shows while this page is in view.
    void segnaNeiGruppi(const std::vector<int> &numeri);

    void Command3_Click();    // "D" Decine
    void Command19_Click();   // "C" Cadenze
    void Command20_Click();   // "F" Figure
    void FgSerie_DblClick();  // chooses a class: its members and ambi
    void Command23_Click();   // "AMBI" (never shown): the members and ambi of the chosen class
    void Command29_Click();   // "VERIFICA" of a class
    void Command13_Click();   // "Copia numeri in selezione"
    void FGK90_Click();
    void Command46_Click();   // "Aggiunge numero a riga selezionata"
    void Command48_Click();   // "Copia nella riga selezionata"
    void Command49_Click();   // clears FGK90
    void Command50_Click();   // "Copia numeri nella grid di selezione con reset"
    void FgK1_Click();
    void FgK1_DblClick();
    void FgK2_Click();
    void Label19_Click();
    void Label20_Click();
    void Label21_Click();
    void Label22_Click();
    void Label23_Click();
    void Label24_Click();
    void Command47_Click();   // "VERIFICA" of the groups
    void Command44_Click();   // help, "Formazioni classiche"

    // The last class count: its kind ("C", "F", "D"; empty before the first) and the numbers in each
    // of its classes (0 before the first); the class the last double click on FgSerie chose.
    QString TipoClasse;
    int DimensioneClasse = 0;
    int ClasseScelta = 0;

    piattaforma::Grid *FgSerie = nullptr;
    QPushButton *Command3 = nullptr;
    piattaforma::Grid *FgEl = nullptr;
    piattaforma::Grid *FgAmbi = nullptr;
    QPushButton *Command44 = nullptr;
    TabelloneNumeri *FGK90 = nullptr;
    QPushButton *Command46 = nullptr;
    ParametriCiclo *ComboSorte = nullptr;
    QPushButton *Command49 = nullptr;
    QPushButton *Command19 = nullptr;
    QPushButton *Command20 = nullptr;
    QPushButton *Command50 = nullptr;
    piattaforma::Grid *FgK1 = nullptr;
    piattaforma::Grid *FgK2 = nullptr;
    QPushButton *Command13 = nullptr;
    SelezionaTutte *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr;   // cyan squares
    SelezionaTutte *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr;   // white squares
    QPushButton *Command48 = nullptr;
    QPushButton *Command47 = nullptr;
    QPushButton *Command29 = nullptr;
    QPushButton *Command23 = nullptr;            // "AMBI", never shown

private:
    void contaClassiCicli(const QString &tipo);
    void riempiGruppo(const std::vector<int> &numeri);
    // The verification grid Fg1 and the outcome counts from the hits of a class or of the groups,
    // counted under the size of the classes of the last class count.
    void scriviVerifica(const std::vector<UscitaCiclo> &uscite, ElencoNumeri elenco);

    Ciclo2 &finestra;
};

} // namespace ciclo2
