/*
 * Paints a fixed-size sketch with QPainter: soil, ground line and pile, then a row of arrows whose
 * lengths follow one of two falling curves, picked by the kind given at construction. Coordinates
 * are widget pixels with y growing downwards, taken from the ground line, the pile's axis and the
 * widget's height. No drawing is kept, so a paint event draws the whole picture again.
 */
#include "loads/ui/PileLoadPicture.h"

#include "platform/ui/LineArt.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 186;

void Arrow(QPainter& p, QPointF from, QPointF to) {
    DrawArrow(p, from, to, QString(), {6, 29});
}

} // namespace

TPileLoadPicture::TPileLoadPicture(TPileLoadKind kind, QWidget* parent)
    : QWidget(parent), fKind(kind) {
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(kWidth, kHeight);
}

void TPileLoadPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const double ground = 34;
    const double pileX = 90;
    const double tip = kHeight - 12;
    // The soil below the ground line.
    p.fillRect(QRectF(0, ground, kWidth, kHeight - ground), QColor(235, 222, 196));
    p.setPen(QPen(QColor(120, 90, 50), 2));
    p.drawLine(QPointF(0, ground), QPointF(kWidth, ground));
    // The pile, its head above the ground.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(170, 170, 170));
    // The head stands 18 pixels above the ground: the rectangle runs from y = 16 to the tip at
    // 174.
    p.drawRect(QRectF(pileX - 5, ground - 18, 10, tip - ground + 18));
    // drawPath fills with the current brush, so the pile's grey is cleared to leave the profile a
    // bare line.
    p.setBrush(Qt::NoBrush);

    const QColor color = fKind == TPileLoadKind::DistributedLoads ? Qt::red : Qt::blue;
    p.setPen(QPen(color, 1.5));
    // The load (or movement) grows and fades along the pile: its profile
    // left of the pile, arrows from it to the pile.
    QPainterPath profile;
    const int steps = 7;
    for (int i = 0; i <= steps; ++i) {
        // Eight arrows, from y = 42 (8 below the ground) to y = 166 (8 above the tip).
        const double y = ground + 8 + i * (tip - ground - 16) / steps;
        // The shape falls in a straight line from 1 to 0.4 for loads, and exponentially from 1 to
        // about 0.08 for soil movement. Arrow lengths thus run from 63 down to 30 or about 12.5;
        // the longest starts at x = 21, inside the widget.
        const double shape = fKind == TPileLoadKind::DistributedLoads
                                 ? 1.0 - 0.6 * i / steps
                                 : std::exp(-2.5 * i / static_cast<double>(steps));
        const double length = 8 + 55 * shape;
        const QPointF from(pileX - 6 - length, y);
        if (i == 0)
            profile.moveTo(from);
        else
            profile.lineTo(from);
        Arrow(p, from, QPointF(pileX - 6, y));
    }
    p.drawPath(profile);
    p.setPen(Qt::black);
    p.drawText(QRectF(4, 0, kWidth - 8, ground - 18), Qt::AlignLeft | Qt::AlignVCenter,
               fKind == TPileLoadKind::DistributedLoads ? QStringLiteral("Load per unit length")
                                                        : QStringLiteral("Soil movement"));
}
