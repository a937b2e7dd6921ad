#include "section/SectionCountLimits.h"

#include "tables/MainTables.h"
#include "tables/Table.h"

#include <gtest/gtest.h>

namespace {

// What a section may hold is what the input file reads back: a set of
// moment-curvature results a thrust, a row a bar or strand; and the longest
// curve the computation makes (two branches of 161 points sharing their
// origin) fits the curve table.
TEST(SectionCountLimits, AreWhatTheModelsFileReadsBack) {
    EXPECT_EQ(SectionCountLimit(TSectionCount::Thrusts), 25);
    EXPECT_EQ(SectionCountLimit(TSectionCount::Bars), 1000);
    EXPECT_EQ(SectionCountLimit(TSectionCount::Strands), 1000);
    EXPECT_TRUE(SectionCountFits(TSectionCount::Thrusts, 25));
    EXPECT_FALSE(SectionCountFits(TSectionCount::Thrusts, 26));
    EXPECT_GE(MainTables().MomentCurvature1->MaxRows(), 2 * 161 - 1);
}

} // namespace
