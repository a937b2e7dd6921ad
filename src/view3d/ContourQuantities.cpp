/*
 * Holds the tables of pile and cap result quantities, each with a name and a units text per unit
 * system, and answers the contour windows' questions from them. Names and units come from the same
 * row, so an index into an item list also finds its units. The model's settings are reduced to one
 * TResultUnits value, which selects the column. The tables are built on first use and kept, so
 * references to them stay valid.
 */
#include "view3d/ContourQuantities.h"

#include "model/GrpData.h"

#include <algorithm>
#include <array>

namespace {

using TUnitsRow = std::array<const char*, 3>;

// One row of a quantity list. Units is indexed by the value of TResultUnits, so its three texts
// must stay in the order pounds, kips, SI.
struct TQuantity {
    const char* Name;
    TUnitsRow Units;
};

// The spacing and stars are part of the texts.
const std::vector<TQuantity>& PileQuantities2D() {
    // Rows are found by position, so their order is the meaning of a quantity index: 2 is
    // "Moment", and in SI its units are "* kN-m *".
    static const std::vector<TQuantity> list = {
        {"Deflection_x", {"* in *", "* in *", "* m *"}},
        {"Deflection", {"* in *", "* in *", "* m *"}},
        {"Moment", {"* lbs-in *", "*kips-in *", "* kN-m *"}},
        {"Shear", {"*lbs *", "*kips*", "* kN *"}},
        {"Axial_Force", {"*lbs *", "*kips*", "* kN *"}},
        {"Soil_Reaction", {"* lbs/in *", "*kips/in *", "* kN/m *"}},
        {"Total_Stress", {"* lbs/in^2 *", "*kips/in^2 *", "* kN/m^2 *"}},
        {"Flexural_Bending", {"* lbs/in^2 *", "*kips/in^2 *", "* kN/m^2 *"}},
    };
    return list;
}

const std::vector<TQuantity>& PileQuantities3D() {
    // These rows are shared within the 3D list only. The 2D texts are spaced differently, "*lbs *"
    // against "* lbs *", so sharing rows between the two lists would change what is printed.
    static const TUnitsRow length = {"* in *", "* in *", "* m *"};
    static const TUnitsRow moment = {"* lbs-in *", "* kips-in *", "* kN-m *"};
    static const TUnitsRow force = {"* lbs *", "* kips*", "* kN *"};
    static const TUnitsRow reaction = {"* lbs/in *", "* kips/in *", "* kN/m *"};
    static const TUnitsRow stress = {"* lbs/in^2 *", "* kips/in^2 *", "* kN/m^2 *"};
    static const std::vector<TQuantity> list = {
        {"Deflection_x", length},        {"Deflection_y", length},
        {"Deflection_z", length},        {"Total_Deflection", length},
        {"Moment_z", moment},            {"Moment_y", moment},
        {"Total_Moment", moment},        {"Shear_y", force},
        {"Shear_z", force},              {"Total_Shear", force},
        {"Axial_Force", force},          {"Soil_Reaction_y", reaction},
        {"Soil_Reaction_z", reaction},   {"Total_Soil_Reaction", reaction},
        {"Total_Stress", stress},        {"Flexural_Bending_Z", stress},
        {"Flexural_Bending_Y", stress},
    };
    return list;
}

const std::vector<TQuantity>& PileQuantities(bool twoD) {
    return twoD ? PileQuantities2D() : PileQuantities3D();
}

// The cap quantities with underscores; the blank form replaces them.
const std::vector<TQuantity>& CapQuantities(int type) {
    static const TUnitsRow length = {"* in *", "* in *", "* m *"};
    static const TUnitsRow angle = {"* rad *", "* rad *", "* rad *"};
    static const TUnitsRow force = {"* lbs *", "* kips *", "* kN *"};
    static const TUnitsRow moment = {"* lbs-in *", "* kips-in *", "* kN-m *"};
    static const TUnitsRow slabMoment = {"* lbs-in/ft *", "* kips-in/ft *", "* kN-m/m *"};
    static const TUnitsRow slabForce = {"* lbs/ft *", "* kips/ft *", "* kN/m *"};
    static const TUnitsRow stress = {"* psi *", "* ksi *", "* kPa *"};
    // The outer position is the result type, in the same order as CapContourTypes. Type 1 with
    // index 3 is "Moment_X", in kips "* kips-in *".
    static const std::array<std::vector<TQuantity>, 4> types = {{
        {{"Displacement_X", length},
         {"Displacement_Y", length},
         {"Displacement_Z", length},
         {"Rotation_X", angle},
         {"Rotation_Y", angle},
         {"Rotation_Z", angle}},
        {{"Force_X", force},
         {"Force_Y", force},
         {"Force_Z", force},
         {"Moment_X", moment},
         {"Moment_Y", moment},
         {"Moment_Z", moment}},
        {{"Moment_yy", slabMoment},
         {"Moment_zz", slabMoment},
         {"Moment_yz", slabMoment},
         {"Force_Qxy", slabForce},
         {"Force_Qxz", slabForce}},
        {{"Sigma_yy_Top", stress},
         {"Sigma_zz_Top", stress},
         {"Sigma_yz_Top", stress},
         {"Sigma_yy_Bottom", stress},
         {"Sigma_zz_Bottom", stress},
         {"Sigma_yz_Bottom", stress}},
    }};
    // An unknown type needs something that outlives the call, as the function returns a reference;
    // this empty list also makes the callers' loops and range tests come out empty.
    static const std::vector<TQuantity> none;
    return type >= 0 && type < 4 ? types[static_cast<size_t>(type)] : none;
}

template <class List> bool Within(int index, const List& list) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // value.
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

std::string UnitsOf(const std::vector<TQuantity>& list, int index, TResultUnits units) {
    // Both the pile and the cap units pass through here, so any index outside a list gives an
    // empty text rather than a read past its end.
    if (!Within(index, list))
        return {};
    return list[static_cast<size_t>(index)].Units[static_cast<size_t>(units)];
}

} // namespace

