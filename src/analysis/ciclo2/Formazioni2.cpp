/*
 * Verifies formations, each a mask of numbers, against the archive one draw at a time.
 * colpiEstrazione is the scan of one draw: primiColpi uses it to find the first draw of a cycle's
 * window that gives any hit, and colpiNelleEstrazioni uses it over a plain range of draws.
 * verificaFormazioni runs primiColpi once for each cycle. cercaAbbinamenti looks at the same wheel
 * masks to find which single extra numbers would let a formation reach its sorte in each cycle.
 * Every window runs from inizio to gioco, clipped to draws 1..numeroEstrazioni.
 */
#include "analysis/ciclo2/Formazioni2.h"
#include <algorithm>
#include <bit>

namespace ciclo2 {

namespace {

// Bits 1 to 90 are set and bit 0 is clear. candidati takes this value once every number covers the
// cycle, which ends that cycle's scan early.
constexpr Maschera90 TuttiINumeri = ((Maschera90(1) << 91) - 1) & ~Maschera90(1);   // bits 1..90

// Builds one hit record. estratti is filled only at the chosen positions, so an unchosen position
// stays 0.
ColpoFormazione colpo(const ArchivioEstrazioni &a, int e, int colpo, int w, int f, int qn,
                      const SceltaPosizioni &posizioni)
{
    ColpoFormazione c;
    c.estrazione = e;
    c.colpo = colpo;
    c.ruota = w;
    c.formazione = f;
    c.qn = qn;
    for (int p = 1; p <= 5; ++p)
        if (posizioni[p]) c.estratti[p - 1] = a.numero(e, w, p);
    return c;
}

} // namespace

int quantiUsciti(const ArchivioEstrazioni &a, int e, int w, const SceltaPosizioni &posizioni,
                 Maschera90 numeri)
{
    // The five numbers of a wheel are distinct: the count of positions is the count of numbers.
    return contaBit(mascheraPosizioni(a, e, w, posizioni) & numeri);
}

void colpiEstrazione(const ArchivioEstrazioni &a, int e, int n, const SceltaRuote &ruote,
                     const SceltaPosizioni &posizioni, const std::vector<FormazioneGioco> &formazioni,
                     std::vector<ColpoFormazione> &colpi)
{
    // A draw outside the archive adds nothing, even with a sorte of 0 that would otherwise make
    // every wheel a hit.
    if (!a.valida(e)) return;
    // Each chosen wheel's mask is taken once and reused for every formation. Unchosen wheels stay
    // 0 and are skipped below.
    std::array<Maschera90, NumeroRuote> estratti{};
    for (int w = 0; w < NumeroRuote; ++w)
        if (ruote[w]) estratti[w] = mascheraPosizioni(a, e, w, posizioni);
    for (int f = 0; f < int(formazioni.size()); ++f)
        for (int w = 0; w < NumeroRuote; ++w) {
            if (!ruote[w]) continue;
            const int qn = contaBit(estratti[w] & formazioni[f].numeri);
            // A sorte of 0 or less is met even when qn is 0, so every chosen wheel of the draw is
            // recorded.
            if (qn >= formazioni[f].sorte) colpi.push_back(colpo(a, e, n, w, f, qn, posizioni));
        }
}

std::vector<ColpoFormazione> primiColpi(const ArchivioEstrazioni &a, const FinestraCiclo &c,
                                        const SceltaRuote &ruote, const SceltaPosizioni &posizioni,
                                        const std::vector<FormazioneGioco> &formazioni)
{
    std::vector<ColpoFormazione> colpi;
    if (formazioni.empty()) return colpi;
    const int da = std::max(c.inizio, 1);
    const int a_ = std::min(c.gioco, a.numeroEstrazioni());
    // The loop stops after the first draw that adds any hit. colpo is counted from the unclipped
    // inizio, so with inizio -2 the first archive draw is colpo 4.
    for (int e = da; e <= a_ && colpi.empty(); ++e)
        colpiEstrazione(a, e, e - c.inizio + 1, ruote, posizioni, formazioni, colpi);
    return colpi;
}

std::vector<std::vector<ColpoFormazione>> verificaFormazioni(const ArchivioEstrazioni &a,
                                                             const std::vector<FinestraCiclo> &cicli,
                                                             const SceltaRuote &ruote,
                                                             const SceltaPosizioni &posizioni,
                                                             const std::vector<FormazioneGioco> &formazioni)
{
    std::vector<std::vector<ColpoFormazione>> r;
    r.reserve(cicli.size());
    // One list per cycle, in the order of cicli; a list is empty where no formation reached its
    // sorte.
    for (const FinestraCiclo &c : cicli) r.push_back(primiColpi(a, c, ruote, posizioni, formazioni));
    return r;
}

std::vector<ColpoFormazione> colpiNelleEstrazioni(const ArchivioEstrazioni &a, int da, int a_,
                                                  const SceltaRuote &ruote,
                                                  const SceltaPosizioni &posizioni,
                                                  const std::vector<FormazioneGioco> &formazioni)
{
    std::vector<ColpoFormazione> colpi;
    for (int e = std::max(da, 1); e <= std::min(a_, a.numeroEstrazioni()); ++e)
        colpiEstrazione(a, e, e - da + 1, ruote, posizioni, formazioni, colpi);
    return colpi;
}

Abbinamenti cercaAbbinamenti(const ArchivioEstrazioni &a, const std::vector<FinestraCiclo> &cicli,
                             const SceltaRuote &ruote, const SceltaPosizioni &posizioni,
                             const std::vector<FormazioneGioco> &formazioni,
                             const std::function<void(int)> &avanzamento)
{
    Abbinamenti r;
    r.coperti.assign(cicli.size(), false);
    const std::vector<int> elenco = elencoRuote(ruote);
    for (size_t k = 0; k < cicli.size(); ++k) {
        // Progress is reported with the 1-based cycle number before that cycle is scanned.
        if (avanzamento) avanzamento(int(k) + 1);
        // The candidates that cover this cycle: a union over its draws, formations and wheels.
        Maschera90 candidati = 0;
        const int da = std::max(cicli[k].inizio, 1);
        const int a_ = std::min(cicli[k].gioco, a.numeroEstrazioni());
        // Once candidati equals TuttiINumeri nothing more can be added, so the remaining draws of
        // the window are skipped.
        for (int e = da; e <= a_ && candidati != TuttiINumeri; ++e)
            for (int w : elenco) {
                const Maschera90 m = mascheraPosizioni(a, e, w, posizioni);
                for (const FormazioneGioco &f : formazioni) {
                    const int q = contaBit(m & f.numeri);
                    // Example: the formation {3, 13} with sorte 2, on a wheel showing 3, 40 and 55
                    // at the chosen positions, gives q = 1, which is one short. 40 and 55 become
                    // candidates, since adding either one would make two. A sorte of 0 or less
                    // always takes the first branch.
                    if (q >= f.sorte)
                        candidati = TuttiINumeri;
                    else if (q == f.sorte - 1)
                        candidati |= m & ~f.numeri;
                }
            }
        // A cycle without candidates leaves coperti false and adds to no number's count.
        if (candidati == 0) continue;
        r.coperti[k] = true;
        for (int c = 1; c <= 90; ++c)
            if (candidati & bitNumero(c)) ++r.cicli[size_t(c)];
    }
    return r;
}

} // namespace ciclo2
