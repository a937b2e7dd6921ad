#pragma once

#include "section/ElasticSectionFields.h"
#include "section/SteelShapeDatabase.h"

// The dimensions and properties that a steel shape of the database gives the
// top fields of an elastic section.
//
// An I-shape gives the width (the flange width), the depth, the two
// thicknesses, the area and the two moments of inertia; a rectangular tube
// the width B, the height, the inner width and depth, the wall thickness, the
// area and the inertias; a round tube its outside diameter, wall, area and
// inertias, with the inner diameter the diameter less twice the wall; a pipe
// its outside and inside diameters besides. Inertia zz takes the database's
// Iy, Inertia yy its Ix. A rotated I-shape or rectangular tube exchanges
// width and depth, inner width and inner depth, and the two inertias; round
// shapes are never rotated. Then the perimeter follows from the width and
// depth (pi times the diameter for a round shape) and the polar inertia is
// the sum of the two inertias. Angles ("L", "2L") give nothing. Every other
// field keeps its value.
//
// Values are taken in the model's units as the database holds them, but SI
// moments of inertia, held in 10^6 mm^4, are turned into mm^4. Each value is
// written as its field shows it. Raises EConvertError, before any field is
// changed, when a value read is not a number.
void SetSteelShapeValues(const TSteelShapeDatabase::TRecord& R, int family, bool rotated,
                         bool siUnits, TSectionValues& top);
