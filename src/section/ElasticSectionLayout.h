#pragma once

#include "section/ElasticSectionFields.h"

#include <string>
#include <vector>

// Which fields and which picture the elastic section editor shows for a
// section type.

// The pictures of the shapes, with the dimensions they name.
enum class TSectionPanel { None, Gen, Round, Rect, I1, I2 };

// The steel-shape kind of a stored choice: 0 a shape the editor neither shows
// nor draws (angles, "L" and "2L"), 1 I-shaped (flanges and web), 2 a
// rectangular tube, 3 round (a round tube or a pipe). The stored Round Shape
// flag tells the round tubes ("HSS") from the rectangular ones. Types outside
// the database's 13 are kind 0.
int StoredSteelShapeKind(int AISCitype, bool AISCround);

struct TSectionLayout {
    TSectionPanel Panel = TSectionPanel::None;
    // The dimension fields shown besides EqDiameter, which every type shows.
    std::vector<TElasticField> Dimensions;
    // EqDiameter is the diameter of the shape itself, not an equivalent one.
    bool RoundShape = false;
};

// steelKind and AISCrotate matter for type 5 only. A type outside 0 to 5 is
// shown as a general section.
TSectionLayout SectionLayout(int sectiontype, int steelKind, int AISCrotate);

// The caption of EqDiameter: "Diameter" or "Equivalent Diameter".
std::string DiameterCaption(const TSectionLayout& layout);

// Whether a field is shown: a dimension by the layout, the torsion and
// out-of-plane values (ShearModulus, PoissonRatio, Polarxx, GJ,
// BendingMomentyy, ShearCapacityZ) only in a three-dimensional model, a bottom
// field only for a tapered section (never Thickness's).
bool ElasticFieldShown(TElasticField field, TSectionSide side, const TSectionLayout& layout,
                       bool threeDimensional, bool tapered);
