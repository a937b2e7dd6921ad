/*
 * Draws a numbered line for each row of a chart table, scaled so that the table's value bounds
 * fill the widget inside its margin. Bounds and segments are worked out anew at each paint, so a
 * repaint is enough after a change. The table is not owned and must outlive its use here.
 */
#include "tables/ui/RowsPreview.h"

#include "tables/ChartPreview.h"
#include "tables/TableChart.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr int kMargin = 20;

} // namespace

TRowsPreview::TRowsPreview(QWidget* parent) : QWidget(parent) {}

void TRowsPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!fTable)
        return;
    const std::optional<TValueBounds> bounds = ValueBounds(*fTable);
    // Equal bounds would make px or py divide by zero.
    if (!bounds || bounds->XMin == bounds->XMax || bounds->YMin == bounds->YMax)
        return;
    const int width = this->width() - 2 * kMargin;
    const int height = this->height() - 2 * kMargin;
    auto px = [&](double x) {
        return kMargin + static_cast<int>(std::lround((x - bounds->XMin) /
                                                      (bounds->XMax - bounds->XMin) * width));
    };
    auto py = [&](double y) {
        // The largest y lands at the top: with bounds 0 to 10 in a widget 170 high, 10 maps to 20
        // and 0 to 150.
        return kMargin + static_cast<int>(std::lround((y - bounds->YMax) /
                                                      (bounds->YMin - bounds->YMax) * height));
    };
    const std::vector<TRowSegment> segments = RowSegments(*fTable);
    const QFontMetrics metrics = painter.fontMetrics();
    for (size_t r = 0; r < segments.size(); ++r) {
        const TRowSegment& segment = segments[r];
        const QString label = QString::number(r + 1);
        // drawText places the baseline, so it is lowered to centre the digits on the label point.
        painter.drawText(px(segment.LabelX),
                         py(segment.LabelY) + (metrics.ascent() - metrics.descent()) / 2, label);
    }
    for (const TRowSegment& segment : segments)
        painter.drawLine(px(segment.X1), py(segment.Y1), px(segment.X2), py(segment.Y2));
}
