// Newton-Raphson on the beam-column's tangent, load step by load step, and
// the tangent at the head that the cap uses.

#include "BeamColumn.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative to the largest displacement, a change that is rounding only.
constexpr double kRounding = 1e-12;
// The halvings of a Newton step that does not lower the out-of-balance force.
constexpr int kLineSearchCuts = 6;

constexpr char kSingular[] = "the tangent stiffness of the pile is singular (buckling under "
                             "its axial force, or no support left in the soil)";

double Largest(const std::vector<double>& v, const std::vector<int>& dofs) {
    double m = 0.0;
    for (int d : dofs)
        m = std::max(m, std::abs(v[d]));
    return m;
}

// The conditions a fraction t of the way from those applied to the new ones.
THeadConditions Between(const THeadConditions& from, const THeadConditions& to, double t) {
    THeadConditions mid = to;
    for (size_t d = 0; d < mid.size(); ++d) {
        mid[d].Value = from[d].Value + t * (to[d].Value - from[d].Value);
        mid[d].Target = from[d].Target + t * (to[d].Target - from[d].Target);
    }
    return mid;
}

} // namespace

std::vector<std::pair<int, double>> TBeamColumn::HeldDofs(const THeadConditions& head) const {
    std::vector<std::pair<int, double>> held;
    const bool torsion = TorsionCarried();
    for (int d = 0; d < NodeDofs(); ++d)
        if (head[d].Given && (d != PileDof::Twist || torsion))
            held.emplace_back(d, head[d].Value);
    const int tip = fSpec.Elements;
    // A column held by its head's curve has no unknowns of its own below it.
    if (AxialByHead())
        for (int node = 1; node <= tip; ++node)
            held.emplace_back(Dof(node, PileDof::Axial), 0.0);
    else if (!fSpec.Tip)
        held.emplace_back(Dof(tip, PileDof::Axial), 0.0);
    if (fSpec.ThreeD) {
        if (!torsion)
            for (int node = 0; node <= tip; ++node)
                held.emplace_back(Dof(node, PileDof::Twist), 0.0);
        else if (TorsionByHead())
            for (int node = 1; node <= tip; ++node)
                held.emplace_back(Dof(node, PileDof::Twist), 0.0);
        else if (!fSpec.BaseTorsion)
            held.emplace_back(Dof(tip, PileDof::Twist), 0.0);
    }
    return held;
}

// The right side at a state: the head's forces and springs less the internal
// forces.
void TBeamColumn::Residual(const std::vector<double>& state, const THeadConditions& head,
                           const std::vector<double>& force, std::vector<double>& r) const {
    r.resize(state.size());
    for (size_t i = 0; i < state.size(); ++i)
        r[i] = -force[i];
    for (int d = 0; d < NodeDofs(); ++d)
        if (!head[d].Given)
            r[d] += head[d].Value - head[d].Spring * (state[d] - head[d].Target);
}

bool TBeamColumn::FactorStiffness(const THeadConditions& head,
                                  const std::vector<std::pair<int, double>>& held,
                                  const std::vector<char>& isHeld, std::vector<double>& r,
                                  TAssembly& k, std::vector<double>& force,
                                  std::string& cause) const {
    const int size = static_cast<int>(fState.size());
    const int band = 2 * NodeDofs() - 1;
    for (bool secant : {false, true}) {
        if (secant) {
            k.Reset(true);
            if (!Assemble(fState, force, &k, cause))
                return false;
            Residual(fState, head, force, r);
        }
        for (int d = 0; d < NodeDofs(); ++d)
            if (!head[d].Given)
                k.Matrix.Add(d, d, head[d].Spring);
        // Held unknowns move to their values; the others take the
        // difference into account before the rows are cleared.
        for (const auto& [d, v] : held) {
            const double delta = v - fState[d];
            for (int i = std::max(0, d - band); i <= std::min(size - 1, d + band); ++i)
                if (!isHeld[i])
                    r[i] -= k.Matrix.At(i, d) * delta;
        }
        for (const auto& [d, v] : held) {
            for (int i = std::max(0, d - band); i <= std::min(size - 1, d + band); ++i)
                k.Matrix.Add(i, d, i == d ? 1.0 - k.Matrix.At(d, d) : -k.Matrix.At(i, d));
            r[d] = v - fState[d];
        }
        if (k.Matrix.Factor())
            return true;
    }
    cause = kSingular;
    return false;
}

