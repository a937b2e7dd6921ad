#pragma once

#include "EngineUnits.h"
#include "SoilColumns.h"

#include <array>
#include <string>
#include <vector>

// The model's soil data as plain records in engine units, read from the
// tables before anything is computed.

// One soil layer: its model, its extent in vertical coordinates and the two
// rows of its parameter table (top and bottom of the layer).
struct TSoilLayerData {
    int Number = 0; // 1-based row of the layer table
    int Type = 0;   // soil model, 1 to 18
    double Top = 0.0;
    double Bottom = 0.0;
    std::array<TSoilValues, 2> Rows{};
    // The choice column of row 0 (1-based) and the text of the choice.
    int Choice = 0;
    std::string ChoiceText;
    // The units strings of the table's columns, for the values of the notes.
    std::array<std::string, SoilColumn::TableCount> Units;
};

// A point of a user curve: deflection (or displacement, rotation) and
// resistance (or load, torque).
struct TCurvePoint {
    double X = 0.0;
    double Y = 0.0;
};
using TCurvePoints = std::vector<TCurvePoint>;

// One user p-y curve of a set, at a depth below the ground line.
struct TUserPyCurve {
    double Depth = 0.0;
    TCurvePoints Points;
};
using TUserPySet = std::vector<TUserPyCurve>;

// A reduction factor of lateral loads at a depth below the ground line.
struct TDepthFactor {
    double Depth = 0.0;
    double P = 1.0;
    double Y = 1.0;
};
using TDepthFactorSet = std::vector<TDepthFactor>;

// The model options that shape the curves.
struct TSoilOptions {
    // The layering correction (Georgiadis), and its skipping below a layer of
    // the same soil model.
    bool Layering = false;
    bool SameSoilUncorrected = false;
    // Depths of battered piles measured vertically (else along the axis).
    bool BatterDepth = false;
    // User p-y curves in place of, or (mixed) added to, the generated ones.
    bool UserCurves = false;
    bool MixedCurves = false;
    // The sets of reduction factors along the depth.
    bool DepthFactors = false;
    // t-z, q-w and torsion curves generated from the soil.
    bool GeneratedAxial = false;
    // User head springs (axial load-displacement, torque-rotation), and
    // whether their last slope goes on beyond the last point.
    bool UserAxial = false;
    bool UserTorsion = false;
    bool ExtendHeadCurves = false;
};

// The loading of a case or combination: static, or cyclic with its number of
// cycles.
struct TLoading {
    bool Cyclic = false;
    double Cycles = 1.0;
};

struct TSoilInput {
    TEngineUnits Units;
    TSoilOptions Options;
    std::vector<TSoilLayerData> Layers;
    // Sets in table order; piles name them from 1.
    std::vector<TUserPySet> PySets;
    std::vector<TCurvePoints> AxialSets;
    std::vector<TCurvePoints> TorsionSets;
    std::vector<TDepthFactorSet> DepthFactorSets;
};
