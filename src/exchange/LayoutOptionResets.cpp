/*
 * Walks a table of options for the analysis mode and, for each option whose switch in the model is
 * 0, writes its neutral value into the columns from First to Last.
 */
#include "exchange/LayoutOptionResets.h"

#include "model/GrpData.h"
#include "tables/Table.h"

#include <span>

namespace {

struct TOptionReset {
    int TGroupData::*Switch; // the option, unused when 0
    int First, Last;         // the columns
    bool Integer;
    double Value;
    bool ExportOnly;
};

constexpr TOptionReset kResets2D[] = {
    {&TGroupData::IFAD, 10, 10, true, 0, false},
    {&TGroupData::IFA, 7, 8, false, 1, false},
    {&TGroupData::RFAL, 9, 9, false, 1, false},
    {&TGroupData::KAX, 4, 4, true, 0, true},
};

constexpr TOptionReset kResets3D[] = {
    {&TGroupData::IFAD, 13, 14, true, 0, false},  {&TGroupData::IFA, 8, 11, false, 1, false},
    {&TGroupData::RFAL, 12, 12, false, 1, false}, {&TGroupData::KAX, 4, 4, true, 0, false},
    {&TGroupData::KTM, 5, 5, true, 0, false},
};

bool SetCell(TGridTable& table, int column, int row, const TOptionReset& reset) {
    if (reset.Integer) {
        const int value = int(reset.Value);
        // An equal cell is left alone, so the result reports real changes.
        if (table.GetIntValue(column, row) == value)
            return false;
        table.SetIntValue(column, row, value);
    } else {
        if (table.GetFloatValue(column, row) == reset.Value)
            return false;
        table.SetFloatValue(column, row, reset.Value);
    }
    return true;
}

} // namespace

bool ResetUnusedOptions(const TGroupData& model, TGridTable& properties, int row, TResetsOf of) {
    const std::span<const TOptionReset> resets =
        model.K2D3D == 2 ? std::span<const TOptionReset>(kResets2D) : kResets3D;
    bool changed = false;
    for (const TOptionReset& reset : resets) {
        // With K2D3D 2 and KAX 0, column 4 is set to 0 on export but kept on import, as that entry
        // alone is ExportOnly.
        if (model.*reset.Switch != 0 || (reset.ExportOnly && of == TResetsOf::Import))
            continue;
        // SetCell stands before the || so that it runs for each column even after one has changed.
        for (int column = reset.First; column <= reset.Last; ++column)
            changed = SetCell(properties, column, row, reset) || changed;
    }
    return changed;
}
