/*
 * Searches the draw archive backwards for cases, where one pair of numbers comes out on two chosen
 * wheels, and tests each case's forecast over the following draws. TipiCoppieRuote and FiltriAmbo
 * decide which wheel pairs and which number pairs are admitted. Preparazione turns these options
 * into look-up tables once per run. cercaCasi walks the draws from the end index down to the start
 * index, builds a Caso for every match and asks verificaCaso to fill in its hits. The per-version
 * plays are read from the ProveVersione tables. Counters accumulate in the result's ContatoriEsiti
 * as cases are tested.
 */
#include "analysis/amboltre/RicercaCasi.h"
#include "core/Tabelle.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace amboltre {

// Keeps a sum in 1..90 by wrapping over 90, with 90 standing for a zero remainder: 80+30 gives 20,
// and 45+45 gives 90.
int sommaNovanta(int a, int b)
{
    const int s = (a + b) % 90;
    return s == 0 ? 90 : s;
}

// ---- Wheel-pair types ----

TipiCoppieRuote TipiCoppieRuote::predefiniti()
{
    TipiCoppieRuote t;
    auto coppia = [](Coppie &c, int a, int b) { c[a][b] = c[b][a] = true; };
    // Each wheel is paired with the next one, and Bari-Venezia closes the ring; impostaBariVenezia
    // can later clear that last link.
    for (int w = BA; w < VE; ++w) coppia(t.RuoteAdiacenti, w, w + 1);
    coppia(t.RuoteAdiacenti, BA, VE);
    for (int w = BA; w <= MI; ++w) {
        // The diametral partner is five wheels on, and the twin is the wheel whose index adds up
        // to 9 with this one.
        coppia(t.RuoteDiametrali, w, w + 5);
        coppia(t.RuoteGemelle, w, 9 - w);
    }
    for (int w : {GE, MI, TO, VE}) t.RuoteGMTV[w] = true;
    for (int w : {CA, FI, RO, NZ}) t.RuoteCFRZ[w] = true;
    for (int w : {BA, NA, PA}) t.RuoteBNP[w] = true;
    return t;
}

void TipiCoppieRuote::impostaBariVenezia(bool adiacenti)
{
    RuoteAdiacenti[BA][VE] = RuoteAdiacenti[VE][BA] = adiacenti;
}

bool TipiCoppieRuote::ammette(const std::array<bool, NumeroTipiRuote> &tipi, int r1, int r2) const
{
    // Tutte admits every pair; otherwise the pair passes if any selected type contains it, and the
    // three group types need both wheels in the group.
    if (tipi[Tutte]) return true;
    return (tipi[Adiacenti] && RuoteAdiacenti[r1][r2]) || (tipi[Diametrali] && RuoteDiametrali[r1][r2]) ||
           (tipi[Gemelle] && RuoteGemelle[r1][r2]) || (tipi[GMTV] && RuoteGMTV[r1] && RuoteGMTV[r2]) ||
           (tipi[CFRZ] && RuoteCFRZ[r1] && RuoteCFRZ[r2]) || (tipi[BNP] && RuoteBNP[r1] && RuoteBNP[r2]);
}

// ---- Pair filters ----

FiltriAmbo FiltriAmbo::tutti()
{
    FiltriAmbo f;
    f.SommeConsentite.fill(true);
    f.DifferenzeConsentite.fill(true);
    // Slot 0 is switched off because sommaNovanta never returns 0, and a difference of 0 would
    // need the same number twice.
    f.SommeConsentite[0] = f.DifferenzeConsentite[0] = false;
    f.DecineConsentite.fill(true);
    f.CadenzeConsentite.fill(true);
    f.FigureConsentite.fill(true);
    return f;
}

bool FiltriAmbo::ammette(int a, int b) const
{
    if (a < 1 || a > 90 || b < 1 || b > 90) return false;
    // The sum wraps over 90 and the difference is absolute, and both numbers must have an allowed
    // decade, cadence and figure.
    return SommeConsentite[sommaNovanta(a, b)] && DifferenzeConsentite[std::abs(a - b)] &&
           DecineConsentite[DecinaNumero[a]] && DecineConsentite[DecinaNumero[b]] &&
           CadenzeConsentite[CadenzaNumero[a]] && CadenzeConsentite[CadenzaNumero[b]] &&
           FigureConsentite[FiguraNumero[a]] && FigureConsentite[FiguraNumero[b]];
}

// ---- Forecasts and the test of a case ----

