#pragma once
// The Maltese square window: on page 0 the square of every pair of consecutive draws and its
// ambata; on pages 1 to 3 the cinquina of every month-end draw by three recipes. The frame holds
// what the pages share: the wheel, the number of cases, the colpi and the chosen draw.
// Controls carry the names (and objectName) the program has always given them; handlers are
// public so that the main window and the tests can run them as the user would.
#include "analysis/quadratomaltese/CinquineFineMese.h"
#include "analysis/quadratomaltese/QuadratoMaltese.h"
#include "core/Colori.h"
#include <QWidget>
#include <array>

class BarraEstrazione;
class CopiaTabella;
namespace piattaforma { class Grid; }
class ParametriCiclo;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace quadratomaltese {

class Metodi_QuadratoMaltese : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit Metodi_QuadratoMaltese(QWidget *parent = nullptr);
    ~Metodi_QuadratoMaltese() override;

    // ---- Window variables ----
    int EstrazioneScelta = 0;   // the draw of hs1
    int RuotaScelta = 0;        // what the last ELABORA read
    int NumeroColpi = 0;
    int MaxCasi = 0;
    int ContaCasi = 0;
    // The cell of FG9 that receives the number drawn at each position: [p][1] row, [p][2] column.
    std::array<std::array<int, 3>, 6> TabellaPosizioni{};
    int NumeroCifre = 0;        // "Cifre" as taken by the last run or click of pages 1 and 2
    QString ZeriDecimali;
    QString DisposizioneScelta; // the arrangement kept by the last ELABORA of page 3
    // Method 3's work tables of the last case computed, never shown.
    TabellaRitardi FgRit{};
    std::array<TabellaCandidati, 5> FgY{};

    // ---- Handlers ----
    void Form_Load();
    void hs1_Change();
    void Command42_Click(int indice);   // 1 by date, 2 by index, 3 last draw
    void CmDHelp_Click();
    void Command9_Click();    // copies Fg1
    void Command8_Click();    // copies Fg2
    void Command24_Click();   // copies Fg3
    void Command12_Click();   // copies Fg4
    void Command1_Click();    // "ELABORA", page 0
    void Command2_Click();    // the squares and their test (run by Command1_Click)
    void Fg1_Click();
    void Command4_Click();    // "ELABORA", page 1
    void Command5_Click();    // method 1 on every case (run by Command4_Click)
    void Command3_Click();    // "VISUALIZZA NUMERI CON DECIMALI"
    void Fg2_Click();
    void Command7_Click();    // "ELABORA", page 2
    void Command6_Click();    // method 2 on every case (run by Command7_Click)
    void Fg3_Click();
    void Command10_Click();   // "ELABORA", page 3
    void Command11_Click();   // method 3 on every case (run by Command10_Click)
    void Fg4_Click();

    // ---- Controls ----
    QLabel *Label2 = nullptr;
    QPushButton *CmDHelp = nullptr;
    std::array<QPushButton *, 4> Command42{};   // [1..3]
    BarraEstrazione *hs1 = nullptr;
    ParametriCiclo *Combo1 = nullptr;   // "Ruota"
    ParametriCiclo *Combo3 = nullptr;   // "N° casistiche"
    ParametriCiclo *Combo4 = nullptr;   // "Colpi"
    QTabWidget *SSTab1 = nullptr;
    // Page 0
    piattaforma::Grid *Fg1 = nullptr;
    CopiaTabella *Command9 = nullptr;
    QPushButton *Command1 = nullptr;
    QListWidget *List4 = nullptr;
    std::array<QLabel *, 9> Label6{};
    QLabel *Label12 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    piattaforma::Grid *FgX = nullptr;
    // Page 1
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
    // Page 2
    piattaforma::Grid *Fg3 = nullptr;
    QPushButton *Command7 = nullptr;
    QListWidget *List5 = nullptr;
    QLabel *Label10 = nullptr;
    piattaforma::Grid *FG9 = nullptr;
    CopiaTabella *Command24 = nullptr;
    // Page 3
    piattaforma::Grid *Fg4 = nullptr;
    QPushButton *Command10 = nullptr;
    QListWidget *List6 = nullptr;
    QListWidget *List2 = nullptr;       // "Disposizione estratti"
    QLabel *Label14 = nullptr;
    piattaforma::Grid *Fg55 = nullptr;
    CopiaTabella *Command12 = nullptr;

private:
    // What a month-end page is made of; pages 1 to 3 run the same steps on their own controls.
    struct PaginaFineMese
    {
        piattaforma::Grid *casi = nullptr;
        QListWidget *riepilogo = nullptr;
        QLabel *didascalia = nullptr;
        bool svuotaRiepilogoSubito = false;     // emptied by ELABORA's first step
        std::array<Colore, 5> coloriNumeri{};   // N1..N5 at the close
        std::vector<int> elencoCasi;            // the cases the last ELABORA listed
        int colpi = 0;                          // the colpi of the run that built the case grid
    };

    void costruisci();
    void elaboraFineMese(int pagina);
    void scriviCasiFineMese(PaginaFineMese &p, const std::vector<CasoFineMese> &casi);
    void scriviEsitoFineMese(piattaforma::Grid &g, int riga, const CasoFineMese &c);
    void formattaCasiFineMese(PaginaFineMese &p);
    void chiudiFineMese(PaginaFineMese &p);
    // The square in FgX: the three drawn cells as the case row holds them, the others computed.
    void scriviQuadrato(const Quadrato &q, const QString &a1, const QString &a3, const QString &c1);
    void scriviLavoroMetodo1(const LavoroMetodo1 &l);
    void scriviLavoroMetodo2(const LavoroMetodo2 &l);
    void scriviLavoroMetodo3(const LavoroMetodo3 &l);
    void lookFg55();
    // The case row r of a month-end grid: its draw (0 for a row that holds no case).
    static int casoDellaRiga(const piattaforma::Grid &g, int r);

    std::array<PaginaFineMese, 4> m_pagine;   // [1..3]
    std::vector<CasoQuadrato> m_quadrati;      // page 0: the pairs the last ELABORA listed
};

} // namespace quadratomaltese
