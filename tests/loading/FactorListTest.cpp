/*
 * Checks how a factor list builds, shows and reads back its texts. Each test creates a list with a
 * capacity, picks the points in use, sets the last text and has the rest generated from it. Texts
 * are compared as exact strings, so rounding and the decimal separator are part of what is
 * checked. Indexes run from 1.
 */
#include "loading/FactorList.h"

#include "platform/Exception.h"
#include "support/UserNumberFormat.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Texts(const TFactorList& list) {
    std::vector<std::string> texts;
    // Runs to Points(), not to the capacity, so texts kept beyond the points in use do not appear.
    for (int i = 1; i <= list.Points(); ++i)
        texts.push_back(list.Text(i));
    return texts;
}

using Strings = std::vector<std::string>;

TEST(FactorList, SeriesFromTheLastValue) {
    struct Case {
        int Points;
        std::string Last;
        bool Logarithmic;
        Strings Expected;
    };
    const Case cases[] = {
        {10, "1", true,
         {"0.1", "0.30103", "0.47712125", "0.60205999", "0.69897", "0.77815125", "0.84509804",
          "0.90308999", "0.95424251", "1"}},
        {5, "1", true, {"0.30103", "0.60205999", "0.77815125", "0.90308999", "1"}},
        // Beyond seven points the first factor is a tenth of the last.
        {8, "1", true, {"0.1", "0.39794001", "0.57403127", "0.69897", "0.79588002", "0.87506126",
                        "0.94200805", "1"}},
        {9, "2", true, {"0.2"}},
        {4, "2", false, {"0.5", "1", "1.5", "2"}},
        // An empty or zero last value counts as 1; one point is the last value.
        {4, "", false, {"0.25", "0.5", "0.75", "1"}},
        {1, "0", true, {"1"}},
        {1, " 3.5 ", false, {"3.5"}},
    };
    for (const Case& c : cases) {
        TFactorList list(25);
        ASSERT_TRUE(list.SetPoints(c.Points));
        // The last text is the one input of a series, so it must be set after the points and
        // before the generating call. The logarithmic cases agree with last * log10(10 * i / n):
        // for 8 points, factor 2 is log10(2.5) = 0.39794001. With 10 points the first would be
        // log10(1) = 0, where 0.1 is expected.
        list.SetText(c.Points, c.Last);
        if (c.Logarithmic)
            list.GenerateLogarithmic();
        else
            list.GenerateArithmetic();
        const Strings texts = Texts(list);
        // Bounded by Expected, so a case may list just its leading factors; the 9-point case
        // checks the first one alone.
        for (size_t i = 0; i < c.Expected.size(); ++i)
            EXPECT_EQ(texts[i], c.Expected[i]) << c.Points << " points, factor " << i + 1;
    }
}

TEST(FactorList, TwentyFivePointsGoUpByFourHundredths) {
    TFactorList list(25);
    // No SetPoints call is needed, because a new list starts with its whole capacity in use.
    list.SetText(25, "1");
    list.GenerateArithmetic();
    EXPECT_EQ(list.Text(1), "0.04");
    EXPECT_EQ(list.Text(2), "0.08");
    EXPECT_EQ(list.Text(24), "0.96");
    EXPECT_EQ(list.Text(25), "1");
}

TEST(FactorList, ABadTextIsRefusedWithItsTextAndChangesNothing) {
    TFactorList list(10);
    list.SetPoints(3);
    list.SetText(1, "0.5");
    list.SetText(3, "1,5");
    try {
        list.GenerateArithmetic();
        FAIL() << "a bad last value was taken";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1,5' is not a valid floating point value");
    }
    // The last text is converted before any factor is written, so the first one survives the
    // failure.
    EXPECT_EQ(list.Text(1), "0.5");
    list.SetText(3, "2");
    // Values converts the texts in use, so one bad text in the middle is enough to make it throw.
    list.SetText(2, "x");
    EXPECT_THROW(list.Values(), EConvertError);
    list.SetText(2, "1");
    EXPECT_EQ(list.Values(), (std::vector<double>{0.5, 1, 2}));
}

TEST(FactorList, TextsFollowTheUserDecimalSeparator) {
    // The list is not handed this object; its existence alone changes the separator, so it must be
    // created before texts are generated or read.
    const TUserNumberFormat comma(',');
    TFactorList list(10);
    list.SetPoints(4);
    list.SetText(4, "2");
    list.GenerateArithmetic();
    EXPECT_EQ(list.Text(3), "1,5");
    EXPECT_EQ(list.Values(), (std::vector<double>{0.5, 1, 1.5, 2}));
    // Showing values also sets the points in use to their number, here from 4 down to 2.
    list.ShowValues({0.125, 1.0 / 3.0});
    EXPECT_EQ(list.Points(), 2);
    EXPECT_EQ(list.Text(2), "0,333333333333333");
}

TEST(FactorList, PointsStayWithinTheirRange) {
    TFactorList list(10);
    EXPECT_EQ(list.Points(), 10);
    // SetPoints rejects a number outside 1 to the capacity and keeps the old one, while StepPoints
    // below stops at the limit.
    EXPECT_FALSE(list.SetPoints(0));
    EXPECT_FALSE(list.SetPoints(11));
    EXPECT_EQ(list.Points(), 10);
    list.StepPoints(1);
    EXPECT_EQ(list.Points(), 10);
    list.SetPoints(1);
    list.StepPoints(-1);
    EXPECT_EQ(list.Points(), 1);
    // Texts beyond the points in use are kept.
    list.SetPoints(3);
    list.SetText(3, "7");
    list.SetPoints(2);
    list.ZeroValues();
    list.SetPoints(3);
    EXPECT_EQ(Texts(list), (Strings{"0", "0", "7"}));
}

} // namespace