Previsione previsione(int a, int b)
{
    auto doppio = [](int n) {
        const int v = (2 * n) % 90;
        return v == 0 ? 90 : v;
    };
    Previsione p;
    // The forecast is symmetric in a and b: for 10 and 50 it gives A1=10 (100 wrapped), A2=20,
    // B1=60 and B2=40.
    p.A1 = doppio(std::max(a, b));
    p.A2 = doppio(std::min(a, b));
    p.B1 = sommaNovanta(a, b);
    p.B2 = std::abs(a - b);
    return p;
}

namespace {

// The forecast numbers as the slots the plays are made of.
enum Numero { NA1, NA2, NB1, NB2 };

// An ambo as its entry writes it: the first number, ".", the second.
struct Ambo
{
    Numero primo, secondo;
};

// An ambo played on one of the case's wheels.
struct AmboSuRuota
{
    bool secondaRuota;   // r2; else r1
    Ambo ambo;
};

// What each version plays; the tests walk these tables, so the two versions share every step.
struct ProveVersione
{
    Numero ambata;
    std::vector<Ambo> ambiATutte;
    std::vector<AmboSuRuota> ambiSuRuota;
    std::vector<Numero> gruppo;        // in the order the entry lists them
    bool gruppoSuTutteLeRuote;         // else on r1 then r2
    bool gruppoSegnaRuoteDelCaso;      // a hit on r1 or r2 marks the "3 +4 " cell
    bool quaterneAParte;               // four numbers counted apart from three
};

const ProveVersione &prove(Versione v)
{
    // Each ambo lists the B number first, because that is the order in which the entry writes it.
    constexpr Ambo A1B1{NB1, NA1}, A1B2{NB2, NA1}, A2B1{NA2, NB1}, A2B2{NA2, NB2};
    // Version 1 plays ambata A1, two ambi on every wheel (r1's pair then r2's pair), and the
    // three-number group B1 B2 A1 on all wheels.
    static const ProveVersione prima{NA1,
                                     {A1B1, A1B2},
                                     {{false, A1B1}, {false, A1B2}, {true, A1B1}, {true, A1B2}},
                                     {NB1, NB2, NA1},
                                     true,
                                     true,
                                     false};
    // Version 2 plays ambata A2, four ambi that alternate r1 and r2, and the four-number group on
    // the case's wheels only, with quaterne counted on their own.
    static const ProveVersione seconda{NA2,
                                       {A1B1, A1B2, A2B1, A2B2},
                                       {{false, A1B1}, {true, A1B1}, {false, A1B2}, {true, A1B2},
                                        {false, A2B1}, {true, A2B1}, {false, A2B2}, {true, A2B2}},
                                       {NB1, NB2, NA1, NA2},
                                       false,
                                       false,
                                       true};
    return v == Versione::Prima ? prima : seconda;
}

void aggiungiVoce(QString &cella, const QString &voce)
{
    if (cella.isEmpty())
        cella = voce;
    else
        cella += QStringLiteral(" - ") + voce;
}

// Positions 1..5 of wheel w in draw t holding x or y (each position counted once).
int presenze(const ArchivioEstrazioni &a, int t, int w, int x, int y)
{
    int n = 0;
    for (int k = 1; k <= 5; ++k) {
        const int v = a.numero(t, w, k);
        // A count of 2 is read by callers as both numbers present on the wheel.
        if (v != 0 && (v == x || v == y)) ++n;
    }
    return n;
}

QString voceAmbo(int w, int x, int y)
{
    return SigleRuote[w] + ' ' + QString::number(x) + '.' + QString::number(y);
}

void verificaCaso(const ArchivioEstrazioni &a, const ParametriCasi &p, Caso &k, ContatoriEsiti &conta)
{
    const ProveVersione &v = prove(p.versione);
    const std::array<int, 4> n = {k.numeri.A1, k.numeri.A2, k.numeri.B1, k.numeri.B2};
    // The test stops at the last archived draw, so a recent case is tested over fewer draws than
    // numeroColpi.
    const int ultimo = std::min(k.estrazione + p.numeroColpi, a.numeroEstrazioni());
    for (int t = k.estrazione + 1; t <= ultimo; ++t) {
        bool vincita = false;
        // A hit records how many draws after the case it came and adds the entry to the cell.
        auto registra = [&](QString &cella, const QString &voce) {
            k.colpo = t - k.estrazione;
            aggiungiVoce(cella, voce);
            vincita = true;
        };
        if (p.ambata) {
            const int ambata = n[v.ambata];
            for (int w : {k.r1, k.r2})
                if (a.uscito(t, w, ambata)) {
                    registra(k.ambata, SigleRuote[w] + ' ' + QString::number(ambata));
                    ++conta.ambate;
                }
        }
        if (p.ambiATutte)
            for (const Ambo &ambo : v.ambiATutte) {
                const int x = n[ambo.primo], y = n[ambo.secondo];
                for (int w = BA; w <= VE; ++w)
                    if (presenze(a, t, w, x, y) == 2) {
                        registra(k.ambi, voceAmbo(w, x, y));
                        if (w == k.r1 || w == k.r2) k.ambiSuRuoteDelCaso = true;
                        ++conta.ambi;
                    }
            }
        if (p.ambiSuRuota)
            for (const AmboSuRuota &riga : v.ambiSuRuota) {
                const int w = riga.secondaRuota ? k.r2 : k.r1;
                const int x = n[riga.ambo.primo], y = n[riga.ambo.secondo];
                if (presenze(a, t, w, x, y) != 2) continue;
                registra(k.ambi, voceAmbo(w, x, y));
                k.ambiSuRuoteDelCaso = true;
                ++conta.ambi;
            }
        if (p.gruppo) {
            std::vector<int> ruote;
            if (v.gruppoSuTutteLeRuote)
                for (int w = BA; w < NumeroRuote; ++w) ruote.push_back(w);
            else
                ruote = {k.r1, k.r2};
            for (int w : ruote) {
                // A position counts once, also when its number fills two slots of the group.
                int presenti = 0;
                for (int pos = 1; pos <= 5; ++pos) {
                    const int x = a.numero(t, w, pos);
                    for (Numero s : v.gruppo)
                        if (x != 0 && x == n[s]) {
                            ++presenti;
                            break;
                        }
                }
                if (presenti < 2) continue;
                QString trovati;
                for (Numero s : v.gruppo)
                    if (a.uscito(t, w, n[s])) trovati += ' ' + QString::number(n[s]);
                registra(k.gruppo, SigleRuote[w] + ' ' + trovati);
                if (v.gruppoSegnaRuoteDelCaso && (w == k.r1 || w == k.r2)) k.gruppoSuRuoteDelCaso = true;
                // Two present counts as an ambo of the group and three as a terno. Four counts as
                // a quaterna only in version 2; otherwise it is also counted as a terno.
                if (presenti == 2)
                    ++conta.ambiGruppo;
                else if (presenti == 3 || !v.quaterneAParte)
                    ++conta.terniGruppo;
                else
                    ++conta.quaterne;
            }
        }
        // Every hit of the first winning draw is recorded, across all play types and wheels, and
        // later draws are not tested.
        if (vincita) return;
    }
}

} // namespace

