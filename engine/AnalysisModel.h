#pragma once

#include "PileModel.h"
#include "PileSoilLaws.h"
#include "soil/PileSoilProfile.h"
#include "soil/SoilProfile.h"

#include <memory>

#include <array>
#include <string>
#include <utility>
#include <vector>

using TPoint = std::array<double, 3>;
using TAxes = std::array<std::array<double, 3>, 3>;

// Components of the cap's movement and load in global axes, at the origin:
// translations X, Y, Z then rotations about X, Y, Z (forces, then moments).
// A two-dimensional model moves in X, Y and about Z only.
namespace Cap {
constexpr int X = 0;
constexpr int Y = 1;
constexpr int Z = 2;
constexpr int RX = 3;
constexpr int RY = 4;
constexpr int RZ = 5;
} // namespace Cap

// The components a model of the dimension moves in, in the order of the files.
const std::vector<int>& CapComponents(bool threeD);
// "X", "Y", "Z", "rotation X", ...
std::string CapComponentName(int component);

// One pile of the group (in a two-dimensional model one row of Count equal
// piles side by side), with its head and local axes in global coordinates.
struct TGroupPile {
    int Number = 0;
    int Count = 1;
    TPoint Head{};
    // Axes[g][c]: global component g of local axis c (x along the pile).
    TAxes Axes{};
    TPileSpec Spec;
    // The soil of the pile at the Gauss points of its elements (and its tip),
    // and at its stations; empty: linear soil from the layer moduli of the pile.
    std::shared_ptr<const TPileSoilProfile> Soil;
    std::shared_ptr<const TPileSoilProfile> StationSoil;
    TPileShaft Shaft;
    // The reduction factors for lateral loads its soil stands on (the p- and
    // y-multiplier of its first bending plane): generated, specified or 1.
    std::array<double, 2> ReductionFactors{1.0, 1.0};
};

// What a load case applies to the cap: per component either a displacement
// (or rotation) or a force (or moment), at the point Point; concentrated loads
// are their resultant at the origin, all forces.
struct TCapLoading {
    std::array<bool, 6> Displacement{};
    TVector6 Value{};
    TPoint Point{};
};

// The foundation stiffness a case asks for.
struct TStiffnessRequest {
    enum class TMethod { None, Secant, ElasticSprings };
    TMethod Method = TMethod::None;
    std::vector<double> Factors;
    bool Invert = false;       // the stiffness besides the flexibility
    bool DiagonalOnly = false; // uncoupled springs 1 / f_ii
    // Elastic springs: the axial force's effect on the lateral stiffness, and
    // the load scaled to a target deflection of one component.
    bool AxialForceEffects = false;
    bool TargetDeflection = false;
    int TargetComponent = -1;
    double TargetValue = 0.0;
    // Why the stiffness cannot be computed; empty when it can.
    std::string Refusal;
};

// An incremental analysis: the case's loading times each factor, the
// components marked constant kept at their value.
struct TPushOverRequest {
    bool Active = false;
    std::vector<double> Factors;
    std::array<bool, 6> Constant{};
};

// How the nonlinear piles and the cap are brought to equilibrium under a
// loading: the control columns of its case or combination.
struct TLoadControl {
    int GroupIterations = 100;
    int PileIterations = 100;
    // Relative to the load on the cap.
    double Equilibrium = 1e-4;
    // A length: the largest Newton correction of a pile's displacement.
    double PileDeflection = 1e-4;
    double InitialStep = 1.0;
    double MinimumStep = 1.0;
};

struct TCaseSpec {
    int Number = 0;
    std::string Name;
    bool Run = true;
    int PrintCode = 1;
    // The output report shows every this many stations along the piles.
    int PrintIncrement = 1;
    // Why the case cannot be analysed; empty when it can. A case that is only
    // switched off is analysable (combinations use it).
    std::string Refusal;
    TCapLoading Loading;
    TLoadControl Control;
    TPushOverRequest PushOver;
    TStiffnessRequest Stiffness;
};

struct TCombSpec {
    int Number = 0;
    std::string Name;
    bool Run = true;
    int PrintCode = 1;
    int PrintIncrement = 1;
    // (1-based case number, factor).
    std::vector<std::pair<int, double>> Cases;
    TLoadControl Control;
    std::string Refusal;
};

// The model as the engine analyses it, in consistent units: inches and
// pounds in English models, metres and kilonewtons in SI models.
struct TAnalysisModel {
    std::string Title;
    bool ThreeD = true;
    bool SI = false;
    std::vector<TGroupPile> Piles;
    std::vector<TCaseSpec> Cases;
    std::vector<TCombSpec> Combs;
    bool CaseEnvelopes = false;
    bool CombEnvelopes = false;
    int CaseEnvelopePrint = 1;
    int CombEnvelopePrint = 1;
    // The site the piles' soil profiles were built from (they refer to it).
    std::shared_ptr<const TSoilProfile> Soil;
    // Why no case can be analysed; empty when they can.
    std::string Refusal;
    // What the run should tell the user besides the statuses.
    std::vector<std::string> Notes;
    // The piles whose generated axial (torque) head curves the run writes,
    // one per generated set in the order of the sets; 0 names no pile.
    std::vector<int> AxialCurvePiles;
    std::vector<int> TorqueCurvePiles;
};

// The digits of a printing code: results at the cap, at the pile heads,
// along the piles.
bool PrintsCap(int code);
bool PrintsHeads(int code);
bool PrintsAlong(int code);
