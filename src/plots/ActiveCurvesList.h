#pragma once

#include <string>
#include <vector>

// The working copy of "Active Curves": one row a curve, its mark (" yes : "
// or " no  : ") and its name.
class TActiveCurvesList {
public:
    // Marks missing for a name count as " no  : ".
    TActiveCurvesList(std::vector<std::string> names, std::vector<std::string> marks);

    int Count() const { return static_cast<int>(fNames.size()); }
    const std::vector<std::string>& Marks() const { return fMarks; }
    // The row as listed: its mark, three blanks and its name.
    std::string RowText(int row) const;

    // A row marked " yes : " becomes " no  : ", any other " yes : ". A row
    // outside the list is ignored.
    void Toggle(int row);
    // Every row " yes : " (active) or " no  : ".
    void SetAll(bool active);
    // "Activate/Deactivate Selected": with exactly one row selected the
    // current row is toggled, otherwise every selected row, in row order.
    void ToggleSelected(const std::vector<int>& selected, int current);

private:
    std::vector<std::string> fNames;
    std::vector<std::string> fMarks;
};
