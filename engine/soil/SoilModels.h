#pragma once

#include "SoilCurve.h"
#include "SoilPoint.h"

#include <memory>
#include <string_view>
#include <vector>

// What the soil model needs of a column of its parameter table.
enum class TColumnUse {
    Required,  // a value above 0; 0 is a refusal
    Estimated, // 0 takes the estimate
    AsEntered, // any value of 0 and above
};

// The soil at the depth of a row of a layer (its top or bottom), from which
// the estimates of zero values are made.
struct TEstimateBasis {
    double Strength = 0.0;        // column 1
    double AverageStrength = 0.0; // from the top of the soil
    double Friction = 0.0;        // degrees
    double Stress = 0.0;          // vertical effective stress
    TEngineUnits Units;
};
using TEstimator = double (*)(const TEstimateBasis&);

struct TModelColumn {
    TModelColumn(int index, std::string_view name, TColumnUse use, TEstimator estimate = nullptr,
                 std::string_view zeroReason = {})
        : Index(index), Name(name), Use(use), Estimate(estimate), ZeroReason(zeroReason) {}

    int Index = 0;
    // The column's heading as the model's table shows it.
    std::string_view Name;
    TColumnUse Use = TColumnUse::AsEntered;
    TEstimator Estimate = nullptr;
    // The refusal of a zero in place of the general one.
    std::string_view ZeroReason;
};

// The shape of the generated t-z curve.
enum class TSideShape { Clay, Sand };

using TCurveBuilder = std::unique_ptr<TSoilCurve> (*)(const TSoilPoint&, TBuildReport&);
using TUltimateAt = double (*)(const TSoilPoint&);

// One soil model of the layer table: what it needs and how its curve is built.
struct TSoilModel {
    int Type = 0;
    // The name of the model in the layer table.
    std::string_view Name;
    // Why this engine does not build it; empty when it does.
    std::string_view Unavailable;
    std::vector<TModelColumn> Columns;
    // The p-y modulus under cyclic loading where it is estimated apart.
    TEstimator CyclicModulus = nullptr;
    // Column 1 is an undrained strength (it enters the average strength).
    bool Cohesive = false;
    // A rock: the depth below the top of the rock counts from its layers.
    bool Rock = false;
    // A cyclic variant of the curve exists.
    bool Cyclic = false;
    // What the run says once about a model it builds: a construction that
    // is this engine's reading of the method, a curve held past its end.
    std::string_view Remark;
    TCurveBuilder Build = nullptr;
    // The ultimate resistance at a depth, for the models whose ultimate
    // resistance grows with depth: the layering correction applies to them.
    TUltimateAt Ultimate = nullptr;
    // The shape of its t-z curve (its limits are columns 15 and 16).
    TSideShape SideShape = TSideShape::Clay;
};

// The model of a soil type (1 to 18), nullptr outside.
const TSoilModel* SoilModel(int type);

// The soil type of the user p-y curves.
inline constexpr int kUserCurveType = 18;
