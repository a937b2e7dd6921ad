#pragma once

#include "plots/PlotLegendBox.h"
#include "plots/PlotScene.h"

#include <QFont>
#include <QWidget>

#include <functional>
#include <vector>

// The on-screen legend of a plot window: one row a legend row, on white, in
// the colour of its rank, its text followed by " *" while its curve is
// visible. A mouse button pressed on it drags it within the window; a
// double click on a row asks to show or hide its curve.
class TPlotLegend : public QWidget {
    Q_OBJECT
public:
    // The rows and the visibility of their curves are read from the window.
    TPlotLegend(const std::vector<TLegendRow>& rows, std::function<bool(int curve)> visible,
                QWidget* window);

    // The row font in points and the row height in pixels.
    void SetRowFont(const TLegendFont& font);
    const TLegendFont& RowFont() const { return fFont; }
    // The width of the widest row text followed by " *".
    int WidestRow() const;
    // The row under a point of the legend, -1 for none.
    int RowAt(const QPoint& point) const;
    // The row's text as shown.
    QString RowText(int row) const;

signals:
    void RowDoubleClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const std::vector<TLegendRow>& fRows;
    std::function<bool(int curve)> fVisible;
    TLegendFont fFont;
    // DragLegend and DragPoint: the grip inside the legend while dragged.
    bool fDragLegend = false;
    QPoint fDragPoint;
};
