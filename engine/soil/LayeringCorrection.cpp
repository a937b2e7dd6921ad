/*
 * Finds, for one pile, how deep a layer's own soil would have to reach to gather the ultimate
 * resistance of the soil above it. Run walks the layers from the top down: Corrected picks them,
 * ResistanceAbove integrates the soil above, and Solve searches for the depth. Each result goes
 * into fConditions before the next layer is taken, because PointAt reads it back when a deeper
 * layer integrates through this one. A failure is added to the caller's refusals and leaves the
 * layer uncorrected.
 */
#include "LayeringCorrection.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Adaptive Simpson integration to an absolute tolerance; the ultimate
// resistances have kinks (the shallow and deep mechanisms meet), which the
// halving finds.
template <class F>
double Simpson(const F& f, double a, double b, double fa, double fm, double fb, double whole,
               double tolerance, int depth) {
    const double m = 0.5 * (a + b);
    const double lm = 0.5 * (a + m), rm = 0.5 * (m + b);
    // Only the two quarter points are new; the end and middle values come down from the caller, so
    // no point is evaluated twice.
    const double flm = f(lm), frm = f(rm);
    const double left = (m - a) / 6.0 * (fa + 4.0 * flm + fm);
    const double right = (b - m) / 6.0 * (fm + 4.0 * frm + fb);
    const double sum = left + right;
    // Halving a panel cuts Simpson's error about 16 times, so the two estimates differ by about 15
    // times the error left in the finer one. Both the test and the added term rest on that. The
    // depth bound ends the recursion where the tolerance stays out of reach.
    if (depth <= 0 || std::abs(sum - whole) <= 15.0 * tolerance)
        return sum + (sum - whole) / 15.0;
    return Simpson(f, a, m, fa, flm, fm, left, 0.5 * tolerance, depth - 1) +
           Simpson(f, m, b, fm, frm, fb, right, 0.5 * tolerance, depth - 1);
}

// The integral to the absolute tolerance, which is kept above the rounding
// of the integral itself.
template <class F>
double Integrate(const F& f, double a, double b, double tolerance) {
    if (!(b > a))
        return 0.0;
    const double fa = f(a), fb = f(b), fm = f(0.5 * (a + b));
    const double whole = (b - a) / 6.0 * (fa + 4.0 * fm + fb);
    return Simpson(f, a, b, fa, fm, fb, whole, std::max(tolerance, 1e-15 * std::abs(whole)), 30);
}

// The integral to a tolerance relative to itself, estimated first on a few
// panels.
template <class F>
double IntegrateRelative(const F& f, double a, double b) {
    constexpr int kPanels = 8;
    double rough = 0.0;
    const double h = (b - a) / kPanels;
    for (int k = 0; k < kPanels; ++k)
        rough += h / 6.0 * (f(a + k * h) + 4.0 * f(a + (k + 0.5) * h) + f(a + (k + 1) * h));
    return Integrate(f, a, b, 1e-13 * std::abs(rough));
}

// The ultimate resistance of a point of a layer: the model's own expression
// where it has one, else the ultimate value of its curve.
double UltimateOf(const TSoilLayer& layer, const TSoilPoint& point) {
    // The report stays here and is dropped, so notes are not repeated for each integration point;
    // a curve that cannot be built counts as no resistance.
    if (layer.Model->Ultimate)
        return layer.Model->Ultimate(point);
    if (!layer.Model->Build)
        return 0.0;
    TBuildReport report;
    const std::unique_ptr<TSoilCurve> curve = layer.Model->Build(point, report);
    return curve ? curve->Ultimate() : 0.0;
}

class TCorrector {
public:
    TCorrector(const TSoilProfile& soil, double surface, const std::function<double(int)>& widthAt,
               TSoilRefusals& refusals)
        : fSoil(soil), fConditions(soil, surface, 1.0, TLoading{}), fWidthAt(widthAt),
          fRefusals(refusals) {}

    std::vector<TLayerCorrection> Run();

private:
    bool Corrected(int index) const;
    // The integral of the actual ultimate resistance from the surface to the
    // top of the layer; false when it has no limit.
    bool ResistanceAbove(int index, double width, double& integral);
    TLayerCorrection Solve(int index, double width, double target);
    void Refuse(const TSoilLayer& layer, const std::string& reason);

    const TSoilProfile& fSoil;
    TPileConditions fConditions;
    const std::function<double(int)>& fWidthAt;
    TSoilRefusals& fRefusals;
};

// Solve calls the model's Ultimate directly at imagined depths, so a model without one is left
// out; so is a layer that starts at or above the surface, with nothing over it to make up for.
bool TCorrector::Corrected(int index) const {
    const TSoilLayer& layer = fSoil.Layers()[index];
    if (!layer.Model->Ultimate || !(layer.Top > fConditions.Surface()))
        return false;
    // Two layers of one type count as a single soil only where they touch, to within 1e-9 of the
    // depth; across a gap the lower one is still corrected.
    if (index > 0 && fSoil.Options().SameSoilUncorrected) {
        const TSoilLayer& above = fSoil.Layers()[index - 1];
        if (above.Type() == layer.Type() && std::abs(above.Bottom - layer.Top) <= 1e-9 *
                                                std::max(1.0, std::abs(layer.Top)))
            return false;
    }
    return true;
}