// A full Newton step on curves that flatten out can overshoot onto their
// plateaus: the step is halved until it lowers the out-of-balance force, and
// taken whole when no halving does. The whole step, the one nearly always
// taken, is assembled with its tangent, so that the next iteration starts
// from it (assembled says so).
double TBeamColumn::StepLength(const THeadConditions& head, const std::vector<int>& free,
                               double outOfBalance, const std::vector<double>& delta,
                               TWorkspace& work, bool& assembled) const {
    assembled = false;
    if (!(outOfBalance > 0))
        return 1.0;
    std::vector<double>& trial = work.Trial;
    std::vector<double>& force = work.TrialForce;
    std::vector<double>& r = work.TrialResidual;
    std::string cause;
    double step = 1.0;
    for (int cut = 0; cut < kLineSearchCuts; ++cut, step *= 0.5) {
        trial = fState;
        for (size_t i = 0; i < trial.size(); ++i)
            trial[i] += step * delta[i];
        TAssembly* tangent = cut == 0 ? &work.Stiffness : nullptr;
        if (tangent)
            tangent->Reset(false);
        if (!Assemble(trial, force, tangent, cause))
            continue;
        Residual(trial, head, force, r);
        if (Largest(r, free) < outOfBalance) {
            if (cut == 0) {
                std::swap(work.Force, work.TrialForce);
                assembled = true;
            }
            return step;
        }
    }
    return 1.0;
}

bool TBeamColumn::Iterate(const THeadConditions& head, const TSolveControl& control,
                          int& iterations, std::string& cause) {
    const int size = static_cast<int>(fState.size());
    const auto held = HeldDofs(head);
    std::vector<char> isHeld(fState.size(), 0);
    for (const auto& [d, v] : held)
        isHeld[d] = 1;
    std::vector<int> free, moves;
    for (int i = 0; i < size; ++i) {
        const int kind = i % NodeDofs();
        if (!isHeld[i])
            free.push_back(i);
        if (kind == PileDof::Axial || kind == PileDof::DeflectionY || kind == PileDof::DeflectionZ)
            moves.push_back(i);
    }
    const int maxIterations = std::max(1, control.MaxIterations);
    double lastChange = INFINITY;
    TWorkspace work(*this);
    TAssembly& k = work.Stiffness;
    std::vector<double>& force = work.Force;
    std::vector<double>& r = work.Residual;
    bool assembled = false;
    for (int it = 0; it <= maxIterations; ++it) {
        // A converged state is one every law can still follow.
        if (it > 0 && lastChange <= control.DeflectionTolerance)
            return assembled || Assemble(fState, force, nullptr, cause);
        // A change at the rounding of the state itself: the out-of-balance
        // left is the rounding of the forces, which no iteration removes.
        if (it > 1 && lastChange <= kRounding * Largest(fState, moves))
            return assembled || Assemble(fState, force, nullptr, cause);
        if (it == maxIterations)
            break;
        if (!assembled) {
            k.Reset(false);
            if (!Assemble(fState, force, &k, cause))
                return false;
        }
        assembled = false;
        Residual(fState, head, force, r);
        ++iterations;
        const double outOfBalance = Largest(r, free);
        const bool inPlace = std::ranges::all_of(
            held, [&](const auto& h) { return std::abs(h.second - fState[h.first]) <= 1e-300; });
        if (!FactorStiffness(head, held, isHeld, r, k, force, cause))
            return false;
        k.Matrix.Solve(r);
        // The Newton correction itself, not a shortened step, says how far
        // the state is from equilibrium.
        lastChange = Largest(r, moves);
        if (!std::isfinite(lastChange)) {
            cause = kSingular;
            return false;
        }
        // A correction within the tolerance ends the iterations whole.
        const double step = inPlace && lastChange > control.DeflectionTolerance
                                ? StepLength(head, free, outOfBalance, r, work, assembled)
                                : 1.0;
        for (int i = 0; i < size; ++i)
            fState[i] += step * r[i];
    }
    cause = "the pile did not reach equilibrium within " + IntToText(maxIterations) +
            " iterations";
    return false;
}

