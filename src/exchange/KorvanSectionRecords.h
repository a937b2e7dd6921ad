#pragma once

#include "exchange/KorvanStagedInput.h"
#include "exchange/KorvanUnitFactors.h"

#include <string>

class TKorvanInputReader;

// What the reading of a section record depends on besides its lines.
struct TKorvanSectionContext {
    TKorvanInputFactors Factors;
    // The file's unit code, for the strand catalogue.
    std::string UnitCode;
    // "ComputeEIOnly" with "YES": nonlinear records carry a thrust list.
    bool ComputeEIOnly = false;
};

// Reads the record of Korvan section k (0-based, the reader after its code
// line) of the code and stages its Sections row, its nonlinear record with
// bars, strands, thrusts and user curves, converted into the model's units.
// A record that cannot be taken whole (a layout with fewer positions than
// bars, a strand the catalogue does not hold, thrust lists that disagree) is
// refused naming the section.
TStagedSection ReadKorvanSection(TKorvanInputReader& in, int code, int k,
                                 const TKorvanSectionContext& context);
