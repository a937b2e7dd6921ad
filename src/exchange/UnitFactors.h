#pragma once

#include "exchange/WorkbookQuantity.h"

#include <array>

// The factors by which an import multiplies the values it reads, to bring
// them from the workbook's units (C4 of its Parameters sheet, and for English
// units C5: pounds or kips) into the model's. English to SI and back use the
// constants of one table; a workbook in kips has every factor of a quantity
// that holds a force (all but lengths and rotations) multiplied by 1000.
class TUnitFactors {
public:
    // Every factor 1: the workbook is in the model's units.
    TUnitFactors();
    // From a workbook in SI or English units (with its forces in kips or not)
    // into a model in SI or English units.
    static TUnitFactors Between(bool workbookSI, bool workbookKips, bool modelSI);

    double Of(TWorkbookQuantity quantity) const { return fFactors[std::size_t(quantity)]; }

private:
    std::array<double, WorkbookQuantityCount> fFactors;
};
