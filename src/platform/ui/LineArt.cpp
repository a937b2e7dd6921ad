/*
 * Draws arrows and dimension lines with the painter's current pen and font, and makes picture
 * boxes that prepare the painter before the caller's drawing runs.
 */
#include "platform/ui/LineArt.h"

#include "platform/ui/PaintBox.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QString>

namespace {

void ArrowHead(QPainter& p, QPointF from, QPointF to, TArrowHead head) {
    // Runs backwards from the tip, so that both wings start at the tip when their length and angle
    // are set.
    const QLineF back(to, from);
    for (double turn : {head.Spread, -head.Spread}) {
        QLineF wing = back;
        wing.setLength(head.Length);
        wing.setAngle(back.angle() + turn);
        p.drawLine(wing);
    }
}

} // namespace

void DrawArrow(QPainter& p, QPointF from, QPointF to, const QString& label, TArrowHead head) {
    p.drawLine(from, to);
    ArrowHead(p, from, to, head);
    if (label.isEmpty())
        return;
    // Beyond the head, in the direction of the arrow.
    QLineF beyond(from, to);
    // An arrow 40 long has its label centred 49 from its start.
    beyond.setLength(beyond.length() + 9);
    const QFontMetrics metrics = p.fontMetrics();
    const QPointF centre = beyond.p2();
    // drawText takes the left end of the baseline, not the centre. With ascent 12 and descent 4
    // the baseline goes 4 below the centre point.
    p.drawText(centre + QPointF(-metrics.horizontalAdvance(label) / 2.0,
                                (metrics.ascent() - metrics.descent()) / 2.0),
               label);
}

void DrawDimension(QPainter& p, QPointF a, QPointF b, TArrowHead head) {
    p.drawLine(a, b);
    ArrowHead(p, a, b, head);
    ArrowHead(p, b, a, head);
}

TPaintBox* NewLineArtPicture(const char* name, QSize size, std::function<void(QPainter&)> paint) {
    auto* box = new TPaintBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedSize(size);
    // The box holds this handler itself, so the captured box pointer stays valid whenever it runs.
    box->SetOnPaint([paint = std::move(paint), box](QPainter& p) {
        p.fillRect(box->rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        paint(p);
    });
    return box;
}
