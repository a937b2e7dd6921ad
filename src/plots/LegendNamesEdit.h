#pragma once

#include "plots/PlotColours.h"

#include <string>
#include <vector>

// The working copy of "Legend": the legend texts of the curves, one a row,
// the selected row and the text typed for it.
class TLegendNamesEdit {
public:
    // Row 0 is selected.
    explicit TLegendNamesEdit(std::vector<std::string> names);

    const std::vector<std::string>& Names() const { return fNames; }
    int Count() const { return static_cast<int>(fNames.size()); }
    // The selected row, -1 without rows.
    int Selected() const { return fSelected; }
    // Selects a row; one outside the rows is ignored.
    void Select(int row);
    // The selected row's text, empty without rows.
    std::string SelectedName() const;
    // The colour of the selected row's text: the row's curve colour, by its
    // index modulo 17.
    TPlotColour SelectedColour() const;

    // The text typed for the selected row, on Enter or as the focus leaves
    // it: a text that is not empty replaces the row; an empty one is refused
    // (false), and the row's own text is to be shown again.
    bool Commit(const std::string& text);

private:
    std::vector<std::string> fNames;
    int fSelected;
};

// What "Legend" says of an empty text.
inline constexpr const char* kLineNeedsName = "The line must have a name!";
