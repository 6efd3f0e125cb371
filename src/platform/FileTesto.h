#pragma once
// The program's text files: Windows-1252 characters, one record per line, lines ended by CR LF,
// as the files other Lotto programs read and write.
#include "platform/ScritturaFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace piattaforma {

// Characters Windows-1252 cannot hold become "?".
QByteArray codificaWindows1252(const QString &testo);
QString decodificaWindows1252(const QByteArray &byte);

// Writes the lines, each ended by CR LF, replacing the whole file through the program's one writer
// (ScritturaFile), and tells how it went.
EsitoScrittura scriviFileTesto(const QString &percorso, const QStringList &righe);
// The lines of the file without their ends (CR LF, or the bare LF or bare CR of a file from
// elsewhere); a last line ended by nothing counts too. The file is read as leggiFileLimitato reads
// it (an ordinary file only, up to 64 MB). nullopt with a message when the file cannot be read.
std::optional<QStringList> leggiFileTesto(const QString &percorso, QString *errore = nullptr);

// The bytes of a file that must be an ordinary file of at most `massimo` bytes, read in that much
// memory at most. The name is resolved as the system resolves it (PostoFile) and what it leads to
// is looked at before anything is opened: a folder, a device, a FIFO or a socket is never opened,
// a file larger than `massimo` never read. What is opened is what the name led to (a link put at
// it since is not followed), looked at again, and no more than `massimo` + 1 bytes are read, so a
// file that grows, or one whose size tells nothing (the system's own files), stops there.
// nullopt with a message in Italian when the file is refused or cannot be read.
std::optional<QByteArray> leggiFileLimitato(const QString &percorso, qint64 massimo, QString *errore = nullptr);

} // namespace piattaforma
