#pragma once
// The number board: the numbers 1 to 90 in reading order, with no fixed rows or columns, in 9 rows
// of 10 (cell (r, c) holds 10r + c + 1) or 2 rows of 45 (cell (r, c) holds 45r + c + 1). The board is
// filled once and never moves a number; a number is chosen by painting its cell, and a cell counts as
// chosen when its back colour equals the owner's selection colour exactly. The owner decides the
// colour, the bold, the most numbers and what a click does.
#include "platform/Grid.h"
#include <vector>

enum class FormaTabellone { NoveDieci, DueQuarantacinque };

class TabelloneNumeri : public piattaforma::Grid
{
    Q_OBJECT
public:
    explicit TabelloneNumeri(QWidget *parent = nullptr, FormaTabellone forma = FormaTabellone::NoveDieci);

    FormaTabellone forma() const { return m_forma; }
    int righe() const { return m_forma == FormaTabellone::NoveDieci ? 9 : 2; }
    int colonne() const { return m_forma == FormaTabellone::NoveDieci ? 10 : 45; }

    // Writes 1..90 into the cells (centred when asked).
    void riempi(bool centra = true);
    // The number a cell stands for (its place in reading order), 0 outside the board.
    int numero(int r, int c) const;
    // The cell of number n (1..90).
    int rigaDi(int n) const { return (n - 1) / colonne(); }
    int colonnaDi(int n) const { return (n - 1) % colonne(); }

    // Paints number n with `colore`, bold or not.
    void segna(int n, piattaforma::GridColor colore, bool grassetto = false);
    // Every cell white and not bold.
    void pulisci();

    // The click of a board that holds at most `massimo` marks: the current cell, when marked,
    // turns white (and not bold); when not, it is marked (in `selezione`, bold as asked) while
    // fewer than `massimo` are. With more than `massimo` marked (set by code) the click changes
    // nothing and returns false.
    bool commutaEntro(piattaforma::GridColor selezione, int massimo, bool grassetto);

    bool scelto(int n, piattaforma::GridColor selezione) const;
    // The chosen numbers in reading order.
    std::vector<int> scelti(piattaforma::GridColor selezione) const;

private:
    FormaTabellone m_forma;
};
