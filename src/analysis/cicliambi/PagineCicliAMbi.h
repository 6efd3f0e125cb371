#pragma once
// What the pages of "Gli ambi nei cicli" build and read alike: the coloured buttons, the number
// boards with their select-all squares, the wiring of buttons and lists to a page's handlers; the
// ambo tables (the complete list Fg1, the selection's Fg3) and the lists of combinations (FG9, Fg6),
// written and read back the same way on both pages.
#include "analysis/cicliambi/AmbiNeiCicli.h"
#include "analysis/cicliambi/CombinazioniAmbi.h"
#include "core/Colori.h"
#include "platform/Grid.h"
#include "ui/TabelloneNumeri.h"
#include <QPushButton>
#include <vector>

class SelezionaTutte;

namespace cicliambi {

constexpr Colore GialloCampo = RGB(255, 255, 128);     // ELABORA, the formation lists
constexpr Colore AzzurroCampo = RGB(128, 255, 255);    // "2", "3", "2 AMBI", "3 AMBI"
constexpr Colore VerdeCampo = RGB(128, 255, 128);      // "CG", the two lists, page 2's ELABORA
constexpr Colore ArancioCampo = RGB(255, 192, 128);    // "CERCA MIGLIORI COPERTURE"

const QString MessaggioDueNumeri = QStringLiteral("Attenzione ! bisogna selezionare almeno 2 numeri.");

// The designed widths of the full-width ambo tables (the complete list, the selection's), in twips.
constexpr int LarghezzaPiena = 18465;

// A button with its text in black on `sfondo`, placed as designed.
QPushButton *pulsanteColorato(QWidget *padre, const char *nome, const QString &testo, int x, int y,
                              int l, int a, Colore sfondo);
// A number board without scroll bars, its columns `larghezza` twips wide.
TabelloneNumeri *tabellone(QWidget *padre, const char *nome, FormaTabellone forma, int x, int y, int l,
                           int a, int larghezza);
// The square beside a board that chooses every number (`scegli`) or none, painting `selezione`.
SelezionaTutte *quadrato(QWidget *padre, const char *nome, bool scegli, TabelloneNumeri *t,
                         Colore selezione, Colore colore, int x, int y, int lato);

// The family buttons act through the page's handlers, so that code and user run the same step.
template <class P>
void soloGestore(QPushButton *b, P *pagina, void (P::*gestore)())
{
    QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(b, &QPushButton::clicked, pagina, gestore);
}

// A click or double click on the rows of a list: one on its headings (which may sort it) acts on
// no row.
template <class P>
void suRighe(piattaforma::Grid *g, void (piattaforma::Grid::*segnale)(), P *pagina, void (P::*gestore)())
{
    QObject::connect(g, segnale, pagina, [g, pagina, gestore] {
        if (g->mouseRow() >= g->fixedRows()) (pagina->*gestore)();
    });
}

// ---- The ambo tables and the lists of combinations ----

// The cycle columns of the ambo tables begin here ("N1", "N2", "CC", "NP" before them).
constexpr int PrimaColonnaCicli = 5;
// Rows of the selection's list of ambi FgA.
constexpr int RigheElenco = 15;

// A cell read as a whole number: its leading number, halves to the even one.
int numero(const piattaforma::Grid &g, int r, int c);
// The cycle columns of row r from `prima` on in which the row's value is above 0, bit 0 for `prima`.
MascheraCicli mascheraRiga(const piattaforma::Grid &g, int r, int prima);
// The ambi of one row of a combinations list (FG9 or Fg6): N1-N2, N3-N4 and, when N5 is a number,
// N5-N6, read as numbers.
std::vector<Ambo> ambiDellaRiga(const piattaforma::Grid &g, int r);
// The colours of a combinations list: one shade per ambo, the coverage in bold red.
void coloraCombinazioni(piattaforma::Grid &g, int righe);

// The ambo table: one row per ambo ("N1", "N2", "CC", "NP"), then the colpo of its first hit in
// each cycle; `ordina` puts the most covered cycles first (and makes "CC" the current column),
// `centra` centres every column.
void scriviTabellaAmbi(piattaforma::Grid &g, const ColpiAmbi &r, bool centra, bool ordina);

} // namespace cicliambi
