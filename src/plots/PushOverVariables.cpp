/*
 * Turns the code of a plotted variable into its caption, unit factor and plot title. The lookup
 * functions choose a table by model dimension, and for pile heads also by axis system, and At
 * reads the entry, so a code is a position in a table. The entry's kind then selects the factor in
 * KindFactor and the unit text in VariableCaption, and the two must agree on what each kind means.
 * FamilyTitle works from the family stored in a pile entry, while CapTitle and HeadTitle compare
 * the code with fixed positions, so reordering a cap or head table means changing them too.
 */
#include "plots/PushOverVariables.h"

#include <array>
#include <span>

namespace {

using K = TQuantityKind;
using Fa = TPileFamily;

// Moving or inserting an entry changes the meaning of the codes that follow it. The captions of
// codes 0 to 3 and 4 to 7 differ only in the case of the axis letters. The array size must match
// the list: a shorter list still compiles and leaves blank entries at the end.
constexpr std::array<TPushOverVariable, 23> kPile3D = {{
    {"Displacement x dir (", K::Length, Fa::Movement},
    {"Deflection y dir (", K::Length, Fa::Movement},
    {"Deflection z dir (", K::Length, Fa::Movement},
    {"Total Deflection (y,z) (", K::Length, Fa::Movement},
    {"Displacement X dir (", K::Length, Fa::Movement},
    {"Deflection Y dir (", K::Length, Fa::Movement},
    {"Deflection Z dir (", K::Length, Fa::Movement},
    {"Total Deflection (Y,Z) (", K::Length, Fa::Movement},
    {"Moment z dir (", K::Moment, Fa::InternalForce},
    {"Moment y dir (", K::Moment, Fa::InternalForce},
    {"Total Moment (", K::Moment, Fa::InternalForce},
    {"Shear y dir (", K::Force, Fa::InternalForce},
    {"Shear z dir (", K::Force, Fa::InternalForce},
    {"Total Shear (", K::Force, Fa::InternalForce},
    {"Soil Reaction y dir (", K::LineLoad, Fa::InternalForce},
    {"Soil Reaction z dir (", K::LineLoad, Fa::InternalForce},
    {"Total Soil Reaction (", K::LineLoad, Fa::InternalForce},
    {"Axial Force (", K::Force, Fa::InternalForce},
    {"Total Stress (", K::Stress, Fa::Stress},
    {"Flexural Rigidity z (", K::Rigidity, Fa::Rigidity},
    {"Flexural Rigidity y (", K::Rigidity, Fa::Rigidity},
    {"Distributed Load y (", K::LineLoad, Fa::DistributedLoad},
    {"Distributed Load z (", K::LineLoad, Fa::DistributedLoad},
}};

// The entries close up compared with kPile3D, so code 4 is the z moment here but the X
// displacement there. A code has a meaning only together with the threeD flag it was chosen under.
constexpr std::array<TPushOverVariable, 11> kPile2D = {{
    {"Displacement x dir (", K::Length, Fa::Movement},
    {"Deflection y dir (", K::Length, Fa::Movement},
    {"Displacement X dir (", K::Length, Fa::Movement},
    {"Deflection Y dir (", K::Length, Fa::Movement},
    {"Moment z dir (", K::Moment, Fa::InternalForce},
    {"Shear y dir (", K::Force, Fa::InternalForce},
    {"Soil Reaction y dir (", K::LineLoad, Fa::InternalForce},
    {"Axial Force (", K::Force, Fa::InternalForce},
    {"Total Stress (", K::Stress, Fa::Stress},
    {"Flexural Rigidity z (", K::Rigidity, Fa::Rigidity},
    {"Distributed Load y (", K::LineLoad, Fa::DistributedLoad},
}};

// Movements fill codes 0 to 5 and loads 6 to 11, the boundary CapTitle relies on. Rotations have
// kind None because their caption already holds the unit, so their factor is 1.
constexpr std::array<TPushOverVariable, 12> kCap3D = {{
    {"Displacement Cap X (", K::Length},
    {"Displacement Cap Y (", K::Length},
    {"Displacement Cap Z (", K::Length},
    {"Rotation Cap X ( radian )", K::None},
    {"Rotation Cap Y ( radian )", K::None},
    {"Rotation Cap Z ( radian )", K::None},
    {"Force Cap X (", K::Force},
    {"Force Cap Y (", K::Force},
    {"Force Cap Z (", K::Force},
    {"Moment Cap X (", K::Moment},
    {"Moment Cap Y (", K::Moment},
    {"Moment Cap Z (", K::Moment},
}};

constexpr std::array<TPushOverVariable, 6> kCap2D = {{
    {"Displacement Cap X (", K::Length},
    {"Displacement Cap Y (", K::Length},
    {"Rotation Cap Z ( radian )", K::None},
    {"Force Cap X (", K::Force},
    {"Force Cap Y (", K::Force},
    {"Moment Cap Z (", K::Moment},
}};

// Codes 0 to 5 are movements, 6 to 11 forces and moments, and 12 is the stress. kHeadLocal3D keeps
// the same order and kinds, which is why HeadTitle needs no axis flag.
constexpr std::array<TPushOverVariable, 13> kHeadGlobal3D = {{
    {"Displacement X (", K::Length},
    {"Displacement Y (", K::Length},
    {"Displacement Z (", K::Length},
    {"Rotation X ( radian )", K::None},
    {"Rotation Y ( radian )", K::None},
    {"Rotation Z ( radian )", K::None},
    {"Force X (", K::Force},
    {"Force Y (", K::Force},
    {"Force Z (", K::Force},
    {"Moment X (", K::Moment},
    {"Moment Y (", K::Moment},
    {"Moment Z (", K::Moment},
    {"Stress (", K::Stress},
}};

constexpr std::array<TPushOverVariable, 13> kHeadLocal3D = {{
    {"Displacement x (", K::Length},
    {"Displacement y (", K::Length},
    {"Displacement z (", K::Length},
    {"Rotation x ( radian )", K::None},
    {"Rotation y ( radian )", K::None},
    {"Rotation z ( radian )", K::None},
    {"Axial Force (", K::Force},
    {"Shear Force y (", K::Force},
    {"Shear Force z (", K::Force},
    {"Moment x (", K::Moment},
    {"Moment y (", K::Moment},
    {"Moment z (", K::Moment},
    {"Stress (", K::Stress},
}};

constexpr std::array<TPushOverVariable, 7> kHeadGlobal2D = {{
    {"Displacement X (", K::Length},
    {"Displacement Y (", K::Length},
    {"Rotation Z ( radian )", K::None},
    {"Force X (", K::Force},
    {"Force Y (", K::Force},
    {"Moment Z (", K::Moment},
    {"Stress (", K::Stress},
}};

constexpr std::array<TPushOverVariable, 7> kHeadLocal2D = {{
    {"Displacement x (", K::Length},
    {"Displacement y (", K::Length},
    {"Rotation z ( radian )", K::None},
    {"Axial Force (", K::Force},
    {"Shear Force y (", K::Force},
    {"Moment z (", K::Moment},
    {"Stress (", K::Stress},
}};

// The increment factor at code 0 shifts the movements by one against kCap3D: Displacement Cap X is
// code 1 here and 0 there.
constexpr std::array<TPushOverVariable, 7> kHorizontal3D = {{
    {"Increment Factor", K::None},
    {"Displacement Cap X (", K::Length},
    {"Displacement Cap Y (", K::Length},
    {"Displacement Cap Z (", K::Length},
    {"Rotation Cap X ( radian )", K::None},
    {"Rotation Cap Y ( radian )", K::None},
    {"Rotation Cap Z ( radian )", K::None},
}};

constexpr std::array<TPushOverVariable, 4> kHorizontal2D = {{
    {"Increment Factor", K::None},
    {"Displacement X (", K::Length},
    {"Displacement Y (", K::Length},
    {"Rotation Z ( radian )", K::None},
}};

// The size is cast to int to keep the comparison signed, and a negative code fails before the
// table is indexed. With 23 entries, code 22 reads the last one and 23 gives a blank variable.
TPushOverVariable At(std::span<const TPushOverVariable> table, int code) {
    return code >= 0 && code < static_cast<int>(table.size()) ? table[code] : TPushOverVariable{};
}

} // namespace

