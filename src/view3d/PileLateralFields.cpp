/*
 * Describes the value fields of the lateral results in one table and answers lookups on it: a
 * field by its number, the order of the fields in each group box, and the text of its units. A
 * separate check on the result state tells whether a pile's results list a given column. The field
 * number k ties these together, so the layout lists hold numbers rather than positions in the
 * table.
 */
#include "view3d/PileLateralFields.h"

#include "results/ResultState.h"

#include <array>

namespace {

using U = TLateralUnits;

// Entry k must stand at index k - 1, because the lookup by number indexes directly and does not
// search for K. The two flags at the end default to false, so a row names them only when it needs
// one.
constexpr std::array<TLateralField, 25> kFields = {{
    {1, "Dispx3D", "Displacement x", "Dispx2D", "Displacement x", U::Length},
    {2, "DispY", "Displacement y", "Disp", "Displacement y", U::Length},
    {3, "DispZ", "Displacement z", nullptr, nullptr, U::Length},
    {4, "DispX", "Total Displac. y-z", nullptr, nullptr, U::Length},
    {5, "DispxG3D", "Displacement X", "DispxG2D", "Displacement X", U::Length, false, true},
    {6, "DispyG3D", "Displacement Y", "DispyG2D", "Displacement Y", U::Length, false, true},
    {7, "DispzG3D", "Displacement Z", nullptr, nullptr, U::Length, false, true},
    {8, "DispyzG3D", "Total Displac. Y-Z", nullptr, nullptr, U::Length, false, true},
    {9, "MomentZ", "Moment z", "Moment", "Moment", U::ForceLength},
    {10, "MomentY", "Moment y", nullptr, nullptr, U::ForceLength},
    {11, "MomentX", "Total Moment", nullptr, nullptr, U::ForceLength},
    {12, "ForceY", "Shear y", "Force", "Shear", U::Force},
    {13, "ForceZ", "Shear z", nullptr, nullptr, U::Force},
    {14, "ForceX", "Total Shear", nullptr, nullptr, U::Force},
    {15, "SoilY", "Soil React. y", "Soil", "Soil Reaction", U::ForcePerLength},
    {16, "SoilZ", "Soil React. z", nullptr, nullptr, U::ForcePerLength},
    {17, "SoilX", "Total Soil R.", nullptr, nullptr, U::ForcePerLength},
    {18, "AxialForce3D", "Axial Force", "AxialForce2D", "Axial Force", U::Force},
    {19, "TStress", "Total Stress", "Stress", "Total Stress", U::ForcePerArea},
    {20, "FlexZ", "Flex. Rig. y", "Flex", "Flex. Rigidity", U::ForceArea},
    {21, "FlexY", "Flex. Rig. z", nullptr, nullptr, U::ForceArea},
    {22, "DistLoady3D", "Dist. Load y", "DistLoad2D", "Distributed Load", U::ForcePerLength},
    {23, "DistLoadz3D", "Dist. Load z", nullptr, nullptr, U::ForcePerLength},
    {24, "RatioBM3D", "Dem/Cap Bending", "RatioBM2D", "Dem/Cap Bending", U::None, true},
    {25, "RatioSF3D", "Dem/Cap Shear", "RatioSF2D", "Dem/Cap Shear", U::None, true},
}};

// Together the two 3-D lists hold each of the 25 fields once, 12 on the left and 13 on the right.
constexpr std::array<int, 12> kLeft3D = {1, 2, 3, 4, 5, 6, 7, 8, 22, 23, 24, 25};
// The order is that of display, not of k: 21 stands before 20 at the bottom.
constexpr std::array<int, 13> kRight3D = {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 20};
// The two 2-D lists hold exactly the 13 fields that have a 2-D name in the table; a field added
// here without one would bring a null name and caption.
constexpr std::array<int, 6> kLeft2D = {1, 2, 5, 6, 24, 25};
constexpr std::array<int, 7> kRight2D = {9, 12, 15, 18, 19, 20, 22};

} // namespace

// The span looks into a constant table of static lifetime, so callers may keep it.
std::span<const TLateralField> LateralFields() {
    return kFields;
}

std::span<const int> LateralColumn3D(bool right) {
    if (right)
        return kRight3D;
    return kLeft3D;
}

std::span<const int> LateralColumn2D(bool right) {
    if (right)
        return kRight2D;
    return kLeft2D;
}

// Numbers run from 1, so 0 and 26 both give nullptr, which the caller has to check.
const TLateralField* LateralField(int k) {
    return k >= 1 && k <= static_cast<int>(kFields.size()) ? &kFields[static_cast<std::size_t>(k - 1)]
                                                           : nullptr;
}

// For example, a force times an area with loads in kips gives "F1-L^2".
std::string LateralUnitsString(TLateralUnits units, bool kips) {
    const std::string force = kips ? "F1" : "F";
    switch (units) {
    case U::None:
        return {};
    case U::Length:
        return "L";
    case U::Force:
        return force;
    case U::ForceLength:
        return force + "-L";
    case U::ForcePerLength:
        return force + "/L";
    case U::ForcePerArea:
        return force + "/L^2";
    case U::ForceArea:
        return force + "-L^2";
    }
    return {};
}

// Unlike the field lookup, this uses k directly as an index, and the pile counts from 0. A
// negative entry marks a column that is not listed. A pile or column outside the lists counts as
// listed, so true alone does not prove that an entry exists.
bool PileColumnListed(const TResultState& results, int pile, int k) {
    const auto& lists = results.kodeIndexDepthValues;
    if (pile < 0 || static_cast<std::size_t>(pile) >= lists.size() || k < 0 ||
        k >= kPileResultColumns)
        return true;
    return lists[static_cast<std::size_t>(pile)][static_cast<std::size_t>(k)] >= 0;
}