void TCorrector::Refuse(const TSoilLayer& layer, const std::string& reason) {
    TSoilRefusal refusal;
    refusal.Layer = layer.Number;
    refusal.Column = "Soil Type";
    refusal.Reason = reason;
    refusal.Text = layer.Subject() + ": " + reason;
    fRefusals.push_back(std::move(refusal));
}

bool TCorrector::ResistanceAbove(int index, double width, double& integral) {
    const double surface = fConditions.Surface();
    const double top = fSoil.Layers()[index].Top;
    integral = 0.0;
    for (int j = 0; j < index; ++j) {
        const TSoilLayer& layer = fSoil.Layers()[j];
        const double a = std::max(surface, layer.Top);
        const double b = std::min(top, layer.Bottom);
        if (!(b > a))
            continue;
        // The index j is passed along, so the boundary depth b is read as the bottom of layer j
        // and not as the top of the layer under it.
        auto pu = [&](double x) { return UltimateOf(layer, fConditions.PointAt(x, j, width)); };
        if (!std::isfinite(pu(a)) || !std::isfinite(pu(b))) {
            Refuse(fSoil.Layers()[index],
                   "the layering correction needs the ultimate resistance of " +
                       layer.Subject() + " above it, which has no limit");
            return false;
        }
        integral += IntegrateRelative(pu, a, b);
    }
    return true;
}

// Needs a target above 0, which Run checks. Throughout, below is the integral over 0..lo and falls
// short of the target, while the integral over 0..hi ends up reaching it; so only the stretch from
// lo has to be integrated anew.
TLayerCorrection TCorrector::Solve(int index, double width, double target) {
    const TSoilLayer& layer = fSoil.Layers()[index];
    // The layer's own soil imagined up to the surface, with its top values.
    TSoilPoint column;
    column.Width = width;
    column.Values = layer.Rows[0];
    column.Units = fSoil.Units();
    const double weight = layer.Rows[0][SoilColumn::Weight];
    const double strength = layer.Model->Cohesive ? layer.Rows[0][SoilColumn::Strength] : 0.0;
    // Weight and strength keep their values at the layer's top, so the stress grows as weight * h
    // and the average strength is the same at each h.
    auto pu = [&](double h) {
        TSoilPoint p = column;
        p.Depth = p.TrueDepth = h;
        p.Stress = weight * h;
        p.AverageStrength = strength;
        return layer.Model->Ultimate(p);
    };
    const double tolerance = 1e-13 * target;
    // March down in growing steps until the integral passes the target, then
    // halve the last step.
    double lo = 0.0, below = 0.0;
    // For a width of 0.5 and a top 4 below the surface, the first step is max(0.25, 0.004) = 0.25
    // and hi goes 0.25, 0.625, 1.1875 and on; the limit is 1000 * 4.5 = 4500, passed after 22
    // growing steps.
    double step = std::max(0.5 * width, 1e-3 * (layer.Top - fConditions.Surface()));
    const double limit = 1e3 * (layer.Top - fConditions.Surface() + width);
    double hi = lo + step;
    double above = below + Integrate(pu, lo, hi, tolerance);
    while (above < target) {
        lo = hi;
        below = above;
        step *= 1.5;
        hi = lo + step;
        if (hi > limit) {
            Refuse(layer, "the layering correction finds no equivalent depth: the layer's "
                          "ultimate resistance does not reach that of the soil above it");
            // The empty correction is not Active, so PointAt goes on using the real depths.
            return {};
        }
        above = below + Integrate(pu, lo, hi, tolerance);
    }
    // The bracket shrinks to about the rounding of a double; the count ends the loop should it be
    // unable to shrink further.
    for (int k = 0; k < 200 && hi - lo > 1e-15 * hi; ++k) {
        const double mid = 0.5 * (lo + hi);
        const double atMid = below + Integrate(pu, lo, mid, tolerance);
        if (atMid < target) {
            lo = mid;
            below = atMid;
        } else {
            hi = mid;
        }
    }
    TLayerCorrection correction;
    correction.Active = true;
    correction.EquivalentDepth = 0.5 * (lo + hi);
    correction.Stress = weight * correction.EquivalentDepth;
    correction.StrengthIntegral = strength * correction.EquivalentDepth;
    return correction;
}

std::vector<TLayerCorrection> TCorrector::Run() {
    const int count = static_cast<int>(fSoil.Layers().size());
    for (int index = 0; index < count; ++index) {
        if (!Corrected(index))
            continue;
        const double width = fWidthAt(index);
        // The pile builder gives a width of 0 for a layer that holds no station of the pile; such
        // a layer needs no correction.
        if (!(width > 0))
            continue;
        double target = 0.0;
        if (!ResistanceAbove(index, width, target))
            continue;
        // With no resistance above, the equivalent depth would be 0; the layer is left uncorrected
        // instead.
        if (target > 0)
            fConditions.SetCorrection(index, Solve(index, width, target));
    }
    // One entry per layer, inactive ones included, so the caller can use the layer index directly.
    std::vector<TLayerCorrection> corrections;
    for (int index = 0; index < count; ++index)
        corrections.push_back(fConditions.Correction(index));
    return corrections;
}

} // namespace

std::vector<TLayerCorrection> LayeringCorrections(const TSoilProfile& soil, double surface,
                                                  const std::function<double(int)>& widthAt,
                                                  TSoilRefusals& refusals) {
    return TCorrector(soil, surface, widthAt, refusals).Run();
}
