/*
 * Solves a rigid cap on linear piles by the stiffness method. The piles have to be built first,
 * then AssembleCap sums them into the cap matrix that Solve and Flexibility both work on. Solve
 * finds the cap's movement, carries it to the pile heads in local axes and derives the forces and
 * rows of the piles from there. The piles here and those of the model share one index, and the
 * model is held by reference, so it must outlive this object and keep its list unchanged.
 */
#include "GroupAnalysis.h"

#include "CapTransforms.h"

#include <algorithm>
#include <cmath>


// The entries of b are addressed by component, not by position in the list; on success the listed
// ones are replaced by the solution, on failure b is unchanged. The list may name at most six
// components.
bool SolveSymmetric(const TMatrix6& a, const std::vector<int>& components, TVector6& b,
                    int& singular) {
    const int n = static_cast<int>(components.size());
    std::array<double, 6> scale{};
    std::array<std::array<double, 6>, 6> l{};
    for (int i = 0; i < n; ++i) {
        const double d = a[components[i]][components[i]];
        // Written as a negation so that a diagonal that is not a number is refused too.
        if (!(d > 0)) {
            singular = i;
            return false;
        }
        scale[i] = 1.0 / std::sqrt(d);
    }
    // Cholesky of the scaled matrix, whose diagonal is 1.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j) {
            // Scaling makes the pivot test independent of units. Diagonals 4 and 9 with 3 between
            // them give 3 / (2 * 3) = 0.5, and the second pivot is 1 - 0.25 = 0.75.
            double sum = a[components[i]][components[j]] * scale[i] * scale[j];
            for (int k = 0; k < j; ++k)
                sum -= l[i][k] * l[j][k];
            if (i == j) {
                // The pivot is the share of the component's own stiffness left once the earlier
                // ones are free to move. A share this small is rounding, and its root would blow
                // up the solution.
                if (!(sum > 1e-10)) {
                    singular = i;
                    return false;
                }
                l[i][i] = std::sqrt(sum);
            } else {
                l[i][j] = sum / l[j][j];
            }
        }
    std::array<double, 6> y{};
    for (int i = 0; i < n; ++i) {
        double sum = b[components[i]] * scale[i];
        for (int k = 0; k < i; ++k)
            sum -= l[i][k] * y[k];
        y[i] = sum / l[i][i];
    }
    // Back substitution with the transpose of l, hence the swapped indices.
    for (int i = n - 1; i >= 0; --i) {
        double sum = y[i];
        for (int k = i + 1; k < n; ++k)
            sum -= l[k][i] * y[k];
        y[i] = sum / l[i][i];
    }
    // The system solved was that of the scaled unknowns, so the scale is applied once more to get
    // the real ones.
    for (int i = 0; i < n; ++i)
        b[components[i]] = y[i] * scale[i];
    return true;
}

TGroupAnalysis::TGroupAnalysis(const TAnalysisModel& model) : fModel(model) {
    fPiles.reserve(model.Piles.size());
    for (const TGroupPile& pile : model.Piles)
        fPiles.emplace_back(pile.Spec);
}

std::optional<std::string> TGroupAnalysis::BuildPile(int i) {
    return fPiles[i].Build();
}

void TGroupAnalysis::AssembleCap() {
    // Starts from zero, so assembling again does not count the piles twice.
    fCap = {};
    for (size_t p = 0; p < fPiles.size(); ++p) {
        const TGroupPile& pile = fModel.Piles[p];
        const TMatrix6 t = AxesTransform(pile.Axes);
        const TMatrix6 a = Offset(pile.Head);
        // K_cap += n A^T T K T^T A
        const TMatrix6 ta = Multiply(Transposed(t), a);
        // With ta on both sides, a movement of the cap becomes a local movement of the head and
        // the local forces return to the origin. An entry with Count piles enters as that multiple
        // of one pile.
        const TMatrix6 k = Multiply(Transposed(ta), Multiply(fPiles[p].HeadStiffness(), ta));
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                fCap[i][j] += pile.Count * k[i][j];
    }
    // The sum is symmetric but for rounding.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < i; ++j)
            fCap[i][j] = fCap[j][i] = 0.5 * (fCap[i][j] + fCap[j][i]);
}

// The same chain as in AssembleCap, offset first and then rotation into local axes; if the two
// differed, the pile forces would no longer add up to the cap's load.
TVector6 TGroupAnalysis::LocalMovement(int pile, const TVector6& capDisplacement) const {
    const TGroupPile& p = fModel.Piles[pile];
    const TVector6 global = Multiply(Offset(p.Head), capDisplacement);
    return Multiply(Transposed(AxesTransform(p.Axes)), global);
}

