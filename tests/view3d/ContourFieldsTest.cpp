/*
 * Checks the arithmetic that ties a contour range's minimum, maximum, increment and division count
 * together, the limits and texts of the entry fields, and the lookup of names and unit labels for
 * pile and cap quantities. The range tests build a TContourRange with Range, let the Apply
 * functions change it in place and then read back Inc and Div. The unit tests turn an item into
 * its position in a list and pass that position on for the label, so item order is the key both
 * lookups share. The cases use no fixture and leave nothing behind for one another.
 */
#include "view3d/ContourFields.h"
#include "view3d/ContourQuantities.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The increment is derived, so a test starts from a consistent range: Range(0, 100, 10) has Inc
// 10. The count must not be zero, because it divides.
TContourRange Range(double min, double max, int div) {
    return {min, max, (max - min) / div, div};
}

TEST(ContourFields, TheIncrementFollowsMinimumMaximumAndDivisions) {
    TContourRange r = Range(0, 100, 10);
    // The new increment sets the count: 100 / 20 = 5.
    ASSERT_TRUE(ApplyContourIncrement(r, 20));
    EXPECT_EQ(5, r.Div);
    ASSERT_TRUE(ApplyContourDivisions(r, 4));
    EXPECT_DOUBLE_EQ(25, r.Inc);
    // Moving an end keeps the count and recomputes the increment: (100 - 50) / 4 = 12.5.
    ApplyContourMinimum(r, 50);
    EXPECT_DOUBLE_EQ(12.5, r.Inc);
    EXPECT_EQ(4, r.Div);

    // A range of zero width is a valid start, since its count of 4 survives both edits: (50 - -50)
    // / 4 = 25.
    TContourRange s = Range(0, 0, 4);
    ApplyContourMinimum(s, -50);
    ApplyContourMaximum(s, 50);
    EXPECT_DOUBLE_EQ(25, s.Inc);
}

TEST(ContourFields, AnIncrementGivesItsCountRoundedHalfToEven) {
    // Only 40 lands on a half: 100 / 40 = 2.5 goes to the even 2, where rounding half up would
    // give 3. An increment of 1 gives 100, the largest count accepted.
    const std::pair<double, int> cases[] = {{40, 2}, {30, 3}, {25, 4}, {100, 1}, {1, 100}};
    for (const auto& [inc, div] : cases) {
        TContourRange r = Range(0, 100, 10);
        ASSERT_TRUE(ApplyContourIncrement(r, inc)) << inc;
        EXPECT_EQ(div, r.Div) << inc;
    }
}

TEST(ContourFields, RefusedCountsChangeNothingButTheWorkingIncrement) {
    // The counts would be none for 0, 0.33 rounded to 0 for 300, negative for -40 and 200 for 0.5.
    // For 1e-300 the quotient is about 1e302, far beyond an int, so it has to be refused before it
    // is converted.
    for (double inc : {0.0, 300.0, -40.0, 0.5, 1e-300}) {
        TContourRange r = Range(0, 100, 10);
        EXPECT_FALSE(ApplyContourIncrement(r, inc)) << inc;
        EXPECT_EQ(10, r.Div) << inc;
        // The refused increment stays in Inc while Div keeps its old value, so after a false
        // result the two no longer agree and a caller must look at the return value.
        EXPECT_EQ(inc, r.Inc);
    }
    // Unlike a refused increment, a refused count leaves both Div and Inc as they were; 101 is the
    // first value above the limit.
    for (int div : {0, -3, 101, 150}) {
        TContourRange r = Range(0, 100, 10);
        EXPECT_FALSE(ApplyContourDivisions(r, div)) << div;
        EXPECT_EQ(10, r.Div);
        EXPECT_DOUBLE_EQ(10, r.Inc);
    }
}

TEST(ContourFields, TheDivisionsSpinStaysWithinOneAndTheLimit) {
    EXPECT_EQ(100, StepContourDivisions(100, true));
    // A value already outside the limits is brought back to the nearer one, not stepped from where
    // it is: 150 gives 100 and -4 gives 1.
    EXPECT_EQ(100, StepContourDivisions(150, true));
    EXPECT_EQ(1, StepContourDivisions(1, false));
    EXPECT_EQ(1, StepContourDivisions(-4, false));
    EXPECT_EQ(11, StepContourDivisions(10, true));
    EXPECT_EQ(9, StepContourDivisions(10, false));
}

TEST(ContourFields, FieldsShowFifteenSignificantDigits) {
    EXPECT_EQ("0.333333333333333", ContourFieldText(1.0 / 3.0));
    EXPECT_EQ("25", ContourFieldText(25));
    EXPECT_EQ("-12.5", ContourFieldText(-12.5));
}

