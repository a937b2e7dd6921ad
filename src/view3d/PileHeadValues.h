#pragma once

#include <array>
#include <optional>
#include <string>

class TMainTables;

// The twelve value fields of the pile top results window (displacements,
// rotations, forces, moments, each X, Y, Z); an empty field has no value.
using TTopFields = std::array<std::optional<double>, 12>;

// Row `row` of the pile-head tables, in the pile's local axes or in global
// axes. A 2-D model holds axial, lateral and rotation (axial force, shear,
// moment) in columns 0 to 2: they fill the x and y displacements and the
// z rotation (the x and y forces and the z moment), the rest stays empty.
// A row the tables do not hold gives empty fields.
TTopFields PileHeadValues(const TMainTables& tables, int row, bool global, bool twoD);

// The head coordinates of row `row` as the coordinate tables store them
// (feet or metres); Z is 0 in a 2-D model. Empty for a row they do not hold.
std::optional<std::array<double, 3>> PileHeadCoordinates(const TMainTables& tables, int row,
                                                          bool twoD);

// What the window shows: a pile in local or global axes, or the cap.
enum class TTopResultsView { LocalAxes, GlobalAxes, Cap };

// The captions of the twelve value fields and of the two group boxes
// (displacements, then reactions).
struct TTopCaptions {
    std::array<std::string, 12> Fields;
    std::string Displacements;
    std::string Reactions;
};
TTopCaptions TopCaptions(TTopResultsView view);
