#pragma once

#include <QFont>
#include <QHash>
#include <QString>

namespace piattaforma {

// Widths of texts in the grids' fonts, each measured once for the program: windows size their
// columns to the same headers and numbers over and over, and measuring a text costs as much as
// laying it out. A store grown past some thousands of texts starts afresh; it empties as the
// application ends, before the fonts go.
class GridTextWidths
{
public:
    // The widths in `font`; the store of each font stays where it is while others are added.
    static QHash<QString, int> &of(const QFont &font);
    // The width of `text` in `font`, from `widths` (the store of that font).
    static int measure(QHash<QString, int> &widths, const QFont &font, const QString &text);
};

} // namespace piattaforma