TEST(ContourFields, AStoredIndexOutsideTheListChoosesTheFirst) {
    // Index 16 is past a list of 8 and -1 is before it; both fall back to 0, while 7 is the last
    // valid position.
    EXPECT_EQ(0, ContourQuantityIndex(16, 8));
    EXPECT_EQ(0, ContourQuantityIndex(-1, 8));
    EXPECT_EQ(7, ContourQuantityIndex(7, 8));
}

TEST(ContourFields, ValueDecimalsTakeOnlyTheUpDownRange) {
    EXPECT_TRUE(ValueDecimalsAllowed(0));
    EXPECT_TRUE(ValueDecimalsAllowed(10));
    EXPECT_FALSE(ValueDecimalsAllowed(11));
    EXPECT_FALSE(ValueDecimalsAllowed(-1));
    EXPECT_EQ("The number of decimals must be from 0 to 10.", ValueDecimalsRangeMessage());
    // The spin stops at 1 going down although a typed 0 is allowed, so the two lower limits differ
    // on purpose in these expectations.
    EXPECT_EQ(1, StepValueDecimals(1, false));
    EXPECT_EQ(10, StepValueDecimals(10, true));
    EXPECT_EQ(4, StepValueDecimals(3, true));
}

// Text is compared exactly, including the blanks beside the asterisks, which differ from label to
// label.
struct TUnitsCase {
    bool TwoD;
    const char* Item;
    TResultUnits Units;
    const char* Text;
};

TEST(ContourQuantities, PileUnitsFollowTheModelsDimensionAndUnits) {
    const TUnitsCase cases[] = {
        {true, "Soil_Reaction", TResultUnits::SI, "* kN/m *"},
        {false, "Total_Stress", TResultUnits::Pounds, "* lbs/in^2 *"},
        {false, "Shear_y", TResultUnits::Kips, "* kips*"},
        {false, "Moment_z", TResultUnits::Kips, "* kips-in *"},
        {true, "Shear", TResultUnits::Kips, "*kips*"},
        {true, "Shear", TResultUnits::SI, "* kN *"},
        {true, "Shear", TResultUnits::Pounds, "*lbs *"},
    };
    for (const TUnitsCase& c : cases) {
        const auto& items = PileContourItems(c.TwoD);
        const auto at = std::find(items.begin(), items.end(), c.Item);
        // A name that is not found would give a position one past the end, so the case stops here
        // before using it.
        ASSERT_NE(items.end(), at) << c.Item;
        EXPECT_EQ(c.Text, PileContourUnits(c.TwoD, int(at - items.begin()), c.Units)) << c.Item;
    }
    EXPECT_EQ(8u, PileContourItems(true).size());
    EXPECT_EQ(17u, PileContourItems(false).size());
    // Position 8 is one past the eight two-dimensional items and gives an empty label.
    EXPECT_EQ("", PileContourUnits(true, 8, TResultUnits::SI));
}

TEST(ContourQuantities, SIWinsOverKips) {
    EXPECT_EQ(TResultUnits::SI, ResultUnitsOf(true, true));
    EXPECT_EQ(TResultUnits::Kips, ResultUnitsOf(false, true));
    EXPECT_EQ(TResultUnits::Pounds, ResultUnitsOf(false, false));
}

TEST(ContourQuantities, CapItemsAndUnitsByType) {
    EXPECT_EQ("Force Qxy", CapContourItems(2, false)[3]);
    EXPECT_EQ("* kN/m *", CapContourUnits(2, 3, TResultUnits::SI));
    EXPECT_EQ("Sigma zz Bottom", CapContourItems(3, false)[4]);
    // The second argument selects the spelling with underscores; the item keeps the same position.
    EXPECT_EQ("Sigma_zz_Bottom", CapContourItems(3, true)[4]);
    EXPECT_EQ("* psi *", CapContourUnits(3, 4, TResultUnits::Pounds));
    EXPECT_EQ("* rad *", CapContourUnits(0, 5, TResultUnits::SI));
    EXPECT_EQ("* in *", CapContourUnits(0, 0, TResultUnits::Kips));
    EXPECT_EQ("* kips *", CapContourUnits(1, 0, TResultUnits::Kips));
    EXPECT_EQ("* kips-in/ft *", CapContourUnits(2, 0, TResultUnits::Kips));
    EXPECT_EQ("* ksi *", CapContourUnits(3, 0, TResultUnits::Kips));
    EXPECT_EQ(5u, CapContourItems(2, true).size());
    EXPECT_TRUE(CapContourItems(4, true).empty());
    EXPECT_EQ("", CapContourUnits(-1, 0, TResultUnits::SI));
    // Type 2 has five items, so 5 becomes 4, the last one, where ContourQuantityIndex would go
    // back to 0. Type 3 keeps 5.
    EXPECT_EQ(4, CapContourIndexForType(2, 5));
    EXPECT_EQ(5, CapContourIndexForType(3, 5));
    EXPECT_FALSE(CapContourInterpolated(1));
    EXPECT_TRUE(CapContourInterpolated(3));
}

} // namespace
