/*
 * Edits a working copy of the legend texts; the constructor and Select keep the selected row
 * inside the list, or -1 without rows, so the other methods index without a further check.
 */
#include "plots/LegendNamesEdit.h"

// fNames is declared before fSelected, so it is already filled when tested here.
TLegendNamesEdit::TLegendNamesEdit(std::vector<std::string> names)
    : fNames(std::move(names)), fSelected(fNames.empty() ? -1 : 0) {}

void TLegendNamesEdit::Select(int row) {
    if (row >= 0 && row < Count())
        fSelected = row;
}

std::string TLegendNamesEdit::SelectedName() const {
    return fSelected < 0 ? std::string() : fNames[static_cast<std::size_t>(fSelected)];
}

TPlotColour TLegendNamesEdit::SelectedColour() const {
    return CurveColour(fSelected < 0 ? 0 : fSelected);
}

bool TLegendNamesEdit::Commit(const std::string& text) {
    if (text.empty())
        return false;
    if (fSelected >= 0)
        fNames[static_cast<std::size_t>(fSelected)] = text;
    return true;
}
