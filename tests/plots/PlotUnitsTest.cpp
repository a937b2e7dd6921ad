/*
 * Checks how force and length tokens in a unit text are replaced by the names of the chosen unit
 * system, and how an axis title appends the result in brackets.
 */
#include "plots/PlotUnits.h"

#include <gtest/gtest.h>

namespace {

TEST(PlotUnits, TokensBecomeTheLabelsOfTheUnits) {
    struct Case {
        const char* units;
        int Units;
        const char* label;
    };
    // With 3 as the unit system F-L stays as it is; F1-F becomes kips-F, its second force token
    // untouched.
    const Case cases[] = {
        {"F-L/rad", 2, "kN-m/rad"},
        {"F/L^2", 1, "lbs/in^2"},
        {"F2-L1", 1, "tons-in"},
        {"L1", 2, "mm"},
        {"F1/L", 2, "kN/m"},
        {"F-L", 3, "F-L"},
        {"rad", 1, "rad"},
        {"F-L", 1, "lbs-in"},
        {"F-L", 2, "kN-m"},
        {"F1-L2", 1, "kips-ft"},
        {"L2", 1, "ft"},
        {"F-L^2", 1, "lbs-in^2"},
        {"F1-F", 1, "kips-F"},
        {"", 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceUnitTokens(c.units, c.Units), c.label) << c.units << " " << c.Units;
}

TEST(PlotUnits, AnAxisTitleCarriesItsUnitLabelWhenItHasUnits) {
    EXPECT_EQ(AxisTitle("Moment", "F-L", 1), "Moment (lbs-in)");
    EXPECT_EQ(AxisTitle("Distance from PileTop", "L2", 1), "Distance from PileTop (ft)");
    EXPECT_EQ(AxisTitle("Rotation", "", 2), "Rotation");
}

} // namespace
