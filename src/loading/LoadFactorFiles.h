#pragma once

#include "loading/LoadCombEditor.h"

#include <string>
#include <string_view>
#include <vector>

class TGridTable;
class TGroupData;

// The load-factor text files of the combinations:
// - the LRFD file: per combination one factor for each of the 13 load types,
//   then the resistance factors Rfs and Rff; reading it makes combinations of
//   the model's cases by their load type;
// - the load combination file: per combination one factor for each load
//   case, by number, then Rfs and Rff.
// Line 1 is a free comment, line 2 a heading, line 3 the counts, then one
// line per combination: the factors, each followed by a blank, then the
// name. A factor is written with four decimals when they give it back, else
// in the shortest form that does ("1E-5", "8E100"). Windows-1252 text with
// "." as decimal separator.
enum class TLoadFactorFileKind { LRFD, Comb };

// The model's first NLCOMBS combinations as file lines. Entries without a
// case, or naming a case the model does not have, are left out. The LRFD
// file gives a load type the largest factor of its cases (0 when none is
// positive); the names of the combinations that gave one type different
// factors or a negative one are added to Approximated, when given.
std::vector<std::string> LoadFactorFileLines(TLoadFactorFileKind Kind, const TGridTable& LoadCases,
                                             const TGridTable& LoadComb, const TGroupData& Model,
                                             const std::string& Comment,
                                             std::vector<std::string>* Approximated = nullptr);

// One combination read from a file: its name, resistance factors and the
// model's cases with their positive factors.
struct TFileCombination {
    std::string Name;
    double MomentFactor = 1.0;
    double ShearFactor = 1.0;
    std::vector<TCombFactorRow> Entries;
};

// The combinations a file's text makes for the model: only positive factors
// are used, and a combination left without entries is dropped. Raises
// EConvertError naming the line of a number that does not convert, and
// ERangeError when the file makes more combinations than LoadComb holds.
std::vector<TFileCombination> ParseLoadFactorFile(TLoadFactorFileKind Kind, std::string_view Text,
                                                  const TGridTable& LoadCases,
                                                  const TGridTable& LoadComb,
                                                  const TGroupData& Model);

// The model's combinations become those given, in order; every other column
// takes the table's defaults. NLCOMBS follows.
void ReplaceLoadCombinations(TGridTable& LoadComb, TGroupData& Model,
                             const std::vector<TFileCombination>& Combinations);
