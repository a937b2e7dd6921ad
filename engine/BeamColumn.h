#pragma once

#include "PileMatrix.h"
#include "BendingLaw.h"
#include "soil/SoilCurve.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A load-transfer law at one point: resistance and its slope at a
// displacement (force per length for the soil along the pile, force for the
// tip). An empty law is no resistance.
using TPointLaw = std::function<TCurveValue(double)>;

// The unknowns of a node, in this order: axial displacement, deflection and
// slope in the y plane, deflection and slope in the z plane, twist. A
// two-dimensional pile has the first three only.
namespace PileDof {
constexpr int Axial = 0;
constexpr int DeflectionY = 1;
constexpr int SlopeY = 2;
constexpr int DeflectionZ = 3;
constexpr int SlopeZ = 4;
constexpr int Twist = 5;
} // namespace PileDof

// One pile as a nonlinear beam-column: Euler-Bernoulli elements (cubic
// Hermite in each bending plane, linear axially and in torsion) of equal
// length, with the soil's laws at the two Gauss points of every element.
// Slopes are the plane's own (dw/ds, s down the pile from the head).
struct TBeamColumnSpec {
    bool ThreeD = false;
    double Length = 0.0;
    int Elements = 0;
    // Per element.
    std::vector<double> EA;
    std::vector<double> GJ; // a pile with an element of GJ = 0 carries no torque
    std::vector<std::shared_ptr<const TBendingLaw>> BendingY; // deflection in y
    std::vector<std::shared_ptr<const TBendingLaw>> BendingZ; // deflection in z
    // Per Gauss point, 2 per element from the head down (empty: no soil):
    // lateral resistance per length in y and z, side friction per length
    // (axial) and torque per length.
    std::vector<TPointLaw> LateralY;
    std::vector<TPointLaw> LateralZ;
    std::vector<TPointLaw> Side;
    std::vector<TPointLaw> Torsion;
    // The tip's axial force and base torque; empty: the tip is held.
    TPointLaw Tip;
    TPointLaw BaseTorsion;
    // The user's load-displacement (and, in 3-D, torque-rotation) curve of
    // the head, in place of the column's soil: the column then moves as one
    // with its head and carries the head's force to its tip undiminished.
    TPointLaw AxialHead;
    TPointLaw TorsionHead;
};

// What holds one unknown of the head: a force (moment) applied, or a given
// displacement (slope); either may be joined to a spring towards a given
// position (the rotational spring between a pile head and its cap). Forces
// and given values are scaled by the load fraction.
struct THeadDof {
    bool Given = false;
    double Value = 0.0;
    double Spring = 0.0;
    double Target = 0.0;
};
using THeadConditions = std::array<THeadDof, 6>;

// How the load is applied: in steps from the initial increment, a step that
// does not converge halved down to the minimum increment; each step iterated
// until the largest Newton correction of a displacement is within the pile's
// deflection tolerance (the equilibrium tolerance is the group's).
struct TSolveControl {
    int MaxIterations = 100;
    double DeflectionTolerance = 1e-4;
    double InitialStep = 1.0;
    double MinimumStep = 1.0;
};

struct TSolveOutcome {
    // 1 the whole load, 2 part of it (Fraction), 0 not even the first step.
    int Status = 0;
    double Fraction = 0.0;
    // Why the load stopped short: the cause of the last failed step.
    std::string Cause;
    int Iterations = 0;
};

// Per node, the values along the pile of one bending plane.
struct TPlaneValues {
    std::vector<double> Deflection;
    std::vector<double> Slope;
    std::vector<double> Moment; // what the part above applies to the part below
    std::vector<double> Shear;
    std::vector<double> Stiffness; // secant EI at the node
};

class TBeamColumn {
public:
    explicit TBeamColumn(TBeamColumnSpec spec);

    const TBeamColumnSpec& Spec() const { return fSpec; }
    int NodeDofs() const { return fSpec.ThreeD ? 6 : 3; }
    int Nodes() const { return fSpec.Elements + 1; }
    double Step() const { return fSpec.Length / fSpec.Elements; }

    // Applies the head conditions from the present state (zero at first) in
    // load steps; the state is that of the last converged fraction.
    TSolveOutcome Solve(const THeadConditions& head, const TSolveControl& control);

