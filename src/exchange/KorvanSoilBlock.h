#pragma once

#include "exchange/KorvanStagedInput.h"
#include "exchange/KorvanUnitFactors.h"

#include <vector>

class TKorvanInputReader;

// The soil type (NewerSoilLayer column 0) of a Korvan soil code of a
// version-12 input file; 1 for a code outside 1 to 18.
int KorvanSoilType(int code);

// Reads the soil block that follows a "SOIL LAYERS" line: the count of
// layers, then per layer its code and depths and the property lines of its
// top and bottom, converted into the model's units. The curves of user p-y
// layers (their top, then their bottom) are appended to curves.
std::vector<TStagedLayer> ReadKorvanSoilBlock(TKorvanInputReader& in,
                                              const TKorvanInputFactors& factors,
                                              std::vector<TStagedPYCurve>& curves);
