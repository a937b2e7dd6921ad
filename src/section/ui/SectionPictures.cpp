/*
 * Draws the section shapes, both as the editor's large picture with clickable dimension labels and
 * as small icons for the shape buttons. All drawing shares one coordinate frame around kCentre,
 * with y growing downwards. SetPanel rebuilds the labels from HotspotsOf and asks for a repaint,
 * and paintEvent then draws the axes and the shape through DrawPanel. Label positions are written
 * separately from the lines they belong to, so a change to one needs the same change to the other.
 */
#include "section/ui/SectionPictures.h"

#include "platform/ui/LineArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace {

using F = TElasticField;

// The pictures are drawn in a fixed frame; the shape is centred on kCentre.
constexpr QPointF kCentre(150, 175);
const QColor kMaterial(150, 150, 150);
const QColor kDimension(0, 0, 160);
const QColor kEquivalent(200, 0, 0);

// Centre is in widget pixels, and PlaceHotspots subtracts half the button's size to get its
// corner.
struct THotspot {
    F Field;
    const char* Label;
    QPoint Centre; // of the button
};

// Outer half sizes of the shapes and their walls.
constexpr double kHalfWidth = 90;
constexpr double kHalfDepth = 105;
constexpr double kFlange = 24;
constexpr double kWeb = 16;

// Takes half sizes: Centred(90, 105) starts at (60, 70) and is 180 wide and 210 high.
QRectF Centred(double halfWidth, double halfDepth) {
    return {kCentre.x() - halfWidth, kCentre.y() - halfDepth, 2 * halfWidth, 2 * halfDepth};
}

// A dimension line with arrow heads at both ends.
void DimensionLine(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kDimension, 1));
    DrawDimension(p, from, to, {7, 20});
}

// Draws the circle and its diameter at 45 degrees, 0.7071 being the sine and cosine of that angle.
// For radius 100 the line runs from about 71 left and below the centre to 71 right and above it.
// The circle has no brush, so it can go over a shape already filled.
void EquivalentCircle(QPainter& p, double radius) {
    p.setPen(QPen(kEquivalent, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kCentre, radius, radius);
    const QPointF offset(radius * 0.7071, -radius * 0.7071);
    DimensionLine(p, kCentre - offset, kCentre + offset);
}

void Fill(QPainter& p, const QPainterPath& path) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kMaterial);
    p.drawPath(path);
}

// With true the flanges lie along the top and bottom, with false along the left and right sides.
// The web exactly fills the gap: with true, the top flange spans y 70 to 94, the web 94 to 256 and
// the bottom flange 256 to 280.
QPainterPath IPath(bool flangesAcrossWidth) {
    QPainterPath path;
    if (flangesAcrossWidth) {
        path.addRect(QRectF(Centred(kHalfWidth, kHalfDepth).topLeft(), QSizeF(2 * kHalfWidth, kFlange)));
        path.addRect(QRectF(QPointF(kCentre.x() - kHalfWidth, kCentre.y() + kHalfDepth - kFlange),
                            QSizeF(2 * kHalfWidth, kFlange)));
        path.addRect(Centred(kWeb / 2, kHalfDepth - kFlange));
    } else {
        path.addRect(QRectF(Centred(kHalfWidth, kHalfDepth).topLeft(), QSizeF(kFlange, 2 * kHalfDepth)));
        path.addRect(QRectF(QPointF(kCentre.x() + kHalfWidth - kFlange, kCentre.y() - kHalfDepth),
                            QSizeF(kFlange, 2 * kHalfDepth)));
        path.addRect(Centred(kHalfWidth - kFlange, kWeb / 2));
    }
    // Merges the three touching rectangles into one outline, so that no lines are drawn where web
    // and flanges meet.
    return path.simplified();
}

// Width along the top, depth along the right side.
void OuterDimensions(QPainter& p) {
    // Both lines stand 18 outside the shape; the B and H hotspots use the same 18.
    const QRectF outer = Centred(kHalfWidth, kHalfDepth);
    DimensionLine(p, outer.topLeft() - QPointF(0, 18), outer.topRight() - QPointF(0, 18));
    DimensionLine(p, outer.topRight() + QPointF(18, 0), outer.bottomRight() + QPointF(18, 0));
}

