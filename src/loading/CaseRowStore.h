#pragma once

#include <vector>

class TGridTable;

// Writes what an options dialog stores into one row of LoadCases (integer
// cells and column 0 of a nested table of factors) and tells whether the row
// then stores something else than before, so that the model is marked
// changed only for a real change.
class TCaseRowStore {
public:
    TCaseRowStore(TGridTable& LoadCases, int row) : fLoadCases(LoadCases), fRow(row) {}

    void SetInt(int column, int value);
    // The nested table at column gets values.size() rows, column 0 := values.
    void SetFactors(int column, const std::vector<double>& values);

    bool Changed() const { return fChanged; }

private:
    TGridTable& fLoadCases;
    int fRow;
    bool fChanged = false;
};

// Column 0 of the first count rows of the case row's nested table at column;
// 0 for a row the table does not hold.
std::vector<double> CaseFactors(const TGridTable& LoadCases, int row, int column, int count);
