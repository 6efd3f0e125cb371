/*
 * Builds the Maltese square from three drawn numbers, and lists the cases of consecutive draws
 * with their squares and the outcome of playing C3.
 */
#include "analysis/quadratomaltese/QuadratoMaltese.h"
#include <algorithm>

namespace quadratomaltese {

Quadrato costruisciQuadrato(int a1, int a3, int c1)
{
    Quadrato q{};
    q[A1] = a1;
    q[A3] = a3;
    q[C1] = c1;
    // E.g. A1 30, A3 50, C1 10 give B1 = 10 + 90 - 30 = 70 and A2 = 30 + 90 - 50 = 70, both
    // already in 1..90. Adding 90 keeps every difference positive.
    q[B1] = riduci90(q[C1] + 90 - q[A1]);
    q[A2] = riduci90(q[A1] + 90 - q[A3]);
    q[C2] = riduci90(q[A2] * q[B1]);
    q[B2] = riduci90(q[C2] + 90 - q[A2]);
    q[B3] = riduci90(q[B1] + q[B2]);
    q[C3] = riduci90(q[A3] + q[B3]);
    return q;
}

std::vector<CasoQuadrato> elaboraQuadrato(const ArchivioEstrazioni &a, const ParametriQuadrato &p)
{
    // The earlier draw of every pair listed, newest first.
    std::vector<int> prime;
    // Walks back from the chosen draw, capped at the archive's last, down to the pair of draws 1
    // and 2. Skipped pairs do not count towards maxCasi.
    for (int seconda = std::min(p.scelta, a.numeroEstrazioni()); seconda >= 2 && int(prime.size()) < p.maxCasi;
         --seconda)
        if (ruotaConNumeri(a, seconda, p.ruota) && ruotaConNumeri(a, seconda - 1, p.ruota))
            prime.push_back(seconda - 1);
    std::vector<CasoQuadrato> casi(prime.size());
    for (size_t i = 0; i < casi.size(); ++i) {
        CasoQuadrato &c = casi[i];
        // prime is newest first; reading it from the end returns the cases oldest first.
        c.prima = prime[prime.size() - 1 - i];
        for (int pos = 1; pos <= 5; ++pos) {
            c.numeriPrima[pos - 1] = a.numero(c.prima, p.ruota, pos);
            c.numeriSeconda[pos - 1] = a.numero(c.prima + 1, p.ruota, pos);
        }
        c.quadrato = costruisciQuadrato(c.numeriPrima[4], c.numeriSeconda[0], c.numeriSeconda[4]);
        // Colpo 1 is the later draw of the pair itself.
        c.esito = verificaGioco(a, c.prima, p.ruota, bitNumero(c.quadrato[C3]), p.colpi, 1);
    }
    return casi;
}

} // namespace quadratomaltese
