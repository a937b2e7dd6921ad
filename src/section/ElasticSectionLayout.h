#pragma once

#include "section/ElasticSectionFields.h"

#include <string>
#include <vector>

// Which fields and which picture the elastic section editor shows for a
// section type.

// The pictures of the shapes, with the dimensions they name.
enum class TSectionPanel { None, Gen, Round, Rect, I1, I2 };

struct TSectionLayout {
    TSectionPanel Panel = TSectionPanel::None;
    // The dimension fields shown besides EqDiameter, which every type shows.
    std::vector<TElasticField> Dimensions;
    // EqDiameter is the diameter of the shape itself, not an equivalent one.
    bool RoundShape = false;
};

// steelKind (0 to 3, as SteelShapeKind gives it) and AISCrotate matter for
// type 5 only. A type outside 0 to 5 is shown as a general section.
TSectionLayout SectionLayout(int sectiontype, int steelKind, int AISCrotate);

// The caption of EqDiameter: "Diameter" or "Equivalent Diameter".
std::string DiameterCaption(const TSectionLayout& layout);

// Whether a field is shown: a dimension by the layout, the torsion and
// out-of-plane values (ShearModulus, PoissonRatio, Polarxx, GJ,
// BendingMomentyy, ShearCapacityZ) only in a three-dimensional model, a bottom
// field only for a tapered section (never Thickness's).
bool ElasticFieldShown(TElasticField field, TSectionSide side, const TSectionLayout& layout,
                       bool threeDimensional, bool tapered);
