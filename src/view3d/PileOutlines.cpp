// The outlines of the polygonal pile sections the 3D view draws.

#include "view3d/PileOutlines.h"

#include "view3d/Dlg3DView.h"

#include <cmath>

namespace {

// Section shape codes.
constexpr int kCircular = 0;
constexpr int kPipe = 1;
constexpr int kRectangular = 2;
constexpr int kIFlangesAcrossY = 3;
constexpr int kIFlangesAcrossZ = 4;
constexpr int kSteelShape = 5;
// The steel family "HSS" of a steel shape.
constexpr int kHSS = 11;
// Nonlinear kinds: square and octagonal prestressed piles.
constexpr int kSquarePrestressed = 5;
constexpr int kOctagonalPrestressed = 6;

// The rectangle from (y0, z0) to (y1, z1), counter-clockwise from (y1, z1).
TOutline Rectangle(double y0, double z0, double y1, double z1) {
    // InnerOutline passes this order on, and EndFacePieces relies on the first point being (y1,
    // z1).
    return {{y1, z1}, {y0, z1}, {y0, z0}, {y1, z0}};
}

// Half the width and depth, the flange and web thicknesses at depth x.
struct TSizes {
    double w, d, tf, tw;
};

// Only the width and depth are halved. The thicknesses stay whole, so the outlines take tw / 2 on
// each side of the web but the full tf.
TSizes Sizes(const TDlg3DView& view, int index, double x) {
    return {view.GetWidthS(index, x) / 2.0, view.GetDepthS(index, x) / 2.0,
            view.GetFlangeTh(index, x), view.GetWebth(index, x)};
}

} // namespace

TPileSection PileSection(const TDlg3DView& view, int index, double x) {
    const int type = view.GetSectType(index, x);
    // The type is tested first, so the round flag is read for steel shapes alone.
    const bool roundSteel = type == kSteelShape && view.GetAISCRound(index, x) == 1;
    TPileSection section;
    // The section still has its defaults here (Round true, Kind Round), so only Hollow needs
    // setting. Round steel must leave before the HSS test below, or a round HSS would become a
    // rectangle.
    if (type == kCircular || type == kPipe || roundSteel) {
        section.Hollow = type == kPipe || roundSteel;
        return section;
    }
    section.Round = false;
    if (type == kRectangular || (type == kSteelShape && view.GetAISCitype(index, x) == kHSS)) {
        // This code set is separate from the section types: 5 means a square prestressed pile here
        // but a steel shape in GetSectType.
        const int kind = view.GetNlSectType(index, x);
        section.Kind = kind == kSquarePrestressed || kind == kOctagonalPrestressed
                           ? TPileShapeKind::Octagon
                           : TPileShapeKind::Rectangle;
    } else if (type == kIFlangesAcrossZ) {
        section.Kind = TPileShapeKind::IFlangesAcrossZ;
    } else if (type == kIFlangesAcrossY || type == kSteelShape) {
        section.Kind = TPileShapeKind::IFlangesAcrossY;
    } else {
        // A code the sections do not know is drawn round.
        section.Round = true;
    }
    return section;
}

TOutline OuterOutline(const TDlg3DView& view, int index, const TPileSection& section, double x) {
    const auto [w, d, tf, tw] = Sizes(view, index, x);
    switch (section.Kind) {
    case TPileShapeKind::Round:
        return {};
    case TPileShapeKind::Rectangle:
        return Rectangle(-w, -d, w, d);
    case TPileShapeKind::Octagon: {
        // The two octagon kinds share one shape, so the kind is read again to choose the corner
        // cut c. Without a given chamfer, c makes all eight sides equal: for w = 10, c is about
        // 5.86 and e about 4.14, so a straight side is 2e = 8.28 and a sloping one c * sqrt(2) =
        // 8.28. The depth d is not used.
        const double c = view.GetNlSectType(index, x) == kSquarePrestressed
                             ? view.GetCornerCh(index, x)
                             : 2.0 * w / ((std::sqrt(2.0) + 1.0) * std::sqrt(2.0));
        const double e = w - c;
        return {{w, e}, {e, w}, {-e, w}, {-w, e}, {-w, -e}, {-e, -w}, {e, -w}, {w, -e}};
    }
    case TPileShapeKind::IFlangesAcrossY:
        // For w = 5, d = 10, tf = 1 and tw = 0.6, the flanges fill z from 9 to 10 and from -10 to
        // -9, and the web spans y from -0.3 to 0.3.
        return {{w, d},
                {-w, d},
                {-w, d - tf},
                {-tw / 2.0, d - tf},
                {-tw / 2.0, -d + tf},
                {-w, -d + tf},
                {-w, -d},
                {w, -d},
                {w, -d + tf},
                {tw / 2.0, -d + tf},
                {tw / 2.0, d - tf},
                {w, d - tf}};
    case TPileShapeKind::IFlangesAcrossZ:
        // Here the flanges stand at y = w and y = -w and run the whole depth, while the web runs
        // along y between them.
        return {{w, d},
                {w - tf, d},
                {w - tf, tw / 2.0},
                {-w + tf, tw / 2.0},
                {-w + tf, d},
                {-w, d},
                {-w, -d},
                {-w + tf, -d},
                {-w + tf, -tw / 2.0},
                {w - tf, -tw / 2.0},
                {w - tf, -d},
                {w, -d}};
    }
    return {};
}

TOutline InnerOutline(const TDlg3DView& view, int index, const TPileSection& section, double x) {
    if (section.Kind != TPileShapeKind::Rectangle)
        return {};
    const double wi = view.GetWidthSInt(index, x) / 2.0;
    const double di = view.GetDepthSInt(index, x) / 2.0;
    // If either inner size is missing there is no void, and EndFacePieces then fills the whole
    // rectangle.
    if (wi <= 0.0 || di <= 0.0)
        return {};
    return Rectangle(-wi, -di, wi, di);
}

std::vector<TOutline> EndFacePieces(const TDlg3DView& view, int index,
                                    const TPileSection& section, double x) {
    const auto [w, d, tf, tw] = Sizes(view, index, x);
    switch (section.Kind) {
    case TPileShapeKind::Round:
        return {};
    case TPileShapeKind::Rectangle: {
        const TOutline inner = InnerOutline(view, index, section, x);
        if (inner.empty())
            return {OuterOutline(view, index, section, x)};
        // The first point of the inner outline is its corner (wi, di), which gives the half sizes
        // of the void.
        const double wi = inner[0][0];
        const double di = inner[0][1];
        // The first two strips take the full width and the other two only the height of the void,
        // so none overlap. With w = d = 5 and wi = di = 4 the areas are 10 + 10 + 8 + 8 = 36,
        // which is 100 less the void's 64.
        return {Rectangle(-w, di, w, d), Rectangle(-w, -d, w, -di), Rectangle(-w, -di, -wi, di),
                Rectangle(wi, -di, w, di)};
    }
    case TPileShapeKind::Octagon:
        return {OuterOutline(view, index, section, x)};
    case TPileShapeKind::IFlangesAcrossY:
        return {Rectangle(-w, d - tf, w, d), Rectangle(-w, -d, w, -d + tf),
                Rectangle(-tw / 2.0, -d + tf, tw / 2.0, d - tf)};
    case TPileShapeKind::IFlangesAcrossZ:
        return {Rectangle(w - tf, -d, w, d), Rectangle(-w, -d, -w + tf, d),
                Rectangle(-w + tf, -tw / 2.0, w - tf, tw / 2.0)};
    }
    return {};
}
