#pragma once
// The archives every benchmark runs on: the real draws 1939-2023 (6,800) and a 9,999-draw archive
// made of the real draws followed by copies of them on later dates.
#include "core/ArchivioEstrazioni.h"
#include <QString>

const ArchivioEstrazioni &archivioReale();
const ArchivioEstrazioni &archivio9999();

// Makes `a` the program-wide archive (model archive = every draw), as after "PROCEDI".
void impostaArchivioProgramma(const ArchivioEstrazioni &a);

// An archive database file in a temporary folder holding `a` (created once per archive).
QString fileArchivio(const ArchivioEstrazioni &a);
