/*
 * Turns the alignment choices of the plate dialog into signed offsets and looks up plates and
 * sections by number. The functions keep no state and do not write to the tables they are given.
 * Property and section numbers count from 1, table rows from 0, so each lookup shifts by one.
 */
#include "cap/CapPlateOffsets.h"

#include "tables/Table.h"

namespace {

// Sections: the shape code, diameter, depth and elasto-plastic code;
// PlateSectionProps: the thickness.
constexpr int kSectionType = 1;
constexpr int kSectionDiameter = 3;
constexpr int kSectionDepth = 6;
constexpr int kSectionElastoPlastic = 19;
constexpr int kPlateThickness = 2;

// Other leaves the switch and takes the typed offset.
double Aligned(TCapAlignment alignment, double top, double bottom, double typed) {
    switch (alignment) {
    case TCapAlignment::Middle:
        return 0.0;
    case TCapAlignment::Top:
        return top;
    case TCapAlignment::Bottom:
        return bottom;
    case TCapAlignment::Other:
        break;
    }
    return typed;
}

} // namespace

TCapOffsets CapAlignmentOffsets(const TCapOffsetInput& in) {
    TCapOffsets out{in.TypedPlatePile, in.TypedPlateBeam};
    // Thickness is in L2 but offsets are in L1, hence the factor: 2 feet give w = 1 * 12 = 12
    // inches. The beam sizes are in L1 already.
    const double w = in.Thickness / 2 * (in.SIUnits ? 1000.0 : 12.0);
    const double h = (in.CircularBeam ? in.BeamWidth : in.BeamDepth) / 2;
    if (in.Plates)
        out.PlatePile = Aligned(in.PlatePile, w, -w, in.TypedPlatePile);
    // With h = 10 and w = 6, Top gives 4 and Bottom -16.
    if (in.Beams && in.Plates)
        out.PlateBeam = Aligned(in.PlateBeam, h - w, -w - h, in.TypedPlateBeam);
    else if (in.Beams)
        out.PlateBeam = Aligned(in.PlateBeam, h, -h, in.TypedPlateBeam);
    return out;
}

std::vector<int> ExistingPlateProperties(int count) {
    std::vector<int> items;
    for (int k = 1; k <= count; ++k)
        items.push_back(k);
    return items;
}

std::vector<int> ElasticBeamSections(const TGridTable& sections) {
    std::vector<int> items;
    for (int row = 0; row < sections.RowCount(); ++row)
        if (sections.GetIntValue(kSectionElastoPlastic, row) == 0)
            items.push_back(row + 1);
    return items;
}

double PlatePropertyThickness(const TGridTable& plates, int property) {
    // Tested before the shift to a row, so 0 never reads row -1.
    if (property < 1 || property > plates.RowCount())
        return 0.0;
    return plates.GetFloatValue(kPlateThickness, property - 1);
}

double SectionHeight(const TGridTable& sections, int section) {
    if (section < 1 || section > sections.RowCount())
        return 0.0;
    const int row = section - 1;
    return sections.GetIntValue(kSectionType, row) > 1
               ? sections.GetFloatValue(kSectionDepth, row)
               : sections.GetFloatValue(kSectionDiameter, row);
}
