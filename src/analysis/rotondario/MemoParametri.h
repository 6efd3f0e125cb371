#pragma once
// The memo slots of the Rotondario window: "Memo<n>.Txt" in the program folder holds the entry
// indices chosen in five parameter lists, one a line, in the Windows-1252 code page with CR LF.
#include <QString>
#include <array>
#include <vector>

namespace rotondario {

constexpr int VociMemo = 5;   // "N° Cicli", "Durata", "Considera", "Colpi", "Operatore"

// "<cartella>/Memo<slot>.Txt".
QString percorsoMemo(const QString &cartella, int slot);

// Replaces the slot's file with the five indices, each written " <n> "; false when it cannot.
bool scriviMemo(const QString &percorso, const std::array<int, VociMemo> &indici);

// The numbers of the slot's lines, in order, up to the first line that cannot be read: past the
// end of the file, or a number beyond a 16-bit whole number. A line without a number reads as 0.
// A missing file gives nothing.
std::vector<int> leggiMemo(const QString &percorso);

} // namespace rotondario
