#pragma once

#include <vector>

class TGridTable;

// What the results show: CurrentCaseComb 1 a load case, 2 a combination, any
// other value nothing; the 1-based numbers of the case and the combination.
struct TLoadSelection {
    int CurrentCaseComb = 0;
    int CurrentLoadCase = 0;
    int CurrentLoadComb = 0;
};

// One load case of the selection with its factor; Row is the entry's 1-based
// row in the combination's case list (0 for a selected case).
struct TSelectedCase {
    int Case = 0;
    double Factor = 1.0;
    int Row = 0;
};

// The cases whose loads make up the selection: the selected case with factor
// 1, or every entry of the selected combination in row order, with its case
// number as it stands (0 and numbers of no case included, for the caller to
// skip or report). Nothing for a combination number outside LoadComb or when
// nothing is selected.
std::vector<TSelectedCase> SelectedCases(const TLoadSelection& Selection,
                                         const TGridTable& LoadComb);

// The nested table of loads of the 1-based case at TableColumn, or nullptr
// when the case is not a row of LoadCases or its count (CountColumn) is 0 or
// less: the count says whether the case has such loads, whatever rows the
// table still holds.
const TGridTable* CaseLoads(const TGridTable& LoadCases, int Case, int CountColumn,
                            int TableColumn);
