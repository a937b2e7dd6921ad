/*
 * Checks how unit expressions such as "F/L2^3" become conversion factors and labels. An expression
 * joins force and length tokens with "-", may divide by a second side after "/", and gives powers
 * with "^". A system number for each end chooses the direction; the factor for one side alone is
 * the step from SI to English. The chart functions at the end follow the same scheme with fewer
 * tokens.
 */
#include "tables/Units.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The valid system numbers run from 1 to 3; the tests below use 0 and 4 as the refused neighbours.
constexpr int kEnglish = 1;
constexpr int kSI = 2;
constexpr int kGeneric = 3;

// English units in one SI unit: pounds per kN, inches per metre and feet per metre. Expected
// values multiply by these for SI to English and divide by them the other way.
constexpr double kForce = 224.8089237;
constexpr double kLength = 39.37007874;
constexpr double kFeet = 3.280839895;

TEST(UnitsFactor, ConvertsBetweenEnglishAndSI) {
    struct Case {
        int from;
        int to;
        const char* units;
        double factor;
    };
    // For "F/L2^2" from English to SI, the force gives 1 / kForce and the divided square foot
    // gives kFeet * kFeet, about 0.04788 kN/m^2 for one lb/ft^2. L3 and F5 contribute a factor of
    // 1.
    const Case cases[] = {
        {kEnglish, kSI, "L2", 0.3048},
        {kSI, kEnglish, "F/L^2", kForce / (kLength * kLength)},
        {kEnglish, kSI, "RADIAN/L", kLength},
        {kEnglish, kSI, "F/L2^2", kFeet * kFeet / kForce},
        {kSI, kEnglish, "F/L2^2", kForce / (kFeet * kFeet)},
        {kSI, kEnglish, "F/L2^3", kForce / (kFeet * kFeet * kFeet)},
        {kSI, kEnglish, "L1", 0.03937007874},
        {kSI, kEnglish, "L", kLength},
        {kSI, kEnglish, "L^4", kLength * kLength * kLength * kLength},
        {kSI, kEnglish, "L1^2", 0.03937007874 * 0.03937007874},
        {kSI, kEnglish, "F-L^2", kForce * kLength * kLength},
        {kSI, kEnglish, "F-L/L3", kForce * kLength},
        {kSI, kEnglish, "F1-L2", 0.2248089237 * kFeet},
        {kSI, kEnglish, "F2", 0.1124044745},
        {kSI, kEnglish, "F4/L", 5.7101483 / kLength},
        {kSI, kEnglish, "F6", 68.364249},
        {kSI, kEnglish, "F5", 1},
        {kSI, kEnglish, "F^2-L", kForce * kForce * kLength},
    };
    // The tolerance is relative because the factors run from about 0.0016 for "L1^2" to about 2.4
    // million for "L^4".
    for (const auto& c : cases)
        EXPECT_NEAR(UnitsFactor(c.from, c.to, c.units), c.factor, 1e-8 * c.factor)
            << c.units << " " << c.from << "->" << c.to;
    // A check against a written-out number, independent of the constants above: one kN/m^2 is
    // about 0.145 lbs/in^2.
    EXPECT_NEAR(UnitsFactor(kSI, kEnglish, "F/L^2"), 0.14503773, 5e-9);
}

TEST(UnitsFactor, IsExactlyOneWhereNothingChanges) {
    // Compared without tolerance: equal sides must cancel to exactly 1, and angle names take no
    // part in the conversion.
    for (const char* units : {"", "L/L", "DEG", "DEGREES", "RAD", "RADIAN", "F-L/F-L"}) {
        EXPECT_EQ(UnitsFactor(kEnglish, kSI, units), 1.0) << units;
        EXPECT_EQ(UnitsFactor(kSI, kEnglish, units), 1.0) << units;
    }
    for (int from = 1; from <= 3; ++from) {
        for (int to = 1; to <= 3; ++to) {
            // Seven of the nine pairs pass this test. The two left out, English to SI and back,
            // are the ones that really convert.
            if (from == to || from == kGeneric || to == kGeneric) {
                EXPECT_EQ(UnitsFactor(from, to, "F/L2^3"), 1.0) << from << "->" << to;
            }
        }
    }
}

