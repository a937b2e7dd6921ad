#pragma once

#include "AnalysisModel.h"

#include <array>
#include <string>
#include <vector>

// The head curves of single piles on their generated soil: the axial load
// against the settlement of the head (and, per point, the axial load and
// displacement along the pile), and in three dimensions the torque against
// the twist. Each pile is pushed alone, its head held against lateral
// movement and rotation, in 18 equal steps from rest: the settlement to 10 %
// of the head's width, the twist to the angle that moves the edge of the
// shaft as far.
constexpr int kGeneratedCurvePoints = 19;

struct TGeneratedStation {
    double Depth = 0.0;
    double Axial = 0.0;
    double Displacement = 0.0;
};

struct TGeneratedCurve {
    int Pile = 0; // 0: the set names no pile of the model
    // Force (torque) and displacement (twist) at the head, from rest.
    std::vector<std::array<double, 2>> Points;
    // Axial curves: per point, the stations head to tip.
    std::vector<std::vector<TGeneratedStation>> Stations;
};

struct TGeneratedCurves {
    std::vector<TGeneratedCurve> Axial;
    std::vector<TGeneratedCurve> Torque;
};

// The curves of the piles the model lists (AxialCurvePiles, TorqueCurvePiles).
TGeneratedCurves ComputeGeneratedCurves(const TAnalysisModel& model);

// The plot-data file of the curves; raises EFileError.
void WritePlotDataFile(const std::string& path, const TGeneratedCurves& curves);
