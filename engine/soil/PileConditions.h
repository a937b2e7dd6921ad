#pragma once

#include "SoilPoint.h"
#include "SoilProfile.h"

#include <vector>

// The equivalent depth of a layer under the layering correction: the depth
// h at which the layer's soil, had it reached up to the surface, would
// have gathered the ultimate resistance of the soil above it.
struct TLayerCorrection {
    bool Active = false;
    double EquivalentDepth = 0.0;
    // The effective stress and the integral of the undrained strength of
    // that imagined column at h.
    double Stress = 0.0;
    double StrengthIntegral = 0.0;
};

// The soil as one pile sees it: depths below its soil surface (its ground
// line, or the top of the soil where that lies lower), the effective stress
// and the average strength from there down, the layering correction.
class TPileConditions {
public:
    // vertical: the cosine of the pile's batter; depths in the equations are
    // measured along the pile unless the option measures them vertically.
    TPileConditions(const TSoilProfile& soil, double surface, double vertical,
                    const TLoading& loading);

    const TSoilProfile& Soil() const { return fSoil; }
    double Surface() const { return fSurface; }

    // The soil at the vertical coordinate x, which lies in the layer of the
    // index, for a pile of the width.
    TSoilPoint PointAt(double x, int layer, double width) const;
    // The depth in the equations of a vertical depth below the surface.
    double Measured(double verticalDepth) const;

    const TLayerCorrection& Correction(int layer) const { return fCorrections[layer]; }
    void SetCorrection(int layer, const TLayerCorrection& correction) {
        fCorrections[layer] = correction;
    }

private:
    const TSoilProfile& fSoil;
    double fSurface;
    double fScale; // depth along the measure per vertical depth
    TLoading fLoading;
    double fRockTop;
    std::vector<TLayerCorrection> fCorrections;
};
