/*
 * Fills and reads the in-memory archive of draws. svuota leaves only the unused slot 0, and
 * aggiungi appends a draw. campoMemorizzato is then called for each wheel of that last draw and
 * keeps either the separator byte or the whole stored text. campo rebuilds a listed field from the
 * numbers and the separator unless a whole text was kept, and calcolaProgressivi numbers the draws
 * once all are appended.
 */
#include "core/ArchivioEstrazioni.h"

void ArchivioEstrazioni::svuota()
{
    m_estrazioni.assign(1, Estrazione{});
    m_campiTesto.clear();
}

void ArchivioEstrazioni::aggiungi(const QString &data, const NumeriEstrazione &numeri)
{
    Estrazione e;
    e.data = data;
    for (int r = 0; r < NumeroRuote; ++r) {
        for (int p = 0; p < 5; ++p) {
            int n = numeri[r][p];
            if (n < 1 || n > 90) n = 0;
            e.numeri[r][p] = int16_t(n);
            e.maschere[r] |= bitNumero(n);
        }
    }
    m_estrazioni.push_back(std::move(e));
}

QString ArchivioEstrazioni::campoCon(int e, int r, char separatore) const
{
    if (!ruotaEstratta(e, r)) return {};
    // Five two-digit numbers and four separators make 14 characters; the uninitialized buffer is
    // fully written below.
    QString campo(14, Qt::Uninitialized);   // written in place: a list makes 110,000 of them
    QChar *t = campo.data();
    for (int p = 0; p < 5; ++p) {
        const int n = numero(e, r, p + 1);
        t[3 * p] = QChar(u'0' + n / 10);
        t[3 * p + 1] = QChar(u'0' + n % 10);
        if (p < 4) t[3 * p + 2] = QChar::fromLatin1(separatore);
    }
    return campo;
}

QString ArchivioEstrazioni::campo(int e, int r) const
{
    if (!valida(e) || r < 0 || r >= NumeroRuote) return {};
    // Texts are keyed by draw and wheel: draw 3 on wheel RO (7) is 3 * 11 + 7 = 40.
    if (!m_campiTesto.empty())
        if (auto i = m_campiTesto.find(e * NumeroRuote + r); i != m_campiTesto.end()) return i->second;
    return campoCon(e, r, m_estrazioni[e].separatori[r]);
}

int ArchivioEstrazioni::lunghezzaMassimaCampo(int r) const
{
    int lunghezza = 14;
    for (const auto &[chiave, testo] : m_campiTesto)
        if (chiave % NumeroRuote == r) lunghezza = std::max(lunghezza, int(testo.size()));
    return lunghezza;
}

void ArchivioEstrazioni::campoMemorizzato(int r, QUtf8StringView testo)
{
    const int e = numeroEstrazioni();
    if (e < 1 || r < 0 || r >= NumeroRuote) return;
    // Compared byte by byte: every field of every load passes here.
    const char *t = testo.data();
    // A field is regular when it has 14 bytes, an ASCII separator at byte 2 used throughout, and
    // digits that match the stored numbers, or when it is empty for a wheel not drawn.
    // "05-17-33-48-90" keeps only '-'; any other shape is kept whole.
    bool regolare = ruotaEstratta(e, r) ? testo.size() == 14 && uchar(t[2]) < 128 : testo.isEmpty();
    for (int p = 0; regolare && p < 5 && testo.size() == 14; ++p) {
        const int n = numero(e, r, p + 1);
        regolare =
            t[3 * p] == '0' + n / 10 && t[3 * p + 1] == '0' + n % 10 && (p == 4 || t[3 * p + 2] == t[2]);
    }
    if (regolare) {
        if (testo.size() == 14) m_estrazioni[e].separatori[r] = t[2];
        return;
    }
    m_campiTesto[e * NumeroRuote + r] = QString::fromUtf8(testo);
}

void ArchivioEstrazioni::calcolaProgressivi()
{
    int meseCorrente = -1, annoCorrente = -1, contaMese = 0, contaAnno = 0;
    for (int i = 1; i <= numeroEstrazioni(); ++i) {
        Estrazione &e = m_estrazioni[i];
        // Only the month number is compared: consecutive draws in the same month of two
        // different years go on counting, as the stored progressive numbers always have.
        int mese = e.data.mid(3, 2).toInt();
        int anno = e.data.mid(6, 4).toInt();
        // Dates 30/01/2023, 31/01/2023 and 02/02/2023 give month progressives 1, 2 and 1.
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
    m_archivio.calcolaProgressivi();
    return *this;
}
