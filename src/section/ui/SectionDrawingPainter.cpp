/*
 * Replays the operations of a section drawing on a QPainter in list order, so later ones cover
 * earlier ones. Polygons and four-cornered fills use the brush alone; the remaining kind is a line
 * between the first two points.
 */
#include "section/ui/SectionDrawingPainter.h"

#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPolygon>

namespace {

QColor ToQColor(const TDrawColor& color) {
    return QColor(color.R, color.G, color.B);
}

QPoint ToQPoint(const TPixel& pixel) {
    return QPoint(pixel.X, pixel.Y);
}

} // namespace

void PaintSectionDrawing(QPainter& painter, const TSectionDrawing& drawing) {
    if (drawing.Empty)
        return;
    // Saved only after the check for an empty drawing, so that each save meets its restore.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const TSectionDrawOp& op : drawing.Ops) {
        if (op.Kind == TSectionDrawOp::TKind::Polygon) {
            // A pen would add an outline that reaches a pixel beyond the right and bottom edges of
            // the area.
            painter.setPen(Qt::NoPen);
            painter.setBrush(ToQColor(op.Color));
            QPolygon polygon;
            for (const TPixel& vertex : op.Vertices)
                polygon << ToQPoint(vertex);
            painter.drawPolygon(polygon);
        } else if (op.Kind == TSectionDrawOp::TKind::Fill) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ToQColor(op.Color));
            const QPoint corners[4] = {ToQPoint(op.Points[0]), ToQPoint(op.Points[1]),
                                       ToQPoint(op.Points[2]), ToQPoint(op.Points[3])};
            painter.drawPolygon(corners, 4);
        } else {
            painter.setPen(QPen(ToQColor(op.Color), 1, op.Dashed ? Qt::DashLine : Qt::SolidLine));
            painter.drawLine(ToQPoint(op.Points[0]), ToQPoint(op.Points[1]));
        }
    }
    painter.restore();
}
