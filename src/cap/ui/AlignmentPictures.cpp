#include "cap/ui/AlignmentPictures.h"

#include "platform/ui/LineArt.h"
#include "platform/ui/PaintBox.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <string>

namespace {

const char* const kAlignments[] = {"Middle", "Top", "Bottom", "Other"};

struct TKindNames {
    const char* Name;
    const char* Caption;
};

constexpr TKindNames kKinds[] = {
    {"PlatePile", "Plate-Pile Head Alignment"},
    {"BeamPlate", "Beam-Plate Top Alignment"},
    {"BeamPile", "Beam-Pile Head Alignment"},
};

constexpr int kWidth = 150;
constexpr int kHeight = 104;
constexpr double kHead = 52; // the level of the pile heads
constexpr double kAxisX = 62; // the pile axis
constexpr double kPileWidth = 18;
constexpr double kPlate = 18; // plate thickness
constexpr double kBeam = 30;  // beam depth
constexpr double kBeamWidth = 34;
constexpr double kBarX = 128; // where the offset bars stand
const QColor kPlateColour(0xb0, 0xb0, 0xb0);
const QColor kBeamColour(0x4a, 0x7f, 0xd8);
const QColor kPileColour(0xf0, 0x90, 0x30);
const QColor kOffsetColour(0xd0, 0x20, 0x20);

// The level of an element's axis below the reference level, for an element
// of the depth: "Top" puts its top at the reference, "Bottom" its bottom,
// "Other" some offset the user types.
double AxisBelow(TCapAlignment alignment, double depth) {
    switch (alignment) {
    case TCapAlignment::Middle:
        return 0;
    case TCapAlignment::Top:
        return depth / 2;
    case TCapAlignment::Bottom:
        return -depth / 2;
    case TCapAlignment::Other:
        break;
    }
    return 0.3 * depth;
}

void AxisLine(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    p.drawLine(a, b);
}

void Plate(QPainter& p, double axis) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kPlateColour);
    p.drawRect(QRectF(6, axis - kPlate / 2, kBarX - 16, kPlate));
    AxisLine(p, {2, axis}, {kBarX - 4, axis});
}

void Beam(QPainter& p, double axis) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kBeamColour);
    p.drawRect(QRectF(kAxisX - kBeamWidth / 2, axis - kBeam / 2, kBeamWidth, kBeam));
    AxisLine(p, {kAxisX - kBeamWidth / 2 - 8, axis}, {kBarX - 4, axis});
}

void Pile(QPainter& p, double head) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kPileColour);
    p.drawRect(QRectF(kAxisX - kPileWidth / 2, head, kPileWidth, kHeight - head + 1));
}

// Drawn over the elements that embed the head.
void PileHead(QPainter& p, double head) {
    AxisLine(p, {kAxisX, head - 36}, {kAxisX, double(kHeight)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(kAxisX, head), 3.5, 3.5);
}

// The offset from the reference level to the axis; a dot when they meet.
void OffsetBar(QPainter& p, double from, double to) {
    p.setPen(QPen(kOffsetColour, 4, Qt::SolidLine, Qt::FlatCap));
    if (from == to)
        p.drawPoint(QPointF(kBarX, from));
    else
        p.drawLine(QPointF(kBarX, from), QPointF(kBarX, to));
    p.setPen(QPen(kOffsetColour, 1));
    p.drawLine(QPointF(kBarX - 6, from), QPointF(kBarX + 6, from));
}

// One element of the depth, drawn by element, placed against the pile head.
void OnPileHead(QPainter& p, TCapAlignment alignment, double depth,
                void (*element)(QPainter&, double)) {
    const double axis = kHead + AxisBelow(alignment, depth);
    Pile(p, kHead);
    element(p, axis);
    PileHead(p, kHead);
    OffsetBar(p, kHead, axis);
}

} // namespace

QSize AlignmentPictureSize() {
    return {kWidth, kHeight};
}

void PaintAlignment(QPainter& p, TAlignmentPictureKind kind, TCapAlignment alignment) {
    p.save();
    switch (kind) {
    case TAlignmentPictureKind::PlatePile:
        OnPileHead(p, alignment, kPlate, Plate);
        break;
    case TAlignmentPictureKind::BeamPile:
        OnPileHead(p, alignment, kBeam, Beam);
        break;
    case TAlignmentPictureKind::BeamPlate: {
        // The pile heads at the plate axis; "Top" hangs the beam below the
        // plate with the top faces flush, "Bottom" stands it on the plate.
        const double plate = kHead;
        double beam = plate;
        if (alignment == TCapAlignment::Top)
            beam = plate - kPlate / 2 + kBeam / 2;
        else if (alignment == TCapAlignment::Bottom)
            beam = plate - kPlate / 2 - kBeam / 2;
        else if (alignment == TCapAlignment::Other)
            beam = plate + kPlate;
        Pile(p, kHead);
        Plate(p, plate);
        Beam(p, beam);
        PileHead(p, kHead);
        OffsetBar(p, plate, beam);
        break;
    }
    }
    p.restore();
}

TPaintBox* NewAlignmentPicture(TAlignmentPictureKind kind, TCapAlignment alignment,
                               const char* name) {
    return NewLineArtPicture(name, AlignmentPictureSize(), [kind, alignment](QPainter& p) {
        PaintAlignment(p, kind, alignment);
    });
}

TAlignmentPictureSet::TAlignmentPictureSet(TAlignmentPictureKind kind, QVBoxLayout* layout) {
    const TKindNames& names = kKinds[static_cast<int>(kind)];
    fLabel = new QLabel(QString::fromLatin1(names.Caption));
    fLabel->setObjectName(QStringLiteral("Label") + QLatin1String(names.Name));
    layout->addWidget(fLabel, 0, Qt::AlignHCenter);
    for (int a = 0; a < 4; ++a) {
        const std::string name = std::string("Image") + names.Name + kAlignments[a];
        fPictures[a] = NewAlignmentPicture(kind, static_cast<TCapAlignment>(a), name.c_str());
        layout->addWidget(fPictures[a], 0, Qt::AlignHCenter);
    }
}

void TAlignmentPictureSet::Show(bool shown, TCapAlignment chosen) {
    fLabel->setVisible(shown);
    for (int a = 0; a < 4; ++a)
        fPictures[a]->setVisible(shown && static_cast<int>(chosen) == a);
}
