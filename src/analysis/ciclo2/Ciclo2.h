#pragma once
// The cycle module window: cycles cut back from a reference draw, the presences of every number in
// the opening draws of each cycle, and on five pages the analyses that start from that cycle table
// (the verification of a number, pair or triple with its outcome tables, the best pairs and
// triples, classes and groups, ambetti and series, formations). The window holds what every page
// shares: the reference bar, the lists and pickers and the parameters they last gave, the
// verification grid with its outcome tables and tallies; each page is a class of its own with its
// controls and handlers (Ciclo2Numeri.h ... Ciclo2Ambate.h). Controls carry the names (and
// objectName) the program has always given them; handlers are public so that the main window and
// the tests can run them as the user would.
#include "analysis/ciclo2/PresenzeNeiCicli.h"
#include "analysis/ciclo2/GriglieCiclo2.h"
#include <QWidget>
#include <array>
#include <vector>

class BarraEstrazione;
class CercaEstrazionePerData;
class CercaEstrazionePerIndice;
class CopiaTabella;
namespace piattaforma { class Grid; }
class ParametriCiclo;
class QLabel;
class QPushButton;
class QTabWidget;
class SelettorePosizioni;
class SelettoreRuote;
class SelezionaTutte;
class StampaTabella;
class VaiUltimaEstrazione;

namespace ciclo2 {

class Ciclo2Ambate;
class Ciclo2Ambetti;
class Ciclo2Classi;
class Ciclo2Numeri;
class Ciclo2Quantita;

// What the ambi-in-cycles selection hands to the cycle module: positions in the lists "N° Cicli",
// "Durata" and "Colpi" (the two windows' lists hold the same values from the same first entry), the
// chosen wheels, the numbers for the ambetti (ten at most, ascending) and the reference draw.
struct ConsegnaAmbetti
{
    int indiceCicli = 0;
    int indiceDurata = 0;
    int indiceColpi = 0;
    SceltaRuote ruote{};
    std::vector<int> numeri;
    int riferimento = 0;
};

class Ciclo2 : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit Ciclo2(QWidget *parent = nullptr);
    ~Ciclo2() override;

    // The window the program holds once, created (with its load step) when there is none, brought
    // to the front: what the main window's "Modulo cicli" does.
    static Ciclo2 *apri();
    // The open window, or nullptr.
    static Ciclo2 *aperta();

    // The hand-over from the ambi-in-cycles selection: the page "Serie e ambetti" in view, the
    // lists, wheels and reference draw as given, the board emptied and the numbers marked on it,
    // listed with their ambetti; then the window to the front.
    void ricevi(const ConsegnaAmbetti &consegna);

    // The pages, in the order of their tabs.
    Ciclo2Numeri *paginaNumeri() const { return m_numeri; }
    Ciclo2Quantita *paginaQuantita() const { return m_quantita; }
    Ciclo2Classi *paginaClassi() const { return m_classi; }
    Ciclo2Ambetti *paginaAmbetti() const { return m_ambetti; }
    Ciclo2Ambate *paginaAmbate() const { return m_ambate; }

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

    // The cycle table FgCicli (on the page "Numeri") as the last "RILEVA CICLI" left it: the grid,
    // its cycles (the 49 empty design rows before the first run read as cycles 0..0) and the
    // cycles each number covers.
    const piattaforma::Grid &tabellaCicli() const;
    std::vector<FinestraCiclo> cicliTabella() const;
    CopertureNumeri copertureTabella() const;
    int numeroCicliTabella() const;   // body rows of FgCicli

    // The lists and pickers read into the window's parameters, and the cycles they cut back from
    // the reference draw: what "RILEVA CICLI" and a class count start from.
    std::vector<FinestraCiclo> leggiParametri();

    // ---- Public procedures ----
    void CalcolaEsiti();     // FgStat and FgStat2 from Esiti and CicliPositivi
    void ResetElementi();    // Fg1, FgStat and FgStat2 emptied
    // Opens the help on a topic and makes it the window's F1 topic, as the help buttons do.
    void aiuto(int argomento);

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

    // ---- Handlers: the cycle table and the verification grid ----
    void Command12_Click();   // "RILEVA CICLI"
    void Fg1_DblClick();      // the group numbers a wheel cell of Fg1 lists, in red
    void Command33_Click();   // copy Fg1
    void Command34_Click();   // print Fg1
    void Command31_Click();   // help, window

    // ---- Controls outside the pages ----
    QPushButton *Command12 = nullptr;
    BarraEstrazione *Hs2 = nullptr;
    CercaEstrazionePerData *Command62 = nullptr;
    CercaEstrazionePerIndice *Command61 = nullptr;
    VaiUltimaEstrazione *Command79 = nullptr;
    QLabel *Label1 = nullptr;                    // "N° Cicli"
    QLabel *Label10 = nullptr;                   // "Durata"
    // "Salto", "Sorte", "Colpi", "Sorte": [1] stands on the page "Formazioni classiche", [3] on
    // "Serie e ambetti".
    std::array<QLabel *, 4> Label4{};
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
    piattaforma::Grid *Fg1 = nullptr;                         // verification grid
    piattaforma::Grid *FgStat = nullptr;
    CopiaTabella *Command33 = nullptr;
    StampaTabella *Command34 = nullptr;
    piattaforma::Grid *FgStat2 = nullptr;

private:
    void costruisci();

    Ciclo2Numeri *m_numeri = nullptr;
    Ciclo2Quantita *m_quantita = nullptr;
    Ciclo2Classi *m_classi = nullptr;
    Ciclo2Ambetti *m_ambetti = nullptr;
    Ciclo2Ambate *m_ambate = nullptr;
};

} // namespace ciclo2
