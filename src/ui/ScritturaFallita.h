#pragma once
// A choice or a setting that could not be written into the program's files, told the same way by
// every window: what was not stored, then why, with the file named, under the warning icon.
#include <QString>

class QWidget;

// `cosa`: what was not stored, as a sentence without its full stop ("l'impostazione non è stata
// salvata"); `file`: the file that refused the write; `motivo`: the reason the write gave. A reason
// that does not name the file is told as a reason of that file.
void scritturaFallita(QWidget *finestra, const QString &cosa, const QString &file, const QString &motivo);
