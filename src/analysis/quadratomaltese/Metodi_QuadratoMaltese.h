#pragma once
// The Maltese square window: on page 0 the square of every pair of consecutive draws and its
// ambata; on pages 1 to 3 the cinquina of every month-end draw by three recipes. The window holds
// what the pages share: the chosen draw, the wheel, the number of cases, the colpi and what the
// last run read of them; each page is a class of its own with its controls and handlers
// (PaginaQuadrato.h, FineMeseMetodo1.h ... FineMeseMetodo3.h). Controls carry the names (and
// objectName) the program has always given them; handlers are public so that the main window and
// the tests can run them as the user would.
#include <QWidget>
#include <array>

class BarraEstrazione;
class ParametriCiclo;
class QLabel;
class QPushButton;
class QTabWidget;

namespace quadratomaltese {

class FineMeseMetodo1;
class FineMeseMetodo2;
class FineMeseMetodo3;
class PaginaQuadrato;

class Metodi_QuadratoMaltese : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit Metodi_QuadratoMaltese(QWidget *parent = nullptr);
    ~Metodi_QuadratoMaltese() override;

    // The pages, in the order of their tabs.
    PaginaQuadrato *paginaQuadrato() const { return m_quadrato; }
    FineMeseMetodo1 *paginaMetodo1() const { return m_metodo1; }
    FineMeseMetodo2 *paginaMetodo2() const { return m_metodo2; }
    FineMeseMetodo3 *paginaMetodo3() const { return m_metodo3; }

    // ---- Window variables shared by the pages ----
    int EstrazioneScelta = 0;   // the draw of hs1
    int RuotaScelta = 0;        // what the last ELABORA read
    int NumeroColpi = 0;
    int MaxCasi = 0;
    int ContaCasi = 0;
    int NumeroCifre = 0;        // "Cifre" as taken by the last run or click of pages 1 and 2

    // ---- Handlers ----
    void Form_Load();
    void hs1_Change();
    void Command42_Click(int indice);   // 1 by date, 2 by index, 3 last draw
    void CmDHelp_Click();

    // ---- Controls outside the pages ----
    QLabel *Label2 = nullptr;
    QPushButton *CmDHelp = nullptr;
    std::array<QPushButton *, 4> Command42{};   // [1..3]
    BarraEstrazione *hs1 = nullptr;
    ParametriCiclo *Combo1 = nullptr;   // "Ruota"
    ParametriCiclo *Combo3 = nullptr;   // "N° casistiche"
    ParametriCiclo *Combo4 = nullptr;   // "Colpi"
    QTabWidget *SSTab1 = nullptr;

private:
    void costruisci();

    PaginaQuadrato *m_quadrato = nullptr;
    FineMeseMetodo1 *m_metodo1 = nullptr;
    FineMeseMetodo2 *m_metodo2 = nullptr;
    FineMeseMetodo3 *m_metodo3 = nullptr;
};

} // namespace quadratomaltese
