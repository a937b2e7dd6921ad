/*
 * Decides which picture and which entry fields belong to a section type. SectionLayout turns the
 * type, and for a steel shape its kind and rotation, into a TSectionLayout; DiameterCaption and
 * ElasticFieldShown then work from that layout alone, with no state kept between calls. The
 * dimension fields depend on the layout, while the other fields depend on whether the model is
 * three-dimensional.
 */
#include "section/ElasticSectionLayout.h"

#include <algorithm>

namespace {

using F = TElasticField;

const std::vector<F> kRoundDimensions = {F::VoidDiameter};
const std::vector<F> kRectDimensions = {F::WidthEdit, F::Depth, F::VoidWidth, F::VoidDepth};
const std::vector<F> kIDimensions = {F::WidthEdit, F::Depth, F::FlangeThickness, F::WebThickness};
const std::vector<F> kRoundTubeDimensions = {F::VoidDiameter, F::Thickness};

// A rotated I-shape changes only its picture, from I1 to I2; the dimension fields stay the same. A
// kind outside 1 to 3 gives the default layout, with no picture and no dimensions besides
// EqDiameter.
TSectionLayout SteelLayout(int steelKind, int AISCrotate) {
    switch (steelKind) {
    case 1:
        return {AISCrotate == 1 ? TSectionPanel::I2 : TSectionPanel::I1, kIDimensions, false};
    case 2:
        return {TSectionPanel::Rect, kRectDimensions, false};
    case 3:
        return {TSectionPanel::Round, kRoundTubeDimensions, true};
    default:
        return {};
    }
}

bool OnlyThreeDimensional(F field) {
    switch (field) {
    case F::ShearModulus:
    case F::PoissonRatio:
    case F::Polarxx:
    case F::GJ:
    case F::BendingMomentyy:
    case F::ShearCapacityZ:
        return true;
    default:
        return false;
    }
}

} // namespace

TSectionLayout SectionLayout(int sectiontype, int steelKind, int AISCrotate) {
    switch (sectiontype) {
    case 1:
        return {TSectionPanel::Round, kRoundDimensions, true};
    case 2:
        return {TSectionPanel::Rect, kRectDimensions, false};
    case 3:
        return {TSectionPanel::I1, kIDimensions, false};
    case 4:
        return {TSectionPanel::I2, kIDimensions, false};
    case 5:
        return SteelLayout(steelKind, AISCrotate);
    default:
        return {TSectionPanel::Gen, {}, false};
    }
}

std::string DiameterCaption(const TSectionLayout& layout) {
    return layout.RoundShape ? "Diameter" : "Equivalent Diameter";
}

bool ElasticFieldShown(TElasticField field, TSectionSide side, const TSectionLayout& layout,
                       bool threeDimensional, bool tapered) {
    // Tested first so that it overrides the rules below: even EqDiameter has no bottom field
    // unless the section is tapered.
    if (side == TSectionSide::Bottom && (!tapered || field == F::Thickness))
        return false;
    // The layouts do not list EqDiameter, so the search below would hide it.
    if (field == F::EqDiameter)
        return true;
    if (IsDimensionField(field))
        return std::find(layout.Dimensions.begin(), layout.Dimensions.end(), field) !=
               layout.Dimensions.end();
    return threeDimensional || !OnlyThreeDimensional(field);
}