TEST(UnitsFactor, RoundTripGivesOne) {
    for (const char* units : {"F-L", "F/L^3", "F-L/L^2", "L1^4", "F1/L2"})
        EXPECT_NEAR(UnitsFactor(kEnglish, kSI, units) * UnitsFactor(kSI, kEnglish, units), 1.0,
                    1e-14)
            << units;
}

TEST(UnitsFactor, RefusesMissingExponentsAndUnknownSystems) {
    // A "^" needs a number after it, and a second L may not follow the first without a separator.
    for (const char* units : {"F^", "L1^", "F/L^", "F^x", "L2^y", "LL"})
        EXPECT_THROW(UnitsFactor(kSI, kEnglish, units), EConvertError) << units;
    // A bad system number raises another exception type than a bad expression.
    EXPECT_THROW(UnitsFactor(0, kSI, "F"), std::out_of_range);
    EXPECT_THROW(UnitsFactor(kEnglish, 4, "F"), std::out_of_range);
}

TEST(UnitsSideFactor, ReadsForceThenLength) {
    EXPECT_DOUBLE_EQ(UnitsSideFactor("F-L^2"), kForce * kLength * kLength);
    EXPECT_DOUBLE_EQ(UnitsSideFactor("L2"), kFeet);
    EXPECT_EQ(UnitsSideFactor(""), 1.0);
    EXPECT_EQ(UnitsSideFactor("RADIAN"), 1.0);
    // What follows the length token's exponent is ignored.
    EXPECT_DOUBLE_EQ(UnitsSideFactor("L^2xyz"), kLength * kLength);
}

TEST(UnitsLabel, NamesEveryTokenInEachSystem) {
    struct Case {
        const char* units;
        const char* english;
        const char* si;
        const char* generic;
    };
    // The digit of a token selects its unit and does not appear in the label, while the exponent
    // is kept: "L2^3" becomes ft^3, m^3 or L^3. Angle words pass through unchanged in all three
    // systems.
    const Case cases[] = {
        {"", "", "", ""},
        {"F/L2^3", "lbs/ft^3", "kN/m^3", "F/L^3"},
        {"F/L^2", "lbs/in^2", "kN/m^2", "F/L^2"},
        {"F-L/L", "lbs-in/in", "kN-m/m", "F-L/L"},
        {"F-L/L3", "lbs-in/rad", "kN-m/rad", "F-L/L"},
        {"L/L", "in/in", "m/m", "L/L"},
        {"L1^4", "in^4", "mm^4", "L^4"},
        {"F1", "kips", "kN", "F"},
        {"F2", "tons", "kN", "F"},
        {"F4/L", "lb-sec2/in/in", "Mg/m", "M/L"},
        {"F5", "sec", "sec", "T"},
        {"F6", "slug", "Mg", "F"},
        {"RADIAN/L", "RADIAN/in", "RADIAN/m", "RADIAN/L"},
        {"DEG", "DEG", "DEG", "DEG"},
        {"DEGREES", "DEGREES", "DEGREES", "DEGREES"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnitsLabel(c.units, kEnglish), c.english) << c.units;
        EXPECT_EQ(UnitsLabel(c.units, kSI), c.si) << c.units;
        EXPECT_EQ(UnitsLabel(c.units, kGeneric), c.generic) << c.units;
    }
    EXPECT_THROW(UnitsLabel("F", 0), std::out_of_range);
    EXPECT_THROW(UnitsLabel("F", 4), std::out_of_range);
}

// The chart tables know only F, F1, F2, L, L1 and L2.
TEST(ChartUnits, UseTheSixTokens) {
    EXPECT_DOUBLE_EQ(ChartUnitsFactor(kSI, kEnglish, "F/L2^2"),
                     UnitsFactor(kSI, kEnglish, "F/L2^2"));
    EXPECT_EQ(ChartUnitsLabel("F1-L1^2", kSI), "kN-mm^2");
    EXPECT_EQ(ChartUnitsLabel("F2/L2", kEnglish), "tons/ft");
    // F4 is no chart token: a plain F followed by a separator.
    EXPECT_DOUBLE_EQ(ChartUnitsSideFactor("F4"), kForce);
    // The 4 is not part of the token and is copied into the label as it stands.
    EXPECT_EQ(ChartUnitsLabel("F4", kEnglish), "lbs4");
    EXPECT_EQ(ChartUnitsFactor(kEnglish, kGeneric, "F"), 1.0);
}

} // namespace
