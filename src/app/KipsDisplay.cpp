/*
 * Switches the force-bearing tables of the model between pounds and kips around an edit. For a
 * chosen table a dispatcher picks the columns and their units strings, walks down to the nested
 * tables that hold forces and converts them, while the template tables are relabelled. The same
 * path runs in both directions, with isKips telling which, so a column left out of a list is left
 * out both ways. WithKipsDisplay drives it around the edit.
 */
#include "app/KipsDisplay.h"

#include "app/SoilModelColumns.h"
#include "model/KipsConversion.h"
#include "tables/MainTables.h"

#include <vector>

namespace {

// The soil-model parameters; column 1 is added by its soil type.
constexpr TForceColumn kSoilColumns[] = {
    {0, "F/L2^3"}, {3, "F/L^3"},   {4, "F/L^2"},   {9, "F/L^2"},   {13, "F/L^2"},
    {14, "F/L^2"}, {10, "F/L2^2"}, {15, "F/L2^2"}, {16, "F/L2^2"},
};
constexpr TForceColumn kRockStrength = {1, "F/L^2"};
constexpr TForceColumn kSoilStrength = {1, "F/L2^2"};

constexpr TForceColumn kSoilResistance[] = {{1, "F/L"}};
constexpr TForceColumn kAxialLoad[] = {{1, "F"}};
constexpr TForceColumn kTorque[] = {{1, "F-L"}};
constexpr TForceColumn kRotationalSpring2D[] = {{5, "F-L/L3"}};
constexpr TForceColumn kRotationalSprings3D[] = {{6, "F-L/L3"}, {7, "F-L/L3"}};
constexpr TForceColumn kPlateModulus[] = {{0, "F/L^2"}};
// SetMomentCurvature1: the axial load of a branch; MomentCurvature1: the
// moment.
constexpr TForceColumn kAxialLoadOfBranch[] = {{0, "F"}};
constexpr TForceColumn kMoment[] = {{0, "F-L"}};

// NewerSoilLayer.
constexpr int kSoilType = 0;
constexpr int kLayerProperties = 3;
// The curve tables of the sets.
constexpr int kSetCurves = 0;  // LDSetData1, TRSetData1, LSRData1
constexpr int kDepthCurve = 1; // LSRSet1
constexpr int kEIBranches = 0; // NonLinearEI1, NonLinearEI4
constexpr int kEICurve = 1;    // SetMomentCurvature1

// Returns ten columns: the nine shared ones and one strength column. Column 1 is kept out of the
// shared list because its length unit depends on the soil type.
std::vector<TForceColumn> SoilForceColumns(bool isRock) {
    std::vector<TForceColumn> columns(std::begin(kSoilColumns), std::end(kSoilColumns));
    columns.push_back(isRock ? kRockStrength : kSoilStrength);
    return columns;
}

void ConvertSoilLayers(TMainTables& t, bool isKips) {
    const auto templates = SoilModelTables(t);
    // The templates are indexed from 0 and the soil types count from 1, so index 9 is type 10, the
    // first that IsRockSoilType accepts.
    for (size_t type = 0; type < templates.size(); ++type)
        SetKipsLabelsSoil(*templates[type], IsRockSoilType(static_cast<int>(type) + 1), isKips);
    TGridTable& layers = *t.NewerSoilLayer;
    // The unit of the strength follows the type in the row, so layers of both kinds can be mixed.
    // A row without a property table is skipped.
    for (int row = 0; row < layers.RowCount(); ++row)
        if (TGridTable* properties = layers.GetDataValue(kLayerProperties, row))
            ConvertForceColumns(
                *properties, SoilForceColumns(IsRockSoilType(layers.GetIntValue(kSoilType, row))),
                isKips);
}

void ConvertSoilResistanceSets(TMainTables& t, bool isKips) {
    RelabelForceColumns(*t.LSRCurve1, kSoilResistance, isKips);
    TGridTable& sets = *t.LSRData1;
    for (int row = 0; row < sets.RowCount(); ++row) {
        TGridTable* depths = sets.GetDataValue(kSetCurves, row);
        // A set without a depth table gives null, and the test in the condition then ends the loop
        // before RowCount is called.
        for (int depth = 0; depths && depth < depths->RowCount(); ++depth)
            if (TGridTable* curve = depths->GetDataValue(kDepthCurve, depth))
                ConvertForceColumns(*curve, kSoilResistance, isKips);
    }
}

void ConvertEISets(TMainTables& t, TGridTable& sets, bool isKips) {
    ConvertCurveSets(sets, kEIBranches, *t.SetMomentCurvature1, kAxialLoadOfBranch, isKips);
    RelabelForceColumns(*t.MomentCurvature1, kMoment, isKips);
    // The first call reaches the axial loads of the branches. The moments lie one table deeper, so
    // each branches table is itself treated as a list of curve sets.
    for (int row = 0; row < sets.RowCount(); ++row)
        if (TGridTable* branches = sets.GetDataValue(kEIBranches, row))
            ConvertCurveSets(*branches, kEICurve, *t.MomentCurvature1, kMoment, isKips);
}

void SetKipsDisplay(TKipsTable table, bool isKips) {
    TMainTables& t = MainTables();
    switch (table) {
    case TKipsTable::SoilLayers:
        ConvertSoilLayers(t, isKips);
        break;
    case TKipsTable::SoilResistanceCurves:
        ConvertSoilResistanceSets(t, isKips);
        break;
    case TKipsTable::LoadDisplacementCurves:
        ConvertCurveSets(*t.LDSetData1, kSetCurves, *t.LDSetCurve1, kAxialLoad, isKips);
        break;
    case TKipsTable::TorqueRotationCurves:
        ConvertCurveSets(*t.TRSetData1, kSetCurves, *t.TRSetCurve1, kTorque, isKips);
        break;
    case TKipsTable::PileGroup2D:
        ConvertForceColumns(*t.PileGroup2D, kRotationalSpring2D, isKips);
        break;
    case TKipsTable::PileGroup3D:
        ConvertForceColumns(*t.PileGroup3D, kRotationalSprings3D, isKips);
        break;
    case TKipsTable::PlateSections:
        ConvertForceColumns(*t.PlateSectionProps, kPlateModulus, isKips);
        break;
    case TKipsTable::NonlinearEI1:
        ConvertEISets(t, *t.NonLinearEI1, isKips);
        break;
    case TKipsTable::NonlinearEI4:
        ConvertEISets(t, *t.NonLinearEI4, isKips);
        break;
    }
}

} // namespace

// Weak rock, vuggy limestone and massive rock give the uniaxial compressive
// strength per square inch, and so do the tables of the hybrid liquefied
// sand, Piedmont residual soil and loess, which do not show the column:
// relabelling theirs per square foot would change the unit of the stored
// values.
bool IsRockSoilType(int SoilType) {
    // Both ends count: 10 and 15 give true, 9 and 16 false.
    return SoilType >= 10 && SoilType <= 15;
}

void SetKipsLabelsSoil(TGridTable& tbl, bool isRock, bool isKips) {
    RelabelForceColumns(tbl, SoilForceColumns(isRock), isKips);
}

// The lambda binds the chosen table, so WithKipsDisplay has to pass just the direction.
void EditWithKipsDisplay(TKipsTable Table, const std::function<void()>& Edit) {
    WithKipsDisplay([Table](bool isKips) { SetKipsDisplay(Table, isKips); }, Edit);
}