void DrawGeneral(QPainter& p) {
    QPainterPath blob;
    blob.moveTo(kCentre + QPointF(-70, -40));
    blob.cubicTo(kCentre + QPointF(-40, -110), kCentre + QPointF(60, -90), kCentre + QPointF(75, -20));
    blob.cubicTo(kCentre + QPointF(95, 60), kCentre + QPointF(10, 95), kCentre + QPointF(-40, 70));
    blob.cubicTo(kCentre + QPointF(-95, 45), kCentre + QPointF(-90, 0), kCentre + QPointF(-70, -40));
    Fill(p, blob);
    EquivalentCircle(p, 100);
    // The circle's dimension line has left its own colour in the pen.
    p.setPen(Qt::black);
    p.drawText(Centred(60, 12), Qt::AlignCenter, QStringLiteral("A, Izz, Iyy, GJ"));
}

void DrawRound(QPainter& p) {
    // QPainterPath fills by the odd-even rule by default, so the inner ellipse becomes a hole. The
    // rectangular walls are made the same way.
    QPainterPath ring;
    ring.addEllipse(kCentre, 100, 100);
    ring.addEllipse(kCentre, 55, 55);
    Fill(p, ring);
    DimensionLine(p, kCentre + QPointF(-100, -30), kCentre + QPointF(100, -30));
    DimensionLine(p, kCentre + QPointF(-55, 25), kCentre + QPointF(55, 25));
}

void DrawRectangular(QPainter& p) {
    QPainterPath walls;
    walls.addRect(Centred(kHalfWidth, kHalfDepth));
    walls.addRect(Centred(50, 65));
    Fill(p, walls);
    OuterDimensions(p);
    DimensionLine(p, kCentre + QPointF(-35, -65), kCentre + QPointF(-35, 65));
    DimensionLine(p, kCentre + QPointF(-50, 45), kCentre + QPointF(50, 45));
    EquivalentCircle(p, 125);
}

void DrawI(QPainter& p, bool flangesAcrossWidth) {
    Fill(p, IPath(flangesAcrossWidth));
    OuterDimensions(p);
    if (flangesAcrossWidth) {
        // The web's thickness is measured across its width of 16, from -8 to 8, a little below the
        // centre.
        DimensionLine(p, kCentre + QPointF(-kWeb / 2, 20), kCentre + QPointF(kWeb / 2, 20));
        DimensionLine(p, kCentre + QPointF(-60, -kHalfDepth),
                      kCentre + QPointF(-60, -kHalfDepth + kFlange));
    } else {
        DimensionLine(p, kCentre + QPointF(20, -kWeb / 2), kCentre + QPointF(20, kWeb / 2));
        DimensionLine(p, kCentre + QPointF(-kHalfWidth, -60),
                      kCentre + QPointF(-kHalfWidth + kFlange, -60));
    }
    EquivalentCircle(p, 135);
}

// Offsets are from kCentre, rounded to whole pixels: At(0, -123), the place of B, is (150, 52).
QPoint At(double dx, double dy) {
    return (kCentre + QPointF(dx, dy)).toPoint();
}

// Labels sit on their dimension line or, where the line is too short or ends at the circle, just
// beside it. The rectangle's circle of radius 125 ends its diagonal at about (88, -88), so Deq
// goes to (105, -105). A panel without a picture gets an empty list.
std::vector<THotspot> HotspotsOf(TSectionPanel panel) {
    switch (panel) {
    case TSectionPanel::Gen:
        return {{F::EqDiameter, "D", At(85, -85)}};
    case TSectionPanel::Round:
        return {{F::EqDiameter, "D", At(0, -30)}, {F::VoidDiameter, "Di", At(0, 25)}};
    case TSectionPanel::Rect:
        return {{F::EqDiameter, "Deq", At(105, -105)},
                {F::WidthEdit, "B", At(0, -kHalfDepth - 18)},
                {F::Depth, "H", At(kHalfWidth + 18, 0)},
                {F::VoidDepth, "Hi", At(-35, 0)},
                {F::VoidWidth, "Bi", At(0, 45)}};
    case TSectionPanel::I1:
        return {{F::EqDiameter, "Deq", At(110, -110)},
                {F::WidthEdit, "B", At(0, -kHalfDepth - 18)},
                {F::Depth, "H", At(kHalfWidth + 18, 0)},
                {F::WebThickness, "tw", At(-kWeb / 2 - 34, 20)},
                {F::FlangeThickness, "tf", At(-60, -kHalfDepth + kFlange + 16)}};
    case TSectionPanel::I2:
        return {{F::EqDiameter, "Deq", At(110, -110)},
                {F::WidthEdit, "B", At(0, -kHalfDepth - 18)},
                {F::Depth, "H", At(kHalfWidth + 18, 0)},
                {F::WebThickness, "tw", At(20, -kWeb / 2 - 32)},
                {F::FlangeThickness, "tf", At(-kHalfWidth + kFlange + 20, -60)}};
    default:
        return {};
    }
}

