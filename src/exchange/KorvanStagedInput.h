#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

// What the import of a single-pile input file has read, in the model's
// units, before anything of it is written into the model: the whole file is
// read and checked first, so that a file that fails leaves the model as it
// was.

// Cells of one table row by column, written in the order given.
struct TStagedCells {
    std::vector<std::pair<int, double>> Floats;
    std::vector<std::pair<int, int>> Ints;
    std::vector<std::pair<int, std::string>> Texts;

    void Float(int column, double value) { Floats.emplace_back(column, value); }
    void Int(int column, int value) { Ints.emplace_back(column, value); }
    void Text(int column, std::string value) { Texts.emplace_back(column, std::move(value)); }
};

// A bar or strand of a section.
struct TStagedBar {
    double Area = 0;
    double X = 0;
    double Y = 0;
    double Diameter = 0;
};

// A user moment-curvature curve at one thrust.
struct TStagedCurve {
    double Thrust = 0;
    std::vector<double> Moment;
    std::vector<double> Curvature;
};

struct TStagedSection {
    int Code = 0;
    // Segment length; HasLength is false for a record that carries none.
    double Length = 0;
    bool HasLength = true;
    bool Nonlinear = true;
    // Sections row and, for a nonlinear section, its NLSections record.
    TStagedCells Row;
    TStagedCells Record;
    std::vector<TStagedBar> Bars;
    std::vector<TStagedBar> Strands;
    std::vector<double> Thrusts;
    // Codes 13 and -13: the curves of the set the section makes.
    std::vector<TStagedCurve> Curves;
    bool MakesSet = false;
    // Report lines of the section beyond the one every section gets.
    std::string Notes;
};

// One soil layer: its soil type, depths and the 15 leading property values
// of its top and bottom rows.
struct TStagedLayer {
    int SoilType = 1;
    double Top = 0;
    double Bottom = 0;
    std::array<std::array<double, 15>, 2> Properties{};
};

// A user p-y curve: its depth and its (y, p) points.
struct TStagedPYCurve {
    double Depth = 0;
    std::vector<std::pair<double, double>> Points;
};

struct TStagedKorvanInput {
    // Status of each block: 0 not met, 1 read, 2 not asked for.
    int SectionsStatus = 0;
    int SoilStatus = 0;
    // One pile property a sections block.
    std::vector<std::vector<TStagedSection>> PileProperties;
    // The soil layers of the last soil block, and the user p-y curves of every
    // soil block in the order read.
    std::vector<TStagedLayer> Layers;
    std::vector<TStagedPYCurve> PYCurves;
};
