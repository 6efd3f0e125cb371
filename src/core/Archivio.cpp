/*
 * Builds the in-memory list of draws: svuota keeps only an unused element at index 0, aggiungi
 * appends one draw with its numbers and bit masks, and calcolaProgressivi, run after the appends,
 * numbers every draw within its month and year. ArchivioDiProva chains the last two for small
 * archives.
 */
#include "core/Archivio.h"

void Archivio::svuota()
{
    m_estrazioni.assign(1, Estrazione{});
}

void Archivio::aggiungi(const QString &data, const NumeriEstrazione &numeri)
{
    Estrazione e;
    e.data = data;
    for (int r = 0; r < NumeroRuote; ++r) {
        for (int p = 0; p < 5; ++p) {
            int n = numeri[r][p];
            // Numbers outside 1..90 are stored as 0, and bitNumero(0) sets no bit, so they match
            // nothing.
            if (n < 1 || n > 90) n = 0;
            e.numeri[r][p] = int16_t(n);
            e.maschere[r] |= bitNumero(n);
        }
    }
    m_estrazioni.push_back(std::move(e));
}

void Archivio::calcolaProgressivi()
{
    int meseCorrente = -1, annoCorrente = -1, contaMese = 0, contaAnno = 0;
    for (int i = 1; i <= numeroEstrazioni(); ++i) {
        Estrazione &e = m_estrazioni[i];
        // Only the month number is compared: consecutive draws in the same month of two
        // different years go on counting, as the stored progressive numbers always have.
        int mese = e.data.mid(3, 2).toInt();
        int anno = e.data.mid(6, 4).toInt();
        contaMese = (i == 1 || mese != meseCorrente) ? 1 : contaMese + 1;
        contaAnno = (i == 1 || anno != annoCorrente) ? 1 : contaAnno + 1;
        meseCorrente = mese;
        annoCorrente = anno;
        e.progressivoMese = int16_t(contaMese);
        e.progressivoAnno = int16_t(contaAnno);
    }
}

ArchivioDiProva &ArchivioDiProva::estrazione(const QString &data, std::initializer_list<Ruote> ruote)
{
    NumeriEstrazione numeri{};
    for (const Ruote &r : ruote) numeri[r.ruota] = r.numeri;
    m_archivio.aggiungi(data, numeri);
    // Recomputed after every append, rescanning all draws, so the archive read back is always
    // numbered.
    m_archivio.calcolaProgressivi();
    return *this;
}
