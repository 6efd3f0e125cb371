#pragma once
// A write into the program's files that did not end as it should, told the same way by every window:
// what was not kept, then why, with the file named, under the warning icon.
#include <QString>

class QWidget;

namespace piattaforma {
struct EsitoScrittura;
}

// `cosa`: what was not stored, as a sentence without its full stop ("l'impostazione non è stata
// salvata"); `file`: the file that refused the write; `motivo`: the reason the write gave. A reason
// that does not name the file is told as a reason of that file.
void scritturaFallita(QWidget *finestra, const QString &cosa, const QString &file, const QString &motivo);

// Whether the file that `esito` tells of is at its name. Anything but a write that went well is told
// to the user in the writer's words (EsitoScrittura::testo): a refused name, a failure, or a file
// written whose place on disk the system did not confirm. `cosa` as above.
bool fileScritto(QWidget *finestra, const piattaforma::EsitoScrittura &esito, const QString &cosa);
