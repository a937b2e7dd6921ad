/*
 * Supplies the fixed lists of pile and beam quantities behind the diagram windows, and the units
 * text of each item. A row pairs a name with its units in three unit systems, so a name and its
 * label cannot get out of step. The public functions derive their name lists from these rows once
 * and hand out references to static storage, which stay valid while the program runs. The position
 * of a row is the index the callers pass back, so reordering rows changes what a stored index
 * means.
 */
#include "view3d/DiagramQuantities.h"

#include <array>
#include <cstddef>

namespace {

using TUnitsRow = std::array<const char*, 3>;

// The columns are picked by the numeric value of TResultUnits, so their order must follow that
// enumeration: value 1 on the moment row gives "(kips-in)".
constexpr TUnitsRow kLength = {"(in)", "(in)", "(m)"};
constexpr TUnitsRow kMoment = {"(lbs-in)", "(kips-in)", "(kN-m)"};
constexpr TUnitsRow kForce = {"(lbs)", "(kips)", "(kN)"};
constexpr TUnitsRow kReaction = {"(lbs/in)", "(kips/in)", "(kN/m)"};
constexpr TUnitsRow kStress = {"(lbs/in^2)", "(kips/in^2)", "(kN/m^2)"};
constexpr TUnitsRow kAngle = {"(rad)", "(rad)", "(rad)"};

struct TQuantity {
    const char* Name;
    TUnitsRow Units;
};

// The two lists number the same quantity differently: index 2 is "Moment" in the 2-D list but
// "Deflection z" in the 3-D one. An index therefore means something only together with twoD.
const std::vector<TQuantity>& PileQuantities(bool twoD) {
    static const std::vector<TQuantity> twoDList = {
        {"Deflection x", kLength}, {"Deflection", kLength},    {"Moment", kMoment},
        {"Shear", kForce},         {"Axial Force", kForce},    {"Soil Reaction", kReaction},
        {"Total Stress", kStress}, {"Flexural Bending", kStress},
    };
    static const std::vector<TQuantity> threeDList = {
        {"Deflection x", kLength},          {"Deflection y", kLength},
        {"Deflection z", kLength},          {"Total Deflection", kLength},
        {"Moment z", kMoment},              {"Moment y", kMoment},
        {"Total Moment", kMoment},          {"Shear y", kForce},
        {"Shear z", kForce},                {"Total Shear", kForce},
        {"Axial Force", kForce},            {"Soil Reaction y", kReaction},
        {"Soil Reaction z", kReaction},     {"Total Soil Reaction", kReaction},
        {"Total Stress", kStress},          {"Flexural Bending z", kStress},
        {"Flexural Bending y", kStress},
    };
    return twoD ? twoDList : threeDList;
}

const std::vector<TQuantity>& BeamQuantities() {
    static const std::vector<TQuantity> list = {
        {"Axial Force", kForce},       {"Shear Y", kForce},       {"Shear Z", kForce},
        {"Torsional Moment", kMoment}, {"Moment Y", kMoment},     {"Moment Z", kMoment},
        {"Deflection x", kLength},     {"Deflection y", kLength}, {"Deflection z", kLength},
        {"Rotation x", kAngle},        {"Rotation y", kAngle},    {"Rotation z", kAngle},
    };
    return list;
}

std::vector<std::string> Names(const std::vector<TQuantity>& list) {
    std::vector<std::string> names;
    for (const TQuantity& q : list)
        names.emplace_back(q.Name);
    return names;
}

std::string UnitsOf(const TQuantity& q, TResultUnits units) {
    return q.Units[static_cast<std::size_t>(units)];
}

// Must equal the number of forces and moments that open BeamQuantities; the split into group and
// index depends on it.
constexpr int kBeamGroupSize = 6;

} // namespace

const std::vector<std::string>& PileDiagramItems(bool twoD) {
    static const std::vector<std::string> twoDNames = Names(PileQuantities(true));
    static const std::vector<std::string> threeDNames = Names(PileQuantities(false));
    return twoD ? twoDNames : threeDNames;
}

std::string PileDiagramUnits(bool twoD, int index, TResultUnits units) {
    const std::vector<TQuantity>& list = PileQuantities(twoD);
    const bool inList = index >= 0 && index < static_cast<int>(list.size());
    // In the 2-D list, index 8 or -1 falls back to "Flexural Bending" and so gives a stress unit.
    return UnitsOf(inList ? list[static_cast<std::size_t>(index)] : list.back(), units);
}

const std::vector<std::string>& BeamDiagramItems() {
    static const std::vector<std::string> names = Names(BeamQuantities());
    return names;
}

std::string BeamDiagramUnits(int listIndex, TResultUnits units) {
    const std::vector<TQuantity>& list = BeamQuantities();
    if (listIndex < 0 || listIndex >= static_cast<int>(list.size()))
        return {};
    return UnitsOf(list[static_cast<std::size_t>(listIndex)], units);
}

// Item 7, "Deflection y", becomes group 1, index 1, and BeamDiagramListIndex turns that back into
// 6 * 1 + 1 = 7. Nothing is checked here: -1 gives {0, -1} and 12 gives {1, 6}, and the way back
// answers -1 for both.
TBeamDiagramChoice BeamDiagramChoice(int listIndex) {
    if (listIndex >= kBeamGroupSize)
        return {1, listIndex - kBeamGroupSize};
    return {0, listIndex};
}

int BeamDiagramListIndex(int group, int index) {
    if (group < 0 || group > 1 || index < 0 || index >= kBeamGroupSize)
        return -1;
    return kBeamGroupSize * group + index;
}
