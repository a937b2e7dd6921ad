#pragma once

#include "section/SteelShapeDatabase.h"

#include <vector>

// The geometry of steel shapes that the moment-curvature engine and the
// nonlinear section editor share: a database shape's dimensions, and the
// closed outline polygons of the shape families (vertex i joined to vertex
// i + 1, the last back to the first). Coordinates are about the section's
// origin: x along the width, y along the height.

struct TOutlinePoint {
    double X = 0;
    double Y = 0;
};
using TOutlinePolygon = std::vector<TOutlinePoint>;

// Puts a polygon into the vertex count and coordinate arrays of a section.
void AssignOutline(const TOutlinePolygon& polygon, int& nsides, std::vector<double>& coordx,
                   std::vector<double>& coordy);

// Flanges along x at y = +-h/2, the web along y.
TOutlinePolygon ISectionOutline(double w, double h, double tw, double tf);
// The I turned a quarter turn: flanges along y at x = +-w/2, the web along x.
TOutlinePolygon HSectionOutline(double w, double h, double tw, double tf);
// The web at the left, from x = -xc, the flanges open towards +x.
TOutlinePolygon CSectionOutline(double w, double h, double tw, double tf, double xc);
// The flange at the top, the stem downwards from y = -yc.
TOutlinePolygon TeeSectionOutline(double w, double h, double tw, double tf, double yc);
// The corner at (-xc, -yc), one leg along x, the other along y.
TOutlinePolygon LSectionOutline(double w, double h, double tw, double tf, double xc, double yc);
// Two angles back to back without a gap, their legs at the top.
TOutlinePolygon L2SectionOutline(double w, double h, double tw, double tf, double yc);

// What a database record gives of a shape, in the model's units: lengths in
// in or mm, the area in in^2 or mm^2, the moments of inertia in in^4 or mm^4
// (the database's SI unit, 10^6 mm^4, converted).
struct TSteelShapeDimensions {
    double Area = 0;
    double Ixx = 0;     // column 38, about the strong axis
    double Iyy = 0;     // column 42
    bool Round = false; // a round HSS or a PIPE
    double Width = 0, Height = 0;
    double WebThick = 0, FlangeThick = 0;
    double XC = 0, YC = 0; // centroid offsets of channels, angles and tees
};

// Reads the dimensions of a record of the family. Raises EConvertError when a
// value it needs is not a number.
TSteelShapeDimensions SteelShapeDimensions(const TSteelShapeDatabase::TRecord& record, int family,
                                           int kodeunits);

// The outline of a shape of the family with the given dimensions. A turned
// I-shaped family (W, M, S, HP) is outlined as an H; the caller has exchanged
// its Width and Height. Tubes and pipes have none.
TOutlinePolygon SteelShapeOutline(int family, const TSteelShapeDimensions& shape,
                                  bool turned = false);

// The box a shape of the family spans about its centroid.
struct TShapeExtents {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};
TShapeExtents SteelShapeExtents(int family, double width, double height, double xc, double yc);
