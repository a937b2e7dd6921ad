#pragma once

#include "PointCurve.h"
#include "SoilInput.h"

#include <memory>
#include <optional>
#include <string>

// The user p-y set at a depth: between two curve depths p is interpolated
// linearly in depth at equal y; above the first and below the last curve the
// nearest curve holds. Each curve is straight between its points, held past
// its last point and mirrored for negative y.
class TUserSetCurve : public TOddCurve {
public:
    // weight 0 gives the upper curve, 1 the lower one.
    TUserSetCurve(const TPointCurve& upper, const TPointCurve& lower, double weight);

    double Ultimate() const override;
    double ReferenceDeflection() const override;
    std::vector<double> Breakpoints() const override;

protected:
    TCurveValue Positive(double y) const override;

private:
    TPointCurve fUpper;
    TPointCurve fLower;
    double fWeight;
};

// A set checked once and kept as curves by depth.
class TUserPySetCurves {
public:
    // Empty with the reason when a curve's points do not increase or its
    // depths do not.
    static std::optional<TUserPySetCurves> Make(const TUserPySet& set, std::string& why);

    std::unique_ptr<TSoilCurve> At(double depth) const;

private:
    std::vector<double> fDepths;
    std::vector<TPointCurve> fCurves;
};
