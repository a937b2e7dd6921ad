/*
 * Turns the toolbar's 1-based selection numbers into table rows and reads the analysis status
 * stored there. CurrentCaseComb 1 picks the load case table and its columns, any other value those
 * of the combinations. LoadCaseCombRequest brings a number outside the range back into it, while
 * the two queries answer false or 0 for such a row.
 */
#include "app/ResultSelection.h"

#include "model/LoadTableColumns.h"
#include "tables/Table.h"

#include <algorithm>

std::optional<TLoadCaseCombRequest> LoadCaseCombRequest(bool envelopes, int CurrentCaseComb,
                                                        int CurrentLoadCaseComb, int NLCASES,
                                                        int NLCOMBS, const TGridTable& LoadCases,
                                                        const TGridTable& LoadComb) {
    TLoadCaseCombRequest request;
    request.combcase = CurrentCaseComb;
    int row = CurrentLoadCaseComb - 1;
    // A selection left at case 5 gives row 4, which is clamped to 1 and so asks for envelope 2,
    // the maximum. The status stays 0, as no table row is read.
    if (envelopes) {
        // The minimum and the maximum envelope.
        request.loadcase = std::clamp(row, 0, 1) + 1;
        request.envelopes = 1;
        return request;
    }
    const bool cases = CurrentCaseComb == 1;
    const TGridTable& table = cases ? LoadCases : LoadComb;
    // A status is read only from a row the table holds.
    const int count = std::min(cases ? NLCASES : NLCOMBS, table.RowCount());
    if (count <= 0)
        return std::nullopt;
    // With 4 cases, number 7 gives row 6, clamped to 3, and so load case 4. The check above keeps
    // the upper limit from falling below 0, which std::clamp does not allow.
    row = std::clamp(row, 0, count - 1);
    request.loadcase = row + 1;
    request.status = table.GetIntValue(cases ? CaseCol::Status : CombCol::Status, row);
    return request;
}

bool CurrentCaseIncr(bool modelExists, int CurrentCaseComb, int CurrentLoadCaseComb,
                     const TGridTable& LoadCases) {
    if (!modelExists || CurrentCaseComb != 1)
        return false;
    // The row is checked before either column is read, as the number may be beyond the table.
    const int row = CurrentLoadCaseComb - 1;
    if (row < 0 || row >= LoadCases.RowCount())
        return false;
    const int status = LoadCases.GetIntValue(CaseCol::Status, row);
    return (status == 1 || status == 2) && LoadCases.GetIntValue(CaseCol::PushOverKode, row) == 1;
}

int StoredSelectionStatus(int CurrentCaseComb, int CurrentLoadCaseComb, const TGridTable& LoadCases,
                          const TGridTable& LoadComb) {
    const bool cases = CurrentCaseComb == 1;
    const TGridTable& table = cases ? LoadCases : LoadComb;
    const int row = CurrentLoadCaseComb - 1;
    if (row < 0 || row >= table.RowCount())
        return 0;
    return table.GetIntValue(cases ? CaseCol::Status : CombCol::Status, row);
}
