/*
 * Paints a small diagram of coordinate axes with curved rotation arrows and text labels. The
 * setters only keep their value and call update(), so the drawing happens later in paintEvent from
 * fThreeD and fLabels. Positions in the label list are fixed: the first three belong to both
 * modes, the others to three dimensions.
 */
#include "loads/ui/CapAxesPicture.h"

#include "platform/ui/LineArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

constexpr int kAxisLength = 70;
constexpr int kArrowHead = 6;

void DrawAxis(QPainter& p, QPointF from, QPointF to) {
    DrawArrow(p, from, to, QString(), {kArrowHead, 26});
}

// A curved arrow about the axis near its end.
void DrawRotation(QPainter& p, QPointF at) {
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The arc
    // starts at 30 degrees and spans 270, so it ends at 300. The sine is subtracted because y
    // grows downwards, which puts the end 5 right of and about 8.7 below the centre.
    const QRectF box(at.x() - 10, at.y() - 10, 20, 20);
    p.drawArc(box, 30 * 16, 270 * 16);
    const QPointF end(at.x() + 10 * std::cos(qDegreesToRadians(300.0)),
                      at.y() - 10 * std::sin(qDegreesToRadians(300.0)));
    p.drawLine(end, end + QPointF(-kArrowHead, 0));
}

} // namespace

TCapAxesPicture::TCapAxesPicture(QWidget* parent) : QWidget(parent) {
    setMinimumSize(sizeHint());
}

void TCapAxesPicture::SetThreeDimensional(bool threeD) {
    fThreeD = threeD;
    update();
}

void TCapAxesPicture::SetLabels(const QStringList& labels) {
    fLabels = labels;
    update();
}

QStringList TCapAxesPicture::ShownLabels() const {
    QStringList shown;
    // The limit of 3 must agree with the early return in paintEvent, or this list would differ
    // from what is drawn.
    for (int i = 0; i < fLabels.size(); ++i)
        if (!fLabels[i].isEmpty() && (fThreeD || i < 3))
            shown << fLabels[i];
    return shown;
}

void TCapAxesPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF origin(width() / 3.0, height() / 3.0);
    const QPointF x = origin + QPointF(0, kAxisLength);
    const QPointF y = origin + QPointF(kAxisLength, 0);
    const QPointF z = origin + QPointF(-kAxisLength * 0.6, kAxisLength * 0.6);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    DrawAxis(p, origin, x);
    DrawAxis(p, origin, y);
    if (fThreeD)
        DrawAxis(p, origin, z);
    p.drawEllipse(origin, 3, 3);
    p.drawText(origin + QPointF(6, -6), fThreeD ? QStringLiteral("(X,Y,Z)") : QStringLiteral("(X,Y)"));

    // A list shorter than six is allowed: a missing position gives an empty text, which draws
    // nothing.
    auto label = [&](int i) { return i < fLabels.size() ? fLabels[i] : QString(); };
    // Along X and Y the force, about the axis the moment; Z in three dimensions.
    p.drawText(x + QPointF(6, 0), label(0));
    p.drawText(y + QPointF(-10, 16), label(1));
    DrawRotation(p, origin + QPointF(-18, -18));
    p.drawText(origin + QPointF(-60, -30), label(2));
    if (!fThreeD)
        return;
    p.drawText(z + QPointF(-10, 16), label(3));
    DrawRotation(p, y + QPointF(-20, -16));
    p.drawText(y + QPointF(-20, -30), label(4));
    DrawRotation(p, x + QPointF(-16, -20));
    p.drawText(x + QPointF(-60, -16), label(5));
}
