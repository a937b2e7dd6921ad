/*
 * Finds how a rigid cap on nonlinear piles responds to a loading, by applying growing fractions of
 * it and balancing the cap at each one. Build must succeed before Solve, which copies the piles at
 * rest in fRest into the working set fPiles. For each fraction Equilibrate corrects the cap's
 * movement at the loading's point, while MovePiles carries it to the pile heads and sums their
 * forces and stiffness at the origin. The piles hold their own deformed state, so fPiles and the
 * cap's movement are saved and restored together. Fill turns the last converged state into the
 * response.
 */
#include "NonlinearGroup.h"

#include "CapTransforms.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// The piles' own iterations may halve their steps this far within one
// iteration of the cap.
constexpr double kPileMinimumStep = 1.0 / 64.0;

// Takes a movement of the cap at the origin first to the pile's head, then into the pile's local
// axes. By virtual work the transpose brings head forces back to the origin.
TMatrix6 PileToCap(const TGroupPile& pile) {
    return Multiply(Transposed(AxesTransform(pile.Axes)), Offset(pile.Head));
}

bool IsMoment(int component) {
    return component >= Cap::RX;
}

} // namespace

// The model is held by reference and each pile points into its list of piles, so the model must
// outlive the group and that list must stay unchanged.
TNonlinearGroup::TNonlinearGroup(const TAnalysisModel& model) : fModel(model) {
    double lever = 0.0;
    for (const TGroupPile& pile : model.Piles) {
        fRest.emplace_back(pile);
        lever = std::max(lever, std::hypot(pile.Head[0], pile.Head[1], pile.Head[2]));
        // A pile without increments is passed over to avoid a division by zero; Build reports it.
        if (pile.Spec.Increments > 0)
            fLever = std::min(fLever, pile.Spec.Length / pile.Spec.Increments);
    }
    if (lever > 0)
        fLever = lever;
    else if (fLever > 1e299)
        fLever = 1.0;
}

std::optional<std::string> TNonlinearGroup::Build() {
    for (TNonlinearPile& pile : fRest)
        if (auto failure = pile.Build())
            return "pile " + IntToText(pile.Pile().Number) + " cannot be analysed: " + *failure;
    return std::nullopt;
}

bool TNonlinearGroup::MovePiles(const TVector6& u, const TSolveControl& control, TEquilibrium& at,
                                std::string& cause) {
    // The sums start from zero at each call, while the piles start from where the last call left
    // them. After a failure some piles have moved and others not, so the caller must restore them
    // all.
    at = {};
    for (TNonlinearPile& pile : fPiles) {
        const TMatrix6 a = PileToCap(pile.Pile());
        const TSolveOutcome outcome = pile.MoveTo(Multiply(a, u), control);
        if (outcome.Status != 1) {
            cause = "pile " + IntToText(pile.Pile().Number) + ": " + outcome.Cause;
            return false;
        }
        // One pile is solved for Count equal ones, so its force and stiffness enter the sums that
        // many times.
        const double count = pile.Pile().Count;
        const TVector6 f = Multiply(Transposed(a), pile.HeadForces());
        const TMatrix6 k = Multiply(Transposed(a), Multiply(pile.HeadStiffness(), a));
        for (int i = 0; i < 6; ++i) {
            at.Force[i] += count * f[i];
            for (int j = 0; j < 6; ++j)
                at.Stiffness[i][j] += count * k[i][j];
        }
    }
    return true;
}

bool TNonlinearGroup::Equilibrate(const TCapLoading& loading, double fraction,
                                  const TLoadControl& control, TVector6& up, std::string& cause) {
    const std::vector<int>& components = CapComponents(fModel.ThreeD);
    // The equations at the loading's point P, where u_O = B u_P.
    const TMatrix6 b = Offset({-loading.Point[0], -loading.Point[1], -loading.Point[2]});
    // Prescribed components are set once and stay fixed through the iterations; only the free ones
    // are solved for. With none free, the first successful move of the piles already counts as
    // balanced.
    std::vector<int> free;
    for (int c : components) {
        if (loading.Displacement[c])
            up[c] = fraction * loading.Value[c];
        else
            free.push_back(c);
    }
    TSolveControl pileControl;
    pileControl.MaxIterations = control.PileIterations;
    pileControl.DeflectionTolerance = control.PileDeflection;
    pileControl.InitialStep = 1.0;
    pileControl.MinimumStep = kPileMinimumStep;
    // The last pass only checks the balance: a limit of 10 gives up to 11 evaluations and 10
    // corrections.
    for (int iteration = 0; iteration <= control.GroupIterations; ++iteration) {
        if (fStop && fStop()) {
            fStopped = true;
            cause = "the run was stopped";
            return false;
        }
        TEquilibrium at;
        if (!MovePiles(Multiply(b, up), pileControl, at, cause))
            return false;
        const TVector6 fp = Multiply(Transposed(b), at.Force);
        // Forces and moments each against the largest of their kind, a
        // moment at least that of the largest force at the farthest pile
        // head (at an element's length when every head is at the origin).
        double forces = 0.0, moments = 0.0;
        for (int c : components) {
            const double size = std::max(std::abs(fp[c]), std::abs(fraction * loading.Value[c]));
            (IsMoment(c) ? moments : forces) = std::max(IsMoment(c) ? moments : forces, size);
        }
        // With a largest force of 100 and a lever of 50 the moment scale is at least 5000, so a
        // tolerance of 0.001 accepts a moment residual of 5 even where no moment is applied.
        moments = std::max(moments, forces * fLever);
        TVector6 r{};
        bool balanced = true;
        for (int c : free) {
            r[c] = fraction * loading.Value[c] - fp[c];
            const double scale = IsMoment(c) ? moments : forces;
            // The comparison is strict, so an unloaded cap with zero residual and zero scale
            // passes.
            if (std::abs(r[c]) > control.Equilibrium * scale)
                balanced = false;
        }
        if (balanced)
            return true;
        if (iteration == control.GroupIterations)
            break;
        const TMatrix6 kp = Multiply(Transposed(b), Multiply(at.Stiffness, b));
        int singular = -1;
        // On success r holds the correction to the movement in place of the residual; on failure
        // singular is a position in free, not a component number.
        if (!SolveSymmetric(kp, free, r, singular)) {
            cause = "the piles give the cap no stiffness against " +
                    CapComponentName(free[singular]) +
                    " (buckling under the axial force, or no support left in the soil)";
            return false;
        }
        for (int c : free)
            up[c] += r[c];
    }
    cause = "the cap did not reach equilibrium within " + IntToText(control.GroupIterations) +
            " iterations";
    return false;
}