TPushOverVariable PileVariable(bool threeD, int code) {
    return threeD ? At(kPile3D, code) : At(kPile2D, code);
}

TPushOverVariable CapVariable(bool threeD, int code) {
    return threeD ? At(kCap3D, code) : At(kCap2D, code);
}

TPushOverVariable HeadVariable(bool threeD, bool global, int code) {
    if (threeD)
        return global ? At(kHeadGlobal3D, code) : At(kHeadLocal3D, code);
    return global ? At(kHeadGlobal2D, code) : At(kHeadLocal2D, code);
}

TPushOverVariable HorizontalVariable(bool threeD, int code) {
    return threeD ? At(kHorizontal3D, code) : At(kHorizontal2D, code);
}

std::string FamilyTitle(TPileFamily family, bool longText) {
    const char* name = "";
    switch (family) {
    // Returns before the suffix is added, so a variable without a family gets an empty title and
    // not a bare " vs Distance".
    case Fa::None:
        return {};
    case Fa::Movement:
        name = " Pile Movement";
        break;
    case Fa::InternalForce:
        name = " Pile Internal Force";
        break;
    case Fa::Stress:
        name = " Pile Stress";
        break;
    case Fa::Rigidity:
        name = " Pile Rigidity";
        break;
    case Fa::DistributedLoad:
        name = " Pile Distributed Load";
        break;
    }
    return std::string(name) + (longText ? " vs Distance" : "");
}

