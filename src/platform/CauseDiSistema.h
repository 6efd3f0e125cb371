#pragma once
// The program's words for why the system refused a call on a file, whatever language the system
// itself speaks, and for what a path leads to: one text for each, used wherever a failure reaches
// the user.
#include <QString>
#include <sys/types.h>

namespace piattaforma {

// What the system said of a failed call on a file (its errno), in Italian; empty for 0. A cause
// without words of its own here is told by its number.
QString causaDiSistema(int numero);

// What a path that is no ordinary file leads to, as the messages that refuse it say it: "una
// cartella", "un dispositivo", "una coda (FIFO)", "un socket", "un collegamento"; "un file" for
// an ordinary file.
QString tipoDiFile(mode_t modo);

} // namespace piattaforma
