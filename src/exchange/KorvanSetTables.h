#pragma once

#include <span>

class TGridTable;

// What the two curve imports write alike into the main window's sets.

// The row the first imported set takes: after the last set, or in place of
// a last set that is blank (the default set of a new model). isBlank is
// given the nested table of the last set.
int FirstImportedSet(TGridTable& sets, int nestedColumn, bool (*isBlank)(const TGridTable&));

// A curve table given one row a point: columns 0 and 1 take the two lists,
// each value times its factor.
void WriteCurveRows(TGridTable& curve, std::span<const double> column0, double factor0,
                    std::span<const double> column1, double factor1);
