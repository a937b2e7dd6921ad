#pragma once

#include "model/LoadTableColumns.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <utility>
#include <vector>

// Load cases and combinations of the tests, written into the main window's
// tables as the load dialogs write them.

// The nested table of the 1-based case at TableColumn, given Rows rows and
// its count column set to match; LoadCases grows to hold the case.
inline TGridTable& CaseTable(int Case, int CountColumn, int TableColumn, int Rows) {
    TGridTable& cases = *MainTables().LoadCases;
    cases.SetRowCount(std::max(cases.RowCount(), Case));
    cases.SetIntValue(CountColumn, Case - 1, Rows);
    TGridTable& table = *cases.GetDataValue(TableColumn, Case - 1);
    table.SetRowCount(Rows);
    return table;
}

// The 1-based combination's entries (case, factor) in order; LoadComb grows
// to hold it.
inline void SetCombination(int Comb, const std::vector<std::pair<int, double>>& Entries) {
    TGridTable& combs = *MainTables().LoadComb;
    combs.SetRowCount(std::max(combs.RowCount(), Comb));
    combs.SetIntValue(CombCol::CaseNumber, Comb - 1, static_cast<int>(Entries.size()));
    TGridTable& entries = *combs.GetDataValue(CombCol::Cases, Comb - 1);
    entries.SetRowCount(static_cast<int>(Entries.size()));
    for (int row = 0; row < static_cast<int>(Entries.size()); ++row) {
        entries.SetIntValue(CombCaseCol::Case, row, Entries[row].first);
        entries.SetFloatValue(CombCaseCol::Factor, row, Entries[row].second);
    }
}