TSolveOutcome TBeamColumn::Solve(const THeadConditions& head, const TSolveControl& control) {
    TSolveOutcome outcome;
    const double initial = control.InitialStep > 0 ? std::min(1.0, control.InitialStep) : 1.0;
    const double minimum =
        control.MinimumStep > 0 ? std::min(initial, control.MinimumStep) : initial;
    const THeadConditions from = fApplied;
    std::vector<double> saved = fState;
    double done = 0.0;
    double step = initial;
    while (done < 1.0 - 1e-12) {
        const double next = std::min(1.0, done + step);
        std::string cause;
        if (Iterate(Between(from, head, next), control, outcome.Iterations, cause)) {
            done = next;
            saved = fState;
            step = std::min(initial, 2.0 * step);
            continue;
        }
        fState = saved;
        outcome.Cause = cause;
        if (0.5 * step < minimum * (1.0 - 1e-9))
            break;
        step *= 0.5;
    }
    fApplied = Between(from, head, done);
    outcome.Fraction = done;
    outcome.Status = done >= 1.0 - 1e-12 ? 1 : done > 0 ? 2 : 0;
    if (outcome.Status == 1)
        outcome.Cause.clear();
    return outcome;
}

std::array<std::array<double, 6>, 6> TBeamColumn::HeadTangent() const {
    std::array<std::array<double, 6>, 6> tangent{};
    const int size = static_cast<int>(fState.size());
    const int band = 2 * NodeDofs() - 1;
    THeadConditions head{};
    for (THeadDof& d : head)
        d.Given = true;
    const auto held = HeldDofs(head);
    TAssembly k(Nodes(), NodeDofs());
    std::vector<double> force;
    std::string cause;
    Assemble(fState, force, &k, cause);
    const TPileMatrix full = k.Matrix;
    std::vector<char> isHeld(fState.size(), 0);
    for (const auto& [d, v] : held)
        isHeld[d] = 1;
    for (const auto& [d, v] : held)
        for (int i = std::max(0, d - band); i <= std::min(size - 1, d + band); ++i)
            k.Matrix.Add(i, d, i == d ? 1.0 - k.Matrix.At(d, d) : -k.Matrix.At(i, d));
    if (!k.Matrix.Factor())
        return tangent;
    std::vector<double> x(fState.size());
    for (const auto& [j, v] : held) {
        if (j >= NodeDofs())
            continue;
        std::ranges::fill(x, 0.0);
        for (int i = std::max(0, j - band); i <= std::min(size - 1, j + band); ++i)
            if (!isHeld[i])
                x[i] = -full.At(i, j);
        x[j] = 1.0;
        k.Matrix.Solve(x);
        for (const auto& [h, w] : held) {
            if (h >= NodeDofs())
                continue;
            double f = 0.0;
            for (int i = std::max(0, h - band); i <= std::min(size - 1, h + band); ++i)
                f += full.At(h, i) * x[i];
            tangent[h][j] = f;
        }
    }
    return tangent;
}

TPlaneValues TBeamColumn::Plane(int plane) const {
    TPlaneValues values;
    const int wDof = plane == 0 ? PileDof::DeflectionY : PileDof::DeflectionZ;
    const auto& laws = plane == 0 ? fSpec.BendingY : fSpec.BendingZ;
    const int n = fSpec.Elements;
    const double h = Step();
    for (int node = 0; node <= n; ++node) {
        values.Deflection.push_back(Value(node, wDof));
        values.Slope.push_back(Value(node, wDof + 1));
    }
    values.Moment.assign(n + 1, 0.0);
    values.Shear.assign(n + 1, 0.0);
    values.Stiffness.assign(n + 1, 0.0);
    for (int e = 0; e < n; ++e) {
        std::array<double, 4> f;
        std::string cause;
        PlaneElement(plane, e, fState, f, nullptr, false, cause);
        values.Shear[e] = f[0];
        values.Moment[e] = f[1];
    }
    // The secant EI at each node, from the curvature at the end of the
    // element below it (above it at the tip).
    for (int node = 0; node <= n; ++node) {
        const int e = std::min(node, n - 1);
        const double xi = node == n ? 1.0 : 0.0;
        const double k0 = (12 * xi - 6) / (h * h), k1 = (6 * xi - 4) / h;
        const double k2 = (6 - 12 * xi) / (h * h), k3 = (6 * xi - 2) / h;
        const double curvature = k0 * Value(e, wDof) + k1 * Value(e, wDof + 1) +
                                 k2 * Value(e + 1, wDof) + k3 * Value(e + 1, wDof + 1);
        TBendingValue at, zero;
        const double axial = AxialForce(e);
        laws[e]->Evaluate(0.0, axial, zero);
        const bool bent = std::abs(curvature) > 1e-14 && laws[e]->Evaluate(curvature, axial, at);
        values.Stiffness[node] = bent ? at.Moment / curvature : zero.Tangent;
    }
    return values;
}
