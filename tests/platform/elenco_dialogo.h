#pragma once
// The real file dialog opened on a folder, and its list of that folder as the user reads it.
#include "platform/Dialoghi.h"
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QTreeView>
#include <optional>

// The sizes, types and dates in the list (its columns 1 to 3) that their column is narrower than,
// row by row.
inline QStringList testiStretti(QTreeView *vista)
{
    QStringList stretti;
    const QModelIndex radice = vista->rootIndex();
    for (int r = 0; r < vista->model()->rowCount(radice); ++r)
        for (int c = 1; c <= 3; ++c) {
            const QString t = vista->model()->index(r, c, radice).data().toString();
            if (vista->header()->sectionSize(c) < vista->fontMetrics().horizontalAdvance(t) + 4) stretti << t;
        }
    return stretti;
}

// The dialog for opening a file, as the program opens it, on `cartella`: the file chosen.
inline std::optional<QString> apriNellaCartella(const QString &cartella)
{
    piattaforma::OpzioniFile o;
    o.cartellaIniziale = cartella;
    return piattaforma::dialoghi().apriFile(nullptr, o);
}
