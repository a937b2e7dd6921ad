#include "loading/CapLoadRecord.h"

#include "model/LoadTableColumns.h"
#include "model/ResultantLoads.h"
#include "tables/Table.h"

#include <array>

namespace {

constexpr int kComponents = 6;

struct TCapLoad {
    std::array<double, kComponents> Components{};
    std::array<double, 3> Point{};
};

bool IsCase(const TGridTable& LoadCases, int nc) {
    return nc >= 1 && nc <= LoadCases.RowCount();
}

// The count says how many loads the case has, whatever rows the table holds.
TCapLoad Resultant(const TGridTable& LoadCases, int nc, bool SIUnits) {
    TCapLoad load;
    const TGridTable* loads = LoadCases.GetDataValue(CaseCol::ConcLoads, nc - 1);
    const int count = LoadCases.GetIntValue(CaseCol::ConcLoadNumber, nc - 1);
    if (!loads || count <= 0 || loads->RowCount() == 0)
        return load;
    if (loads->RowCount() == 1) {
        for (int c = 0; c < kComponents; ++c)
            load.Components[c] = loads->GetFloatValue(ConcLoadCol::Components + c, 0);
        for (int d = 0; d < 3; ++d)
            load.Point[d] = loads->GetFloatValue(ConcLoadCol::PointX + d, 0);
        return load;
    }
    auto& v = load.Components;
    EquivConcLoadCase(LoadCases, SIUnits, nc, v[0], v[1], v[2], v[3], v[4], v[5], 1.0);
    return load;
}

} // namespace

void GetEquivLoadCaseValues(TGridTable& LoadCases, int nc, bool SIUnits) {
    if (!IsCase(LoadCases, nc))
        return;
    TGridTable* record = LoadCases.GetDataValue(CaseCol::DispLoads, nc - 1);
    if (!record)
        return;
    const TCapLoad load = Resultant(LoadCases, nc, SIUnits);
    if (record->RowCount() == 0)
        record->SetRowCount(1);
    for (int c = 0; c < kComponents; ++c) {
        record->SetIntValue(DispLoadCol::Kinds + c, 0, DispLoadCol::KindForce);
        record->SetFloatValue(DispLoadCol::Values + 2 * c, 0, 0.0);
        record->SetFloatValue(DispLoadCol::Values + 2 * c + 1, 0, load.Components[c]);
    }
    for (int d = 0; d < 3; ++d)
        record->SetFloatValue(DispLoadCol::PointX + d, 0, load.Point[d]);
}

bool GetLoadCaseValuesEquiv(TGridTable& LoadCases, int nc) {
    if (!IsCase(LoadCases, nc))
        return false;
    const TGridTable* record = LoadCases.GetDataValue(CaseCol::DispLoads, nc - 1);
    TGridTable* loads = LoadCases.GetDataValue(CaseCol::ConcLoads, nc - 1);
    if (!record || !loads || record->RowCount() == 0)
        return false;
    TCapLoad load;
    bool anyForce = false;
    for (int c = 0; c < kComponents; ++c) {
        if (record->GetIntValue(DispLoadCol::Kinds + c, 0) != DispLoadCol::KindForce)
            continue;
        load.Components[c] = record->GetFloatValue(DispLoadCol::Values + 2 * c + 1, 0);
        anyForce = true;
    }
    if (!anyForce)
        return false;
    for (int d = 0; d < 3; ++d)
        load.Point[d] = record->GetFloatValue(DispLoadCol::PointX + d, 0);
    loads->SetRowCount(1);
    for (int c = 0; c < kComponents; ++c)
        loads->SetFloatValue(ConcLoadCol::Components + c, 0, load.Components[c]);
    for (int d = 0; d < 3; ++d)
        loads->SetFloatValue(ConcLoadCol::PointX + d, 0, load.Point[d]);
    return true;
}
