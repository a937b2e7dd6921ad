#pragma once

#include "AnalysisModel.h"

#include <optional>
#include <string>

// What a pile's soil needs of the layout besides the pile's own axis and
// sections: the multipliers and set numbers of its row.
struct TPileSoilChoices {
    // Per bending plane (y, then z in three dimensions).
    std::array<double, 2> PMultiplier{1.0, 1.0};
    std::array<double, 2> YMultiplier{1.0, 1.0};
    std::array<int, 2> DepthFactorSet{0, 0};
    int PyCurveSet = 0;
    int AxialCurveSet = 0;
    int TorsionCurveSet = 0;
    double AxialReduction = 1.0;
};

// Builds the soil of a pile whose axis, stations and sections are read (the
// ground line a vertical coordinate): its curves at the Gauss points of its
// elements and at its stations, its shaft, and the moduli of the linear pile
// (the curves' slopes at rest). The reason when the soil cannot be built.
std::optional<std::string> AttachPileSoil(std::shared_ptr<const TSoilProfile> soil,
                                          double ground, const TPileSoilChoices& choices,
                                          const std::vector<TSectionProps>& gaussSections,
                                          TGroupPile& pile);