// In 3-D, code 5 (Rotation Cap Z) is still a movement and code 6 (Force Cap X) is the first force;
// moments count as forces.
std::string CapTitle(bool threeD, int code) {
    return code >= (threeD ? 6 : 3) ? " Cap Force" : " Cap Movement";
}

std::string HeadTitle(bool threeD, int code) {
    const int forces = threeD ? 6 : 3, stress = threeD ? 12 : 6;
    // Stress is tested first because its code also lies above the force boundary.
    if (code >= stress)
        return " Pile Head Stress";
    return code >= forces ? " Pile Head Force" : " Pile Head Movement";
}

// Compound factors are built from the force and length factors. With Length 2 and Force 3, a
// moment gets 6, a line load 1.5, a stress 0.75 and a rigidity 12. Length is a divisor and must
// not be 0; Depth is not read.
double KindFactor(TQuantityKind kind, const TDisplayFactors& f) {
    switch (kind) {
    case K::None:
        return 1.0;
    case K::Length:
        return f.Length;
    case K::Force:
        return f.Force;
    case K::Moment:
        return f.Force * f.Length;
    case K::LineLoad:
        return f.Force / f.Length;
    case K::Stress:
        return f.Force / f.Length / f.Length;
    case K::Rigidity:
        return f.Force * f.Length * f.Length;
    }
    return 1.0;
}

std::string VariableCaption(const TPushOverVariable& v, const std::string& L, const std::string& F) {
    std::string caption = v.Caption;
    switch (v.Kind) {
    // The caption is already complete, and a blank variable's caption stays empty.
    case K::None:
        break;
    case K::Length:
        caption += L + ")";
        break;
    case K::Force:
        caption += F + ")";
        break;
    case K::Moment:
        caption += F + "-" + L + ")";
        break;
    case K::LineLoad:
        caption += F + "/" + L + ")";
        break;
    case K::Stress:
        caption += F + "/" + L + "^2)";
        break;
    case K::Rigidity:
        caption += F + "-" + L + "^2)";
        break;
    }
    return caption;
}