TGroupResponse TNonlinearGroup::Solve(const TCapLoading& loading, const TLoadControl& control) {
    TGroupResponse response;
    fStopped = false;
    // Starting from fresh copies keeps one loading's yielding and deflections out of the next.
    fPiles = fRest;
    const double initial = control.InitialStep > 0 ? std::min(1.0, control.InitialStep) : 1.0;
    // Without a minimum increment the first step that fails ends the loading, since half of it is
    // already below the limit.
    const double minimum =
        control.MinimumStep > 0 ? std::min(initial, control.MinimumStep) : initial;
    TVector6 up{};
    std::vector<TNonlinearPile> saved = fPiles;
    TVector6 savedUp{};
    double done = 0.0;
    double step = initial;
    std::string cause;
    // The margin absorbs rounding: ten steps of 0.1 add up to slightly less than 1 and would
    // otherwise call for another, meaningless step.
    while (done < 1.0 - 1e-12) {
        const double next = std::min(1.0, done + step);
        if (Equilibrate(loading, next, control, up, cause)) {
            done = next;
            saved = fPiles;
            savedUp = up;
            // The step recovers after a success but never exceeds the initial one. From 0.5, a
            // failure gives 0.25; once that converges the step is 0.5 again and the next fraction
            // is 0.75.
            step = std::min(initial, 2.0 * step);
            continue;
        }
        fPiles = saved;
        up = savedUp;
        // With a step of 0.5 and a minimum of 0.1, steps of 0.25 and 0.125 are still tried, but
        // not 0.0625. The small factor lets a step equal to the minimum through despite rounding.
        if (fStopped || 0.5 * step < minimum * (1.0 - 1e-9))
            break;
        step *= 0.5;
    }
    response.Fraction = done;
    // A stopped loading reports the fraction reached but no results, even when earlier steps
    // converged.
    if (fStopped) {
        response.Failure = cause;
        return response;
    }
    if (!(done > 0)) {
        response.Failure = cause;
        return response;
    }
    response.Solved = true;
    response.Partial = done < 1.0 - 1e-12;
    if (response.Partial)
        response.Failure = cause;
    Fill(response, loading, done, up);
    return response;
}

void TNonlinearGroup::Fill(TGroupResponse& response, const TCapLoading& loading, double fraction,
                           const TVector6& up) const {
    const std::vector<int>& components = CapComponents(fModel.ThreeD);
    const TPoint point = loading.Point;
    const TMatrix6 b = Offset({-point[0], -point[1], -point[2]});
    const TVector6 u = Multiply(b, up);
    response.CapDisplacement = {};
    for (int c : components)
        response.CapDisplacement[c] = u[c];
    // The load on the cap: what the loading applies where it gives a force,
    // what the piles take where it gives a displacement (at its point).
    TVector6 carried{};
    response.Heads.resize(fPiles.size());
    response.Rows.resize(fPiles.size());
    for (size_t p = 0; p < fPiles.size(); ++p) {
        const TNonlinearPile& pile = fPiles[p];
        const TVector6 f = Multiply(Transposed(PileToCap(pile.Pile())), pile.HeadForces());
        for (int c : components)
            carried[c] += pile.Pile().Count * f[c];
        response.Heads[p] = pile.Head();
        pile.Stations(response.Rows[p]);
    }
    // The exchange is made at the loading's point because force and displacement components are
    // told apart there. It keeps the residual left by the tolerance out of the reported load.
    TVector6 atPoint = Multiply(Transposed(b), carried);
    for (int c : components)
        if (!loading.Displacement[c])
            atPoint[c] = fraction * loading.Value[c];
    const TVector6 atOrigin = Multiply(Transposed(Offset(point)), atPoint);
    response.CapForce = {};
    for (int c : components)
        response.CapForce[c] = atOrigin[c];
}

// Prescribed displacements are multiplied by the factors just as forces are: values of 100 and 50
// with factors 1.2 and 1.6 give 200. Each loading needs a factor at the same index, and an empty
// list gives a default loading.
std::optional<TCapLoading> CombinedLoading(const std::vector<const TCapLoading*>& loadings,
                                           const std::vector<double>& factors,
                                           std::string& failure) {
    TCapLoading sum;
    for (size_t k = 0; k < loadings.size(); ++k) {
        const TCapLoading& l = *loadings[k];
        if (k == 0) {
            sum.Displacement = l.Displacement;
            sum.Point = l.Point;
        } else if (l.Displacement != sum.Displacement || l.Point != sum.Point) {
            failure = "its cases specify their loads at different points or as different kinds "
                      "(displacement or force)";
            return std::nullopt;
        }
        for (int c = 0; c < 6; ++c)
            sum.Value[c] += factors[k] * l.Value[c];
    }
    return sum;
}
