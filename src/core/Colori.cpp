/*
 * Holds the highlight palette that the grids compare exactly and fills it with fixed colours.
 * SettaValoriBase also runs once during static initialisation, through paletteIniziale, so the
 * values are set before any window exists; calling it again resets them all.
 */
#include "core/Colori.h"
#include <QGuiApplication>
#include <QPalette>

Colore ColoreGialloChiaro, ColoreGialloMedio, ColoreGiallo, ColoreVerdeChiaro, ColoreVerdeMedio,
    ColoreVerde, ColoreVerdeScuro, ColoreVerdeBosco, ColoreMagenta, ColoreArancioChiaro,
    ColoreArancioMedio, ColoreArancio, ColoreRossoChiaro, ColoreRossoMedio, ColoreRosso,
    ColoreBluChiaro, ColoreBluMedio, ColoreAzzurroChiaro, ColoreAzzurroMedio, ColoreNeutro;

void SettaValoriBase()
{
    // Packed as red + 256 * green + 65536 * blue, so this value is 255 + 65280 + 12582912 =
    // 12648447.
    ColoreGialloChiaro = RGB(255, 255, 192);
    ColoreGialloMedio = RGB(255, 255, 128);
    ColoreGiallo = RGB(255, 255, 0);
    ColoreVerdeChiaro = RGB(192, 255, 192);
    ColoreVerdeMedio = RGB(128, 255, 128);
    ColoreVerde = RGB(0, 255, 0);
    ColoreVerdeScuro = RGB(0, 192, 0);
    ColoreVerdeBosco = RGB(0, 128, 0);
    ColoreMagenta = RGB(255, 0, 255);
    ColoreArancioChiaro = RGB(255, 224, 192);
    ColoreArancioMedio = RGB(255, 192, 128);
    ColoreArancio = RGB(255, 128, 0);
    ColoreRossoChiaro = RGB(255, 192, 192);
    ColoreRossoMedio = RGB(255, 128, 128);
    ColoreRosso = RGB(255, 0, 0);
    ColoreBluChiaro = RGB(192, 192, 255);
    ColoreBluMedio = RGB(128, 128, 255);
    ColoreAzzurroChiaro = RGB(192, 255, 255);
    ColoreAzzurroMedio = RGB(128, 255, 255);
    // qGuiApp is null before the application object exists, as during static initialisation, so
    // the button colour then falls back to a light grey.
    ColoreNeutro = qGuiApp ? valoreColore(QGuiApplication::palette().color(QPalette::Button))
                        : RGB(240, 240, 240);
}

namespace {
// Engines and tests may run before any main window: the palette is there from the start.
const bool paletteIniziale = (SettaValoriBase(), true);
}
