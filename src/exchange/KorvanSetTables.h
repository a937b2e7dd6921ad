#pragma once

#include <span>

class TGridTable;

// What the two curve imports write alike into the main window's sets.

// The row the first imported set takes: after the last set, or in place of
// a last set that is blank (the default set of a new model). isBlank is
// given the nested table of the last set.
int FirstImportedSet(TGridTable& sets, int nestedColumn, bool (*isBlank)(const TGridTable&));

// The default sets of a new model, given a set's nested table: a set of
// nonlinear EI of one thrust of 0 with a one-point curve; a set of p-y
// curves of one curve at depth 0 of at most two points, all at y = 0.
bool IsBlankEISet(const TGridTable& thrusts);
bool IsBlankPYSet(const TGridTable& curves);

// A curve table given one row a point: columns 0 and 1 take the two lists,
// each value times its factor.
void WriteCurveRows(TGridTable& curve, std::span<const double> column0, double factor0,
                    std::span<const double> column1, double factor1);
