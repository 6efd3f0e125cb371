#pragma once
// The page "Ambate + abbinamenti" of the cycle module: formations built on the board FgA1 and kept
// in the grid FgH, each with its sorte and inclusion mark; "ELABORA" verifies the included ones
// cycle by cycle into FgAA with the covered cycles on the strip FgZZ and the presences of the
// numbers over all cycles and over the uncovered ones; "ABBINAMENTI" ranks every number as a
// companion of the formations; "Controllo sfaldamenti" looks for the formations in the draws after
// the reference draw.
#include <QWidget>

class CopiaTabella;
namespace piattaforma { class Grid; }
class QLabel;
class QPushButton;
class QString;
class StampaTabella;
class TabelloneNumeri;

namespace ciclo2 {

class Ciclo2;

class Ciclo2Ambate : public QWidget
{
    Q_OBJECT
public:
    Ciclo2Ambate(Ciclo2 &finestra, QWidget *parent);

    // The page's part of the window's load step: the board, the formation grid and its selection.
    void carica();
    // What "RILEVA CICLI" shows here: one cell of the strip FgZZ for each of the `cicli` cycles.
    void preparaStriscia(int cicli);
    // The marks of another page's board, colours and bold, onto the board FgA1.
    void copiaTabellone(const TabelloneNumeri &da);

    void FgA1_Click();
    void Command8_Click();    // clears FgA1
    void Command21_Click();   // board into the selected formation
    void Command14_Click();   // clears FgH
    void Command25_Click();   // "Copia numeri nella grid di selezione con reset"
    void Command28_Click();   // "Copia numeri nella grid di selezione"
    void Command26_Click();   // "Rimuove riga selezionata"
    void FgH_Click();
    void FgH_DblClick();
    // Only "Sorte" is edited in place; the numbers change through the buttons and the double click.
    void FgH_BeforeEdit(int riga, int colonna, bool &annulla);
    void FgH_ValidateEdit(int riga, int colonna, const QString &testo, bool &annulla);
    void Command22_Click();   // "ELABORA"
    void CMD_CalcolaPresenzeNumeri_Click();   // "PRESENZE NUMERI": run by "ELABORA"
    void Command24_Click();   // "ABBINAMENTI"
    void FgB4_Click();
    void FgB4_DblClick();
    void Command27_Click();   // "Aggiunge numero a riga selezionata"
    void Command40_Click();   // "Controllo sfaldamenti"
    void Command37_Click();   // copy FgAA
    void Command38_Click();   // print FgAA
    void Command39_Click();   // copy FgH
    void Command42_Click();   // help, "Ambate + abbinamenti"

    QPushButton *Command42 = nullptr;
    QLabel *Label7 = nullptr;                    // "Tutti"
    QLabel *Label5 = nullptr;                    // "Scoperti"
    QLabel *Label15 = nullptr;                   // "Abbinamenti"
    TabelloneNumeri *FgA1 = nullptr;
    QPushButton *Command8 = nullptr;
    piattaforma::Grid *FgAA = nullptr;
    QPushButton *Command22 = nullptr;
    QPushButton *Command27 = nullptr;
    piattaforma::Grid *FgB3 = nullptr;
    piattaforma::Grid *FgB2 = nullptr;
    piattaforma::Grid *FgB4 = nullptr;
    QPushButton *Command40 = nullptr;
    QPushButton *Command21 = nullptr;
    piattaforma::Grid *FgH = nullptr;
    QPushButton *Command14 = nullptr;
    StampaTabella *Command38 = nullptr;
    QPushButton *Command25 = nullptr;
    QPushButton *Command28 = nullptr;
    QPushButton *Command26 = nullptr;
    QPushButton *Command24 = nullptr;
    CopiaTabella *Command39 = nullptr;
    CopiaTabella *Command37 = nullptr;
    piattaforma::Grid *FgZZ = nullptr;

private:
    Ciclo2 &finestra;
};

} // namespace ciclo2
