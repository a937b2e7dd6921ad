#include "loading/CaseRenumbering.h"

#include "model/LoadTableColumns.h"
#include "tables/Table.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using TEntry = std::pair<int, double>; // case, factor

std::vector<TEntry> Entries(const TGridTable& cases) {
    std::vector<TEntry> entries;
    for (int row = 0; row < cases.RowCount(); ++row)
        entries.emplace_back(cases.GetIntValue(CombCaseCol::Case, row),
                             cases.GetFloatValue(CombCaseCol::Factor, row));
    return entries;
}

void SetEntries(TGridTable& cases, const std::vector<TEntry>& entries) {
    cases.SetRowCount(static_cast<int>(entries.size()));
    for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
        cases.SetIntValue(CombCaseCol::Case, row, entries[row].first);
        cases.SetFloatValue(CombCaseCol::Factor, row, entries[row].second);
    }
}

// Renumbers the entries; true when one referred to the deleted case.
bool Renumber(std::vector<TEntry>& entries, bool kodedelete, int nlcase) {
    bool lost = false;
    for (TEntry& entry : entries) {
        int& c = entry.first;
        if (kodedelete && c == nlcase) {
            c = 0;
            lost = true;
        } else if (c > nlcase) {
            c += kodedelete ? -1 : 1;
        }
    }
    return lost;
}

} // namespace

void AdjustLoadCombs(TGridTable& LoadComb, int NLCOMBS, bool kodedelete, int nlcase) {
    const int combs = std::min(NLCOMBS, LoadComb.RowCount());
    for (int m = 0; m < combs; ++m) {
        TGridTable* cases = LoadComb.GetDataValue(CombCol::Cases, m);
        if (!cases || LoadComb.GetIntValue(CombCol::CaseNumber, m) <= 0)
            continue;
        std::vector<TEntry> entries = Entries(*cases);
        const bool lost = Renumber(entries, kodedelete, nlcase);
        if (lost)
            std::erase_if(entries, [](const TEntry& e) { return e.first == 0; });
        SetEntries(*cases, entries);
        if (lost)
            LoadComb.SetIntValue(CombCol::CaseNumber, m, static_cast<int>(entries.size()));
    }
}

void ClearAnalysisStatus(TGridTable& LoadCases, TGridTable& LoadComb) {
    for (int row = 0; row < LoadCases.RowCount(); ++row)
        LoadCases.SetIntValue(CaseCol::Status, row, 0);
    for (int row = 0; row < LoadComb.RowCount(); ++row)
        LoadComb.SetIntValue(CombCol::Status, row, 0);
}
