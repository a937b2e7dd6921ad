#pragma once

#include <QWidget>

class TGridTableChart;

// The rows-option preview of a chart table: one line per row from
// (column 0, column 1) to (column 2, column 3), each labelled with its row
// number, scaled into the widget with a margin of 20 pixels; larger y higher
// up. Only the background shows for a table without rows or with bounds of
// no extent.
class TRowsPreview : public QWidget {
    Q_OBJECT
public:
    explicit TRowsPreview(QWidget* parent = nullptr);

    void SetTable(const TGridTableChart* table) { fTable = table; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TGridTableChart* fTable = nullptr;
};
