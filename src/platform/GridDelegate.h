#pragma once

#include <QStyledItemDelegate>

class QPainter;

namespace piattaforma {

class GridModel;

// The current cell of a grid, as its delegates draw and edit it: kept by the grid, read at each use.
struct GridCurrent
{
    int row = -1, col = -1;          // -1: none
    bool focus = false;              // the grid has the keyboard: the current cell has its frame
    bool highlightAlways = false;    // the current cell in the selection colours, focus or not
    bool editByTyping = false;       // an editor opened by a typed key: a list stays closed
};

// Draws the cells of a grid's model (back colour, bar, text, lines; fixed cells as buttons) and edits
// them with a line editor or, where the column has a list, a drop-down list.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    GridDelegate(const GridModel &model, const GridCurrent &current, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    bool eventFilter(QObject *editor, QEvent *event) override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // One cell (or merged range) into rect; shared by the screen and the printer, which asks for
    // fonts sized in pixels (pixelsPerPoint > 0) so that they follow the painter's scale. A
    // highlighted cell is drawn in the system's selection colours instead of its own.
    static void paintCell(QPainter &p, const QRect &rect, const GridModel &m, int r, int c, bool focusFrame,
                          double pixelsPerPoint = 0, bool highlight = false);

signals:
    // The text an edit is about to write; cancel keeps the cell's text as it was.
    void validateEdit(int row, int col, const QString &text, bool &cancel);

private:
    const GridModel &m_model;
    const GridCurrent &m_current;
};

} // namespace piattaforma
