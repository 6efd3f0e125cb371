#pragma once
// Page 0 of the Maltese square window, "Versione semplificata per ambata": the square of every
// pair of consecutive draws and its ambata (Fg1), the legend of its cells and the square of the
// clicked case (FgX).
#include "analysis/quadratomaltese/QuadratoMaltese.h"
#include <QWidget>
#include <array>
#include <vector>

class CopiaTabella;
namespace piattaforma { class Grid; }
class QLabel;
class QListWidget;
class QPushButton;

namespace quadratomaltese {

class Metodi_QuadratoMaltese;

class PaginaQuadrato : public QWidget
{
    Q_OBJECT
public:
    PaginaQuadrato(Metodi_QuadratoMaltese &finestra, QWidget *parent);

    // The page's part of the window's load step: the square centred, the wheel index column hidden.
    void carica();

    void Command9_Click();    // copies Fg1
    void Command1_Click();    // "ELABORA"
    void Command2_Click();    // the squares and their test (run by Command1_Click)
    void Fg1_Click();

    piattaforma::Grid *Fg1 = nullptr;
    CopiaTabella *Command9 = nullptr;
    QPushButton *Command1 = nullptr;
    QListWidget *List4 = nullptr;
    std::array<QLabel *, 9> Label6{};
    QLabel *Label12 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    piattaforma::Grid *FgX = nullptr;

private:
    // The square in FgX: the three drawn cells as the case row holds them, the others computed.
    void scriviQuadrato(const Quadrato &q, const QString &a1, const QString &a3, const QString &c1);

    Metodi_QuadratoMaltese &finestra;
    std::vector<CasoQuadrato> m_quadrati;   // the pairs the last ELABORA listed
};

} // namespace quadratomaltese
