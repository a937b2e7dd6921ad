/*
 * Keeps names and marks in two parallel vectors, where one index stands for one curve. The mark
 * text itself is the state, with no separate flag to keep in step.
 */
#include "plots/ActiveCurvesList.h"

#include "plots/PlotLegendRows.h"

#include <algorithm>

TActiveCurvesList::TActiveCurvesList(std::vector<std::string> names,
                                     std::vector<std::string> marks)
    : fNames(std::move(names)), fMarks(std::move(marks)) {
    // Also cuts surplus marks, so both vectors have the same length and Toggle's check against
    // Count() covers fMarks too.
    fMarks.resize(fNames.size(), kInactiveMark);
}

std::string TActiveCurvesList::RowText(int row) const {
    const auto r = static_cast<std::size_t>(row);
    // Unlike Toggle, a row outside the list throws std::out_of_range here.
    return fMarks.at(r) + "   " + fNames.at(r);
}

void TActiveCurvesList::Toggle(int row) {
    if (row < 0 || row >= Count())
        return;
    std::string& mark = fMarks[static_cast<std::size_t>(row)];
    mark = mark == kActiveMark ? kInactiveMark : kActiveMark;
}

void TActiveCurvesList::SetAll(bool active) {
    std::fill(fMarks.begin(), fMarks.end(), active ? kActiveMark : kInactiveMark);
}

void TActiveCurvesList::ToggleSelected(const std::vector<int>& selected, int current) {
    if (selected.size() == 1) {
        Toggle(current);
        return;
    }
    std::vector<int> rows = selected;
    std::sort(rows.begin(), rows.end());
    // A row listed twice would be toggled back to its old mark.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows)
        Toggle(row);
}
