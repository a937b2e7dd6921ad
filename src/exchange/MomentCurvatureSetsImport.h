#pragma once

#include "exchange/KorvanImportTexts.h"

#include <vector>

class TGroupData;
struct TMomentCurvatureReport;

// The curves an import takes: sections and thrusts by their 0-based place
// in the report, in the order they become sets and thrust rows.
struct TMomentCurvatureChoice {
    std::vector<int> Sections;
    std::vector<int> Thrusts;
};

// Adds one set of user moment-curvature curves to NonLinearEI1 for each
// chosen section, with a thrust row and its curve for each chosen thrust,
// converted into the model's units by the report's thrust unit; a blank
// last set is overwritten. Each set's two-sided copy is rebuilt in
// NonLinearEI4, the model's count of sets follows the table and the model
// is marked changed. Nothing is written when the report was not read whole,
// its thrust unit is unknown or the sets would not fit their tables.
TCurveImportOutcome ImportMomentCurvatureSets(const TMomentCurvatureReport& report,
                                              const TMomentCurvatureChoice& choice,
                                              TGroupData& model);
