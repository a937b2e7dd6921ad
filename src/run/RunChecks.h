#pragma once

#include <span>
#include <string>

class TGroupData;
class TMainTables;

// Questions about the model that the run and the pile commands ask.

// True when some row of Sections is a nonlinear section whose kind is not
// the user-EI kind, that is a section whose curves the moment-curvature
// engine computes.
bool AnyNonlinearSections(const TMainTables& tables);

// Switches the generation of axial load-displacement (and torque-rotation)
// curves on the soil profile: on unless it is on, then off.
void GenerateAxialDispOption(TGroupData& model);

// Whether the selected piles (1-based numbers; the first one is compared
// with every other) differ in column ACol, compared exactly: 1 when any
// differs, else 0. CheckPiles1 compares an integer column and CheckPiles2 a
// real column of the pile layout table of the model's kind, CheckPiles3 a
// real column of its coordinate table. The selection must not be empty;
// numbers outside the table are passed over.
int CheckPiles1(const TMainTables& tables, bool twoD, std::span<const int> selected, int ACol);
int CheckPiles2(const TMainTables& tables, bool twoD, std::span<const int> selected, int ACol);
int CheckPiles3(const TMainTables& tables, bool twoD, std::span<const int> selected, int ACol);

// Why the model cannot be run under its file name, empty when it can: a name
// one of whose companion files is the input file itself ("Model.txt" has
// the summary "Model.txt"), which the run would overwrite.
std::string InputNameRefusal(const TGroupData& model);
