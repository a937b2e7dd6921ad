#pragma once

#include <array>
#include <string>
#include <vector>

// A Sondrex soil file (".spy") as the soil import takes it: the unit words of
// its values and, per layer, the p-y criterion and the top and bottom values
// of its depth, friction angle, undrained strength and effective unit weight,
// as the file gives them (the file's units, not yet converted). The window
// reads the JSON text into this record; everything after works on it.

// Top (0) and bottom (1) of a layer.
using TLayerPair = std::array<double, 2>;

struct TSondrexLayer {
    // "PyCriteria", the code of the p-y criterion ("Clay.Soft").
    std::string Criterion;
    TLayerPair Extent{};
    TLayerPair FrictionAngle{};
    TLayerPair UndrainedStrength{};
    TLayerPair EffectiveUnitWeight{};

    bool operator==(const TSondrexLayer&) const = default;
};

struct TSondrexSoilFile {
    // "FormatVersion" as text.
    std::string FormatVersion;
    // "Data"."Units": the words of "Depth", "EffectiveUnitWeight",
    // "UndrainedStrength" and "FrictionAngle" (shown only; "Deg" when the
    // file gives none).
    std::string DepthUnit;
    std::string UnitWeightUnit;
    std::string StrengthUnit;
    std::string FrictionAngleUnit = "Deg";
    std::vector<TSondrexLayer> Layers;

    bool operator==(const TSondrexSoilFile&) const = default;
};

// What a p-y criterion code stands for: the name the preview shows and the
// soil kind in the input file's older numbering, from which the soil type of
// the layer table follows. Codes compare exactly; any other code is
// "Unknown", kind 1 (soft clay).
struct TSondrexCriterion {
    const char* Name;
    int Kind;
};
TSondrexCriterion SondrexCriterion(const std::string& code);

// The soil type (current numbering) a criterion code is copied as.
int SondrexSoilType(const std::string& code);

// Which of the layer values a soil kind takes: every kind the unit weight,
// clays (and silt) the undrained cohesion, sands (and silt) the friction
// angle.
struct TSondrexCopiedValues {
    bool Cohesion = false;
    bool FrictionAngle = false;
};
TSondrexCopiedValues SondrexCopiedValues(int kind);

// The factors from the file's unit words to the model's units: feet, psf and
// pcf in an English model, metres, kPa and kN/m^3 in an SI model. A word the
// table does not hold (words compare exactly) has the factor 1.
enum class TSondrexQuantity { Depth, Strength, UnitWeight };
double SondrexUnitFactor(TSondrexQuantity quantity, const std::string& word, bool siModel);
