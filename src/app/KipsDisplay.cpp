#include "app/KipsDisplay.h"

#include "app/SoilModelColumns.h"
#include "model/GrpData.h"
#include "tables/FloatColumn.h"
#include "tables/MainTables.h"

#include <span>
#include <vector>

namespace {

// A force-bearing real column and its units in pounds.
struct TForceColumn {
    int Column;
    const char* PoundUnits;
};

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

// NewerSoilLayer.
constexpr int kSoilType = 0;
constexpr int kLayerProperties = 3;
// The curve tables of the sets.
constexpr int kSetCurves = 0;  // LDSetData1, TRSetData1, LSRData1
constexpr int kDepthCurve = 1; // LSRSet1

std::vector<TForceColumn> SoilForceColumns(bool isRock) {
    std::vector<TForceColumn> columns(std::begin(kSoilColumns), std::end(kSoilColumns));
    columns.push_back(isRock ? kRockStrength : kSoilStrength);
    return columns;
}

void Relabel(TGridTable& table, std::span<const TForceColumn> columns, bool isKips) {
    for (const TForceColumn& force : columns) {
        if (force.Column >= table.ColCount())
            continue;
        if (auto* column = dynamic_cast<TFloatColumn*>(&table.Columns(force.Column)))
            column->SetUnitsString(isKips ? KipsUnits(force.PoundUnits) : force.PoundUnits);
    }
}

// Pounds to kips, or back, in every row.
void Rescale(TGridTable& table, std::span<const TForceColumn> columns, bool isKips) {
    const TGroupData& model = *GroupData;
    for (const TForceColumn& force : columns) {
        if (force.Column >= table.ColCount())
            continue;
        for (int row = 0; row < table.RowCount(); ++row) {
            const double value = table.GetFloatValue(force.Column, row);
            table.SetFloatValue(force.Column, row,
                                isKips ? model.AdjustLoad(value) : model.ReAdjustLoad(value));
        }
    }
}

void Convert(TGridTable& table, std::span<const TForceColumn> columns, bool isKips) {
    Relabel(table, columns, isKips);
    Rescale(table, columns, isKips);
}

void ConvertSoilLayers(TMainTables& t, bool isKips) {
    const auto templates = SoilModelTables(t);
    for (size_t type = 0; type < templates.size(); ++type)
        SetKipsLabelsSoil(*templates[type], IsRockSoilType(static_cast<int>(type) + 1), isKips);
    TGridTable& layers = *t.NewerSoilLayer;
    for (int row = 0; row < layers.RowCount(); ++row)
        if (TGridTable* properties = layers.GetDataValue(kLayerProperties, row))
            Convert(*properties,
                    SoilForceColumns(IsRockSoilType(layers.GetIntValue(kSoilType, row))), isKips);
}

// The curve of every set, and the curves' template.
void ConvertCurveSets(TGridTable& sets, TGridTable& curveTemplate,
                      std::span<const TForceColumn> columns, bool isKips) {
    Relabel(curveTemplate, columns, isKips);
    for (int row = 0; row < sets.RowCount(); ++row)
        if (TGridTable* curve = sets.GetDataValue(kSetCurves, row))
            Convert(*curve, columns, isKips);
}

void ConvertSoilResistanceSets(TMainTables& t, bool isKips) {
    Relabel(*t.LSRCurve1, kSoilResistance, isKips);
    TGridTable& sets = *t.LSRData1;
    for (int row = 0; row < sets.RowCount(); ++row) {
        TGridTable* depths = sets.GetDataValue(kSetCurves, row);
        for (int depth = 0; depths && depth < depths->RowCount(); ++depth)
            if (TGridTable* curve = depths->GetDataValue(kDepthCurve, depth))
                Convert(*curve, kSoilResistance, isKips);
    }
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
        ConvertCurveSets(*t.LDSetData1, *t.LDSetCurve1, kAxialLoad, isKips);
        break;
    case TKipsTable::TorqueRotationCurves:
        ConvertCurveSets(*t.TRSetData1, *t.TRSetCurve1, kTorque, isKips);
        break;
    case TKipsTable::PileGroup2D:
        Convert(*t.PileGroup2D, kRotationalSpring2D, isKips);
        break;
    case TKipsTable::PileGroup3D:
        Convert(*t.PileGroup3D, kRotationalSprings3D, isKips);
        break;
    }
}

} // namespace

std::string KipsUnits(const std::string& PoundUnits) {
    if (PoundUnits.empty() || PoundUnits[0] != 'F')
        return PoundUnits;
    return "F1" + PoundUnits.substr(1);
}

// Weak rock, vuggy limestone and massive rock give the uniaxial compressive
// strength per square inch, and so do the tables of the hybrid liquefied
// sand, Piedmont residual soil and loess, which do not show the column:
// relabelling theirs per square foot would change the unit of the stored
// values.
bool IsRockSoilType(int SoilType) {
    return SoilType >= 10 && SoilType <= 15;
}

void SetKipsLabelsSoil(TGridTable& tbl, bool isRock, bool isKips) {
    Relabel(tbl, SoilForceColumns(isRock), isKips);
}

void EditWithKipsDisplay(TKipsTable Table, const std::function<void()>& Edit) {
    if (!GroupData || !GroupData->UseKipsLoad()) {
        Edit();
        return;
    }
    SetKipsDisplay(Table, true);
    try {
        Edit();
    } catch (...) {
        SetKipsDisplay(Table, false);
        throw;
    }
    SetKipsDisplay(Table, false);
}
