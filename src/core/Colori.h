#pragma once
// Colours as the grids store them: red + 256 * green + 65536 * blue, compared exactly.
#include <QColor>
#include <cstdint>

using Colore = quint32;

constexpr Colore RGB(int r, int g, int b)
{
    return Colore(r) | (Colore(g) << 8) | (Colore(b) << 16);
}
inline QColor qcolore(Colore c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
inline Colore valoreColore(const QColor &q) { return RGB(q.red(), q.green(), q.blue()); }

// Plain colours the windows paint directly.
constexpr Colore Bianco = RGB(255, 255, 255);
constexpr Colore GialloPuro = RGB(255, 255, 0);
constexpr Colore RossoPuro = RGB(255, 0, 0);
constexpr Colore VerdePuro = RGB(0, 255, 0);
constexpr Colore BluPuro = RGB(0, 0, 255);
constexpr Colore Ciano = RGB(0, 255, 255);
constexpr Colore Nero = RGB(0, 0, 0);

// The highlight palette, set once when the main window loads (SettaValoriBase).
extern Colore ColoreGialloChiaro, ColoreGialloMedio, ColoreGiallo, ColoreVerdeChiaro,
    ColoreVerdeMedio, ColoreVerde, ColoreVerdeScuro, ColoreVerdeBosco, ColoreMagenta,
    ColoreArancioChiaro, ColoreArancioMedio, ColoreArancio, ColoreRossoChiaro, ColoreRossoMedio,
    ColoreRosso, ColoreBluChiaro, ColoreBluMedio, ColoreAzzurroChiaro, ColoreAzzurroMedio,
    ColoreNeutro;

// Sets every palette value; ColoreNeutro is the button-face colour of the running style.
void SettaValoriBase();
