#pragma once

#include "view3d/CapBeamShapes.h"

#include <array>

class TDlg3DView;

// One cap beam while the 3D view draws it in its frame (local x from end 1
// at 0 to end 2 at L), in drawing units: shared by the wire drawing and the
// solid shapes.
struct TBeamFrame {
    int Index = 0;
    double L = 0.0;
    // The rigid end zones, 0 when they are not shown.
    double e1 = 0.0;
    double e2 = 0.0;
    std::array<double, 3> P1{};
    std::array<double, 3> P2{};
    // The offset, 0 when offsets are not shown.
    std::array<double, 3> Offset{};
    // The end nodes' displacements times dFactor (0 without the deformed
    // shape).
    std::array<double, 3> Shift1{};
    std::array<double, 3> Shift2{};
    double angler = 0.0;
    double angler2 = 0.0;
    double angles = 0.0;
    // The deformed shape with its magnification; the beam's deflections at
    // end 1 (their reference).
    bool Deformed = false;
    double dFactor = 1.0;
    std::array<double, 3> Reference{};
    std::array<TBeamSegment, kBeamSegments> Segments{};
};

// The deformed beam at x: the magnified deflections along local x, y, z
// relative to end 1 and the magnified section tilts (radians) about local y
// and z; all 0 without the deformed shape.
struct TBeamStation {
    double x = 0.0;
    double d0 = 0.0;
    double d1 = 0.0;
    double d2 = 0.0;
    double phi4 = 0.0;
    double phi5 = 0.0;
};
TBeamStation BeamStationAt(const TDlg3DView& view, const TBeamFrame& frame, double x);
TBeamStation MeanStation(const TBeamStation& a, const TBeamStation& b);

// A point (p, q) of a round section's ring, tilted with the section, and of
// an outline, shifted only.
std::array<double, 3> RoundPoint(const TBeamStation& s, double p, double q);
std::array<double, 3> OutlinePoint(const TBeamStation& s, double p, double q);

// The shape and size (the diameter of a round one, else the mean of width
// and depth) of beam i's section at x.
TBeamShape BeamShapeAt(const TDlg3DView& view, const TBeamFrame& frame, double x);
double BeamSizeAt(const TDlg3DView& view, const TBeamFrame& frame, double x);

// The thin rod of a rigid end zone between stations a and b.
void DrawEndZoneRod(TDlg3DView& view, const TBeamFrame& frame, const TBeamStation& a,
                    const TBeamStation& b);
// With the deformed and the undeformed shape shown: steps back to the
// undeformed end 1 in the olive overlay colour, and returns.
bool BeginUndeformedOverlay(TDlg3DView& view, const TBeamFrame& frame);
void EndUndeformedOverlay(TDlg3DView& view, const TBeamFrame& frame);

// The solid body and end faces of the beam (Dlg3DViewBeamSolids.cpp).
void DrawSolidBeam(TDlg3DView& view, const TBeamFrame& frame);
