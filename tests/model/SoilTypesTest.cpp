/*
 * Checks the translation between the soil codes stored in files and the current ones: a fixed
 * table, the round trip in both directions, and the fallback to 1.
 */
#include "model/GrpData.h"

#include <gtest/gtest.h>

namespace {

TEST(SoilTypes, FileCodesToCurrentCodes) {
    // NewOfOld[old code - 1]: the current code of each code the file stores.
    const int newOfOld[18] = {1, 4, 5, 7, 18, 12, 16, 8, 11, 6, 9, 17, 2, 3, 10, 13, 14, 15};
    for (int oldType = 1; oldType <= 18; ++oldType) {
        SCOPED_TRACE(oldType);
        EXPECT_EQ(TGroupData::GetNewSoilType(oldType), newOfOld[oldType - 1]);
        EXPECT_EQ(TGroupData::GetOldSoilType(newOfOld[oldType - 1]), oldType);
    }
}

TEST(SoilTypes, TranslationsAreInversePermutations) {
    // Indexed directly by codes 1 to 18, so entry 0 stays unused; the ASSERTs below keep a stray
    // code from indexing outside it.
    bool seen[19] = {};
    for (int k = 1; k <= 18; ++k) {
        SCOPED_TRACE(k);
        const int current = TGroupData::GetNewSoilType(k);
        ASSERT_GE(current, 1);
        ASSERT_LE(current, 18);
        EXPECT_FALSE(seen[current]);
        seen[current] = true;
        EXPECT_EQ(TGroupData::GetOldSoilType(current), k);
        EXPECT_EQ(TGroupData::GetNewSoilType(TGroupData::GetOldSoilType(k)), k);
    }
}

TEST(SoilTypes, CodesOutsideTheRangeGiveOne) {
    // The smallest int is written as a difference because 2147483648 does not fit an int.
    for (int code : {0, -1, -18, 19, 100, 2147483647, -2147483647 - 1}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(TGroupData::GetNewSoilType(code), 1);
        EXPECT_EQ(TGroupData::GetOldSoilType(code), 1);
    }
}

} // namespace