// ---- The scan ----

bool opzioniOrdineIncoerenti(bool posizioneEsatta, const Ordine &r1, const Ordine &r2)
{
    // With exact position, x must sit at the lower position on both wheels, so the pair runs the
    // same way on both. Opposite increasing and decreasing orders can then never produce a case.
    return posizioneEsatta &&
           ((r1.decrescenti && r2.crescenti) || (r1.crescenti && r2.decrescenti));
}

namespace {

// What the scan works out once per run, so that each draw costs table look-ups only.
struct Preparazione
{
    // The first wheel's pairs of numbers (a at the lower position) that pass order and filters.
    std::array<std::array<bool, 91>, 91> ambo{};
    // The pairs of wheels of an admitted type, both chosen.
    std::array<std::array<bool, NumeroRuote>, NumeroRuote> ruote{};
    // The first wheel's position pairs, in the order the scan tries them.
    std::vector<std::pair<int, int>> posizioniR1;
    // [p1][p2][q1][q2]: the second wheel's positions allowed beside the first wheel's.
    bool posizioniR2[6][6][6][6] = {};

    explicit Preparazione(const ParametriCasi &p)
    {
        // Row and column 0 stay false, so an empty position (number 0) never matches a pair.
        for (int x = 1; x <= 90; ++x)
            for (int y = 1; y <= 90; ++y)
                ambo[x][y] = p.ordineR1.ammette(x, y) && p.filtri.ammette(x, y);
        // Only r1 < r2 is filled, which matches the scan trying each wheel pair once, with the
        // lower index first.
        for (int r1 = 0; r1 < NumeroRuote; ++r1)
            for (int r2 = r1 + 1; r2 < NumeroRuote; ++r2)
                ruote[r1][r2] = p.ruote[r1] && p.ruote[r2] && p.coppie.ammette(p.tipiRuote, r1, r2);
        auto coppia = [&p](int x, int y, bool adiacenti) {
            return p.posizioni[x] && p.posizioni[y] && (!adiacenti || y == x + 1);
        };
        for (int p1 = 1; p1 <= 4; ++p1)
            for (int p2 = p1 + 1; p2 <= 5; ++p2) {
                if (!coppia(p1, p2, p.posAdiacentiR1)) continue;
                posizioniR1.push_back({p1, p2});
                for (int q1 = 1; q1 <= 4; ++q1)
                    for (int q2 = q1 + 1; q2 <= 5; ++q2) {
                        bool ok = coppia(q1, q2, p.posAdiacentiR2);
                        if (ok && p.isotopiaAttiva)
                            ok = p.tipoIsotopia == 1 ? (q1 == p1 || q2 == p2) : (q1 == p1 && q2 == p2);
                        posizioniR2[p1][p2][q1][q2] = ok;
                    }
            }
    }
};

} // namespace

