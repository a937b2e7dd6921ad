#include "SubgradeCurve.h"

#include "CurveCombinations.h"
#include "SoilColumns.h"

std::unique_ptr<TSoilCurve> BuildElasticSubgrade(const TSoilPoint& p, TBuildReport&) {
    const double limit = p.Value(SoilColumn::Strength);
    // Without a limit the curve's scale is a hundredth of the width.
    return std::make_unique<TLinearCurve>(p.Value(SoilColumn::Modulus) * p.TrueDepth,
                                          limit > 0 ? limit * p.Width : kUnlimited,
                                          0.01 * p.Width);
}
