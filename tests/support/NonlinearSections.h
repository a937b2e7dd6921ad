#pragma once

#include <string>

// Appends a nonlinear section to the model's Sections (NSECTPR follows): a
// concrete rectangle or round column with eight bars on a circle, a steel
// pipe or an I section of the given kind, computed about both axes at
// `thrusts` thrusts from tension to compression, named "Pier" and its number.
void AddNonlinearSection(int kind, int thrusts);
