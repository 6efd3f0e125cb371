#pragma once
// The archive of draws held in memory. Draws are numbered from 1 (the oldest) to
// numeroEstrazioni(); every read goes through the bounds-checked accessors below, so that an index
// outside 1..numeroEstrazioni() is a draw in which nothing came out and whose date is empty.
#include <QString>
#include <QUtf8StringView>
#include <array>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <vector>

constexpr int MassimoEstrazioni = 9999;   // room for draws 1..9999
constexpr int NumeroRuote = 11;           // Bari .. Nazionale
enum Ruota { BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, NZ };

// Bit n (1..90) is set when n came out; bit 0 is never set, so an archive 0 matches nothing.
using Maschera90 = unsigned __int128;
inline constexpr Maschera90 bitNumero(int n)
{
    return (n >= 1 && n <= 90) ? (Maschera90(1) << n) : Maschera90(0);
}
// The bits set in a 128-bit mask: the numbers of a Maschera90, the cycles of a mask of cycles.
inline int contaBit(unsigned __int128 m)
{
    return std::popcount(uint64_t(m)) + std::popcount(uint64_t(m >> 64));
}

using NumeriRuota = std::array<int, 5>;                    // positions 1..5 at [0..4]
using NumeriEstrazione = std::array<NumeriRuota, NumeroRuote>;

class ArchivioEstrazioni
{
public:
    int numeroEstrazioni() const { return int(m_estrazioni.size()) - 1; }
    bool valida(int e) const { return e >= 1 && e <= numeroEstrazioni(); }

    // The number drawn at (draw, wheel 0..10, position 1..5); 0 for anything outside.
    int numero(int e, int r, int p) const
    {
        if (!valida(e) || r < 0 || r >= NumeroRuote || p < 1 || p > 5) return 0;
        return m_estrazioni[e].numeri[r][p - 1];
    }
    // Whether n (1..90) came out on wheel r in draw e.
    bool uscito(int e, int r, int n) const { return (maschera(e, r) & bitNumero(n)) != 0; }
    Maschera90 maschera(int e, int r) const
    {
        if (!valida(e) || r < 0 || r >= NumeroRuote) return 0;
        return m_estrazioni[e].maschere[r];
    }
    // "DD/MM/YYYY", empty outside the archive.
    QString data(int e) const { return valida(e) ? m_estrazioni[e].data : QString(); }
    int progressivoMese(int e) const { return valida(e) ? m_estrazioni[e].progressivoMese : 0; }
    int progressivoAnno(int e) const { return valida(e) ? m_estrazioni[e].progressivoAnno : 0; }
    // Whether the wheel was drawn that day (the Nazionale wheel before it existed was not).
    bool ruotaEstratta(int e, int r) const { return numero(e, r, 1) != 0; }
    // The wheel field as the archive table stores it, which is what the archive window lists: the
    // five numbers of two digits with the separator the record was written with ("-" unless the
    // table said otherwise), empty for a wheel not drawn, or the stored text itself where it has
    // any other shape.
    QString campo(int e, int r) const;
    // The longest field of wheel r, in characters (14 but for stored texts of another shape).
    int lunghezzaMassimaCampo(int r) const;

    // Building: draws are appended in date order; numbers outside 1..90 are stored as 0.
    void svuota();
    void riserva(int estrazioni) { m_estrazioni.reserve(size_t(estrazioni) + 1); }
    void aggiungi(const QString &data, const NumeriEstrazione &numeri);
    // The stored text of wheel r of the last draw appended. Most fields only differ from the
    // numbers by their separator, kept in a byte; the few of another shape are kept whole.
    void campoMemorizzato(int r, QUtf8StringView testo);
    // Running number of each draw within its month and year: 1 for draw 1 and whenever the month
    // (year) number differs from the previous draw's, else one more than the previous draw.
    void calcolaProgressivi();

private:
    struct Estrazione
    {
        QString data;
        std::array<std::array<int16_t, 5>, NumeroRuote> numeri{};
        std::array<Maschera90, NumeroRuote> maschere{};
        int16_t progressivoMese = 0;
        int16_t progressivoAnno = 0;
        std::array<char, NumeroRuote> separatori{'-', '-', '-', '-', '-', '-', '-', '-', '-', '-', '-'};
    };
    QString campoCon(int e, int r, char separatore) const;

    std::vector<Estrazione> m_estrazioni = std::vector<Estrazione>(1);   // [0] is never a draw
    std::unordered_map<int, QString> m_campiTesto;   // e * NumeroRuote + r -> the stored text
};

// Builds small archives in tests and benches:
//   ArchivioDiProva().estrazione("05/01/2023", {{BA, {5, 17, 33, 48, 90}}})
class ArchivioDiProva
{
public:
    struct Ruote
    {
        int ruota;
        NumeriRuota numeri;
    };
    ArchivioDiProva &estrazione(const QString &data, std::initializer_list<Ruote> ruote);
    operator const ArchivioEstrazioni &() const { return m_archivio; }
    const ArchivioEstrazioni &estrazioni() const { return m_archivio; }

private:
    ArchivioEstrazioni m_archivio;
};
