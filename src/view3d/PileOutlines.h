#pragma once

#include <array>
#include <vector>

class TDlg3DView;

// The cross-section shapes of a solid pile in the 3D view: points (y, z) in
// the section plane, y along the pile's local Y and z along its local Z, in
// drawing units, counter-clockwise (facing down the pile's X axis).
using TOutlinePoint = std::array<double, 2>;
using TOutline = std::vector<TOutlinePoint>;

enum class TPileShapeKind { Round, Rectangle, Octagon, IFlangesAcrossY, IFlangesAcrossZ };

struct TPileSection {
    TPileShapeKind Kind = TPileShapeKind::Round;
    // Drawn as a circle (a round section or a round steel shape).
    bool Round = true;
    // A round section that may have a void (a pipe or a round steel shape).
    bool Hollow = false;
};

// The shape of pile property row index at depth x.
TPileSection PileSection(const TDlg3DView& view, int index, double x);
// The outline of a polygonal section at depth x.
TOutline OuterOutline(const TDlg3DView& view, int index, const TPileSection& section, double x);
// The void of a rectangular tube at depth x; empty unless its inner width
// and depth are both above 0.
TOutline InnerOutline(const TDlg3DView& view, int index, const TPileSection& section, double x);
// The pieces that fill an end face of a polygonal section: the outline, the
// four rectangles around a void, or the flanges and the web of an I section.
std::vector<TOutline> EndFacePieces(const TDlg3DView& view, int index,
                                    const TPileSection& section, double x);
