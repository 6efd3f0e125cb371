#pragma once

#include <QHeaderView>
#include <QTableView>
#include <functional>

namespace piattaforma {

// The header of a grid pane. It draws nothing: the fixed rows and columns are cells of the matrix,
// drawn by the panes laid over it. Its only job is to reserve their room beside the scrolling cells.
class GridHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit GridHeader(Qt::Orientation o, QWidget *parent = nullptr);
    void setExtent(int px);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override {}
};

// One pane of a Grid: a QTableView showing part of the matrix (the scrolling cells, the fixed rows,
// the fixed and frozen columns, or the corner where they meet).
class GridView : public QTableView
{
    Q_OBJECT
public:
    // With `headers`, the pane reserves room for the fixed panes laid over it (the scrolling cells'
    // pane); without, its headers stay hidden and cost nothing more.
    explicit GridView(QWidget *parent = nullptr, bool headers = true);

    // Room kept at the left and top of the scrolling cells for the fixed and frozen panes.
    void setHeaderExtents(int left, int top);
    void relayout() { updateGeometries(); }
    void layoutNow() { executeDelayedItemsLayout(); }   // what the pane would lay out on its timer
    QSize largestViewport() const { return maximumViewportSize(); }   // without scroll bars
    void setBeforePaint(std::function<void()> f) { m_beforePaint = std::move(f); }
    // The last visible column and its own width when the pane last laid its columns out.
    void setStretched(int column, int width) { m_stretchedColumn = column; m_stretchedWidth = width; }
    int stretchedColumn() const { return m_stretchedColumn; }
    int stretchedWidth() const { return m_stretchedWidth; }

signals:
    void geometriesUpdated();

protected:
    void paintEvent(QPaintEvent *e) override;
    void updateGeometries() override;

private:
    void followHorizontalBar();

    std::function<void()> m_beforePaint;
    int m_stretchedColumn = -1;
    int m_stretchedWidth = -1;
};

} // namespace piattaforma
