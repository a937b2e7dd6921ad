#pragma once

#include <functional>

class TGridTable;

// "Sets of NonLinear EI": the user's moment-curvature sets edited in the form
// the model's KSYMEI selects (NonLinearEI4 when it is set, else
// NonLinearEI1), shown in kips where the model uses kips, the number of sets
// stored, then the other form rebuilt from the edited one. Show shows the
// table modally. The pound values come back also when Show raises.
void EditNonlinearEISets(const std::function<void(TGridTable&)>& Show);
