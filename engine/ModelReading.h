#pragma once

#include "AnalysisModel.h"

class TGroupData;
class TMainTables;

// The analysis model of a model read into the tables: the piles with their
// sections and soil springs, the load cases and combinations with their cap
// loading, each with the reason why it cannot be analysed when this engine
// does not model what it asks for. Lengths become inches (English) or
// metres (SI); nothing is shown to the user.
TAnalysisModel ReadAnalysisModel(const TGroupData& model, TMainTables& tables);
