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

    // What the pane shows of one direction of the matrix: sections 0 to count - 1, each hidden or at
    // its size in pixels (a hidden one sized too, so that it shows again at its size).
    struct Sections
    {
        int count;
        std::function<bool(int)> hidden;
        std::function<int(int)> px;
    };
    // Lays the pane's columns and rows out as given, touching only what differs, so that a call on an
    // unchanged grid of 10,000 rows is cheap, and rows of no size of their own at `rowDefaultPx`. With
    // `stretchLast` the last column shown reaches the pane's right edge and keeps at least its own
    // width. Merged ranges are cleared.
    void lay(const Sections &cols, const Sections &rows, int rowDefaultPx, bool stretchLast);
    // Room kept at the left and top of the scrolling cells for the fixed and frozen panes.
    void setHeaderExtents(int left, int top);
    void relayout() { updateGeometries(); }
    void layoutNow() { executeDelayedItemsLayout(); }   // what the pane would lay out on its timer
    QSize largestViewport() const { return maximumViewportSize(); }   // without scroll bars
    void setBeforePaint(std::function<void()> f) { m_beforePaint = std::move(f); }

signals:
    void geometriesUpdated();

protected:
    void paintEvent(QPaintEvent *e) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void followBars(QPoint shown);

    std::function<void()> m_beforePaint;
    // The last column shown and its own width when the pane last laid its columns out.
    int m_stretchedColumn = -1;
    int m_stretchedWidth = -1;
};

} // namespace piattaforma