void DrawPanel(QPainter& p, TSectionPanel panel) {
    switch (panel) {
    case TSectionPanel::Gen:
        DrawGeneral(p);
        break;
    case TSectionPanel::Round:
        DrawRound(p);
        break;
    case TSectionPanel::Rect:
        DrawRectangular(p);
        break;
    case TSectionPanel::I1:
        DrawI(p, true);
        break;
    case TSectionPanel::I2:
        DrawI(p, false);
        break;
    default:
        break;
    }
}

// The axes of the section, through its centre.
void Axes(QPainter& p) {
    // The axes span x 5 to 295 and y 25 to 325, which just fits the size hint of 300 by 330.
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashDotLine));
    p.drawLine(kCentre - QPointF(145, 0), kCentre + QPointF(145, 0));
    p.drawLine(kCentre - QPointF(0, 150), kCentre + QPointF(0, 150));
    p.setPen(Qt::black);
    p.drawText(kCentre + QPointF(136, 16), QStringLiteral("z"));
    p.drawText(kCentre + QPointF(6, 148), QStringLiteral("y"));
}

} // namespace

TSectionPicture::TSectionPicture(QWidget* parent) : QWidget(parent) {
    setMinimumSize(sizeHint());
}

void TSectionPicture::SetPanel(TSectionPanel panel) {
    // The early return needs existing buttons, so a panel without hotspots is simply placed and
    // repainted again.
    if (panel == fPanel && !fHotspots.empty())
        return;
    fPanel = panel;
    PlaceHotspots();
    update();
}

void TSectionPicture::PlaceHotspots() {
    for (QToolButton* button : fHotspots)
        delete button;
    fHotspots.clear();
    for (const THotspot& hotspot : HotspotsOf(fPanel)) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromLatin1(hotspot.Label));
        button->setAutoRaise(false);
        // The click is meant to send the focus to the dimension's field, so the button must not
        // take it.
        button->setFocusPolicy(Qt::NoFocus);
        // The button needs its final size before it can be centred by the move below.
        button->adjustSize();
        button->move(hotspot.Centre - QPoint(button->width() / 2, button->height() / 2));
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        button->show();
        // Copied for the lambda, because hotspot refers into a temporary vector that is gone after
        // the loop.
        const F field = hotspot.Field;
        connect(button, &QToolButton::clicked, this, [this, field] { emit HotspotClicked(field); });
        fHotspots.push_back(button);
    }
}

void TSectionPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (fPanel == TSectionPanel::None)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn before the shape, so the opaque material hides the axes except outside it and in its
    // voids.
    Axes(p);
    DrawPanel(p, fPanel);
}

QIcon SectionTypeIcon(int sectiontype) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kMaterial);
    // Each icon is the section's picture scaled into the button.
    p.translate(16, 16);
    p.scale(0.12, 0.12);
    p.translate(-kCentre);
    switch (sectiontype) {
    case 0: {
        p.drawEllipse(kCentre, 100, 100);
        p.setPen(QPen(Qt::black, 10));
        p.setFont(QFont(p.font().family(), 90, QFont::Bold));
        p.drawText(Centred(100, 100), Qt::AlignCenter, QStringLiteral("G"));
        break;
    }
    case 1: {
        QPainterPath ring;
        ring.addEllipse(kCentre, 120, 120);
        ring.addEllipse(kCentre, 65, 65);
        p.drawPath(ring);
        break;
    }
    case 2: {
        QPainterPath walls;
        walls.addRect(Centred(kHalfWidth, kHalfDepth + 20));
        walls.addRect(Centred(45, 65));
        p.drawPath(walls);
        break;
    }
    // Type 3 has its flanges at the top and bottom and type 4 at the sides, like the I1 and I2
    // pictures.
    case 3:
    case 4:
        p.drawPath(IPath(sectiontype == 3));
        break;
    default: {
        // The remaining type shares the shape of type 3, so its colour alone tells the two apart.
        p.setBrush(QColor(90, 110, 160));
        p.drawPath(IPath(true));
        break;
    }
    }
    return QIcon(pixmap);
}
