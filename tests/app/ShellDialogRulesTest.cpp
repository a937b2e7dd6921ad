/*
 * Checks small rules behind the dialogs of the main window: where a dialog is placed, how the
 * update address is built, when a project title is stored and when the user information is
 * complete. The tests are independent of each other and call plain functions. Only the title test
 * needs the global GroupData, which it creates and releases itself.
 */
#include "app/HelpFiles.h"
#include "app/ProjectTitle.h"
#include "app/ShellDialogPlacement.h"
#include "app/UserInformation.h"
#include "model/GrpData.h"

#include <gtest/gtest.h>

namespace {

// The centre of the dialog lies at half the width and at 1/Fraction of the height of the main
// window. For 300 x 200 and 4, Left is 100 + 500 - 150 = 450 and Top is 50 + 200 - 100 = 150. Each
// quotient is rounded before it is added or subtracted.
TEST(ShellDialogPlacement, CentredAcrossAndAtAFractionOfTheHeight) {
    const TScreenRect main{100, 50, 1000, 800};
    const struct {
        int Width, Height, Fraction;
        int Left, Top;
    } cases[] = {
        {300, 200, 4, 450, 150},
        {300, 200, 2, 450, 350}, // the About box
        {301, 200, 4, 450, 150}, // 150.5 rounds to the even 150
        {303, 201, 4, 448, 150}, // 151.5 to 152, 100.5 to 100
        {300, 200, 3, 450, 217}, // 266.67 rounds to 267
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        // These dialogs fit inside the main window, so neither clamp may move them.
        for (TDialogClamp clamp : {TDialogClamp::TopLeft, TDialogClamp::BottomRight}) {
            const TScreenRect placed =
                PlaceDialogOverMainWindow(main, c.Width, c.Height, c.Fraction, clamp);
            EXPECT_EQ(placed.Left, c.Left);
            EXPECT_EQ(placed.Top, c.Top);
            EXPECT_EQ(placed.Width, c.Width);
            EXPECT_EQ(placed.Height, c.Height);
        }
    }
}

TEST(ShellDialogPlacement, ALargeDialogIsKeptOnItsSideOfTheMainWindow) {
    const TScreenRect main{100, 50, 400, 200};
    // 600 x 300: centred it would start at (0, -50) and end at (600, 250).
    const TScreenRect topLeft = PlaceDialogOverMainWindow(main, 600, 300, 4, TDialogClamp::TopLeft);
    EXPECT_EQ(topLeft.Left, 100);
    EXPECT_EQ(topLeft.Top, 50);
    const TScreenRect bottomRight =
        PlaceDialogOverMainWindow(main, 600, 300, 4, TDialogClamp::BottomRight);
    // The right edge is pulled back from 600 to 500, which puts Left at -100. The bottom edge
    // already ends at 250, so Top stays at -50.
    EXPECT_EQ(bottomRight.Left, 100 + 400 - 600);
    EXPECT_EQ(bottomRight.Top, 50 + 200 - 300);
}

TEST(HelpFiles, TheUpdateAddressCarriesTheRelease) {
    const std::string address = UpdateCheckAddress();
    const std::string tail = "/checkupdates/check/check.php?TORVI;2022.12.6;11/15/23";
    // Keeps the subtraction in the next check from wrapping below zero when the address is too
    // short.
    ASSERT_GT(address.size(), tail.size());
    EXPECT_EQ(address.substr(address.size() - tail.size()), tail);
    EXPECT_EQ(address.rfind("https://", 0), 0u);
}

TEST(ProjectTitle, OnlyADifferentTitleIsStored) {
    GroupData = TGroupData::Create();
    TGroupData& model = *GroupData;
    model.Title = "Pier 4";
    EXPECT_FALSE(StoreProjectTitle(model, "Pier 4"));
    EXPECT_TRUE(StoreProjectTitle(model, "Pier 4 north"));
    EXPECT_EQ(model.Title, "Pier 4 north");
    // The title stays one line of the file.
    EXPECT_TRUE(StoreProjectTitle(model, "Pier\r\n4\tnorth"));
    EXPECT_EQ(model.Title, "Pier  4 north");
    // The line breaks are turned into blanks before the comparison. This text becomes the title
    // already stored, so nothing changes and the result is false.
    EXPECT_FALSE(StoreProjectTitle(model, "Pier\n\r4 north"));
    EXPECT_TRUE(StoreProjectTitle(model, ""));
    EXPECT_EQ(model.Title, "");
    GroupData.reset();
}

TEST(UserInformation, CompleteWithBothFields) {
    EXPECT_FALSE(UserInformationComplete({"", ""}));
    EXPECT_FALSE(UserInformationComplete({"A. Engineer", ""}));
    EXPECT_FALSE(UserInformationComplete({"", "Piles & Co"}));
    EXPECT_TRUE(UserInformationComplete({"A. Engineer", "Piles & Co"}));
}

} // namespace
