#pragma once

#include "BendingLaw.h"

#include <memory>
#include <string>

class TGroupData;
class TMainTables;

// How a cross section of the model bends about each of its axes in the
// nonlinear analysis. Empty laws bend elastically with the section's E I.
struct TSectionBending {
    // About z-z (deflection in y) and about y-y (deflection in z).
    std::shared_ptr<const TBendingLaw> AboutZZ;
    std::shared_ptr<const TBendingLaw> AboutYY;
};

// The bending of section number (1-based): with nonlinear bending stiffness
// switched on (KNLEI = 1), a nonlinear section follows the moment-curvature
// curves stored in the model for it (the curves computed before the run,
// or the user's set of a user-defined EI section), two-sided when
// non-symmetric sections are considered (KSYMEI = 1); an elasto-plastic
// section holds its moment capacity beyond its elastic range. False with
// the reason when the curves it needs are missing or faulty.
bool ReadSectionBending(const TGroupData& model, const TMainTables& tables, int section,
                        TSectionBending& bending, std::string& why);
