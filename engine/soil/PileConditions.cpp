/*
 * Puts together what a curve model needs to know at one point of the soil. Stress and strength are
 * integrated from the surface, or continued from a layer's stored correction, so SetCorrection has
 * to come before PointAt for the layers concerned.
 */
#include "PileConditions.h"

#include <algorithm>

TPileConditions::TPileConditions(const TSoilProfile& soil, double surface, double vertical,
                                 const TLoading& loading)
    : fSoil(soil), fSurface(surface),
      fScale(soil.Options().BatterDepth || !(vertical > 0) ? 1.0 : 1.0 / vertical),
      fLoading(loading), fRockTop(std::max(soil.RockTop(), surface)),
      fCorrections(soil.Layers().size()) {}

double TPileConditions::Measured(double verticalDepth) const {
    return verticalDepth * fScale;
}

TSoilPoint TPileConditions::PointAt(double x, int index, double width) const {
    const TSoilLayer& layer = fSoil.Layers()[index];
    const TLayerCorrection& correction = fCorrections[index];
    const double depth = std::max(0.0, x - fSurface);
    TSoilPoint p;
    p.Width = width;
    p.Values = layer.ValuesAt(x);
    p.Cyclic = fLoading.Cyclic;
    p.Cycles = fLoading.Cycles;
    p.Units = fSoil.Units();
    p.TrueDepth = Measured(depth);
    p.RockDepth = Measured(std::max(0.0, x - fRockTop));
    double equivalent = depth;
    double strength = 0.0;
    if (correction.Active) {
        // The layer continues the imagined column of its own soil from the
        // equivalent depth of its top.
        const double below = std::max(0.0, x - layer.Top);
        equivalent = correction.EquivalentDepth + below;
        p.Stress = correction.Stress + fSoil.WeightIntegral(layer.Top, x);
        strength = correction.StrengthIntegral + fSoil.StrengthIntegral(layer.Top, x);
    } else {
        p.Stress = fSoil.WeightIntegral(fSurface, x);
        strength = fSoil.StrengthIntegral(fSurface, x);
    }
    p.Depth = Measured(equivalent);
    // The strength integral runs over vertical depth, so it is divided by the vertical depth and
    // not by p.Depth. At the surface that would be 0 / 0; a cohesive soil takes its strength at
    // the point instead.
    if (equivalent > 0)
        p.AverageStrength = strength / equivalent;
    else if (layer.Model->Cohesive)
        p.AverageStrength = p.Values[SoilColumn::Strength];
    return p;
}
