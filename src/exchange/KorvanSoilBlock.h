#pragma once

#include "exchange/KorvanInputVersions.h"
#include "exchange/KorvanStagedInput.h"
#include "exchange/KorvanUnitFactors.h"

#include <vector>

class TKorvanInputReader;

// Reads the soil block that follows a "SOIL LAYERS" line: the count of
// layers, then per layer its code and depths and the property lines of its
// top and bottom, read by the soil codes of the version and converted into
// the model's units. The curves of user p-y layers (their top, then their
// bottom) are appended to curves.
std::vector<TStagedLayer> ReadKorvanSoilBlock(TKorvanInputReader& in,
                                              const TKorvanInputFactors& factors,
                                              const TKorvanInputVersion& version,
                                              std::vector<TStagedPYCurve>& curves);
