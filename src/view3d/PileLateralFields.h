#pragma once

#include <span>
#include <string>

struct TResultState;

// The value fields of the pile lateral results window: which column k of a
// pile station's results (PileResults32D) each shows, under which name and
// caption in the three- and two-dimensional group boxes, and its units.

// What a field's units string is made of.
enum class TLateralUnits { None, Length, Force, ForceLength, ForcePerLength, ForcePerArea, ForceArea };

struct TLateralField {
    int K;
    const char* Name3D;
    const char* Caption3D;
    // nullptr: the field is not in "2D Results".
    const char* Name2D;
    const char* Caption2D;
    TLateralUnits Units;
    // Shown only with a combination: the demand/capacity ratios.
    bool Ratio = false;
    // Shown only when the pile's global displacements are.
    bool Global = false;
};

// The 25 fields in column order (k = 1 to 25).
std::span<const TLateralField> LateralFields();
// The k of the left and right columns of each group box, top to bottom.
std::span<const int> LateralColumn3D(bool right);
std::span<const int> LateralColumn2D(bool right);
const TLateralField* LateralField(int k);

// The units string of a field: "L" for lengths; the force token ("F1" with
// loads in kips, else "F") alone or with "-L", "/L", "/L^2", "-L^2".
std::string LateralUnitsString(TLateralUnits units, bool kips);

// Whether the results of a pile list column k; a pile whose columns were not
// kept lists every column.
bool PileColumnListed(const TResultState& results, int pile, int k);
