#pragma once

#include <QStyledItemDelegate>

class QPainter;

namespace piattaforma {

class Grid;
class GridModel;

// Draws the cells of a Grid (back colour, bar, text, lines; fixed cells as buttons) and edits them
// with a line editor or, where the column has a list, a drop-down list.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit GridDelegate(Grid *grid);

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

private:
    Grid *m_grid;
};

} // namespace piattaforma
