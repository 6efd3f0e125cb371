#pragma once
// The small picture buttons bound to one grid of their window: "Copia tabella" puts the text of every
// cell on the clipboard, header included, row by row (cells separated by tabs, rows by line feeds);
// "Stampa tabella" prints the grid under a title naming the reference draw and the chosen wheels.
#include "platform/Grid.h"
#include <QPushButton>

class QLabel;
class SelettoreRuote;

class CopiaTabella : public QPushButton
{
    Q_OBJECT
public:
    explicit CopiaTabella(piattaforma::Grid *griglia, QWidget *parent = nullptr);
    void premi();   // what a press does

private:
    piattaforma::Grid *m_griglia;
};

class StampaTabella : public QPushButton
{
    Q_OBJECT
public:
    // `riferimento` is the window's reference label, `ruote` its wheel picker.
    StampaTabella(piattaforma::Grid *griglia, const QLabel *riferimento, const SelettoreRuote *ruote,
                  QWidget *parent = nullptr);
    // "Estrazione: " + the label + "   Ruote gioco  " + two blanks and the code of every chosen
    // wheel, in wheel order.
    QString titolo() const;
    // Prints with the print dialog, portrait, margins of 450 twips; a cancel ends it quietly, a file
    // printed into that cannot be written is told by the printer service.
    void premi();

private:
    piattaforma::Grid *m_griglia;
    const QLabel *m_riferimento;
    const SelettoreRuote *m_ruote;
};
