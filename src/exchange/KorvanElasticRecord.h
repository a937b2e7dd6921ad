#pragma once

#include "exchange/KorvanStagedInput.h"
#include "exchange/KorvanUnitFactors.h"

class TKorvanInputReader;

// Reads the record of an elastic section of a single-pile input file (code
// 11, or 12 with its extra values passed over), the reader after its code
// line, and stages its Sections row by its shape code: the section type,
// the top values and, for the tapered shapes, the bottom values, converted
// into the model's units.
TStagedSection ReadKorvanElasticSection(TKorvanInputReader& in, int code,
                                        const TKorvanInputFactors& factors);
