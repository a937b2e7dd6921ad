/*
 * Small helpers of the section editor's working copy: bounded counts, grids that keep their
 * heading row, and model settings with defaults for when GroupData is null.
 */
#include "section/NonlinearSection.h"

#include "model/GrpData.h"
#include "tables/EntryValue.h"

#include <algorithm>
#include <cmath>

int RoundCount(double number) {
    if (!(number > 0)) // also NaN
        return 0;
    // Capped before the conversion, since a double too large for an int has no defined result; 2.5
    // gives 2.
    return static_cast<int>(std::nearbyint(std::min(number, double(MaxLayoutCount))));
}

TTextGrid::TTextGrid(int colCount, int rowCount) : fColCount(colCount) {
    SetRowCount(rowCount);
}

void TTextGrid::SetRowCount(int rowCount) {
    fCells.resize(std::max(rowCount, 1), std::vector<std::string>(fColCount));
}

TNonlinearSection::TNonlinearSection() {
    PropertiesGrid[0] = {"Variable", "Value"};
    SetActivationHeadings();
}

void TNonlinearSection::WriteEntry(TSectionEntry entry, double value) {
    Entries[entry] = ShownEntryValue(value);
}

bool TNonlinearSection::ThreeDimensional() const {
    return !GroupData || GroupData->K2D3D != 2;
}

bool TNonlinearSection::SIModel() const {
    return GroupData && GroupData->SIUnits();
}

bool TNonlinearSection::KipsLoad() const {
    return GroupData && GroupData->UseKipsLoad();
}