TResultUnits ResultUnitsOf(bool siUnits, bool kipsLoad) {
    // SI wins over the kips choice: with both set the result is SI.
    if (siUnits)
        return TResultUnits::SI;
    return kipsLoad ? TResultUnits::Kips : TResultUnits::Pounds;
}

TResultUnits ModelResultUnits() {
    // Without a model there is no GroupData to ask, so the answer is pounds.
    if (!GroupData)
        return TResultUnits::Pounds;
    return ResultUnitsOf(GroupData->SIUnits(), GroupData->UseKipsLoad());
}

const std::vector<std::string>& PileContourItems(bool twoD) {
    // Copies the names out of a quantity list in its order, which keeps an item's position equal
    // to its index in PileContourUnits.
    static const auto names = [](const std::vector<TQuantity>& list) {
        std::vector<std::string> out;
        for (const TQuantity& q : list)
            out.emplace_back(q.Name);
        return out;
    };
    // Both lists are made on the first call, whichever is asked for, and later calls return
    // references to the same strings.
    static const std::vector<std::string> items2D = names(PileQuantities2D());
    static const std::vector<std::string> items3D = names(PileQuantities3D());
    return twoD ? items2D : items3D;
}

std::string PileContourUnits(bool twoD, int index, TResultUnits units) {
    return UnitsOf(PileQuantities(twoD), index, units);
}

const std::vector<std::string>& CapContourTypes() {
    static const std::vector<std::string> types = {"Displacements", "Reactions", "Slab Forces",
                                                   "Slab Stresses"};
    return types;
}

std::vector<std::string> CapContourItems(int type, bool underscores) {
    std::vector<std::string> items;
    for (const TQuantity& q : CapQuantities(type)) {
        std::string name = q.Name;
        // "Sigma_yy_Top" becomes "Sigma yy Top". Only the copy in name is changed, so the table
        // keeps its underscores.
        if (!underscores)
            std::replace(name.begin(), name.end(), '_', ' ');
        items.push_back(std::move(name));
    }
    return items;
}

std::string CapContourUnits(int type, int index, TResultUnits units) {
    return UnitsOf(CapQuantities(type), index, units);
}

int CapContourIndexForType(int type, int index) {
    // Only index 5 of type 2 is moved, to "Force_Qxz". Other indexes pass through unchecked, and
    // CapContourUnits answers with an empty text if they lie outside the list.
    return type == 2 && index == 5 ? 4 : index;
}

bool CapContourInterpolated(int type) {
    return type == 2 || type == 3;
}
