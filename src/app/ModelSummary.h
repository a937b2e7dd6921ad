#pragma once

#include <string>

class TGroupData;

// The size of the model in a few lines ("\r" ends each), for the Model
// Summary box: the analysis mode, the units and every count above 0 that
// the model's options use.
std::string ModelSummaryText(const TGroupData& model);
