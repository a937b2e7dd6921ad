/*
 * Checks the packing of four print choices into one decimal code and the rules that
 * TEnvelopeOptions applies to its settings. Load takes the stored codes and the number of entries;
 * later changes of the count or the increment are held to the same limits.
 */
#include "loading/EnvelopeOptions.h"
#include "loading/PrintingCode.h"

#include <gtest/gtest.h>

namespace {

struct TCodeCase {
    int Code;
    TPrintChoices Choices; // cap, heads, along, cap elements
};

TEST(PrintingCode, DigitsAreThePrintPlaces) {
    // The units digit stands for cap, tens for heads, hundreds for along and thousands for cap
    // elements, so 1011 chooses all but along.
    const TCodeCase cases[] = {
        {0, {false, false, false, false}},  {1, {true, false, false, false}},
        {11, {true, true, false, false}},   {111, {true, true, true, false}},
        {1111, {true, true, true, true}},   {1011, {true, true, false, true}},
        {1010, {false, true, false, true}}, {110, {false, true, true, false}},
    };
    for (const TCodeCase& c : cases) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(DecodePrintingCode(c.Code), c.Choices);
        EXPECT_EQ(EncodePrintingCode(c.Choices), c.Code);
    }
}

TEST(PrintingCode, DigitsOtherThanOneChooseNothing) {
    EXPECT_EQ(DecodePrintingCode(2), (TPrintChoices{false, false, false, false}));
    // Each digit is judged alone: in 21 the units digit 1 chooses cap, while the tens digit 2
    // chooses nothing.
    EXPECT_EQ(DecodePrintingCode(21), (TPrintChoices{true, false, false, false}));
    EXPECT_EQ(DecodePrintingCode(-1), (TPrintChoices{false, false, false, false}));
}

TEST(EnvelopeOptions, EnvelopesNeedTwoEntries) {
    TEnvelopeOptions options;
    options.Load({1, 111, 3}, 1);
    EXPECT_FALSE(options.Enabled());
    EXPECT_FALSE(options.Calculate());
    EXPECT_FALSE(options.PrintEnabled());
    // With one entry the calculate choice reads back as 0, but the print code and increment are
    // kept.
    EXPECT_EQ(options.Codes(), (TEnvelopeCodes{0, 111, 3}));

    options.Load({1, 111, 3}, 2);
    EXPECT_TRUE(options.Calculate());
    EXPECT_TRUE(options.PrintEnabled());
    EXPECT_TRUE(options.IncrementEnabled());
    // Dropping below two entries clears the choice itself, so raising the count later does not
    // bring it back.
    options.SetCount(1);
    EXPECT_FALSE(options.Calculate());
    options.SetCount(3);
    EXPECT_TRUE(options.Enabled());
    EXPECT_FALSE(options.Calculate()) << "enabled again, not chosen again";
}

TEST(EnvelopeOptions, IncrementStaysWithinItsLimits) {
    TEnvelopeOptions options;
    options.Load({0, 1, 0}, 2);
    EXPECT_EQ(options.PrintIncrement(), 1);
    options.StepIncrement(-1);
    EXPECT_EQ(options.PrintIncrement(), 1);
    options.SetPrintIncrement(100);
    options.StepIncrement(1);
    EXPECT_EQ(options.PrintIncrement(), 100);
    // Load applies the range 1 to 100 as well: 0 became 1 above, and 250 becomes 100 here.
    options.Load({0, 1, 250}, 2);
    EXPECT_EQ(options.Codes().PrintIncrement, 100);
}

} // namespace
