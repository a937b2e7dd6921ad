/*
 * Paints a small perspective picture of a slab, rectangular or circular, with its axes and
 * dimension lines. PaintCapSlab picks one of two painters; each fills the side first, then the top
 * face, then adds the axes and last the dimensions. Both work from the same centre, half edges and
 * thickness, so a change to one of those constants moves the slab and its annotations together.
 * Coordinates are fixed, with y growing downwards. NewCapSlabSketch wraps the painting in a
 * callback for a paint box.
 */
#include "cap/ui/CapSlabSketch.h"

#include "platform/ui/LineArt.h"
#include "platform/ui/PaintBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// The points below are laid out for this size: the Y arrow ends at x = 150 + 50 + 36 = 236, which
// leaves 34 for its letter.
constexpr int kWidth = 270;
constexpr int kHeight = 156;
// The top face: its centre, half the Y edge (to the right) and half the Z
// edge (receding to the upper right, the perspective).
const QPointF kCentre(150, 64);
const QPointF kHalfY(50, 0);
// The y is negative because the back edge lies higher on the picture. Adding the vector goes to
// the back, subtracting it comes to the front: the front edge lies at y = 64 + 17 = 81, the back
// edge at 47.
const QPointF kHalfZ(22, -17);
constexpr double kThickness = 26;
const QColor kSlab(0xd8, 0xd8, 0xd8);
const QColor kSide(0xb4, 0xb4, 0xb4);

QPointF Down(double by) {
    return {0, by};
}

void Label(QPainter& p, QPointF at, const QString& text) {
    p.drawText(at, text);
}

// A label centred above the point.
void LabelAbove(QPainter& p, QPointF at, const QString& text) {
    // Half the text width centres the label; the descent plus 3 lifts the baseline so that letter
    // tails stay clear of the point.
    const QFontMetrics metrics = p.fontMetrics();
    p.drawText(at + QPointF(-metrics.horizontalAdvance(text) / 2.0, -metrics.descent() - 3), text);
}

// The axes from the centre of the top face, right-handed: X downwards
// through the slab (dashed where the slab hides it), Y to the right, Z
// towards the viewer.
void Axes(QPainter& p, QPointF yEnd) {
    // Only the y is used, 64 + 17 + 26 = 107. That is the lower front edge of the rectangle and
    // also the lowest point of the round side, so one dash length suits both shapes.
    const QPointF front = kCentre - kHalfZ + Down(kThickness);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(kCentre, QPointF(kCentre.x(), front.y()));
    p.setPen(QPen(Qt::black, 1.4));
    DrawArrow(p, QPointF(kCentre.x(), front.y()), QPointF(kCentre.x(), front.y() + 28),
              QStringLiteral("X"));
    DrawArrow(p, kCentre, yEnd, QStringLiteral("Y"));
    // The front edge is reached at factor 1, so 2.4 carries the arrow well past it.
    DrawArrow(p, kCentre, kCentre - 2.4 * kHalfZ, QStringLiteral("Z"));
}

// The dimension along Y between two points of the top face, rise above them
// behind the slab.
void YDimension(QPainter& p, QPointF backLeft, QPointF backRight, double rise,
                const QString& text) {
    p.setPen(QPen(Qt::darkBlue, 1));
    const QPointF above = Down(-rise);
    // The extension lines run 4 beyond the dimension line.
    p.drawLine(backLeft, backLeft + Down(-rise - 4));
    p.drawLine(backRight, backRight + Down(-rise - 4));
    DrawDimension(p, backLeft + above, backRight + above);
    LabelAbove(p, (backLeft + backRight) / 2 + above, text);
}

void Thickness(QPainter& p, QPointF topFront) {
    p.setPen(QPen(Qt::darkBlue, 1));
    const QPointF a = topFront + QPointF(-12, 0);
    DrawDimension(p, a, a + Down(kThickness));
    const QString text = QStringLiteral("Thickness");
    Label(p, a + QPointF(-6 - p.fontMetrics().horizontalAdvance(text), kThickness / 2 + 4), text);
}

void Rectangular(QPainter& p) {
    const QPointF frontLeft = kCentre - kHalfY - kHalfZ;
    const QPointF frontRight = kCentre + kHalfY - kHalfZ;
    const QPointF backRight = kCentre + kHalfY + kHalfZ;
    const QPointF backLeft = kCentre - kHalfY + kHalfZ;
    const double t = kThickness;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kSide);
    p.drawPolygon(QPolygonF({frontLeft, frontRight, frontRight + Down(t), frontLeft + Down(t)}));
    p.drawPolygon(
        QPolygonF({frontRight, backRight, backRight + Down(t), frontRight + Down(t)}));
    p.setBrush(kSlab);
    p.drawPolygon(QPolygonF({frontLeft, frontRight, backRight, backLeft}));
    p.setBrush(Qt::NoBrush);
    Axes(p, kCentre + kHalfY + QPointF(36, 0));

    YDimension(p, backLeft, backRight, 10, QStringLiteral("Y dimension"));
    const QPointF aside(10, 0);
    DrawDimension(p, frontRight + Down(t) + aside, backRight + Down(t) + aside);
    Label(p, (frontRight + backRight) / 2 + Down(t) + aside + QPointF(8, 8), QStringLiteral("Z dim."));
    Thickness(p, frontLeft);
}

void Circular(QPainter& p) {
    const double ry = kHalfY.x();
    const double rz = -kHalfZ.y();
    const double t = kThickness;
    const QRectF top(kCentre.x() - ry, kCentre.y() - rz, 2 * ry, 2 * rz);
    QPainterPath side;
    side.moveTo(kCentre + QPointF(-ry, 0));
    // Qt counts angles anticlockwise from three o'clock, so 180 plus 180 runs from the left end
    // through the bottom to the right. The way back along the top ellipse also goes through its
    // front half, which leaves just the visible band.
    side.arcTo(top.translated(0, t), 180, 180);
    side.lineTo(kCentre + QPointF(ry, 0));
    side.arcTo(top, 0, -180);
    side.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kSide);
    p.drawPath(side);
    p.setBrush(kSlab);
    p.drawEllipse(top);
    p.setBrush(Qt::NoBrush);
    Axes(p, kCentre + QPointF(ry + 36, 0));

    // The rise starts from the centre here, not from the back edge: 64 - (17 + 10) = 37, the same
    // height as the rectangle's 47 - 10.
    YDimension(p, kCentre + QPointF(-ry, 0), kCentre + QPointF(ry, 0), rz + 10,
               QStringLiteral("Diameter"));
    Thickness(p, kCentre + QPointF(-ry, 0));
}

} // namespace

QSize CapSlabSketchSize() {
    return {kWidth, kHeight};
}

// Saving and restoring keeps the pens and brushes set here from reaching the caller's later
// drawing.
void PaintCapSlab(QPainter& p, TCapSlabShape shape) {
    p.save();
    if (shape == TCapSlabShape::Circular)
        Circular(p);
    else
        Rectangular(p);
    p.restore();
}

TPaintBox* NewCapSlabSketch(TCapSlabShape shape, const char* name) {
    // The shape is captured by value, as the callback outlives this call.
    return NewLineArtPicture(name, CapSlabSketchSize(),
                             [shape](QPainter& p) { PaintCapSlab(p, shape); });
}
