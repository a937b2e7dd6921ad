#include "tables/Misc.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Format, FillsIntegersAndTexts) {
    EXPECT_EQ(Format("Entry must be between %d and %d.", 1, 100),
              "Entry must be between 1 and 100.");
    EXPECT_EQ(
        Format("Error occured when creating column %d: %s", 3, "Error Column Class not defined"),
        "Error occured when creating column 3: Error Column Class not defined");
    EXPECT_EQ(Format("%d: %s", 3, std::string()), "3: ");
    EXPECT_EQ(Format("100%% of %d", -7), "100% of -7");
    EXPECT_EQ(Format("no arguments"), "no arguments");
}

TEST(Format, PatternsThatDoNotFitTheirArgumentsAreRefused) {
    EXPECT_THROW(Format("%d", "text"), EConvertError);
    EXPECT_THROW(Format("%s", 5), EConvertError);
    EXPECT_THROW(Format("%d and %d", 5), EConvertError);
    EXPECT_THROW(Format("%q", 5), EConvertError);
    EXPECT_THROW(Format("ends in %", 5), EConvertError);
}

TEST(ContractChecks, RaiseTheGivenClassWithTheGivenText) {
    EXPECT_NO_THROW(Require(true, "never"));
    try {
        Require(false, "Grid.Row not in valid range");
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), "Grid.Row not in valid range");
    }
    try {
        RaiseIf<EListError>(true, "Index out of bounds");
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "Index out of bounds");
    }
    EXPECT_NO_THROW(RaiseIf(false, "never"));
    try {
        RequireFmt<EListError>(false, "ACount %d", 0);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "ACount 0");
    }
    EXPECT_THROW(RaiseIfFmt(true, "ATopRow %d", -1), EAssertionFailed);
}

TEST(ContractChecks, FormattedChecksFormatEvenWhenTheConditionHolds) {
    EXPECT_THROW(RequireFmt(true, "%d", "text"), EConvertError);
    EXPECT_THROW(RaiseIfFmt(false, "%s", 1), EConvertError);
}

TEST(RoundInt, RoundsHalvesToEvenWithinThe32BitRange) {
    struct Case {
        double x;
        int expected;
    };
    const Case cases[] = {{2.5, 2},
                          {3.5, 4},
                          {-2.5, -2},
                          {-3.5, -4},
                          {0.5, 0},
                          {1.5, 2},
                          {2.4999, 2},
                          {-0.2, 0},
                          {2147483647.0, INT_MAX},
                          {-2147483648.0, INT_MIN},
                          {2147483647.4, INT_MAX}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundInt(c.x), c.expected) << c.x;
}

TEST(RoundInt, OutsideThe32BitRangeRaisesTheRangeError) {
    for (double x : {2147483647.5, 2147483648.0, -2147483649.0, 1e300, std::nan("")})
        EXPECT_THROW(RoundInt(x), ERangeError) << x;
    EXPECT_EQ(RoundInt(-2147483648.5), INT_MIN);
}

TEST(IsInt32, WholeNumbersInTheSigned32BitRange) {
    EXPECT_TRUE(IsInt32(-2147483648.0));
    EXPECT_TRUE(IsInt32(2147483647.0));
    EXPECT_TRUE(IsInt32(0.0));
    EXPECT_FALSE(IsInt32(2147483648.0));
    EXPECT_FALSE(IsInt32(-2147483649.0));
    EXPECT_FALSE(IsInt32(3.5));
    EXPECT_FALSE(IsInt32(std::nan("")));
}

TEST(NumberHelpers, MinMaxRangeAndFraction) {
    EXPECT_EQ(IntMin(3, -4), -4);
    EXPECT_EQ(IntMax(3, -4), 3);
    EXPECT_EQ(IntIfThen(true, 1, 2), 1);
    EXPECT_EQ(IntIfThen(false, 1, 2), 2);
    EXPECT_TRUE(IntInRange(5, 5, 5));
    EXPECT_FALSE(IntInRange(6, 1, 5));
    const int values[] = {4, -2, 7};
    EXPECT_EQ(MinOf(values), -2);
    EXPECT_THROW(MinOf({}), ERangeError);
    EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);
}

TEST(StringHelpers, OneBasedPositions) {
    EXPECT_EQ(CharAt("abc", 1), 'a');
    EXPECT_EQ(CharAt("abc", 0), '\0');
    EXPECT_EQ(CharAt("abc", 4), '\0');
    EXPECT_EQ(TailFrom("abc", 2), "bc");
    EXPECT_EQ(TailFrom("abc", 4), "");
    EXPECT_EQ(TailFrom("abc", 0), "abc");
    EXPECT_EQ(PosFrom("b", "abcb", 3), 2);
    EXPECT_EQ(PosFrom("b", "abcb", 1), 2);
    EXPECT_EQ(PosFrom("x", "abcb", 1), 0);
    EXPECT_EQ(PosFrom("b", "abcb", 9), 0);
    EXPECT_EQ(PosOrDefault("c", "abc", -1), 3);
    EXPECT_EQ(PosOrDefault("z", "abc", -1), -1);
    EXPECT_EQ(PosOrEnd("z", "abc"), 4);
    EXPECT_EQ(PosOrEnd("a", "abc"), 1);
}

TEST(StringHelpers, ReplaceAllNeverSearchesInsertedText) {
    EXPECT_EQ(ReplaceAll("F-L/L", "L", "in"), "F-in/in");
    EXPECT_EQ(ReplaceAll("L/L", "L", "L"), "L/L");
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("F/L^2", "F", ""), "/L^2");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(ListIndexError, NamesTheBadIndex) {
    try {
        CheckListIndex(5, 5);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (5)");
    }
    EXPECT_THROW(CheckListIndex(-1, 5), EListError);
    EXPECT_NO_THROW(CheckListIndex(4, 5));
}

} // namespace
