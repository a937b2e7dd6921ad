/*
 * Checks the unit tables, the default units, the marker spacing for many piles, the tracking text
 * and the texts that describe a pile selection. These are free functions whose results follow from
 * their arguments, except that the tracking text also takes the decimal separator in force, which
 * the tests set through a scoped object.
 */
#include "plots/ChartUnits.h"
#include "plots/PileSelection.h"

#include "support/UserNumberFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartUnits, FactorsAndLabelsOfTheUnitTables) {
    // Length factors convert from inches: 2.54 for centimetres, 1/12 for feet.
    EXPECT_DOUBLE_EQ(GetLengthFactor(4), 2.54);
    EXPECT_EQ(GetLengthString(4), "cm");
    EXPECT_DOUBLE_EQ(GetLengthFactor(1), 1.0 / 12);
    EXPECT_EQ(GetLengthString(5), "m");
    EXPECT_EQ(GetForceFactor(4), 4.4482216152605 / 1000000);
    EXPECT_EQ(GetForceFactor(3), 0.004448221615260499);
    EXPECT_EQ(GetForceFactor(6), 0.45359237 / 1000);
    EXPECT_EQ(GetForceString(5), "kgf");
    EXPECT_EQ(GetForceString(1), "Kip");
    // An index outside the table gives factor 1, which leaves a value unchanged, and an empty
    // label. The force table has one entry more, so 6 is still valid there.
    for (int outside : {-1, 6, 7}) {
        EXPECT_EQ(GetLengthFactor(outside), 1) << outside;
        EXPECT_EQ(GetLengthString(outside), "") << outside;
    }
    EXPECT_EQ(GetForceFactor(7), 1);
    EXPECT_EQ(GetForceString(7), "");
    EXPECT_EQ(LengthUnits().size(), 6u);
    EXPECT_STREQ(ForceUnits()[1].Caption, "Kips (kip)");
}

TEST(ChartUnits, DefaultUnitsOfTheModelsUnitSystem) {
    EXPECT_EQ(DefaultChartUnits(false), (TChartUnits{1, 0, 0}));
    EXPECT_EQ(DefaultChartUnits(true), (TChartUnits{5, 3, 5}));
}

TEST(ChartUnits, ManyPilesWidenTheMarkerSpacing) {
    struct TCase {
        int Markers, Piles, Result;
    };
    // The pile count sets a least spacing that raises a smaller one and never lowers a larger one:
    // at 700 piles 1 becomes 2 but 3 stays. Zero stays zero whatever the count.
    for (const TCase c : {TCase{1, 500, 1}, TCase{1, 700, 2}, TCase{1, 1001, 5},
                          TCase{1, 1200, 5}, TCase{1, 1600, 10}, TCase{3, 700, 3},
                          TCase{3, 1001, 5}, TCase{10, 1600, 10}, TCase{0, 1600, 0}})
        EXPECT_EQ(MarkersForPiles(c.Markers, c.Piles), c.Result) << c.Markers << " " << c.Piles;
}

TEST(ChartUnits, TheTrackingLineHasFiveSignificantDigits) {
    const TUserNumberFormat point('.');
    // 99999.4 fits five digits as 99999, while 100000.4 needs a sixth place and switches to
    // exponent form.
    EXPECT_EQ(TrackingText(99999.4, 100000.4), "Tracking,  X: 99999 Y: 1E+05");
    EXPECT_EQ(TrackingText(123456.7, 0.5), "Tracking,  X: 1.2346E+05 Y: 0.5");
    EXPECT_EQ(TrackingText(-0.000001234, 0), "Tracking,  X: -1.234E-06 Y: 0");
    const TUserNumberFormat comma(',');
    EXPECT_EQ(TrackingText(2.5, -12.25), "Tracking,  X: 2,5 Y: -12,25");
}

TEST(PileSelection, TheSummaryListsTheSelectedPositions) {
    const std::vector<bool> some{true, false, false, false, true, true};
    // Positions count from one, so indexes 0, 4 and 5 read as 1,5,6. Neighbours are listed singly;
    // the range form belongs to AllSelectedSummary.
    EXPECT_EQ(SelectionSummary(some), "1,5,6");
    EXPECT_EQ(SelectionCount(some), "3/6");
    EXPECT_EQ(SelectionSummary(std::vector<bool>(6, false)), "");
    EXPECT_EQ(SelectionCount(std::vector<bool>(6, false)), "0/6");
    EXPECT_EQ(AllSelectedSummary(6), "1-6");
    EXPECT_EQ(SelectionCount(std::vector<bool>(6, true)), "6/6");
    EXPECT_EQ(SelectionCount({}), "0/0");
}

} // namespace
