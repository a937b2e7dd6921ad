#pragma once

#include <string>
#include <vector>

// The quantity lists of the contour windows and the units text beside each
// item, as the legend prints it.

// Which units column a model takes: SI when the model is in SI units
// (whatever its kips choice), else kips when its loads are in kips, else
// pounds.
enum class TResultUnits { Pounds, Kips, SI };
TResultUnits ResultUnitsOf(bool siUnits, bool kipsLoad);
// The units of the model the program holds (pounds without one).
TResultUnits ModelResultUnits();

// The pile quantities of a two-dimensional (8) or three-dimensional (17)
// model, and the units text of an item ("" outside the list).
const std::vector<std::string>& PileContourItems(bool twoD);
std::string PileContourUnits(bool twoD, int index, TResultUnits units);

// The cap result types: "Displacements", "Reactions", "Slab Forces",
// "Slab Stresses".
const std::vector<std::string>& CapContourTypes();
// The quantities of a type, with blanks between the words or with
// underscores; empty outside the types.
std::vector<std::string> CapContourItems(int type, bool underscores);
std::string CapContourUnits(int type, int index, TResultUnits units);
// Slab forces have five quantities: an index kept from a type of six is
// taken to the last.
int CapContourIndexForType(int type, int index);
// The interpolation of plate results shows only for slab forces and stresses.
bool CapContourInterpolated(int type);
