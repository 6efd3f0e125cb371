#pragma once
// The list window "Numeri presenti" of the cycle module: a board of the numbers 1 to 90 on which
// the numbers of one cell of the grouped counts are painted, with the cycle and the count in its
// caption. It is for display only; one exists at most, filled again by every double click.
#include <QWidget>
#include <vector>

class TabelloneNumeri;

namespace ciclo2 {

class Frm90 : public QWidget
{
    Q_OBJECT
public:
    explicit Frm90(QWidget *parent = nullptr);

    void Form_Load();

    // The window, created (with its load step) when there is none: inside the main window when
    // the program runs, on its own otherwise.
    static Frm90 *apri();
    // The open window, or nullptr.
    static Frm90 *aperta();

    // Caption and board: every cell white with its number, the `numeri` cyan; then the window is
    // shown and brought to the front.
    void mostra(const QString &titolo, const std::vector<int> &numeri);

    TabelloneNumeri *Fg1 = nullptr;
};

} // namespace ciclo2
