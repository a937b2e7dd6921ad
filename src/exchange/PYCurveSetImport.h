#pragma once

#include "exchange/KorvanImportTexts.h"

#include <vector>

class TGroupData;
struct TPYCurveReport;

// Adds one set of user p-y curves to LSRData1 holding the chosen curves (by
// their 0-based place in the report, in the order given), each at its depth,
// converted into the model's units by the report's depth unit; a blank last
// set is overwritten. The model is marked changed; whether the model uses
// user p-y curves is left to the user. Nothing is written when the report
// was not read whole or the set would not fit its tables.
TCurveImportOutcome ImportPYCurveSet(const TPYCurveReport& report, const std::vector<int>& curves,
                                     TGroupData& model);
