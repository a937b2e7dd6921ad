/*
 * Supplies the pile-head response list and the units text for a position in it. The axes mode is
 * looked at first: mode 2 has its own list and no units, while the other modes choose by model
 * dimension. A position is turned into a kind of quantity through a table that runs parallel to
 * the item list, and the kind together with the unit system gives the text. An item added, removed
 * or moved in a list needs the same change in its table.
 */
#include "view3d/CapResponseQuantities.h"

#include <array>

namespace {

enum class TKind { None, Length, Rotation, Force, Moment };

const std::vector<std::string> kItems2D{"None",         "Axial Displacement",
                                        "Lateral Displacement", "Rotation",
                                        "Axial Force", "Shear",
                                        "Moment"};
const std::vector<std::string> kItems3D{"None",
                                        "Axial Displacement x",
                                        "Lateral Displacement y",
                                        "Lateral Displacement z",
                                        "Rotation x",
                                        "Rotation y",
                                        "Rotation z",
                                        "Axial Force x",
                                        "Shear y",
                                        "Shear z",
                                        "Moment x",
                                        "Moment y",
                                        "Moment z",
                                        "Resultant y,z Lateral Displacement",
                                        "Resultant y,z Shear Force",
                                        "Resultant y,z Bending Moment"};
const std::vector<std::string> kFactorItems{"None", "P-Factor", "Y-factor"};

// Entry k is the kind of kItems2D[k]. The lists are vectors, so the compiler does not check that
// the lengths agree.
constexpr std::array<TKind, 7> kKinds2D{TKind::None,     TKind::Length, TKind::Length,
                                        TKind::Rotation, TKind::Force,  TKind::Force,
                                        TKind::Moment};
// The last three entries belong to the resultants, which follow the twelve components: index 13 is
// a length, 14 a force, 15 a moment.
constexpr std::array<TKind, 16> kKinds3D{
    TKind::None,   TKind::Length,   TKind::Length,   TKind::Length, TKind::Rotation, TKind::Rotation,
    TKind::Rotation, TKind::Force,  TKind::Force,    TKind::Force,  TKind::Moment,   TKind::Moment,
    TKind::Moment, TKind::Length,   TKind::Force,    TKind::Moment};

// An index outside the table counts as None, which ends in an empty units text.
template <std::size_t N> TKind KindAt(const std::array<TKind, N>& kinds, int index) {
    return index >= 0 && index < static_cast<int>(N) ? kinds[static_cast<std::size_t>(index)]
                                                     : TKind::None;
}

} // namespace

const std::vector<std::string>& CapResponseItems(bool twoD, int local) {
    if (local == 2)
        return kFactorItems;
    return twoD ? kItems2D : kItems3D;
}

std::string CapResponseUnits(bool twoD, int local, int index, TResultUnits units) {
    // This must come before the table lookup: index 1 is "P-Factor" here, but the tables would
    // take it for a displacement and give it a length unit.
    if (local == 2)
        return {};
    const bool si = units == TResultUnits::SI;
    // The same index means different things by dimension: 5 is "Shear" in 2D, a force, and
    // "Rotation y" in 3D.
    switch (twoD ? KindAt(kKinds2D, index) : KindAt(kKinds3D, index)) {
    case TKind::Length:
        return si ? "* m *" : "* in *";
    case TKind::Rotation:
        return "* rad *";
    case TKind::Force:
        return si ? "* kN *" : units == TResultUnits::Kips ? "* kips *" : "* lbs *";
    case TKind::Moment:
        return si ? "* kN-m *" : units == TResultUnits::Kips ? "* kips-in *" : "* lbs-in *";
    case TKind::None:
        break;
    }
    return {};
}
