#pragma once

#include "model/KipsConversion.h"

#include <functional>
#include <string>

class TGridTable;

// Kips display: an English model whose loading uses kips keeps its forces in
// pounds, and the table commands show them in kips. Before the editor opens
// the force-bearing values are divided by 1000 and their columns relabelled
// with the kips tokens ("F1", "F1-L", "F1/L2^2" ...), in the nested tables
// that hold them and in their templates; afterwards both are restored to the
// pound forms ("F", "F-L", "F/L2^2" ...) over the rows the table then holds.

// The tables the commands show with kips display.
enum class TKipsTable {
    SoilLayers,             // NewerSoilLayer: the layers' property tables
    SoilResistanceCurves,   // LSRData1: the p-y curves of every set
    LoadDisplacementCurves, // LDSetData1
    TorqueRotationCurves,   // TRSetData1
    PileGroup2D,            // the rotational springs
    PileGroup3D,
    PlateSections,          // PlateSectionProps: the Young moduli
    // The user EI sets in the one-sided (NonLinearEI1) and the two-sided
    // (NonLinearEI4) form: the axial load of every branch and the moments
    // of its curve.
    NonlinearEI1,
    NonlinearEI4,
};

// The soil types (NewerSoilLayer column 0, 1 to 18) whose column 1, the
// strength, is given per square inch; the others per square foot.
bool IsRockSoilType(int SoilType);

// The units strings of the force-bearing columns of a soil-model table in
// kips (isKips) or pound form; column 1 per square inch when isRock.
void SetKipsLabelsSoil(TGridTable& tbl, bool isRock, bool isKips);

// Runs Edit with the table in kips display when the global model shows forces
// in kips, else simply runs it. The pound values and labels are restored
// also when Edit raises.
void EditWithKipsDisplay(TKipsTable Table, const std::function<void()>& Edit);
