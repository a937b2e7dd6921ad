/*
 * Translates soil type codes between the model's numbering and the one stored in files, using one
 * table and its inverse.
 */
#include "model/GrpData.h"

#include <array>

namespace {

constexpr int SoilTypeCount = 18;

// OldOfNew[current code - 1] is the code the file stores.
constexpr std::array<int, SoilTypeCount> OldOfNew = {1,  13, 14, 2,  3,  10, 4, 8,  11,
                                                     15, 9,  6,  16, 17, 18, 7, 12, 5};

// Works only on a permutation of 1 to 18. OldOfNew[1] is 13, so NewOfOld[12] becomes 2.
constexpr std::array<int, SoilTypeCount> Inverse(const std::array<int, SoilTypeCount>& map) {
    std::array<int, SoilTypeCount> inverse{};
    for (int i = 0; i < SoilTypeCount; ++i)
        inverse[map[i] - 1] = i + 1;
    return inverse;
}

constexpr std::array<int, SoilTypeCount> NewOfOld = Inverse(OldOfNew);

int Translate(const std::array<int, SoilTypeCount>& map, int code) {
    // The range test also keeps code - 1 inside the array.
    if (code < 1 || code > SoilTypeCount)
        return 1;
    return map[code - 1];
}

} // namespace

int TGroupData::GetNewSoilType(int OldType) {
    return Translate(NewOfOld, OldType);
}

int TGroupData::GetOldSoilType(int NewType) {
    return Translate(OldOfNew, NewType);
}