    const std::vector<double>& State() const { return fState; }
    double Value(int node, int dof) const { return fState[node * NodeDofs() + dof]; }
    // What acts on the pile at its head (the cap's forces), per head unknown.
    std::array<double, 6> HeadForces() const;
    // The tangent stiffness of the pile at its head over the head unknowns,
    // in the present state, without head springs; zero rows and columns for
    // the unknowns of a two-dimensional pile and a pile without torsion.
    std::array<std::array<double, 6>, 6> HeadTangent() const;
    // The compression (positive) of each element.
    double AxialForce(int element) const { return AxialForce(fState, element); }
    // The axial displacement of a node (that of the head along a column
    // held by its head's curve).
    double AxialDisplacement(int node) const {
        return Value(AxialByHead() ? 0 : node, PileDof::Axial);
    }

    TPlaneValues Plane(int plane) const;

private:
    // The stiffness being assembled: the tangent, or the secant of every
    // law (what Newton falls back on where the tangent is not positive).
    struct TAssembly {
        TAssembly(int nodes, int nodeDofs, bool secant = false)
            : Matrix(nodes, nodeDofs), Secant(secant) {}
        // Zero again, for the tangent or the secant.
        void Reset(bool secant) {
            Matrix.Clear();
            Secant = secant;
        }
        TPileMatrix Matrix;
        bool Secant;
    };
    // What one load step's iterations reuse instead of allocating anew.
    struct TWorkspace {
        explicit TWorkspace(const TBeamColumn& pile)
            : Stiffness(pile.Nodes(), pile.NodeDofs()) {}
        TAssembly Stiffness;
        std::vector<double> Force, Residual, Trial, TrialForce, TrialResidual;
    };
    using TElementMatrix = std::array<std::array<double, 4>, 4>;
    double AxialForce(const std::vector<double>& u, int element) const;
    // The end forces (w1, phi1, w2, phi2) of an element in a bending plane
    // and, when asked, its tangent (the lower triangle); False with the
    // cause past a law's end.
    bool PlaneElement(int plane, int element, const std::vector<double>& u,
                      std::array<double, 4>& f, TElementMatrix* k, bool secant,
                      std::string& cause) const;
    // Internal forces and, when asked, the tangent, at the state; False with
    // the cause when a law is past its end.
    bool Assemble(const std::vector<double>& state, std::vector<double>& force,
                  TAssembly* tangent, std::string& cause) const;
    void AssemblePlane(int plane, const std::vector<double>& u, std::vector<double>& force,
                       TAssembly* tangent, std::string& cause, bool& ok) const;
    void AssembleColumn(int dof, const std::vector<double>& u, std::vector<double>& force,
                        TAssembly* tangent) const;
    bool Iterate(const THeadConditions& head, const TSolveControl& control, int& iterations,
                 std::string& cause);
    void Residual(const std::vector<double>& state, const THeadConditions& head,
                  const std::vector<double>& force, std::vector<double>& r) const;
    double StepLength(const THeadConditions& head, const std::vector<int>& free,
                      double outOfBalance, const std::vector<double>& delta,
                      TWorkspace& work, bool& assembled) const;
    // Factors the tangent k of the state with the held unknowns cleared and
    // moves the right side r to the held values; where the tangent is not
    // positive definite, k and r become the secant's. False when neither is.
    bool FactorStiffness(const THeadConditions& head,
                         const std::vector<std::pair<int, double>>& held,
                         const std::vector<char>& isHeld, std::vector<double>& r, TAssembly& k,
                         std::vector<double>& force, std::string& cause) const;
    // The unknowns held at a value: those the head gives, the tip's when it
    // is held, the twist of a pile without torsion.
    std::vector<std::pair<int, double>> HeldDofs(const THeadConditions& head) const;
    bool TorsionCarried() const;
    bool AxialByHead() const { return static_cast<bool>(fSpec.AxialHead); }
    bool TorsionByHead() const { return fSpec.ThreeD && static_cast<bool>(fSpec.TorsionHead); }
    int Dof(int node, int dof) const { return node * NodeDofs() + dof; }

    TBeamColumnSpec fSpec;
    // What every element shares, being of one length: the shapes and the
    // curvatures of its unknowns at its two Gauss points, its geometric
    // stiffness per unit compression.
    std::array<std::array<double, 4>, 2> fShapes{};
    std::array<std::array<double, 4>, 2> fCurvatures{};
    TElementMatrix fGeometric{};
    std::vector<double> fState;
    // The head conditions the state was reached under, fully applied.
    THeadConditions fApplied{};
};
