/*
 * Turns the selection in the results into a list of load cases with factors, and finds the nested
 * load table of such a case for reading.
 */
#include "model/SelectedCases.h"

#include "model/LoadTableColumns.h"
#include "tables/Table.h"

std::vector<TSelectedCase> SelectedCases(const TLoadSelection& Selection,
                                         const TGridTable& LoadComb) {
    if (Selection.CurrentCaseComb == 1)
        return {{Selection.CurrentLoadCase, 1.0, 0}};
    std::vector<TSelectedCase> cases;
    const int comb = Selection.CurrentLoadComb;
    // The entries are read from row comb - 1, so the number must lie between 1 and the row count.
    if (Selection.CurrentCaseComb != 2 || comb < 1 || comb > LoadComb.RowCount())
        return cases;
    const TGridTable* entries = LoadComb.GetDataValue(CombCol::Cases, comb - 1);
    if (!entries)
        return cases;
    // Duplicates are kept: a case listed twice with 1.2 and 0.5 gives two entries.
    for (int row = 0; row < entries->RowCount(); ++row)
        cases.push_back({entries->GetIntValue(CombCaseCol::Case, row),
                         entries->GetFloatValue(CombCaseCol::Factor, row), row + 1});
    return cases;
}

const TGridTable* CaseLoads(const TGridTable& LoadCases, int Case, int CountColumn,
                            int TableColumn) {
    if (Case < 1 || Case > LoadCases.RowCount())
        return nullptr;
    if (LoadCases.GetIntValue(CountColumn, Case - 1) <= 0)
        return nullptr;
    return LoadCases.GetDataValue(TableColumn, Case - 1);
}
