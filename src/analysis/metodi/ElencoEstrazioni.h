#pragma once
// The list window "Elenco estrazioni": how the dynamic ambata of one case was formed, colpo by colpo.
// It only shows what the MetodoAmbata window writes into it; one exists at most in the program,
// filled again by every request, whichever MetodoAmbata window makes it.
#include <QWidget>

namespace piattaforma { class Grid; }
class QLabel;

namespace metodi {

class ElencoEstrazioni : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit ElencoEstrazioni(QWidget *parent = nullptr);

    void Form_Load();

    // The window, created (with its load step) when there is none: inside the main window when
    // the program runs, on its own otherwise.
    static ElencoEstrazioni *apri();
    // The open window, or nullptr.
    static ElencoEstrazioni *aperta();

    QLabel *Label1 = nullptr;   // "RIFERIMENTO: RIGA " and the case's number
    piattaforma::Grid *Fg1 = nullptr;        // one row per colpo
};

} // namespace metodi
