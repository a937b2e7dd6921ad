#pragma once

#include "results/ResultsFile.h"

// What the open model says its results file must hold: the units, degrees
// of freedom, piles and increments, forces in kips when the model shows them
// so.
TResultExpectation ModelResultExpectation();
