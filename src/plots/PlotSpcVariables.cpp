/*
 * Holds the captions, quantity kinds and titles of the special plots' variables and looks them up
 * by code. Each public function picks the table of the model's dimension, and the shared bounds
 * check in At turns a code outside it into a null pointer, which becomes an empty result. The
 * tables run parallel to the window's lists in PlotSpcRequest.cpp, so an entry added, removed or
 * moved in one must be changed in the other.
 */
#include "plots/PlotSpcVariables.h"

#include <array>
#include <span>

namespace {

using K = TQuantityKind;

// Keeps the axis variable and the plot title in one row, so that one code cannot pair a caption
// with another variable's title.
struct TNamedVariable {
    TPushOverVariable Variable;
    const char* Title;
};

// The row number is the full-list code: 17 is the axial force here and in the window's list.
// Captions with a unit kind end in an open bracket, leaving room for the unit; the two ratios have
// kind None and a finished caption.
constexpr std::array<TNamedVariable, 25> kPile3D = {{
    {{"Displacement x dir (", K::Length}, "Displacement x dir vs Distance"},
    {{"Deflection y dir (", K::Length}, "Deflection y dir vs Distance"},
    {{"Deflection z dir (", K::Length}, "Deflection z dir vs Distance"},
    {{"Total Deflection (y,z) (", K::Length}, "Total Deflection (y,z) vs Distance"},
    {{"Displacement X dir (", K::Length}, "Displacement X dir vs Distance"},
    {{"Deflection Y dir (", K::Length}, "Deflection Y dir vs Distance"},
    {{"Deflection Z dir (", K::Length}, "Deflection Z dir vs Distance"},
    {{"Total Deflection (Y,Z) (", K::Length}, "Total Deflection (Y,Z) vs Distance"},
    {{"Moment z dir (", K::Moment}, "Moment z dir vs Distance"},
    {{"Moment y dir (", K::Moment}, "Moment y dir vs Distance"},
    {{"Total Moment (", K::Moment}, "Total Moment vs Distance"},
    {{"Shear y dir (", K::Force}, "Shear y dir vs Distance"},
    {{"Shear z dir (", K::Force}, "Shear z dir vs Distance"},
    {{"Total Shear (", K::Force}, "Total Shear vs Distance"},
    {{"Soil Reaction y dir (", K::LineLoad}, "Soil Reaction y dir vs Distance"},
    {{"Soil Reaction z dir (", K::LineLoad}, "Soil Reaction z dir vs Distance"},
    {{"Total Soil Reaction (", K::LineLoad}, "Total Soil Reaction vs Distance"},
    {{"Axial Force (", K::Force}, "Axial Force vs Distance"},
    {{"Total Stress (", K::Stress}, "Total Stress vs Distance"},
    {{"Flexural Rigidity z (", K::Rigidity}, "Flexural Rigidity z vs Distance"},
    {{"Flexural Rigidity y (", K::Rigidity}, "Flexural Rigidity y vs Distance"},
    {{"Distributed Load y (", K::LineLoad}, "Distributed Load y vs Distance"},
    {{"Distributed Load z (", K::LineLoad}, "Distributed Load z vs Distance"},
    {{"Demand/Capacity ratio Bending", K::None}, "Demand/Capacity ratio Bending vs Distance"},
    {{"Demand/Capacity ratio Shear", K::None}, "Demand/Capacity ratio Shear vs Distance"},
}};

// The global movements read "X" and "Y" as their list entries do; the
// distributed load of a plane model has no z.
constexpr std::array<TNamedVariable, 11> kPile2D = {{
    {{"Displacement x (", K::Length}, "Displacement x vs Distance"},
    {{"Deflection y (", K::Length}, "Deflection y vs Distance"},
    {{"Displacement X (", K::Length}, "Displacement X vs Distance"},
    {{"Deflection Y (", K::Length}, "Deflection Y vs Distance"},
    {{"Total Moment (", K::Moment}, "Moment vs Distance"},
    {{"Shear (", K::Force}, "Shear vs Distance"},
    {{"Total Soil Reaction (", K::LineLoad}, "Soil Reaction vs Distance"},
    {{"Axial Force (", K::Force}, "Axial Force vs Distance"},
    {{"Total Stress (", K::Stress}, "Stress vs Distance"},
    {{"Flexural Rigidity (", K::Rigidity}, "Flexural Rigidity vs Distance"},
    {{"Distributed Load (", K::LineLoad}, "Distributed Load vs Distance"},
}};

// The position means different things by dimension: 2 is "Force Z" here but "Moment Z" in the
// plane table, so the position and the threeD flag must come from the same model.
constexpr std::array<TPushOverVariable, 6> kForce3D = {{
    {"Force X (", K::Force},
    {"Force Y (", K::Force},
    {"Force Z (", K::Force},
    {"Moment X (", K::Moment},
    {"Moment Y (", K::Moment},
    {"Moment Z (", K::Moment},
}};

constexpr std::array<TPushOverVariable, 3> kForce2D = {{
    {"Force X (", K::Force},
    {"Force Y (", K::Force},
    {"Moment Z (", K::Moment},
}};

// Rotations write their unit into the caption and have kind None, unlike the displacements, whose
// bracket is left open.
constexpr std::array<TPushOverVariable, 6> kMovement3D = {{
    {"Displacement X (", K::Length},
    {"Displacement Y (", K::Length},
    {"Displacement Z (", K::Length},
    {"Rotation X ( radian )", K::None},
    {"Rotation Y ( radian )", K::None},
    {"Rotation Z ( radian )", K::None},
}};

constexpr std::array<TPushOverVariable, 3> kMovement2D = {{
    {"Displacement X (", K::Length},
    {"Displacement Y (", K::Length},
    {"Rotation Z ( radian )", K::None},
}};

// Callers name T outright, because it cannot be deduced when a std::array is passed for the span.
// The pointer refers to a table of static lifetime, so it stays valid after the return.
template <class T> const T* At(std::span<const T> table, int code) {
    return code >= 0 && code < static_cast<int>(table.size()) ? &table[code] : nullptr;
}

// The two tables differ in length, so the dimension also decides which codes exist: 11 to 24 are
// found in 3-D and give null in a plane model.
const TNamedVariable* Pile(bool threeD, int code) {
    return threeD ? At<TNamedVariable>(kPile3D, code) : At<TNamedVariable>(kPile2D, code);
}

// Returns a copy, and a default variable for null, so callers of the cap functions need no null
// test.
TPushOverVariable Of(const TPushOverVariable* v) {
    return v ? *v : TPushOverVariable{};
}

} // namespace

// Does not go through Of, as the variable sits inside a row with its title.
TPushOverVariable SpecialPileVariable(bool threeD, int code) {
    const TNamedVariable* v = Pile(threeD, code);
    return v ? v->Variable : TPushOverVariable{};
}

TPushOverVariable SpecialCapForce(bool threeD, int code) {
    return Of(threeD ? At<TPushOverVariable>(kForce3D, code) : At<TPushOverVariable>(kForce2D, code));
}

TPushOverVariable SpecialCapMovement(bool threeD, int code) {
    return Of(threeD ? At<TPushOverVariable>(kMovement3D, code)
                     : At<TPushOverVariable>(kMovement2D, code));
}

// The title has no unit and no open bracket, so it can be shown as it stands.
std::string SpecialPileTitle(bool threeD, int code) {
    const TNamedVariable* v = Pile(threeD, code);
    return v ? v->Title : std::string();
}