RisultatoCasi cercaCasi(const ArchivioEstrazioni &a, const ParametriCasi &p,
                        const std::function<void(int)> &avanzamento)
{
    RisultatoCasi r;
    const Preparazione prep(p);
    // When no position pair is allowed, the result is empty and avanzamento is never called.
    if (prep.posizioniR1.empty()) return r;

    // Where each number stands on each wheel of the draw under scan (0: not drawn there), so that
    // the first wheel's pair is looked up on a second wheel instead of searched for.
    int8_t posizione[NumeroRuote][91];
    // Draws are scanned from the end index down to the start index. The progress value is the
    // number of draws reached so far, starting at 1.
    const int inizio = std::min(p.fine, a.numeroEstrazioni());
    for (int i = inizio; i >= std::max(1, p.partenza); --i) {
        if (avanzamento) avanzamento(inizio - i + 1);
        // The table is cleared for each draw, so numbers from the previous draw cannot leak into
        // this one.
        std::memset(posizione, 0, sizeof posizione);
        for (int w = 0; w < NumeroRuote; ++w)
            for (int k = 1; k <= 5; ++k) {
                const int n = a.numero(i, w, k);
                if (n >= 1 && n <= 90) posizione[w][n] = int8_t(k);
            }

        for (int r1 = BA; r1 <= VE; ++r1) {
            if (!p.ruote[r1]) continue;
            for (const auto &[p1, p2] : prep.posizioniR1) {
                const int x = a.numero(i, r1, p1), y = a.numero(i, r1, p2);
                // x is at the lower position and y at the higher one, so the ambo table also
                // applies ordineR1 to the pair as drawn.
                if (!prep.ambo[x][y]) continue;
                for (int r2 = r1 + 1; r2 < NumeroRuote; ++r2) {
                    if (!prep.ruote[r1][r2]) continue;
                    const int px = posizione[r2][x], py = posizione[r2][y];
                    if (px == 0 || py == 0) continue;
                    // c and d are the same numbers as x and y, ordered by their positions on the
                    // second wheel.
                    const int q1 = std::min(px, py), q2 = std::max(px, py);
                    if (!prep.posizioniR2[p1][p2][q1][q2]) continue;
                    const int c = a.numero(i, r2, q1), d = a.numero(i, r2, q2);
                    if (p.posizioneEsatta && x != c) continue;
                    if (!p.ordineR2.ammette(c, d)) continue;
                    Caso caso;
                    caso.estrazione = i;
                    caso.r1 = r1;
                    caso.p1 = p1;
                    caso.p2 = p2;
                    caso.a = x;
                    caso.b = y;
                    caso.r2 = r2;
                    caso.q1 = q1;
                    caso.q2 = q2;
                    caso.c = c;
                    caso.d = d;
                    // c and d hold the same two numbers as x and y, and previsione is symmetric,
                    // so the forecast does not depend on which wheel gives the order.
                    caso.numeri = previsione(c, d);
                    verificaCaso(a, p, caso, r.conta);
                    if (caso.colpo > 0) {
                        caso.esito = Esito::Positivo;
                        ++r.conta.positivi;
                    } else if (a.numeroEstrazioni() - i < p.numeroColpi) {
                        caso.esito = Esito::InCorso;
                        ++r.conta.inCorso;
                    } else {
                        ++r.conta.negativi;
                    }
                    r.casi.push_back(std::move(caso));
                }
            }
        }
        // The limit is checked only after a whole draw has been scanned. With maxCasi 10, 8 cases
        // so far and a draw that yields 4, all 12 cases are kept.
        if (int(r.casi.size()) >= p.maxCasi) break;
    }
    return r;
}

} // namespace amboltre
