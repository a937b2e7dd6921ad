/*
 * Places the points where a beam-column meets its soil and hands the soil's curves to it as
 * functions of displacement. The laws are indexed like the stations, two per element from the head
 * down, and refer to the soil's curves without copying them.
 */
#include "PileSoilLaws.h"

#include <algorithm>
#include <cmath>

std::vector<double> BeamColumnStations(double length, int elements) {
    const double h = length / elements;
    // Gauss points lie 0.2887 of an element either side of its middle: with h = 2 the first
    // element has 0.4226 and 1.5774.
    const double offset = 0.5 / std::sqrt(3.0);
    std::vector<double> stations;
    stations.reserve(2 * static_cast<size_t>(elements) + 1);
    for (int e = 0; e < elements; ++e) {
        stations.push_back((e + 0.5 - offset) * h);
        stations.push_back((e + 0.5 + offset) * h);
    }
    stations.push_back(length);
    return stations;
}

namespace {

TPointLaw Scaled(const TSoilCurve* curve, double factor) {
    // A missing curve or a factor that is not positive gives an empty law. Otherwise force and
    // tangent take the same factor, so the tangent stays the slope of the force.
    if (!curve || !(factor > 0))
        return {};
    return [curve, factor](double u) {
        const TCurveValue v = curve->Evaluate(u);
        return TCurveValue{factor * v.P, factor * v.Tangent};
    };
}

} // namespace

void SetSoilLaws(const TPileSoilProfile& soil, const TPileShaft& shaft, TBeamColumnSpec& spec) {
    const int points = 2 * spec.Elements;
    const int planes = spec.ThreeD ? 2 : 1;
    for (int plane = 0; plane < planes; ++plane) {
        std::vector<TPointLaw>& laws = plane == 0 ? spec.LateralY : spec.LateralZ;
        laws.assign(points, {});
        // A soil with a single plane serves both bending directions.
        const int source = std::min(plane, soil.PlaneCount() - 1);
        for (int g = 0; g < points; ++g) {
            const TStationSoil& station = soil.Lateral(source, g);
            if (station.Curve())
                laws[g] = [&station](double y) { return station.Evaluate(y); };
        }
    }
    spec.Side.assign(points, {});
    spec.Torsion.assign(points, {});
    for (int g = 0; g < points; ++g) {
        spec.Side[g] = Scaled(soil.SideFriction(g), shaft.Perimeter);
        if (spec.ThreeD)
            spec.Torsion[g] = Scaled(soil.ShaftTorsion(g), 1.0);
    }
    spec.Tip = Scaled(soil.TipResistance(), shaft.TipArea);
    if (spec.ThreeD)
        spec.BaseTorsion = Scaled(soil.BaseTorsion(), 1.0);
    // The user's head curves stand for the soil of the column they hold.
    if (soil.AxialHeadSpring()) {
        // This comes after the generated laws are set, because it clears them; keeping both would
        // hold the column twice.
        spec.AxialHead = Scaled(soil.AxialHeadSpring(), 1.0);
        spec.Side.assign(points, {});
        spec.Tip = {};
    }
    if (spec.ThreeD && soil.TorsionHeadSpring()) {
        spec.TorsionHead = Scaled(soil.TorsionHeadSpring(), 1.0);
        spec.Torsion.assign(points, {});
        spec.BaseTorsion = {};
    }
}
