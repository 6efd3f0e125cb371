#pragma once
// Page 3 of the Maltese square window, "Cinquina per ambo e terno 3": the month-end cinquina by
// method 3 (Fg4) on the chosen arrangement of the drawn numbers (List2), and its working for the
// newest or the clicked case (Fg55).
#include "analysis/quadratomaltese/PaginaFineMese.h"

class CopiaTabella;
class QPushButton;

namespace quadratomaltese {

class FineMeseMetodo3 : public PaginaFineMese
{
    Q_OBJECT
public:
    FineMeseMetodo3(Metodi_QuadratoMaltese &finestra, QWidget *parent);

    // The page's part of the window's load step: the arrangements, 1-3-5-2-4 chosen, and the
    // working table.
    void carica();

    QString DisposizioneScelta;   // the arrangement kept by the last ELABORA
    // Method 3's work tables of the last case computed, never shown.
    TabellaRitardi FgRit{};
    std::array<TabellaCandidati, 5> FgY{};

    void Command12_Click();   // copies Fg4
    void Command10_Click();   // "ELABORA"
    void Command11_Click();   // method 3 on every case (run by Command10_Click)
    void Fg4_Click();

    piattaforma::Grid *Fg4 = nullptr;
    QPushButton *Command10 = nullptr;
    QListWidget *List6 = nullptr;
    QListWidget *List2 = nullptr;       // "Disposizione estratti"
    QLabel *Label14 = nullptr;
    piattaforma::Grid *Fg55 = nullptr;
    CopiaTabella *Command12 = nullptr;

private:
    void leggiScelte() override;
    // The arrangement kept by the last ELABORA, 1-3-5-2-4 when it reads as none.
    Disposizione disposizioneScelta() const;
    void verificaCasi() override { Command11_Click(); }
    void scriviLavoroMetodo3(const LavoroMetodo3 &l);
    void lookFg55();
};

} // namespace quadratomaltese
