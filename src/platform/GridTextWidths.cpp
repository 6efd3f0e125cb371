/*
 * Caches pixel widths of texts, one store per font. `of` finds a font's store in a list, or
 * appends one; list nodes never move, so a returned reference stays valid as other fonts are
 * added. `measure` answers from that store, or measures the text with QFontMetrics and keeps the
 * result.
 */
#include "GridTextWidths.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>
#include <list>
#include <utility>

namespace piattaforma {

namespace {

constexpr qsizetype kMaxTexts = 8192;

using Fonts = std::list<std::pair<QFont, QHash<QString, int>>>;

Fonts &fonts()
{
    static Fonts *list = [] {
        // The list lives on the heap and is never deleted; this routine empties it when the
        // QCoreApplication is destroyed.
        qAddPostRoutine([] { fonts().clear(); });
        return new Fonts;
    }();
    return *list;
}

} // namespace

QHash<QString, int> &GridTextWidths::of(const QFont &font)
{
    auto &list = fonts();
    auto f = std::find_if(list.begin(), list.end(), [&](const auto &o) { return o.first == font; });
    if (f == list.end())
        f = list.insert(list.end(), {font, {}});
    // The check runs only on lookup: a store reaching 8193 texts empties at the next `of` call for
    // its font.
    if (f->second.size() > kMaxTexts)
        f->second.clear();
    return f->second;
}

int GridTextWidths::measure(QHash<QString, int> &widths, const QFont &font, const QString &text)
{
    auto it = widths.constFind(text);
    if (it == widths.constEnd())
        it = widths.insert(text, QFontMetrics(font).horizontalAdvance(text));
    return *it;
}

} // namespace piattaforma
