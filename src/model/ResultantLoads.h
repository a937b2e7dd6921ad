#pragma once

#include "model/SelectedCases.h"

#include <array>

class TGridTable;
class TGroupData;

// The concentrated loads of a case at the pile cap reduced to one statically
// equivalent load at the origin of the global axes: Fx, Fy, Mz, Fz, My, Mx.
// Coordinates are stored in feet or metres and moments in force times inches
// or metres, so English coordinates are taken times 12 into the moments.

// The resultant of the 1-based case times factor (the coordinates are not
// scaled); zeros for a case that is not a row of LoadCases or whose count of
// concentrated loads is 0 or less.
void EquivConcLoadCase(const TGridTable& LoadCases, bool SIUnits, int loadcase, double& FFV1,
                       double& FFV2, double& FFV3, double& FFV4, double& FFV5, double& FFV6,
                       double factor);

// FV1 .. FV6 of the model := the resultant of the selection: the selected
// case, or the factored sum of the entries of the selected combination; cases
// and combinations beyond the model's counts (or the tables) add nothing.
void EquivConcLoadCaseComb(const TLoadSelection& Selection, const TGridTable& LoadCases,
                           const TGridTable& LoadComb, TGroupData& Model);
