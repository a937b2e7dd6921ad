/*
 * Gives the load combination tests a model whose combinations are written as short literals and
 * read back in the same form, so that stored data can be compared with what went in. Combinations
 * are numbered from 1 here and kept in table rows from 0.
 */
#pragma once

#include "CaseLoadTables.h"
#include "LoadCaseListFixture.h"

#include <string>
#include <utility>
#include <vector>

using TCombEntries = std::vector<std::pair<int, double>>;

// A model of load cases (see TLoadCaseModel: case k has load type k - 1) and
// combinations given by name, run flag and entries.
struct TLoadCombModel : TLoadCaseModel {
    struct TComb {
        std::string Name;
        int Run = 0;
        TCombEntries Entries;
    };

    // The row count is set before any cell is filled. Status starts at 1 so that a reset to 0 can
    // be seen, and the change flag is cleared last so that the setup does not count as a change.
    void MakeCombinations(const std::vector<TComb>& combinations) {
        Model->NLCOMBS = static_cast<int>(combinations.size());
        Combs.SetRowCount(Model->NLCOMBS);
        for (size_t i = 0; i < combinations.size(); ++i) {
            const int m = static_cast<int>(i) + 1;
            SetCombination(m, combinations[i].Entries);
            Combs.SetStringValue(CombCol::Name, m - 1, combinations[i].Name);
            Combs.SetIntValue(CombCol::RunAnalysis, m - 1, combinations[i].Run);
            Combs.SetIntValue(CombCol::Status, m - 1, 1);
        }
        Services.SetDataChanged(false);
    }
    // The counted entries of combination m.
    TCombEntries Entries(int m) const {
        TCombEntries entries;
        const TGridTable& table = *Combs.GetDataValue(CombCol::Cases, m - 1);
        // The count column decides, not the size of the nested table: a new combination has count
        // 0 but still one nested row.
        const int count = Combs.GetIntValue(CombCol::CaseNumber, m - 1);
        for (int row = 0; row < count; ++row)
            entries.emplace_back(table.GetIntValue(CombCaseCol::Case, row),
                                 table.GetFloatValue(CombCaseCol::Factor, row));
        return entries;
    }
    std::string Name(int m) const { return Combs.GetStringValue(CombCol::Name, m - 1); }
    int RunFlag(int m) const { return Combs.GetIntValue(CombCol::RunAnalysis, m - 1); }
};
