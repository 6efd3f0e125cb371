/*
 * Holds page 3: the method-3 cases in Fg4 and one case's working on the 5x5 square Fg55, with the
 * ordering picked in List2. A run works every listed case using the delays of one sweep and keeps
 * the newest case's delays and candidate tables in FgRit and FgY. A click on a row recomputes that
 * case alone with a backward scan and tests it again. scriviLavoroMetodo3 paints Fg55 white, so
 * lookFg55 must follow it to restore the row colours.
 */
#include "analysis/quadratomaltese/FineMeseMetodo3.h"
#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "analysis/quadratomaltese/PagineQuadratoMaltese.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "platform/Grid.h"
#include "ui/Colorazione.h"
#include "ui/CopiaStampaTabella.h"
#include "ui/Disposizione.h"
#include "ui/Principale.h"
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace piattaforma;

namespace quadratomaltese {

FineMeseMetodo3::FineMeseMetodo3(Metodi_QuadratoMaltese &finestra, QWidget *parent)
    : PaginaFineMese(finestra, parent, true,
                     {ColoreVerdeChiaro, ColoreVerdeChiaro, ColoreVerdeChiaro, ColoreVerdeChiaro,
                      ColoreVerdeChiaro})
{
    Fg4 = grigliaCasi("Fg4");
    Command10 = pulsanteElabora("Command10", 8070);
    List6 = elencoCourier(this, "List6", 11250, inPagina(420), 1635, 1110);
    etichetta(this, "Label15", "Disposizione estratti", 13470, inPagina(360));
    List2 = posa(new QListWidget, this, "List2", 13470, inPagina(600), 1455, 2985);
    Label14 = didascaliaCaso("Label14", 8940, inPagina(3510));
    // Five rows and five columns, with no heading row or column.
    Fg55 = griglia(this, "Fg55", 8910, inPagina(3780), 6015, 3045, 5, 5, 0, 0);
    facciaQuadrato(Fg55);
    for (int i = 0; i < 5; ++i) {
        Fg55->setRowHeight(i, 600);
        Fg55->setColWidth(i, 1200);
    }
    Command12 = posa(new CopiaTabella(Fg4), this, "Command12", 8070, inPagina(6600), 345, 315);
    collega(Fg4, List6, Label14);
    colleghiPulsanti(this, Command10, &FineMeseMetodo3::Command10_Click, &FineMeseMetodo3::Fg4_Click, Command12,
                     &FineMeseMetodo3::Command12_Click);
}

void FineMeseMetodo3::carica()
{
    List2->clear();
    for (int a = 1; a <= 5; ++a)
        for (int b = 1; b <= 5; ++b)
            for (int c = 1; c <= 5; ++c)
                for (int d = 1; d <= 5; ++d)
                    for (int e = 1; e <= 5; ++e)
                        if (((1 << a) | (1 << b) | (1 << c) | (1 << d) | (1 << e)) == 0b111110)
                            List2->addItem(QStringLiteral("%1-%2-%3-%4-%5").arg(a).arg(b).arg(c).arg(d).arg(e));
    // Rows 0..5 start with "1-2" and rows 6..11 with "1-3", so row 10 is "1-3-5-2-4", the same
    // ordering used as the fallback.
    List2->setCurrentRow(10);

    centraColonne(Fg55);
    lookFg55();
}

void FineMeseMetodo3::Command12_Click() { Command12->premi(); }
void FineMeseMetodo3::Command10_Click() { elabora(); }

void FineMeseMetodo3::leggiScelte()
{
    // Runs and clicks read DisposizioneScelta, so a new List2 choice counts only after this has
    // been called.
    DisposizioneScelta = List2->currentItem() ? List2->currentItem()->text() : QStringLiteral("1-3-5-2-4");
}

Disposizione FineMeseMetodo3::disposizioneScelta() const
{
    // A text that leggiDisposizione rejects falls back to 1-3-5-2-4.
    return leggiDisposizione(DisposizioneScelta).value_or(Disposizione{1, 3, 5, 2, 4});
}

void FineMeseMetodo3::scriviLavoroMetodo3(const LavoroMetodo3 &l)
{
    // Whites the whole square, wiping lookFg55's colours and any earlier orange marks; callers
    // then call lookFg55.
    Fg55->setRangeBackColor(0, 0, 4, 4, Bianco);
    for (int c = 0; c < 5; ++c) {
        Fg55->setTextMatrix(0, c, testoIntero(l.disposti[c]));
        Fg55->setTextMatrix(1, c, testoIntero(l.specchio[c]));
        Fg55->setTextMatrix(2, c, testoIntero(l.somme[c]));
        // Columns 3 and 4 always repeat the sums of columns 1 and 0, so at least those two turn
        // orange.
        if (l.ripetuta[c]) Fg55->setCellBackColor(2, c, ColoreArancio);
        Fg55->setTextMatrix(3, c, testoIntero(l.multipli[c]));
        Fg55->setTextMatrix(4, c, testoIntero(l.giocata[c]));
    }
}

void FineMeseMetodo3::lookFg55()
{
    Fg55->setRangeBackColor(0, 0, 0, 4, ColoreVerdeMedio);
    Fg55->setRangeBackColor(1, 0, 1, 4, ColoreVerdeChiaro);
    Fg55->setRangeBackColor(3, 0, 3, 4, ColoreGialloChiaro);
    Fg55->setRangeForeColor(4, 0, 4, 4, RGB(255, 0, 0));
}

void FineMeseMetodo3::Command11_Click()
{
    if (!casiElencati()) return;
    // The progress maximum is Fg4's row count, and elaboraMetodo3 then reports 1, 2, ... through
    // barraPrincipaleValore, one value per case.
    barraPrincipaleMassimo(Fg4->rows());
    const Disposizione disposizione = disposizioneScelta();
    Grid::Batch lotto(*Fg4);
    const RisultatoMetodo3 r = elaboraMetodo3(archivioInMemoria(), elencoCasi, {finestra.RuotaScelta, colpi},
                                              disposizione, barraPrincipaleValore);
    // The delays and candidate tables of the newest case are kept.
    FgRit = r.ritardi;
    FgY = r.ultimo.candidati;
    scriviCasi(r.casi);
    scriviLavoroMetodo3(r.ultimo);
    chiudi();
    // Restores the row colours after scriviLavoroMetodo3's white.
    lookFg55();
}

void FineMeseMetodo3::Fg4_Click()
{
    const int r = Fg4->row();
    const int d = casoDellaRiga(r);
    if (d < 1) return;
    // The case is computed again on its own wheel and tested over the colpi of the run that
    // listed it, whatever the lists say now; what the last test wrote on the row goes first.
    const int ruota = qBound(0, interoDaTesto(Fg4->textMatrix(r, 4)), NumeroRuote - 1);
    const NumeriRuota numeri = numeriDellaRiga(r);
    const Disposizione disposizione = disposizioneScelta();
    const ArchivioEstrazioni &a = archivioInMemoria();
    // A backward scan for this case only, which stops once all 90 numbers have been met.
    FgRit = ritardiAlCaso(a, d, ruota);
    const LavoroMetodo3 l = calcolaMetodo3(numeri, disposizione, FgRit);
    FgY = l.candidati;

    Fg4->setRangeText(r, 15, r, 17, QString());
    Fg4->setCellBackColor(r, 0, Fg4->backColorFixed());
    Fg4->setRangeBackColor(r, 10, r, 14, Fg4->backColor());
    // The play is tested on the row's wheel, over the page's colpi.
    scriviEsito(r, verificaCinquina(a, d, ruota, numeri, l.giocata, colpi));

    didascaliaDellaRiga(r);
    scriviLavoroMetodo3(l);
    lookFg55();
    formattaCasi();
}

} // namespace quadratomaltese