TGroupResponse TGroupAnalysis::Solve(const TCapLoading& loading) const {
    TGroupResponse response;
    const std::vector<int>& components = CapComponents(fModel.ThreeD);
    // The equations at the loading's point P, where u_O = B u_P.
    const TPoint minusP{-loading.Point[0], -loading.Point[1], -loading.Point[2]};
    // Offset by minus P takes a movement at P to the origin, and its transpose takes forces back,
    // so kp is the cap's stiffness as seen at P.
    const TMatrix6 b = Offset(minusP);
    const TMatrix6 kp = Multiply(Transposed(b), Multiply(fCap, b));
    std::vector<int> free;
    TVector6 up{};
    for (int c : components) {
        // Value holds a movement where the flag is set and a load where it is not.
        if (loading.Displacement[c])
            up[c] = loading.Value[c];
        else
            free.push_back(c);
    }
    TVector6 rhs{};
    for (int c : free) {
        // Prescribed movements go to the right-hand side: a load of 20 with a stiffness of 500
        // against a movement of 0.01 leaves 20 - 5 = 15.
        rhs[c] = loading.Value[c];
        for (int d : components)
            if (loading.Displacement[d])
                rhs[c] -= kp[c][d] * up[d];
    }
    int singular = -1;
    // With all components prescribed there is nothing to solve. The position returned counts
    // within the free list, so it is mapped back through it for the message. A failed response has
    // no heads or rows.
    if (!free.empty() && !SolveSymmetric(kp, free, rhs, singular)) {
        response.Failure = "the piles give the cap no stiffness against " +
                           CapComponentName(free[singular]);
        return response;
    }
    for (int c : free)
        up[c] = rhs[c];
    response.CapDisplacement = Multiply(b, up);
    // Components the model does not have are cleared before forces and pile movements are derived
    // from them.
    for (int c = 0; c < 6; ++c)
        if (std::find(components.begin(), components.end(), c) == components.end())
            response.CapDisplacement[c] = 0.0;
    // Uses the whole matrix, so a component with a prescribed movement shows the force needed to
    // hold it there.
    response.CapForce = Multiply(fCap, response.CapDisplacement);
    response.Heads.resize(fPiles.size());
    response.Rows.resize(fPiles.size());
    for (size_t p = 0; p < fPiles.size(); ++p) {
        const int pile = static_cast<int>(p);
        const TPileState state = fPiles[p].StateFor(LocalMovement(pile, response.CapDisplacement));
        response.Heads[p] = Head(pile, state);
        Stations(pile, state, response.Rows[p]);
    }
    response.Solved = true;
    response.Fraction = 1.0;
    return response;
}

std::optional<TMatrix6> TGroupAnalysis::Flexibility(std::string& failure) const {
    const std::vector<int>& components = CapComponents(fModel.ThreeD);
    TMatrix6 flexibility{};
    // Column j is the cap's movement under a unit load in component j. Rows and columns outside
    // the model's components stay zero.
    for (int j : components) {
        TVector6 column{};
        column[j] = 1.0;
        int singular = -1;
        if (!SolveSymmetric(fCap, components, column, singular)) {
            failure = "the piles give the cap no stiffness against " +
                      CapComponentName(components[singular]);
            return std::nullopt;
        }
        for (int i : components)
            flexibility[i][j] = column[i];
    }
    return flexibility;
}

TPileHeadResult TGroupAnalysis::Head(int pile, const TPileState& state) const {
    const TPileModel& model = fPiles[pile];
    const TMatrix6 t = AxesTransform(fModel.Piles[pile].Axes);
    TPileHeadResult head;
    head.DispLocal = model.HeadDisplacements(state);
    head.ForceLocal = model.HeadForces(state);
    head.DispGlobal = Multiply(t, head.DispLocal);
    head.ForceGlobal = Multiply(t, head.ForceLocal);
    head.HasStress = model.HasStress();
    if (head.HasStress)
        head.Stress = model.TotalStress(model.Spec().Stations.front(), head.ForceLocal[0],
                                   head.ForceLocal[5], head.ForceLocal[4]);
    // The tip is reported as unmoved and as carrying the head's full axial force.
    head.TipDisplacement = 0.0;
    head.TipForce = head.ForceLocal[0];
    return head;
}

void TGroupAnalysis::Stations(int pile, const TPileState& state,
                              std::vector<TStationRow>& rows) const {
    fPiles[pile].Stations(state, fModel.Piles[pile].Axes, rows);
}
