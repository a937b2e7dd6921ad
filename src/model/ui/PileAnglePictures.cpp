#include "model/ui/PileAnglePictures.h"

#include "platform/ui/LineArt.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace {

constexpr int kWidth = 260;
constexpr int kHeight = 210;

TPicture Encode(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return TPicture(bytes.toStdString());
}

// X points down (the vertical), Y to the right; the pile leans from the X axis
// by the batter angle, positive counter-clockwise.
void Draw2D(QPainter& p) {
    const QPointF head(110, 40);
    DrawArrow(p, head, head + QPointF(0, 140), QStringLiteral("X"));
    DrawArrow(p, head, head + QPointF(120, 0), QStringLiteral("Y"));
    const double batter = qDegreesToRadians(20.0);
    const QPointF tip = head + QPointF(130 * std::sin(batter), 130 * std::cos(batter));
    p.setPen(QPen(Qt::darkGray, 6));
    p.drawLine(head, tip);
    p.setPen(QPen(Qt::black, 1));
    const QRectF arc(head.x() - 60, head.y() - 60, 120, 120);
    p.drawArc(arc, -90 * 16, 20 * 16);
    p.drawText(head + QPointF(14, 78), QStringLiteral("+ batter angle"));
    p.drawText(QPointF(8, 18), QStringLiteral("2-D: \"+\" counter-clockwise"));
}

// The arc of the angle at centre from direction a to direction b (screen
// angles in degrees, counter-clockwise).
void AngleArc(QPainter& p, QPointF centre, double radius, double a, double b) {
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.drawArc(box, qRound(a * 16), qRound((b - a) * 16));
}

// X points down, Y and Z span the horizontal plane (drawn in perspective).
// Alpha turns from the Y(+) axis to the pile's projection on the Y-Z plane;
// Beta from that projection to the pile axis (90 for a vertical pile).
void Draw3D(QPainter& p) {
    const QPointF head(90, 50);
    const QPointF y(130, 0);
    const QPointF z(-60, 45);
    DrawArrow(p, head, head + QPointF(0, 140), QStringLiteral("X"));
    DrawArrow(p, head, head + y, QStringLiteral("Y"));
    DrawArrow(p, head, head + z, QStringLiteral("Z"));
    const QPointF projection = head + 0.8 * y + 0.9 * z;
    const QPointF tip = projection + QPointF(0, 95);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(head, projection);
    p.drawLine(projection, tip);
    p.setPen(QPen(Qt::darkGray, 6));
    p.drawLine(head, tip);
    p.setPen(QPen(Qt::black, 1));
    const double toProjection = QLineF(head, projection).angle();
    const double toPile = QLineF(head, tip).angle();
    AngleArc(p, head, 34, toProjection, 360.0);
    AngleArc(p, head, 24, toPile, toProjection);
    p.drawText(head + QPointF(40, 16), QStringLiteral("Alpha"));
    p.drawText(head + QPointF(30, 52), QStringLiteral("Beta"));
    p.drawText(QPointF(8, 18), QStringLiteral("3-D: vertical pile Alpha 0, Beta 90"));
}

QImage Render(TPileAngleKind kind) {
    QImage image(PileAnglePictureSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintPileAngles(p, kind);
    return image;
}

} // namespace

QSize PileAnglePictureSize() {
    return {kWidth, kHeight};
}

void PaintPileAngles(QPainter& p, TPileAngleKind kind) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    if (kind == TPileAngleKind::ThreeD)
        Draw3D(p);
    else
        Draw2D(p);
    p.restore();
}

TPicture BatterAnglePicture() {
    return Encode(Render(TPileAngleKind::ThreeD));
}

TPicture BatterAngle2DPicture() {
    return Encode(Render(TPileAngleKind::TwoD));
}

TPaintBox* NewPileAnglePicture(TPileAngleKind kind, const char* name) {
    return NewLineArtPicture(name, PileAnglePictureSize(),
                             [kind](QPainter& p) { PaintPileAngles(p, kind); });
}
