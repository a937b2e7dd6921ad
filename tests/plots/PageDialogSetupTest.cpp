/*
 * Checks the settings behind a page setup dialog: the option set and its flag bits, the margins
 * with their minimums, the unit of measure and the error text for a missing printer. SetOptions
 * compares the new set with the current one to settle options that exclude each other, so its
 * result depends on the calls before it. Margins and minimums likewise limit each other, which
 * makes the order of their setters matter.
 */
#include "plots/PageDialogSetup.h"

#include <gtest/gtest.h>

namespace {

using enum TPageSetupFlags;

TEST(PageDialogSetup, ANewComponentAsksForHundredthsOfMillimetresWithZeroLengths) {
    const TPageDialogSetup setup;
    EXPECT_EQ(setup.Options(), (TPageOptions{poDefaultMinMargins, poHundredthsOfMillimeters}));
    // The bit comes from the hundredths of millimetres; default minimum margins add none.
    EXPECT_EQ(setup.Flags(), 0x8u);
    EXPECT_EQ(setup.MarginLeft(), 0);
    EXPECT_EQ(setup.MinMarginBottom(), 0);
    EXPECT_EQ(setup.PaperLength(), 0);
    EXPECT_EQ(setup.PaperWidth(), 0);
}

TEST(PageDialogSetup, TheNewlyAddedMemberOfAnExclusivePairWins) {
    // Current is assigned first, then Assigned; Result and Flags are what must remain.
    struct TCase {
        TPageOptions Current, Assigned, Result;
        unsigned Flags;
    };
    // In the first case both assigned extras are new: default minimum margins push out
    // poMinMargins, and thousandths of inches push out hundredths of millimetres. That leaves the
    // single bit 0x4.
    const TCase cases[] = {
        {{poMinMargins, poHundredthsOfMillimeters},
         {poDefaultMinMargins, poMinMargins, poThousandthsOfInches},
         {poDefaultMinMargins, poThousandthsOfInches},
         0x4},
        {{}, {poMargins, poDisableOrientation, poDisablePrinter}, {poMargins, poDisableOrientation, poDisablePrinter}, 0x122},
        {{poMinMargins}, {poMinMargins, poHundredthsOfMillimeters}, {poMinMargins, poHundredthsOfMillimeters}, 0x9},
        {{poDefaultMinMargins}, {poMinMargins}, {poMinMargins}, 0x1},
        // Both members of both pairs new: the default minimum margins and
        // hundredths of millimetres win.
        {{}, {poDefaultMinMargins, poMinMargins}, {poDefaultMinMargins}, 0x0},
        {{}, {poHundredthsOfMillimeters, poThousandthsOfInches}, {poHundredthsOfMillimeters}, 0x8},
        {{poHundredthsOfMillimeters}, {poHundredthsOfMillimeters, poThousandthsOfInches}, {poThousandthsOfInches}, 0x4},
        {{}, {poDisableMargins, poDisablePaper}, {poDisableMargins, poDisablePaper}, 0x210},
    };
    for (const TCase& c : cases) {
        TPageDialogSetup setup;
        // Clears the options a new object starts with; otherwise they would count as current and
        // change which member is newly added.
        setup.SetOptions({});
        setup.SetOptions(c.Current);
        setup.SetOptions(c.Assigned);
        // On a failure the expected flags are printed in hexadecimal, which tells the cases apart.
        EXPECT_EQ(setup.Options(), c.Result) << std::hex << c.Flags;
        EXPECT_EQ(setup.Flags(), c.Flags);
    }
}

TEST(PageDialogSetup, AMarginNeverFallsBelowItsMinimumNorAMinimumAboveItsMargin) {
    TPageDialogSetup setup;
    setup.SetMinMarginTop(250); // the margin is 0: the minimum stays 0
    EXPECT_EQ(setup.MinMarginTop(), 0);
    setup.SetMarginTop(300);
    // Now that the margin is 300, the minimum of 250 is accepted, and the later margin of 100 is
    // raised to it.
    setup.SetMinMarginTop(250);
    setup.SetMarginTop(100);
    EXPECT_EQ(setup.MarginTop(), 250);

    setup.SetMarginRight(400);
    // The minimum gives way here: 900 is cut to the margin's 400 and the margin itself does not
    // move.
    setup.SetMinMarginRight(900);
    EXPECT_EQ(setup.MinMarginRight(), 400);
    EXPECT_EQ(setup.MarginRight(), 400);

    setup.SetMarginLeft(600);
    setup.SetMinMarginLeft(500);
    setup.SetMarginLeft(200);
    EXPECT_EQ(setup.MarginLeft(), 500);
    setup.SetMarginBottom(300);
    setup.SetMinMarginBottom(800);
    EXPECT_EQ(setup.MinMarginBottom(), 300);
}

TEST(PageDialogSetup, AReportedPageKeepsEachMarginAtLeastAtItsMinimum) {
    TPageDialogSetup setup;
    setup.SetMarginBottom(1000);
    setup.SetMinMarginBottom(500);
    // The margins come in the order left, top, right, bottom. The reported bottom of 100 replaces
    // the 1000 but is raised to its minimum of 500; the other sides have minimum 0 and are taken
    // as they are.
    setup.TakeReported(27940, 21590, {1200, 800, 700, 100});
    EXPECT_EQ(setup.PaperLength(), 27940);
    EXPECT_EQ(setup.PaperWidth(), 21590);
    EXPECT_EQ(setup.MarginLeft(), 1200);
    EXPECT_EQ(setup.MarginTop(), 800);
    EXPECT_EQ(setup.MarginRight(), 700);
    EXPECT_EQ(setup.MarginBottom(), 500);
    EXPECT_EQ(setup.MinMarginBottom(), 500);
}

TEST(PageDialogSetup, TheUnitFollowsTheOptionsElseTheUsersMeasurementSystem) {
    // The second argument is true for a metric system and matters just when the options name no
    // unit.
    EXPECT_EQ(PageUnitOf({poThousandthsOfInches}, true), TPageUnit::ThousandthsOfInches);
    EXPECT_EQ(PageUnitOf({poHundredthsOfMillimeters}, false), TPageUnit::HundredthsOfMillimeters);
    EXPECT_EQ(PageUnitOf({}, true), TPageUnit::HundredthsOfMillimeters);
    EXPECT_EQ(PageUnitOf({}, false), TPageUnit::ThousandthsOfInches);
}

TEST(PageDialogSetup, AMissingPrinterNestsThreeMessages) {
    // The parts are joined by carriage returns with the outermost first, so the caller's name
    // leads and the cause comes last.
    EXPECT_EQ(PageSetupError("TPageDialogSetup.Execute", NoPrinterError()),
              "Error in TPageDialogSetup.Execute\rError getting Printer\rError in "
              "GetPrinter\rPrinter not Assigned");
}

} // namespace
