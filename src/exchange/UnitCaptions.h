#pragma once

#include "exchange/WorkbookQuantity.h"

#include <string>

// The unit caption of a column of a model workbook is a formula on the
// Parameters sheet's units (C4, "EN" or "SI") and force unit (C5, 0 pounds or
// 1 kips), so that the caption follows whatever the user types there later:
// "=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(lb)","(kips)"),
// IF(Parameters!$C$4="SI","(kN)","Unknown"))".
std::string UnitCaptionFormula(TWorkbookQuantity quantity);

// What the formula gives for those units ("EN", "SI" or anything else) and
// force unit, as a spreadsheet computes it: "(kips)" for "EN" with kips.
std::string UnitCaptionResult(TWorkbookQuantity quantity, const std::string& units, bool kips);
