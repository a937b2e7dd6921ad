#pragma once

#include "EngineUnits.h"
#include "SoilColumns.h"

#include <string>
#include <vector>

// The soil at one point of a pile, everything a curve needs, in engine units.
struct TSoilPoint {
    // The depth in the curve's equations (below the soil surface at the
    // pile; the equivalent depth where the layering correction applies).
    double Depth = 0.0;
    // The depth without the layering correction, for the moduli k z.
    double TrueDepth = 0.0;
    // The vertical effective stress (equivalent where corrected).
    double Stress = 0.0;
    // The average undrained strength from the surface down.
    double AverageStrength = 0.0;
    // The depth below the top of the rock.
    double RockDepth = 0.0;
    // The pile's width normal to the deflection.
    double Width = 0.0;
    // The layer's parameters at the point.
    TSoilValues Values{};
    bool Cyclic = false;
    double Cycles = 1.0;
    TEngineUnits Units;

    double Value(int column) const { return Values[column]; }
};

// What a curve builder has to say about the point beyond the curve: a
// reason why it cannot build one, notes for the run.
struct TBuildReport {
    std::string Refusal;
    std::vector<std::string> Notes;
};
