#pragma once

#include <array>
#include <string>
#include <vector>

// The engine's plot-data file: the generated head curves of single piles.

struct TPlotCurve {
    int Pile = 0; // 0: the set names no pile
    // Force (torque) and displacement (twist) at the head.
    std::vector<std::array<double, 2>> Points;
    // Axial curves: per point, the stations head to tip (depth, axial load,
    // axial displacement).
    std::vector<std::vector<std::array<double, 3>>> Stations;
};

struct TPlotData {
    std::vector<TPlotCurve> Axial;
    std::vector<TPlotCurve> Torque;
};

// Reads the file; false with the reason when it cannot be read or is not
// whole, and then the data is left empty.
bool ReadPlotDataFile(const std::string& path, TPlotData& data, std::string& error);
