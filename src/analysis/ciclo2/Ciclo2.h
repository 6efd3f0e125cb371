#pragma once
// The cycle module window: cycles cut back from a reference draw, the presences of every number in
// the opening draws of each cycle, and on five pages the analyses that start from that cycle table
// (the verification of a number, pair or triple with its outcome tables, the best pairs and
// triples, classes and groups, ambetti and series, formations). Controls carry the names (and
// objectName) the program has always given them; handlers are public so that the main window, the
// ambi-in-cycles window and the tests can run them as the user would.
#include "analysis/ciclo2/Cicli2.h"
#include "analysis/ciclo2/GriglieCiclo2.h"
#include <QWidget>
#include <array>
#include <vector>

class BarraEstrazione;
class CercaEstrazionePerData;
class CercaEstrazionePerIndice;
class CopiaTabella;
class Grid;
class ParametriCiclo;
class QLabel;
class QPushButton;
class QTabWidget;
class SelettorePosizioni;
class SelettoreRuote;
class SelezionaTutte;
class StampaTabella;
class TabelloneNumeri;
class VaiUltimaEstrazione;

class Ciclo2 : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit Ciclo2(QWidget *parent = nullptr);
    ~Ciclo2() override;

    // ---- Window variables shared by the pages ----
    // The reference draw follows the bar at once; the others are what the last "RILEVA CICLI" (or
    // class count) read from the lists and pickers, and stay so until the next one.
    int Riferimento = 0;
    int Durata = 0;
    int NumeroCicli = 0;
    int Salto = 0;
    int NumeroColpi = 0;
    SceltaRuote RuoteScelte{};
    SceltaPosizioni PosizioniScelte{};
    // Tallies of the last verification, turned into the outcome tables by CalcolaEsiti(). Each
    // verification sets both to 0 when it starts.
    TabellaEsiti Esiti{};
    int CicliPositivi = 0;

    // The cycle table as the last "RILEVA CICLI" left it: its cycles (the 49 empty design rows
    // before the first run read as cycles 0..0) and the cycles each number covers.
    std::vector<FinestraCiclo> cicliTabella() const;
    CopertureNumeri copertureTabella() const;
    int numeroCicliTabella() const;   // body rows of FgCicli

    // ---- Public procedures ----
    void CalcolaEsiti();     // FgStat and FgStat2 from Esiti and CicliPositivi
    void ResetElementi();    // Fg1, FgStat and FgStat2 emptied
    // Lists the numbers marked on the board Fg90 (yellow) in FgN and rebuilds their ambetti in
    // Fg91, as Command60 does. The ambi-in-cycles window calls it after marking its numbers on
    // Fg90; of more than ten marks the first ten are used, the others unmarked, and the user told.
    void ConfiguraAMbetti();

    // ---- Handlers: reference draw, lists and pickers ----
    void Form_Load();
    void Hs2_Change();
    void Combo_Durata_Click();
    void Command62_Click();   // reference draw by date
    void Command61_Click();   // reference draw by index
    void Command79_Click();   // last draw
    void FgR_Click();
    void FgPP_Click();
    void Label6_Click();      // all wheels
    void Label9_Click();      // no wheel

    // ---- Handlers: cycle table, verification, best pairs and triples ----
    void Command12_Click();   // "RILEVA CICLI"
    void FgCicli_Click();
    void FgCicli_DblClick();
    void FgMax_DblClick();
    void Command1_Click();    // "Elabora numero": the number of the current column of FgCicli
    void Command2_Click();    // "Elabora numero": the pair or triple of the current row of FgX
    void Command5_Click();    // "2": best pairs
    void Command6_Click();    // "3": best triples
    void FgX_Click();
    void FgX_DblClick();

    // ---- Handlers: copy, print, help ----
    void Command32_Click();   // copy FgCicli
    void Command33_Click();   // copy Fg1
    void Command34_Click();   // print Fg1
    void Command35_Click();   // copy FgMax
    void Command36_Click();   // copy FgY
    void Command37_Click();   // copy FgAA
    void Command38_Click();   // print FgAA
    void Command39_Click();   // copy FgH
    void Command31_Click();   // help, window
    void Command45_Click();   // help, "Quantità"
    void Command44_Click();   // help, "Formazioni classiche"
    void Command43_Click();   // help, "Serie e ambetti"
    void Command42_Click();   // help, "Ambate + abbinamenti"

    // ---- Handlers of the pages "Formazioni classiche", "Serie e ambetti", "Ambate + abbinamenti"
    // (their buttons are laid out; what they do comes with their pages) ----
    void Command3_Click();    // "D" Decine
    void Command19_Click();   // "C" Cadenze
    void Command20_Click();   // "F" Figure
    void Command29_Click();   // "VERIFICA" of a class
    void Command13_Click();   // "Copia numeri in selezione"
    void Command48_Click();   // "Copia nella riga selezionata"
    void Command46_Click();   // "Aggiunge numero a riga selezionata"
    void Command49_Click();   // clears FGK90
    void Command50_Click();   // "Copia numeri nella grid di selezione con reset"
    void Command47_Click();   // "VERIFICA" of the groups
    void Label19_Click();
    void Label20_Click();
    void Label21_Click();
    void Label22_Click();
    void Label23_Click();
    void Label24_Click();
    void FgSerie_DblClick();  // chooses a class: its members and ambi
    void Command23_Click();   // "AMBI" (never shown): the members and ambi of the chosen class
    void FGK90_Click();
    void FgK1_Click();
    void FgK1_DblClick();
    void FgK2_Click();
    void Fg1_DblClick();      // the group numbers a wheel cell of Fg1 lists, in red
    void Command4_Click();    // "VERIFICA AMBETTI"
    void Command41_Click();   // "Controllo sfaldamenti ambetti"
    void Command7_Click();    // "VERIFICA SERIE"
    void Command30_Click();   // "Copia numeri in selezione"
    void Command9_Click();    // clears Fg90, FgN and Fg91
    void Command60_Click();   // lists the chosen numbers and their ambetti
    void Command8_Click();    // clears FgA1
    void Command22_Click();   // "ELABORA"
    void Command27_Click();   // "Aggiunge numero a riga selezionata"
    void Command40_Click();   // "Controllo sfaldamenti"
    void Command21_Click();   // board into the selected formation
    void Command14_Click();   // clears FgH
    void Command25_Click();   // "Copia numeri nella grid di selezione con reset"
    void Command28_Click();   // "Copia numeri nella grid di selezione"
    void Command26_Click();   // "Rimuove riga selezionata"
    void Command24_Click();   // "ABBINAMENTI"

    // ---- Page "Serie e ambetti": the board's click ----
    void Fg90_Click();

    // ---- Page "Ambate + abbinamenti": the board, the formation grid, the lists of presences and
    // companions ----
    void FgA1_Click();
    void FgH_Click();
    void FgH_DblClick();
    // Only "Sorte" is edited in place; the numbers change through the buttons and the double click.
    void FgH_BeforeEdit(int riga, int colonna, bool &annulla);
    void FgH_ValidateEdit(int riga, int colonna, const QString &testo, bool &annulla);
    void CMD_CalcolaPresenzeNumeri_Click();   // "PRESENZE NUMERI": run by "ELABORA"
    void FgB4_Click();
    void FgB4_DblClick();

    // ---- Controls outside the pages ----
    QPushButton *Command12 = nullptr;
    BarraEstrazione *Hs2 = nullptr;
    CercaEstrazionePerData *Command62 = nullptr;
    CercaEstrazionePerIndice *Command61 = nullptr;
    VaiUltimaEstrazione *Command79 = nullptr;
    QLabel *Label1 = nullptr;                    // "N° Cicli"
    QLabel *Label10 = nullptr;                   // "Durata"
    std::array<QLabel *, 4> Label4{};            // "Salto", "Sorte", "Colpi", "Sorte"
    QPushButton *Command31 = nullptr;
    QLabel *Label3 = nullptr;                    // index and date of the reference draw
    ParametriCiclo *Combo_Cicli = nullptr;
    ParametriCiclo *Combo_Durata = nullptr;
    ParametriCiclo *ComboSalto = nullptr;
    ParametriCiclo *ComboColpi = nullptr;
    SelettoreRuote *FgR = nullptr;
    SelezionaTutte *Label6 = nullptr;
    SelezionaTutte *Label9 = nullptr;
    SelettorePosizioni *FgPP = nullptr;
    std::array<QLabel *, 2> Lbl_Pic{};           // [1] "Posizioni"
    QTabWidget *SSTab2 = nullptr;
    Grid *Fg1 = nullptr;                         // verification grid
    Grid *FgStat = nullptr;
    CopiaTabella *Command33 = nullptr;
    StampaTabella *Command34 = nullptr;
    Grid *FgStat2 = nullptr;

    // Page 0 "Numeri"
    QLabel *Label16 = nullptr;                   // the clicked number
    QLabel *Label17 = nullptr;                   // its cycles
    QPushButton *Command1 = nullptr;
    CopiaTabella *Command32 = nullptr;
    QLabel *Label18 = nullptr;                   // "CC"
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command2 = nullptr;
    Grid *FgCicli = nullptr;
    Grid *FgB1 = nullptr;
    Grid *FgX = nullptr;

    // Page 1 "Quantità"
    CopiaTabella *Command35 = nullptr;
    Grid *FgMax = nullptr;
    QPushButton *Command45 = nullptr;

    // Page 2 "Formazioni classiche"
    // The last class count: its kind ("C", "F", "D"; empty before the first) and the numbers in each
    // of its classes (0 before the first); the class the last double click on FgSerie chose.
    QString TipoClasse;
    int DimensioneClasse = 0;
    int ClasseScelta = 0;
    Grid *FgSerie = nullptr;
    QPushButton *Command3 = nullptr;
    Grid *FgEl = nullptr;
    Grid *FgAmbi = nullptr;
    QPushButton *Command44 = nullptr;
    TabelloneNumeri *FGK90 = nullptr;
    QPushButton *Command46 = nullptr;
    ParametriCiclo *ComboSorte = nullptr;
    QPushButton *Command49 = nullptr;
    QPushButton *Command19 = nullptr;
    QPushButton *Command20 = nullptr;
    QPushButton *Command50 = nullptr;
    Grid *FgK1 = nullptr;
    Grid *FgK2 = nullptr;
    QPushButton *Command13 = nullptr;
    SelezionaTutte *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr;   // cyan squares
    SelezionaTutte *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr;   // white squares
    QPushButton *Command48 = nullptr;
    QPushButton *Command47 = nullptr;
    QPushButton *Command29 = nullptr;
    QPushButton *Command23 = nullptr;            // "AMBI", never shown

    // Page 3 "Serie e ambetti"
    QPushButton *Command43 = nullptr;
    Grid *Fg91 = nullptr;
    Grid *FgY = nullptr;
    CopiaTabella *Command36 = nullptr;
    TabelloneNumeri *Fg90 = nullptr;
    Grid *FgN = nullptr;
    QPushButton *Command30 = nullptr;
    QPushButton *Command9 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command41 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command60 = nullptr;
    ParametriCiclo *Comboss = nullptr;

    // Page 4 "Ambate + abbinamenti"
    QPushButton *Command42 = nullptr;
    QLabel *Label7 = nullptr;                    // "Tutti"
    QLabel *Label5 = nullptr;                    // "Scoperti"
    QLabel *Label15 = nullptr;                   // "Abbinamenti"
    TabelloneNumeri *FgA1 = nullptr;
    QPushButton *Command8 = nullptr;
    Grid *FgAA = nullptr;
    QPushButton *Command22 = nullptr;
    QPushButton *Command27 = nullptr;
    Grid *FgB3 = nullptr;
    Grid *FgB2 = nullptr;
    Grid *FgB4 = nullptr;
    QPushButton *Command40 = nullptr;
    QPushButton *Command21 = nullptr;
    Grid *FgH = nullptr;
    QPushButton *Command14 = nullptr;
    StampaTabella *Command38 = nullptr;
    QPushButton *Command25 = nullptr;
    QPushButton *Command28 = nullptr;
    QPushButton *Command26 = nullptr;
    QPushButton *Command24 = nullptr;
    CopiaTabella *Command39 = nullptr;
    CopiaTabella *Command37 = nullptr;
    Grid *FgZZ = nullptr;

private:
    void costruisci();
    void costruisciNumeri(QWidget *p);
    void costruisciQuantita(QWidget *p);
    void costruisciFormazioniClassiche(QWidget *p);
    void collegaFormazioniClassiche();
    void contaClassiCicli(const QString &tipo);
    void riempiGruppo(const std::vector<int> &numeri);
    void costruisciSerieEAmbetti(QWidget *p);
    void costruisciAmbateEAbbinamenti(QWidget *p);
    void collegaPagine();
    void collegaAltrePagine();
    void collegaSerieEAmbetti();
    void collegaAmbateEAbbinamenti();
    void classifica(int dimensione);
    void aiuto(int argomento);
};
