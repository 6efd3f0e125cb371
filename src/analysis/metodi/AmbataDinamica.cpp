#include "analysis/metodi/AmbataDinamica.h"
#include "core/Tabelle.h"
#include <algorithm>

namespace metodi {

std::vector<Presenza> rilevaPresenze(const ArchivioEstrazioni &a, const ParametriRilevazione &p)
{
    std::vector<Presenza> presenze;
    // A spy number outside 1..90 has no bit: it never meets the zeros of a wheel not drawn.
    const Maschera90 spia = bitNumero(p.numeroSpia);
    if (spia == 0) return presenze;
    const int ultima = a.numeroEstrazioni();
    for (int d = std::min(p.indiceFine, ultima); d >= 1; --d) {
        for (int w = 0; w < NumeroRuote; ++w) {
            if (!p.ruoteRilevazione[w] || (a.maschera(d, w) & spia) == 0) continue;
            for (int pos = 1; pos <= 5; ++pos) {
                if (!p.posizioni[pos] || a.numero(d, w, pos) != p.numeroSpia) continue;
                Presenza x;
                x.estrazione = d;
                x.inizio = d + 1;
                x.fine = std::min(d + p.numeroColpi, ultima);
                x.ruota = w;
                x.posizione = pos;
                for (int k = 1; k <= 5; ++k) x.numeri[k - 1] = a.numero(d, w, k);
                presenze.push_back(x);
                break;
            }
        }
        if (int(presenze.size()) >= p.numeroPresenze) break;
    }
    return presenze;
}

int ruotaDaSigla(const QString &sigla)
{
    // The lookup keeps its last result for a code it does not know; here such a code must name no
    // wheel at all, so the earlier result is set aside and put back.
    const IndiceRuotaRisultato prima = IndiceRuotaCorrente;
    IndiceRuotaCorrente = {};
    QString copia = sigla;
    IndiceRuota(copia);
    if (!IndiceRuotaCorrente.impostato) {
        IndiceRuotaCorrente = prima;
        return -1;
    }
    return IndiceRuotaCorrente.valore;
}

int ambataSuccessiva(int corrente, int fonte, bool somme, int colpo)
{
    if (!somme || colpo == 1) return fonte;
    if (corrente == 0 && fonte == 0) return 0;
    const int s = (corrente + fonte) % 90;
    return s == 0 ? 90 : s;
}

namespace {

// The source of colpo c, or null when the colpo has no row in the assignment or its matrix row is
// not a wheel and position.
const Fonte *fonteDelColpo(const std::vector<int> &riferimenti, const std::vector<Fonte> &matrice, int c)
{
    if (c < 1 || c > int(riferimenti.size())) return nullptr;
    const int r = riferimenti[size_t(c - 1)];
    if (r < 1 || r > int(matrice.size())) return nullptr;
    const Fonte &f = matrice[size_t(r - 1)];
    return f.valida() ? &f : nullptr;
}

// The play wheels on which n came out at draw d, appended in wheel order.
void ruoteUscite(const ArchivioEstrazioni &a, const std::array<bool, NumeroRuote> &ruote, int d, int n,
                 std::vector<int> &uscite)
{
    const Maschera90 bit = bitNumero(n);
    if (bit == 0) return;
    for (int k = 0; k < NumeroRuote; ++k)
        if (ruote[k] && (a.maschera(d, k) & bit) != 0) uscite.push_back(k);
}

} // namespace

RisultatoGioco giocaAmbata(const ArchivioEstrazioni &a, const std::vector<FinestraGioco> &casi,
                           const ParametriGioco &p)
{
    RisultatoGioco r;
    r.casi.reserve(casi.size());
    for (const FinestraGioco &f : casi) {
        EsitoCaso e;
        int corrente = 0;
        int c = 0;
        const int ultima = std::min(f.fine, p.indiceFine);   // no draw after the end draw is played
        for (int d = f.inizio; d <= ultima; ++d) {
            ++c;
            const Fonte *fonte = fonteDelColpo(p.riferimenti, p.matrice, c);
            if (!fonte) {
                r.errore = true;
                r.casi.push_back(std::move(e));
                return r;
            }
            corrente = ambataSuccessiva(corrente, a.numero(d - 1, fonte->ruota, fonte->posizione),
                                        p.somme, c);
            e.ambate.push_back(corrente);
            ruoteUscite(a, p.ruoteGioco, d, corrente, e.ruoteVincenti);
            if (!e.ruoteVincenti.empty()) {
                e.colpoVincente = c;
                e.numeroVincente = corrente;
                break;
            }
        }
        if (e.colpoVincente > 0) {
            e.esito = Esito::Positivo;
            ++r.positivi;
        } else if (c < p.numeroColpi) {
            e.esito = Esito::InGioco;
            ++r.inGioco;
        } else {
            e.esito = Esito::Negativo;
            ++r.negativi;
        }
        r.casi.push_back(std::move(e));
    }
    return r;
}

std::vector<FonteClassificata> classificaFonti(const ArchivioEstrazioni &a,
                                               const std::vector<FinestraGioco> &casi,
                                               const ParametriGioco &p, int riga, bool *errore)
{
    if (errore) *errore = false;
    const int m = int(p.matrice.size());
    const bool sostituita = riga >= 1 && riga <= m;
    // Every colpo of every window is played here, so each must have its matrix row; the row under
    // test needs no source of its own.
    for (const FinestraGioco &f : casi) {
        const int colpi = std::max(0, f.fine - f.inizio + 1);
        for (int c = 1; c <= colpi; ++c) {
            const int r = c <= int(p.riferimenti.size()) ? p.riferimenti[size_t(c - 1)] : 0;
            if (r < 1 || r > m || (!(sostituita && r == riga) && !p.matrice[size_t(r - 1)].valida())) {
                if (errore) *errore = true;
                return {};
            }
        }
    }

    std::vector<FonteClassificata> fonti;
    fonti.reserve(NumeroRuote * 5);
    std::vector<Fonte> matrice = p.matrice;
    std::vector<int> uscite;
    for (int w = 0; w < NumeroRuote; ++w)
        for (int q = 1; q <= 5; ++q) {
            if (sostituita) matrice[size_t(riga - 1)] = Fonte{w, q};
            int positivi = 0;
            for (const FinestraGioco &f : casi) {
                int corrente = 0;
                int c = 0;
                for (int d = f.inizio; d <= f.fine; ++d) {
                    ++c;
                    const Fonte &fonte = matrice[size_t(p.riferimenti[size_t(c - 1)] - 1)];
                    corrente = ambataSuccessiva(corrente, a.numero(d - 1, fonte.ruota, fonte.posizione),
                                                p.somme, c);
                    uscite.clear();
                    ruoteUscite(a, p.ruoteGioco, d, corrente, uscite);
                    if (!uscite.empty()) {
                        ++positivi;   // a hit on two wheels counts once
                        break;
                    }
                }
            }
            fonti.push_back({positivi, Fonte{w, q}});
        }
    return fonti;
}

std::vector<PassoEvoluzione> evoluzioneCaso(const ArchivioEstrazioni &a, int estrazione, int fine,
                                            const std::vector<Fonte> &matrice)
{
    std::vector<PassoEvoluzione> passi;
    const int m = int(matrice.size());
    if (m == 0) return passi;
    int j = 0;
    for (int d = estrazione; d <= fine - 1; ++d) {
        PassoEvoluzione x;
        x.colpo = ++j;
        x.riga = rigaDelColpo(j, m);
        x.estrazione = d;
        const Fonte &f = matrice[size_t(x.riga - 1)];
        if (f.ruota >= 0 && f.ruota < NumeroRuote) {
            x.ruota = f.ruota;
            for (int k = 1; k <= 5; ++k) x.numeri[k - 1] = a.numero(d, f.ruota, k);
        }
        if (f.posizione >= 1 && f.posizione <= 5) x.posizione = f.posizione;
        passi.push_back(x);
    }
    return passi;
}

} // namespace metodi
