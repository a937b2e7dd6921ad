#pragma once

#include <string>
#include <vector>

class TGroupData;
class TMainTables;

// Questions about the model that the run asks.

// True when some row of Sections is a nonlinear section whose kind is not
// the user-EI kind, that is a section whose curves the moment-curvature
// engine computes.
bool AnyNonlinearSections(const TMainTables& tables);

// Switches the generation of axial load-displacement (and torque-rotation)
// curves on the soil profile: on unless it is on, then off.
void GenerateAxialDispOption(TGroupData& model);

// Why the model cannot be run under its file name, empty when it can: a name
// one of whose companion files is the input file itself ("Model.txt" has
// the summary "Model.txt"), which the run would overwrite.
std::string InputNameRefusal(const TGroupData& model);

// The check before a run: one line for each thing the engine will refuse,
// with where it is changed (model/RunRefusals.h, the engine's own rules);
// empty when the engine analyses all the model asks for.
std::vector<std::string> RunCheckLines(const TGroupData& model, const TMainTables& tables);
