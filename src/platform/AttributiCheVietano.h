#pragma once
// The flags of a file or a folder (chattr's) that forbid changing it whatever its permissions say,
// root's changes too: immutable, and append-only, which lets a file grow only at its end and a folder
// take new names but never rename nor remove one. Read without opening what they belong to, which the
// user may not be allowed to; and the words for them.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace piattaforma {

// Those of the flags STATX_ATTR_IMMUTABLE and STATX_ATTR_APPEND that `nome` in the folder open at
// `cartella` has (the folder itself for an empty name), a link not followed; none where the file
// system does not tell them.
quint64 attributiCheVietano(int cartella, const QByteArray &nome);

// What the first of `attributi` forbids, immutable before append-only, said of a file or of a
// folder; empty when they hold neither.
QString testoAttributiCheVietano(quint64 attributi, bool cartella);

} // namespace piattaforma
