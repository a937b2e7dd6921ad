#pragma once

#include "view3d/ContourQuantities.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TCapMesh;

// What the plate and beam result windows compute without a window: the
// stepping over the cap's numbered plates or beams, the nine-point values,
// the fields' captions and units, and the beam chart's axis format.

// The plates or beams of the mesh: their numbers by index, and the smallest
// and largest number.
struct TCapItems {
    std::vector<int> Numbers;
    int MinNumber = 0;
    int MaxNumber = 0;
    int Count() const { return static_cast<int>(Numbers.size()); }
    // The index of the first item with the number; -1 for none.
    int Find(int number) const;
    // The number at an index; 0 outside the list.
    int NumberAt(int index) const;
};
TCapItems CapPlates(const TCapMesh& mesh);
TCapItems CapBeams(const TCapMesh& mesh);

// A typed number: the index it names (-1 when it lies within the smallest
// and largest number but no item has it), or nothing for a number outside
// that range, which changes nothing.
std::optional<int> TypedCapItem(const TCapItems& items, int number);
// The spin buttons walk the list in its order whatever the numbers: from
// the item the entry names (the first for a number no item has) one on,
// held within the list.
int SteppedCapItem(const TCapItems& items, int enteredNumber, bool up);
// "(3/4)": the position of an index (0 for none) among the items.
std::string CapItemPositionText(int index, int count);

// The value at a point (1 to 9) of the nine, or their plain mean for 0.
double NinePointValue(const std::function<double(int j)>& value, int point);

// A value field's label parts: the caption (with its unit where the unit is
// written into it), the units string of the entry field (empty for none).
struct TCapResultField {
    std::string Caption;
    std::string UnitsString;
    bool Shown = true;
};
// Plates: type 2 slab forces (five fields, the sixth hidden), 3 slab
// stresses. A type below 2 counts as 2.
std::array<TCapResultField, 6> PlateResultFields(int type, TResultUnits units);
int PlateResultType(int viewType);
// Beams: type 0 forces, 1 displacements and rotations.
std::array<TCapResultField, 6> BeamResultFields(int type, TResultUnits units);

// "x = " the position (15 significant digits) " ft", or " m" in SI.
std::string BeamPositionText(double position, bool si);
// "Position along beam (ft)" or "(m)".
std::string BeamChartBottomTitle(bool si);
// The left axis's number format by the largest magnitude plotted.
std::string_view BeamChartAxisFormat(double largestMagnitude);
